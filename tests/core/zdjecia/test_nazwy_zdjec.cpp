#include "zdjecia/NazwyZdjec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The digits after the marker decide whether a name is a photo at all and which number.
TEST(NazwyZdjec, NumerZCyfr) {
    const struct {
        const char* cyfry;
        int numer;
    } przypadki[] = {
        {"0", 0},
        {"7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"2147483648", -1}, // beyond the range: a photo, without a usable number
        {"99999999999", -1},
        {"", -2},
        {"x", -2},
        {"1x", -2},
        {"-1", -2}, // no sign: the list never writes one
        {"+1", -2},
        {" 1", -2},
        {"1 ", -2},
        {"\xd9\xa3", -2}, // an Arabic-Indic digit is not a photo number
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(NumerZCyfr(QString::fromUtf8(p.cyfry)), p.numer) << p.cyfry;
}

// A name the list writes for a new photo is read back as that photo, by the folder listing
// and by the file-name rule alike.
TEST(NazwyZdjec, NazwaZdjeciaCzytanaZPowrotem) {
    QTemporaryDir dir;
    const QString baza = dir.path() + QDir::separator() + QStringLiteral("Zupa_!picId!5");
    for (const qint64 numer : {0LL, 3LL, 2147483647LL}) {
        const QString plik = NazwaZdjecia(baza, numer);
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        const QList<ZdjeciePrzepisu> zdjecia = ZdjeciaPrzepisu(baza);
        ASSERT_EQ(zdjecia.size(), 1) << numer;
        EXPECT_EQ(zdjecia[0].Plik, plik);
        EXPECT_EQ(zdjecia[0].Numer, numer);
        bool znaleziony = false;
        for (const WlascicielZdjecia& w : WlascicieleZdjecia(plik.mid(dir.path().size() + 1)))
            znaleziony |=
                w.Przepis == QStringLiteral("Zupa_!picId!5") && w.Numerowany && w.Numer == numer;
        EXPECT_TRUE(znaleziony) << numer;
        QFile::remove(plik);
    }
}
