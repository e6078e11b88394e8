/*
 * Drives two timers through pausing, ending, extending and cancelling on a clock set by hand, in
 * milliseconds, so nothing waits. Each Tik call lets the timers catch up with the time just set.
 */
#include "gotowanie/Minutniki.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

TEST(Minutniki, OdliczanieWstrzymanieIDodatkowaMinuta) {
    qint64 teraz = 0;
    Minutniki m;
    // Captured by reference, so assigning teraz moves the clock.
    m.Zegar = [&teraz] { return teraz; };
    QSignalSpy zakonczone(&m, &Minutniki::Zakonczyl);
    const int a = m.Dodaj(QStringLiteral("20 s"), 20, QStringLiteral("Krem"), 1);
    const int b = m.Dodaj(QStringLiteral("1 min"), 60, QStringLiteral("Krem"), 2);
    EXPECT_EQ(m.Odliczajace(), 2);

    teraz = 5000;
    m.Wstrzymaj(a);
    teraz = 50000; // paused time does not count
    m.Tik();
    EXPECT_EQ(m.Zostalo(a), 15000);
    EXPECT_EQ(m.Zostalo(b), 10000);
    EXPECT_EQ(zakonczone.count(), 0);
    // Resumed at 50000 with 15 s left, timer a is due at 65000, so at 60000 b ends alone.
    m.Wznow(a);

    teraz = 60000;
    m.Tik();
    ASSERT_EQ(zakonczone.count(), 1);
    EXPECT_EQ(zakonczone.at(0).at(0).toInt(), b);
    EXPECT_TRUE(m.Znajdz(b)->Zakonczony);
    EXPECT_EQ(m.Zostalo(b), 0);
    m.Tik(); // told once
    EXPECT_EQ(zakonczone.count(), 1);

    m.DodajMinute(a); // 5 s left + 60 s
    EXPECT_EQ(m.Zostalo(a), 65000);
    m.DodajMinute(b); // a finished one runs again
    EXPECT_FALSE(m.Znajdz(b)->Zakonczony);
    EXPECT_EQ(m.Zostalo(b), 60000);

    m.Anuluj(a);
    EXPECT_EQ(m.Znajdz(a), nullptr);
    EXPECT_EQ(m.Odliczajace(), 1);
    // Timer b was restarted at 60000 for 60 s, so it ends at exactly this moment; the cancelled a
    // adds no signal.
    teraz = 120000;
    m.Tik();
    EXPECT_EQ(zakonczone.count(), 2);
    EXPECT_EQ(m.Odliczajace(), 0);
}
