#include "ustawienia/EkranyOkna.h"

QRect NaWidocznymEkranie(const QRect& granice, const QList<QRect>& ekrany) {
    if (ekrany.isEmpty())
        return granice;
    // Enough of the window to grab it with the mouse must lie on some screen.
    const int minSzer = qMax(1, qMin(40, granice.width()));
    const int minWys = qMax(1, qMin(40, granice.height()));
    for (const QRect& ekran : ekrany) {
        const QRect wspolne = granice.intersected(ekran);
        if (wspolne.width() >= minSzer && wspolne.height() >= minWys)
            return granice;
    }
    const QRect& cel = ekrany.first();
    const QSize rozmiar = granice.size().boundedTo(cel.size());
    QRect wynik(QPoint(0, 0), rozmiar);
    wynik.moveCenter(cel.center());
    return wynik;
}
