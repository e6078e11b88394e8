#include "zakupy/PorownanieSkladnikow.h"

#include "szukanie/WielkoscLiter.h"

QString KluczPorownania(const QString& nazwa) {
    const QString rozlozony = BezWielkosciLiter(NazwaBezKomentarza(nazwa))
                                  .normalized(QString::NormalizationForm_D);
    QString wynik;
    wynik.reserve(rozlozony.size());
    for (const QChar z : rozlozony) {
        if (z.category() == QChar::Mark_NonSpacing)
            continue;
        // The one Polish letter whose stroke is no combining mark.
        wynik += z == QChar(0x0142) ? QLatin1Char('l') : z;
    }
    return wynik.simplified();
}

QString NazwaBezKomentarza(const QString& nazwa) {
    QString t = nazwa.trimmed();
    if (t.endsWith(QLatin1Char(')'))) {
        const qsizetype otwarcie = t.lastIndexOf(QLatin1Char('('));
        if (otwarcie > 0)
            t = t.left(otwarcie).trimmed();
    }
    return t;
}
