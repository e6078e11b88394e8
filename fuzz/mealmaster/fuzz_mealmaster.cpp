// The MealMaster reader on any bytes.

#include "Fuzz.h"
#include "PrzepisImportu.h"

#include "wymiana/CzytnikMealMaster.h"
#include "wymiana/TekstImportu.h"

// Runs the bytes through the import decoder and then the reader, so both meet arbitrary input, and
// checks each recipe that results.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QString tekst = DekodujTekstImportu(BajtyWejscia(dane, rozmiar));
    const WynikCzytania w = CzytajMealMaster(tekst, QStringLiteral("fuzz.mmf"));
    // Input yielding no recipe, even empty input, must report an error.
    TP_SPRAWDZ(!w.Przepisy.empty() || !w.Bledy.isEmpty());
    TP_SPRAWDZ(w.Przepisy.size() <= static_cast<std::size_t>(NajwiecejPrzepisowZeZrodla));
    for (const PrzepisDoImportu& p : w.Przepisy)
        SprawdzPrzepisImportu(p);
    return 0;
}
