#include "pliki/Porzadki.h"
#include "pliki/ZapisAtomowy.h"
#include "przepisy/PrzenoszeniePlikow.h"
#include "przepisy/SkanowanieDrzewa.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/file.h>
#include <unistd.h>

namespace {

void Zapisz(const QString& plik, const QByteArray& tresc) {
    QDir().mkpath(QFileInfo(plik).absolutePath());
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
}

QStringList Pliki(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray Tresc(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(brak)");
}

TEST(Porzadki, TylkoWlasneNazwyPlikowTymczasowych) {
    const struct {
        const char* nazwa;
        bool usuniety;
    } przypadki[] = {
        {"~tp-abcd1234.tmp", true},
        {"~tp-0000zzzz.tmp", true},
        {"~tp-abcd123.tmp", false},   // one letter short
        {"~tp-ABCD1234.tmp", false},  // the program never writes capitals there
        {"~tp-abcd12345.tmp", false},
        {"x~tp-abcd1234.tmp", false},
        {"Rosół.txt.aB3dE9", false},  // another writer's name
        {"Rosół.txt.backup", false},
        {"Rosół.txt", false},
        {"chk1.tmp", false},
    };
    QTemporaryDir dir;
    const QString f = dir.path() + QLatin1Char('/');
    for (const auto& p : przypadki)
        Zapisz(f + QString::fromUtf8(p.nazwa), "x");
    int oczekiwane = 0;
    for (const auto& p : przypadki)
        oczekiwane += p.usuniety;
    EXPECT_EQ(UsunPorzuconeTymczasowe(f), oczekiwane);
    for (const auto& p : przypadki)
        EXPECT_EQ(QFile::exists(f + QString::fromUtf8(p.nazwa)), !p.usuniety) << p.nazwa;
}

TEST(Porzadki, PlikPisanyTerazZostaje) {
    QTemporaryDir dir;
    const QString cel = dir.path() + QStringLiteral("/Rosół.txt");
    ZapisAtomowy zapis(cel);
    ASSERT_TRUE(zapis.open(QIODevice::WriteOnly));
    zapis.write("kura");
    const QString tymczasowy = zapis.fileName();
    EXPECT_TRUE(ZapisAtomowy::CzyNazwaTymczasowa(QFileInfo(tymczasowy).fileName()));
    // A save going on in this (or another) process holds its file: it is not stale.
    EXPECT_EQ(UsunPorzuconeTymczasowe(dir.path()), 0);
    EXPECT_TRUE(QFile::exists(tymczasowy));
    ASSERT_TRUE(zapis.commit());
    EXPECT_EQ(Pliki(dir.path()), QStringList{QStringLiteral("Rosół.txt")});
    EXPECT_EQ(Tresc(cel), QByteArray("kura"));
}

TEST(Porzadki, ZapisPrzerwanyNieZostawiaSladu) {
    QTemporaryDir dir;
    const QString cel = dir.path() + QStringLiteral("/Rosół.txt");
    Zapisz(cel, "stary");
    ASSERT_TRUE(QFile::setPermissions(cel, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QFileDevice::Permissions uprawnienia = QFile::permissions(cel);
    {
        ZapisAtomowy zapis(cel);
        ASSERT_TRUE(zapis.open(QIODevice::WriteOnly));
        zapis.write("nowy, niedokończony");
        // Leaves without commit, as an error path does.
    }
    EXPECT_EQ(Pliki(dir.path()), QStringList{QStringLiteral("Rosół.txt")});
    EXPECT_EQ(Tresc(cel), QByteArray("stary"));
    ASSERT_TRUE(ZapiszAtomowo(cel, "nowy"));
    EXPECT_EQ(Tresc(cel), QByteArray("nowy"));
    // The replaced file keeps its permissions.
    EXPECT_EQ(QFile::permissions(cel), uprawnienia);
    // No place to write: the old file stays and the reason is given.
    QString blad;
    EXPECT_FALSE(ZapiszAtomowo(dir.path() + QStringLiteral("/brak/Rosół.txt"), "x", &blad));
    EXPECT_FALSE(blad.isEmpty());
}

TEST(Porzadki, ProbkiZapisu) {
    const struct {
        const char* nazwa;
        bool usunieta;
    } przypadki[] = {
        {"chk0.tmp", true},   {"chk7.tmp", true},     {"chk999.tmp", true},
        {"chk01.tmp", false}, {"chk1000.tmp", false}, {"chkx.tmp", false},
        {"chk1.txt", false},  {"Xchk1.tmp", false},
    };
    QTemporaryDir dir;
    const QString f = dir.path() + QLatin1Char('/');
    for (const auto& p : przypadki)
        Zapisz(f + QString::fromUtf8(p.nazwa), "");
    EXPECT_EQ(UsunPorzuconeProbki(f), 3);
    for (const auto& p : przypadki)
        EXPECT_EQ(QFile::exists(f + QString::fromUtf8(p.nazwa)), !p.usunieta) << p.nazwa;
}

TEST(Porzadki, SkanFolderuSprzataTymczasowe) {
    QTemporaryDir dir;
    const QString przepisy = dir.path() + QStringLiteral("/Przepisy/");
    Zapisz(przepisy + QStringLiteral("Zupy/Rosół.txt"), "kura");
    Zapisz(przepisy + QStringLiteral("Zupy/~tp-abcd1234.tmp"), "ku");
    Zapisz(przepisy + QStringLiteral("~tp-efgh5678.tmp"), "");
    DrzewoPrzepisow d;
    const WynikSkanu w = WczytajDrzewo(d, przepisy);
    EXPECT_EQ(w.LiczbaPrzepisow, 1);
    EXPECT_EQ(Pliki(przepisy + QStringLiteral("Zupy")), QStringList{QStringLiteral("Rosół.txt")});
    EXPECT_TRUE(Pliki(przepisy).isEmpty());
}

// A recipe Zupy/Rosół with three photos moved to Obiady/, cut short after a number of steps
// (photos first, the recipe file last, as PrzeniesPrzepis goes).
TEST(Porzadki, PrzerwanePrzeniesienieDokonczoneLubCofniete) {
    const QStringList nazwy = {QStringLiteral("Rosół_!picId!0.jpg"), QStringLiteral("Rosół_!picId!1.jpg"),
                               QStringLiteral("Rosół_!picId!2.jpg"), QStringLiteral("Rosół.txt")};
    for (int krokow = 0; krokow <= nazwy.size(); ++krokow) {
        SCOPED_TRACE(krokow);
        QTemporaryDir dir;
        const QString przepisy = dir.path() + QStringLiteral("/Przepisy/");
        const QString zupy = przepisy + QStringLiteral("Zupy/");
        const QString obiady = przepisy + QStringLiteral("Obiady/");
        QDir().mkpath(obiady);
        DziennikPrzeniesien::Plan plan;
        for (const QString& n : nazwy) {
            Zapisz(zupy + n, n.toUtf8());
            plan.emplace_back(zupy + n, obiady + n);
        }
        {
            DziennikPrzeniesien dziennik(przepisy, plan);
            for (int i = 0; i < krokow; ++i)
                ASSERT_TRUE(QFile::rename(plan[i].first, plan[i].second));
            // The crash: the journal stays behind.
            QFile::copy(DziennikPrzeniesien::Plik(przepisy), dir.path() + QStringLiteral("/kopia"));
        }
        EXPECT_FALSE(QFile::exists(DziennikPrzeniesien::Plik(przepisy)));
        ASSERT_TRUE(QFile::rename(dir.path() + QStringLiteral("/kopia"), DziennikPrzeniesien::Plik(przepisy)));

        const auto wynik = DziennikPrzeniesien::Dokoncz(przepisy);
        const bool naprzod = krokow == nazwy.size();
        EXPECT_EQ(wynik, naprzod ? DziennikPrzeniesien::Wynik::Dokonczone
                                 : DziennikPrzeniesien::Wynik::Cofniete);
        // Every file once, all of them beside the recipe file.
        EXPECT_EQ(Pliki(naprzod ? obiady : zupy).size(), nazwy.size());
        EXPECT_TRUE(Pliki(naprzod ? zupy : obiady).isEmpty());
        for (const QString& n : nazwy)
            EXPECT_EQ(Tresc((naprzod ? obiady : zupy) + n), n.toUtf8());
        EXPECT_FALSE(QFile::exists(DziennikPrzeniesien::Plik(przepisy)));
        EXPECT_EQ(DziennikPrzeniesien::Dokoncz(przepisy), DziennikPrzeniesien::Wynik::Brak);
    }
}

// A rename goes the other way: the recipe file first, then its photos.
TEST(Porzadki, PrzerwanaZmianaNazwyDokonczona) {
    QTemporaryDir dir;
    const QString przepisy = dir.path() + QStringLiteral("/Przepisy/");
    const QString z = przepisy + QStringLiteral("Rosół");
    const QString na = przepisy + QStringLiteral("Rosół z kury");
    DziennikPrzeniesien::Plan plan{{z + QStringLiteral(".txt"), na + QStringLiteral(".txt")},
                                   {z + QStringLiteral("_!picId!1.jpg"), na + QStringLiteral("_!picId!1.jpg")},
                                   {z + QStringLiteral("_!picId!2.jpg"), na + QStringLiteral("_!picId!2.jpg")}};
    for (const auto& [a, b] : plan)
        Zapisz(a, "x");
    {
        DziennikPrzeniesien dziennik(przepisy, plan);
        ASSERT_TRUE(QFile::rename(plan[0].first, plan[0].second));
        ASSERT_TRUE(QFile::rename(plan[1].first, plan[1].second));
        QFile::copy(DziennikPrzeniesien::Plik(przepisy), dir.path() + QStringLiteral("/kopia"));
    }
    ASSERT_TRUE(QFile::rename(dir.path() + QStringLiteral("/kopia"), DziennikPrzeniesien::Plik(przepisy)));
    EXPECT_EQ(DziennikPrzeniesien::Dokoncz(przepisy), DziennikPrzeniesien::Wynik::Dokonczone);
    EXPECT_EQ(Pliki(przepisy), (QStringList{QStringLiteral("Rosół z kury.txt"), QStringLiteral("Rosół z kury_!picId!1.jpg"),
                                            QStringLiteral("Rosół z kury_!picId!2.jpg")}));
}

} // namespace
