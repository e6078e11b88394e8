/*
 * Builds one-colour pictures and reads and writes files for the tests. The rotated JPEG is made in
 * memory: Qt encodes the picture, then a hand-built EXIF segment is spliced into the bytes.
 */
#include "PlikiTestowe.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QImage JednolityObraz(int w, int h, QColor kolor) {
    QImage obraz(w, h, QImage::Format_RGB32);
    obraz.fill(kolor);
    return obraz;
}

bool ZapiszJpeg(const QString& plik, int w, int h, QColor kolor) {
    return JednolityObraz(w, h, kolor).save(plik, "jpeg");
}

QByteArray JpegZObrotem(const QImage& zapisany, int jakosc) {
    QByteArray jpeg;
    QBuffer bufor(&jpeg);
    bufor.open(QIODevice::WriteOnly);
    zapisany.save(&bufor, "jpeg", jakosc);
    // A big-endian TIFF block with one entry: Orientation (0x0112), SHORT, 1 value, 6.
    const QByteArray tiff =
        QByteArray("MM\x00\x2A\x00\x00\x00\x08", 8) + QByteArray("\x00\x01", 2) +
        QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00", 12) + QByteArray(4, '\0');
    const QByteArray dane = QByteArray("Exif\0\0", 6) + tiff;
    // The segment length counts its own two bytes but not the marker: 6 + 26 + 2 = 34, written
    // below high byte first as 00 22.
    const int dlugosc = static_cast<int>(dane.size()) + 2;
    QByteArray app1("\xFF\xE1", 2);
    app1.append(char(dlugosc >> 8));
    app1.append(char(dlugosc & 0xFF));
    app1.append(dane);
    // Right after the start-of-image marker.
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

QByteArray CzytajPlik(const QString& plik, const QByteArray& brak) {
    QFile f(plik);
    // An empty file gives empty bytes; brak is returned just when opening fails.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : brak;
}

bool ZapiszPlik(const QString& plik, const QByteArray& tresc) {
    QDir().mkpath(QFileInfo(plik).absolutePath());
    QFile f(plik);
    // A short write counts as a failure too.
    return f.open(QIODevice::WriteOnly) && f.write(tresc) == tresc.size();
}
