/*
 * Lays out paragraphs from top to bottom and adds up the height they take. Adding a paragraph
 * stores its text with a copy of its font; Rysuj then walks the list, and each paragraph wraps and
 * paints itself at the position it is given and returns its height, which places the next one.
 */
#include "wyglad/TFontTextOut.h"

#include <QGuiApplication>
#include <QPainter>

#include <cstdlib>

TCzcionkaTekstu UtworzCzcionke(const QString& nazwa, int wysokosc, TKolor kolor, unsigned styl) {
    TCzcionkaTekstu c;
    c.Font.setFamily(nazwa);
    // The sign is dropped, so -13 and 13 both give 13 pixels; 0 keeps the default size, as Qt
    // needs a pixel size above zero.
    if (wysokosc != 0)
        c.Font.setPixelSize(std::abs(wysokosc));
    c.Kolor = kolor;
    c.Font.setBold(styl & fsBold);
    c.Font.setItalic(styl & fsItalic);
    c.Font.setUnderline(styl & fsUnderline);
    c.Font.setStrikeOut(styl & fsStrikeOut);
    return c;
}

int TAkapit::Rysuj(QPainter& p, const TObszar& obszar) const {
    // The painter's font and pen are not restored afterwards.
    p.setFont(Czcionka.Font);
    p.setPen(DoQColor(Czcionka.Kolor));
    const QString zawiniety = ZawinTekst(Tekst, obszar, p, true);
    return RysujWiersze(zawiniety, p, obszar.Left, -1, obszar.Top);
}

TFontTextOut::TFontTextOut() {
    Czcionka.Font = QGuiApplication::font();
}

TAkapit* TFontTextOut::DodajAkapit(const QString& tekst, const TCzcionkaTekstu* czcionka,
                                   int odstepPrzed, int odstepPo, int wciecie) {
    auto akapit = std::make_unique<TAkapit>();
    akapit->Tekst = tekst;
    akapit->Czcionka = czcionka ? *czcionka : Czcionka;
    akapit->OdstepPrzed = odstepPrzed;
    akapit->OdstepPo = odstepPo;
    akapit->Wciecie = wciecie;
    // Taken before the move empties akapit. The list owns the paragraph; the pointer survives
    // growth of the vector but not Wyczysc.
    TAkapit* wynik = akapit.get();
    Akapity.push_back(std::move(akapit));
    return wynik;
}

TAkapit* TFontTextOut::DodajTekst(const QString& tekst, const QString& nazwaCzcionki, int wysokosc,
                                  TKolor kolor, unsigned styl, int odstepPrzed, int odstepPo,
                                  int wciecie) {
    const TCzcionkaTekstu czcionka = UtworzCzcionke(nazwaCzcionki, wysokosc, kolor, styl);
    return DodajAkapit(tekst, &czcionka, odstepPrzed, odstepPo, wciecie);
}

void TFontTextOut::Rysuj(QPainter& p) {
    TObszar r = Obszar;
    wysokosc_ = 0;
    for (const std::unique_ptr<TParagraf>& akapit : Akapity) {
        r.Top += akapit->OdstepPrzed;
        wysokosc_ += akapit->OdstepPrzed;
        // Computed from Obszar each time, so indents don't add up from one paragraph to the next.
        r.Left = Obszar.Left + akapit->Wciecie;
        const int h = akapit->Rysuj(p, r);
        r.Top += h;
        wysokosc_ += h;
        r.Top += akapit->OdstepPo;
        wysokosc_ += akapit->OdstepPo;
    }
}
