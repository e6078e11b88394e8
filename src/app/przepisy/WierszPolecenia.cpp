/*
 * Separates the options common to all verbs from the rest of the command line and finds the data
 * folder to work on. What is not recognised passes through in Reszta, unjudged and in order.
 */
#include "WierszPolecenia.h"

#include "Polecenia.h"

#include "WersjaProgramu.h"
#include "ustawienia/FolderyDanych.h"

#include <QDir>

WierszPolecenia CzytajWiersz(const QStringList& argumenty) {
    WierszPolecenia w;
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        if (a == QStringLiteral("--help") || a == QStringLiteral("-h")) {
            // Reading goes on, so a later --version or faulty --dane still decides.
            w.Pomoc = true;
        } else if (a == QStringLiteral("--version")) {
            Wypisz(QStringLiteral("przepisy (Tarvel Przepisy) " TP_WERSJA "\n"));
            w.Koniec = KodZnaleziono;
            return w;
        } else if (a == QStringLiteral("--dane")) {
            if (i + 1 >= argumenty.size()) {
                WypiszBlad(QStringLiteral("przepisy: --dane wymaga nazwy folderu\n"));
                w.Koniec = KodBledu;
                return w;
            }
            w.Dane = argumenty[++i];
        } else if (a.startsWith(QStringLiteral("--dane="))) {
            // Skips the seven characters of "--dane=".
            w.Dane = a.mid(7);
        } else {
            w.Reszta << a;
        }
    }
    return w;
}

Ksiazka UstalFolderyPolecenia(const QString& dane) {
    // An empty "--dane=" therefore acts as if the option were absent.
    if (!dane.isEmpty())
        return Ksiazka::ZFolderu(dane);
    QString zapisany;
    const Wynik konfiguracja = WczytajKonfiguracjeFolderow(zapisany);
    // These errors are only reported; the command continues with the folder in zapisany.
    for (const OpisBledu& blad : konfiguracja.Bledy())
        WypiszBlad(QStringLiteral("przepisy: ") + blad.Tekst() + QLatin1Char('\n'));
    return Ksiazka::ZFolderu(zapisany);
}
