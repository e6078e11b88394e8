/*
 * Fills the template in one pass; inserted arguments are not scanned again, so a % inside one
 * stays as it is.
 */
#include "teksty/Formatuj.h"

QString Formatuj(const QString& szablon, const QStringList& argumenty) {
    QString wynik;
    wynik.reserve(szablon.size() + 32);
    qsizetype nastepny = 0;
    for (qsizetype i = 0; i < szablon.size(); ++i) {
        const QChar z = szablon.at(i);
        if (z != QLatin1Char('%') || i + 1 >= szablon.size()) {
            wynik += z;
            continue;
        }
        const QChar typ = szablon.at(i + 1);
        if (typ == QLatin1Char('%')) {
            wynik += z;
            ++i;
        } else if (typ == QLatin1Char('s') || typ == QLatin1Char('S') || typ == QLatin1Char('d')) {
            if (nastepny < argumenty.size())
                wynik += argumenty.at(nastepny);
            ++nastepny;
            ++i;
        } else {
            // Only the % is copied here; the next pass copies the character after it, so "%x"
            // stays "%x".
            wynik += z;
        }
    }
    return wynik;
}
