#pragma once

#include <QImage>
#include <QString>

// The text as a QR code (libqrencode), black modules on white with the quiet zone around,
// each module skala pixels; a null image when the text does not fit a code.
QImage KodQr(const QString& tekst, int skala = 6);
