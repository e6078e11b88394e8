/*
 * Encodes the text as UTF-8 with libqrencode and paints each dark module as a square of skala
 * pixels on a white image.
 */
#include "serwer/KodQr.h"

#include <qrencode.h>

#include <memory>

QImage KodQr(const QString& tekst, int skala) {
    const QByteArray utf8 = tekst.toUtf8();
    // The deleter frees the code on every way out.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> kod(
        QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!kod)
        return {};
    constexpr int Margines = 4; // the quiet zone a reader needs, in modules
    // A code 21 modules wide at scale 6 gives (21 + 8) * 6 = 174 pixels a side.
    const int bok = (kod->width + 2 * Margines) * skala;
    QImage obraz(bok, bok, QImage::Format_Grayscale8);
    obraz.fill(255);
    for (int y = 0; y < kod->width; ++y)
        for (int x = 0; x < kod->width; ++x) {
            // Only the lowest bit of a module's byte is its colour; the others describe its role.
            if (!(kod->data[y * kod->width + x] & 1))
                continue;
            for (int dy = 0; dy < skala; ++dy) {
                uchar* wiersz = obraz.scanLine((y + Margines) * skala + dy);
                for (int dx = 0; dx < skala; ++dx)
                    wiersz[(x + Margines) * skala + dx] = 0;
            }
        }
    return obraz;
}
