#pragma once

#include <QList>
#include <QRect>

// The screens the main window may stand on: the main screen's full area, and the visible
// areas of every attached screen.
struct EkranyOkna {
    QRect Glowny;
    QList<QRect> Widoczne;
};

// Bounds that no attached screen shows are moved onto the first screen.
QRect NaWidocznymEkranie(const QRect& granice, const QList<QRect>& ekrany);
