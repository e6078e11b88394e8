#pragma once

#include "wyglad/KoloryFunkcje.h"

class QPainter;

// The two frame styles of a gradient panel (the first name keeps its historic spelling).
enum TFrameStyle : int {
    fstDobuleOpaque = 0, // two outlines: start colour outside, end colour inside
    fstLighter = 1,      // one outline following the gradient, shifted by a level
};

struct TRamkaGradientu {
    bool Rysuj = true;
    int Odstep = 1;
    TFrameStyle Styl = fstDobuleOpaque;
    int PoziomRozjasnienia = -20;
};

// Fills rows y1..y2 inclusive (one row more than the height when y1 = 0, y2 = height) from
// the start to the end colour, then draws the frame.
void RysujGradientPanelu(QPainter& p, int x1, int y1, int x2, int y2, TKolor start, TKolor koniec,
                         const TRamkaGradientu& ramka);

// The gradient with a double outline at insets 1 and 2; the tree draws its rows with it.
void RysujGradient(QPainter& p, int x1, int y1, int x2, int y2, TKolor start, TKolor koniec,
                   bool ramka);
