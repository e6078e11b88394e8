#pragma once

#include <cstdint>
#include <vector>

class PlikPamieci;
class WarunekSzukania;
struct WpisNowy;

// What one search finds among the mapped entries of a cache, by the same rules as a search
// of the files: the phrase in the name, or the terms in the wanted sections. Each term is
// looked for once per block of texts, so a query runs through contiguous memory.
class DopasowaniePamieci {
public:
    DopasowaniePamieci(const PlikPamieci& mapa, const WarunekSzukania& warunek);
    // The mapped entry i is kept.
    bool Pasuje(std::size_t i) const { return trafienia_[i] != 0; }
    // An entry read anew is kept.
    static bool Pasuje(const WpisNowy& wpis, const WarunekSzukania& warunek);

private:
    std::vector<std::uint8_t> trafienia_;
};
