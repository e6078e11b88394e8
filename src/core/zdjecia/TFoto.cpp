/*
 * Fills a photo's entry either with its file name alone or with a labelled thumbnail decoded from
 * the file. WczytajMiniature sets Plik only after decoding worked, and leaves a white picture
 * otherwise.
 */
#include "zdjecia/TFoto.h"

#include "zdjecia/Obrazki.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

void TFoto::UstawPlik(const QString& plik) {
    Plik = plik;
    plikNaDysku_ = plik;
}

bool TFoto::WczytajMiniature(const QString& plik) {
    plikNaDysku_ = plik;
    Plik.clear();
    Miniatura = QImage(SzerokoscMiniatury, WysokoscMiniatury, QImage::Format_RGB32);
    Miniatura.fill(Qt::white);
    const QImage obraz = DekodujJpeg(plik, 8);
    if (obraz.isNull())
        return false;
    Miniatura = Wpasuj(obraz);

    QPainter p(&Miniatura);
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPointSize(10);
    p.setFont(czcionka);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::white);
    p.setPen(Qt::black);
    const QFontMetrics miary(czcionka, &Miniatura);
    // drawText wants the baseline, hence the added ascent: a 16 pixel line starts at 100 - 2 - 16
    // = 82.
    const int y = WysokoscMiniatury - 2 - miary.height();
    p.drawText(QPoint(2, y + miary.ascent()), QStringLiteral("img") + QString::number(Id));
    Plik = plik;
    return true;
}
