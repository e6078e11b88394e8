/*
 * Computes a CRC-32C over input that may come in pieces of any size. Dodaj passes whole words to
 * Slowa and keeps the odd bytes in bufor_ for the next call; Slowa uses the processor's CRC
 * instruction where there is one and the bitwise Bajty elsewhere, with equal results.
 */
#include "pamiec/SumaKontrolna.h"

#include <array>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <nmmintrin.h>
#endif

namespace {

constexpr quint32 Wielomian = 0x82F63B78U; // bits reflected

// a·b modulo the polynomial, both reflected (the top bit is x^0).
quint32 Iloczyn(quint32 a, quint32 b) {
    quint32 wynik = 0;
    // Walks a from x^0 upwards while b is multiplied by x each step; a bit shifted out is x^32,
    // replaced by the polynomial.
    for (quint32 bit = 1U << 31; bit != 0; bit >>= 1) {
        if (a & bit)
            wynik ^= b;
        b = (b & 1U) ? (b >> 1) ^ Wielomian : b >> 1;
    }
    return wynik;
}

// x^(2^k) modulo the polynomial for k = 0..63.
const std::array<quint32, 64>& Potegi() {
    static const std::array<quint32, 64> potegi = [] {
        std::array<quint32, 64> t{};
        t[0] = 1U << 30; // x^1
        // Squaring doubles the exponent: x^1, x^2, x^4 and so on.
        for (std::size_t k = 1; k < t.size(); ++k)
            t[k] = Iloczyn(t[k - 1], t[k - 1]);
        return t;
    }();
    return potegi;
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("sse4.2"))) quint64 Slowo(quint64 c, const char* p) {
    quint64 x;
    std::memcpy(&x, p, 8);
    return _mm_crc32_u64(c, x);
}

__attribute__((target("sse4.2"))) quint32 SlowaSprzetowo(quint32 c, const char* p,
                                                         std::size_t n) {
    // Below this the joins cost more than the parts save.
    constexpr std::size_t MinCzesci = 4096;
    if (n >= 3 * MinCzesci) {
        // For n = 12296 each part is 4096 bytes and 8 are left for the last loop.
        const std::size_t czesc = (n / 3) & ~std::size_t(7);
        const char* a = p;
        const char* b = p + czesc;
        const char* d = p + 2 * czesc;
        // Only the first part carries the earlier state. The others start from 0, as the CRC is
        // linear and the joins below XOR the shifted state in.
        quint64 ca = c, cb = 0, cd = 0;
        for (std::size_t i = 0; i < czesc; i += 8) {
            ca = Slowo(ca, a + i);
            cb = Slowo(cb, b + i);
            cd = Slowo(cd, d + i);
        }
        c = SumaKontrolna::Przesun(static_cast<quint32>(ca), czesc) ^ static_cast<quint32>(cb);
        c = SumaKontrolna::Przesun(c, czesc) ^ static_cast<quint32>(cd);
        p += 3 * czesc;
        n -= 3 * czesc;
    }
    quint64 w = c;
    // n must be a multiple of eight, or the last word would read past the input.
    for (std::size_t i = 0; i < n; i += 8)
        w = Slowo(w, p + i);
    return static_cast<quint32>(w);
}
#endif

} // namespace

quint32 SumaKontrolna::Przesun(quint32 crc, std::size_t n) {
    // x^(8n) as a product of the powers x^(2^k) for the bits of 8n.
    const std::array<quint32, 64>& potegi = Potegi();
    quint32 mnoznik = 1U << 31; // x^0
    // Three bytes make 24 = 8 + 16, so potegi[3] and potegi[4] are multiplied.
    quint64 wykladnik = static_cast<quint64>(n) * 8;
    for (std::size_t k = 0; wykladnik != 0; ++k, wykladnik >>= 1)
        if (wykladnik & 1U)
            mnoznik = Iloczyn(potegi[k], mnoznik);
    return Iloczyn(mnoznik, crc);
}

quint32 SumaKontrolna::Bajty(quint32 crc, const char* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= static_cast<unsigned char>(p[i]);
        // The subtraction gives a mask of all ones when the low bit is set, otherwise zero.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (Wielomian & (0U - (crc & 1U)));
    }
    return crc;
}

void SumaKontrolna::Dodaj(const char* p, std::size_t n) {
    // Bytes up to a whole word first, then words straight from the input.
    while (n > 0 && wBuforze_ > 0) {
        bufor_[wBuforze_++] = *p++;
        --n;
        if (wBuforze_ == sizeof(bufor_)) {
            Slowa(bufor_, sizeof(bufor_));
            wBuforze_ = 0;
        }
    }
    // The input ran out before the word was full; going on would reset wBuforze_ and lose the
    // waiting bytes.
    if (wBuforze_ > 0)
        return;
    const std::size_t calych = n & ~std::size_t(7);
    Slowa(p, calych);
    p += calych;
    n -= calych;
    std::memcpy(bufor_, p, n);
    wBuforze_ = n;
}

quint32 SumaKontrolna::Wynik() const {
    // Works on a copy of the state, so more data may be added afterwards.
    return ~Bajty(crc_, bufor_, wBuforze_);
}

void SumaKontrolna::Slowa(const char* p, std::size_t n) {
#if defined(__x86_64__) || defined(__i386__)
    static const bool sprzetowo = __builtin_cpu_supports("sse4.2");
    if (sprzetowo) {
        crc_ = SlowaSprzetowo(crc_, p, n);
        return;
    }
#endif
    crc_ = Bajty(crc_, p, n);
}
