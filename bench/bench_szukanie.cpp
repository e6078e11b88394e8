// The search against grep over the same cookbook. TP_KSIAZKA names a data root with a
// generated cookbook (generuj_ksiazke); without it one is generated in a temporary folder.
#include "GeneratorKsiazki.h"
#include "PomocnikBench.h"
#include "szukanie/SzukaniePrzepisow.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <limits>

namespace {

QString FolderPrzepisowKsiazki() {
    const QString dane = FolderDanychKsiazki();
    return dane.isEmpty() ? dane : QDir(dane).filePath(QStringLiteral("Przepisy")) + QDir::separator();
}

// A content search of a word in a few hundred recipes, methods and ingredients ticked and
// names not, against grep over the recipe folder; the ratio (search / grep, the best of the
// runs each) is the figure that matters: at most 1.
void BM_SzukanieWzgledemGrep(benchmark::State& stan) {
    const QString folder = FolderPrzepisowKsiazki();
    if (folder.isEmpty()) {
        stan.SkipWithError("no cookbook");
        return;
    }
    const ZapytanieSzukania z{RzadkieSlowo, false, true, true, false};
    double najlepszyGrep = std::numeric_limits<double>::max();
    double najlepszeSzukanie = std::numeric_limits<double>::max();
    int znalezionych = 0;
    int grepPlikow = 0;
    for (auto _ : stan) {
        double g = 0;
        grepPlikow = Uruchom(QStringLiteral("grep"), {QStringLiteral("-rlFi"), RzadkieSlowo, folder}, g);
        if (grepPlikow < 0) {
            stan.SkipWithError("grep failed");
            return;
        }
        QElapsedTimer t;
        t.start();
        const WynikSzukania w = SzukajPrzepisow(folder, z);
        const double s = static_cast<double>(t.nsecsElapsed()) / 1e9;
        znalezionych = w.LiczbaPrzepisow;
        najlepszyGrep = std::min(najlepszyGrep, g);
        najlepszeSzukanie = std::min(najlepszeSzukanie, s);
        stan.SetIterationTime(s);
    }
    stan.counters["grep_s"] = najlepszyGrep;
    stan.counters["szukanie_s"] = najlepszeSzukanie;
    stan.counters["stosunek"] = najlepszeSzukanie / najlepszyGrep;
    stan.counters["znalezione"] = znalezionych;
    stan.counters["grep_pliki"] = grepPlikow;
    if (znalezionych != grepPlikow)
        stan.SkipWithError("the search and grep found different numbers of recipes");
}
BENCHMARK(BM_SzukanieWzgledemGrep)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
