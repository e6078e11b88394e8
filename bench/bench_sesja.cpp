#include "GeneratorKsiazki.h"
#include "przepisy/SesjaPrzepisu.h"
#include "zdjecia/TFotosy.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// A small cookbook whose first photographed recipe has ten photos.
struct MalaKsiazka {
    QTemporaryDir katalog;
    QString klucz;
    QString folder;
    MalaKsiazka() {
        klucz = GenerujKsiazke(katalog.path(), OpisKsiazki{400, 20, 200, 3, 2026});
        folder = katalog.path() + QStringLiteral("/Przepisy/");
    }
};

MalaKsiazka& Ksiazka() {
    static MalaKsiazka k;
    return k;
}

// Selecting a recipe: its texts and the list of its ten photos, with nothing decoded (the
// thumbnails and the large photo are decoded away from the window's thread).
void BM_OtwarciePrzepisuZDziesiecioma(benchmark::State& stan) {
    MalaKsiazka& k = Ksiazka();
    SesjaPrzepisu sesja;
    sesja.Folder = k.folder;
    for (auto _ : stan) {
        if (sesja.OtworzPrzepis(k.klucz) != SesjaPrzepisu::Otwarcie::Otwarty ||
            sesja.Fotosy().Ilosc() != 10)
            stan.SkipWithError("the recipe with ten photos did not open");
    }
}
BENCHMARK(BM_OtwarciePrzepisuZDziesiecioma)->Unit(benchmark::kMillisecond);

} // namespace
