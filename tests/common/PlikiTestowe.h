#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// Pictures and files the tests build, shared by the core and the window tests.

// A picture of one colour.
QImage JednolityObraz(int w, int h, QColor kolor = Qt::red);
// Writes a JPEG of one colour; false when it could not be written.
bool ZapiszJpeg(const QString& plik, int w, int h, QColor kolor = Qt::red);
// The picture as JPEG bytes whose EXIF note says "turn 90 degrees clockwise" (orientation
// 6), as phones write portrait photos: the stored picture is the one given. jakosc -1 is
// the writer's default.
QByteArray JpegZObrotem(const QImage& zapisany, int jakosc = -1);
// The file's bytes; brak when it cannot be read.
QByteArray CzytajPlik(const QString& plik, const QByteArray& brak = {});
// Writes the bytes, creating the missing folders; false when it could not.
bool ZapiszPlik(const QString& plik, const QByteArray& tresc);
