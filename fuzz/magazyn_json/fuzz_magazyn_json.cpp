// The settings store: reading any bytes either refuses them as a damaged file or gives an
// object that is written, read again and written again to the same bytes; setting a value
// through a path keeps that working.

#include "Fuzz.h"

#include "ustawienia/MagazynJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    TMagazynJson m;
    try {
        m.Wczytaj(BajtyWejscia(dane, rozmiar));
    } catch (const TMagazynJson::Uszkodzony&) {
        TP_SPRAWDZ(m.Tresc() == QByteArray("{}\r\n")); // a refused file changes nothing
        return 0;
    }
    const QByteArray tresc = m.Tresc();
    TMagazynJson drugi;
    drugi.Wczytaj(tresc);
    TP_SPRAWDZ(drugi.Tresc() == tresc);
    // A path through whatever the file holds (objects, arrays, scalars) can always be set.
    drugi.UstawTekst(QStringLiteral("frmMain/position/left"), QStringLiteral("12"));
    TP_SPRAWDZ(drugi.Int(QStringLiteral("frmMain/position/left"), -1) == 12);
    TMagazynJson trzeci;
    trzeci.Wczytaj(drugi.Tresc());
    TP_SPRAWDZ(trzeci.Tresc() == drugi.Tresc());
    return 0;
}
