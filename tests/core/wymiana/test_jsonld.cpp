/*
 * Checks that recipes turned into schema.org JSON-LD carry the right fields, survive an export and
 * import, and appear in an exported HTML page once per recipe. The fixture writes two recipes and
 * two photos into a temporary book, then reads that folder into the tree from which its tests
 * export. The later tests work without files: they give the same inputs to two ways of writing the
 * data block, one appending to a string and one building a JSON value first, and compare the
 * bytes. Fixed cases, random texts from a fixed seed and one pinned literal drive that comparison.
 */
#include "html/GenerowanieHtml.h"
#include "html/TDruk.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "ustawienia/FolderyDanych.h"
#include "wymiana/CzytnikSchemaOrg.h"
#include "wymiana/ImportPrzepisow.h"
#include "wymiana/TekstImportu.h"
#include "wymiana/ZapisJsonLd.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>

using json = nlohmann::json;

namespace {

// The lines of a recipe text with the markup and the step numbers aside.
QStringList Zwykle(const QString& tekst) {
    // Takes off one leading mark: "==Do podania" becomes "Do podania" and "* 2 marchewki" becomes
    // "2 marchewki". A number goes only with a dot and a blank after it, so the "500" of "500 g"
    // stays.
    static const QRegularExpression znaczki(QStringLiteral("^(\\*+\\s*|=+|\\d+\\.\\s+)"));
    QStringList l;
    for (QString w : TekstZPrzepisu(tekst).split(QLatin1Char('\n'))) {
        w.remove(znaczki);
        // Blank lines drop out, so two texts that differ just in the spacing between paragraphs
        // compare equal.
        if (!w.trimmed().isEmpty())
            l << w.trimmed();
    }
    return l;
}

class JsonLd : public ::testing::Test {
protected:
    // A failed ASSERT here is fatal and gtest then skips the test body, so the tests can rely on
    // both recipes and both photos being on disk.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Przepisy/Obiady/Zupy")));
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Przepisy/Inne")));
        ksiazka = Ksiazka::ZFolderu(tmp.path());
        // Mixes a star with and without a blank, a heading, a line without a mark and an entity,
        // which PolaPrzepisu expects as four clean entries.
        rosol.Skladniki = QStringLiteral("*500 g kurczaka\r\n* 2 marchewki\r\n==Do podania\r\n"
                                         "makaron &amp; natka");
        // The raw closing tag and the [img1] tag are markup and have to vanish: PolaPrzepisu
        // expects "Podaj gorący." with a single blank and "Dopraw solą." with nothing after it.
        rosol.Tresc = QStringLiteral("Gotuj <b>2 h</b> na małym ogniu.\r\n\r\n==Na koniec\r\n"
                                     "Dopraw solą.[img1]\r\nPodaj </script> gorący.");
        rosol.IlePorcji = QStringLiteral("4");
        rosol.IleKalorii = QStringLiteral("300 kcal");
        // Matches the number in Rosół_!picId!1.jpg below, which makes that photo the main one,
        // ahead of the unnumbered Rosół.jpg.
        rosol.GlownyId = 1;
        ASSERT_TRUE(
            ZapiszPlikPrzepisu(ksiazka.przepisy + QStringLiteral("Obiady/Zupy/Rosół.txt"), rosol)
                .Udany());
        QImage obraz(20, 10, QImage::Format_RGB32);
        obraz.fill(Qt::yellow);
        ASSERT_TRUE(obraz.save(ksiazka.przepisy + QStringLiteral("Obiady/Zupy/Rosół.jpg")));
        ASSERT_TRUE(obraz.save(ksiazka.przepisy + QStringLiteral("Obiady/Zupy/Rosół_!picId!1.jpg")));
        RecipeData kotlet;
        // Written as entities, this is text and not markup: decoded it is a literal closing script
        // tag, which gives the escaping in TekstJsonLd something to act on.
        kotlet.Skladniki = QStringLiteral("schab &lt;/script&gt;");
        // PolaPrzepisu expects just two steps from this: the typed numbers are taken off, and the
        // last two lines move to totalTime and keywords.
        kotlet.Tresc = QStringLiteral(
            "1. Rozbij.\r\n2. Usmaż.\r\n\r\nCzas: 1 h 5 min\r\nKategorie: Obiad, szybkie");
        ASSERT_TRUE(
            ZapiszPlikPrzepisu(ksiazka.przepisy + QStringLiteral("Obiady/Kotlet.txt"), kotlet)
                .Udany());
        // Reads the folder as it is now, so this has to come after the files are written;
        // otherwise the lookups in the tests would not find the recipes.
        WczytajDrzewo(drzewo, ksiazka.przepisy);
    }
    QTemporaryDir tmp;
    Ksiazka ksiazka;
    RecipeData rosol;
    DrzewoPrzepisow drzewo;
};

// Follows one recipe and then a whole category from the tree to JSON: a recipe node gives an
// object, a category node an array.
TEST_F(JsonLd, PolaPrzepisu) {
    // The tree finds a recipe by its path without the file extension, joined with the platform's
    // separator.
    const int w =
        drzewo.ZnajdzSciezke(QStringLiteral("Obiady") + QDir::separator() + QStringLiteral("Zupy") +
                                 QDir::separator() + QStringLiteral("Rosół"),
                             WezelPrzepis);
    // A negative index means that nothing was found; the test stops here instead of exporting a
    // node that does not exist.
    ASSERT_GE(w, 0);
    QStringList bledy;
    const json p = JsonLdWezla(drzewo, w, bledy, false, ksiazka.przepisy);
    EXPECT_TRUE(bledy.isEmpty());
    EXPECT_EQ(p["@type"], "Recipe");
    EXPECT_EQ(p["@context"], "https://schema.org");
    EXPECT_EQ(p["name"], "Rosół");
    // The heading stays as a plain entry among the ingredients, and "&amp;" is decoded. The braces
    // make a JSON array because nlohmann reads them as an object only when each element is a pair
    // starting with a string.
    EXPECT_EQ(p["recipeIngredient"],
              json({"500 g kurczaka", "2 marchewki", "Do podania", "makaron & natka"}));
    // Lines before the first heading are steps at the top level; the heading opens a HowToSection
    // that collects the lines after it. Comparing parsed values keeps the order of keys out of
    // this check.
    EXPECT_EQ(p["recipeInstructions"],
              json::parse(R"([{"@type":"HowToStep","text":"Gotuj 2 h na małym ogniu."},
                 {"@type":"HowToSection","name":"Na koniec","itemListElement":[
                   {"@type":"HowToStep","text":"Dopraw solą."},
                   {"@type":"HowToStep","text":"Podaj gorący."}]}])"));
    EXPECT_EQ(p["recipeYield"], "4");
    EXPECT_EQ(p["nutrition"]["calories"], "300 kcal");
    // Joined with "/" whatever separator the tree path above uses.
    EXPECT_EQ(p["recipeCategory"], "Obiady/Zupy");
    // The main photo (number 1) first, as file URLs.
    ASSERT_EQ(p["image"].size(), 2u);
    EXPECT_TRUE(QString::fromStdString(p["image"][0]).endsWith(QStringLiteral("_!picId!1.jpg")));
    EXPECT_TRUE(QString::fromStdString(p["image"][0]).startsWith(QStringLiteral("file:///")));

    // A category: every recipe below it, in the tree's order.
    const json k =
        JsonLdWezla(drzewo, drzewo.ZnajdzSciezke(QStringLiteral("Obiady"), WezelKategoria), bledy,
                    false, ksiazka.przepisy);
    ASSERT_TRUE(k.is_array());
    ASSERT_EQ(k.size(), 2u);
    // The recipe in the subcategory Zupy comes before the one lying directly in Obiady.
    EXPECT_EQ(k[0]["name"], "Rosół");
    EXPECT_EQ(k[1]["name"], "Kotlet");
    EXPECT_EQ(k[1]["recipeCategory"], "Obiady");
    // Numbers the import added are not carried twice.
    EXPECT_EQ(k[1]["recipeInstructions"], json::parse(R"([{"@type":"HowToStep","text":"Rozbij."},
                              {"@type":"HowToStep","text":"Usmaż."}])"));
    // The time and categories lines an import wrote go back to their own fields.
    EXPECT_EQ(k[1]["totalTime"], "PT1H5M");
    EXPECT_EQ(k[1]["keywords"], "Obiad, szybkie");
    // Rosół has no time line, so the key is left out altogether, not written empty.
    EXPECT_FALSE(k[0].contains("totalTime"));
    // Inside a page the text can never close the script element.
    EXPECT_FALSE(TekstJsonLd(k, false).contains("</"));
}

// Sends Rosół out as a JSON file and back into another category, then compares the new recipe with
// the one the fixture wrote.
TEST_F(JsonLd, EksportIImportWInnejKategorii) {
    const int w =
        drzewo.ZnajdzSciezke(QStringLiteral("Obiady") + QDir::separator() + QStringLiteral("Zupy") +
                                 QDir::separator() + QStringLiteral("Rosół"),
                             WezelPrzepis);
    QStringList bledy;
    const QString plik = tmp.path() + QStringLiteral("/rosol.json");
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TekstJsonLd(JsonLdWezla(drzewo, w, bledy, false, ksiazka.przepisy), true));
    // Closing flushes the buffered bytes; ImportujPlik opens the file by its path and would
    // otherwise find it incomplete.
    f.close();

    const WynikImportu wynik = ImportujPlik(plik, QStringLiteral("Inne"), ksiazka.przepisy);
    ASSERT_EQ(wynik.Klucze, QStringList{QStringLiteral("Inne/Rosół")});
    const WynikWczytania nowy = WczytajPrzepis(QStringLiteral("Inne/Rosół"), false, ksiazka.przepisy);
    ASSERT_TRUE(nowy.Udany());
    // Both sides go through Zwykle, because the stored text may differ from the original in stars,
    // heading marks and step numbers.
    EXPECT_EQ(Zwykle(nowy.Dane.Skladniki), Zwykle(rosol.Skladniki));
    // The category path comes back as the last line.
    QStringList tresc = Zwykle(nowy.Dane.Tresc);
    ASSERT_FALSE(tresc.isEmpty());
    // The line names the category the recipe came from, though it now lies in Inne. takeLast also
    // removes it, so this must run before the remaining lines are compared with the original.
    EXPECT_EQ(tresc.takeLast(), QStringLiteral("Kategorie: Obiady/Zupy"));
    EXPECT_EQ(tresc, Zwykle(rosol.Tresc));
    EXPECT_EQ(nowy.Dane.IlePorcji, rosol.IlePorcji);
    EXPECT_EQ(nowy.Dane.IleKalorii, rosol.IleKalorii);
}

TEST_F(JsonLd, EksportHtmlNiesiePrzepisyDlaInnychProgramow) {
    TDruk druk(ksiazka);
    druk.KopiujObrazki = true;
    const QString plik = tmp.path() + QStringLiteral("/eksport.html");
    // Derived from the page's own path and set before the export, so that the copied photos end up
    // beside the page.
    druk.FolderObrazkow = FolderObrazkowDla(plik);
    ASSERT_TRUE(GenerujHTML(druk, drzewo, drzewo.Dzieci(DrzewoPrzepisow::Korzen), true, plik));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString strona = QString::fromUtf8(f.readAll());
    EXPECT_EQ(strona.count(QStringLiteral("<script type=\"application/ld+json\">")), 2);
    const WynikCzytania w = CzytajStroneHtml(strona, plik);
    ASSERT_EQ(w.Przepisy.size(), 2u);
    EXPECT_EQ(w.Przepisy[0].Nazwa, QStringLiteral("Rosół"));
    // The photo is the exported copy beside the page.
    EXPECT_TRUE(w.Przepisy[0].Obrazek.startsWith(QStringLiteral("pic_files/")))
        << w.Przepisy[0].Obrazek.toStdString();
    EXPECT_EQ(w.Przepisy[1].Nazwa, QStringLiteral("Kotlet"));
    EXPECT_TRUE(w.Przepisy[1].Obrazek.isEmpty());

    // The preview carries no data block; the export's line is the same but for it.
    TDruk podglad(ksiazka);
    // Without the category argument the line gets no data block; the call below passes one and
    // does get it.
    const QString wiersz = podglad.WierszPrzepisu(QStringLiteral("Rosół"), rosol, {});
    EXPECT_FALSE(wiersz.contains(QStringLiteral("application/ld+json")));
    TDruk eksport(ksiazka);
    eksport.KopiujObrazki = true;
    QString zBlokiem =
        eksport.WierszPrzepisu(QStringLiteral("Rosół"), rosol, {}, QStringLiteral("Obiady"));
    // Built apart from the line, from the same name, recipe and category and with no pictures, so
    // it has to match the embedded block character for character.
    const QString blok =
        ElementJsonLd(JsonLdPrzepisu(QStringLiteral("Rosół"), rosol, QStringLiteral("Obiady"), {}));
    // Counted first, because remove takes out every occurrence and would hide a block written
    // twice.
    ASSERT_EQ(zBlokiem.count(blok), 1);
    EXPECT_EQ(zBlokiem.remove(blok), wiersz);
}

} // namespace

namespace {

// The inputs of one data block. The cases below fill it by position, so the order of the fields
// matters.
struct PrzypadekJsonLd {
    QString Nazwa;
    QString Kategoria;
    QStringList Obrazy;
    RecipeData Dane;
};

// Sets the four fields the cases vary and leaves the rest of the recipe at its defaults.
RecipeData Dane(const QString& skladniki, const QString& tresc, const QString& porcje = {},
                const QString& kalorie = {}) {
    RecipeData d;
    d.Skladniki = skladniki;
    d.Tresc = tresc;
    d.IlePorcji = porcje;
    d.IleKalorii = kalorie;
    return d;
}

// Runs the writer that appends to a string. Text already there must stay, so a known prefix goes
// in first, is checked, and its five characters are cut off again.
QString Element(const PrzypadekJsonLd& p) {
    QString s = QStringLiteral("przed");
    DopiszElementJsonLd(s, p.Nazwa, p.Dane, p.Kategoria, p.Obrazy);
    EXPECT_TRUE(s.startsWith(QStringLiteral("przed")));
    return s.mid(5);
}

// Builds the whole JSON value first and then writes it out; the result of Element is measured
// against this.
QString Wzorzec(const PrzypadekJsonLd& p) {
    return ElementJsonLd(JsonLdPrzepisu(p.Nazwa, p.Dane, p.Kategoria, p.Obrazy));
}

// The text as the document's bytes, for readable failures.
std::string Bajty(const QString& t) {
    QStringEncoder koder(QStringEncoder::Utf8);
    return QByteArray(koder.encode(t)).toStdString();
}

} // namespace

// The export writes the data block as it goes; every character must be what the JSON
// value's writer gives, so that pages exported before and after read the same.
TEST(JsonLdStrumien, TeSameZnakiCoWartoscJson) {
    const QString n = QStringLiteral("Przepis");
    // Each case is name, category, pictures and recipe. Literals such as "a\x01" "b\x85" are split
    // on purpose: a hex escape takes in all hex digits that follow, so "\x01b" would be the one
    // character 0x1b.
    const QList<PrzypadekJsonLd> przypadki = {
        {n, {}, {}, Dane({}, {})},
        {n, QStringLiteral("Zupy/Kremy"), {QStringLiteral("pic_files/a &quot;b&quot;.jpg")},
         Dane(QStringLiteral("*mąka\r\n* 2 jajka\r\n1. sól\r\n12) pieprz\r\n1234. x"),
              QStringLiteral("Gotować.\r\n\r\n== Krem ==\r\n2. Ubić.\r\n*** \r\n4."),
              QStringLiteral(" 4 "), QStringLiteral("350 kcal"))},
        // Quotes, backslashes, controls, "</script>", non-BMP letters, Polish letters.
        {QStringLiteral("Żurek \"stary\" \\ \t\x01\x1f\x7f"), QStringLiteral("A<b>/C"),
         {QStringLiteral("x\\y\"z</script>")},
         Dane(QStringLiteral("a\\b \"c\"\r\n🍓 truskawki 𝄞\r\nŁÓDŹ ąęść"),
              QStringLiteral("Podać </script><script>x</script>\r\n\\n nie nowa linia"))},
        // Blanks to fold: tabs, runs, line ends of every kind, empty lines.
        {n, {}, {},
         Dane(QStringLiteral("  a  \t b  \r\r\n\n\t*\t x  y \n=  nagłówek  =\n==\n="),
              QStringLiteral("\t==  Sekcja   pierwsza  \r\n krok   jeden \rkrok\ttwo\n==\n"),
              QStringLiteral("\r\n 4 \t osoby \r\n"), QStringLiteral("\t"))},
        // The import's lines for the time and the keywords, the last one counting.
        {n, {}, {},
         Dane(QStringLiteral("x"),
              QStringLiteral("Czas: 45 min\r\nCzas:  1 h   5 min\r\nCzas: h\r\nKategorie: \r\n"
                             "Kategorie:   a,  b \r\nKategorie: c\r\nCzasy: 1 h"))},
        // Markup, entities, photo tags and unusual characters go the long way.
        {n, {}, {},
         Dane(QStringLiteral("<ul><li>jeden</li><li>dwa &amp; trzy</li></ul>\r\n[img2] x"),
              QStringLiteral("<p>Akapit</p><br>nowa<!-- k -->linia<script>z()</script>\r\n"
                             "&lt;b&gt; &#128512; &nbsp;x\u00a0y\u00adz\u2028w\r\n"
                             "\u0661. cyfra \u0968) inna\u3000szeroka"),
              QStringLiteral("<b>4</b>"), QStringLiteral("2\u00a0000 &amp; \x0b"))},
        {n, {}, {}, Dane(QStringLiteral("a\x01" "b\x85" "c\u200b\ufeff"), QStringLiteral("\x1b[1m"))},
        // A lone surrogate is no character of any text, yet must not change the bytes.
        {QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"), {}, {},
         Dane(QString(QChar(0xDC00)), QStringLiteral("x") + QChar(0xD800))},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the message prints the texts that
    // caused it.
    for (const PrzypadekJsonLd& p : przypadki)
        EXPECT_EQ(Bajty(Element(p)), Bajty(Wzorzec(p))) << p.Nazwa.toStdString() << " / "
                                          << p.Dane.Skladniki.toStdString() << " / "
                                          << p.Dane.Tresc.toStdString();
}

TEST(JsonLdStrumien, TeSameZnakiDlaLosowychTekstow) {
    // Pieces that each rule of the conversion looks at, joined at random.
    const QStringList kawalki = {
        QStringLiteral("a"),   QStringLiteral("Ż"),     QStringLiteral(" "),   QStringLiteral("  "),
        QStringLiteral("\t"),  QStringLiteral("\r\n"),  QStringLiteral("\n"),  QStringLiteral("\r"),
        QStringLiteral("*"),   QStringLiteral("1"),     QStringLiteral("123"), QStringLiteral("."),
        QStringLiteral(")"),   QStringLiteral("="),     QStringLiteral("=="),  QStringLiteral("\""),
        QStringLiteral("\\"),  QStringLiteral("<"),     QStringLiteral("<b>"), QStringLiteral("&amp;"),
        QStringLiteral("&"),   QStringLiteral("[img]"), QStringLiteral("["),   QStringLiteral("\x01"),
        QStringLiteral("🎂"),  QStringLiteral("\u00a0"), QStringLiteral("Czas: "), QStringLiteral("5 min"),
        QStringLiteral("Kategorie: "), QStringLiteral("/"), QStringLiteral("\u0663")};
    // The fixed seed repeats the same sequence of draws on each run, so a failing case can be met
    // again.
    quint32 ziarno = 12345;
    const auto losuj = [&](quint32 n) {
        // Unsigned arithmetic wraps at 32 bits. The low eight bits are dropped because they repeat
        // after short periods in this kind of generator. From 12345 the first state is 87628868,
        // shifted it is 342300, and with n = 24 the draw is 12. n must not be zero.
        ziarno = ziarno * 1664525u + 1013904223u;
        return (ziarno >> 8) % n;
    };
    const auto tekst = [&] {
        QString t;
        // Gives 0 to 23 pieces, so empty texts turn up too.
        const quint32 ile = losuj(24);
        for (quint32 i = 0; i < ile; ++i)
            t += kawalki[static_cast<qsizetype>(losuj(static_cast<quint32>(kawalki.size())))];
        return t;
    };
    for (int i = 0; i < 3000; ++i) {
        // The braces are evaluated from left to right, but the arguments of Dane in an order the
        // compiler chooses, so another compiler may spread the same texts over the fields
        // differently.
        PrzypadekJsonLd p{tekst(), tekst(), {}, Dane(tekst(), tekst(), tekst(), tekst())};
        if (losuj(3) == 0)
            p.Obrazy = {tekst()};
        // ASSERT ends the test at the first mismatch; the number in the message tells which round
        // it was.
        ASSERT_EQ(Bajty(Element(p)), Bajty(Wzorzec(p))) << "przypadek " << i;
    }
}

// The bytes of one recipe's block as pages carry them: a change here changes every export.
TEST(JsonLdStrumien, ZnakiBlokuPrzypiete) {
    const PrzypadekJsonLd p{QStringLiteral("Żurek \"stary\" \\ 🎂\x01"), QStringLiteral("Zupy"),
                            {QStringLiteral("pic_files/%C5%BC.jpg")},
                            Dane(QStringLiteral("*mąka\r\n==Do podania\r\n1. chleb"),
                                 QStringLiteral("Gotować &lt;/script&gt;.\r\n== Na koniec\r\nPodać.\r\n"
                                                "Czas: 1 h 30 min\r\nKategorie: zupy"),
                                 QStringLiteral("4"), QStringLiteral("350"))};
    // The pieces join into one line without blanks between them. Keys stand in alphabetical order,
    // inside the nested objects too, as nlohmann's default object type sorts them.
    const QString oczekiwany = QString::fromUtf8(
        R"(<script type="application/ld+json">{"@context":"https://schema.org","@type":"Recipe",)"
        R"("image":["pic_files/%C5%BC.jpg"],"keywords":"zupy","name":"Żurek \"stary\" \\ 🎂\u0001",)"
        R"("nutrition":{"@type":"NutritionInformation","calories":"350"},"recipeCategory":"Zupy",)"
        R"("recipeIngredient":["mąka","Do podania","chleb"],"recipeInstructions":[{"@type":"HowToStep",)"
        R"("text":"Gotować \u003c/script>."},{"@type":"HowToSection","itemListElement":[{"@type":)"
        R"("HowToStep","text":"Podać."}],"name":"Na koniec"}],"recipeYield":"4","totalTime":"PT1H30M"})"
        R"(</script>)");
    // Both writers are held to the literal, so a change made to the two of them alike shows here,
    // where comparing one with the other would still pass.
    EXPECT_EQ(Bajty(Element(p)), Bajty(oczekiwany));
    EXPECT_EQ(Bajty(Wzorzec(p)), Bajty(oczekiwany));
}
