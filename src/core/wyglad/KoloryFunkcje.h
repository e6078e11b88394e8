#pragma once

#include <cstdint>
#include <vector>

class QColor;
class QPalette;

// A colour as the program stores it: 0x00BBGGRR for RGB. Values with the top bit set name a
// system colour whose index is the low 31 bits.
using TKolor = std::uint32_t;

constexpr TKolor KolorSystemowy(std::uint32_t indeks) {
    return 0x80000000u | indeks;
}

// System colour indices, numbered as on Windows so stored settings keep their meaning.
enum IndeksKoloruSystemowego : std::uint32_t {
    kolorOknaTlo = 5,      // window background
    kolorOknaTekst = 8,    // window text
    kolorZaznaczenie = 13, // selected items
    kolorZaznaczenieTekst = 14,
    kolorPrzyciskTlo = 15, // button faces
    kolorPrzyciskCien = 16,
    kolorTekstSzary = 17,
    kolorPrzyciskTekst = 18,
    kolorPrzyciskSwiatlo = 20,
    kolorPodpowiedzTekst = 23,
    kolorPodpowiedzTlo = 24,
    liczbaKolorowSystemowych = 31,
};

constexpr TKolor clBtnFace = KolorSystemowy(kolorPrzyciskTlo);
constexpr TKolor clHighlight = KolorSystemowy(kolorZaznaczenie);
constexpr TKolor clWindow = KolorSystemowy(kolorOknaTlo);
constexpr TKolor clWindowText = KolorSystemowy(kolorOknaTekst);
constexpr TKolor clBialy = 0x00FFFFFFu;
constexpr TKolor clCzarny = 0x00000000u;

constexpr TKolor KolorZeSkladowych(int r, int g, int b) {
    return static_cast<TKolor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int SkladowaR(TKolor k) {
    return static_cast<int>(k & 0xFF);
}
constexpr int SkladowaG(TKolor k) {
    return static_cast<int>((k >> 8) & 0xFF);
}
constexpr int SkladowaB(TKolor k) {
    return static_cast<int>((k >> 16) & 0xFF);
}

// The table of system colours starts with fixed defaults; the program replaces them with
// the desktop's palette at start-up.
void UstawKolorSystemowy(std::uint32_t indeks, TKolor rgb);
void WczytajKolorySystemowe(const QPalette& paleta);
void PrzywrocDomyslneKolorySystemowe();

// RGB value of a system colour, or the colour itself when it is not one; an unknown index
// gives black.
TKolor KolorRGB(TKolor kolor);
// Each channel plus the amount, kept within 0..254.
TKolor PrzesunKolor(TKolor kolor, int ile);
// Each channel times the factor, rounded half to even, kept within 0..254.
TKolor SkalujKolor(TKolor kolor, double czynnik);
// White for dark colours (and pure red or blue), black otherwise.
TKolor KolorKontrastowy(TKolor kolor);
// a moved towards b by the percentage (both resolved with KolorRGB first).
TKolor MieszajKolory(TKolor a, TKolor b, int procent);

// Colour of one row of a gradient from start to end over the given number of steps.
TKolor KolorWierszaGradientu(TKolor start, TKolor koniec, int kroki, int przesuniecie);
// Row colours for y = y1 .. y2 inclusive (one more row than y2 - y1).
std::vector<TKolor> KoloryGradientu(TKolor start, TKolor koniec, int y1, int y2);

QColor DoQColor(TKolor kolor);
TKolor ZQColor(const QColor& kolor);
