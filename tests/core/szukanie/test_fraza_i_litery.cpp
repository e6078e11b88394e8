/*
 * Pins down how a search phrase is split into required and optional terms, and how text is folded
 * so that case and Polish diacritics stop mattering. The phrase tests render both the expected and
 * the actual terms through Napis and compare the strings. The folding tests check pairs of
 * spellings against each other, then fixed results. Finally they hold DopiszZlozoneDoSzukania,
 * which works on raw UTF-8 bytes, to the result of ZlozDoSzukania on the decoded text.
 */
#include "szukanie/FrazaSzukania.h"
#include "szukanie/WielkoscLiter.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

using T = std::vector<TerminSzukania>;

TerminSzukania Op(const char16_t* t) {
    return {QString::fromUtf16(t), false};
}
TerminSzukania Wym(const char16_t* t) {
    return {QString::fromUtf16(t), true};
}

// A required term prints as "+[b]" and an optional one as "[a]", so "a +b" reads "[a]+[b]". The
// brackets keep empty terms and blanks inside a term visible when a comparison fails.
std::string Napis(const T& terminy) {
    std::string s;
    for (const TerminSzukania& t : terminy)
        s += (t.Wymagany ? "+[" : "[") + t.Tekst.toStdString() + "]";
    return s;
}

} // namespace

TEST(FrazaSzukania, PodzialNaTerminy) {
    // A plus marks a term as required only at its start: "a +b" requires b, while "a+b" gives two
    // optional terms, and inside quotes the plus is plain text. Leading blanks are skipped, but a
    // trailing one opens a further, empty term. Quotes join text instead of splitting it, so a"b
    // c"d is the single term "ab cd", and a tab does not separate terms.
    const struct {
        const char16_t* fraza;
        T terminy;
    } przypadki[] = {
        {u"a +b", {Op(u"a"), Wym(u"b")}},
        {u"a+b", {Op(u"a"), Op(u"b")}},
        {u"+cebula +czosnek", {Wym(u"cebula"), Wym(u"czosnek")}},
        {u"cebula czosnek", {Op(u"cebula"), Op(u"czosnek")}},
        {u"\"pieczony kurczak\"", {Op(u"pieczony kurczak")}},
        {u"+\"pieczony kurczak\" sos", {Wym(u"pieczony kurczak"), Op(u"sos")}},
        {u"\"a+b\"", {Op(u"a+b")}},
        {u"a\"b c\"d", {Op(u"ab cd")}},
        {u"zupa ", {Op(u"zupa"), Op(u"")}},
        {u"  zupa", {Op(u"zupa")}},
        {u"++a", {Wym(u"a")}},
        {u"cebula +", {Op(u"cebula"), Wym(u"")}},
        {u"", {Op(u"")}},
        {u"   ", {Op(u"")}},
        {u"\"\"\"\"", {Op(u"")}},
        {u"\"niezamknięty cudzysłów", {Op(u"niezamknięty cudzysłów")}},
        {u"\" \"", {Op(u" ")}},
        {u"łosoś\tśledź", {Op(u"łosoś\tśledź")}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Napis(PodzielFraze(QString::fromUtf16(p.fraza))), Napis(p.terminy))
            << QString::fromUtf16(p.fraza).toStdString();
}

TEST(FrazaSzukania, DlugaFraza) {
    QString slowa;
    // The repeats run together as "ab +ab +ab +", so only the first "ab" is optional. The next
    // 2499 are required, and the final plus leaves an empty required term: 1 + 2499 + 1 = 2501.
    for (int i = 0; i < 2500; ++i)
        slowa += QStringLiteral("ab +");
    const T terminy = PodzielFraze(slowa);
    ASSERT_EQ(terminy.size(), 2501u);
    EXPECT_EQ(terminy.front(), Op(u"ab"));
    EXPECT_EQ(terminy[1], Wym(u"ab"));
    EXPECT_EQ(terminy.back(), Wym(u""));
    EXPECT_EQ(PodzielFraze(QString(10000, QLatin1Char('x'))).front().Tekst.size(), 10000);
}

// Every spelling of a word folds to one text, in any script, and the short way for UTF-8
// lines gives exactly what the long way through QString gives.
TEST(WielkoscLiter, JednaPostacKazdejPisowni) {
    const struct {
        const char16_t* a;
        const char16_t* b;
    } rowne[] = {
        {u"ŁOSOŚ", u"łosoś"},    {u"ŻÓŁĆ GĘŚLĄ JAŹŃ", u"żółć gęślą jaźń"},
        {u"Straße", u"STRASSE"}, {u"ẞ", u"ss"},
        {u"ﬁlet", u"FILET"},     {u"ΣΟΦΙΑ", u"σοφια"},
        {u"Щука", u"щУКА"},
    };
    for (const auto& r : rowne)
        EXPECT_EQ(ZlozDoSzukania(QString::fromUtf16(r.a)), ZlozDoSzukania(QString::fromUtf16(r.b)))
            << QString::fromUtf16(r.a).toStdString();
    // Polish letters lose their diacritics after the case folding, in either case.
    const struct {
        const char16_t* tekst;
        const char16_t* zlozony;
    } bezZnakow[] = {
        {u"ŻÓŁĆ gęślą JAŹŃ", u"zolc gesla jazn"}, {u"Rosół z kury", u"rosol z kury"},
        {u"Żurek ŚLĄSKI", u"zurek slaski"},       {u"ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ", u"acelnoszz acelnoszz"},
        {u"Straße œ é", u"strasse œ é"},
    };
    for (const auto& r : bezZnakow)
        EXPECT_EQ(ZlozDoSzukania(QString::fromUtf16(r.tekst)), QString::fromUtf16(r.zlozony))
            << QString::fromUtf16(r.tekst).toStdString();

    // The last two entries give their length of 14 bytes explicitly. For the one with a zero byte
    // this matters, since a length taken from the C string would stop after "zero".
    const QByteArray wiersze[] = {
        "",
        "Kardamonowy SOS",
        QStringLiteral("ŁOSOŚ wędzony, ŻÓŁTKO").toUtf8(),
        QStringLiteral("Straße ẞ ﬁlet \U0001F372 ΣΟΦΙΑ Щука").toUtf8(),
        QByteArray("Zupa \xff\xfe z \xc5 niczym \xc5\x81"),
        QByteArray("\xc0\x80 \xe2\x82 koniec \xc3", 14),
        QByteArray("zero\0w środku", 14),
    };
    // Holds each ASCII code except zero, control characters included.
    QByteArray ascii;
    for (int z = 1; z < 128; ++z)
        ascii += static_cast<char>(z);
    for (const QByteArray& w : {ascii, ascii + "Ż" + ascii.toLower() + "ß"})
        EXPECT_EQ(ZlozDoSzukania(QString::fromUtf8(w)).toUtf8().toStdString(), [&] {
            std::string s;
            DopiszZlozoneDoSzukania(w, s);
            return s;
        }());
    for (const QByteArray& w : wiersze) {
        // Text already in the buffer must survive, because the function appends to it.
        std::string krotko = "przed|";
        DopiszZlozoneDoSzukania(w, krotko);
        const QByteArray dlugo = ZlozDoSzukania(QString::fromUtf8(w)).toUtf8();
        EXPECT_EQ(krotko, "przed|" + dlugo.toStdString()) << w.toHex().toStdString();
    }
}
