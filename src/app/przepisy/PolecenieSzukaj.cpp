/*
 * Turns the arguments of the szukaj verb into one query, runs it over the recipe folder and prints
 * the key of each recipe found. The arguments are checked in full before the folder is looked at,
 * so a mistyped option costs no search. The search returns a tree, which WypiszKlucze walks to
 * build the output in one string. Errors go through Blad and end the command, while folders that
 * could not be read are named but leave the exit status to the number of recipes found.
 */
#include "Polecenia.h"

#include "pamiec/PamiecSzukania.h"
#include "pamiec/SzukanieZPamiecia.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "szukanie/SzukaniePrzepisow.h"
#include "ustawienia/FolderyDanych.h"

#include <QFileInfo>

#include <optional>

namespace {

// Walks the tree depth first, in the order Dzieci gives, and adds one line per recipe. Categories
// add no line of their own; a recipe Rosół in Zupy comes out as "Zupy/Rosół".
void WypiszKlucze(const DrzewoPrzepisow& d, int rodzic, QString& wynik) {
    for (int w : d.Dzieci(rodzic)) {
        if (d.Rodzaj(w) == WezelPrzepis)
            wynik += d.SciezkaWezla(w, QLatin1Char('/')) + QLatin1Char('\n');
        else
            WypiszKlucze(d, w, wynik);
    }
}

// Returns the error status so that a caller can report and leave in one statement.
int Blad(const QString& tekst) {
    WypiszBlad(QStringLiteral("przepisy szukaj: ") + tekst + QLatin1Char('\n'));
    return KodBledu;
}

} // namespace

int PolecenieSzukaj(const ArgumentyPolecenia& a) {
    ZapytanieSzukania z;
    bool wybrano = false;
    std::optional<QString> fraza;
    bool koniecOpcji = false;
    for (const QString& arg : a.Argumenty) {
        // After "--" a phrase may itself begin with two dashes. A second "--" is then taken as the
        // phrase.
        if (!koniecOpcji && arg == QStringLiteral("--")) {
            koniecOpcji = true;
            continue;
        }
        if (!koniecOpcji && arg.startsWith(QStringLiteral("--"))) {
            // The option is mapped to the field it switches on; a null pointer marks an unknown
            // option.
            bool* flaga = arg == QStringLiteral("--nazwy")       ? &z.WNazwach
                          : arg == QStringLiteral("--przepisy")  ? &z.WPrzepisach
                          : arg == QStringLiteral("--skladniki") ? &z.WSkladnikach
                          : arg == QStringLiteral("--zrodla")    ? &z.WZrodlach
                                                                 : nullptr;
            if (!flaga)
                return Blad(QStringLiteral("nieznana opcja: ") + arg);
            // The first chosen place replaces the window's starting choice.
            if (!wybrano)
                z.WNazwach = z.WPrzepisach = z.WSkladnikach = z.WZrodlach = false;
            // Set after the clearing above, so later options add to the choice: "--nazwy --zrodla"
            // leaves both places on.
            wybrano = true;
            *flaga = true;
            continue;
        }
        if (fraza)
            return Blad(QStringLiteral("podaj jedną frazę (w cudzysłowie, jeśli ma odstępy); "
                                       "nadmiarowy argument: ") +
                        arg);
        // The optional tells a phrase that was never given from one given as an empty argument.
        fraza = arg;
    }
    if (!fraza)
        return Blad(QStringLiteral("brak szukanej frazy"));
    if (!QFileInfo(a.Ksiazka.przepisy).isDir())
        return Blad(QStringLiteral("brak folderu przepisów: ") + a.Ksiazka.przepisy);
    z.Fraza = *fraza;
    // The cache answers for the files whose size and times it has seen; the rest are read.
    // The search loads it while the folders are listed.
    PamiecSzukania pamiec(a.Ksiazka.przepisy, PamiecSzukania::PlikDlaFolderu(a.Ksiazka.dane));
    const WynikSzukania w = SzukajSprawdzajac(pamiec, z);
    // The cache file is rewritten only when the search changed the cache.
    if (pamiec.Zmieniona())
        pamiec.Zapisz();
    // The status Blad returns is dropped on purpose here: these are warnings, and the keys found
    // elsewhere are still printed.
    for (const QString& folder : w.Pominiete)
        Blad(QString::fromUtf16(u"nie można odczytać folderu, jego przepisów nie przeszukano: ") +
             folder);
    QString wynik;
    WypiszKlucze(w.Drzewo, DrzewoPrzepisow::Korzen, wynik);
    Wypisz(wynik);
    return w.LiczbaPrzepisow > 0 ? KodZnaleziono : KodNicNieZnaleziono;
}
