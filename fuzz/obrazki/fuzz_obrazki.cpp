// The picture functions on any sizes, names and picture bytes. Input: 2 + 2 bytes of a box,
// 2 + 2 bytes of a picture size (signed), 1 byte of the scale divisor, a file name up to
// the first newline, then the picture's bytes.

#include "Fuzz.h"

#include "zdjecia/NazwyZdjec.h"
#include "zdjecia/Obrazki.h"

#include <QBuffer>
#include <QImageReader>

namespace {

int Liczba16(const QByteArray& b, qsizetype i) {
    return static_cast<int>(static_cast<quint8>(b.at(i))) |
           (static_cast<int>(static_cast<quint8>(b.at(i + 1))) << 8);
}

int ZeZnakiem16(const QByteArray& b, qsizetype i) {
    return static_cast<qint16>(Liczba16(b, i));
}

// Pictures are decoded only up to a size that keeps a run fast and small.
bool RozsadnyRozmiar(QSize s) {
    return s.isValid() && qint64(s.width()) * s.height() <= 1024 * 1024;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QByteArray bajty = BajtyWejscia(dane, rozmiar);
    if (bajty.size() < 9)
        return 0;
    const QSize pole(Liczba16(bajty, 0) % 4096 + 1, Liczba16(bajty, 2) % 4096 + 1);
    const QSize obraz(ZeZnakiem16(bajty, 4), ZeZnakiem16(bajty, 6));
    const int dzielnik = static_cast<quint8>(bajty.at(8)) % 9;
    qsizetype koniecNazwy = bajty.indexOf('\n', 9);
    if (koniecNazwy < 0)
        koniecNazwy = bajty.size();
    const QString nazwa = QString::fromUtf8(bajty.mid(9, koniecNazwy - 9));
    const QByteArray tresc = bajty.mid(koniecNazwy + 1);

    // A number may be negative ("_!picId!-2", read as an integer); only a name without the
    // marker is sure to have none.
    if (!nazwa.contains(QStringLiteral("_!picId!"), Qt::CaseInsensitive))
        TP_SPRAWDZ(IdZNazwy(nazwa) == -1);
    RodzajObrazka(nazwa);

    const QSize wpasowany = Dopasuj(obraz, pole);
    if (obraz.width() > 0 && obraz.height() > 0) {
        TP_SPRAWDZ(wpasowany.width() <= pole.width() && wpasowany.height() <= pole.height());
        TP_SPRAWDZ(wpasowany.width() >= 0 && wpasowany.height() >= 0);
        TP_SPRAWDZ(wpasowany.width() == pole.width() || wpasowany.height() == pole.height());
    } else {
        TP_SPRAWDZ(wpasowany.isEmpty());
    }
    const QRect miniatura = ProstokatMiniatury(obraz);
    TP_SPRAWDZ(QRect(0, 0, SzerokoscMiniatury, WysokoscMiniatury).contains(miniatura) ||
               miniatura.isEmpty());

    {
        QBuffer bufor;
        bufor.setData(tresc);
        bufor.open(QIODevice::ReadOnly);
        QImageReader czytnik(&bufor, "jpeg");
        if (RozsadnyRozmiar(czytnik.size())) {
            bufor.seek(0);
            const QImage jpeg = DekodujJpeg(bufor, dzielnik);
            if (!jpeg.isNull())
                TP_SPRAWDZ(Wpasuj(jpeg).size() == QSize(SzerokoscMiniatury, WysokoscMiniatury));
        }
    }

    QBuffer bufor;
    bufor.setData(tresc);
    bufor.open(QIODevice::ReadOnly);
    QImageReader czytnik(&bufor);
    if (!RozsadnyRozmiar(czytnik.size()))
        return 0;
    const QImage obrazek = czytnik.read();
    if (obrazek.isNull())
        return 0;
    TP_SPRAWDZ(Wpasuj(obrazek).size() == QSize(SzerokoscMiniatury, WysokoscMiniatury));
    const QSize maly(pole.width() % 512 + 1, pole.height() % 512 + 1);
    const QImage pomniejszony = Pomniejsz(obrazek, maly.width(), maly.height());
    TP_SPRAWDZ(pomniejszony.width() >= 1 && pomniejszony.height() >= 1);
    TP_SPRAWDZ(pomniejszony.width() <= std::max(maly.width(), 1) &&
               pomniejszony.height() <= std::max(maly.height(), 1));
    if (obrazek.width() <= maly.width() && obrazek.height() <= maly.height())
        TP_SPRAWDZ(pomniejszony.size() == obrazek.size());
    return 0;
}
