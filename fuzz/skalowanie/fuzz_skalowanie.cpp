// Scaling on any ingredients text: every line read back gives itself, a factor of 1 changes
// nothing, no line is added or lost, and the three ways never fail without saying why.

#include "Fuzz.h"

#include "skalowanie/SkalowaniePrzepisu.h"
#include "skalowanie/WierszSkladnika.h"
#include "skalowanie/ZadanieSkalowania.h"

// The text is read line by line, then scaled whole, then put into a recipe for the five requests,
// and at last given to the option readers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QString tekst = QString::fromUtf8(BajtyWejscia(dane, rozmiar));
    // Splitting gives at least one element even for empty input, so first() and the last index
    // used below are valid.
    const QStringList wiersze = tekst.split(QLatin1Char('\n'));
    for (const QString& wiersz : wiersze) {
        const auto w = WierszSkladnika::Rozbierz(wiersz);
        if (!w)
            continue;
        TP_SPRAWDZ(w->Oryginal() == wiersz);
        TP_SPRAWDZ(w->Ile.Od >= 0 && w->Ile.Do >= 0);
        TP_SPRAWDZ(!w->Przeskalowany(2.5).contains(QLatin1Char('\n')));
    }
    TP_SPRAWDZ(SkalujSkladniki(tekst, 1) == tekst);
    // At 0.37 amounts may change, so line breaks are counted instead of comparing the texts.
    TP_SPRAWDZ(SkalujSkladniki(tekst, 0.37).count(QLatin1Char('\n')) ==
               tekst.count(QLatin1Char('\n')));

    RecipeData przepis;
    przepis.Skladniki = tekst;
    przepis.IlePorcji = wiersze.first();
    const QString fragment = wiersze.first().left(3);
    // Name fragments come from the first line so that they can match it; the last request names
    // the final line by index, 2 for three lines.
    const ZadanieSkalowania zadania[] = {
        ZadanieSkalowania::Porcje(3),
        ZadanieSkalowania::Mnoznik(7),
        ZadanieSkalowania::Skladnik(fragment, 2, Jednostka()),
        ZadanieSkalowania::Skladnik(fragment, 250, *Jednostka::Rozpoznaj(QStringLiteral("g"))),
        ZadanieSkalowania::SkladnikWWierszu(static_cast<int>(wiersze.size()) - 1, 1.5, Jednostka()),
    };
    for (const ZadanieSkalowania& z : zadania) {
        const WynikSkalowania w = SkalujPrzepis(przepis, z);
        if (w.Udany()) {
            TP_SPRAWDZ(w.Czynnik > 0 && !w.Opis.isEmpty());
        } else {
            TP_SPRAWDZ(!w.Blad->Tekst().isEmpty());
        }
    }
    // An empty key means the reader found no error; any other key must have a built-in message
    // template.
    for (const QString& opcja : {CzytajSkladnik(tekst).Blad.Klucz, CzytajMnoznik(tekst).Blad.Klucz,
                                 CzytajPorcje(tekst).Blad.Klucz})
        TP_SPRAWDZ(opcja.isEmpty() || !BladSkalowania::SzablonWbudowany(opcja).isEmpty());
    return 0;
}
