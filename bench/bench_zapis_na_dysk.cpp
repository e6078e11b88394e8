#include "pliki/ZapisAtomowy.h"
#include "przepisy/PlikPrzepisu.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// One recipe saved as the editor saves it: a typical recipe (about 2 kB) into a folder of
// the temporary folder's file system, with the flushes to disk (1) or without them (0).
// The difference is what surviving a power cut costs per save.
void BM_ZapisPrzepisu(benchmark::State& stan) {
    const bool synchronizacja = stan.range(0) != 0;
    ZapisAtomowy::UstawSynchronizacje(synchronizacja);
    // TP_FOLDER_ZAPISU puts the file on another disk (the cost depends on it).
    const QByteArray folder = qgetenv("TP_FOLDER_ZAPISU");
    QTemporaryDir katalog(folder.isEmpty() ? QDir::tempPath() + QStringLiteral("/zapis-XXXXXX")
                                           : QString::fromLocal8Bit(folder) + QStringLiteral("/zapis-XXXXXX"));
    RecipeData dane;
    dane.Skladniki = QString(800, QLatin1Char('m'));
    dane.Tresc = QString(1200, QLatin1Char('t'));
    dane.GlownyId = 1;
    const QString przepisy = katalog.path() + QLatin1Char('/');
    for (auto _ : stan)
        benchmark::DoNotOptimize(ZapiszPrzepis(QStringLiteral("Rosół"), dane, przepisy));
    ZapisAtomowy::UstawSynchronizacje(true);
    stan.SetLabel(synchronizacja ? "z fsync pliku i folderu" : "bez fsync");
}
BENCHMARK(BM_ZapisPrzepisu)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
