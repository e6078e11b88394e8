/*
 * Checks that a version description is the label, a colon and four numbers joined by dots, that an
 * empty label still leaves the colon, and that OpisWersjiProgramu takes its numbers from the
 * TP_WERSJA macros.
 */
#include "WersjaProgramu.h"
#include "teksty/OpisWersji.h"

#include <gtest/gtest.h>

TEST(OpisWersji, EtykietaDwukropekINumery) {
    EXPECT_EQ(OpisWersji(QStringLiteral("Wersja"), 2, 1, 0, 57),
              QStringLiteral("Wersja: 2.1.0.57"));
    EXPECT_EQ(OpisWersji(QString(), 10, 0, 3, 0), QStringLiteral(": 10.0.3.0"));
    EXPECT_EQ(OpisWersjiProgramu(QStringLiteral("V")), QStringLiteral("V: %1.%2.%3.%4")
                                                           .arg(TP_WERSJA_1)
                                                           .arg(TP_WERSJA_2)
                                                           .arg(TP_WERSJA_3)
                                                           .arg(TP_WERSJA_4));
}
