#include "pamiec/SumaKontrolna.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

quint32 Wzorcowa(const std::string& dane, std::size_t od, std::size_t n) {
    return ~SumaKontrolna::Bajty(0xFFFFFFFFU, dane.data() + od, n);
}

std::string Losowe(std::size_t n) {
    std::mt19937 los(7);
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(los());
    return s;
}

} // namespace

// The known value of the standard check string.
TEST(SumaKontrolna, ZnanaWartosc) {
    SumaKontrolna s;
    s.Dodaj("123456789", 9);
    EXPECT_EQ(s.Wynik(), 0xE3069283U);
}

// Long pieces are summed in three parts joined afterwards: every length around the joins and
// every start in a word gives the bit-by-bit sum, whole and fed in uneven pieces.
TEST(SumaKontrolna, CzesciDajaTeSamaSume) {
    const std::string dane = Losowe(3 * 4096 * 4 + 64);
    const std::vector<std::size_t> dlugosci = {0,         1,         7,          8,
                                               4095,      3 * 4096 - 8, 3 * 4096, 3 * 4096 + 1,
                                               3 * 4096 + 7, 3 * 4096 + 23, 5 * 4096 + 13,
                                               3 * 4096 * 4};
    for (const std::size_t n : dlugosci)
        for (std::size_t od = 0; od < 8; ++od) {
            SCOPED_TRACE(testing::Message() << "dlugosc " << n << ", od " << od);
            const quint32 wzor = Wzorcowa(dane, od, n);
            SumaKontrolna cala;
            cala.Dodaj(dane.data() + od, n);
            EXPECT_EQ(cala.Wynik(), wzor);
            SumaKontrolna kawalki;
            std::size_t p = 0;
            for (std::size_t krok = 1; p < n; krok = krok * 3 + 5) {
                const std::size_t ile = std::min(krok, n - p);
                kawalki.Dodaj(dane.data() + od + p, ile);
                p += ile;
            }
            EXPECT_EQ(kawalki.Wynik(), wzor);
        }
}

// Shifting by n zero bytes is feeding them.
TEST(SumaKontrolna, PrzesuniecieToZera) {
    const std::string zera(1000, '\0');
    for (const quint32 crc : {0x1U, 0xDEADBEEFU, 0xFFFFFFFFU})
        for (const std::size_t n : {std::size_t(0), std::size_t(1), std::size_t(8), std::size_t(999)})
            EXPECT_EQ(SumaKontrolna::Przesun(crc, n), SumaKontrolna::Bajty(crc, zera.data(), n))
                << crc << " " << n;
}
