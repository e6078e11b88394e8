#pragma once

#include "wyglad/KoloryFunkcje.h"
#include "wyglad/ZawijanieTekstu.h"

#include <QFont>

#include <memory>
#include <vector>

class QPainter;

// A font with its colour, as paragraphs carry them.
struct TCzcionkaTekstu {
    QFont Font;
    TKolor Kolor = clCzarny;
};

enum TStylCzcionki : unsigned {
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};

// Heights follow the window designs: negative is the character height in pixels.
TCzcionkaTekstu UtworzCzcionke(const QString& nazwa, int wysokosc, TKolor kolor, unsigned styl);

class TParagraf {
public:
    virtual ~TParagraf() = default;
    int OdstepPrzed = 0;
    int OdstepPo = 0;
    int Wciecie = 0;
    // Paints the paragraph with its top-left at the area's Left/Top; returns its height.
    virtual int Rysuj(QPainter& p, const TObszar& obszar) const = 0;
};

class TAkapit : public TParagraf {
public:
    QString Tekst;
    TCzcionkaTekstu Czcionka; // the paragraph's own copy
    int Rysuj(QPainter& p, const TObszar& obszar) const override;
};

// Paints word-wrapped paragraphs, each in its own font, into an area and reports the height
// they took, so that a scrolled paint box can grow to fit.
class TFontTextOut {
public:
    TFontTextOut();

    TObszar Obszar;
    std::vector<std::unique_ptr<TParagraf>> Akapity;
    TCzcionkaTekstu Czcionka; // used for paragraphs added without a font

    void UstawObszar(const TObszar& obszar) { Obszar = obszar; }
    void UstawObszar(int left, int top, int right, int bottom) {
        Obszar = TObszar{left, top, right, bottom};
    }
    // The paragraph gets a copy of the font (or of Czcionka without one).
    TAkapit* DodajAkapit(const QString& tekst, const TCzcionkaTekstu* czcionka, int odstepPrzed,
                         int odstepPo, int wciecie);
    TAkapit* DodajTekst(const QString& tekst, const QString& nazwaCzcionki, int wysokosc,
                        TKolor kolor, unsigned styl, int odstepPrzed, int odstepPo, int wciecie);
    void Wyczysc() { Akapity.clear(); }
    void Rysuj(QPainter& p);
    // Height taken by the last painting; 0 before the first.
    int Wysokosc() const { return wysokosc_; }

private:
    int wysokosc_ = 0;
};
