/*
 * Finds a text inside a long block by testing sixteen starting places per step with SSE2, then
 * leaves the last stretch, or the whole search without SSE2, to std::string_view::find.
 */
#include "pamiec/SzukanieWBloku.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

std::size_t ZnajdzWBloku(std::string_view blok, std::size_t od, std::string_view igla) {
    const std::size_t n = blok.size();
    const std::size_t k = igla.size();
    // od is compared first, so n - od cannot wrap below zero.
    if (od > n || k > n - od)
        return std::string_view::npos;
    if (k == 0)
        return od;
    const char* s = blok.data();
    if (k == 1) {
        const void* p = std::memchr(s + od, igla[0], n - od);
        return p ? static_cast<std::size_t>(static_cast<const char*>(p) - s)
                 : std::string_view::npos;
    }
    std::size_t i = od;
#if defined(__SSE2__)
    // Sixteen places at a time: only where the first and the last byte both fit is the rest
    // compared.
    const __m128i pierwszy = _mm_set1_epi8(igla[0]);
    const __m128i ostatni = _mm_set1_epi8(igla[k - 1]);
    // Both loads must end inside the block: with n = 20 and k = 4 only i = 0 fits (0 + 16 + 3 =
    // 19), and places from 16 on are left over.
    for (; i + 16 + k - 1 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + k - 1));
        auto maska = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, pierwszy), _mm_cmpeq_epi8(b, ostatni))));
        while (maska != 0) {
            const auto bit = static_cast<std::size_t>(__builtin_ctz(maska));
            // For k = 2 both bytes are already matched, and comparing zero bytes gives 0.
            if (std::memcmp(s + i + bit + 1, igla.data() + 1, k - 2) == 0)
                return i + bit;
            maska &= maska - 1;
        }
    }
#endif
    const std::size_t reszta = blok.substr(i).find(igla);
    return reszta == std::string_view::npos ? reszta : i + reszta;
}
