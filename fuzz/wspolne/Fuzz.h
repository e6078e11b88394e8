#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every fuzz target defines; libFuzzer or the replay program calls it once per input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar);

// A property that must hold for every input. A broken one aborts, which libFuzzer records as
// a crash and the replay test reports as a failure.
#define TP_SPRAWDZ(warunek)                                                                        \
    do {                                                                                           \
        if (!(warunek)) {                                                                          \
            std::fprintf(stderr, "%s:%d: nie zachodzi: %s\n", __FILE__, __LINE__, #warunek);       \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

inline QByteArray BajtyWejscia(const uint8_t* dane, size_t rozmiar) {
    return QByteArray(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
}
