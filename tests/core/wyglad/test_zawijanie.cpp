/*
 * Pins down text wrapping, the drawing of wrapped lines one under another, and the total height of
 * a list of paragraphs. Wrapped text is one string with a CR between lines, the form that
 * ZawinTekst returns and RysujWiersze takes. Those two are tested with fixed character sizes and a
 * callback that records the lines, so results can be worked out by hand. The paragraph tests use
 * real fonts and paint on a QImage, reading the new height after each Rysuj.
 */
#include "wyglad/TFontTextOut.h"
#include "wyglad/ZawijanieTekstu.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

// Every character 10 pixels wide, lines 12 high.
const TMiaryTekstu kMiary{[](const QString& s) { return 10 * static_cast<int>(s.size()); }, 12};

// The right edge is inclusive, so a width of 65 runs from 0 to 64. The bottom lies far below any
// line used here.
TObszar Szeroki(int szerokosc) {
    return TObszar{0, 0, szerokosc - 1, 1000};
}

QString Cr(const char* s) {
    return QString::fromUtf8(s).replace(QLatin1Char('|'), QLatin1Char('\r'));
}

} // namespace

TEST(ZawijanieTekstu, PrzykladyZawijania) {
    struct Przypadek {
        const char* opis;
        QString tekst;
        int szerokosc;
        QString wynik;
    };
    // A line must be strictly narrower than the area: "ala ma" is 60 pixels, so it fits in 65 but
    // breaks in 60. A word that is too wide is cut by characters, three to a line at 35. When not
    // even one character fits, each still gets its own line followed by a CR, which explains the
    // trailing break in "a|b|".
    const Przypadek przypadki[] = {
        {"ala ma mieści się, spacja nie", QStringLiteral("ala ma kota"), 65, Cr("ala ma|kota")},
        {"dokładnie na granicy łamie", QStringLiteral("ala ma kota"), 60, Cr("ala|ma|kota")},
        {"słowo szersze niż obszar", QStringLiteral("abcdefghij"), 35, Cr("abc|def|ghi|j")},
        {"spacja na początku wiersza nie łamie", QStringLiteral(" abcdef"), 35, Cr(" ab|cde|f")},
        {"CR LF", QStringLiteral("ala\r\nkota"), 500, Cr("ala|kota")},
        {"samo LF ginie", QStringLiteral("ala\nkota"), 500, QStringLiteral("alakota")},
        {"węższy niż znak", QStringLiteral("ab"), 5, Cr("a|b|")},
        {"pusty", QString(), 50, QString()},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(ZawinTekst(p.tekst, Szeroki(p.szerokosc), kMiary, true), p.wynik) << p.opis;
}

TEST(ZawijanieTekstu, BezIgnorowaniaWysokosciKonczyNaWysokosciObszaru) {
    const QString tekst = QStringLiteral("aaa bbb ccc ddd");
    const TObszar dwaWiersze{0, 0, 34, 23}; // room for two lines of 12
    EXPECT_EQ(ZawinTekst(tekst, dwaWiersze, kMiary, true), Cr("aaa|bbb|ccc|ddd"));
    // With the flag off, breaking stops once the area's 24 pixels are used up by two lines. The
    // rest stays unbroken in the second line, so no text is lost.
    EXPECT_EQ(ZawinTekst(tekst, dwaWiersze, kMiary, false), Cr("aaa|bbb ccc ddd"));
}

TEST(ZawijanieTekstu, RysujWierszeRysujeWierszePodSoba) {
    struct Wiersz {
        int x, y;
        QString tekst;
        bool operator==(const Wiersz&) const = default;
    };
    struct Przypadek {
        const char* opis;
        QString tekst;
        int limit;
        std::vector<Wiersz> wiersze;
        int wysokosc;
    };
    // The limit is a y coordinate, and -1 means none. With 125, the lines at 100 and 112 end by
    // 124 and are drawn, while the third would end at 136 and is not. The returned height still
    // counts it: 3 * 12 = 36.
    const Przypadek przypadki[] = {
        {"jeden wiersz", QStringLiteral("ala"), -1, {{5, 100, QStringLiteral("ala")}}, 12},
        {"dwa wiersze",
         Cr("ala ma|kota"),
         -1,
         {{5, 100, QStringLiteral("ala ma")}, {5, 112, QStringLiteral("kota")}},
         24},
        {"końcowy CR to pusty wiersz",
         Cr("a|b|"),
         -1,
         {{5, 100, QStringLiteral("a")}, {5, 112, QStringLiteral("b")}, {5, 124, QString()}},
         36},
        {"limit ucina",
         Cr("a|b|c"),
         125,
         {{5, 100, QStringLiteral("a")}, {5, 112, QStringLiteral("b")}},
         36},
        {"pusty", QString(), -1, {}, 0},
    };
    for (const Przypadek& p : przypadki) {
        std::vector<Wiersz> narysowane;
        const int h = RysujWiersze(
            p.tekst, 12,
            [&](int x, int y, const QString& w) {
                narysowane.push_back({x, y, w});
            },
            5, p.limit, 100);
        EXPECT_EQ(narysowane, p.wiersze) << p.opis;
        EXPECT_EQ(h, p.wysokosc) << p.opis;
    }
}

TEST(TFontTextOut, WysokoscAkapitow) {
    QImage obraz(400, 400, QImage::Format_RGB32);
    // A negative size is a height in pixels: -16 gives a pixelSize of 16, as the last test checks.
    const TCzcionkaTekstu naglowek = UtworzCzcionke(QStringLiteral("Tahoma"), -18, 0, 0);
    const TCzcionkaTekstu zwykla = UtworzCzcionke(QStringLiteral("Tahoma"), -16, 0, 0);
    const int wNaglowka = QFontMetrics(naglowek.Font, &obraz).height();
    const int wZwyklej = QFontMetrics(zwykla.Font, &obraz).height();
    // With equal heights, a paragraph measured in the wrong font would go unnoticed.
    ASSERT_GT(wNaglowka, wZwyklej);

    TFontTextOut tekst;
    EXPECT_EQ(tekst.Wysokosc(), 0);
    tekst.DodajTekst(QStringLiteral("Nagłówek"), QStringLiteral("Tahoma"), -18, 0x336699, 0, 10, 10,
                     0);
    tekst.UstawObszar(28, 28, 400 - 28, 400 - 28);
    {
        // The block ends the painter before the next one opens, as a QImage takes only one active
        // painter at a time.
        QPainter p(&obraz);
        tekst.Rysuj(p);
    }
    EXPECT_EQ(tekst.Wysokosc(), 10 + wNaglowka + 10);

    // an empty paragraph adds only its spacing; a single space is one line
    tekst.DodajAkapit(QString(), &zwykla, 5, 7, 0);
    tekst.DodajAkapit(QStringLiteral(" "), &zwykla, 0, 0, 0);
    // a paragraph just wide enough for "ala ma" takes two lines
    const int szerokosc =
        QFontMetrics(zwykla.Font, &obraz).horizontalAdvance(QStringLiteral("ala ma"));
    // The last argument narrows the paragraph, leaving slightly more than the width of "ala ma".
    // The spare pixel is needed because a line as wide as its area would already break after
    // "ala".
    tekst.DodajAkapit(QStringLiteral("ala ma kota"), &zwykla, 0, 0, 400 - 56 - szerokosc - 1);
    {
        QPainter p(&obraz);
        tekst.Rysuj(p);
    }
    // The terms follow the paragraphs: the heading with 10 above and below, 5 + 7 = 12 for the
    // empty one, one line for the space and two for the wrapped text. The heading counts once
    // although it was drawn twice, so each Rysuj measures from zero.
    EXPECT_EQ(tekst.Wysokosc(), 10 + wNaglowka + 10 + 12 + wZwyklej + 2 * wZwyklej);

    tekst.Wyczysc();
    EXPECT_TRUE(tekst.Akapity.empty());
    {
        QPainter p(&obraz);
        tekst.Rysuj(p);
    }
    EXPECT_EQ(tekst.Wysokosc(), 0);
}

TEST(TFontTextOut, AkapitMaKopieCzcionki) {
    TFontTextOut tekst;
    TCzcionkaTekstu czcionka = UtworzCzcionke(QStringLiteral("Tahoma"), -16, 0x0000FF, fsBold);
    TAkapit* akapit = tekst.DodajAkapit(QStringLiteral("x"), &czcionka, 1, 2, 3);
    // The paragraph holds its own copy of the font, so changes to the local one after the call
    // must not reach it.
    czcionka.Kolor = 0;
    czcionka.Font.setBold(false);
    EXPECT_EQ(akapit->Czcionka.Kolor, 0x0000FFu);
    EXPECT_TRUE(akapit->Czcionka.Font.bold());
    EXPECT_EQ(akapit->Czcionka.Font.pixelSize(), 16);
    TAkapit* domyslny = tekst.DodajAkapit(QStringLiteral("y"), nullptr, 0, 0, 0);
    // A null font means the object's own Czcionka.
    EXPECT_EQ(domyslny->Czcionka.Font, tekst.Czcionka.Font);
    EXPECT_EQ(tekst.Akapity.size(), 2u);
}
