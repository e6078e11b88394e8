/*
 * Runs file moves on a real folder tree and checks what ends up on disk: single recipes, whole
 * categories and a complete data folder, along with lookups of files and of free names. A test
 * builds its tree under PlatformaTestowa's root, calls the operation, then lists names or compares
 * snapshots. Refused moves are expected to throw BladOperacji and leave the tree as it was, which
 * a Migawka taken before the call proves. One fixture holds a small cookbook; the other holds a
 * data folder and repeats its tests for each way of moving.
 */
#include "przepisy/PrzenoszeniePlikow.h"
#include "teksty/BladOperacji.h"
#include "teksty/TPhraseList.h"
#include "ustawienia/PrzeniesienieDanych.h"
#include "zdjecia/NazwyZdjec.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <functional>

namespace {

const QChar S = QDir::separator();

// Literals use forward slashes, while expected paths are compared whole as strings, so on Windows
// "Zupy/Zupa.jpg" has to get a backslash first.
QString Sciezka(const char* wzgledna) {
    return QDir::toNativeSeparators(QString::fromUtf8(wzgledna));
}

// Every file and folder below the folder with its content ("<folder>" for folders).
QMap<QString, QByteArray> Migawka(const QString& folder) {
    QMap<QString, QByteArray> wynik;
    // QDir leaves hidden entries out unless asked, and a hidden leftover would then go unnoticed.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sciezka = it.next();
        // Keys relative to the folder let snapshots of two different roots be equal, as the data
        // move needs to compare target with source.
        const QString klucz = QDir(folder).relativeFilePath(sciezka);
        if (it.fileInfo().isDir()) {
            // Recording folders makes empty ones count, such as Obiady or Print, whose loss no
            // file would reveal.
            wynik.insert(klucz, "<folder>");
            continue;
        }
        QFile f(sciezka);
        f.open(QIODevice::ReadOnly);
        wynik.insert(klucz, f.readAll());
    }
    return wynik;
}

// Direct children only, sorted by name to match literal lists. The dot sorts before the
// underscore: Zupa.jpg, Zupa.txt, Zupa_!picId!3.jpg.
QStringList Nazwy(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// A cookbook with the category Zupy holding Zupa and Zupa pomidorowa, each with photos.
class Przenoszenie : public ::testing::Test {
protected:
    void SetUp() override {
        przepisy = p.Korzen() + QStringLiteral("Przepisy") + S;
        // Each file's content is its own relative path, so it still tells after a move where the
        // file came from. One recipe name begins with the other, so choosing files by the bare
        // prefix "Zupa" would take both recipes.
        for (const char* plik : {"Zupy/Zupa.txt", "Zupy/Zupa.jpg", "Zupy/Zupa_!picId!3.jpg",
                                 "Zupy/Zupa pomidorowa.txt", "Zupy/Zupa pomidorowa.jpg",
                                 "Zupy/Zupa pomidorowa_!picId!1.jpg"})
            p.Zapisz(QStringLiteral("Przepisy/") + QString::fromUtf8(plik), plik);
        QDir().mkpath(przepisy + QStringLiteral("Obiady"));
    }

    PlatformaTestowa p;
    KomunikatyTestowe k;
    QString przepisy;
};

} // namespace

TEST(PrzenoszenieFolderow, CzyFolderPusty) {
    PlatformaTestowa p;
    const QString k = p.Korzen();
    QDir().mkpath(k + QStringLiteral("pusty"));
    QDir().mkpath(k + QStringLiteral("z podfolderem/pusty"));
    p.Zapisz(QStringLiteral("z ukrytym/.ukryty"), "x");
    EXPECT_TRUE(CzyFolderPusty(k + QStringLiteral("nie ma")));
    EXPECT_TRUE(CzyFolderPusty(k + QStringLiteral("pusty")));
    // A subfolder counts as content even when it is empty itself, and so does a dot file, which
    // Unix-like systems hide.
    EXPECT_FALSE(CzyFolderPusty(k + QStringLiteral("z podfolderem")));
    EXPECT_FALSE(CzyFolderPusty(k + QStringLiteral("z ukrytym")));
}

TEST_F(Przenoszenie, PlikiJpgPrzepisu) {
    // Where the file system tells letter cases apart, "ZUPA" is another recipe.
    p.Zapisz(QStringLiteral("Przepisy/Zupy/ZUPA_!PICID!7.JPG"), "x");
    p.Zapisz(QStringLiteral("Przepisy/Zupy/Zupa_!picId!8.JPG"), "x");
    // A folder whose name fits the pattern must not be returned as a photo.
    QDir().mkpath(przepisy + Sciezka("Zupy/Zupa_!picId!9.jpg"));
    const QString prefiks = przepisy + Sciezka("Zupy/Zupa_!picId!");
    EXPECT_EQ(PlikiJpg(prefiks), (QStringList{przepisy + Sciezka("Zupy/Zupa_!picId!3.jpg"),
                                              przepisy + Sciezka("Zupy/Zupa_!picId!8.JPG")}));
    p.Zapisz(QStringLiteral("Przepisy/Zupy/ZUPA.jpg"), "x");
    EXPECT_EQ(ZnajdzPlik(przepisy + Sciezka("Zupy/ZUPA.jpg")), przepisy + Sciezka("Zupy/ZUPA.jpg"));
    EXPECT_EQ(ZnajdzPlik(przepisy + Sciezka("Zupy/zupa.jpg")), QString());
    p.Zapisz(QStringLiteral("Przepisy/Zupy/Barszcz.JPG"), "x");
    // The answer is the name as stored on disk, here with .JPG, not the spelling that was asked
    // for.
    EXPECT_EQ(ZnajdzPlik(przepisy + Sciezka("Zupy/Barszcz.jpg")),
              przepisy + Sciezka("Zupy/Barszcz.JPG"));
    EXPECT_EQ(ZnajdzPlik(przepisy + Sciezka("Zupy/barszcz.jpg")), QString());
}

TEST_F(Przenoszenie, PrzepisInnejWielkosciLiterZostaje) {
    // Zupa_!picId!x1.jpg has the right prefix but no plain number after it, so it does not go
    // along with Zupa. The ZUPA files are separate from the fixture's only where the file system
    // tells letter cases apart.
    for (const char* plik :
         {"Zupy/ZUPA.txt", "Zupy/ZUPA.jpg", "Zupy/ZUPA_!picId!1.jpg", "Zupy/Zupa_!picId!x1.jpg"})
        p.Zapisz(QStringLiteral("Przepisy/") + QString::fromUtf8(plik), plik);
    PrzeniesPrzepis(Sciezka("Zupy/Zupa"), QStringLiteral("Obiady"), przepisy);
    EXPECT_EQ(Nazwy(przepisy + QStringLiteral("Obiady")),
              (QStringList{QStringLiteral("Zupa.jpg"), QStringLiteral("Zupa.txt"),
                           QStringLiteral("Zupa_!picId!3.jpg")}));
    const QStringList zostaly = Nazwy(przepisy + QStringLiteral("Zupy"));
    for (const char* plik : {"ZUPA.txt", "ZUPA.jpg", "ZUPA_!picId!1.jpg", "Zupa_!picId!x1.jpg"})
        EXPECT_TRUE(zostaly.contains(QString::fromUtf8(plik))) << plik;
}

TEST_F(Przenoszenie, NicNieWychodziZFolderuPrzepisow) {
    // A recipe and a folder beside the recipe folder, not in it.
    p.Zapisz(QStringLiteral("Obcy.txt"), "obcy");
    QDir().mkpath(p.Korzen() + QStringLiteral("Obca"));
    // Taken from the root above the recipe folder, since a move that escapes would leave its trace
    // there.
    const auto przed = Migawka(p.Korzen());
    // What counts is the resolved path, at either end of the move. "Obiady/../.." starts inside
    // but resolves to the data root, ".." leads there directly, and "." is the recipe folder
    // itself, which cannot be moved as a category.
    const struct {
        const char* nazwa;
        std::function<void()> operacja;
    } przypadki[] = {
        {"przepis do korzenia danych",
         [&] { PrzeniesPrzepis(Sciezka("Zupy/Zupa"), QStringLiteral(".."), przepisy); }},
        {"przepis przez podfolder",
         [&] { PrzeniesPrzepis(Sciezka("Zupy/Zupa"), Sciezka("Obiady/../.."), przepisy); }},
        {"przepis spoza folderu",
         [&] { PrzeniesPrzepis(Sciezka("../Obcy"), QString(), przepisy); }},
        {"kategoria do korzenia danych",
         [&] { PrzeniesKategorie(QStringLiteral("Zupy"), Sciezka("../Zupy"), przepisy); }},
        {"kategoria spoza folderu",
         [&] { PrzeniesKategorie(Sciezka("../Obca"), QStringLiteral("Obca"), przepisy); }},
        {"sam folder przepisow",
         [&] { PrzeniesKategorie(QStringLiteral("."), QStringLiteral("Inne"), przepisy); }},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        EXPECT_THROW(c.operacja(), BladOperacji);
        EXPECT_EQ(Migawka(p.Korzen()), przed);
    }
    // A step back that stays inside is a move like any other.
    PrzeniesPrzepis(Sciezka("Zupy/Zupa"), Sciezka("Zupy/../Obiady"), przepisy);
    EXPECT_TRUE(QFileInfo::exists(przepisy + Sciezka("Obiady/Zupa_!picId!3.jpg")));
}

TEST_F(Przenoszenie, PrzepisZeZdjeciamiDoInnejKategorii) {
    PrzeniesPrzepis(Sciezka("Zupy/Zupa"), QStringLiteral("Obiady"), przepisy);
    EXPECT_EQ(Nazwy(przepisy + QStringLiteral("Obiady")),
              (QStringList{QStringLiteral("Zupa.jpg"), QStringLiteral("Zupa.txt"),
                           QStringLiteral("Zupa_!picId!3.jpg")}));
    EXPECT_EQ(
        Nazwy(przepisy + QStringLiteral("Zupy")),
        (QStringList{QStringLiteral("Zupa pomidorowa.jpg"), QStringLiteral("Zupa pomidorowa.txt"),
                     QStringLiteral("Zupa pomidorowa_!picId!1.jpg")}));
    // Files keep their content and names; the top level is an empty category path.
    PrzeniesPrzepis(Sciezka("Obiady/Zupa"), QString(), przepisy);
    // The content is the path written in SetUp, so this is the original photo after two moves,
    // first to Obiady and then to the top level.
    EXPECT_EQ(Migawka(przepisy).value(QStringLiteral("Zupa_!picId!3.jpg")),
              QByteArray("Zupy/Zupa_!picId!3.jpg"));
    EXPECT_TRUE(Nazwy(przepisy + QStringLiteral("Obiady")).isEmpty());
}

TEST_F(Przenoszenie, NieudanePrzeniesieniePrzepisuNicNieZmienia) {
    // The target holds another recipe's photo with the same name; and a recipe whose file is
    // missing cannot arrive whole, so its photos must stay.
    p.Zapisz(QStringLiteral("Przepisy/Obiady/Zupa_!picId!3.jpg"), "cudze");
    QFile::remove(przepisy + Sciezka("Zupy/Zupa pomidorowa.txt"));
    // Contents are part of the snapshot, so overwriting "cudze" would show even though the file
    // names stayed the same.
    const auto przed = Migawka(przepisy);
    for (const char* przepis : {"Zupy/Zupa", "Zupy/Zupa pomidorowa"}) {
        SCOPED_TRACE(przepis);
        try {
            PrzeniesPrzepis(Sciezka(przepis), QStringLiteral("Obiady"), przepisy);
            ADD_FAILURE() << "no error";
        } catch (const BladOperacji& e) {
            EXPECT_FALSE(e.Tekst().isEmpty());
        }
        EXPECT_EQ(Migawka(przepisy), przed);
    }
}

TEST_F(Przenoszenie, Kategoria) {
    // The second argument is the full new path, not the parent folder: Zupy becomes Obiady/Zupy.
    PrzeniesKategorie(QStringLiteral("Zupy"), Sciezka("Obiady/Zupy"), przepisy);
    EXPECT_EQ(Nazwy(przepisy), QStringList{QStringLiteral("Obiady")});
    EXPECT_EQ(Nazwy(przepisy + Sciezka("Obiady/Zupy")).size(), 6);

    // An existing folder of that name is never replaced, even an empty one.
    QDir().mkpath(przepisy + QStringLiteral("Zupy"));
    const auto przed = Migawka(przepisy);
    EXPECT_THROW(PrzeniesKategorie(Sciezka("Obiady/Zupy"), QStringLiteral("Zupy"), przepisy),
                 BladOperacji);
    EXPECT_THROW(PrzeniesKategorie(QStringLiteral("Nie ma"), QStringLiteral("Inna"), przepisy),
                 BladOperacji);
    EXPECT_EQ(Migawka(przepisy), przed);
}

TEST(UnikalneNazwy, UnikalnaNazwaPliku) {
    PlatformaTestowa p;
    const QString k = p.Korzen();
    p.Zapisz(QStringLiteral("photo.jpg"), "x");
    p.Zapisz(QStringLiteral("README"), "x");
    const QString losowy = QStringLiteral("[a-z0-9]{10}");
    // The pattern describes the whole result. A free name comes back unchanged; a taken one gets
    // ten characters before the extension, so photo.jpg may become photoab12cd34ef.jpg; README has
    // no extension and gets them at the end.
    const struct {
        QString wanted;
        QString wzor;
    } przypadki[] = {
        {k + QStringLiteral("nowe.jpg"),
         QRegularExpression::escape(k + QStringLiteral("nowe.jpg"))},
        {k + QStringLiteral("photo.jpg"), QRegularExpression::escape(k + QStringLiteral("photo")) +
                                              losowy + QStringLiteral("\\.jpg")},
        {k + QStringLiteral("README"),
         QRegularExpression::escape(k + QStringLiteral("README")) + losowy},
    };
    for (const auto& c : przypadki) {
        const QString wynik = UnikalnaNazwaPliku(c.wanted);
        // Anchored, because a plain search would also accept extra text around the expected name.
        EXPECT_TRUE(
            QRegularExpression(QRegularExpression::anchoredPattern(c.wzor)).match(wynik).hasMatch())
            << wynik.toStdString();
    }

    // Every candidate taken.
    p.Zapisz(QStringLiteral("photoaaaaaaaaaa.jpg"), "x");
    // This generator repeats one suffix, so each try arrives at photoaaaaaaaaaa.jpg, which exists.
    // The search has to give up with an error instead of looping forever.
    const auto staly = [] { return QStringLiteral("aaaaaaaaaa"); };
    try {
        UnikalnaNazwaPliku(k + QStringLiteral("photo.jpg"), staly);
        ADD_FAILURE() << "no error";
    } catch (const BladOperacji& e) {
        EXPECT_EQ(e.Tekst(), QStringLiteral("Cannot find unique filename for: ") + k +
                                 QStringLiteral("photo.jpg"));
    }
}

// A data folder and a target that SetUp does not create. The parameter picks the way of moving,
// and the tests expect the same outcome from each, including the empty folder Print arriving.
class PrzenoszenieDanych : public ::testing::TestWithParam<SposobPrzenoszenia> {
protected:
    void SetUp() override {
        ASSERT_TRUE(WybierzJezyk(QStringLiteral("Polski")));
        zrodlo = p.Korzen() + QStringLiteral("stare") + S;
        p.Zapisz(QStringLiteral("stare/Przepisy/Zupy/Zupa.txt"), "zupa");
        p.Zapisz(QStringLiteral("stare/Przepisy/Zupy/Zupa.jpg"), "jpg");
        p.Zapisz(QStringLiteral("stare/Style/Niebieski.css"), "css");
        p.Zapisz(QStringLiteral("stare/TarvelPrzepisy.kfg"), "{}");
        QDir().mkpath(zrodlo + QStringLiteral("Print"));
        cel = p.Korzen() + Sciezka("nowe/dane/");
    }
    void TearDown() override { ZwolnijFrazy(); }

    PlatformaTestowa p;
    KomunikatyTestowe k;
    QString zrodlo;
    QString cel;
};

TEST_P(PrzenoszenieDanych, CalyFolderDanych) {
    const QString plik = zrodlo + Sciezka("Przepisy/Zupy/Zupa.txt");
    // An old date, because a plain copy would normally carry the current time and the check at the
    // end would then fail.
    const QDateTime dawno(QDate(2015, 3, 1), QTime(12, 0));
    {
        // Qt sets file times on an open file. The block closes it before the move, as an open file
        // can block renaming or deleting on Windows.
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(dawno, QFileDevice::FileModificationTime));
    }
    const auto przed = Migawka(zrodlo);
    PrzeniesZawartosc(zrodlo, cel, GetParam());
    EXPECT_EQ(Migawka(cel), przed);
    EXPECT_FALSE(QFileInfo::exists(zrodlo));
    EXPECT_EQ(QFileInfo(cel + Sciezka("Przepisy/Zupy/Zupa.txt")).lastModified(), dawno);
    EXPECT_TRUE(k.Pokazane.isEmpty());
}

TEST_P(PrzenoszenieDanych, NieudanePrzeniesienieZostawiaWszystkoNaMiejscu) {
    // "Przepisy" and "Style" come before the configuration file, which is already there.
    p.Zapisz(QStringLiteral("nowe/dane/TarvelPrzepisy.kfg"), "inne");
    const auto przedZrodlo = Migawka(zrodlo);
    // Entries ahead of the conflict could be moved, so keeping both sides unchanged means finding
    // the conflict beforehand or putting those entries back.
    const auto przedCel = Migawka(cel);
    try {
        PrzeniesZawartosc(zrodlo, cel, GetParam());
        ADD_FAILURE() << "no error";
    } catch (const BladOperacji& e) {
        EXPECT_FALSE(e.Tekst().isEmpty());
    }
    EXPECT_EQ(Migawka(zrodlo), przedZrodlo);
    EXPECT_EQ(Migawka(cel), przedCel);
}

TEST_P(PrzenoszenieDanych, CelWewnatrzZrodla) {
    const auto przed = Migawka(zrodlo);
    // A copy into a folder below the source would be deleted together with the source. The
    // snapshot also shows that no Przepisy/nowe is left behind.
    EXPECT_THROW(PrzeniesZawartosc(zrodlo, zrodlo + Sciezka("Przepisy/nowe"), GetParam()),
                 BladOperacji);
    EXPECT_THROW(PrzeniesZawartosc(zrodlo, zrodlo, GetParam()), BladOperacji);
    EXPECT_EQ(Migawka(zrodlo), przed);
}

INSTANTIATE_TEST_SUITE_P(Sposoby, PrzenoszenieDanych,
                         ::testing::Values(SposobPrzenoszenia::Automatyczny,
                                           SposobPrzenoszenia::KopiujIUsun),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores here. The
                             // names end up like
                             // Sposoby/PrzenoszenieDanych.CalyFolderDanych/KopiujIUsun, which can
                             // be used in a filter.
                             return info.param == SposobPrzenoszenia::Automatyczny
                                        ? std::string("Automatycznie")
                                        : std::string("KopiujIUsun");
                         });
