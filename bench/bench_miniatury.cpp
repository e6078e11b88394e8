#include "zdjecia/Obrazki.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// A 4000 x 3000 camera-sized JPEG with some detail, written once.
const QString& DuzyJpeg() {
    static QTemporaryDir katalog;
    static const QString plik = [] {
        const QString sciezka = katalog.filePath(QStringLiteral("duzy.jpg"));
        QImage obraz(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < obraz.height(); ++y) {
            auto* wiersz = reinterpret_cast<QRgb*>(obraz.scanLine(y));
            for (int x = 0; x < obraz.width(); ++x)
                wiersz[x] = qRgb(x % 256, y % 256, (x * y) % 251);
        }
        obraz.save(sciezka, "jpeg", 90);
        return sciezka;
    }();
    return plik;
}

// What a thumbnail costs: the decoder scales while decoding.
void BM_MiniaturaJednaOsma(benchmark::State& stan) {
    const QString& plik = DuzyJpeg();
    for (auto _ : stan) {
        QImage obraz = DekodujJpeg(plik, 8);
        benchmark::DoNotOptimize(obraz);
        if (obraz.size() != QSize(500, 375))
            stan.SkipWithError("unexpected thumbnail size");
    }
}
BENCHMARK(BM_MiniaturaJednaOsma)->Unit(benchmark::kMillisecond);

// The same picture decoded at full size, as the large photo view does.
void BM_PelneDekodowanie(benchmark::State& stan) {
    const QString& plik = DuzyJpeg();
    for (auto _ : stan) {
        QImage obraz = DekodujJpeg(plik, 1);
        benchmark::DoNotOptimize(obraz);
    }
}
BENCHMARK(BM_PelneDekodowanie)->Unit(benchmark::kMillisecond);

// A thumbnail made the slow way: full decode, then shrinking.
void BM_PelneDekodowanieIPomniejszenie(benchmark::State& stan) {
    const QString& plik = DuzyJpeg();
    for (auto _ : stan) {
        QImage obraz = Wpasuj(DekodujJpeg(plik, 1));
        benchmark::DoNotOptimize(obraz);
    }
}
BENCHMARK(BM_PelneDekodowanieIPomniejszenie)->Unit(benchmark::kMillisecond);

} // namespace
