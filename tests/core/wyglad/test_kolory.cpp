#include "wyglad/KoloryFunkcje.h"
#include "wyglad/RysowanieGradientu.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPalette>

#include <cmath>

namespace {

TKolor Szary(int v) {
    return KolorZeSkladowych(v, v, v);
}

TKolor Piksel(const QImage& obraz, int x, int y) {
    return ZQColor(obraz.pixelColor(x, y));
}

} // namespace

TEST(KoloryKanaly, PrzesunKolorTrzymaKanalyW0Do254) {
    struct Przypadek {
        TKolor kolor;
        int ile;
        TKolor wynik;
    };
    const Przypadek przypadki[] = {
        {KolorZeSkladowych(10, 100, 250), 15, KolorZeSkladowych(25, 115, 254)},
        {KolorZeSkladowych(10, 100, 250), -15, KolorZeSkladowych(0, 85, 235)},
        {0x00FFFFFF, 0, 0x00FEFEFE},
        {0x00000000, -15, 0x00000000},
        {KolorZeSkladowych(200, 200, 200), 60, Szary(254)},
        {KolorZeSkladowych(200, 200, 200), -255, Szary(0)},
        // only the channels count: a system colour's top bits never leak into the result
        {0x8000000F, 1, KolorZeSkladowych(16, 1, 1)},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(PrzesunKolor(p.kolor, p.ile), p.wynik) << std::hex << p.kolor << " " << p.ile;
}

// Per-channel results the colour scheme relies on, for every channel value.
TEST(KoloryKanaly, SkalujKolorWedlugTabeliCzynnikow) {
    auto polowaDoParzystej = [](int licznik) { // licznik / 2, ties to even
        const int q = licznik / 2;
        return (licznik % 2 == 1 && q % 2 == 1) ? q + 1 : q;
    };
    for (int v = 0; v <= 255; ++v) {
        const TKolor k = Szary(v);
        EXPECT_EQ(SkalujKolor(k, 1.5), Szary(std::min(254, polowaDoParzystej(3 * v)))) << v;
        EXPECT_EQ(SkalujKolor(k, 0.8), Szary(std::min(254, (8 * v + 5) / 10))) << v;
        EXPECT_EQ(SkalujKolor(k, 0.7), Szary(std::min(254, (7 * v + 4) / 10))) << v;
        EXPECT_EQ(SkalujKolor(k, 0.5), Szary(polowaDoParzystej(v))) << v;
    }
    EXPECT_EQ(SkalujKolor(KolorZeSkladowych(255, 0, 100), 2.0), KolorZeSkladowych(254, 0, 200));
}

TEST(KoloryKanaly, KolorKontrastowy) {
    struct Przypadek {
        TKolor kolor;
        TKolor wynik;
    };
    const Przypadek przypadki[] = {
        {0x000000, clBialy},                        // black
        {0x0000FF, clBialy},                        // pure red
        {0xFF0000, clBialy},                        // pure blue
        {0x7F7F7F, clBialy},                        // all below 128
        {KolorZeSkladowych(0, 128, 0), clCzarny},   // green at 128
        {KolorZeSkladowych(0, 127, 0), clBialy},    // green just below
        {KolorZeSkladowych(128, 0, 128), clCzarny}, // red and blue at 128
        {KolorZeSkladowych(127, 0, 128), clBialy},  // only blue on
        {KolorZeSkladowych(128, 0, 127), clBialy},  // only red on
        {KolorZeSkladowych(255, 255, 0), clCzarny}, // yellow
        {KolorZeSkladowych(0, 255, 255), clCzarny}, // cyan
        {0xFFFFFF, clCzarny},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(KolorKontrastowy(p.kolor), p.wynik) << std::hex << p.kolor;
}

// The blend is defined in floating point with a 64-bit significand; at 20 and 40 percent it
// must agree with that evaluation for every pair of channel values.
TEST(KoloryKanaly, MieszajKolory20i40ProcentJakDzialanieRozszerzone) {
    for (int procent : {20, 40}) {
        const long double h = static_cast<long double>(procent) / 100;
        const long double l = 1 - h;
        for (int a = 0; a <= 255; ++a)
            for (int b = 0; b <= 255; ++b) {
                const int oczekiwany = static_cast<int>(std::trunc(l * a + h * b));
                ASSERT_EQ(MieszajKolory(Szary(a), Szary(b), procent), Szary(oczekiwany))
                    << procent << " " << a << " " << b;
                ASSERT_EQ(oczekiwany, ((100 - procent) * a + procent * b) / 100);
            }
    }
    const TKolor a = KolorZeSkladowych(10, 20, 30), b = KolorZeSkladowych(200, 100, 0);
    EXPECT_EQ(MieszajKolory(a, b, 0), a);
    EXPECT_EQ(MieszajKolory(a, b, -5), a);
    EXPECT_EQ(MieszajKolory(a, b, 100), b);
    EXPECT_EQ(MieszajKolory(a, b, 150), b);
}

TEST(KoloryKanaly, KolorRGBRozwiazujeKolorySystemowe) {
    PrzywrocDomyslneKolorySystemowe();
    EXPECT_EQ(KolorRGB(clBtnFace), 0xF0F0F0u);
    EXPECT_EQ(KolorRGB(0x00123456), 0x00123456u);
    EXPECT_EQ(KolorRGB(KolorSystemowy(5000)), clCzarny);

    UstawKolorSystemowy(kolorPrzyciskTlo, KolorZeSkladowych(1, 2, 3));
    EXPECT_EQ(KolorRGB(clBtnFace), KolorZeSkladowych(1, 2, 3));
    // the blend resolves system colours before mixing
    EXPECT_EQ(MieszajKolory(clBtnFace, clBtnFace, 50), KolorZeSkladowych(1, 2, 3));

    QPalette paleta;
    paleta.setColor(QPalette::Active, QPalette::Highlight, QColor(10, 20, 30));
    WczytajKolorySystemowe(paleta);
    EXPECT_EQ(KolorRGB(clHighlight), KolorZeSkladowych(10, 20, 30));
    PrzywrocDomyslneKolorySystemowe();
    EXPECT_EQ(KolorRGB(clBtnFace), 0xF0F0F0u);
}

TEST(KoloryGradientu, WierszeGradientu) {
    // height 0: the one row y = 0 has the start colour
    EXPECT_EQ(KoloryGradientu(Szary(250), Szary(150), 0, 0), std::vector<TKolor>{Szary(250)});

    // background (200, 200, 200) with the default changes 50 and -50, panel 100 high
    const TKolor tlo = Szary(200);
    const std::vector<TKolor> wiersze =
        KoloryGradientu(PrzesunKolor(tlo, 50), PrzesunKolor(tlo, -50), 0, 100);
    ASSERT_EQ(wiersze.size(), 101u);
    struct Wiersz {
        int y;
        int wartosc;
    };
    // 250 + y * (-100 / 101), truncated toward zero
    const Wiersz oczekiwane[] = {{0, 250}, {1, 249}, {2, 248}, {50, 200}, {99, 151}, {100, 150}};
    for (const Wiersz& w : oczekiwane)
        EXPECT_EQ(wiersze[static_cast<std::size_t>(w.y)], Szary(w.wartosc)) << w.y;

    // with 60 the top colour stops at 254
    EXPECT_EQ(KoloryGradientu(PrzesunKolor(tlo, 60), PrzesunKolor(tlo, -60), 0, 10).front(),
              Szary(254));

    // channels move independently, rising ones too
    const std::vector<TKolor> rosnace =
        KoloryGradientu(KolorZeSkladowych(0, 100, 10), KolorZeSkladowych(9, 100, 0), 5, 7);
    EXPECT_EQ(rosnace,
              (std::vector<TKolor>{KolorZeSkladowych(0, 100, 10), KolorZeSkladowych(3, 100, 6),
                                   KolorZeSkladowych(6, 100, 3)}));
}

TEST(KoloryGradientu, RamkaPodwojnaIJasniejsza) {
    const TKolor s = Szary(240), e = Szary(120);
    QImage obraz(20, 12, QImage::Format_RGB32);
    obraz.fill(Qt::magenta);
    {
        QPainter p(&obraz);
        RysujGradient(p, 0, 0, 20, 12, s, e, true);
    }
    const std::vector<TKolor> wiersze = KoloryGradientu(s, e, 0, 12);
    EXPECT_EQ(Piksel(obraz, 0, 0), wiersze[0]); // outside the frame: the gradient
    EXPECT_EQ(Piksel(obraz, 0, 11), wiersze[11]);
    EXPECT_EQ(Piksel(obraz, 10, 6), wiersze[6]);
    for (auto [x, y] : {std::pair{1, 1}, {18, 1}, {1, 10}, {18, 10}, {9, 1}, {1, 5}})
        EXPECT_EQ(Piksel(obraz, x, y), s) << x << "," << y; // outline at inset 1
    for (auto [x, y] : {std::pair{2, 2}, {17, 2}, {2, 9}, {17, 9}, {9, 9}, {17, 5}})
        EXPECT_EQ(Piksel(obraz, x, y), e) << x << "," << y; // outline at inset 2
    EXPECT_EQ(Piksel(obraz, 3, 3), wiersze[3]);

    // the lighter style follows the gradient shifted by the level, one pixel per side
    QImage jasny(20, 12, QImage::Format_RGB32);
    jasny.fill(Qt::magenta);
    {
        QPainter p(&jasny);
        RysujGradientPanelu(p, 0, 0, 20, 12, s, e, TRamkaGradientu{true, 1, fstLighter, -20});
    }
    const TKolor f = PrzesunKolor(s, -20), g = PrzesunKolor(e, -20);
    EXPECT_EQ(Piksel(jasny, 5, 1), KolorWierszaGradientu(f, g, 13, 1));   // top line
    EXPECT_EQ(Piksel(jasny, 5, 10), KolorWierszaGradientu(f, g, 13, 10)); // bottom line
    EXPECT_EQ(Piksel(jasny, 1, 6), KolorWierszaGradientu(f, g, 13, 6));
    EXPECT_EQ(Piksel(jasny, 18, 6), KolorWierszaGradientu(f, g, 13, 6));
    EXPECT_EQ(Piksel(jasny, 2, 6), wiersze[6]); // no second outline
    EXPECT_EQ(Piksel(jasny, 5, 11), wiersze[11]);

    // without a frame only the gradient
    QImage bez(20, 12, QImage::Format_RGB32);
    {
        QPainter p(&bez);
        RysujGradient(p, 0, 0, 20, 12, s, e, false);
    }
    EXPECT_EQ(Piksel(bez, 1, 1), wiersze[1]);
}
