// The language file reader on any bytes.

#include "Fuzz.h"

#include "teksty/TPhraseList.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    // The list reads only files; one file is rewritten for every input.
    static QTemporaryDir katalog;
    static const QString plik = katalog.filePath(QStringLiteral("Fuzz.lng"));
    {
        QFile f(plik);
        TP_SPRAWDZ(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        TP_SPRAWDZ(f.write(BajtyWejscia(dane, rozmiar)) == static_cast<qint64>(rozmiar));
    }
    TPhraseList lista;
    lista.WczytajPlik(plik);
    for (const auto& [klucz, wartosc] : lista.Slownik) {
        TP_SPRAWDZ(!klucz.contains(QLatin1Char('=')));
        TP_SPRAWDZ(!klucz.contains(QLatin1Char('\n')));
        TP_SPRAWDZ(!wartosc.contains(QLatin1Char('\n')) ||
                   wartosc.contains(QStringLiteral("\r\n")));
    }
    // The first pair of a key answers.
    if (!lista.Slownik.isEmpty())
        TP_SPRAWDZ(lista.Fraza(lista.Slownik.first().first) == lista.Slownik.first().second);
    return 0;
}
