#pragma once

#include <QtGlobal>

#include <cstddef>

// CRC-32C fed piece by piece: the processor's own instruction where there is one, on three
// parts of a long piece at once (the instruction's latency, not its rate, bounds one chain),
// quick enough to check a whole cache file each time it is opened.
class SumaKontrolna {
public:
    void Dodaj(const char* p, std::size_t n);
    quint32 Wynik() const;

    // The register after n zero bytes fed from crc: how the parts are joined.
    static quint32 Przesun(quint32 crc, std::size_t n);
    // Bit by bit, for machines without the instruction and for checking.
    static quint32 Bajty(quint32 crc, const char* p, std::size_t n);

private:
    void Slowa(const char* p, std::size_t n);

    quint32 crc_ = 0xFFFFFFFFU;
    char bufor_[8] = {};
    std::size_t wBuforze_ = 0;
};
