#pragma once

#include "wyglad/KoloryFunkcje.h"

#include <QFont>
#include <QString>

// A font as the settings keep it: face, height in the stored convention (negative: the
// character height in pixels, positive: points), colour, character set and style bits
// (TStylCzcionki).
struct OpisCzcionki {
    QString Nazwa;
    int Wysokosc = -13;
    TKolor Kolor = 0;
    int ZestawZnakow = 1; // the system's default character set
    unsigned Styl = 0;

    bool operator==(const OpisCzcionki&) const = default;
};

// The Qt font of a description, taking everything else from the base font.
QFont DoQFont(const OpisCzcionki& opis, const QFont& baza = QFont());
// The description of a Qt font; colour and character set are Qt's business no longer, so
// they come from the caller.
OpisCzcionki ZQFont(const QFont& font, TKolor kolor, int zestawZnakow);
