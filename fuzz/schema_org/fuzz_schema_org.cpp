// The schema.org reader on any bytes, as a page and as a JSON file.

#include "Fuzz.h"
#include "PrzepisImportu.h"

#include "wymiana/CzytnikSchemaOrg.h"
#include "wymiana/ImportPrzepisow.h"
#include "wymiana/TekstImportu.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QByteArray bajty = BajtyWejscia(dane, rozmiar);
    const QString tekst = DekodujTekstImportu(bajty);
    for (const WynikCzytania& w : {CzytajStroneHtml(tekst, QStringLiteral("fuzz.html")),
                                   CzytajPlikJson(tekst, QStringLiteral("fuzz.json")),
                                   CzytajZrodlo(bajty, QStringLiteral("fuzz"))}) {
        // Either recipes or a reason.
        TP_SPRAWDZ(!w.Przepisy.empty() || !w.Bledy.isEmpty());
        TP_SPRAWDZ(w.Przepisy.size() <= static_cast<std::size_t>(NajwiecejPrzepisowZeZrodla));
        for (const PrzepisDoImportu& p : w.Przepisy)
            SprawdzPrzepisImportu(p);
    }
    return 0;
}
