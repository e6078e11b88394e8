#include "obserwacja/ObserwatorKsiazki.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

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

} // namespace
