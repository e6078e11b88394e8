// Imports of hostile pages and files: bounded in memory and linear in time.

#include "pliki/ZapisAtomowy.h"
#include "wymiana/CzytnikMealMaster.h"
#include "wymiana/CzytnikSchemaOrg.h"
#include "wymiana/ImportPrzepisow.h"
#include "wymiana/ZapisImportu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

QString Bledy(const BledyImportu& b) {
    QStringList t;
    for (const BladImportu& x : b)
        t << x.Tekst();
    return t.join(QLatin1Char('\n'));
}

// reszta goes in directly after the name, so it has to start with its own comma. The name is not
// escaped and must hold no quotes. Passing both to one arg call keeps a "%2" in the name from
// being replaced.
QString Przepis(const QString& nazwa, const QString& reszta = QString()) {
    return QStringLiteral("{\"@type\":\"Recipe\",\"name\":\"%1\"%2}").arg(nazwa, reszta);
}

// Calls przepis with 0 to ile - 1 and joins the results into a JSON array; zero gives "[]".
QString ListaPrzepisow(int ile, const std::function<QString(int)>& przepis) {
    QStringList l;
    for (int i = 0; i < ile; ++i)
        l << przepis(i);
    return QLatin1Char('[') + l.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Which <script> blocks of a page are read as JSON-LD: the attribute is read as a browser reads
// it, not found by a pattern anywhere in the tag.
TEST(WrogieImporty, BlokiJsonLdStrony) {
    const QString dane = Przepis(QStringLiteral("Placek"));
    // The block's content is the same throughout, so the tag alone decides. Blanks, letter case
    // and a charset parameter do not matter, but type must be an attribute of its own: not
    // data-type, not text inside another value. Where type appears twice the first one counts, as
    // in a browser.
    const struct {
        const char* znacznik;
        bool czytany;
    } przypadki[] = {
        {"<script type=\"application/ld+json\">", true},
        {"<script type=application/ld+json>", true},
        {"<SCRIPT TYPE = 'Application/LD+JSON' >", true},
        {"<script async type=\" application/ld+json\">", true},
        {"<script\ntype=\"application/ld+json\"\n>", true},
        {"<script type=\"application/ld+json;charset=utf-8\">", true},
        {"<script data-type=\"application/ld+json\">", false},
        {"<script data-x=\"type=application/ld+json\">", false},
        {"<script type=\"text/javascript\" data-x='application/ld+json'>", false},
        {"<script type=\"text/javascript\" type=\"application/ld+json\">", false},
        {"<script>", false},
        {"<scripts type=\"application/ld+json\">", false},
    };
    for (const auto& c : przypadki) {
        const QString html = QStringLiteral("<html><head>") + QString::fromUtf8(c.znacznik) +
                             dane + QStringLiteral("</script></head></html>");
        const WynikCzytania w = CzytajStroneHtml(html, QStringLiteral("s.html"));
        EXPECT_EQ(w.Przepisy.size(), c.czytany ? 1u : 0u) << c.znacznik;
    }
}

// Sources that expand or multiply: each is refused or cut with a message naming it, and what
// the reader hands on stays within the bounds.
TEST(WrogieImporty, ZrodlaPonadMiare) {
    // One text of 200 KB named by 400 references: 80 MB of recipe from a file of 200 KB.
    const QString dlugi(200 * 1024, QLatin1Char('a'));
    // Each reference costs a few bytes in the file but stands for the whole long text: 400 *
    // 204800 gives 81,920,000 characters once they are resolved.
    QStringList odnosniki;
    for (int i = 0; i < 400; ++i)
        odnosniki << QStringLiteral("{\"@id\":\"#t\"}");
    const QString rozdmuchany =
        QStringLiteral("{\"@graph\":[{\"@id\":\"#t\",\"text\":\"%1\"},%2]}")
            .arg(dlugi, Przepis(QStringLiteral("Balon"), QStringLiteral(",\"recipeIngredient\":[") +
                                                             odnosniki.join(QLatin1Char(',')) +
                                                             QLatin1Char(']')));
    // The same, spread over many recipes: none is too large alone, all together are.
    const QString rozdmuchanyWiele =
        QStringLiteral("{\"@graph\":[{\"@id\":\"#t\",\"text\":\"%1\"},%2]}")
            .arg(dlugi, ListaPrzepisow(400, [](int i) {
                     return Przepis(QStringLiteral("P%1").arg(i),
                                    QStringLiteral(",\"description\":{\"@id\":\"#t\"}"));
                 }));
    // One recipe more than the limit, the smallest input that has to be cut.
    const QString tysiacJeden =
        ListaPrzepisow(NajwiecejPrzepisowZeZrodla + 1,
                       [](int i) { return Przepis(QStringLiteral("P%1").arg(i)); });
    // The "<=" again gives one recipe more than the limit, this time as Meal-Master text with its
    // own opening and closing line for each recipe.
    QString mealMaster;
    for (int i = 0; i <= NajwiecejPrzepisowZeZrodla; ++i)
        mealMaster += QStringLiteral("MMMMM----- Recipe via Meal-Master\r\n\r\n      Title: M%1\r\n"
                                     "\r\n  1    c  flour\r\n\r\nMix.\r\n\r\nMMMMM\r\n")
                          .arg(i);

    // najmniej and najwiecej bound the number of recipes handed on. One recipe too large by itself
    // leaves none; many that are too large together keep a part, at least 300 but not all 400. The
    // 1000 in the last two cases repeats NajwiecejPrzepisowZeZrodla, so a new limit means new
    // numbers and messages here.
    const struct {
        const char* opis;
        QString zrodlo;
        std::function<WynikCzytania(const QString&)> czytaj;
        std::size_t najmniej;
        std::size_t najwiecej;
        const char* fragment;
    } przypadki[] = {
        {"odnośniki do jednego długiego tekstu", rozdmuchany,
         [](const QString& t) { return CzytajPlikJson(t, QStringLiteral("balon.json")); }, 0, 0,
         "„Balon” w balon.json jest za duży"},
        {"ten sam tekst w wielu przepisach", rozdmuchanyWiele,
         [](const QString& t) { return CzytajPlikJson(t, QStringLiteral("balon.json")); }, 300,
         399, "w balon.json jest za duży"},
        {"ponad tysiąc przepisów JSON", tysiacJeden,
         [](const QString& t) { return CzytajPlikJson(t, QStringLiteral("duzo.json")); }, 1000,
         1000, "duzo.json zawiera ponad 1000 przepisów"},
        {"ponad tysiąc przepisów MealMaster", mealMaster,
         [](const QString& t) { return CzytajMealMaster(t, QStringLiteral("duzo.mmf")); }, 1000,
         1000, "duzo.mmf zawiera ponad 1000 przepisów"},
    };
    for (const auto& c : przypadki) {
        const WynikCzytania w = c.czytaj(c.zrodlo);
        EXPECT_GE(w.Przepisy.size(), c.najmniej) << c.opis;
        EXPECT_LE(w.Przepisy.size(), c.najwiecej) << c.opis;
        EXPECT_TRUE(Bledy(w.Bledy).contains(QString::fromUtf8(c.fragment)))
            << c.opis << ": " << Bledy(w.Bledy).left(300).toStdString();
        // Adds up the text of all recipes from one source, since the limit holds for the source as
        // a whole and not just for a single recipe.
        qint64 znaki = 0;
        for (const PrzepisDoImportu& p : w.Przepisy)
            znaki += p.Dane.Skladniki.size() + p.Dane.Tresc.size() + p.Dane.Zrodlo.size();
        EXPECT_LE(znaki, NajwiekszyTekstImportu) << c.opis;
    }
}

// Inputs that took quadratic or cubic time. The bound is far above what the linear reading
// takes (milliseconds) and far below what the old one took (a minute and more); the figures
// themselves are bench_tp's BM_Import*.
class WrogieImportyCzas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Przepisy/Kat")));
        przepisy = QDir::toNativeSeparators(tmp.path() + QStringLiteral("/Przepisy/"));
    }
    // Writes the text as UTF-8 into the temporary folder and returns its path. The file is closed
    // when f goes out of scope, so the import finds it complete.
    QString Plik(const QString& nazwa, const QString& tresc) const {
        QFile f(tmp.filePath(nazwa));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc.toUtf8());
        return f.fileName();
    }
    QTemporaryDir tmp;
    QString przepisy;
};

TEST_F(WrogieImportyCzas, DuzeWejsciaWCzasieLiniowym) {
    const int limitMs = 10000;
    // Each import runs as a function so that one loop can time them all; building the input counts
    // towards the measured time too.
    const struct {
        const char* opis;
        std::function<void()> import;
    } przypadki[] = {
        {"300 000 odstępów po type= w znaczniku script",
         [&] {
             // The attribute has no value before the ">", so the block is not JSON-LD and no
             // recipe may come out.
             const QString strona = QStringLiteral("<html><script type=") +
                                    QString(300000, QLatin1Char(' ')) +
                                    QStringLiteral(">x</script></html>");
             EXPECT_TRUE(CzytajStroneHtml(strona, QStringLiteral("s.html")).Przepisy.empty());
         }},
        {"1000 przepisów bez wydawcy i 60 000 obiektów z @id",
         [&] {
             // Searching all the objects anew for each recipe would take 1000 * 60000, or 60
             // million, steps. The 1000 recipes are exactly the most one source may give, so none
             // is cut, and the Thing objects must not be taken for recipes.
             QStringList graf;
             for (int i = 0; i < 1000; ++i)
                 graf << Przepis(QStringLiteral("P%1").arg(i));
             for (int i = 0; i < 60000; ++i)
                 graf << QStringLiteral("{\"@id\":\"#o%1\",\"@type\":\"Thing\",\"name\":\"o\"}")
                             .arg(i);
             const WynikCzytania w = CzytajPlikJson(
                 QStringLiteral("{\"@graph\":[") + graf.join(QLatin1Char(',')) +
                     QStringLiteral("]}"),
                 QStringLiteral("graf.json"));
             EXPECT_EQ(w.Przepisy.size(), 1000u);
         }},
        {"300 przepisów o jednej nazwie",
         [&] {
             // The names are equal, and the ingredient, 0 to 299, tells the recipes apart.
             const QString plik = Plik(
                 QStringLiteral("te_same.json"),
                 ListaPrzepisow(300, [](int i) {
                     return Przepis(QStringLiteral("Placek"),
                                    QStringLiteral(",\"recipeIngredient\":[\"%1\"]").arg(i));
                 }));
             // The time of the names, not of the disk's flushes.
             ZapisAtomowy::UstawSynchronizacje(false);
             const WynikImportu w = ImportujPlik(plik, QStringLiteral("Kat"), przepisy);
             // Switched back before the ASSERT below, which leaves the function on failure; the
             // setting is shared, and later tests would otherwise run with it off.
             ZapisAtomowy::UstawSynchronizacje(true);
             ASSERT_EQ(w.Klucze.size(), 300) << Bledy(w.Bledy).toStdString();
             // The first recipe keeps the plain name and the second gets "(2)", so the 300th ends
             // with "(300)".
             EXPECT_EQ(w.Klucze.last(), QStringLiteral("Kat/Placek (300)"));
         }},
    };
    for (const auto& c : przypadki) {
        QElapsedTimer t;
        t.start();
        c.import();
        EXPECT_LT(t.elapsed(), limitMs) << c.opis;
    }
}

// Names already in the folder in any letter case, recipe files and photos alike, are taken;
// the numbers go on from the last one given.
TEST_F(WrogieImportyCzas, NazwyZajeteWKategorii) {
    const QString kat = przepisy + QStringLiteral("Kat") + QDir::separator();
    // Opening for writing creates an empty file, and the temporary QFile closes it at once; the
    // names are what counts here, not the content.
    for (const char* plik : {"Placek.txt", "placek (2).TXT", "Zupa_!picId!3.jpg", "Sos.jpg",
                             "Chleb (2).txt"})
        EXPECT_TRUE(QFile(kat + QString::fromUtf8(plik)).open(QIODevice::WriteOnly)) << plik;
    // A folder whose name ends in .txt also blocks that recipe name, which is why Kompot below
    // becomes "Kompot (2)".
    ASSERT_TRUE(QDir(kat).mkdir(QStringLiteral("Kompot.txt")));
    // Created after the folder has been filled, so that the names above are there to be found.
    NazwyWKategorii nazwy(kat);
    // The order of the rows matters, since each builds on the names given before it. "Placek" and
    // "placek (2)" are on disk, so the first answer is 3, and PLACEK goes on with 4 in its own
    // spelling. "Chleb" is free although "Chleb (2)" exists; asked for again, it skips the 2 and
    // gets 3.
    const struct {
        const char* nazwa;
        const char* wolna;
    } przypadki[] = {
        {"Placek", "Placek (3)"}, {"PLACEK", "PLACEK (4)"}, {"Placek", "Placek (5)"},
        {"Zupa", "Zupa (2)"},     {"sos", "sos (2)"},       {"Kompot", "Kompot (2)"},
        {"Chleb", "Chleb"},       {"Chleb", "Chleb (3)"},   {"Nowy", "Nowy"},
    };
    for (const auto& c : przypadki) {
        const QString wolna = nazwy.Wolna(QString::fromUtf8(c.nazwa));
        EXPECT_EQ(wolna, QString::fromUtf8(c.wolna)) << c.nazwa;
        // No file is written for the name, so it has to be marked as taken; without this the next
        // row with the same name could get it again.
        nazwy.Zajmij(wolna);
    }
}

} // namespace
