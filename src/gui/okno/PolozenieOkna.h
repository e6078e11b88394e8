#pragma once

#include "ustawienia/TKonfig.h"

#include <QRect>

class QWidget;

// The main window's place on the screen as the settings keep it.

// Bounds in the normal (restored) state, whatever the window shows now.
QRect GraniceNormalne(const QWidget& okno);
void UstawGraniceNormalne(QWidget& okno, const QRect& granice);
// How the window is shown: UstawieniaProgramu::Stan.
int StanWyswietlania(const QWidget& okno);
// Minimised shows the window and minimises it; maximised maximises; anything else restores.
void UstawStanWyswietlania(QWidget& okno, int stan);
// The main screen and the visible areas of every attached screen.
EkranyOkna EkranyKomputera();
