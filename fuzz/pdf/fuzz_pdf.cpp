// The PDF reader fed with any bytes (the engine's output read back, damaged or hostile): it
// never reads outside them and never loops; a file it reads gets an update that reads back
// with the same pages, destinations and the added outline.

#include "Fuzz.h"

#include "pdf/CzytnikPdf.h"
#include "pdf/UzupelnieniePdf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QByteArray wejscie = BajtyWejscia(dane, rozmiar);
    CzytnikPdf pdf(wejscie);
    if (!pdf.Wczytaj()) {
        TP_SPRAWDZ(!pdf.Blad().isEmpty());
        return 0;
    }
    UzupelnienieDokumentu u;
    u.Tytul = QStringLiteral("Książka");
    // An entry for every destination the file names, one level deep, and one it does not.
    ZakladkaPdf wszystkie{QStringLiteral("brak"), "nie-ma-takiego-celu", {}};
    for (auto it = pdf.Cele().cbegin(); it != pdf.Cele().cend(); ++it)
        wszystkie.Dzieci.push_back({QString::fromLatin1(it.key()), it.key(), {}});
    u.Zakladki = {wszystkie};
    const QByteArray nowe = wejscie + UzupelnijPdf(pdf, u);

    CzytnikPdf ponownie(nowe);
    TP_SPRAWDZ(ponownie.Wczytaj());
    TP_SPRAWDZ(ponownie.Strony() == pdf.Strony());
    TP_SPRAWDZ(ponownie.Cele().size() == pdf.Cele().size());
    const WartoscPdf* zakladki = ponownie.Katalog().Pole("Outlines");
    if (pdf.Cele().isEmpty()) {
        // Nothing to point at: no outline is added, and one the file had stays as it was.
        const WartoscPdf* byly = pdf.Katalog().Pole("Outlines");
        TP_SPRAWDZ((zakladki != nullptr) == (byly != nullptr));
        TP_SPRAWDZ(!zakladki || zakladki->Surowe == byly->Surowe);
        return 0;
    }
    TP_SPRAWDZ(zakladki && zakladki->Typ == WartoscPdf::Odwolanie);
    const WartoscPdf* korzen = ponownie.Obiekt(zakladki->Numer);
    TP_SPRAWDZ(korzen && korzen->Pole("Count") &&
               korzen->Pole("Count")->Wartosc == pdf.Cele().size());
    return 0;
}
