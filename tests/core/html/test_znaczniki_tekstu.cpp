/*
 * Checks the conversion of recipe markup to HTML: photo tags, headings, lists and line breaks.
 * Tables of inputs and results fix the rules, with a small function standing in for the photo
 * lookup: it returns the element for a number, or an empty string when there is no photo. A slow
 * model of the tag replacement then judges the real one on pseudo-random texts, and a last test
 * runs it on a very large text.
 */
#include "html/ZnacznikiTekstu.h"

#include <gtest/gtest.h>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// Photos 1 and 12 exist; any other number has none.
QString Element(int numer) {
    if (numer == 1 || numer == 12)
        return QStringLiteral("<P%1/>").arg(numer);
    return {};
}

} // namespace

// A tag is "[img", digits and one closing character. A number without a photo removes the whole
// tag, while a malformed tag loses only its "[img" and keeps the rest. 2147483647 is the largest
// number accepted; one more counts as malformed, so its digits stay in the text.
TEST(ZnacznikiTekstu, ZnacznikiObrazkow) {
    const struct {
        const char16_t* wejscie;
        const char16_t* wynik;
    } przypadki[] = {
        {u"a[img12]b", u"a<P12/>b"},
        {u"a[img12xb", u"a<P12/>b"}, // any character closes the tag
        {u"[img]", u"]"},
        {u"[imgabc]", u"abc]"},
        {u"koniec [img7", u"koniec 7"},
        {u"[IMG1]", u"[IMG1]"},
        {u"[img1] i [img12]", u"<P1/> i <P12/>"},
        {u"brak [img5] zdjęcia", u"brak  zdjęcia"},
        {u"[img0001]", u"<P1/>"},
        {u"[img2147483648]", u"2147483648]"}, // beyond 32 bits
        {u"[img99999999999999999999]", u"99999999999999999999]"},
        {u"[img2147483647]", u""},
        // Removing a malformed tag joins its neighbours into a new tag.
        {u"[im[imgg1]", u"<P1/>"},
        {u"[i[img[imgmg12]", u"<P12/>"},
        {u"", u""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ZamienObrazki(T(p.wejscie), Element), T(p.wynik))
            << QString::fromUtf16(p.wejscie).toStdString();
}

TEST(ZnacznikiTekstu, WstawionyElementNieJestPrzeszukiwanyPonownie) {
    // A photo of a recipe named "Ciasto [img2]" keeps its path whole.
    const auto element = [](int numer) {
        return numer == 1 ? QStringLiteral("<img src=\"Ciasto [img2].jpg\"/>") : QString();
    };
    // Number 2 has no photo here, so the second tag vanishes and the "[img2]" left in the result
    // can only come from the inserted path.
    EXPECT_EQ(ZamienObrazki(QStringLiteral("[img1][img2]"), element),
              QStringLiteral("<img src=\"Ciasto [img2].jpg\"/>"));
}

// Marks count only at the start of a line, and one kind per line: "*==x" is an item holding "==x".
// Neighbouring items share one list. Other lines get <br/> unless they end in a tag, trailing
// blanks aside; photos count too, so "x [img1]" gets none but "x [img1] y" does. Characters such
// as < and & pass through unescaped.
TEST(ZnacznikiTekstu, KonwersjaTekstu) {
    const struct {
        const char16_t* wejscie;
        const char16_t* wynik;
    } przypadki[] = {
        {u"", u""},
        {u"====x", u"<h4>=x</h4>"},
        {u"== x", u"<h3> x</h3>"},
        {u"===Zasmażka", u"<h4>Zasmażka</h4>"},
        {u"*==x", u"<ul><li>==x</li></ul>"},
        {u"*a\r\n*b", u"<ul><li>a</li><li>b</li></ul>"},
        {u"*a\r\n*b\r\n", u"<ul><li>a</li><li>b</li></ul>"},
        {u"*a\r\nb", u"<ul><li>a</li></ul>b<br/>"},
        {u"a\r\n*b\r\n*c\r\nd", u"a<br/><ul><li>b</li><li>c</li></ul>d<br/>"},
        {u"*", u"<ul><li></li></ul>"},
        {u"**a", u"<ul><li>*a</li></ul>"},
        {u" *a", u" *a<br/>"},
        {u"a < b & c", u"a < b & c<br/>"},
        {u"Ten tekst <b>będzie pogrubiony</b>", u"Ten tekst <b>będzie pogrubiony</b>"},
        {u"<i>x</i>  \t", u"<i>x</i>  \t"},
        {u"a\r\n\r\nb", u"a<br/><br/>b<br/>"},
        {u"a\rb\nc\r\n", u"a<br/>b<br/>c<br/>"},
        {u"a\n\n", u"a<br/><br/>"},
        {u"   ", u"   <br/>"},
        {u"\r\n", u"<br/>"},
        {u"x [img1]", u"x <P1/>"},
        {u"x [img1] y", u"x <P1/> y<br/>"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(KonwertujTekst(T(p.wejscie), Element), T(p.wynik))
            << QString::fromUtf16(p.wejscie).toStdString();
}

TEST(ZnacznikiTekstu, PrzykladZOpisuZnacznikow) {
    const auto element = [](int numer) {
        return numer == 1 ? ElementFotoTresc(QStringLiteral("file:///C:/Dane/a.jpg")) : QString();
    };
    const QString wejscie =
        T(u"==Przystawka\r\n*jajka\r\n*mąka\r\nWymieszać [img1] i upiec.\r\n\r\nSmacznego.");
    EXPECT_EQ(KonwertujTekst(wejscie, element),
              T(u"<h3>Przystawka</h3><ul><li>jajka</li><li>mąka</li></ul>Wymieszać "
                u"<img class=\"fotoTresc\" src=\"file:///C:/Dane/a.jpg\" alt=\"\" /> i upiec."
                u"<br/><br/>Smacznego.<br/>"));
}

TEST(ZnacznikiTekstu, PodzialNaWiersze) {
    EXPECT_EQ(PodzielWiersze(QString()), QStringList());
    EXPECT_EQ(PodzielWiersze(QStringLiteral("a")), QStringList({QStringLiteral("a")}));
    EXPECT_EQ(PodzielWiersze(QStringLiteral("a\r\n")), QStringList({QStringLiteral("a")}));
    // Three breaks, \r, \r\n and \n, each end an empty line; the pair \r\n is one break, but \n\r
    // below is two.
    EXPECT_EQ(PodzielWiersze(QStringLiteral("\r\r\n\n")),
              QStringList({QString(), QString(), QString()}));
    EXPECT_EQ(PodzielWiersze(QStringLiteral("a\n\rb")),
              QStringList({QStringLiteral("a"), QString(), QStringLiteral("b")}));
}

namespace {

// The conversion as it was first written (the text edited in place, searching again after
// each change): slow on large texts, but the reference for what the result must be.
QString ZamienObrazkiWzorzec(const QString& tekst, const ElementObrazka& element) {
    const QString znacznik = QStringLiteral("[img");
    QString t = tekst;
    qsizetype od = 0;
    qsizetype chronione = 0;
    while (true) {
        const qsizetype p = t.indexOf(znacznik, od);
        if (p < 0)
            return t;
        qsizetype j = p + znacznik.size();
        while (j < t.size() && t.at(j) >= u'0' && t.at(j) <= u'9')
            ++j;
        const qsizetype cyfr = j - p - znacznik.size();
        int numer = -1;
        // Digits that run to the end of the text have no closing character, so this is no tag; the
        // check also keeps the replacement below inside the text.
        if (cyfr > 0 && j < t.size()) {
            bool ok = false;
            const qint64 n = QStringView(t).mid(p + znacznik.size(), cyfr).toLongLong(&ok);
            numer = ok && n <= 2147483647 ? static_cast<int>(n) : -1;
        }
        if (numer < 0) {
            t.remove(p, znacznik.size());
            // A tag formed by the join can start at most three characters before it, hence the
            // step back: "[im[imgg1]" loses the "[img" at 3, becomes "[img1]" and is found from 0.
            // The search never goes back into an inserted element.
            od = qMax(chronione, p - (znacznik.size() - 1));
            continue;
        }
        const QString wstawka = element ? element(numer) : QString();
        t.replace(p, j + 1 - p, wstawka);
        if (wstawka.isEmpty()) {
            od = qMax(chronione, p - (znacznik.size() - 1));
        } else {
            // Everything up to here is finished output. The text after it gets shorter on every
            // round, so the loop ends.
            chronione = p + wstawka.size();
            od = chronione;
        }
    }
}

} // namespace

// Texts made of the tag's pieces give exactly what the in-place conversion gave, with and
// without elements (one of which ends like the start of a tag).
TEST(ZnacznikiTekstu, ObrazkiJakWzorzecNaLosowychTekstach) {
    const char16_t* const kawalki[] = {u"[", u"i", u"m", u"g", u"[img", u"[im", u"[i", u"0", u"1",
                                       u"12", u"]", u"x", u"ł", u"\r\n", u"99999999999"};
    // The empty function drops every valid tag. With the last one "[img0]g1]" becomes "<a>[img1]",
    // which must stay as it is, since part of that tag was inserted.
    const ElementObrazka elementy[] = {
        {}, Element, [](int numer) { return numer == 0 ? QStringLiteral("<a>[im") : QString(); }};
    unsigned los = 24;
    for (int proba = 0; proba < 20000; ++proba) {
        QString tekst;
        // Unsigned arithmetic wraps, so the sequence is the same on every run; the upper bits are
        // used because the low ones of such a generator repeat quickly.
        los = los * 1103515245u + 12345u;
        const unsigned dlugosc = (los >> 16) % 20;
        for (unsigned i = 0; i < dlugosc; ++i) {
            los = los * 1103515245u + 12345u;
            tekst += QString::fromUtf16(kawalki[(los >> 16) % std::size(kawalki)]);
        }
        for (const ElementObrazka& e : elementy)
            ASSERT_EQ(ZamienObrazki(tekst, e), ZamienObrazkiWzorzec(tekst, e))
                << tekst.toStdString();
    }
}

// A recipe of tens of megabytes with a tag on every line is converted in one walk (the
// in-place conversion took minutes here; the suite's time limit catches a slow one).
TEST(ZnacznikiTekstu, DuzyTekstZeZnacznikiemWKazdymWierszu) {
    const QString wiersz = QStringLiteral("[img1] i [img5] oraz [im[imgg12] koniec\r\n");
    // A line has 41 characters, which gives 613800 whole lines.
    const qsizetype wierszy = 24 * 1024 * 1024 / wiersz.size();
    QString tekst;
    tekst.reserve(wiersz.size() * wierszy);
    for (qsizetype i = 0; i < wierszy; ++i)
        tekst += wiersz;
    const QString wynik = ZamienObrazki(tekst, Element);
    const QString oczekiwany = QStringLiteral("<P1/> i  oraz <P12/> koniec\r\n");
    // The size, both ends and the count of one element stand in for a comparison of the whole
    // text.
    ASSERT_EQ(wynik.size(), oczekiwany.size() * wierszy);
    EXPECT_TRUE(wynik.startsWith(oczekiwany));
    EXPECT_TRUE(wynik.endsWith(oczekiwany));
    EXPECT_EQ(wynik.count(QStringLiteral("<P12/>")), wierszy);
}
