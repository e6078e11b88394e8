#include "pdf/CzytnikPdf.h"
#include "pdf/DokumentKsiazki.h"
#include "pdf/UzupelnieniePdf.h"
#include "przepisy/DrzewoPrzepisow.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QMap>

namespace {

// A small PDF as a browser writes it: numbered objects, a cross-reference table, a trailer.
QByteArray Pdf(const QMap<int, QByteArray>& obiekty, const QByteArray& trailer) {
    QByteArray d = "%PDF-1.4\n%\xD3\xEB\xE9\xE1\n";
    QMap<int, qsizetype> polozenia;
    for (auto it = obiekty.cbegin(); it != obiekty.cend(); ++it) {
        polozenia[it.key()] = d.size();
        d += QByteArray::number(it.key()) + " 0 obj\n" + it.value() + "\nendobj\n";
    }
    const int rozmiar = obiekty.isEmpty() ? 1 : obiekty.lastKey() + 1;
    const qsizetype xref = d.size();
    d += "xref\n0 " + QByteArray::number(rozmiar) + "\n0000000000 65535 f \n";
    for (int i = 1; i < rozmiar; ++i)
        d += polozenia.contains(i)
                 ? QByteArray::number(polozenia[i]).rightJustified(10, '0') + " 00000 n \n"
                 : QByteArray("0000000000 65535 f \n");
    d += "trailer\n<</Size " + QByteArray::number(rozmiar) + trailer + ">>\nstartxref\n" +
         QByteArray::number(xref) + "\n%%EOF\n";
    return d;
}

// Three pages in a nested page tree; destinations on the second and third.
QByteArray TrzyStrony() {
    return Pdf({{1, "<</Creator (Chromium) /Producer (Skia/PDF m102) /CreationDate (D:20261215)>>"},
                {2, "<</Type /Page /Parent 5 0 R>>"},
                {3, "<</Type /Page /Parent 6 0 R>>"},
                {4, "<</Type /Page /Parent 6 0 R>>"},
                {5, "<</Type /Pages /Count 3 /Kids [2 0 R 6 0 R]>>"},
                {6, "<</Type /Pages /Count 2 /Parent 5 0 R /Kids [3 0 R 4 0 R]>>"},
                {7, "<</k0 [3 0 R /XYZ 49 738 0]\n/p1 [4 0 R /XYZ 49 700.5 0]\n/p2 [4 0 R /Fit]>>"},
                {8, "<</Type /Catalog /Pages 5 0 R /Dests 7 0 R>>"}},
               " /Root 8 0 R /Info 1 0 R");
}

// A PDF text string back to text (UTF-16BE with its mark).
QString Tekst(const WartoscPdf* w) {
    if (!w || w->Typ != WartoscPdf::Napis || !w->Tekst.startsWith("\xFE\xFF"))
        return QStringLiteral("<brak>");
    QString t;
    for (qsizetype i = 2; i + 1 < w->Tekst.size(); i += 2)
        t += QChar(char16_t((uchar(w->Tekst[i]) << 8) | uchar(w->Tekst[i + 1])));
    return t;
}

// The outline as "title>page" lines, children indented, read from the file's objects.
void Zakladki(CzytnikPdf& pdf, const WartoscPdf* pierwszy, int wciecie, QStringList& wynik) {
    QHash<int, int> strony;
    for (std::size_t i = 0; i < pdf.Strony().size(); ++i)
        strony[pdf.Strony()[i]] = static_cast<int>(i) + 1;
    for (int i = 0; pierwszy && pierwszy->Typ == WartoscPdf::Odwolanie && i < 100; ++i) {
        const WartoscPdf* w = pdf.Obiekt(pierwszy->Numer);
        ASSERT_NE(w, nullptr);
        const WartoscPdf* cel = w->Pole("Dest");
        ASSERT_TRUE(cel && cel->Typ == WartoscPdf::Tablica);
        wynik << QString(wciecie, QLatin1Char(' ')) + Tekst(w->Pole("Title")) + QLatin1Char('>') +
                     QString::number(strony.value(cel->Elementy.front().Numer));
        Zakladki(pdf, w->Pole("First"), wciecie + 1, wynik);
        pierwszy = w->Pole("Next");
    }
}

} // namespace

TEST(CzytnikPdf, StronyICeleZDrzewaStron) {
    CzytnikPdf pdf(TrzyStrony());
    ASSERT_TRUE(pdf.Wczytaj()) << pdf.Blad().toStdString();
    EXPECT_EQ(pdf.Strony(), (std::vector<int>{2, 3, 4}));
    ASSERT_EQ(pdf.Cele().size(), 3);
    EXPECT_EQ(pdf.Cele().value("k0").Strona, 1);
    EXPECT_EQ(pdf.Cele().value("p1").Strona, 2);
    EXPECT_EQ(pdf.Cele().value("p1").Tablica, QByteArray("[4 0 R /XYZ 49 700.5 0]"));
    EXPECT_EQ(pdf.Cele().value("p2").Strona, 2);
}

// Damaged and hostile files are refused without reading outside the bytes.
TEST(CzytnikPdf, UszkodzonePlikiOdrzucone) {
    const QByteArray dobry = TrzyStrony();
    const struct {
        const char* opis;
        QByteArray dane;
    } przypadki[] = {
        {"nie PDF", "GIF89a"},
        {"pusty", ""},
        {"bez startxref", dobry.left(dobry.lastIndexOf("startxref"))},
        {"startxref poza plikiem", dobry.left(dobry.lastIndexOf("startxref")) + "startxref\n999999\n%%EOF"},
        {"ucięty w połowie", dobry.left(dobry.size() / 2)},
        {"strumień odsyłaczy",
         "%PDF-1.5\n1 0 obj\n<</Type /XRef>>\nstream\nendstream\nendobj\nstartxref\n9\n%%EOF"},
        {"pętla w drzewie stron",
         Pdf({{1, "<</Type /Pages /Kids [2 0 R]>>"}, {2, "<</Type /Pages /Kids [1 0 R]>>"},
              {3, "<</Type /Catalog /Pages 1 0 R>>"}},
             " /Root 3 0 R")},
        {"Kids nie tablicą",
         Pdf({{1, "<</Type /Pages /Kids 7>>"}, {3, "<</Type /Catalog /Pages 1 0 R>>"}},
             " /Root 3 0 R")},
        {"katalog nie słownikiem", Pdf({{3, "[1 2 3]"}}, " /Root 3 0 R")},
        {"głębokie zagnieżdżenie",
         Pdf({{1, QByteArray(5000, '[')}, {3, "<</Type /Catalog /Pages 1 0 R>>"}}, " /Root 3 0 R")},
        {"niezamknięty napis", Pdf({{3, "<</Type /Catalog /Pages (1 0 R>>"}}, " /Root 3 0 R")},
        {"pętla odsyłaczy Prev",
         "%PDF-1.4\nxref\n0 1\n0000000000 65535 f \ntrailer\n<</Size 1 /Root 1 0 R /Prev 9>>\n"
         "startxref\n9\n%%EOF\n"},
    };
    for (const auto& p : przypadki) {
        CzytnikPdf pdf(p.dane);
        EXPECT_FALSE(pdf.Wczytaj()) << p.opis;
        EXPECT_FALSE(pdf.Blad().isEmpty()) << p.opis;
    }
}

TEST(UzupelnieniePdf, ZakladkiTytulIAutorDopisanePrzyrostowo) {
    const QByteArray oryginal = TrzyStrony();
    CzytnikPdf pdf(oryginal);
    ASSERT_TRUE(pdf.Wczytaj());
    UzupelnienieDokumentu u;
    u.Tytul = QStringLiteral("Książka kucharska");
    u.Autor = QStringLiteral("Zofia Żółć");
    u.Tworca = QStringLiteral("Tarvel Przepisy");
    // "brak" names no destination: its child moves up in its place.
    u.Zakladki = {{QStringLiteral("Zupy"), "k0", {{QStringLiteral("Rosół"), "p1", {}}}},
                  {QStringLiteral("brak"), "nie-ma", {{QStringLiteral("Placek"), "p2", {}}}}};
    const QByteArray dopisek = UzupelnijPdf(pdf, u);

    CzytnikPdf nowy(oryginal + dopisek);
    ASSERT_TRUE(nowy.Wczytaj()) << nowy.Blad().toStdString();
    EXPECT_TRUE((oryginal + dopisek).startsWith(oryginal)); // the browser's bytes stay
    EXPECT_EQ(nowy.Strony(), pdf.Strony());
    EXPECT_EQ(nowy.Cele().size(), 3);
    const WartoscPdf* prev = nowy.Trailer().Pole("Prev");
    ASSERT_NE(prev, nullptr);
    EXPECT_EQ(static_cast<qint64>(prev->Wartosc), pdf.PoczatekXref());

    const WartoscPdf* info = nowy.Obiekt(nowy.Trailer().Pole("Info")->Numer);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Tekst(info->Pole("Title")), u.Tytul);
    EXPECT_EQ(Tekst(info->Pole("Author")), u.Autor);
    ASSERT_NE(info->Pole("Producer"), nullptr);
    EXPECT_EQ(info->Pole("Producer")->Tekst, QByteArray("Skia/PDF m102"));

    EXPECT_EQ(nowy.Katalog().Pole("PageMode")->Tekst, QByteArray("UseOutlines"));
    EXPECT_NE(nowy.Katalog().Pole("Dests"), nullptr); // the catalog's own entries kept
    const WartoscPdf* korzen = nowy.Obiekt(nowy.Katalog().Pole("Outlines")->Numer);
    ASSERT_NE(korzen, nullptr);
    EXPECT_EQ(korzen->Pole("Count")->Wartosc, 3);
    QStringList drzewo;
    Zakladki(nowy, korzen->Pole("First"), 0, drzewo);
    EXPECT_EQ(drzewo, (QStringList{QStringLiteral("Zupy>2"), QStringLiteral(" Rosół>3"),
                                   QStringLiteral("Placek>3")}));
}

// A trailer that claims fewer objects than the file holds: the new ones still take free
// numbers, so the pages stay what they were.
TEST(UzupelnieniePdf, NoweNumeryPonadUzywanymi) {
    QByteArray zanizony = TrzyStrony();
    zanizony.replace("<</Size 9 ", "<</Size 2 ");
    CzytnikPdf pdf(zanizony);
    ASSERT_TRUE(pdf.Wczytaj());
    EXPECT_EQ(pdf.Rozmiar(), 9);
    UzupelnienieDokumentu u;
    u.Zakladki = {{QStringLiteral("Zupy"), "k0", {}}, {QStringLiteral("Rosół"), "p1", {}}};
    CzytnikPdf nowy(zanizony + UzupelnijPdf(pdf, u));
    ASSERT_TRUE(nowy.Wczytaj());
    EXPECT_EQ(nowy.Strony(), pdf.Strony());
    EXPECT_EQ(nowy.Cele().size(), 3);
}

TEST(UzupelnieniePdf, BezZakladekTylkoOpis) {
    CzytnikPdf pdf(TrzyStrony());
    ASSERT_TRUE(pdf.Wczytaj());
    UzupelnienieDokumentu u;
    u.Tytul = QStringLiteral("Rosół");
    CzytnikPdf nowy(TrzyStrony() + UzupelnijPdf(pdf, u));
    ASSERT_TRUE(nowy.Wczytaj());
    EXPECT_EQ(nowy.Katalog().Pole("Outlines"), nullptr);
    EXPECT_EQ(Tekst(nowy.Obiekt(nowy.Trailer().Pole("Info")->Numer)->Pole("Title")),
              QStringLiteral("Rosół"));
}

TEST(NapisPdf, Utf16ZeZnacznikiem) {
    EXPECT_EQ(NapisPdf(QStringLiteral("Aż")), QByteArray("<FEFF0041017C>"));
    EXPECT_EQ(NapisPdf(QString()), QByteArray("<FEFF>"));
    // A character beyond the basic plane as its surrogate pair.
    EXPECT_EQ(NapisPdf(QString::fromUtf8("\xF0\x9F\x8D\xB2")), QByteArray("<FEFFD83CDF72>"));
}

TEST(DokumentKsiazki, WpisyZakladkiITytul) {
    DrzewoPrzepisow d;
    const int zupy = d.Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Zupy"), WezelKategoria);
    const int kremy = d.Dodaj(zupy, QStringLiteral("Kremy"), WezelKategoria);
    d.Dodaj(kremy, QStringLiteral("Dyniowy"), WezelPrzepis);
    const int rosol = d.Dodaj(zupy, QStringLiteral("Rosół"), WezelPrzepis);
    const int ciasta = d.Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Ciasta"), WezelKategoria);

    const DokumentKsiazki ksiazka(d, {zupy, ciasta});
    EXPECT_TRUE(ksiazka.Ksiazka());
    EXPECT_EQ(ksiazka.LiczbaPrzepisow(), 2);
    EXPECT_EQ(ksiazka.Tytul(), QStringLiteral("Książka kucharska"));
    QStringList wpisy;
    for (const auto& w : ksiazka.Wpisy())
        wpisy << QString::number(w.Poziom) + QString::fromLatin1(w.Kotwica) + w.Nazwa;
    EXPECT_EQ(wpisy, (QStringList{QStringLiteral("1k0Zupy"), QStringLiteral("2k1Kremy"),
                                  QStringLiteral("3p2Dyniowy"), QStringLiteral("2p3Rosół"),
                                  QStringLiteral("1k4Ciasta")}));
    const std::vector<ZakladkaPdf> z = ksiazka.Zakladki();
    ASSERT_EQ(z.size(), 2u);
    ASSERT_EQ(z[0].Dzieci.size(), 2u);
    EXPECT_EQ(z[0].Dzieci[0].Tytul, QStringLiteral("Kremy"));
    ASSERT_EQ(z[0].Dzieci[0].Dzieci.size(), 1u);
    EXPECT_EQ(z[0].Dzieci[0].Dzieci[0].Cel, QByteArray("p2"));
    EXPECT_EQ(z[0].Dzieci[1].Tytul, QStringLiteral("Rosół"));
    EXPECT_TRUE(z[1].Dzieci.empty());

    const DokumentKsiazki jeden(d, {rosol});
    EXPECT_FALSE(jeden.Ksiazka());
    EXPECT_EQ(jeden.Tytul(), QStringLiteral("Rosół"));
}

TEST(DokumentKsiazki, DataPoPolsku) {
    const struct {
        QDate dzien;
        const char* tekst;
    } przypadki[] = {{QDate(2026, 12, 15), "15 grudnia 2026"},
                     {QDate(2027, 1, 1), "1 stycznia 2027"},
                     {QDate(2027, 9, 30), "30 września 2027"}};
    for (const auto& p : przypadki)
        EXPECT_EQ(DokumentKsiazki::Data(p.dzien), QString::fromUtf8(p.tekst));
}
