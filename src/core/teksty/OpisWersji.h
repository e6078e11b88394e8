#pragma once

#include <QString>

// "<label>: a.b.c.d", as the about box shows the version.
QString OpisWersji(const QString& etykieta, int glowna, int poboczna, int wydanie, int kompilacja);
// The same for the version this program was built as.
QString OpisWersjiProgramu(const QString& etykieta);
// True for a build before the first release (major version 0), which the about box marks
// as a beta.
bool WersjaPrzedWydaniem();
