/*
 * Checks the HTML of the server's pages without a server or a cookbook on disk. The tests fill a
 * tree, a recipe or a shopping list in memory, pass it to a page function and search the returned
 * text for escaped names, encoded links, scaled amounts, timers and form fields.
 */
#include "przepisy/DrzewoPrzepisow.h"
#include "serwer/StronySerwera.h"

#include <gtest/gtest.h>

TEST(StronySerwera, NazwySaTekstemAOdnosnikiZakodowane) {
    DrzewoPrzepisow d;
    // Names with markup in them must come out twice in different forms: escaped for HTML as text,
    // percent-encoded inside a link.
    const int kat = d.Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Zupy <i>"), WezelKategoria);
    d.Dodaj(kat, QStringLiteral("A&B <script>alert(1)</script>"), WezelPrzepis);
    const int obca = d.Dodaj(kat, QStringLiteral("Obce"), WezelKategoria);
    d.UstawZnaki(obca, ZnakDowiazanieNaZewnatrz);
    const QString strona = StronaKategorii(d, kat);
    EXPECT_FALSE(strona.contains(QStringLiteral("<script>alert")));
    EXPECT_TRUE(strona.contains(QStringLiteral("A&amp;B &lt;script&gt;")));
    // The slash in the name's closing tag becomes %2F, so the name stays one path segment; only
    // the slashes between segments remain plain.
    EXPECT_TRUE(strona.contains(
        QStringLiteral("href=\"/przepis/Zupy%20%3Ci%3E/A%26B%20%3Cscript%3Ealert%281%29%3C%2Fscript%3E\"")));
    // A link out of the cookbook is not offered.
    EXPECT_FALSE(strona.contains(QStringLiteral("Obce")));
    EXPECT_TRUE(strona.contains(QStringLiteral("name=\"viewport\"")));
    EXPECT_TRUE(StronaKategorii(DrzewoPrzepisow(), DrzewoPrzepisow::Korzen)
                    .contains(QStringLiteral("Brak przepisów w bazie.")));
}

TEST(StronySerwera, PrzepisPrzeliczonyNaPorcje) {
    PrzepisNaStronie p;
    p.Czesci = {QStringLiteral("Zupy"), QStringLiteral("Barszcz czerwony")};
    p.Dane.Skladniki = QStringLiteral("*500 g buraków\r\n*2 l wody");
    p.Dane.Tresc = QStringLiteral("Gotować 20 minut.");
    p.Dane.IlePorcji = QStringLiteral("4");
    // Porcje is not set yet, so the recipe appears as written and the field offers its own 4
    // portions.
    const QString wlasna = StronaPrzepisu(p);
    EXPECT_TRUE(wlasna.contains(QStringLiteral("<h2>Barszcz czerwony</h2>")));
    EXPECT_TRUE(wlasna.contains(QString::fromUtf16(u"500 g buraków")));
    EXPECT_TRUE(wlasna.contains(QStringLiteral("value=\"4\"")));
    p.Porcje = 6;
    // 6 portions of a recipe for 4 multiply the amounts by 1.5: 500 g gives 750 g and 2 l gives 3
    // l.
    const QString szesc = StronaPrzepisu(p);
    EXPECT_TRUE(szesc.contains(QString::fromUtf16(u"750 g buraków"))) << szesc.toStdString();
    EXPECT_TRUE(szesc.contains(QStringLiteral("3 l wody")));
    EXPECT_TRUE(szesc.contains(QStringLiteral("Przeliczono na 6 porcji")));
    // Out of the reading bar's range: the recipe as written, and why.
    p.Porcje = 1000;
    const QString zaDuzo = StronaPrzepisu(p);
    EXPECT_TRUE(zaDuzo.contains(QString::fromUtf16(u"500 g buraków")));
    EXPECT_TRUE(zaDuzo.contains(QStringLiteral("class=\"uwaga\"")));
    // A recipe without portions cannot be scaled to them.
    p.Dane.IlePorcji.clear();
    p.Porcje = 2;
    EXPECT_TRUE(StronaPrzepisu(p).contains(QStringLiteral("nie podaje liczby porcji")));
}

TEST(StronySerwera, ZdjeciaZSerweraIOryginalyObok) {
    PrzepisNaStronie p;
    p.Czesci = {QStringLiteral("Ciasta"), QStringLiteral("Sernik")};
    p.Dane.Tresc = QStringLiteral("Tak wygląda: [img1]");
    p.Dane.GlownyId = 0;
    // These files do not exist. The page needs only the photo numbers and the recipe's path to
    // build its addresses, and no local path may reach the reader.
    p.Zdjecia.Lista = {{0, QStringLiteral("/nie/ma/Sernik.jpg")}, {1, QStringLiteral("/nie/ma/Sernik_!picId!1.jpg")}};
    const QString s = StronaPrzepisu(p);
    EXPECT_TRUE(s.contains(QStringLiteral("<img class=\"foto\" src=\"/zdjecie/Ciasta/Sernik?nr=0\"")));
    // The ampersand between the parameters is escaped, because the address stands in an HTML
    // attribute.
    EXPECT_TRUE(s.contains(QStringLiteral("href=\"/zdjecie/Ciasta/Sernik?nr=1&amp;oryginal=1\"")));
    EXPECT_FALSE(s.contains(QStringLiteral("file:")));
}

TEST(StronySerwera, GotowanieKrokiIMinutniki) {
    PrzepisNaStronie p;
    p.Czesci = {QStringLiteral("Makaron")};
    // Each line with an asterisk is a step of its own, and only the second names a time: 8 * 60 =
    // 480 seconds.
    p.Dane.Tresc = QStringLiteral("*Zagotować wodę.\r\n*Gotować makaron 8 minut.");
    const QString s = StronaGotowania(p);
    EXPECT_EQ(s.count(QStringLiteral("class=\"krok\"")), 2);
    EXPECT_TRUE(s.contains(QStringLiteral("data-sekundy=\"480\"")));
    EXPECT_TRUE(s.contains(QStringLiteral("Minutnik 8 min")));
}

TEST(StronySerwera, ZakupyZPolamiDoZaznaczenia) {
    std::vector<GrupaListy> grupy = {
        {QStringLiteral("Zupy"), {{QStringLiteral("500 g <buraków>"), QStringLiteral("buraki|g")},
                                  {QStringLiteral("2 l wody"), QStringLiteral("woda|ml")}}}};
    // Only the second line's key is in the ticked set, so of the two boxes one is checked.
    const QString s = StronaZakupow(grupy, {QStringLiteral("woda|ml")}, "k123");
    EXPECT_TRUE(s.contains(QStringLiteral("500 g &lt;buraków&gt;")));
    EXPECT_EQ(s.count(QStringLiteral("type=\"checkbox\"")), 2);
    EXPECT_EQ(s.count(QStringLiteral("checked=\"checked\"")), 1);
    // The form carries the key as a field, since the server refuses a shopping post without it.
    EXPECT_TRUE(s.contains(QStringLiteral("name=\"klucz\" value=\"k123\"")));
    EXPECT_TRUE(StronaZakupow({}, {}, "k").contains(QStringLiteral("Lista zakupów jest pusta.")));
}

TEST(StronySerwera, PolitykaBezObcychZrodel) {
    const QByteArray p = PolitykaTresci();
    EXPECT_TRUE(p.contains("default-src 'none'"));
    EXPECT_TRUE(p.contains("script-src 'self'"));
    // Rules out 'unsafe-inline' and 'unsafe-eval', so a page's scripts have to come from files on
    // the server itself.
    EXPECT_FALSE(p.contains("unsafe"));
    EXPECT_FALSE(p.contains("*"));
}
