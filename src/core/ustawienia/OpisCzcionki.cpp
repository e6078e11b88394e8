/*
 * Converts fonts between the stored description and QFont.
 */
#include "ustawienia/OpisCzcionki.h"

#include "wyglad/TFontTextOut.h"

#include <cmath>

// An empty name or zero height keeps the base font's, but the four style bits replace the base's:
// a bold base turns regular when fsBold is not set.
QFont DoQFont(const OpisCzcionki& opis, const QFont& baza) {
    QFont f = baza;
    if (!opis.Nazwa.isEmpty())
        f.setFamily(opis.Nazwa);
    // A height of -13 means 13 pixels, 10 means 10 points.
    if (opis.Wysokosc < 0)
        f.setPixelSize(-opis.Wysokosc);
    else if (opis.Wysokosc > 0)
        f.setPointSize(opis.Wysokosc);
    f.setBold((opis.Styl & fsBold) != 0);
    f.setItalic((opis.Styl & fsItalic) != 0);
    f.setUnderline((opis.Styl & fsUnderline) != 0);
    f.setStrikeOut((opis.Styl & fsStrikeOut) != 0);
    return f;
}

OpisCzcionki ZQFont(const QFont& font, TKolor kolor, int zestawZnakow) {
    OpisCzcionki o;
    o.Nazwa = font.family();
    // Qt gives -1 here for a font sized in points; 10 points then become 13.33 pixels, stored as
    // -13.
    if (font.pixelSize() > 0)
        o.Wysokosc = -font.pixelSize();
    else
        // Points become pixels at the 96 per inch the stored heights assume.
        o.Wysokosc = -static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0));
    o.Kolor = kolor;
    o.ZestawZnakow = zestawZnakow;
    o.Styl = (font.bold() ? fsBold : 0u) | (font.italic() ? fsItalic : 0u) |
             (font.underline() ? fsUnderline : 0u) | (font.strikeOut() ? fsStrikeOut : 0u);
    return o;
}
