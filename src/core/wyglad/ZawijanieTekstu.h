#pragma once

#include <QString>

#include <functional>

class QFontMetrics;
class QPainter;

// Pixel rectangle with an inclusive-style width: a line fits while it is narrower than
// Right - Left + 1.
struct TObszar {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// How text is measured: width of a line and the height of one line ("X").
struct TMiaryTekstu {
    std::function<int(const QString&)> Szerokosc;
    int WysokoscWiersza = 0;
};

TMiaryTekstu MiaryCzcionki(const QFontMetrics& metryki);

// The text with CR placed so that every line fits the area's width. LF characters are
// dropped first; CR alone separates lines. Lines break at spaces (the space becomes the
// break); a word wider than the area breaks between characters. Without ignorujWysokosc,
// wrapping stops once the lines fill the area's height.
QString ZawinTekst(QString tekst, const TObszar& obszar, const TMiaryTekstu& miary,
                   bool ignorujWysokosc);
QString ZawinTekst(const QString& tekst, const TObszar& obszar, const QPainter& p,
                   bool ignorujWysokosc);

// Draws CR-separated lines from y downwards; limit -1 draws all, otherwise only lines that
// end above it. Returns the height taken (lines times line height).
int RysujWiersze(QString tekst, int wysokoscWiersza,
                 const std::function<void(int x, int y, const QString& wiersz)>& rysuj, int x,
                 int limit, int y);
int RysujWiersze(const QString& tekst, QPainter& p, int x, int limit, int y);
