/*
 * Paints a vertical gradient one row at a time and lays an optional frame over it.
 * RysujGradientPanelu resolves both colours, fills the rows, then hands over to one of two frame
 * painters; RysujGradient is the same path with fixed frame settings. The fill includes row y2 but
 * stops before column x2, while the frames treat both x2 and y2 as exclusive.
 */
#include "wyglad/RysowanieGradientu.h"

#include <QPainter>

namespace {

// Both corners are inclusive, as in QRect's two-point constructor; an empty span draws nothing,
// which Obrys relies on for the sides of a two-row outline.
void Piksele(QPainter& p, int xOd, int yOd, int xDo, int yDo, TKolor kolor) {
    if (xDo < xOd || yDo < yOd)
        return;
    p.fillRect(QRect(QPoint(xOd, yOd), QPoint(xDo, yDo)), DoQColor(kolor));
}

// The border of the rectangle inset by t, every pixel once.
void Obrys(QPainter& p, int x1, int y1, int x2, int y2, int t, TKolor kolor) {
    const int lewo = x1 + t, gora = y1 + t, prawo = x2 - 1 - t, dol = y2 - 1 - t;
    if (prawo < lewo || dol < gora)
        return;
    Piksele(p, lewo, gora, prawo, gora, kolor);
    Piksele(p, lewo, dol, prawo, dol, kolor);
    // The sides leave out the corner rows, already painted by the top and bottom lines.
    Piksele(p, lewo, gora + 1, lewo, dol - 1, kolor);
    Piksele(p, prawo, gora + 1, prawo, dol - 1, kolor);
}

void RamkaJasniejsza(QPainter& p, int x1, int y1, int x2, int y2, TKolor start, TKolor koniec,
                     const TRamkaGradientu& ramka) {
    const TKolor f = PrzesunKolor(start, ramka.PoziomRozjasnienia);
    const TKolor g = PrzesunKolor(koniec, ramka.PoziomRozjasnienia);
    const int kroki = y2 - y1 + 1;
    const int pierwszy = y1 + ramka.Odstep;
    const int ostatni = y2 - ramka.Odstep - 1;
    const int lewo = x1 + ramka.Odstep;
    const int prawo = x2 - ramka.Odstep - 1;
    for (int y = pierwszy; y <= ostatni; ++y) {
        // Steps and offset are counted from the panel's y1, not from the frame's first row, so
        // each frame pixel stays in step with the fill beside it.
        const TKolor kolor = KolorWierszaGradientu(f, g, kroki, y - y1);
        if (y == pierwszy || y == ostatni) {
            Piksele(p, lewo, y, prawo, y, kolor);
        } else {
            Piksele(p, lewo, y, lewo, y, kolor);
            Piksele(p, prawo, y, prawo, y, kolor);
        }
    }
}

} // namespace

void RysujGradientPanelu(QPainter& p, int x1, int y1, int x2, int y2, TKolor start, TKolor koniec,
                         const TRamkaGradientu& ramka) {
    // Must come first: KoloryGradientu and PrzesunKolor would take the bytes of a system index for
    // channels.
    start = KolorRGB(start);
    koniec = KolorRGB(koniec);
    const std::vector<TKolor> wiersze = KoloryGradientu(start, koniec, y1, y2);
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        const int y = y1 + static_cast<int>(i);
        Piksele(p, x1, y, x2 - 1, y, wiersze[i]);
    }
    if (!ramka.Rysuj)
        return;
    if (ramka.Styl == fstLighter) {
        RamkaJasniejsza(p, x1, y1, x2, y2, start, koniec, ramka);
    } else {
        Obrys(p, x1, y1, x2, y2, ramka.Odstep, start);
        Obrys(p, x1, y1, x2, y2, ramka.Odstep + 1, koniec);
    }
}

void RysujGradient(QPainter& p, int x1, int y1, int x2, int y2, TKolor start, TKolor koniec,
                   bool ramka) {
    // The -20 has no effect here, since only the fstLighter frame reads it.
    RysujGradientPanelu(p, x1, y1, x2, y2, start, koniec,
                        TRamkaGradientu{ramka, 1, fstDobuleOpaque, -20});
}
