/*
 * Reads pictures, fits them into given sizes and stores them as JPEG photos. Dopasuj does the size
 * arithmetic for both the thumbnails and the reduction of large photos. A conversion picks the
 * reader by file extension, lays the picture on white, reduces it and writes it through an atomic
 * save. Its failures are thrown inside KonwertujObrazekBezPowiadomienia and leave it as a returned
 * Wynik; the two KonwertujObrazek forms wrap that function.
 */
#include "zdjecia/Obrazki.h"

#include "pliki/ZapisAtomowy.h"
#include "teksty/BladOperacji.h"
#include "teksty/Komunikaty.h"
#include "teksty/PowodBledu.h"
#include "teksty/TPhraseList.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

namespace {

// An unsupported kind gives an empty format; the conversion refuses such files before asking for
// one.
QByteArray FormatCzytnika(RodzajPlikuObrazka rodzaj) {
    switch (rodzaj) {
    case RodzajPlikuObrazka::Jpeg:
        return "jpeg";
    case RodzajPlikuObrazka::Bmp:
        return "bmp";
    case RodzajPlikuObrazka::Png:
        return "png";
    case RodzajPlikuObrazka::Gif:
        return "gif";
    case RodzajPlikuObrazka::Nieobslugiwany:
        break;
    }
    return {};
}

QString TekstBledu() {
    return QString::fromUtf16(u"Nie udało się odczytać zdjęcia.");
}

// A missing file says so; otherwise the reader's own reason.
QString PowodOdczytu(const QString& plik, const QString& powodCzytnika) {
    if (!QFileInfo::exists(plik))
        return QString::fromUtf16(u"Plik nie istnieje.");
    return powodCzytnika.isEmpty() ? QString() : QStringLiteral("Powód: ") + powodCzytnika;
}

// JPEG has no transparency: see-through parts of a PNG or GIF show white, as on a page,
// instead of turning black.
QImage NaBialymTle(const QImage& obraz) {
    // Without an alpha channel there is nothing to blend, so a change of pixel format is enough.
    if (!obraz.hasAlphaChannel())
        return obraz.convertToFormat(QImage::Format_RGB32);
    QImage wynik(obraz.size(), QImage::Format_RGB32);
    wynik.fill(Qt::white);
    QPainter p(&wynik);
    p.drawImage(0, 0, obraz);
    return wynik;
}

} // namespace

// Goes by the name alone: the file is not opened and need not exist. Letter case is ignored, and a
// name without a dot is unsupported.
RodzajPlikuObrazka RodzajObrazka(const QString& plik) {
    const QString nazwa = QFileInfo(plik).fileName();
    const qsizetype kropka = nazwa.lastIndexOf(QLatin1Char('.'));
    if (kropka < 0)
        return RodzajPlikuObrazka::Nieobslugiwany;
    const QString rozszerzenie = nazwa.mid(kropka).toUpper();
    if (rozszerzenie == QStringLiteral(".JPG") || rozszerzenie == QStringLiteral(".JPEG"))
        return RodzajPlikuObrazka::Jpeg;
    if (rozszerzenie == QStringLiteral(".BMP"))
        return RodzajPlikuObrazka::Bmp;
    if (rozszerzenie == QStringLiteral(".PNG"))
        return RodzajPlikuObrazka::Png;
    if (rozszerzenie == QStringLiteral(".GIF"))
        return RodzajPlikuObrazka::Gif;
    return RodzajPlikuObrazka::Nieobslugiwany;
}

QSize Dopasuj(QSize obraz, QSize pole) {
    // 64-bit values keep the products below from overflowing on large pictures.
    const qint64 w = obraz.width();
    const qint64 h = obraz.height();
    const qint64 a = pole.width();
    const qint64 b = pole.height();
    if (w <= 0 || h <= 0)
        return {0, 0};
    // Full width is tried first, then full height. For a field of 800×600, a 4000×3000 picture
    // gives 3000 * 800 / 4000 = 600 and fits as 800×600; a 3000×4000 one would be 1066 high, so it
    // becomes 450×600. Small pictures are enlarged: 100×50 gives 800×400. Division rounds down, so
    // a very thin picture can get a side of 0.
    const qint64 wysokoscWzglSzerokosci = h * a / w;
    if (wysokoscWzglSzerokosci <= b)
        return {static_cast<int>(a), static_cast<int>(wysokoscWzglSzerokosci)};
    return {static_cast<int>(w * b / h), static_cast<int>(b)};
}

QRect ProstokatMiniatury(QSize obraz) {
    const QSize r = Dopasuj(obraz, {SzerokoscMiniatury, WysokoscMiniatury});
    // Half of the spare room goes before the picture on each axis; an odd pixel falls to the right
    // or the bottom.
    return {(SzerokoscMiniatury - r.width()) / 2, (WysokoscMiniatury - r.height()) / 2, r.width(),
            r.height()};
}

QImage Wpasuj(const QImage& obraz) {
    QImage miniatura(SzerokoscMiniatury, WysokoscMiniatury, QImage::Format_RGB32);
    miniatura.fill(Qt::white);
    const QRect cel = ProstokatMiniatury(obraz.size());
    // A null picture, or one so thin that a side came out as 0, leaves the white field alone.
    if (cel.isEmpty())
        return miniatura;
    QPainter p(&miniatura);
    // ProstokatMiniatury has already worked out the proportions, so the scaling takes its size as
    // it is.
    p.drawImage(cel.topLeft(),
                obraz.scaled(cel.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return miniatura;
}

QImage Pomniejsz(const QImage& obraz, int szerokosc, int wysokosc) {
    QSize rozmiar = obraz.size();
    // Only a picture too large in some direction is resized; unlike a thumbnail, a small one is
    // never enlarged.
    if (rozmiar.width() > szerokosc || rozmiar.height() > wysokosc)
        rozmiar = Dopasuj(rozmiar, {szerokosc, wysokosc});
    // A very thin picture still keeps one row or column.
    rozmiar = rozmiar.expandedTo({1, 1});
    const bool gladko = obraz.width() >= 2 && obraz.height() >= 2;
    QImage wynik = obraz.scaled(rozmiar, Qt::IgnoreAspectRatio,
                                gladko ? Qt::SmoothTransformation : Qt::FastTransformation);
    wynik.convertTo(QImage::Format_RGB32);
    return wynik;
}

// Gives a null picture when the file cannot be opened. The decoding ends before f goes out of
// scope, so the result does not depend on the open file.
QImage DekodujJpeg(const QString& plik, int dzielnik) {
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return DekodujJpeg(f, dzielnik);
}

QImage DekodujJpeg(QIODevice& urzadzenie, int dzielnik) {
    QImageReader czytnik(&urzadzenie, "jpeg");
    // Together with the fixed format this keeps the content from choosing another decoder.
    czytnik.setDecideFormatFromContent(false);
    czytnik.setAutoTransform(true);
    if (dzielnik > 1) {
        // The reader does not keep the proportions itself; a size of about an eighth lets
        // the JPEG decoder scale while decoding.
        const QSize pelny = czytnik.size();
        // With a divisor of 8, 4000×3000 is read as 500×375. A side shorter than the divisor would
        // divide to 0 and is raised to 1. When the size cannot be told in advance, the picture is
        // read whole.
        if (pelny.isValid())
            czytnik.setScaledSize(QSize(std::max(1, pelny.width() / dzielnik),
                                        std::max(1, pelny.height() / dzielnik)));
    }
    return czytnik.read();
}

Wynik KonwertujObrazek(const QString& zrodlo, const QString& cel) {
    const QString komunikat = Fraza(QStringLiteral("pic_nowConverting"));
    // Held in a local variable so that it lives until the conversion below has finished.
    const auto powiadomienie = PokazPowiadomienie(komunikat, komunikat);
    return KonwertujObrazekBezPowiadomienia(zrodlo, cel);
}

bool KonwertujObrazek(const QString& zrodlo, const QString& cel, QString& blad) {
    const Wynik wynik = KonwertujObrazekBezPowiadomienia(zrodlo, cel);
    // blad is written only on a failure that carries an error; otherwise the caller's text stays
    // as it was.
    if (!wynik && !wynik.Bledy().isEmpty())
        blad = wynik.Blad().Tekst();
    return wynik.Udany();
}

Wynik KonwertujObrazekBezPowiadomienia(const QString& zrodlo, const QString& cel) {
    // Each message names the picture it is about, and why when the reason is known.
    const auto blad = [](const QString& pierwszy, const QString& plik, const QString& powod) {
        return BladOperacji(OpisBledu::ZTekstu(pierwszy + SzczegolyBledu(plik, powod)));
    };
    // Throwing lets each step give up at once. BladOperacji becomes the returned result; an
    // exception of another type would pass through to the caller.
    try {
        const RodzajPlikuObrazka rodzaj = RodzajObrazka(zrodlo);
        if (rodzaj == RodzajPlikuObrazka::Nieobslugiwany)
            throw blad(Fraza(QStringLiteral("pic_unknownFileFormat")), zrodlo, QString());
        QImageReader czytnik(zrodlo, FormatCzytnika(rodzaj));
        // Phone photos are stored sideways with a note how to turn them.
        czytnik.setAutoTransform(true);
        const QImage obraz = czytnik.read();
        if (obraz.isNull())
            throw blad(TekstBledu(), zrodlo, PowodOdczytu(zrodlo, czytnik.errorString()));
        // The white has to come first: Pomniejsz ends in a format without alpha, after which
        // see-through parts could no longer be told apart.
        const QImage zdjecie =
            Pomniejsz(NaBialymTle(obraz), NajwiekszaSzerokoscZdjecia, NajwiekszaWysokoscZdjecia);
        // A failed write leaves no half-written photo behind.
        const QString bladZapisu = QString::fromUtf16(u"Nie udało się zapisać zdjęcia.");
        ZapisAtomowy plik(cel);
        if (!plik.open(QIODevice::WriteOnly))
            throw blad(bladZapisu, cel, PowodBleduZapisu(cel, plik.errorString()));
        // The format is named because the writer gets a device, not a file name; the result is
        // JPEG whatever extension cel has.
        QImageWriter pisarz(&plik, "jpeg");
        pisarz.setQuality(90);
        if (!pisarz.write(zdjecie))
            throw blad(bladZapisu, cel, PowodBleduZapisu(cel, pisarz.errorString()));
        // The write is not finished until the commit, so its failure counts as a failed conversion
        // too.
        if (!plik.commit())
            throw blad(bladZapisu, cel, PowodBleduZapisu(cel, plik.errorString()));
        return {};
    } catch (const BladOperacji& e) {
        return e.Opis();
    }
}

QPoint PolozeniePola(int pozycja) {
    // Fields stand in one column with tops 110 apart: positions 0, 1 and 2 start at 10, 120 and
    // 230.
    return {10, 10 + 110 * pozycja};
}
