/*
 * Reduces ingredient names to keys that can be compared directly, dropping a closing comment first
 * and collapsing runs of blanks last.
 */
#include "zakupy/PorownanieSkladnikow.h"

#include "szukanie/WielkoscLiter.h"

QString KluczPorownania(const QString& nazwa) {
    return ZlozDoSzukania(NazwaBezKomentarza(nazwa)).simplified();
}

QString NazwaBezKomentarza(const QString& nazwa) {
    QString t = nazwa.trimmed();
    if (t.endsWith(QLatin1Char(')'))) {
        // A name that is nothing but a comment, such as "(sól)", stays whole, so the result does
        // not become empty.
        const qsizetype otwarcie = t.lastIndexOf(QLatin1Char('('));
        if (otwarcie > 0)
            t = t.left(otwarcie).trimmed();
    }
    return t;
}
