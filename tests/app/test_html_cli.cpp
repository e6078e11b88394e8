/*
 * Runs the built command's html and eksport subcommands against a small cookbook that the fixture
 * creates anew for each test. The html tests read the page from standard output, while the export
 * tests read the written file and the pic_files folder beside it. Failures are told apart by exit
 * status, and their messages are looked for on standard error.
 */
#include "UruchomPrzepisy.h"

#include "przepisy/PlikPrzepisu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Takes UTF-16 literals, so Polish letters in names and expected text do not pass through a narrow
// encoding.
QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A data folder with Zupy/Rosół (main photo and an inline one), Zupy/Krem/Dyniowy and
// Ciasta/Placek.
class KsiazkaCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dane.isValid());
        przepisy = dane.path() + QStringLiteral("/Przepisy/");
        RecipeData rosol;
        rosol.Skladniki = QStringLiteral("*kura\r\n*woda");
        rosol.Tresc = QStringLiteral("Gotować [img2] długo.");
        // The main photo is the file numbered 0 and [img2] in the text refers to number 2; the two
        // photo files written below carry the same numbers.
        rosol.GlownyId = 0;
        Zapisz(T(u"Zupy/Rosół.txt"), TrescPlikuPrzepisu(rosol));
        // Bytes that open like a JPEG image: the export copies only those.
        Zapisz(T(u"Zupy/Rosół_!picId!0.jpg"), "\xFF\xD8\xFFzdjecie0");
        // The "z" also ends the hex escape: a letter from a to f in its place would be read as
        // part of the number.
        Zapisz(T(u"Zupy/Rosół_!picId!2.jpg"), "\xFF\xD8\xFFzdjecie2");
        Zapisz(QStringLiteral("Zupy/Krem/Dyniowy.txt"), TrescPlikuPrzepisu(RecipeData{}));
        Zapisz(QStringLiteral("Ciasta/Placek.txt"), TrescPlikuPrzepisu(RecipeData{}));
    }
    // An ASSERT in a helper leaves only the helper, so a failed write is recorded but the calling
    // SetUp goes on.
    void Zapisz(const QString& wzgledna, const QByteArray& tresc) {
        const QString plik = przepisy + wzgledna;
        QDir().mkpath(QFileInfo(plik).absolutePath());
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    WynikPolecenia Uruchom(QStringList argumenty) {
        // The data folder goes last, after the arguments of the case. A case that ends in "-o" is
        // therefore run as "-o --dane FOLDER".
        argumenty << QStringLiteral("--dane") << dane.path();
        return UruchomPrzepisy(argumenty);
    }

    QTemporaryDir dane;
    QString przepisy;
};

} // namespace

TEST_F(KsiazkaCli, HtmlPrzepisuIKategorii) {
    QDir().mkpath(dane.path() + QStringLiteral("/Style"));
    QFile styl(dane.path() + QStringLiteral("/Style/Podglad - Ksiazka.css"));
    ASSERT_TRUE(styl.open(QIODevice::WriteOnly));
    styl.write("h2{color:red}\r\n");
    // Closed before the command starts, so that the other process finds the whole style on the
    // disk.
    styl.close();

    const WynikPolecenia przepis = Uruchom({QStringLiteral("html"), T(u"Zupy/Rosół")});
    EXPECT_EQ(przepis.Kod, 0) << przepis.Bledy.toStdString();
    EXPECT_TRUE(przepis.Wyjscie.startsWith(QStringLiteral("<!DOCTYPE html PUBLIC")));
    // The line end that closes the style file is not carried into the page.
    EXPECT_TRUE(przepis.Wyjscie.contains(QStringLiteral("<style type=\"text/css\">h2{color:red}"
                                                        "</style>")));
    EXPECT_TRUE(przepis.Wyjscie.contains(T(u"<h2>Rosół</h2>")));
    // A page on standard output points at the photos where they lie, by full file address.
    EXPECT_TRUE(przepis.Wyjscie.contains(T(u"<img class=\"foto\" src=\"file://") + przepisy +
                                         T(u"Zupy/Rosół_!picId!0.jpg\"")));
    EXPECT_TRUE(przepis.Wyjscie.contains(T(u"Gotować <img class=\"fotoTresc\" src=\"file://") +
                                         przepisy + T(u"Zupy/Rosół_!picId!2.jpg\" alt=\"\" />")));
    EXPECT_TRUE(przepis.Wyjscie.endsWith(QStringLiteral("</body></html>\r\n")));
    // Counts the whole page, the line end after the closing tag included.
    EXPECT_EQ(przepis.Wyjscie.count(QStringLiteral("\r\n")), 3);
    // Showing a page makes no copies of photos; that belongs to the export.
    EXPECT_FALSE(QFileInfo::exists(dane.path() + QStringLiteral("/Przepisy/pic_files")));

    // A category shows only its own heading.
    const WynikPolecenia kategoria = Uruchom({QStringLiteral("html"), QStringLiteral("*kat*Zupy")});
    EXPECT_EQ(kategoria.Kod, 0) << kategoria.Bledy.toStdString();
    EXPECT_TRUE(kategoria.Wyjscie.contains(QStringLiteral("<h1>Zupy</h1>")));
    EXPECT_FALSE(kategoria.Wyjscie.contains(QStringLiteral("<h1>Krem</h1>")));
    EXPECT_FALSE(kategoria.Wyjscie.contains(QStringLiteral("<h2>")));

    // A recipe two categories deep is reached by its full key, without the .txt extension.
    const WynikPolecenia gleboki =
        Uruchom({QStringLiteral("html"), QStringLiteral("Zupy/Krem/Dyniowy")});
    EXPECT_EQ(gleboki.Kod, 0);
    EXPECT_TRUE(gleboki.Wyjscie.contains(QStringLiteral("<h2>Dyniowy</h2>")));
}

TEST_F(KsiazkaCli, HtmlBezStyluWDanychBierzeDostarczony) {
    const WynikPolecenia w = Uruchom({QStringLiteral("html"), QStringLiteral("Ciasta/Placek")});
    EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    // The fixture makes no Style folder, and Placek has no photos. The leading dot marks a style
    // rule, so the text can only come from a built-in style sheet.
    EXPECT_TRUE(w.Wyjscie.contains(QStringLiteral(".fotoTresc")));
}

// Status 2 stands for wrong usage, here too few or too many keys, and 1 for a key that finds
// nothing. The last case would lead to an existing recipe if it were resolved as a path, yet it
// must be refused.
TEST_F(KsiazkaCli, HtmlBledy) {
    const struct {
        QStringList argumenty;
        int kod;
    } przypadki[] = {
        {{QStringLiteral("html")}, 2},
        {{QStringLiteral("html"), QStringLiteral("a"), QStringLiteral("b")}, 2},
        {{QStringLiteral("html"), QStringLiteral("Zupy/Brak")}, 1},
        {{QStringLiteral("html"), QStringLiteral("Zupy")}, 1}, // a category needs *kat*
        {{QStringLiteral("html"), QStringLiteral("*kat*Brak")}, 1},
        {{QStringLiteral("html"), QStringLiteral("Zupy/../Ciasta/Placek")}, 1},
    };
    for (const auto& p : przypadki) {
        const WynikPolecenia w = Uruchom(p.argumenty);
        EXPECT_EQ(w.Kod, p.kod) << p.argumenty.join(QLatin1Char(' ')).toStdString();
        // No partial page may come out before the error.
        EXPECT_TRUE(w.Wyjscie.isEmpty());
        EXPECT_FALSE(w.Bledy.isEmpty());
    }
}

TEST_F(KsiazkaCli, EksportCalejKsiazkiIGalezi) {
    QTemporaryDir cel;
    const QString plik = cel.path() + QStringLiteral("/Przepisy.html");
    const WynikPolecenia w = Uruchom({QStringLiteral("eksport"), QStringLiteral("-o"), plik});
    EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString dokument = QString::fromUtf8(f.readAll());
    f.close();
    // The order expected in the document: categories by name, and within Zupy the subcategory Krem
    // with its recipe before Rosół.
    const QStringList naglowki = {
        QStringLiteral("<h1>Ciasta</h1>"),  QStringLiteral("<h2>Placek</h2>"),
        QStringLiteral("<h1>Zupy</h1>"),    QStringLiteral("<h1>Krem</h1>"),
        QStringLiteral("<h2>Dyniowy</h2>"), T(u"<h2>Rosół</h2>")};
    // Starting at -1 checks presence and order together: a missing heading gives indexOf -1, which
    // is never greater than the previous position.
    qsizetype poprzedni = -1;
    for (const QString& n : naglowki) {
        const qsizetype i = dokument.indexOf(n);
        EXPECT_GT(i, poprzedni) << n.toStdString();
        poprzedni = i;
    }
    const QStringList kopie =
        QDir(cel.path() + QStringLiteral("/pic_files")).entryList(QDir::Files);
    // Only Rosół has photos, the main one and the inline one. The names of the copies are not
    // fixed here; each must just be used in the document.
    EXPECT_EQ(kopie.size(), 2);
    for (const QString& k : kopie)
        EXPECT_TRUE(dokument.contains(QStringLiteral("src=\"pic_files/") + k + QLatin1Char('"')));
    // The exported page must not point back into the cookbook, or it would lose its photos when
    // moved to another computer.
    EXPECT_FALSE(dokument.contains(QStringLiteral("file:")));

    // Two branches given by their keys, nothing else.
    const QString galaz = cel.path() + QStringLiteral("/galaz.html");
    const WynikPolecenia g =
        Uruchom({QStringLiteral("eksport"), QStringLiteral("*kat*Zupy/Krem"),
                 QStringLiteral("Ciasta/Placek"), QStringLiteral("-o"), galaz});
    EXPECT_EQ(g.Kod, 0) << g.Bledy.toStdString();
    QFile fg(galaz);
    ASSERT_TRUE(fg.open(QIODevice::ReadOnly));
    const QString dg = QString::fromUtf8(fg.readAll());
    // The branches follow the order of the arguments: Krem comes before Placek, although in the
    // whole book Ciasta comes before Zupy.
    EXPECT_TRUE(dg.indexOf(QStringLiteral("<h1>Krem</h1>")) <
                dg.indexOf(QStringLiteral("<h2>Placek</h2>")));
    EXPECT_TRUE(dg.contains(QStringLiteral("<h2>Dyniowy</h2>")));
    // A branch brings its own contents but not the headings of the categories above it.
    EXPECT_FALSE(dg.contains(QStringLiteral("<h1>Zupy</h1>")));
    EXPECT_FALSE(dg.contains(QStringLiteral("<h1>Ciasta</h1>")));
}

// Missing or unknown options and a target folder that does not exist give 2, while a key that
// finds nothing gives 1.
TEST_F(KsiazkaCli, EksportBledy) {
    QTemporaryDir cel;
    const QString plik = cel.path() + QStringLiteral("/x.html");
    const struct {
        QStringList argumenty;
        int kod;
    } przypadki[] = {
        {{QStringLiteral("eksport")}, 2},
        {{QStringLiteral("eksport"), QStringLiteral("-o")}, 2},
        {{QStringLiteral("eksport"), QStringLiteral("--zle"), QStringLiteral("-o"), plik}, 2},
        {{QStringLiteral("eksport"), QStringLiteral("Zupy/Brak"), QStringLiteral("-o"), plik}, 1},
        {{QStringLiteral("eksport"), QStringLiteral("-o"),
          cel.path() + QStringLiteral("/brak/x.html")},
         2},
    };
    for (const auto& p : przypadki) {
        const WynikPolecenia w = Uruchom(p.argumenty);
        EXPECT_EQ(w.Kod, p.kod) << p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(w.Bledy.isEmpty());
    }
    // Checked once after all the cases: no failed run may leave a document, a photo folder or a
    // temporary file in the target folder.
    EXPECT_TRUE(QDir(cel.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// A file that cannot be written: the message names the file and why, below the phrase.
TEST_F(KsiazkaCli, EksportMowiCoGdzieIDlaczego) {
    const QStringList argumenty = {QStringLiteral("eksport"), QStringLiteral("-o"),
                                   QStringLiteral("/brak/folderu/x.html")};
    const WynikPolecenia w = Uruchom(argumenty);
    EXPECT_EQ(w.Kod, 2);
    // Compared as a whole, so an extra line or a changed order fails too: first the command and
    // the phrase, then the file, then the reason. The path is fixed, so the test relies on there
    // being no /brak/folderu on the computer.
    EXPECT_EQ(w.Bledy, T(u"przepisy eksport: Błąd podczas zapisu pliku!\n"
                         u"Plik: /brak/folderu/x.html\n"
                         u"Folder „/brak/folderu” nie istnieje.\n"));
    EXPECT_TRUE(w.Wyjscie.isEmpty());
}

// A recipe over the size limit: the command names it with its size and ends with status 2,
// for one recipe and for an export alike.
TEST_F(KsiazkaCli, ZaDuzyPrzepisKonczySieBledem) {
    const QString plik = przepisy + QStringLiteral("Zupy/Ogromny.txt");
    {
        QFile f(plik); // sparse: takes no room on the disk
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte past 64 MiB: 64 * 1024 * 1024 is 67108864, so the size is 67108865, the number
        // looked for in the message below. The inner block closes the file before the command
        // runs.
        ASSERT_TRUE(f.resize(64 * 1024 * 1024 + 1));
    }
    QTemporaryDir cel;
    // The export is given no keys, so it meets the oversized recipe while going through the whole
    // book.
    for (const QStringList& argumenty :
         {QStringList{QStringLiteral("html"), QStringLiteral("Zupy/Ogromny")},
          QStringList{QStringLiteral("eksport"), QStringLiteral("-o"),
                      cel.path() + QStringLiteral("/x.html")}}) {
        const WynikPolecenia w = Uruchom(argumenty);
        EXPECT_EQ(w.Kod, 2) << argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(w.Bledy.contains(QStringLiteral("Ogromny.txt"))) << w.Bledy.toStdString();
        EXPECT_TRUE(w.Bledy.contains(QStringLiteral("67108865"))) << w.Bledy.toStdString();
        EXPECT_FALSE(w.Wyjscie.contains(QStringLiteral("<h2>Ogromny</h2>")));
    }
}

// Photos an export leaves out are named on standard error; the export itself succeeds.
TEST_F(KsiazkaCli, EksportNazywaPominieteZdjecia) {
    QTemporaryDir obcy;
    {
        QFile f(obcy.path() + QStringLiteral("/sekret.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("haslo=tajne");
    }
    // Removed first because QFile::link does not replace an existing file.
    QFile::remove(przepisy + T(u"Zupy/Rosół_!picId!2.jpg"));
    // The photo's name now leads to a text file outside the cookbook, whose content does not open
    // like a JPEG image.
    ASSERT_TRUE(QFile::link(obcy.path() + QStringLiteral("/sekret.txt"),
                            przepisy + T(u"Zupy/Rosół_!picId!2.jpg")));
    QTemporaryDir cel;
    const QString plik = cel.path() + QStringLiteral("/Przepisy.html");
    const WynikPolecenia w = Uruchom({QStringLiteral("eksport"), QStringLiteral("-o"), plik});
    EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    // The message names the photo by its path in the cookbook, not by the target of the link.
    EXPECT_TRUE(w.Bledy.contains(T(u"pominięto zdjęcie ") + przepisy + T(u"Zupy/Rosół_!picId!2.jpg")))
        << w.Bledy.toStdString();
    const QStringList kopie = QDir(cel.path() + QStringLiteral("/pic_files")).entryList(QDir::Files);
    // An ASSERT, because kopie[0] below needs an element. The one copy left is the main photo.
    ASSERT_EQ(kopie.size(), 1);
    QFile kopia(cel.path() + QStringLiteral("/pic_files/") + kopie[0]);
    ASSERT_TRUE(kopia.open(QIODevice::ReadOnly));
    // Looks into the copy itself, so the text must not slip through under a photo's name either.
    EXPECT_FALSE(kopia.readAll().contains("haslo"));
}
