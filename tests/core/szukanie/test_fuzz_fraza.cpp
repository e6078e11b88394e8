// Replays the search phrase's fuzz inputs (seed corpus and every crash found) in the
// ordinary build.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdint>

int FuzzFraza(const uint8_t* dane, size_t rozmiar);

TEST(FuzzFraza, PowtorkaKorpusu) {
    int wejsc = 0;
    for (const char* podfolder : {"corpus", "crashes"}) {
        const QDir folder(QStringLiteral(TP_FUZZ_FRAZA) + QLatin1Char('/') +
                          QLatin1String(podfolder));
        for (const QString& nazwa : folder.entryList(QDir::Files, QDir::Name)) {
            QFile f(folder.filePath(nazwa));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nazwa.toStdString();
            const QByteArray b = f.readAll();
            EXPECT_EQ(FuzzFraza(reinterpret_cast<const uint8_t*>(b.constData()),
                                static_cast<size_t>(b.size())),
                      0);
            ++wejsc;
        }
    }
    EXPECT_GE(wejsc, 8);
    // Inputs too large for a seed file: ten thousand characters.
    for (const QByteArray& b : {QByteArray(10000, 'x'), QByteArray(10000, '"'),
                                QByteArray("+a ").repeated(3333), QByteArray(10000, '\xc5')})
        EXPECT_EQ(FuzzFraza(reinterpret_cast<const uint8_t*>(b.constData()),
                            static_cast<size_t>(b.size())),
                  0);
}
