/*
 * Runs the import and jsonld verbs of the command through UruchomPrzepisy and checks exit code,
 * output and error text, and for import also which files it left behind. The fixture gives a test
 * its own temporary data folder holding an empty category Zupy, and its Uruchom points the command
 * there with --dane. Import reads sample files found under Dane, while the jsonld test first
 * writes a recipe file by hand and then parses the JSON printed for it. Later tests in the file
 * check refused arguments and categories that are symbolic links.
 */
#include "UruchomPrzepisy.h"

#include "przepisy/PlikPrzepisu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// The slash is added here, so tests append a bare file name. TP_DANE_WYMIANY has to be a string
// literal, because QStringLiteral builds its data at compile time.
const QString Dane = QStringLiteral(TP_DANE_WYMIANY) + QLatin1Char('/');

class ImportCli : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs without its folder.
    // Zupy must exist beforehand: the command refuses a category that is not there, as KodyWyjscia
    // shows.
    void SetUp() override {
        ASSERT_TRUE(dane.isValid());
        ASSERT_TRUE(QDir(dane.path()).mkpath(QStringLiteral("Przepisy/Zupy")));
        przepisy = dane.path() + QStringLiteral("/Przepisy/");
    }
    // The list is taken by value, so adding --dane leaves the caller's copy as it was; KodyWyjscia
    // prints that copy when a check fails.
    WynikPolecenia Uruchom(QStringList argumenty) {
        argumenty << QStringLiteral("--dane") << dane.path();
        return UruchomPrzepisy(argumenty);
    }
    QTemporaryDir dane;
    // Ends with a slash, so keys and file names are appended to it directly.
    QString przepisy;
};

TEST_F(ImportCli, ImportWypisujeKluczeIZglaszaResztę) {
    const WynikPolecenia w =
        Uruchom({QStringLiteral("import"), Dane + QStringLiteral("graf.html"),
                 Dane + QStringLiteral("urwany.mmf"), Dane + QStringLiteral("zepsuty.json"),
                 QStringLiteral("--do"), QStringLiteral("Zupy")});
    // A partly failed import still exits with 0: the broken file and the recipe left out are named
    // in the errors while the others are stored. A broken file on its own gives 1, as KodyWyjscia
    // checks.
    EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    // The whole output is compared, so it must be the new keys alone, one a line, in this order
    // and with the category from --do in front.
    EXPECT_EQ(w.Wyjscie, QStringLiteral("Zupy/Żurek & jajko\nZupy/Toast\n"));
    EXPECT_TRUE(w.Bledy.contains(QStringLiteral("„Cut Soup”"))) << w.Bledy.toStdString();
    EXPECT_TRUE(w.Bledy.contains(QStringLiteral("zepsuty.json"))) << w.Bledy.toStdString();
    EXPECT_TRUE(QFileInfo::exists(przepisy + QStringLiteral("Zupy/Toast.txt")));

    // Without --do the recipes go to the top level.
    const WynikPolecenia gora =
        Uruchom({QStringLiteral("import"), Dane + QStringLiteral("dwa.mmf")});
    EXPECT_EQ(gora.Kod, 0);
    EXPECT_EQ(gora.Wyjscie, QStringLiteral("Café Brownies\nPlain Rice\n"));
}

TEST_F(ImportCli, KodyWyjscia) {
    // Code 1 stands for a file that cannot be read as recipes or a recipe that is not there, code
    // 2 for a wrong call. A category that does not exist counts as a wrong call, and "../.." gets
    // the same answer as a missing name.
    const struct {
        QStringList argumenty;
        int kod;
        const char* blad;
    } przypadki[] = {
        {{QStringLiteral("import"), Dane + QStringLiteral("zepsuty.json")}, 1, "uszkodzone"},
        {{QStringLiteral("import"), Dane + QStringLiteral("graf.html"), QStringLiteral("--do"),
          QStringLiteral("Brak")},
         2,
         "nie ma takiej kategorii"},
        {{QStringLiteral("import"), Dane + QStringLiteral("graf.html"), QStringLiteral("--do"),
          QStringLiteral("../..")},
         2,
         "nie ma takiej kategorii"},
        {{QStringLiteral("import")}, 2, "podaj plik"},
        {{QStringLiteral("import"), QStringLiteral("--zle")}, 2, "nieznana opcja"},
        {{QStringLiteral("jsonld"), QStringLiteral("Zupy/Brak")}, 1, "nie ma takiego"},
        {{QStringLiteral("jsonld")}, 2, "podaj jeden klucz"},
    };
    for (const auto& c : przypadki) {
        const WynikPolecenia w = Uruchom(c.argumenty);
        EXPECT_EQ(w.Kod, c.kod) << c.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(w.Bledy.contains(QString::fromUtf8(c.blad))) << w.Bledy.toStdString();
        EXPECT_TRUE(w.Wyjscie.isEmpty());
    }
    // Checked after the whole table has run, so a refused import that still stored a recipe in
    // Zupy would show up here.
    EXPECT_TRUE(QDir(przepisy + QStringLiteral("Zupy")).isEmpty());
}

TEST_F(ImportCli, JsonLdPrzepisuIKategorii) {
    RecipeData r;
    // Two lines parted by CRLF make two ingredients, hence the size of 2 expected of
    // recipeIngredient.
    r.Skladniki = QStringLiteral("kura\r\nwoda");
    r.Tresc = QStringLiteral("Gotuj.");
    r.IlePorcji = QStringLiteral("6");
    QFile f(przepisy + QStringLiteral("Zupy/Rosół.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TrescPlikuPrzepisu(r));
    // Closing writes out the buffered bytes before the command opens the same file.
    f.close();

    const WynikPolecenia w = Uruchom({QStringLiteral("jsonld"), QStringLiteral("Zupy/Rosół")});
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    // Text that is not JSON gives a null document and then an empty object, so bad output shows as
    // failed comparisons below, not as a crash.
    const QJsonObject o = QJsonDocument::fromJson(w.Wyjscie.toUtf8()).object();
    EXPECT_EQ(o[QStringLiteral("@type")].toString(), QStringLiteral("Recipe"));
    EXPECT_EQ(o[QStringLiteral("name")].toString(), QStringLiteral("Rosół"));
    EXPECT_EQ(o[QStringLiteral("recipeIngredient")].toArray().size(), 2);
    EXPECT_EQ(o[QStringLiteral("recipeYield")].toString(), QStringLiteral("6"));
    EXPECT_EQ(o[QStringLiteral("recipeCategory")].toString(), QStringLiteral("Zupy"));

    // The prefix *kat* asks for a category; the answer is then an array, even with a single recipe
    // in it, where a recipe's key gives a bare object.
    const WynikPolecenia k = Uruchom({QStringLiteral("jsonld"), QStringLiteral("*kat*Zupy")});
    ASSERT_EQ(k.Kod, 0);
    const QJsonArray a = QJsonDocument::fromJson(k.Wyjscie.toUtf8()).array();
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0].toObject()[QStringLiteral("name")].toString(), QStringLiteral("Rosół"));

    const WynikPolecenia pomoc = UruchomPrzepisy({QStringLiteral("--help")});
    EXPECT_TRUE(
        pomoc.Wyjscie.contains(QStringLiteral("przepisy import PLIK|ADRES... [--do KATEGORIA]")));
    EXPECT_TRUE(pomoc.Wyjscie.contains(QStringLiteral("przepisy jsonld KLUCZ")));
}

} // namespace

namespace {

// Every file below the folder, "/" between levels.
QStringList PlikiPod(const QString& folder) {
    QStringList wynik;
    QDir d(folder);
    // Goes one level deep and gives bare names, with folders and hidden entries among them, which
    // is why the test below asks about the folder pod separately.
    for (const QFileInfo& i : d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        wynik << i.fileName();
    return wynik;
}

} // namespace

// A category that is a link the tree never follows (out of the cookbook, to the folder
// holding it or above) takes no imported recipe; a link that stays inside is followed.
TEST_F(ImportCli, KategoriaDowiazaniemPozaKsiazkeOdrzucona) {
    QTemporaryDir obcy;
    ASSERT_TRUE(QDir(obcy.path()).mkpath(QStringLiteral("pod")));
    ASSERT_TRUE(QFile::link(obcy.path(), przepisy + QStringLiteral("Obcy")));
    ASSERT_TRUE(QFile::link(przepisy + QStringLiteral("Zupy"), przepisy + QStringLiteral("Zupy/Petla")));
    ASSERT_TRUE(QFile::link(przepisy, przepisy + QStringLiteral("Zupy/Korzen")));
    ASSERT_TRUE(QDir(przepisy).mkpath(QStringLiteral("Obiady")));
    ASSERT_TRUE(QFile::link(przepisy + QStringLiteral("Obiady"), przepisy + QStringLiteral("Zupy/Obiady")));
    // The rows with a further level, Obcy/pod and Zupy/Korzen/Obiady, show that a link in the
    // middle of the path is refused too, not just one at its end.
    const struct {
        const char* kategoria;
        int kod;
    } przypadki[] = {
        {"Obcy", 2},
        {"Obcy/pod", 2},
        {"Zupy/Petla", 2},
        {"Zupy/Korzen", 2},
        {"Zupy/Korzen/Obiady", 2},
        {"Zupy/Obiady", 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kategoria);
        const WynikPolecenia w =
            Uruchom({QStringLiteral("import"), Dane + QStringLiteral("dwa.mmf"), QStringLiteral("--do"),
                     QString::fromUtf8(p.kategoria)});
        EXPECT_EQ(w.Kod, p.kod) << w.Bledy.toStdString();
        if (p.kod != 0) {
            EXPECT_TRUE(w.Bledy.contains(QString::fromUtf16(u"dowiązaniem"))) << w.Bledy.toStdString();
            EXPECT_TRUE(w.Wyjscie.isEmpty());
        }
    }
    // The outside folder holds what the test put there and nothing more, so no recipe was written
    // through the link.
    EXPECT_EQ(PlikiPod(obcy.path()), QStringList{QStringLiteral("pod")});
    EXPECT_TRUE(PlikiPod(obcy.path() + QStringLiteral("/pod")).isEmpty());
    EXPECT_EQ(PlikiPod(przepisy + QStringLiteral("Zupy")).filter(QStringLiteral(".txt")), QStringList());
    // The two recipes of dwa.mmf came in through the accepted link Zupy/Obiady and landed in the
    // real folder it points to.
    EXPECT_EQ(PlikiPod(przepisy + QStringLiteral("Obiady")).size(), 2);
}
