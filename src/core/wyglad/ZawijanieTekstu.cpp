/*
 * Wraps plain text to a pixel width by putting CR characters into it, then draws the CR-separated
 * pieces one under another. Measuring and drawing go through callbacks, so the two algorithms need
 * no painter; the QPainter overloads only supply font metrics and drawText. The line height used
 * for wrapping should match the one used for drawing, or the text takes a different height than
 * was planned.
 */
#include "wyglad/ZawijanieTekstu.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
const QChar kCR = QLatin1Char('\r');
}

TMiaryTekstu MiaryCzcionki(const QFontMetrics& metryki) {
    // The lambda holds its own copy of the metrics, so the result may outlive the object passed
    // in.
    return TMiaryTekstu{[metryki](const QString& s) { return metryki.horizontalAdvance(s); },
                        metryki.height()};
}

QString ZawinTekst(QString tekst, const TObszar& obszar, const TMiaryTekstu& miary,
                   bool ignorujWysokosc) {
    tekst.remove(QLatin1Char('\n'));
    const int szerokosc = obszar.Right - obszar.Left + 1;
    const int wysokosc = obszar.Bottom - obszar.Top + 1;
    const int l = miary.WysokoscWiersza;
    QString wiersz;
    // Bottom edge of the current line: with 20-pixel lines and a height of 40, the first break
    // moves y to 40 and wrapping ends.
    int y = l;
    // i is 0-based here; j below is a 1-based position in the current line
    for (qsizetype i = 0; i < tekst.size() && (ignorujWysokosc || y < wysokosc); ++i) {
        if (tekst.at(i) == kCR) {
            wiersz.clear();
            y += l;
            continue;
        }
        wiersz.append(tekst.at(i));
        if (miary.Szerokosc(wiersz) < szerokosc)
            continue;
        const qsizetype dlugosc = wiersz.size();
        qsizetype spacja = 0;
        for (qsizetype j = dlugosc; j >= 2; --j)
            if (wiersz.at(j - 1) == QLatin1Char(' ')) {
                spacja = j;
                break;
            }
        if (spacja > 0) {
            // For "abc defg" overflowing at i = 7, spacja is 4 and k = 7 - (8 - 4) = 3, the blank
            // itself; reading resumes at "d".
            const qsizetype k = i - (dlugosc - spacja);
            tekst[k] = kCR;
            i = k;
        } else if (dlugosc > 1) {
            tekst.insert(i, kCR); // the character moves to the next line and is read again
        } else {
            tekst.insert(i + 1, kCR); // one character wider than the area stays alone
            // Steps over the new CR, which would otherwise be read as a second line break.
            ++i;
        }
        wiersz.clear();
        y += l;
    }
    return tekst;
}

QString ZawinTekst(const QString& tekst, const TObszar& obszar, const QPainter& p,
                   bool ignorujWysokosc) {
    return ZawinTekst(tekst, obszar, MiaryCzcionki(p.fontMetrics()), ignorujWysokosc);
}

int RysujWiersze(QString tekst, int wysokoscWiersza,
                 const std::function<void(int x, int y, const QString& wiersz)>& rysuj, int x,
                 int limit, int y) {
    if (tekst.isEmpty())
        return 0;
    const int y0 = y;
    const int l = wysokoscWiersza;
    auto miesciSie = [&] { return limit == -1 || y + l < limit; };
    if (!tekst.contains(kCR)) {
        rysuj(x, y, tekst);
    } else {
        qsizetype cr;
        while ((cr = tekst.indexOf(kCR)) >= 0 && miesciSie()) {
            rysuj(x, y, tekst.left(cr));
            y += l;
            tekst.remove(0, cr + 1);
        }
        if (miesciSie())
            rysuj(x, y, tekst);
    }
    // y moves on only past a CR, so the last line's height is added here.
    return y - y0 + l;
}

int RysujWiersze(const QString& tekst, QPainter& p, int x, int limit, int y) {
    const QFontMetrics metryki = p.fontMetrics();
    return RysujWiersze(
        tekst, metryki.height(),
        [&p, &metryki](int xw, int yw, const QString& wiersz) {
            p.drawText(xw, yw + metryki.ascent(), wiersz); // y is the top of the line
        },
        x, limit, y);
}
