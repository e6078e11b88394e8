/*
 * Checks the server's access key, in its plain and cookie forms, and the limiter that blocks an
 * address after too many wrong attempts. The limiter is given the time in milliseconds with each
 * call, so its window is tested with plain numbers and no waiting.
 */
#include "serwer/DostepSerwera.h"
#include "serwer/OgranicznikProb.h"

#include <gtest/gtest.h>

#include <QSet>

TEST(DostepSerwera, KluczeLosoweIPorownywaneCale) {
    QSet<QByteArray> klucze;
    for (int i = 0; i < 50; ++i) {
        const QByteArray k = DostepSerwera::NowyKlucz();
        EXPECT_TRUE(DostepSerwera::KluczPoprawny(k)) << k.constData();
        klucze.insert(k);
    }
    EXPECT_EQ(klucze.size(), 50);

    DostepSerwera d("0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(d.Pasuje("0123456789abcdef0123456789abcdef"));
    // One wrong last character, one missing and one extra: a comparison of only the common
    // beginning would let the last two through.
    EXPECT_FALSE(d.Pasuje("0123456789abcdef0123456789abcdee"));
    EXPECT_FALSE(d.Pasuje("0123456789abcdef0123456789abcde"));
    EXPECT_FALSE(d.Pasuje("0123456789abcdef0123456789abcdef0"));
    EXPECT_FALSE(d.Pasuje(""));
    d.UstawKlucz("ffffffffffffffffffffffffffffffff");
    EXPECT_FALSE(d.Pasuje("0123456789abcdef0123456789abcdef"));
    // A server with an empty key matches nothing, not even an empty key.
    EXPECT_FALSE(DostepSerwera(QByteArray()).Pasuje(""));
}

TEST(DostepSerwera, Ciasteczka) {
    const QByteArray ustaw = DostepSerwera::UstawCiasteczko("abc");
    EXPECT_TRUE(ustaw.startsWith("tp_klucz=abc;"));
    EXPECT_TRUE(ustaw.contains("HttpOnly"));
    EXPECT_TRUE(ustaw.contains("SameSite=Strict"));
    EXPECT_EQ(DostepSerwera::KluczZCiasteczek("a=1; tp_klucz=xyz; b=2"), QByteArray("xyz"));
    EXPECT_EQ(DostepSerwera::KluczZCiasteczek("a=1"), std::nullopt);
    // The cookie's name has to match whole; this one merely ends with it.
    EXPECT_EQ(DostepSerwera::KluczZCiasteczek("xtp_klucz=1"), std::nullopt);
}

TEST(OgranicznikProb, DwudziestyBladBlokujeNaMinute) {
    OgranicznikProb o;
    const QString a = QStringLiteral("192.168.1.23");
    for (int i = 0; i < OgranicznikProb::Limit - 1; ++i)
        o.Blad(a, 1000 + i);
    EXPECT_FALSE(o.Zablokowany(a, 2000));
    o.Blad(a, 2000);
    EXPECT_TRUE(o.Zablokowany(a, 2001));
    EXPECT_FALSE(o.Zablokowany(QStringLiteral("192.168.1.24"), 2001));
    // The block runs from the last error, at 2000. The earlier ones, from 1000 on, are already
    // older than the window here, yet the address stays blocked until exactly 2000 + OknoMs.
    EXPECT_TRUE(o.Zablokowany(a, 2000 + OgranicznikProb::OknoMs - 1));
    EXPECT_FALSE(o.Zablokowany(a, 2000 + OgranicznikProb::OknoMs));
}

TEST(OgranicznikProb, BledyStarszeNizMinutaSieNieLicza) {
    OgranicznikProb o;
    const QString a = QStringLiteral("10.0.0.2");
    for (int i = 0; i < 40; ++i)
        o.Blad(a, qint64(i) * 4000); // one every four seconds: 15 within any minute
    EXPECT_FALSE(o.Zablokowany(a, 40 * 4000));
}

TEST(OgranicznikProb, PamiecOgraniczona) {
    OgranicznikProb o;
    // Three times the address bound, all different, so old entries have to give way while new ones
    // are still counted.
    for (int i = 0; i < OgranicznikProb::NajwiecejAdresow * 3; ++i)
        o.Blad(QString::number(i), 5);
    // Still working: a blocked address stays blocked after the flood.
    for (int i = 0; i < OgranicznikProb::Limit; ++i)
        o.Blad(QStringLiteral("x"), 10);
    EXPECT_TRUE(o.Zablokowany(QStringLiteral("x"), 11));
}
