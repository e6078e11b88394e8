#include "ListaKatalogu.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

// A listing asked for the files' states takes them many at a time (io_uring where the system
// allows it): each must be what a look at that one file gives, across more files than one
// batch holds, with links, a broken link, a folder, a name that is not UTF-8 and a file whose
// time was set back.
TEST(ListaKatalogu, StanyPlikowJakZJednegoSpojrzenia) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString f = dir.path() + QLatin1Char('/');
    for (int i = 0; i < 150; ++i) {
        QFile p(f + QStringLiteral("Przepis %1.txt").arg(i));
        ASSERT_TRUE(p.open(QIODevice::WriteOnly));
        p.write(QByteArray(i, 'x'));
    }
    // Set back to a second in the past with the same size: only the status time tells.
    const QByteArray cofniety = QFile::encodeName(f + QStringLiteral("Przepis 7.txt"));
    const timeval dawno[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimes(cofniety.constData(), dawno), 0);
    ASSERT_TRUE(QDir().mkdir(f + QStringLiteral("Zupy")));
    ASSERT_TRUE(QFile::link(f + QStringLiteral("Przepis 3.txt"), f + QStringLiteral("Skrót.txt")));
    ASSERT_TRUE(QFile::link(f + QStringLiteral("brak"), f + QStringLiteral("Zerwany.txt")));
    const QByteArray zlaNazwa = QFile::encodeName(f) + "Z\xff\xfe.txt";
    {
        FILE* c = ::fopen(zlaNazwa.constData(), "w");
        ASSERT_NE(c, nullptr);
        ::fputs("abc", c);
        ::fclose(c);
    }

    std::map<QString, WpisKatalogu> wpisy;
    ASSERT_TRUE(ListujKatalog(
        f,
        [&](const WpisKatalogu& w) {
            wpisy[w.Nazwa] = w;
            return true;
        },
        true));
    EXPECT_EQ(wpisy.size(), 154u);
    int zwyklych = 0;
    for (const auto& [nazwa, w] : wpisy) {
        if (w.NazwaNieznana)
            continue; // its decoded name names no file
        StanPliku stan;
        const bool zwykly = StanPlikuNaDysku(f + nazwa, stan);
        EXPECT_EQ(w.PlikZwykly, zwykly) << nazwa.toStdString();
        if (zwykly) {
            ++zwyklych;
            EXPECT_EQ(w.Stan, stan) << nazwa.toStdString();
        }
    }
    EXPECT_EQ(zwyklych, 151); // the files and the link to one of them
    EXPECT_TRUE(wpisy[QStringLiteral("Zupy")].Folder);
    EXPECT_TRUE(wpisy[QStringLiteral("Skrót.txt")].Dowiazanie);
    EXPECT_FALSE(wpisy[QStringLiteral("Zerwany.txt")].PlikZwykly);
    EXPECT_EQ(wpisy[QStringLiteral("Przepis 7.txt")].Stan.Zmiana, 1000000000LL * 1000000000LL);
    EXPECT_EQ(wpisy[QStringLiteral("Przepis 149.txt")].Stan.Rozmiar, 149);
    // The name that is not UTF-8 is listed with its state, marked.
    int nieznanych = 0;
    for (const auto& [nazwa, w] : wpisy)
        if (w.NazwaNieznana) {
            ++nieznanych;
            EXPECT_TRUE(w.PlikZwykly);
            EXPECT_EQ(w.Stan.Rozmiar, 3);
        }
    EXPECT_EQ(nieznanych, 1);

    // A listing that is stopped stops.
    int widziane = 0;
    ListujKatalog(f, [&](const WpisKatalogu&) { return ++widziane < 5; }, true);
    EXPECT_EQ(widziane, 5);
    // The temporary folder cannot name it to remove it.
    ::unlink(zlaNazwa.constData());
}
