/*
 * Formats a label and four version numbers, the program's own coming from the TP_WERSJA values.
 */
#include "teksty/OpisWersji.h"

#include "WersjaProgramu.h"
#include "teksty/Formatuj.h"

QString OpisWersji(const QString& etykieta, int glowna, int poboczna, int wydanie, int kompilacja) {
    return Formatuj(QStringLiteral("%S: %d.%d.%d.%d"),
                    {etykieta, QString::number(glowna), QString::number(poboczna),
                     QString::number(wydanie), QString::number(kompilacja)});
}

QString OpisWersjiProgramu(const QString& etykieta) {
    return OpisWersji(etykieta, TP_WERSJA_1, TP_WERSJA_2, TP_WERSJA_3, TP_WERSJA_4);
}

bool WersjaPrzedWydaniem() {
    return TP_WERSJA_1 == 0;
}
