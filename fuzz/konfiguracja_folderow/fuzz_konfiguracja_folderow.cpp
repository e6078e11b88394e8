// The folder-config file: reading any bytes, and writing a data root into it, which must
// read back as written or be refused.

#include "Fuzz.h"

#include "ustawienia/FolderyDanych.h"

namespace {

void ZapiszIOdczytaj(const QByteArray& poprzednia, const QString& folder) {
    QByteArray nowa;
    QString blad;
    if (!UtworzKonfiguracjeFolderow(poprzednia, folder, nowa, blad)) {
        TP_SPRAWDZ(!blad.isEmpty());
        TP_SPRAWDZ(nowa.isEmpty());
        return;
    }
    QString odczytany;
    QString bladOdczytu;
    TP_SPRAWDZ(OdczytajKonfiguracjeFolderow(nowa, odczytany, bladOdczytu));
    TP_SPRAWDZ(odczytany == folder);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QByteArray bajty = BajtyWejscia(dane, rozmiar);
    QString folder;
    QString blad;
    const bool dobry = OdczytajKonfiguracjeFolderow(bajty, folder, blad);
    TP_SPRAWDZ(dobry == blad.isEmpty());
    // The value is trimmed on reading.
    TP_SPRAWDZ(folder.isEmpty() ||
               (folder.front().unicode() > 0x20 && folder.back().unicode() > 0x20));
    // A fresh file, and one that keeps the rest of the input.
    const QString zWejscia = QString::fromUtf8(bajty.left(300));
    ZapiszIOdczytaj({}, zWejscia);
    if (dobry) {
        ZapiszIOdczytaj(bajty, folder);
        ZapiszIOdczytaj(bajty, zWejscia);
    }
    return 0;
}
