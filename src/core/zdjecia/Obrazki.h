#pragma once

#include "teksty/BladOperacji.h"

#include <QIODevice>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Photo files of a recipe and the pictures made from them.

inline constexpr int SzerokoscMiniatury = 128;
inline constexpr int WysokoscMiniatury = 100;
// A stored photo is never larger than this.
inline constexpr int NajwiekszaSzerokoscZdjecia = 1280;
inline constexpr int NajwiekszaWysokoscZdjecia = 1024;
enum class RodzajPlikuObrazka { Nieobslugiwany, Jpeg, Bmp, Png, Gif };
// The kind of picture by the file's extension, whatever its letter case.
RodzajPlikuObrazka RodzajObrazka(const QString& plik);

// The size of a picture fitted into a box, keeping its proportions; small pictures grow.
// Exact in integers; an empty picture gives an empty size.
QSize Dopasuj(QSize obraz, QSize pole);
// Where a decoded picture of this size lands inside the 128 x 100 thumbnail.
QRect ProstokatMiniatury(QSize obraz);
// The 128 x 100 thumbnail picture; the margins stay white.
QImage Wpasuj(const QImage& obraz);
// The picture shrunk to fit the box; a picture that fits keeps its size.
QImage Pomniejsz(const QImage& obraz, int szerokosc, int wysokosc);

// Decodes a JPEG file at 1/dzielnik of its size, using the decoder's own reduced-scale
// decoding, upright as the camera's orientation says. A null image on failure.
QImage DekodujJpeg(const QString& plik, int dzielnik = 1);
QImage DekodujJpeg(QIODevice& urzadzenie, int dzielnik = 1);

// Converts a JPEG, PNG, GIF or BMP picture into a JPEG photo file of at most 1280 x 1024,
// with a notice up meanwhile. Success when the photo file was written.
Wynik KonwertujObrazek(const QString& zrodlo, const QString& cel);
// The same without the notice, for work that runs away from the window.
Wynik KonwertujObrazekBezPowiadomienia(const QString& zrodlo, const QString& cel);
// The same as text: false with the reason in blad.
bool KonwertujObrazek(const QString& zrodlo, const QString& cel, QString& blad);

// Top left corner of the thumbnail box at the position in the photo column.
QPoint PolozeniePola(int pozycja);
