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
    EXPECT_EQ(ZamienObrazki(QStringLiteral("[img1][img2]"), element),
              QStringLiteral("<img src=\"Ciasto [img2].jpg\"/>"));
}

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
    EXPECT_EQ(PodzielWiersze(QStringLiteral("\r\r\n\n")),
              QStringList({QString(), QString(), QString()}));
    EXPECT_EQ(PodzielWiersze(QStringLiteral("a\n\rb")),
              QStringList({QStringLiteral("a"), QString(), QStringLiteral("b")}));
}
