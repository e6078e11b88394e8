/*
 * Checks how leftovers of interrupted work are cleared: temporary files of atomic saves, write
 * probes, and the journal of a move or rename that was cut short. The tests build a small folder
 * tree in a QTemporaryDir, leave something behind in it, run the clean-up and then compare names
 * and contents on the disk. The journal object removes its file when it leaves scope, so a crash
 * is staged by copying the journal while the object lives and renaming the copy back afterwards;
 * the last test writes its journals by hand instead. Tests that use the journal create a
 * PlatformaTestowa first, since the journal's path lies under its state folder.
 */
#include "FolderTestowy.h"
#include "pliki/Porzadki.h"
#include "pliki/ZapisAtomowy.h"
#include "przepisy/PrzenoszeniePlikow.h"
#include "przepisy/SkanowanieDrzewa.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Makes the parent folders too, so a test can write into a tree it has not built yet. The ASSERT
// only ends this helper: the failure is recorded, but the calling test goes on. The file is closed
// on return, so Postarz can set its time afterwards without a later write making it fresh again.
void Zapisz(const QString& plik, const QByteArray& tresc) {
    QDir().mkpath(QFileInfo(plik).absolutePath());
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
}

// A file last written two minutes ago, as one a crash left behind is by the next start.
void Postarz(const QString& plik) {
    QFile f(plik);
    // ReadWrite, because opening with WriteOnly alone would truncate the file, and setFileTime
    // needs the file open.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // 120 seconds is twice the one-minute limit below which a temporary file still counts as
    // fresh, so a slow test run does not change the outcome.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                              QFileDevice::FileModificationTime));
}

// Hidden files are included so that a leftover cannot escape the comparison by its name. Folders
// are not listed, and a folder that does not exist gives an empty list, the same as an empty one.
// The order is by name, so the result can be compared with a literal list.
QStringList Pliki(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A file that cannot be opened gives "(brak)" and not an empty array, so a missing file is not
// mistaken for an empty one.
QByteArray Tresc(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(brak)");
}

// The name alone decides here. The table shows the accepted shape: "~tp-", then exactly eight
// lower-case letters or digits, then ".tmp", with nothing before or after. Seven or nine
// characters, a capital or a leading "x" is enough to keep the file, because it may belong to
// another program or to the user.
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
    for (const auto& p : przypadki) {
        Zapisz(f + QString::fromUtf8(p.nazwa), "x");
        // Every file is made old, so those that stay do so because of their names and not their
        // age.
        Postarz(f + QString::fromUtf8(p.nazwa));
    }
    // Each true adds one, so the expected count follows the table: 2 with the rows above.
    int oczekiwane = 0;
    for (const auto& p : przypadki)
        oczekiwane += p.usuniety;
    EXPECT_EQ(UsunPorzuconeTymczasowe(f), oczekiwane);
    for (const auto& p : przypadki)
        EXPECT_EQ(QFile::exists(f + QString::fromUtf8(p.nazwa)), !p.usuniety) << p.nazwa;
}

// The temporary file here is both fresh and held by its writer. The next test takes these two
// conditions apart.
TEST(Porzadki, PlikPisanyTerazZostaje) {
    QTemporaryDir dir;
    const QString cel = dir.path() + QStringLiteral("/Rosół.txt");
    ZapisAtomowy zapis(cel);
    ASSERT_TRUE(zapis.open(QIODevice::WriteOnly));
    zapis.write("kura");
    // Read between open and commit, while fileName still names the temporary file and not the
    // target.
    const QString tymczasowy = zapis.fileName();
    EXPECT_TRUE(ZapisAtomowy::CzyNazwaTymczasowa(QFileInfo(tymczasowy).fileName()));
    // A save going on in this (or another) process holds its file: it is not stale.
    EXPECT_EQ(UsunPorzuconeTymczasowe(dir.path()), 0);
    EXPECT_TRUE(QFile::exists(tymczasowy));
    // The commit would have no file to put in place had the clean-up taken it. Afterwards only the
    // target name is left in the folder.
    ASSERT_TRUE(zapis.commit());
    EXPECT_EQ(Pliki(dir.path()), QStringList{QStringLiteral("Rosół.txt")});
    EXPECT_EQ(Tresc(cel), QByteArray("kura"));
}

// Only a file no one holds and that was last written a minute ago or longer is stale: a
// writer may not have locked its new file yet when a tidier looks.
TEST(Porzadki, PorzuconyToStaryIWolny) {
    // The four combinations of age and lock. Only old and free together lead to removal; either
    // condition alone keeps the file.
    const struct {
        const char* opis;
        bool stary;
        bool trzymany;
        bool usuniety;
    } przypadki[] = {
        {"świeży, wolny (przed blokadą piszącego)", false, false, false},
        {"świeży, trzymany", false, true, false},
        {"stary, trzymany", true, true, false},
        {"stary, wolny", true, false, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QTemporaryDir dir;
        const QString plik = dir.path() + QStringLiteral("/~tp-abcd1234.tmp");
        Zapisz(plik, "x");
        if (p.stary)
            Postarz(plik);
        // The file is open in all four cases, so an open descriptor by itself does not count as
        // holding it: the last case is removed all the same. Only the flock below makes the
        // difference. Such a lock belongs to this one opening of the file, so it also conflicts
        // with another opening within the same process.
        const int fd = ::open(QFile::encodeName(plik).constData(), O_RDONLY);
        ASSERT_GE(fd, 0);
        if (p.trzymany) {
            ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        }
        // Checked before the descriptor is closed, because closing it would release the lock.
        EXPECT_EQ(UsunPorzuconeTymczasowe(dir.path()), p.usuniety ? 1 : 0);
        EXPECT_EQ(QFile::exists(plik), !p.usuniety);
        ::close(fd);
    }
}

// Saves run while another thread tidies the same folder over and over, as a scan in a loop
// does: no save loses its temporary file.
TEST(Porzadki, ZapisyWTrakcieSprzatania) {
    QTemporaryDir dir;
    const QString cel = dir.path() + QStringLiteral("/Rosół.txt");
    // A static switch that outlasts this test, turned off for the 3000 saves. It has to be turned
    // on again below, or later tests in the same process would run without it.
    ZapisAtomowy::UstawSynchronizacje(false);
    std::atomic<bool> koniec = false;
    std::atomic<int> usunietych = 0;
    // Runs without a pause, so that it often looks at the folder between the moment a save creates
    // its file and the moment it locks it. The flag and the counter are atomic because both
    // threads use them.
    std::thread sprzatacz([&] {
        while (!koniec)
            usunietych += UsunPorzuconeTymczasowe(dir.path());
    });
    int nieudanych = 0;
    QString blad;
    for (int i = 0; i < 3000; ++i) {
        QString b;
        // Failures are counted, not asserted. An ASSERT would leave the function while the thread
        // is still joinable, which ends the whole program through std::terminate, and would skip
        // turning synchronisation back on.
        if (!ZapiszAtomowo(cel, QByteArray::number(i), &b)) {
            ++nieudanych;
            blad = b;
        }
    }
    koniec = true;
    // The counter is final only after the join, so the checks come later.
    sprzatacz.join();
    ZapisAtomowy::UstawSynchronizacje(true);
    EXPECT_EQ(nieudanych, 0) << blad.toStdString();
    // No stale file was put into this folder, so anything removed would have been the file of a
    // save in progress.
    EXPECT_EQ(usunietych, 0);
    // The loop writes 0 to 2999 in order, so the last save must be the one that is seen.
    EXPECT_EQ(Tresc(cel), QByteArray("2999"));
    EXPECT_EQ(Pliki(dir.path()), QStringList{QStringLiteral("Rosół.txt")});
}

TEST(Porzadki, ZapisPrzerwanyNieZostawiaSladu) {
    QTemporaryDir dir;
    const QString cel = dir.path() + QStringLiteral("/Rosół.txt");
    Zapisz(cel, "stary");
    ASSERT_TRUE(QFile::setPermissions(cel, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Read back from the disk instead of reusing the flags set above, because QFile::permissions
    // can also report the rights of the current user, which were not in that set.
    const QFileDevice::Permissions uprawnienia = QFile::permissions(cel);
    {
        // The inner scope makes the destructor run before the checks. Without a commit it has to
        // drop the temporary file and leave the target as it was.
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
    // The folder "brak" does not exist and the save does not create it, so no temporary file can
    // be opened there.
    EXPECT_FALSE(ZapiszAtomowo(dir.path() + QStringLiteral("/brak/Rosół.txt"), "x", &blad));
    EXPECT_FALSE(blad.isEmpty());
}

// Accepted probe names are "chk", a number from 0 to 999 without a leading zero, and ".tmp". So
// "chk01.tmp" and "chk1000.tmp" stay.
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
    // The probes were written just now and are removed anyway: unlike the temporary files above,
    // they need not be old.
    EXPECT_EQ(UsunPorzuconeProbki(f), 3);
    for (const auto& p : przypadki)
        EXPECT_EQ(QFile::exists(f + QString::fromUtf8(p.nazwa)), !p.usunieta) << p.nazwa;
}

// Reading the tree tidies as it goes, in the recipe folder itself and in its subfolders, so one
// stale file is placed at each level.
TEST(Porzadki, SkanFolderuSprzataTymczasowe) {
    QTemporaryDir dir;
    const QString przepisy = dir.path() + QStringLiteral("/Przepisy/");
    Zapisz(przepisy + QStringLiteral("Zupy/Rosół.txt"), "kura");
    Zapisz(przepisy + QStringLiteral("Zupy/~tp-abcd1234.tmp"), "ku");
    Zapisz(przepisy + QStringLiteral("~tp-efgh5678.tmp"), "");
    Postarz(przepisy + QStringLiteral("Zupy/~tp-abcd1234.tmp"));
    Postarz(przepisy + QStringLiteral("~tp-efgh5678.tmp"));
    DrzewoPrzepisow d;
    const WynikSkanu w = WczytajDrzewo(d, przepisy);
    EXPECT_EQ(w.LiczbaPrzepisow, 1);
    EXPECT_EQ(Pliki(przepisy + QStringLiteral("Zupy")), QStringList{QStringLiteral("Rosół.txt")});
    // Zupy still lies here, but Pliki lists files only.
    EXPECT_TRUE(Pliki(przepisy).isEmpty());
}

// A recipe Zupy/Rosół with three photos moved to Obiady/, cut short after a number of steps
// (photos first, the recipe file last, as PrzeniesPrzepis goes).
TEST(Porzadki, PrzerwanePrzeniesienieDokonczoneLubCofniete) {
    PlatformaTestowa platforma;
    // The order matters: the recipe file is last, so it has moved only when all the photos have.
    const QStringList nazwy = {QStringLiteral("Rosół_!picId!0.jpg"), QStringLiteral("Rosół_!picId!1.jpg"),
                               QStringLiteral("Rosół_!picId!2.jpg"), QStringLiteral("Rosół.txt")};
    // Runs from 0 to 4 inclusive: a crash before the first rename, after each of the next three,
    // and after the last one but before the journal was removed.
    for (int krokow = 0; krokow <= nazwy.size(); ++krokow) {
        SCOPED_TRACE(krokow);
        QTemporaryDir dir;
        const QString przepisy = dir.path() + QStringLiteral("/Przepisy/");
        const QString zupy = przepisy + QStringLiteral("Zupy/");
        const QString obiady = przepisy + QStringLiteral("Obiady/");
        QDir().mkpath(obiady);
        DziennikPrzeniesien::Plan plan;
        for (const QString& n : nazwy) {
            // Each file holds its own name, so files that were swapped or overwritten on the way
            // would show in the contents.
            Zapisz(zupy + n, n.toUtf8());
            plan.emplace_back(zupy + n, obiady + n);
        }
        {
            // The constructor writes the journal before any file is moved, and the end of this
            // scope removes it, as after a move that went well. The copy has to be taken in
            // between.
            DziennikPrzeniesien dziennik(przepisy, plan);
            for (int i = 0; i < krokow; ++i)
                ASSERT_TRUE(QFile::rename(plan[i].first, plan[i].second));
            // The crash: the journal stays behind.
            QFile::copy(DziennikPrzeniesien::Plik(przepisy), dir.path() + QStringLiteral("/kopia"));
        }
        EXPECT_FALSE(QFile::exists(DziennikPrzeniesien::Plik(przepisy)));
        // QFile::rename does not overwrite, so the copy can only go back once the destructor has
        // removed the original.
        ASSERT_TRUE(QFile::rename(dir.path() + QStringLiteral("/kopia"), DziennikPrzeniesien::Plik(przepisy)));

        const auto wynik = DziennikPrzeniesien::Dokoncz(przepisy);
        // The place of the recipe file sets the direction. After 3 steps the photos are in Obiady
        // but Rosół.txt is still in Zupy, so the photos go back; after 4 steps it is in Obiady and
        // the move counts as finished.
        const bool naprzod = krokow == nazwy.size();
        EXPECT_EQ(wynik, naprzod ? DziennikPrzeniesien::Wynik::Dokonczone
                                 : DziennikPrzeniesien::Wynik::Cofniete);
        // Every file once, all of them beside the recipe file.
        EXPECT_EQ(Pliki(naprzod ? obiady : zupy).size(), nazwy.size());
        EXPECT_TRUE(Pliki(naprzod ? zupy : obiady).isEmpty());
        for (const QString& n : nazwy)
            EXPECT_EQ(Tresc((naprzod ? obiady : zupy) + n), n.toUtf8());
        EXPECT_FALSE(QFile::exists(DziennikPrzeniesien::Plik(przepisy)));
        // A journal is used once: the second call finds none and does nothing.
        EXPECT_EQ(DziennikPrzeniesien::Dokoncz(przepisy), DziennikPrzeniesien::Wynik::Brak);
    }
}

// A rename goes the other way: the recipe file first, then its photos.
TEST(Porzadki, PrzerwanaZmianaNazwyDokonczona) {
    PlatformaTestowa platforma;
    QTemporaryDir dir;
    const QString przepisy = dir.path() + QStringLiteral("/Przepisy/");
    const QString z = przepisy + QStringLiteral("Rosół");
    const QString na = przepisy + QStringLiteral("Rosół z kury");
    // With the recipe file first, any crash after the first step finds it under its new name, so
    // the repair goes forward.
    DziennikPrzeniesien::Plan plan{{z + QStringLiteral(".txt"), na + QStringLiteral(".txt")},
                                   {z + QStringLiteral("_!picId!1.jpg"), na + QStringLiteral("_!picId!1.jpg")},
                                   {z + QStringLiteral("_!picId!2.jpg"), na + QStringLiteral("_!picId!2.jpg")}};
    for (const auto& [a, b] : plan)
        Zapisz(a, "x");
    {
        DziennikPrzeniesien dziennik(przepisy, plan);
        ASSERT_TRUE(QFile::rename(plan[0].first, plan[0].second));
        // Two of three renames are done. The recipe already has its new name, so Dokoncz must move
        // the second photo and not take the first one back.
        ASSERT_TRUE(QFile::rename(plan[1].first, plan[1].second));
        QFile::copy(DziennikPrzeniesien::Plik(przepisy), dir.path() + QStringLiteral("/kopia"));
    }
    ASSERT_TRUE(QFile::rename(dir.path() + QStringLiteral("/kopia"), DziennikPrzeniesien::Plik(przepisy)));
    EXPECT_EQ(DziennikPrzeniesien::Dokoncz(przepisy), DziennikPrzeniesien::Wynik::Dokonczone);
    // The recipe comes first in the list because "." sorts before "_".
    EXPECT_EQ(Pliki(przepisy), (QStringList{QStringLiteral("Rosół z kury.txt"), QStringLiteral("Rosół z kury_!picId!1.jpg"),
                                            QStringLiteral("Rosół z kury_!picId!2.jpg")}));
}

} // namespace

namespace {

// A recipe with one photo in Zupy/ and an empty Obiady/, beside them a folder of the user's
// that is not the cookbook's, and a category that is a link to it.
struct KsiazkaZDziennikiem {
    KsiazkaZDziennikiem() {
        Zapisz(przepisy + QStringLiteral("Zupy/Rosół.txt"), "kura");
        Zapisz(przepisy + QStringLiteral("Zupy/Rosół_!picId!1.jpg"), "zdjęcie");
        QDir().mkpath(przepisy + QStringLiteral("Obiady"));
        Zapisz(dir.path() + QStringLiteral("/Dokumenty/tajne.txt"), "tajne");
        QDir().mkpath(dir.path() + QStringLiteral("/Publiczne"));
        // The link lies inside the recipe folder, but what it leads to does not, so a path through
        // Wyjscie looks like the cookbook's own until the link is resolved.
        QFile::link(dir.path() + QStringLiteral("/Dokumenty"), przepisy + QStringLiteral("Wyjscie"));
    }
    // Must stay declared before przepisy, whose initialiser calls dir.path(); members are
    // initialised in the order of declaration.
    QTemporaryDir dir;
    QString przepisy = dir.path() + QStringLiteral("/Przepisy/");
};

} // namespace

// The journal lies in the user's state folder, not in the (maybe synchronised) data root,
// and a name with a TAB, a line break or a "%" (legal on the disk) is finished or undone
// as any other.
TEST(Porzadki, DziennikWFolderzeStanuINazwyZeZnakamiSterujacymi) {
    PlatformaTestowa platforma;
    // A journal line holds two paths with a TAB between them and ends with a line break, so these
    // characters cannot stand in it as they are. "%" starts an escape: written unescaped, "%41"
    // would be read back as "A". The trailing "\r" would be lost if lines were trimmed.
    const QString nazwy[] = {QStringLiteral("Zupa\tostra"), QStringLiteral("Zupa\nostra"),
                             QStringLiteral("Zupa\r"), QStringLiteral("Zupa %41 \\ 100%"),
                             QString::fromUtf16(u"Żurek")};
    for (const QString& nazwa : nazwy) {
        // One step moves only the photo, so the move is undone; two steps move the recipe as well,
        // so it is finished.
        for (const int krokow : {1, 2}) {
            SCOPED_TRACE(nazwa.toStdString() + " " + std::to_string(krokow));
            QTemporaryDir dir;
            const QString przepisy = dir.path() + QStringLiteral("/Przepisy/");
            const QString zupy = przepisy + QStringLiteral("Zupy/");
            const QString obiady = przepisy + QStringLiteral("Obiady/");
            QDir().mkpath(obiady);
            const QStringList pliki = {nazwa + QStringLiteral("_!picId!1.jpg"), nazwa + QStringLiteral(".txt")};
            DziennikPrzeniesien::Plan plan;
            for (const QString& p : pliki) {
                Zapisz(zupy + p, p.toUtf8());
                plan.emplace_back(zupy + p, obiady + p);
            }
            const QString dziennik = DziennikPrzeniesien::Plik(przepisy);
            EXPECT_TRUE(dziennik.startsWith(QDir::fromNativeSeparators(platforma.Stan)));
            {
                DziennikPrzeniesien d(przepisy, plan);
                EXPECT_TRUE(QFile::exists(dziennik));
                // Only the new place is written; the older one in the data root is just read.
                EXPECT_FALSE(QFile::exists(DziennikPrzeniesien::StaryPlik(przepisy)));
                for (int i = 0; i < krokow; ++i)
                    ASSERT_TRUE(QFile::rename(plan[i].first, plan[i].second));
                QFile::copy(dziennik, dir.path() + QStringLiteral("/kopia"));
            }
            ASSERT_TRUE(QFile::rename(dir.path() + QStringLiteral("/kopia"), dziennik));
            const bool naprzod = krokow == 2;
            EXPECT_EQ(DziennikPrzeniesien::Dokoncz(przepisy),
                      naprzod ? DziennikPrzeniesien::Wynik::Dokonczone : DziennikPrzeniesien::Wynik::Cofniete);
            EXPECT_EQ(Pliki(naprzod ? obiady : zupy).size(), 2);
            EXPECT_TRUE(Pliki(naprzod ? zupy : obiady).isEmpty());
            for (const QString& p : pliki)
                EXPECT_EQ(Tresc((naprzod ? obiady : zupy) + p), p.toUtf8());
            EXPECT_FALSE(QFile::exists(dziennik));
        }
    }
}

// A journal is acted on only when every path it names lies in the recipe folder, by the
// tree's rule for links; one that names anything else moves nothing. A journal of the older
// form in the data root is checked the same way, acted on once and removed.
TEST(Porzadki, DziennikSpozaKsiazkiNicNiePrzenosi) {
    PlatformaTestowa platforma;
    // The first line tells the form. Form 2 has percent-encoded paths relative to the recipe
    // folder; form 1 has full paths written as they are.
    const QByteArray nowy = "TarvelPrzepisy przenoszenie 2\n";
    const QByteArray stary = "TarvelPrzepisy przenoszenie 1\n";
    using W = DziennikPrzeniesien::Wynik;
    const struct {
        const char* opis;
        bool wStarym;
        // Built when the case runs, because the full paths depend on the temporary folder of that
        // case.
        std::function<QByteArray(const QString& przepisy, const QString& dane)> tresc;
        W wynik;
        bool rosolWObiadach;
    } przypadki[] = {
        {"w górę z folderu przepisów", false,
         [&](const QString&, const QString&) {
             return nowy + "../Dokumenty/tajne.txt\t../Publiczne/tajne.txt\n";
         },
         W::Odrzucone, false},
        {"zakodowane w górę", false,
         [&](const QString&, const QString&) {
             // "%2E%2E" decodes to "..", so the check has to look at the decoded path and not at
             // the text of the line.
             return nowy + "%2E%2E/Dokumenty/tajne.txt\t%2E%2E/Publiczne/tajne.txt\n";
         },
         W::Odrzucone, false},
        {"ścieżka bezwzględna", false,
         [&](const QString&, const QString& dane) {
             // The slashes are left unencoded, so the line decodes to a full path, which form 2
             // does not allow. The target is inside the recipe folder, so the source alone must be
             // enough for a refusal.
             return nowy + dane.toUtf8().toPercentEncoding("/") +
                    "/Dokumenty/tajne.txt\tObiady/tajne.txt\n";
         },
         W::Odrzucone, false},
        {"przez dowiązanie poza książkę", false,
         [&](const QString&, const QString&) { return nowy + "Wyjscie/tajne.txt\tObiady/tajne.txt\n"; },
         W::Odrzucone, false},
        {"jeden zły wiersz wstrzymuje wszystkie", false,
         [&](const QString&, const QString&) {
             // The first line is valid and its source exists. It must still not be carried out, so
             // the whole journal is checked before the first file is moved.
             return nowy + "Zupy/Ros%C3%B3%C5%82.txt\tObiady/Ros%C3%B3%C5%82.txt\n"
                           "../Dokumenty/tajne.txt\t../Publiczne/tajne.txt\n";
         },
         W::Odrzucone, false},
        {"nie dziennik", false, [&](const QString&, const QString&) { return QByteArray("x\ty\n"); },
         W::Odrzucone, false},
        {"stary: poza folderem przepisów", true,
         [&](const QString&, const QString& dane) {
             return stary + (dane + QStringLiteral("/Dokumenty/tajne.txt\t") + dane +
                             QStringLiteral("/Publiczne/tajne.txt\n"))
                                .toUtf8();
         },
         W::Odrzucone, false},
        {"stary: w górę przez ..", true,
         [&](const QString& przepisy, const QString& dane) {
             // The text begins with the recipe folder, so comparing prefixes would accept it. The
             // first ".." leaves Zupy and the second leaves Przepisy, which ends in Dokumenty.
             return stary + (przepisy + QStringLiteral("Zupy/../../Dokumenty/tajne.txt\t") + dane +
                             QStringLiteral("/Publiczne/tajne.txt\n"))
                                .toUtf8();
         },
         W::Odrzucone, false},
        {"stary: przerwane przeniesienie dokończone", true,
         [&](const QString& przepisy, const QString&) {
             return stary + (przepisy + QString::fromUtf16(u"Zupy/Rosół_!picId!1.jpg\t") + przepisy +
                             QString::fromUtf16(u"Obiady/Rosół_!picId!1.jpg\n") + przepisy +
                             QString::fromUtf16(u"Zupy/Rosół.txt\t") + przepisy +
                             QString::fromUtf16(u"Obiady/Rosół.txt\n"))
                                .toUtf8();
         },
         W::Dokonczone, true},
        {"nowy: przerwane przeniesienie dokończone", false,
         [&](const QString&, const QString&) {
             return nowy + "Zupy/Ros%C3%B3%C5%82_!picId!1.jpg\tObiady/Ros%C3%B3%C5%82_!picId!1.jpg\n"
                           "Zupy/Ros%C3%B3%C5%82.txt\tObiady/Ros%C3%B3%C5%82.txt\n";
         },
         W::Dokonczone, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        KsiazkaZDziennikiem k;
        const QString dane = QDir::cleanPath(k.dir.path());
        if (p.rosolWObiadach) {
            // Sets up the crash for the two cases that finish: the recipe file is already in
            // Obiady and its photo still in Zupy, so one rename is left to do.
            ASSERT_TRUE(QFile::rename(k.przepisy + QString::fromUtf16(u"Zupy/Rosół.txt"),
                                      k.przepisy + QString::fromUtf16(u"Obiady/Rosół.txt")));
        }
        const QString plik =
            p.wStarym ? DziennikPrzeniesien::StaryPlik(k.przepisy) : DziennikPrzeniesien::Plik(k.przepisy);
        QDir().mkpath(QFileInfo(plik).absolutePath());
        Zapisz(plik, p.tresc(k.przepisy, dane));
        EXPECT_EQ(DziennikPrzeniesien::Dokoncz(k.przepisy), p.wynik);
        // A refused journal is removed as well, so it is not met again at the next call.
        EXPECT_FALSE(QFile::exists(plik));
        EXPECT_EQ(DziennikPrzeniesien::Dokoncz(k.przepisy), W::Brak);
        // The user's own files stay where they were.
        EXPECT_EQ(Tresc(dane + QStringLiteral("/Dokumenty/tajne.txt")), QByteArray("tajne"));
        EXPECT_TRUE(Pliki(dane + QStringLiteral("/Publiczne")).isEmpty());
        // Of the two files of the recipe, a refused journal leaves both in Zupy and a finished one
        // brings both to Obiady, so the two counts are 0 and 2 or 2 and 0.
        EXPECT_EQ(Pliki(k.przepisy + QStringLiteral("Obiady")).size(), p.rosolWObiadach ? 2 : 0);
        EXPECT_EQ(Pliki(k.przepisy + QStringLiteral("Zupy")).size(), p.rosolWObiadach ? 0 : 2);
    }
}
