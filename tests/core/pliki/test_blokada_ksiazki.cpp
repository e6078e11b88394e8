#include "FolderTestowy.h"
#include "pliki/BlokadaKsiazki.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

// A lock file as QLockFile writes it, for a process that is not this one.
void ZapiszBlokade(const QString& plik, qint64 pid, const QString& aplikacja) {
    QDir().mkpath(QFileInfo(plik).absolutePath());
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::number(pid) + '\n' + aplikacja.toUtf8() + '\n' +
            QSysInfo::machineHostName().toUtf8() + '\n');
}

} // namespace

// One program owns a data root: a live other process keeps it (and is named), one that is
// gone leaves it to be taken, windows of this process share it, another data root is free.
TEST(BlokadaKsiazki, JedenWlascicielNaKsiazke) {
    PlatformaTestowa platforma;
    QTemporaryDir dane;
    const QString folder = dane.path() + QStringLiteral("/");
    const QString plik = BlokadaKsiazki::Plik(folder);
    EXPECT_TRUE(plik.startsWith(QDir::fromNativeSeparators(platforma.Stan)));
    EXPECT_FALSE(plik.startsWith(dane.path()));

    QProcess zywy;
    zywy.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(zywy.waitForStarted());
    // A process id that was running a moment ago and no longer is.
    QProcess martwy;
    martwy.start(QStringLiteral("true"), {});
    ASSERT_TRUE(martwy.waitForStarted());
    const qint64 pidMartwego = martwy.processId();
    ASSERT_TRUE(martwy.waitForFinished());

    const struct {
        const char* opis;
        std::function<void()> przygotuj;
        bool zajeta;
        qint64 pid;
    } przypadki[] = {
        {"wolna", [] {}, true, 0},
        {"żywy inny program",
         [&] { ZapiszBlokade(plik, zywy.processId(), QStringLiteral("sleep")); }, false,
         zywy.processId()},
        {"program, którego już nie ma",
         [&] { ZapiszBlokade(plik, pidMartwego, QStringLiteral("true")); }, true, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QFile::remove(plik);
        p.przygotuj();
        BlokadaKsiazki b(folder);
        EXPECT_EQ(b.Zajmij(), p.zajeta);
        EXPECT_TRUE(b.Blad().isEmpty()) << b.Blad().toStdString();
        EXPECT_EQ(b.PidWlasciciela(), p.pid);
        if (!p.zajeta) {
            EXPECT_EQ(b.KomputerWlasciciela(), QSysInfo::machineHostName());
        }
    }
    zywy.kill();
    zywy.waitForFinished();

    QFile::remove(plik);
    {
        BlokadaKsiazki pierwsza(folder);
        ASSERT_TRUE(pierwsza.Zajmij());
        // A second window of this program shares the lock.
        BlokadaKsiazki druga(folder);
        EXPECT_TRUE(druga.Zajmij());
        // Another data root is another lock.
        QTemporaryDir inne;
        BlokadaKsiazki inna(inne.path() + QStringLiteral("/"));
        EXPECT_TRUE(inna.Zajmij());
        EXPECT_NE(BlokadaKsiazki::Plik(inne.path() + QStringLiteral("/")), plik);
        // Another program sees the lock with this process's id.
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
    }
    // The last window gone, the lock goes with it.
    EXPECT_FALSE(QFile::exists(plik));
}
