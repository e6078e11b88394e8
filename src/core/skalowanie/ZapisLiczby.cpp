/*
 * Rounds a quantity and writes it out, both through one rounding function so that number and text
 * agree.
 */
#include "skalowanie/ZapisLiczby.h"

#include <cmath>

double ZaokraglonaLiczba(double liczba, bool doCalych) {
    if (doCalych && liczba >= 10)
        return std::round(liczba);
    return std::round(liczba * 100) / 100;
}

QString ZapiszLiczbe(double liczba, bool doCalych) {
    const double r = ZaokraglonaLiczba(liczba, doCalych);
    QString t = QString::number(r, 'f', 2);
    // A finite number has its point here, which stops the loop: "10.00" becomes "10.", not "1".
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    if (t == QStringLiteral("-0"))
        t = QStringLiteral("0");
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}
