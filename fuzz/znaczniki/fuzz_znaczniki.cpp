// libFuzzer target for the recipe markup converter; the checks are in FuzzKonwertujTekst.
#include <cstddef>
#include <cstdint>

int FuzzKonwertujTekst(const uint8_t* dane, size_t rozmiar);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    return FuzzKonwertujTekst(dane, rozmiar);
}
