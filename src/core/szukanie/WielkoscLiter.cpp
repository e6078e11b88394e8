#include "szukanie/WielkoscLiter.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

// Folded UTF-8 of every character written with two bytes (U+0080 to U+07FF: Latin letters
// with diacritics, Greek, Cyrillic and more), computed once. No such character folds to
// more than six bytes.
constexpr char32_t PierwszyDwubajtowy = 0x80;
constexpr char32_t ZaOstatnimDwubajtowym = 0x800;
constexpr std::size_t NajdluzszeZlozenie = 6;

// Copied whole (eight bytes at once), then the output moves on by Dlugosc.
struct Zlozenie {
    char Bajty[7] = {};
    unsigned char Dlugosc = 0;
};
static_assert(sizeof(Zlozenie) == 8);

struct Tabele {
    std::array<char, 128> Ascii{};
    std::array<Zlozenie, ZaOstatnimDwubajtowym - PierwszyDwubajtowy> Dwubajtowe{};
    // Two-byte characters whose folding holds an ASCII character, and their second bytes.
    std::array<bool, ZaOstatnimDwubajtowym - PierwszyDwubajtowy> DajeAscii{};
    std::vector<unsigned char> DrugieBajtyAscii;
    bool Kompletne = true;
};

const Tabele& TabeleZlozen() {
    static const Tabele tabele = [] {
        Tabele t;
        for (int z = 0; z < 128; ++z)
            t.Ascii[static_cast<std::size_t>(z)] =
                static_cast<char>(z >= 'A' && z <= 'Z' ? z + ('a' - 'A') : z);
        for (char32_t z = PierwszyDwubajtowy; z < ZaOstatnimDwubajtowym; ++z) {
            const QByteArray b = ZlozDoSzukania(QString::fromUcs4(&z, 1)).toUtf8();
            Zlozenie& w = t.Dwubajtowe[z - PierwszyDwubajtowy];
            if (static_cast<std::size_t>(b.size()) > NajdluzszeZlozenie) {
                t.Kompletne = false;
                continue;
            }
            w.Dlugosc = static_cast<unsigned char>(b.size());
            std::copy(b.begin(), b.end(), w.Bajty);
            t.DajeAscii[z - PierwszyDwubajtowy] =
                std::any_of(b.begin(), b.end(), [](char c) { return (c & 0x80) == 0; });
            const auto drugi = static_cast<unsigned char>(0x80 | (z & 0x3F));
            if (t.DajeAscii[z - PierwszyDwubajtowy] &&
                std::find(t.DrugieBajtyAscii.begin(), t.DrugieBajtyAscii.end(), drugi) ==
                    t.DrugieBajtyAscii.end())
                t.DrugieBajtyAscii.push_back(drugi);
        }
        return t;
    }();
    return tabele;
}

// The Polish letters with diacritics (already case-folded) and the plain letters they count
// as in a search; ó is the lowest of them.
constexpr char16_t ZeZnakami[] = u"ąćęłńóśźż";
constexpr char16_t BezZnakow[] = u"acelnoszz";
constexpr char16_t NajnizszyZeZnakami = u'ó';

} // namespace

QString ZlozDoSzukania(const QString& tekst) {
    // Qt folds one character to one; going through upper case first adds the expansions of
    // full folding (ß and ẞ to ss, the ligature ﬁ to fi), the same for the phrase and the text.
    QString wynik = tekst.toCaseFolded().toUpper().toCaseFolded();
    for (QChar& z : wynik) {
        if (z.unicode() < NajnizszyZeZnakami)
            continue;
        for (std::size_t i = 0; i < std::size(ZeZnakami) - 1; ++i)
            if (z.unicode() == ZeZnakami[i]) {
                z = BezZnakow[i];
                break;
            }
    }
    return wynik;
}

void DopiszZlozoneDoSzukania(QByteArrayView wiersz, std::string& wynik) {
    const Tabele& t = TabeleZlozen();
    const std::size_t poczatek = wynik.size();
    const auto n = static_cast<std::size_t>(wiersz.size());
    const auto* we = reinterpret_cast<const unsigned char*>(wiersz.data());
    // Room for the longest result and for the last eight-byte copy.
    wynik.resize(poczatek + n * NajdluzszeZlozenie / 2 + sizeof(Zlozenie));
    char* wy = wynik.data() + poczatek;
    for (std::size_t i = 0; i < n; ++i) {
        // Plain ASCII eight bytes at a time: A to Z get the lower-case bit.
        while (i + 8 <= n) {
            quint64 x;
            std::memcpy(&x, we + i, 8);
            if (x & 0x8080808080808080ULL)
                break;
            const quint64 odA = x + 0x3f3f3f3f3f3f3f3fULL;    // high bit: byte >= 'A'
            const quint64 ponadZ = x + 0x2525252525252525ULL; // high bit: byte > 'Z'
            x |= ((odA & ~ponadZ) & 0x8080808080808080ULL) >> 2;
            std::memcpy(wy, &x, 8);
            wy += 8;
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned char z = we[i];
        if (z < 0x80) {
            *wy++ = t.Ascii[z];
            continue;
        }
        if (t.Kompletne && z >= 0xC2 && z < 0xE0 && i + 1 < n && (we[i + 1] & 0xC0) == 0x80) {
            const char32_t znak = (char32_t(z & 0x1F) << 6) | (we[i + 1] & 0x3F);
            const Zlozenie& zl = t.Dwubajtowe[znak - PierwszyDwubajtowy];
            std::memcpy(wy, &zl, sizeof(Zlozenie));
            wy += zl.Dlugosc;
            ++i;
            continue;
        }
        // Longer characters and broken bytes: the whole line the long way.
        wynik.resize(poczatek);
        const QByteArray b = ZlozDoSzukania(QString::fromUtf8(wiersz)).toUtf8();
        wynik.append(b.constData(), static_cast<std::size_t>(b.size()));
        return;
    }
    wynik.resize(static_cast<std::size_t>(wy - wynik.data()));
}

bool MozeDawacAscii(QByteArrayView utf8) {
    // What folds into ASCII: some characters of three and four bytes, and some of two bytes
    // (the Polish letters, ß, ı, ŉ, ſ, ǰ), told here by their second byte. A broken sequence
    // becomes U+FFFD and never swallows the ASCII byte after it, so it does no harm.
    const Tabele& t = TabeleZlozen();
    if (!t.Kompletne)
        return true;
    const auto n = static_cast<std::size_t>(utf8.size());
    const auto* we = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto dwubajtowyDajeAscii = [&](std::size_t i) {
        // we[i] is a second byte; the character starts one byte before.
        if (i == 0 || we[i - 1] < 0xC2 || we[i - 1] >= 0xE0 || (we[i] & 0xC0) != 0x80)
            return false;
        const char32_t znak = (char32_t(we[i - 1] & 0x1F) << 6) | (we[i] & 0x3F);
        return t.DajeAscii[znak - PierwszyDwubajtowy];
    };
    constexpr quint64 Jedynki = 0x0101010101010101ULL;
    constexpr quint64 Osemki = 0x8080808080808080ULL;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 x;
        std::memcpy(&x, we + i, 8);
        if ((x & Osemki) == 0)
            continue;
        // A byte of 0xE0 or more starts a longer character (or is broken): the long way.
        if ((x & (x << 1) & (x << 2) & Osemki) != 0)
            return true;
        bool moze = false;
        for (const unsigned char b : t.DrugieBajtyAscii) {
            const quint64 y = x ^ (Jedynki * b);
            moze = moze || ((y - Jedynki) & ~y & Osemki) != 0;
        }
        if (moze)
            for (std::size_t k = i; k < i + 8; ++k)
                if (dwubajtowyDajeAscii(k))
                    return true;
    }
    for (; i < n; ++i)
        if (we[i] >= 0xE0 || dwubajtowyDajeAscii(i))
            return true;
    return false;
}

void MaleAscii(QByteArrayView bajty, std::string& wynik) {
    const auto n = static_cast<std::size_t>(bajty.size());
    wynik.resize(n);
    const char* we = bajty.data();
    char* wy = wynik.data();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 x;
        std::memcpy(&x, we + i, 8);
        // Seven low bits of each byte, so that no sum carries into the next byte.
        const quint64 siedem = x & 0x7f7f7f7f7f7f7f7fULL;
        const quint64 odA = siedem + 0x3f3f3f3f3f3f3f3fULL;
        const quint64 ponadZ = siedem + 0x2525252525252525ULL;
        x |= ((odA & ~ponadZ & ~x) & 0x8080808080808080ULL) >> 2;
        std::memcpy(wy + i, &x, 8);
    }
    for (; i < n; ++i) {
        const char c = we[i];
        wy[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
    }
}
