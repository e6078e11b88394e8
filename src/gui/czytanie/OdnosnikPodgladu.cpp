/*
 * Sorts links by URL scheme into those that may be opened and those refused, and words the status
 * text for both.
 */
#include "czytanie/OdnosnikPodgladu.h"

bool OdnosnikDoOtwarcia(const QUrl& adres) {
    if (!adres.isValid())
        return false;
    const QString schemat = adres.scheme().toLower();
    // Whole schemes are compared, so a relative address, whose scheme is empty, is refused.
    return schemat == QStringLiteral("http") || schemat == QStringLiteral("https") ||
           schemat == QStringLiteral("mailto");
}

QString TekstOtwieranegoOdnosnika(const QUrl& adres) {
    return QString::fromUtf16(u"Otwieranie odnośnika: ") + adres.toDisplayString();
}

QString TekstOdrzuconegoOdnosnika(const QUrl& adres) {
    return QString::fromUtf16(u"Nie otwarto odnośnika (otwierane są tylko adresy http, https "
                              u"i mailto): ") +
           adres.toDisplayString();
}
