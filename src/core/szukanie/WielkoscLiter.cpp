#include "szukanie/WielkoscLiter.h"

#include <QByteArray>

#include <array>

namespace {

// Folded UTF-8 of every character written with two bytes (U+0080 to U+07FF: Latin letters
// with diacritics, Greek, Cyrillic and more), computed once.
constexpr char32_t PierwszyDwubajtowy = 0x80;
constexpr char32_t ZaOstatnimDwubajtowym = 0x800;

const std::array<std::string, ZaOstatnimDwubajtowym - PierwszyDwubajtowy>& Dwubajtowe() {
    static const auto tabela = [] {
        std::array<std::string, ZaOstatnimDwubajtowym - PierwszyDwubajtowy> t;
        for (char32_t z = PierwszyDwubajtowy; z < ZaOstatnimDwubajtowym; ++z) {
            const QByteArray b = BezWielkosciLiter(QString::fromUcs4(&z, 1)).toUtf8();
            t[z - PierwszyDwubajtowy].assign(b.constData(), static_cast<std::size_t>(b.size()));
        }
        return t;
    }();
    return tabela;
}

} // namespace

QString BezWielkosciLiter(const QString& tekst) {
    // Qt folds one character to one; going through upper case first adds the expansions of
    // full folding (ß and ẞ to ss, the ligature ﬁ to fi), the same for the phrase and the text.
    return tekst.toCaseFolded().toUpper().toCaseFolded();
}

void DopiszBezWielkosciLiter(QByteArrayView wiersz, std::string& wynik) {
    const auto& dwubajtowe = Dwubajtowe();
    const std::size_t poczatek = wynik.size();
    const qsizetype n = wiersz.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto z = static_cast<unsigned char>(wiersz[i]);
        if (z < 0x80) {
            wynik += static_cast<char>(z >= 'A' && z <= 'Z' ? z + ('a' - 'A') : z);
            continue;
        }
        if (z >= 0xC2 && z < 0xE0 && i + 1 < n &&
            (static_cast<unsigned char>(wiersz[i + 1]) & 0xC0) == 0x80) {
            const char32_t znak =
                (char32_t(z & 0x1F) << 6) | (static_cast<unsigned char>(wiersz[i + 1]) & 0x3F);
            wynik += dwubajtowe[znak - PierwszyDwubajtowy];
            ++i;
            continue;
        }
        // Longer characters and broken bytes: the whole line the long way.
        wynik.resize(poczatek);
        const QByteArray b = BezWielkosciLiter(QString::fromUtf8(wiersz)).toUtf8();
        wynik.append(b.constData(), static_cast<std::size_t>(b.size()));
        return;
    }
}
