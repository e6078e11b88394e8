/*
 * Takes a scaling option out of a verb's argument list and turns it into a request. Each argument
 * is compared with the table of option names, and the matching row's reader parses the value. What
 * is no scaling option stays in its order for the verb to judge.
 */
#include "OpcjeSkalowania.h"

#include "Polecenia.h"

namespace {

struct Opcja {
    const char* Nazwa;
    OdczytZadania (*Czytaj)(const QString&);
};

const Opcja Opcje[] = {
    {"--porcje", &CzytajPorcje},
    {"--razy", &CzytajMnoznik},
    {"--skladnik", &CzytajSkladnik},
};

} // namespace

// The arguments are replaced only on success. After a failure zadanie may still hold the first
// option's request, so callers must stop on false.
bool WyjmijOpcjeSkalowania(QStringList& argumenty, const char* werb,
                           std::optional<ZadanieSkalowania>& zadanie) {
    const QString przedrostek = QStringLiteral("przepisy %1: ").arg(QString::fromLatin1(werb));
    zadanie.reset();
    QStringList reszta;
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        const Opcja* opcja = nullptr;
        QString wartosc;
        bool maWartosc = false;
        for (const Opcja& o : Opcje) {
            const QString nazwa = QString::fromLatin1(o.Nazwa);
            // A name must match whole or be followed by "=", so "--razyX 2" is left among the
            // other arguments.
            if (a == nazwa) {
                opcja = &o;
                if (i + 1 < argumenty.size()) {
                    // Steps over the value, so "--razy 2" uses up both arguments and the 2 is not
                    // taken for a recipe key.
                    wartosc = argumenty[++i];
                    maWartosc = true;
                }
            } else if (a.startsWith(nazwa + QLatin1Char('='))) {
                opcja = &o;
                wartosc = a.mid(nazwa.size() + 1);
                maWartosc = true;
            }
        }
        if (!opcja) {
            reszta << a;
            continue;
        }
        if (!maWartosc) {
            WypiszBlad(
                przedrostek +
                QStringLiteral("%1 wymaga wartości\n").arg(QString::fromLatin1(opcja->Nazwa)));
            return false;
        }
        // Repeating the same option is refused as well.
        if (zadanie) {
            WypiszBlad(przedrostek + QStringLiteral("podaj tylko jedną z opcji --porcje, --razy "
                                                    "i --skladnik\n"));
            return false;
        }
        const OdczytZadania odczyt = opcja->Czytaj(wartosc);
        if (!odczyt.Zadanie) {
            WypiszBlad(przedrostek + odczyt.Blad.Tekst() + QLatin1Char('\n'));
            return false;
        }
        zadanie = odczyt.Zadanie;
    }
    argumenty = reszta;
    return true;
}
