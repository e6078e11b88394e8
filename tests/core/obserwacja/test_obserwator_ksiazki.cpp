#include "obserwacja/ObserwatorKsiazki.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

void Zapisz(const QString& plik, const QByteArray& tresc) {
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
}

// Runs the event loop until the spy has a signal or the time is up.
bool Czekaj(QSignalSpy& spy, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (spy.isEmpty() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return !spy.isEmpty();
}

// Runs the event loop until the spy has a signal whose first argument holds the path.
bool CzekajNa(QSignalSpy& spy, const QString& sciezka, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    for (;;) {
        for (const QList<QVariant>& s : spy)
            if (s.first().toStringList().contains(sciezka))
                return true;
        if (t.elapsed() >= ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// Rewrites a file in place keeping its size, then sets its modification time back.
void ZapiszZCofnietymCzasem(const QString& plik, const QByteArray& tresc) {
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(plik).constData(), &st), 0);
    ASSERT_EQ(static_cast<qint64>(st.st_size), tresc.size());
    // The status-change time moves in coarse steps; a rewrite in the same step as the
    // file's making would look the same.
    QThread::msleep(30);
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write(tresc);
    f.close();
    const timespec czasy[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(plik).constData(), czasy, 0), 0);
}

QStringList Posortowane(QStringList l) {
    l.sort();
    return l;
}

// A cookbook folder Przepisy/ with Zupy/ and Zupy/Rosół.txt, watched.
class Obserwator : public ::testing::Test {
protected:
    void SetUp() override {
        korzen = dir.path() + QStringLiteral("/Przepisy/");
        zupy = korzen + QStringLiteral("Zupy/");
        QDir().mkpath(zupy);
        Zapisz(zupy + QStringLiteral("Rosół.txt"), "kura");
        o.UstawZwloke(50);
    }
    QTemporaryDir dir;
    QString korzen;
    QString zupy;
    ObserwatorKsiazki o;
};

TEST_F(Obserwator, NazywaZmienionePlikiPrzepisow) {
    o.UstawFoldery({korzen, zupy});
    QSignalSpy foldery(&o, &ObserwatorKsiazki::ZmienioneFoldery);
    QSignalSpy pliki(&o, &ObserwatorKsiazki::ZmienionePliki);
    Zapisz(zupy + QStringLiteral("Barszcz.txt"), "buraki");
    QFile::remove(zupy + QStringLiteral("Rosół.txt"));
    Zapisz(zupy + QStringLiteral("Barszcz_!picId!1.jpg"), "jpeg");
    ASSERT_TRUE(Czekaj(pliki));
    EXPECT_EQ(Posortowane(pliki.first().first().toStringList()),
              (QStringList{zupy + QStringLiteral("Barszcz.txt"), zupy + QStringLiteral("Rosół.txt")}));
    ASSERT_EQ(foldery.size(), 1);
    EXPECT_EQ(foldery.first().first().toStringList(), QStringList{zupy});
}

TEST_F(Obserwator, SeriaZmianToJednoPowiadomienie) {
    o.UstawFoldery({korzen, zupy});
    QSignalSpy pliki(&o, &ObserwatorKsiazki::ZmienionePliki);
    for (int i = 0; i < 200; ++i)
        Zapisz(zupy + QStringLiteral("Przepis %1.txt").arg(i), "x");
    ASSERT_TRUE(Czekaj(pliki));
    // A little longer: nothing more may come for the same burst.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(pliki.size(), 1);
    EXPECT_EQ(pliki.first().first().toStringList().size(), 200);
}

TEST_F(Obserwator, PlikZapisanyWMiejscuIZastapiony) {
    o.UstawFoldery({korzen, zupy});
    const QString rosol = zupy + QStringLiteral("Rosół.txt");
    o.UstawPlik(rosol);
    for (int runda = 0; runda < 3; ++runda) {
        SCOPED_TRACE(runda);
        QSignalSpy pliki(&o, &ObserwatorKsiazki::ZmienionePliki);
        if (runda == 1) {
            // Replaced by a rename, as an atomic save does.
            Zapisz(zupy + QStringLiteral("nowy.tmp"), "kura, marchew");
            ASSERT_TRUE(QFile::remove(rosol));
            ASSERT_TRUE(QFile::rename(zupy + QStringLiteral("nowy.tmp"), rosol));
        } else {
            QFile f(rosol);
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write(", seler");
        }
        ASSERT_TRUE(Czekaj(pliki));
        EXPECT_TRUE(pliki.first().first().toStringList().contains(rosol));
    }
}

TEST_F(Obserwator, PonadLimitSprawdzaDopieroNaZadanie) {
    o.UstawLimit(1);
    o.UstawFoldery({korzen, zupy});
    EXPECT_TRUE(o.Ograniczony());
    QSignalSpy pliki(&o, &ObserwatorKsiazki::ZmienionePliki);
    // korzen is watched (first in order), zupy is not.
    Zapisz(zupy + QStringLiteral("Barszcz.txt"), "buraki");
    EXPECT_FALSE(Czekaj(pliki, 600));
    o.Sprawdz();
    ASSERT_EQ(pliki.size(), 1);
    EXPECT_EQ(pliki.first().first().toStringList(), QStringList{zupy + QStringLiteral("Barszcz.txt")});
    // Nothing changed since: the next check is silent.
    o.Sprawdz();
    EXPECT_EQ(pliki.size(), 1);
}

// Every way a recipe file changes in a watched folder, the open recipe's own watch aside:
// told at once by Poruszenie (before the burst is over) and then in ZmienionePliki; only a
// change of the entries changes the folder.
TEST_F(Obserwator, ZmianaPlikuWFolderzeOdRazuIPoSerii) {
    const QString rosol = zupy + QStringLiteral("Rosół.txt");
    const QString barszcz = zupy + QStringLiteral("Barszcz.txt");
    const struct {
        const char* nazwa;
        std::function<void()> zmien;
        QStringList pliki;
        bool folder;
    } przypadki[] = {
        {"dopisany w miejscu",
         [&] {
             QFile f(rosol);
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write(", seler");
         },
         {rosol}, false},
        {"ten sam rozmiar, czas zmiany cofniety",
         [&] { ZapiszZCofnietymCzasem(rosol, "ryba"); }, {rosol}, false},
        {"dodany", [&] { Zapisz(barszcz, "buraki"); }, {barszcz}, true},
        {"usuniety", [&] { ASSERT_TRUE(QFile::remove(rosol)); }, {rosol}, true},
        {"przemianowany", [&] { ASSERT_TRUE(QFile::rename(rosol, barszcz)); }, {barszcz, rosol},
         true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        QFile::remove(barszcz);
        Zapisz(rosol, "kura");
        ObserwatorKsiazki obserwator;
        obserwator.UstawZwloke(1500);
        obserwator.UstawFoldery({korzen, zupy});
        EXPECT_TRUE(obserwator.ObserwujeWszystko());
        QSignalSpy poruszenie(&obserwator, &ObserwatorKsiazki::Poruszenie);
        QSignalSpy foldery(&obserwator, &ObserwatorKsiazki::ZmienioneFoldery);
        QSignalSpy pliki(&obserwator, &ObserwatorKsiazki::ZmienionePliki);
        p.zmien();
        for (const QString& plik : p.pliki) {
            ASSERT_TRUE(CzekajNa(poruszenie, plik, 1200)) << plik.toStdString();
            EXPECT_TRUE(pliki.isEmpty());
        }
        ASSERT_TRUE(Czekaj(pliki));
        EXPECT_EQ(Posortowane(pliki.first().first().toStringList()), p.pliki);
        EXPECT_EQ(foldery.size(), p.folder ? 1 : 0);
        // A recipe written in place is no reason to read the tree again.
        if (p.folder && !foldery.isEmpty()) {
            EXPECT_EQ(foldery.first().first().toStringList(), QStringList{zupy});
        }
    }
}

// A folder made outside (or moved in with what it holds) is watched at once, before the
// tree learns of it: a file then written in place in it is told.
TEST_F(Obserwator, NowyFolderObserwowanyOdRazu) {
    o.UstawFoldery({korzen, zupy});
    QSignalSpy poruszenie(&o, &ObserwatorKsiazki::Poruszenie);
    QSignalSpy pliki(&o, &ObserwatorKsiazki::ZmienionePliki);
    const QString kremy = zupy + QStringLiteral("Kremy");
    ASSERT_TRUE(QDir().mkdir(kremy));
    ASSERT_TRUE(CzekajNa(poruszenie, kremy));
    // Moved in whole, a folder below it included.
    const QString poza = dir.path() + QStringLiteral("/poza/");
    ASSERT_TRUE(QDir().mkpath(poza + QStringLiteral("Ryby/Wędzone")));
    Zapisz(poza + QStringLiteral("Ryby/Wędzone/Pstrąg.txt"), "pstrąg");
    ASSERT_TRUE(QDir().rename(poza + QStringLiteral("Ryby"), korzen + QStringLiteral("Ryby")));
    ASSERT_TRUE(CzekajNa(poruszenie, korzen + QStringLiteral("Ryby")));
    EXPECT_TRUE(o.ObserwujeWszystko());
    const QString dyniowy = kremy + QStringLiteral("/Dyniowy.txt");
    const QString pstrag = korzen + QStringLiteral("Ryby/Wędzone/Pstrąg.txt");
    Zapisz(dyniowy, "dynia");
    ASSERT_TRUE(CzekajNa(poruszenie, dyniowy));
    ASSERT_TRUE(CzekajNa(pliki, dyniowy));
    QFile f(pstrag);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(", chrzan");
    f.close();
    ASSERT_TRUE(CzekajNa(poruszenie, pstrag));
    EXPECT_TRUE(CzekajNa(pliki, pstrag));
}

// A watched folder moved away and made again under its name: the new one is watched (the
// old watch went with the folder moved), and so is the one moved, under its new name.
TEST_F(Obserwator, FolderPrzeniesionyIZrobionyOdNowa) {
    o.UstawFoldery({korzen, zupy});
    QSignalSpy poruszenie(&o, &ObserwatorKsiazki::Poruszenie);
    const QString stare = korzen + QStringLiteral("Stare zupy");
    ASSERT_TRUE(QDir().rename(zupy, stare));
    ASSERT_TRUE(QDir().mkdir(zupy));
    ASSERT_TRUE(CzekajNa(poruszenie, zupy.chopped(1)));
    ASSERT_TRUE(CzekajNa(poruszenie, stare));
    const QString barszcz = zupy + QStringLiteral("Barszcz.txt");
    Zapisz(barszcz, "buraki");
    EXPECT_TRUE(CzekajNa(poruszenie, barszcz));
    const QString rosol = stare + QStringLiteral("/Rosół.txt");
    QFile f(rosol);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(", seler");
    f.close();
    EXPECT_TRUE(CzekajNa(poruszenie, rosol));
    EXPECT_TRUE(o.ObserwujeWszystko());
}

// A folder starting to be watched is one to check: what changed there before is unknown.
TEST_F(Obserwator, NowoObserwowanyFolderPoruszony) {
    o.UstawFoldery({korzen});
    QSignalSpy poruszenie(&o, &ObserwatorKsiazki::Poruszenie);
    o.UstawFoldery({korzen, zupy});
    ASSERT_EQ(poruszenie.size(), 1);
    EXPECT_EQ(poruszenie.first().first().toStringList(), QStringList{zupy});
    // Nothing new: nothing told.
    o.UstawFoldery({korzen, zupy});
    EXPECT_EQ(poruszenie.size(), 1);
}

// Past the limit of watches the watcher says it no longer sees everything, also when a new
// folder finds no watch left, and again when the folders fit.
TEST_F(Obserwator, LimitZmieniaZasieg) {
    QSignalSpy zasieg(&o, &ObserwatorKsiazki::ZmienionyZasieg);
    EXPECT_FALSE(o.ObserwujeWszystko()); // nothing given yet
    o.UstawLimit(2);
    o.UstawFoldery({korzen, zupy});
    EXPECT_TRUE(o.ObserwujeWszystko());
    ASSERT_EQ(zasieg.size(), 1);
    EXPECT_TRUE(zasieg.last().first().toBool());
    ASSERT_TRUE(QDir().mkdir(zupy + QStringLiteral("Kremy")));
    QElapsedTimer t;
    t.start();
    while (zasieg.size() < 2 && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(zasieg.size(), 2);
    EXPECT_FALSE(zasieg.last().first().toBool());
    EXPECT_TRUE(o.Ograniczony());
    o.UstawFoldery({korzen});
    EXPECT_TRUE(o.ObserwujeWszystko());
    ASSERT_EQ(zasieg.size(), 3);
    EXPECT_TRUE(zasieg.last().first().toBool());
}

} // namespace
