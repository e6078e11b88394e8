#include "ObserwacjaFolderow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

namespace {

void Zapisz(const QString& plik, const QByteArray& tresc,
            QIODevice::OpenMode tryb = QIODevice::WriteOnly) {
    QFile f(plik);
    ASSERT_TRUE(f.open(tryb));
    f.write(tresc);
}

// Runs the event loop until a report of (folder, nazwa) with all of rodzaj's flags came.
bool CzekajNa(QSignalSpy& spy, const QString& folder, const QString& nazwa, int rodzaj,
              int ms = 5000) {
    QElapsedTimer t;
    t.start();
    for (;;) {
        for (const QList<QVariant>& s : spy)
            if (s.at(0).toString() == folder && s.at(1).toString() == nazwa &&
                (s.at(2).toInt() & rodzaj) == rodzaj)
                return true;
        if (t.elapsed() >= ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

class Obserwacja : public ::testing::Test {
protected:
    void SetUp() override {
        folder = dir.path() + QStringLiteral("/Zupy/");
        QDir().mkpath(folder);
        Zapisz(folder + QStringLiteral("Rosół.txt"), "kura");
    }
    QTemporaryDir dir;
    QString folder;
    ObserwacjaFolderow o;
};

// What each change is told as: the entry's name and what happened to it.
TEST_F(Obserwacja, NazywaWpisIRodzajZmiany) {
    ASSERT_TRUE(o.Dodaj(folder));
    using O = ObserwacjaFolderow;
    const struct {
        const char* nazwa;
        std::function<void()> zmien;
        QString wpis;
        int rodzaj;
    } przypadki[] = {
        {"zapis w miejscu",
         [&] { Zapisz(folder + QStringLiteral("Rosół.txt"), ", seler", QIODevice::Append); },
         QStringLiteral("Rosół.txt"), O::Zapis},
        {"czas ustawiony",
         [&] {
             QFile f(folder + QStringLiteral("Rosół.txt"));
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000),
                                       QFileDevice::FileModificationTime));
         },
         QStringLiteral("Rosół.txt"), O::Zapis},
        {"nowy plik", [&] { Zapisz(folder + QStringLiteral("Barszcz.txt"), "buraki"); },
         QStringLiteral("Barszcz.txt"), O::Wpis},
        {"nowy folder", [&] { ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("Kremy"))); },
         QStringLiteral("Kremy"), O::Wpis | O::Podfolder},
        {"przemianowany, stara nazwa",
         [&] {
             ASSERT_TRUE(QFile::rename(folder + QStringLiteral("Rosół.txt"),
                                       folder + QStringLiteral("Rosół 2.txt")));
         },
         QStringLiteral("Rosół.txt"), O::Wpis},
        {"usuniety", [&] { ASSERT_TRUE(QFile::remove(folder + QStringLiteral("Rosół 2.txt"))); },
         QStringLiteral("Rosół 2.txt"), O::Wpis},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        QSignalSpy zmiany(&o, &ObserwacjaFolderow::Zmiana);
        p.zmien();
        EXPECT_TRUE(CzekajNa(zmiany, folder, p.wpis, p.rodzaj));
    }
}

// A folder reached by two paths (a link and where it leads) has one watch for both: each
// path is told, and taking one off leaves the other watched.
TEST_F(Obserwacja, DwieDrogiDoFolderu) {
    const QString link = dir.path() + QStringLiteral("/Zupy-link/");
    ASSERT_TRUE(QFile::link(folder.chopped(1), link.chopped(1)));
    ASSERT_TRUE(o.Dodaj(folder));
    ASSERT_TRUE(o.Dodaj(link));
    EXPECT_EQ(o.Liczba(), 2);
    QSignalSpy zmiany(&o, &ObserwacjaFolderow::Zmiana);
    Zapisz(folder + QStringLiteral("Barszcz.txt"), "buraki");
    EXPECT_TRUE(CzekajNa(zmiany, folder, QStringLiteral("Barszcz.txt"), ObserwacjaFolderow::Wpis));
    EXPECT_TRUE(CzekajNa(zmiany, link, QStringLiteral("Barszcz.txt"), ObserwacjaFolderow::Wpis));
    o.Usun(link);
    EXPECT_FALSE(o.Obserwuje(link));
    zmiany.clear();
    Zapisz(folder + QStringLiteral("Żurek.txt"), "zakwas");
    EXPECT_TRUE(CzekajNa(zmiany, folder, QStringLiteral("Żurek.txt"), ObserwacjaFolderow::Wpis));
    for (const QList<QVariant>& s : zmiany)
        EXPECT_NE(s.at(0).toString(), link);
}

// A removed folder is told as a whole and its watch is over; a missing folder or a file
// cannot be watched.
TEST_F(Obserwacja, UsunietyFolderIBledneSciezki) {
    EXPECT_FALSE(o.Dodaj(dir.path() + QStringLiteral("/brak/")));
    EXPECT_FALSE(o.Dodaj(folder + QStringLiteral("Rosół.txt")));
    EXPECT_EQ(o.Liczba(), 0);
    ASSERT_TRUE(o.Dodaj(folder));
    QSignalSpy zmiany(&o, &ObserwacjaFolderow::Zmiana);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_TRUE(CzekajNa(zmiany, folder, QString(), ObserwacjaFolderow::Wpis));
    QElapsedTimer t;
    t.start();
    while (o.Obserwuje(folder) && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(o.Obserwuje(folder));
    EXPECT_EQ(o.Liczba(), 0);
    // Made again under the same name, it can be watched again.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(o.Dodaj(folder));
}

// A folder moved away keeps its watch for the path it went to only when that path is
// watched; the path it left is free for a folder made there later.
TEST_F(Obserwacja, PrzeniesionyFolderZwalniaSciezke) {
    ASSERT_TRUE(o.Dodaj(folder));
    const QString stary = dir.path() + QStringLiteral("/Stare/");
    QSignalSpy zmiany(&o, &ObserwacjaFolderow::Zmiana);
    ASSERT_TRUE(QDir().rename(folder, stary));
    EXPECT_TRUE(CzekajNa(zmiany, folder, QString(), ObserwacjaFolderow::Wpis));
    EXPECT_FALSE(o.Obserwuje(folder));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(o.Dodaj(folder));
    zmiany.clear();
    Zapisz(folder + QStringLiteral("Barszcz.txt"), "buraki");
    Zapisz(stary + QStringLiteral("Rosół.txt"), ", seler", QIODevice::Append);
    EXPECT_TRUE(CzekajNa(zmiany, folder, QStringLiteral("Barszcz.txt"), ObserwacjaFolderow::Wpis));
    // The old folder is watched by no path now: nothing of it is told.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    for (const QList<QVariant>& s : zmiany)
        EXPECT_NE(s.at(1).toString(), QStringLiteral("Rosół.txt"));
}

} // namespace
