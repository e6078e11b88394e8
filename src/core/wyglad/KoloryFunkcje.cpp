/*
 * Converts, shifts, blends and contrasts colours packed as 0x00BBGGRR, and builds gradients row by
 * row. One shared table turns system colour references into RGB; the setters change it and
 * KolorRGB reads it at each lookup, so a stored reference follows a later palette change while an
 * already resolved colour does not. MieszajKolory and DoQColor resolve references themselves; the
 * shifting, scaling, contrast and gradient functions read the channel bytes as they stand, so
 * their callers must resolve first.
 */
#include "wyglad/KoloryFunkcje.h"

#include <QColor>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Defaults of the classic Windows theme; used until the desktop's palette is read.
constexpr std::array<TKolor, liczbaKolorowSystemowych> kDomyslneKolorySystemowe = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0,
};

// The local static is built on first use, so colours can be resolved even while globals of other
// files are being initialised.
std::array<TKolor, liczbaKolorowSystemowych>& KolorySystemowe() {
    static std::array<TKolor, liczbaKolorowSystemowych> tablica = kDomyslneKolorySystemowe;
    return tablica;
}

int Ogranicz254(int v) {
    return std::clamp(v, 0, 254);
}

// Rounds the exact product v * f (not the double-rounded one) half to even: a product such
// as 5 * 0.7 rounds to exactly 3.5 in double, though the true value lies below it.
int ZaokraglIloczyn(int v, double f) {
    const double p = v * f;
    // The fused multiply-add yields the exact rounding error of p; a negative one means the true
    // product lies below p.
    const double blad = std::fma(static_cast<double>(v), f, -p);
    double r = std::nearbyint(p);
    // A tie with a nonzero error is not a real tie, so the error's sign picks the side: for 5 *
    // 0.7 nearbyint gives 4, but the error is negative and the result is 3.
    if (std::fabs(p - r) == 0.5 && blad != 0)
        r = blad > 0 ? std::floor(p) + 1 : std::floor(p);
    return static_cast<int>(r);
}

// One channel of a gradient row, cut towards zero. From 0 to 100 in 4 steps, offsets 0..3 give 0,
// 25, 50, 75; the end value would need offset 4. The division needs nonzero kroki, which
// KolorWierszaGradientu ensures.
int KanalWiersza(int s, int e, int kroki, int przesuniecie) {
    const double delta = static_cast<double>(e - s) / kroki;
    return static_cast<int>(std::trunc(s + przesuniecie * delta));
}

} // namespace

void UstawKolorSystemowy(std::uint32_t indeks, TKolor rgb) {
    // Indices outside the table are ignored. The mask clears the top byte, so an entry can't
    // itself be a system reference and KolorRGB needs just one lookup.
    if (indeks < KolorySystemowe().size())
        KolorySystemowe()[indeks] = rgb & 0x00FFFFFFu;
}

void WczytajKolorySystemowe(const QPalette& paleta) {
    auto ustaw = [&](std::uint32_t indeks, QPalette::ColorRole rola) {
        UstawKolorSystemowy(indeks, ZQColor(paleta.color(QPalette::Active, rola)));
    };
    ustaw(kolorOknaTlo, QPalette::Base);
    ustaw(kolorOknaTekst, QPalette::Text);
    ustaw(kolorZaznaczenie, QPalette::Highlight);
    ustaw(kolorZaznaczenieTekst, QPalette::HighlightedText);
    ustaw(kolorPrzyciskTlo, QPalette::Button);
    ustaw(kolorPrzyciskCien, QPalette::Dark);
    ustaw(kolorPrzyciskTekst, QPalette::ButtonText);
    ustaw(kolorPrzyciskSwiatlo, QPalette::Light);
    ustaw(kolorPodpowiedzTekst, QPalette::ToolTipText);
    ustaw(kolorPodpowiedzTlo, QPalette::ToolTipBase);
    // Grey text is the one entry taken from the Disabled group. Entries not set here keep the
    // value they had.
    UstawKolorSystemowy(kolorTekstSzary, ZQColor(paleta.color(QPalette::Disabled, QPalette::Text)));
}

void PrzywrocDomyslneKolorySystemowe() {
    KolorySystemowe() = kDomyslneKolorySystemowe;
}

TKolor KolorRGB(TKolor kolor) {
    if ((kolor & 0x80000000u) == 0)
        return kolor;
    // With the default table clHighlight, 0x8000000D, becomes index 13 and so 0xD77800: red 0,
    // green 120, blue 215.
    const std::uint32_t indeks = kolor & 0x7FFFFFFFu;
    if (indeks >= KolorySystemowe().size())
        return clCzarny;
    return KolorySystemowe()[indeks];
}

// Clamping must come before packing, which keeps just the low 8 bits: 10 - 20 would otherwise wrap
// to 246.
TKolor PrzesunKolor(TKolor kolor, int ile) {
    return KolorZeSkladowych(Ogranicz254(SkladowaR(kolor) + ile),
                             Ogranicz254(SkladowaG(kolor) + ile),
                             Ogranicz254(SkladowaB(kolor) + ile));
}

TKolor SkalujKolor(TKolor kolor, double czynnik) {
    auto kanal = [czynnik](int v) { return Ogranicz254(ZaokraglIloczyn(v, czynnik)); };
    return KolorZeSkladowych(kanal(SkladowaR(kolor)), kanal(SkladowaG(kolor)),
                             kanal(SkladowaB(kolor)));
}

TKolor KolorKontrastowy(TKolor kolor) {
    const bool r = SkladowaR(kolor) >= 128;
    const bool g = SkladowaG(kolor) >= 128;
    const bool b = SkladowaB(kolor) >= 128;
    // Green of 128 or more is enough for black text, as are red and blue together; red or blue
    // alone still gets white.
    const bool ciemny = !g && !(r && b);
    return ciemny ? clBialy : clCzarny;
}

TKolor MieszajKolory(TKolor a, TKolor b, int procent) {
    a = KolorRGB(a);
    b = KolorRGB(b);
    if (procent < 1)
        return a;
    if (procent >= 100)
        return b;
    // Exact in integers; the same as the floating-point blend at the percentages in use.
    auto kanal = [procent](int x, int y) { return ((100 - procent) * x + procent * y) / 100; };
    return KolorZeSkladowych(kanal(SkladowaR(a), SkladowaR(b)), kanal(SkladowaG(a), SkladowaG(b)),
                             kanal(SkladowaB(a), SkladowaB(b)));
}

TKolor KolorWierszaGradientu(TKolor start, TKolor koniec, int kroki, int przesuniecie) {
    if (kroki <= 0)
        return start;
    return KolorZeSkladowych(
        KanalWiersza(SkladowaR(start), SkladowaR(koniec), kroki, przesuniecie),
        KanalWiersza(SkladowaG(start), SkladowaG(koniec), kroki, przesuniecie),
        KanalWiersza(SkladowaB(start), SkladowaB(koniec), kroki, przesuniecie));
}

std::vector<TKolor> KoloryGradientu(TKolor start, TKolor koniec, int y1, int y2) {
    std::vector<TKolor> wiersze;
    if (y2 < y1)
        return wiersze;
    // Both ends count, so y1 == y2 gives one row. The last offset is kroki - 1, which leaves the
    // final row one step short of koniec.
    const int kroki = y2 - y1 + 1;
    wiersze.reserve(static_cast<std::size_t>(kroki));
    for (int y = y1; y <= y2; ++y)
        wiersze.push_back(KolorWierszaGradientu(start, koniec, kroki, y - y1));
    return wiersze;
}

QColor DoQColor(TKolor kolor) {
    const TKolor rgb = KolorRGB(kolor);
    return QColor(SkladowaR(rgb), SkladowaG(rgb), SkladowaB(rgb));
}

TKolor ZQColor(const QColor& kolor) {
    return KolorZeSkladowych(kolor.red(), kolor.green(), kolor.blue());
}
