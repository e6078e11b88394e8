// The search against grep over the same cookbook. TP_KSIAZKA names a data root with a
// generated cookbook (generuj_ksiazke); without it one is generated in a temporary folder.
#include "GeneratorKsiazki.h"
#include "szukanie/SzukaniePrzepisow.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>

namespace {

QString FolderPrzepisowKsiazki() {
    static QTemporaryDir tymczasowy;
    static const QString folder = [] {
        QString dane = qEnvironmentVariable("TP_KSIAZKA");
        if (dane.isEmpty()) {
            dane = tymczasowy.path();
            if (GenerujKsiazke(dane).isEmpty())
                return QString();
        }
        return QDir(dane).filePath(QStringLiteral("Przepisy")) + QDir::separator();
    }();
    return folder;
}

// grep -rlFi WORD: the files that hold the word, in seconds; -1 when grep failed.
double CzasGrep(const QString& folder, int& plikow) {
    QProcess grep;
    QElapsedTimer t;
    t.start();
    grep.start(QStringLiteral("grep"), {QStringLiteral("-rlFi"), RzadkieSlowo, folder});
    if (!grep.waitForFinished(-1) || grep.exitStatus() != QProcess::NormalExit ||
        grep.exitCode() > 1)
        return -1;
    const double s = static_cast<double>(t.nsecsElapsed()) / 1e9;
    plikow = static_cast<int>(grep.readAllStandardOutput().count('\n'));
    return s;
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
        const double g = CzasGrep(folder, grepPlikow);
        if (g < 0) {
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
