#include "GlebokieFoldery.h"
#include "pamiec/PamiecSzukania.h"
#include "pamiec/SzukanieZPamiecia.h"
#include "przepisy/PlikPrzepisu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A chain of folders under folder whose path grows past what the system takes (about 6,000
// bytes against 4,096): the scan cannot read the deepest ones.
void ZrobGleboki(const QString& folder, const QByteArray& nazwa) {
    int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    for (int i = 0; i < 60; ++i) {
        ASSERT_EQ(::mkdirat(fd, nazwa.constData(), 0700), 0);
        const int nastepny = ::openat(fd, nazwa.constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        ASSERT_GE(nastepny, 0);
        fd = nastepny;
    }
    ::close(fd);
}

// A search trusting the marks lists no folder, yet names the folders the latest listing of
// each place could not read, and forgets them once they are gone.
TEST(PominieteWPamieci, SzukanieZOznaczenNazywaPominiete) {
    QTemporaryDir dir;
    const QString przepisy = dir.path() + QStringLiteral("/Przepisy/");
    const QString zupy = przepisy + QStringLiteral("Zupy/");
    ASSERT_TRUE(QDir().mkpath(zupy));
    RecipeData d;
    d.Skladniki = QStringLiteral("buraki");
    {
        QFile f(zupy + QStringLiteral("Barszcz.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TrescPlikuPrzepisu(d));
    }
    PamiecSzukania pamiec(przepisy, dir.path() + QStringLiteral("/szukanie.pamiec"));
    pamiec.Wczytaj();
    ASSERT_TRUE(pamiec.Przejrzyj(przepisy, {}));
    const ZapytanieSzukania z{QStringLiteral("buraki"), true, true, true, false};
    EXPECT_TRUE(SzukajWPamieci(pamiec, z).Pominiete.isEmpty());

    const QByteArray nazwa(100, 'k');
    ZrobGleboki(zupy, nazwa);
    const QString gleboki = zupy + QString::fromLatin1(nazwa);
    pamiec.OznaczZmienione({gleboki});
    const WynikSzukania w = SzukajWPamieci(pamiec, z);
    EXPECT_EQ(w.Drzewo.LiczbaPrzepisow(), 1);
    ASSERT_EQ(w.Pominiete.size(), 1);
    EXPECT_TRUE(w.Pominiete.front().startsWith(gleboki + QLatin1Char('/')));
    // Nothing marked since: still named.
    EXPECT_EQ(SzukajWPamieci(pamiec, z).Pominiete, w.Pominiete);
    // A whole check finds the same.
    EXPECT_EQ(SzukajSprawdzajac(pamiec, z).Pominiete, w.Pominiete);

    const int fd = ::open(QFile::encodeName(zupy).constData(), O_RDONLY | O_DIRECTORY);
    UsunPrzezDeskryptory(fd, nazwa.constData());
    ::close(fd);
    pamiec.OznaczZmienione({gleboki});
    EXPECT_TRUE(SzukajWPamieci(pamiec, z).Pominiete.isEmpty());
}

} // namespace
