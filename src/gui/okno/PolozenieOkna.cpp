/*
 * Converts between a live window's bounds and display state and the plain values the settings
 * hold, and gathers the rectangles of the attached screens.
 */
#include "okno/PolozenieOkna.h"

#include "ustawienia/UstawieniaProgramu.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QWidget>

QRect GraniceNormalne(const QWidget& okno) {
    const QRect normalne = okno.normalGeometry();
    // A window that has no normal geometry yet yields an invalid rectangle, so its current bounds
    // stand in.
    return normalne.isValid() ? normalne : okno.geometry();
}

void UstawGraniceNormalne(QWidget& okno, const QRect& granice) {
    if (okno.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // Restoring brings the window back to these bounds.
        const Qt::WindowStates stan = okno.windowState();
        // The state is dropped first so that the bounds count as the normal ones, not as the
        // maximised size.
        okno.setWindowState(Qt::WindowNoState);
        okno.setGeometry(granice);
        okno.setWindowState(stan);
        return;
    }
    okno.setGeometry(granice);
}

int StanWyswietlania(const QWidget& okno) {
    // Tested first because a window minimised while maximised carries both flags; full screen
    // alone falls through to Normalny.
    if (okno.isMinimized())
        return UstawieniaProgramu::Zminimalizowany;
    if (okno.isMaximized())
        return UstawieniaProgramu::Zmaksymalizowany;
    return UstawieniaProgramu::Normalny;
}

void UstawStanWyswietlania(QWidget& okno, int stan) {
    if (stan == UstawieniaProgramu::Zminimalizowany) {
        okno.show();
        okno.setWindowState(Qt::WindowMinimized);
        return;
    }
    okno.setWindowState(stan == UstawieniaProgramu::Zmaksymalizowany ? Qt::WindowMaximized
                                                                      : Qt::WindowNoState);
}

EkranyOkna EkranyKomputera() {
    EkranyOkna e;
    if (const QScreen* glowny = QGuiApplication::primaryScreen())
        e.Glowny = glowny->geometry();
    // Available areas leave out taskbars, unlike the main screen's full geometry above.
    for (const QScreen* ekran : QGuiApplication::screens())
        e.Widoczne.append(ekran->availableGeometry());
    return e;
}
