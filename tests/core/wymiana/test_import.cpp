/*
 * Follows recipes from source bytes to files on disk, for pages and JSON with schema.org data and
 * for Meal-Master files. The reader tests call CzytajZrodlo and its time, text and encoding
 * helpers and compare results in memory. The Import tests run ImportujPlik against a temporary
 * recipe folder, then read the saved recipes back by key or list the files. Two rules run through
 * them: a bad recipe or picture becomes an error message without costing the good recipes, and
 * nothing is written outside the chosen category. Sample inputs come from the directory that
 * TP_DANE_WYMIANY names at compile time.
 */
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/PoleceniaDrzewa.h"
#include "wymiana/CzytnikMealMaster.h"
#include "wymiana/CzytnikSchemaOrg.h"
#include "wymiana/ImportPrzepisow.h"
#include "wymiana/TekstImportu.h"
#include "wymiana/ZapisImportu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

const QString Dane = QStringLiteral(TP_DANE_WYMIANY) + QLatin1Char('/');

// A sample that cannot be opened gives an empty array, so the caller's check of the recipe count
// is what fails.
QByteArray Czytaj(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Multi-line recipe fields separate their lines with CR LF and have none after the last, so
// expected values are joined the same way.
QString Wiersze(std::initializer_list<const char*> w) {
    QStringList l;
    for (const char* s : w)
        l << QString::fromUtf8(s);
    return l.join(QStringLiteral("\r\n"));
}

QString Bledy(const BledyImportu& b) {
    QStringList t;
    for (const BladImportu& x : b)
        t << x.Tekst();
    return t.join(QLatin1Char('\n'));
}

// A recipe folder with a category "Kat" and, beside it, the folder "poza" that no import may
// touch.
class Import : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // on a half-made folder.
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Przepisy/Kat")));
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("poza")));
        // The trailing separator is relied on: tests append keys such as "Kat/Sernik" directly to
        // this path.
        przepisy = QDir::toNativeSeparators(tmp.path() + QStringLiteral("/Przepisy/"));
    }
    // Every file below the temporary folder, relative to it.
    QStringList Pliki() const {
        QStringList l;
        // Hidden files are listed as well, so a leftover dot file would show up in the before and
        // after comparisons.
        QDirIterator it(tmp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            l << it.next().mid(tmp.path().size() + 1);
        // QDirIterator promises no order, and the listings are compared as whole lists.
        l.sort();
        return l;
    }
    // Reads a recipe back by its key, the category and the file name without extension. ASSERT
    // macros need a void function, so a failed read is only recorded here and the caller's
    // comparisons still run.
    RecipeData Przepis(const QString& klucz) const {
        const WynikWczytania w = WczytajPrzepis(klucz, false, przepisy);
        EXPECT_TRUE(w.Udany()) << klucz.toStdString();
        return w.Dane;
    }
    QTemporaryDir tmp;
    QString przepisy;
};

TEST(CzytnikSchemaOrg, StronaZGrafemISekcjami) {
    const WynikCzytania w =
        CzytajZrodlo(Czytaj(Dane + QStringLiteral("graf.html")), QStringLiteral("graf.html"));
    // The count is asserted because front() on an empty vector would be undefined.
    ASSERT_EQ(w.Przepisy.size(), 1u) << Bledy(w.Bledy).toStdString();
    EXPECT_TRUE(w.Bledy.isEmpty()) << Bledy(w.Bledy).toStdString();
    const PrzepisDoImportu& p = w.Przepisy.front();
    // The name is plain text with a bare ampersand, unlike the body below, where special
    // characters stay escaped.
    EXPECT_EQ(p.Nazwa, QStringLiteral("Żurek & jajko"));
    // The script inside an ingredient is dropped, the text around it kept.
    EXPECT_EQ(p.Dane.Skladniki, Wiersze({"1 l zakwasu", "200 g białej kiełbasy", "2 jajka"}));
    // The body is put together from several parts: the description, sections headed by "==", then
    // time and categories, with blank lines around the sections. Step numbers start again at 1 in
    // each section.
    EXPECT_EQ(p.Dane.Tresc,
              Wiersze({"Tradycyjny żurek na zakwasie.", "", "==Wywar", "1. Ugotuj kiełbasę.",
                       "2. Wlej zakwas &lt;powoli&gt;.", "==Podanie", "1. Dodaj jajka.", "",
                       "Czas: 1 h 30 min", "Kategorie: Zupy, zupa, Wielkanoc"}));
    EXPECT_EQ(p.Dane.IlePorcji, QStringLiteral("4"));
    EXPECT_EQ(p.Dane.IleKalorii, QStringLiteral("350 kcal"));
    EXPECT_EQ(p.Dane.PoziomCzasu, 1);
    EXPECT_EQ(p.Dane.Zrodlo,
              QStringLiteral("Anna Nowak, Kuchnia Babci, https://kuchnia.example/zurek"));
    EXPECT_EQ(p.Obrazek, QStringLiteral("https://kuchnia.example/img/zurek.jpg"));
    // A recipe has -2 here when it has no main photo. Reading only notes the picture's address in
    // Obrazek; the number changes when a photo is saved with the recipe.
    EXPECT_EQ(p.Dane.GlownyId, -2);
}

TEST(CzytnikSchemaOrg, CzasyIPoziomy) {
    // Levels change at 30 and 91 minutes: 29 gives 0, 30 to 90 give 1, and 91 or more gives 2.
    // Days are counted as hours, so P1DT1H is 25 h or 1500 minutes. Seconds are rounded to
    // minutes, 90 of them giving 2, and lower case is accepted.
    const struct {
        const char* iso;
        int minuty;
        const char* opis;
        int poziom;
    } przypadki[] = {
        {"PT1H30M", 90, "1 h 30 min", 1}, {"PT29M", 29, "29 min", 0}, {"PT30M", 30, "30 min", 1},
        {"PT91M", 91, "1 h 31 min", 2},   {"PT2H", 120, "2 h", 2},    {"P1DT1H", 1500, "25 h", 2},
        {"pt45m", 45, "45 min", 1},       {"PT90S", 2, "2 min", 0},
    };
    for (const auto& c : przypadki) {
        const int m = MinutyZCzasuIso(QString::fromLatin1(c.iso));
        EXPECT_EQ(m, c.minuty) << c.iso;
        EXPECT_EQ(OpisCzasu(m), QString::fromUtf8(c.opis)) << c.iso;
        EXPECT_EQ(PoziomCzasuZMinut(m), c.poziom) << c.iso;
    }
    // Empty, incomplete or malformed text gives -1, and so does an hour count too large for an int
    // of minutes, rather than a wrapped number.
    for (const char* zly : {"", "P", "PT", "1H30M", "PTxM", "PT99999999999H"})
        EXPECT_EQ(MinutyZCzasuIso(QString::fromLatin1(zly)), -1) << zly;
}

TEST(CzytnikSchemaOrg, TekstyZHtmlDoPrzepisu) {
    // Two steps run in turn: TekstZHtml drops tags and decodes entities, then TekstDoPrzepisu
    // escapes what is left. An escaped script tag is therefore decoded and escaped again, ending
    // as it began, while a real script element vanishes with its content. References that give no
    // valid character, such as number 0 or a lone surrogate, stay as typed with their ampersand
    // escaped. Control characters are dropped.
    const struct {
        const char* wejscie;
        const char* wynik;
    } przypadki[] = {
        {"<b>Sól</b> &amp; pieprz", "Sól &amp; pieprz"},
        {"&lt;script&gt;alert(1)&lt;/script&gt;", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"<script>alert(1)</script>Tekst", "Tekst"},
        {"a<br>b<p>c</p>", "a\nb\nc"},
        {"x < 5 &#x105; &#261; &nbsp;y", "x &lt; 5 ą ą y"},
        {"&bogus; &#0; &#xD800;", "&amp;bogus; &amp;#0; &amp;#xD800;"},
        {"{#{eof}#}", "&#123;#{eof}#}"},
        {"a\x01\x02"
         "b",
         "ab"},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(TekstDoPrzepisu(TekstZHtml(QString::fromUtf8(c.wejscie))),
                  QString::fromUtf8(c.wynik))
            << c.wejscie;
    // A lone 0xE9 is not valid UTF-8, so with no encoding named the bytes are read as
    // Windows-1252; the euro sign at 0x80 below confirms that choice.
    EXPECT_EQ(DekodujTekstImportu(QByteArray("Caf\xe9")), QStringLiteral("Café"));
    // The byte order mark selects UTF-8 and is removed. The literal is split because C is a hex
    // digit and would otherwise become part of the escape before it.
    EXPECT_EQ(DekodujTekstImportu(QByteArray("\xef\xbb\xbf"
                                             "Caf\xc3\xa9")),
              QStringLiteral("Café"));
    EXPECT_EQ(DekodujTekstImportu(QByteArray("\x80")), QStringLiteral("€"));
    // A saved Polish page names its code page; the server's name comes first.
    EXPECT_EQ(DekodujTekstImportu(QByteArray("<meta charset=\"windows-1250\"><p>\xafurek")),
              QStringLiteral("<meta charset=\"windows-1250\"><p>Żurek"));
    // Without the given name this byte would become an inverted question mark, its meaning in
    // Windows-1252.
    EXPECT_EQ(DekodujTekstImportu(QByteArray("\xbf"), QStringLiteral("iso-8859-2")),
              QStringLiteral("ż"));
    // The charset parameter is found whatever its letter case, and the value comes back without
    // quotes and in lower case.
    EXPECT_EQ(KodowanieZNaglowka(QStringLiteral("text/html; Charset=\"UTF-8\"")),
              QStringLiteral("utf-8"));
}

TEST(CzytnikMealMaster, DwaPrzepisyZSekcjaIKolumnami) {
    const WynikCzytania w =
        CzytajZrodlo(Czytaj(Dane + QStringLiteral("dwa.mmf")), QStringLiteral("dwa.mmf"));
    ASSERT_EQ(w.Przepisy.size(), 2u) << Bledy(w.Bledy).toStdString();
    EXPECT_TRUE(w.Bledy.isEmpty()) << Bledy(w.Bledy).toStdString();
    const PrzepisDoImportu& a = w.Przepisy[0];
    EXPECT_EQ(a.Nazwa, QStringLiteral("Café Brownies")); // Windows-1252
    EXPECT_EQ(a.Dane.Skladniki, Wiersze({"1/2 c Butter", "2 Eggs", "1 c Sugar",
                                         "2 oz Chocolate, unsweetened melted and cooled", "==GLAZE",
                                         "1 c Powdered sugar", "2 tb Milk"}));
    EXPECT_EQ(a.Dane.Tresc,
              Wiersze({"Cream the butter &amp; sugar &lt;well&gt;.", "Beat in the eggs.", "",
                       "Bake 25 minutes.", "", "Kategorie: Desserts, Chocolate"}));
    // The yield is kept as text, so it may carry a unit as here or be a bare number like the
    // second recipe's "4".
    EXPECT_EQ(a.Dane.IlePorcji, QStringLiteral("16 servings"));
    const PrzepisDoImportu& b = w.Przepisy[1];
    EXPECT_EQ(b.Nazwa, QStringLiteral("Plain Rice"));
    EXPECT_EQ(b.Dane.Skladniki, Wiersze({"1 c Rice", "2 c Water"}));
    EXPECT_EQ(b.Dane.Tresc, QStringLiteral("Boil the water, add rice, cover."));
    EXPECT_EQ(b.Dane.IlePorcji, QStringLiteral("4"));
}

TEST_F(Import, MealMasterUrwanyImportujeWczesniejsze) {
    const WynikImportu w =
        ImportujPlik(Dane + QStringLiteral("urwany.mmf"), QStringLiteral("Kat"), przepisy);
    EXPECT_EQ(w.Klucze, QStringList{QStringLiteral("Kat/Toast")});
    // The cut recipe adds one error that names it, while the complete recipe is still saved.
    ASSERT_EQ(w.Bledy.size(), 1);
    EXPECT_TRUE(w.Bledy[0].Tekst().contains(QStringLiteral("„Cut Soup”")))
        << w.Bledy[0].Tekst().toStdString();
    EXPECT_TRUE(w.Bledy[0].Tekst().contains(QStringLiteral("urwany")));
    // The full listing shows that no partial file of the cut recipe stays behind.
    EXPECT_EQ(Pliki(), QStringList{QStringLiteral("Przepisy/Kat/Toast.txt")});
    EXPECT_EQ(Przepis(QStringLiteral("Kat/Toast")).Skladniki, QStringLiteral("1 Slice of bread"));
}

TEST_F(Import, ListaPrzepisowINumerowaneWarianty) {
    // An existing recipe of that name stays as it is; the import takes the next name.
    RecipeData stary;
    stary.Tresc = QStringLiteral("mój własny");
    ASSERT_TRUE(ZapiszPlikPrzepisu(przepisy + QStringLiteral("Kat/Naleśniki.txt"), stary).Udany());
    // A photo left without its recipe would become the new recipe's photo: the name is taken.
    QFile sierota(przepisy + QStringLiteral("Kat/Przepis bez nazwy.jpg"));
    // Opening for writing creates the file. It can stay empty, since its presence alone must make
    // the name taken.
    ASSERT_TRUE(sierota.open(QIODevice::WriteOnly));
    sierota.close();

    const WynikImportu w =
        ImportujPlik(Dane + QStringLiteral("lista.json"), QStringLiteral("Kat"), przepisy);
    EXPECT_TRUE(w.Bledy.isEmpty()) << Bledy(w.Bledy).toStdString();
    // Numbering starts at 2, as the name without a number counts as the first. One name is blocked
    // by a recipe, the other only by the photo.
    EXPECT_EQ(w.Klucze, (QStringList{QStringLiteral("Kat/Naleśniki (2)"),
                                     QStringLiteral("Kat/Przepis bez nazwy (2)")}));
    // Comparing the whole record shows that no field of the user's own recipe was changed.
    EXPECT_EQ(Przepis(QStringLiteral("Kat/Naleśniki")), stary);
    const RecipeData n = Przepis(QStringLiteral("Kat/Naleśniki (2)"));
    EXPECT_EQ(n.Skladniki, Wiersze({"250 g mąki", "2 jajka", "500 ml mleka"}));
    EXPECT_EQ(n.Tresc,
              Wiersze({"1. Zmiksuj wszystko.", "2. Smaż cienkie placki.", "", "Czas: 20 min"}));
    EXPECT_EQ(n.IlePorcji, QStringLiteral("6"));
    EXPECT_EQ(n.PoziomCzasu, 0);
    EXPECT_EQ(n.Zrodlo, QStringLiteral("Jan, Blog Jana"));
    EXPECT_EQ(n.GlownyId, -2);
    EXPECT_EQ(Przepis(QStringLiteral("Kat/Przepis bez nazwy (2)")).Tresc,
              Wiersze({"1. Posól.", "2. Podaj."}));

    // Again: every name is taken once more.
    const WynikImportu drugi =
        ImportujPlik(Dane + QStringLiteral("lista.json"), QStringLiteral("Kat"), przepisy);
    // Now "(2)" is taken as well, so the search moves on to 3. Importing the same file twice adds
    // copies and overwrites nothing.
    EXPECT_EQ(drugi.Klucze, (QStringList{QStringLiteral("Kat/Naleśniki (3)"),
                                         QStringLiteral("Kat/Przepis bez nazwy (3)")}));
}

TEST_F(Import, ZapisanaStronaZFolderemPlikow) {
    const QString folder = tmp.path() + QStringLiteral("/pobrane/");
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("Zapisana_files")));
    // The page is copied into the temporary folder so that its picture folder can be created
    // beside it.
    ASSERT_TRUE(QFile::copy(Dane + QStringLiteral("Zapisana.html"),
                            folder + QStringLiteral("Zapisana.html")));
    // Larger than a stored photo may be, so that shrinking must happen: 2000 * 0.64 = 1280 and
    // 1500 * 0.64 = 960, which keeps the proportions.
    QImage obraz(2000, 1500, QImage::Format_RGB32);
    obraz.fill(Qt::darkGreen);
    ASSERT_TRUE(obraz.save(folder + QStringLiteral("Zapisana_files/sernik.png")));

    const WynikImportu w =
        ImportujPlik(folder + QStringLiteral("Zapisana.html"), QStringLiteral("Kat"), przepisy);
    EXPECT_TRUE(w.Bledy.isEmpty()) << Bledy(w.Bledy).toStdString();
    ASSERT_EQ(w.Klucze, QStringList{QStringLiteral("Kat/Sernik")});
    // Converted and shrunk like an added photo, and made the main photo.
    const QString zdjecie = przepisy + QStringLiteral("Kat/Sernik_!picId!0.jpg");
    // The reader reports the format it recognises in the data, so a PNG merely stored under a .jpg
    // name would fail here.
    QImageReader czytnik(zdjecie);
    EXPECT_EQ(czytnik.format(), QByteArray("jpeg"));
    EXPECT_EQ(czytnik.size(), QSize(1280, 960));
    // The main photo's id is the number after "_!picId!" in its file name, 0 for this first photo.
    EXPECT_EQ(Przepis(QStringLiteral("Kat/Sernik")).GlownyId, 0);
}

TEST_F(Import, ZleWejscia) {
    const QString folder = tmp.path() + QStringLiteral("/wejscia/");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Writes one input and returns its path, so that it can be called inside the table below. The
    // file is closed when the lambda returns, which puts the content on disk before the import
    // reads it.
    const auto zapisz = [&](const QString& nazwa, const QByteArray& tresc) {
        QFile f(folder + nazwa);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        return f.fileName();
    };
    // A 50 MB file, made here rather than kept in the repository.
    {
        QFile duzy(folder + QStringLiteral("duzy.html"));
        ASSERT_TRUE(duzy.open(QIODevice::WriteOnly));
        // Writing in pieces of 1 MB avoids holding all 50 MB in memory.
        const QByteArray kawalek(1024 * 1024, 'x');
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(duzy.write(kawalek), kawalek.size());
    }
    // The brackets balance, so depth is the only thing wrong with this JSON. It is used both as a
    // bare file and inside a page's script element, since both routes must refuse it with a
    // message instead of exhausting the stack.
    const QByteArray glebokie = QByteArray(200000, '[') + QByteArray(200000, ']');
    const struct {
        QString plik;
        const char* fragment;
    } przypadki[] = {
        {Dane + QStringLiteral("zepsuty.json"), "uszkodzone"},
        {zapisz(QStringLiteral("bez.html"), "<html><body><h1>Nic</h1></body></html>"),
         "nie znaleziono przepisu"},
        {folder + QStringLiteral("duzy.html"), "za duży"},
        {zapisz(QStringLiteral("glebokie.json"), glebokie), "zbyt głęboko"},
        {zapisz(QStringLiteral("glebokie.html"),
                "<script type=\"application/ld+json\">" + glebokie + "</script>"),
         "zbyt głęboko"},
        {zapisz(QStringLiteral("zwykly.txt"), "Zwykły tekst bez przepisu."), "nie jest stroną"},
        {folder + QStringLiteral("nie-ma.json"), "Nie można otworzyć"},
        {zapisz(QStringLiteral("liczba.json"), "[1, 2, {\"@type\": \"Person\"}]"),
         "nie znaleziono przepisu"},
    };
    // Taken after the table has written its input files, so the comparison at the end sees only
    // what the imports did.
    const QStringList przed = Pliki();
    for (const auto& c : przypadki) {
        const WynikImportu w = ImportujPlik(c.plik, QStringLiteral("Kat"), przepisy);
        EXPECT_TRUE(w.Klucze.isEmpty()) << c.plik.toStdString();
        EXPECT_TRUE(Bledy(w.Bledy).contains(QString::fromUtf8(c.fragment)))
            << c.plik.toStdString() << ": " << Bledy(w.Bledy).toStdString();
        // Every message names the file.
        EXPECT_TRUE(Bledy(w.Bledy).contains(QDir::toNativeSeparators(c.plik)))
            << Bledy(w.Bledy).toStdString();
    }
    EXPECT_EQ(Pliki(), przed);
}

TEST(ZapisImportu, NazwyPlikow) {
    // Each forbidden character becomes its own hyphen, so two in a row give two. Control
    // characters become spaces, and spaces and dots at the end are trimmed. A name with nothing
    // but dots and spaces falls back to NazwaPrzepisuBezNazwy. The photo marker "_!picId!" loses
    // its middle part even in upper case, because photo files are recognised by it.
    const struct {
        QString nazwa;
        QString wynik;
    } przypadki[] = {
        {QStringLiteral("Ser/mleko"), QStringLiteral("Ser-mleko")},
        {QStringLiteral(".."), NazwaPrzepisuBezNazwy},
        {QStringLiteral(" . . "), NazwaPrzepisuBezNazwy},
        {QString(), NazwaPrzepisuBezNazwy},
        {QStringLiteral("a\x01"
                        "b\nc\td"),
         QStringLiteral("a b c d")},
        {QStringLiteral("a:b*c\\d+e$f;g\"h"), QStringLiteral("a-b-c-d-e-f-g-h")},
        {QStringLiteral("Co na obiad? <Zupa>|"), QStringLiteral("Co na obiad- -Zupa--")},
        {QStringLiteral("Zupa_!PICID!3"), QStringLiteral("Zupa_3")},
        {QStringLiteral("  Kotlet...  "), QStringLiteral("Kotlet")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("..-..-etc-passwd")},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(NazwaImportowana(c.nazwa), c.wynik) << c.nazwa.toStdString();
    // Long names are cut at whole characters within both bounds.
    const QString dluga = NazwaImportowana(QString(300, QChar(u'ą')));
    // This letter takes two bytes in UTF-8, so 300 of them make 600 bytes and test the byte bound.
    // The plain letter below takes one byte each and reaches the bound on length.
    EXPECT_LE(dluga.toUtf8().size(), NajwiecejBajtowNazwyImportu);
    EXPECT_EQ(dluga, QString(dluga.size(), QChar(u'ą')));
    EXPECT_EQ(NazwaImportowana(QString(300, QLatin1Char('a'))).size(), NajdluzszaNazwaImportu);
    QString emoji;
    for (int i = 0; i < 100; ++i)
        emoji += QString::fromUtf8("😀");
    const QString e = NazwaImportowana(emoji);
    // Each emoji is a surrogate pair in UTF-16. A cut between its halves would leave a high
    // surrogate at the end and make the name invalid.
    EXPECT_FALSE(e.back().isHighSurrogate());
    EXPECT_TRUE(e.isValidUtf16());
}

TEST_F(Import, WrogieNazwyZostajaWKategorii) {
    const QString folder = tmp.path() + QStringLiteral("/wejscia/");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile f(folder + QStringLiteral("nazwy.json"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QString dluga(300, QLatin1Char('d'));
    // In a raw string the backslashes reach the JSON parser untouched, so the control characters
    // appear only once the file is parsed.
    f.write(R"([{"@type":"Recipe","name":"../../poza/zly"},
               {"@type":"Recipe","name":".."},
               {"@type":"Recipe","name":"a\u0000b\u001fc"},
               {"@type":"Recipe","name":"/etc/passwd"},
               {"@type":"Recipe","name":")" +
            dluga.toUtf8() + R"("}])");
    // Closing flushes the buffer; the import opens the same file by its path.
    f.close();
    const WynikImportu w =
        ImportujPlik(folder + QStringLiteral("nazwy.json"), QStringLiteral("Kat"), przepisy);
    EXPECT_TRUE(w.Bledy.isEmpty()) << Bledy(w.Bledy).toStdString();
    ASSERT_EQ(w.Klucze.size(), 5);
    for (const QString& k : w.Klucze) {
        EXPECT_TRUE(k.startsWith(QStringLiteral("Kat/"))) << k.toStdString();
        // The one slash is the separator after the category, so no path part of the imported name
        // survived.
        EXPECT_EQ(k.count(QLatin1Char('/')), 1) << k.toStdString();
        // Skips the four characters of "Kat/". An empty result from SprawdzNazwe means that the
        // name is accepted.
        EXPECT_TRUE(SprawdzNazwe(k.mid(4)).isEmpty()) << k.toStdString();
        EXPECT_TRUE(QFileInfo::exists(przepisy + k + QStringLiteral(".txt"))) << k.toStdString();
    }
    // NazwaImportowana alone turns a control character into a space, so these were dropped
    // earlier, while the text was read.
    EXPECT_EQ(w.Klucze[2], QStringLiteral("Kat/abc"));
    EXPECT_TRUE(QDir(tmp.path() + QStringLiteral("/poza")).isEmpty());
    for (const QString& p : Pliki())
        EXPECT_TRUE(p.startsWith(QStringLiteral("Przepisy/Kat/")) ||
                    p.startsWith(QStringLiteral("wejscia/")))
            << p.toStdString();

    // A category outside the recipe folder or missing is refused with nothing written.
    PrzepisDoImportu p;
    p.Nazwa = QStringLiteral("X");
    const QStringList przed = Pliki();
    // The folder "poza" exists, so its refusal is not due to a missing directory. The last path
    // starts in a real category and then climbs out, which a check of the first part alone would
    // let through.
    for (const QString& kat :
         {QStringLiteral("../poza"), QStringLiteral("Brak"), QStringLiteral("Kat/../../poza")}) {
        const WynikZapisuImportu z = ZapiszImportowany(p, kat, {}, {}, przepisy);
        EXPECT_FALSE(z.Udany()) << kat.toStdString();
        EXPECT_EQ(z.Bledy.size(), 1);
    }
    EXPECT_EQ(Pliki(), przed);
}

TEST_F(Import, ObrazekKtoryNieJestObrazkiem) {
    const QString folder = tmp.path() + QStringLiteral("/wejscia/");
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("zdjecia")));
    // The name promises a JPEG but the content is plain text, so the picture has to be judged by
    // its data.
    QFile falszywy(folder + QStringLiteral("zdjecia/ciasto.jpg"));
    ASSERT_TRUE(falszywy.open(QIODevice::WriteOnly));
    falszywy.write("to nie jest obrazek");
    falszywy.close();
    // A picture outside the imported file's folder is never taken.
    QImage obraz(10, 10, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    // This is a real image, so loading it would succeed; only the rule about its location can keep
    // it out.
    ASSERT_TRUE(obraz.save(tmp.path() + QStringLiteral("/poza/prywatne.png")));
    QFile f(folder + QStringLiteral("ciasto.json"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The outside picture is asked for in two ways, by a relative path that climbs up and by an
    // absolute file address.
    f.write(R"([{"@type":"Recipe","name":"Ciasto","image":"zdjecia/ciasto.jpg"},
               {"@type":"Recipe","name":"Cudze","image":"../poza/prywatne.png"},
               {"@type":"Recipe","name":"Cudze2","image":"file:///)" +
            tmp.path().toUtf8() + R"(/poza/prywatne.png"}])");
    f.close();
    const WynikImportu w =
        ImportujPlik(folder + QStringLiteral("ciasto.json"), QStringLiteral("Kat"), przepisy);
    // All three recipes are saved, as a refused picture does not cost the recipe.
    EXPECT_EQ(w.Klucze, (QStringList{QStringLiteral("Kat/Ciasto"), QStringLiteral("Kat/Cudze"),
                                     QStringLiteral("Kat/Cudze2")}));
    // Only the false JPEG is reported; the two outside pictures are left out without a message.
    ASSERT_EQ(w.Bledy.size(), 1) << Bledy(w.Bledy).toStdString();
    EXPECT_TRUE(w.Bledy[0].Tekst().contains(QStringLiteral("nie jest obrazem")));
    EXPECT_TRUE(w.Bledy[0].Tekst().contains(QStringLiteral("ciasto.jpg")));
    EXPECT_EQ(Przepis(QStringLiteral("Kat/Ciasto")).GlownyId, -2);
    // Added photos are stored as .jpg, even when they start as PNG, so finding none below Przepisy
    // shows that no picture was taken over.
    for (const QString& p : Pliki())
        EXPECT_FALSE(p.startsWith(QStringLiteral("Przepisy/")) &&
                     p.endsWith(QStringLiteral(".jpg")))
            << p.toStdString();
}

} // namespace
