// The search cache at the size of a big cookbook, each figure a ratio measured in one run:
// `przepisy szukaj` with a warm cache against grep -rlFi, a full rebuild against
// tar -cf - Przepisy | cat, and a query typed in the window. TP_KSIAZKA names a data root
// made by generuj_ksiazke; without it one is generated.
#include "GeneratorKsiazki.h"
#include "PomocnikBench.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "okno/PamiecWyszukiwania.h"
#include "okno/TFormGlowny.h"
#include "ustawienia/ModelUstawien.h"
#include "okno/Wyszukiwanie.h"
#include "pamiec/PamiecSzukania.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>


namespace {

// The cache folder of every measurement here, never the user's: TP_PAMIEC keeps it from
// run to run (the window's cache is then not built again), else a temporary one.
const QDir& FolderPamieci() {
    static QTemporaryDir tymczasowy;
    static const QDir folder = [] {
        const QString staly = qEnvironmentVariable("TP_PAMIEC");
        const QString f = staly.isEmpty() ? tymczasowy.path() : staly;
        QDir().mkpath(f);
        qputenv("XDG_CACHE_HOME", f.toUtf8());
        return QDir(f);
    }();
    return folder;
}

// przepisy szukaj WORD --przepisy --skladniki with the cache already written, against grep
// over the recipe folder: the best of the runs each; at most 0.3, with the same hits.
void BM_PamiecSzukajWzgledemGrep(benchmark::State& stan) {
    FolderPamieci();
    Aplikacja(); // for the program's own folder
    const QString dane = FolderDanychKsiazki();
    const QString przepisy =
        QCoreApplication::applicationDirPath() + QStringLiteral("/przepisy");
    const QStringList argumenty = {QStringLiteral("szukaj"), RzadkieSlowo,
                                   QStringLiteral("--przepisy"), QStringLiteral("--skladniki"),
                                   QStringLiteral("--dane"), dane};
    double s = 0;
    // The first run writes the cache.
    if (Uruchom(przepisy, argumenty, s) < 0) {
        stan.SkipWithError("przepisy failed");
        return;
    }
    stan.counters["pierwsze_s"] = s;
    double najlepszyGrep = std::numeric_limits<double>::max();
    double najlepszeSzukanie = std::numeric_limits<double>::max();
    int znalezionych = 0;
    int grepPlikow = 0;
    for (auto _ : stan) {
        double g = 0;
        grepPlikow = Uruchom(QStringLiteral("grep"),
                             {QStringLiteral("-rlFi"), RzadkieSlowo, QStringLiteral("Przepisy")},
                             g, dane);
        znalezionych = Uruchom(przepisy, argumenty, s);
        if (grepPlikow < 0 || znalezionych < 0) {
            stan.SkipWithError("grep or przepisy failed");
            return;
        }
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
BENCHMARK(BM_PamiecSzukajWzgledemGrep)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The whole cache built from nothing (every recipe read, folded and written) against
// tar -cf - Przepisy | cat over the same folder; at most 1.5. Also the file's size and what
// the process holds once the written cache is mapped.
void BM_PamiecPrzebudowaWzgledemTar(benchmark::State& stan) {
    FolderPamieci();
    const QString dane = FolderDanychKsiazki();
    const QString folder = QDir(dane).filePath(QStringLiteral("Przepisy")) + QDir::separator();
    const QString plik = FolderPamieci().filePath(QStringLiteral("przebudowa.pamiec"));
    double najlepszyTar = std::numeric_limits<double>::max();
    double najlepszaBudowa = std::numeric_limits<double>::max();
    int wpisow = 0;
    for (auto _ : stan) {
        double t = 0;
        if (Uruchom(QStringLiteral("sh"),
                    {QStringLiteral("-c"), QStringLiteral("tar -cf - Przepisy | cat > /dev/null")},
                    t, dane) < 0) {
            stan.SkipWithError("tar failed");
            return;
        }
        QFile::remove(plik);
        QElapsedTimer czas;
        czas.start();
        PamiecSzukania pamiec(folder, plik);
        pamiec.Wczytaj();
        pamiec.Przejrzyj(folder, {});
        if (!pamiec.Zapisz()) {
            stan.SkipWithError("the cache could not be written");
            return;
        }
        const double b = Sekundy(czas);
        wpisow = pamiec.Wpisow();
        najlepszyTar = std::min(najlepszyTar, t);
        najlepszaBudowa = std::min(najlepszaBudowa, b);
        stan.SetIterationTime(b);
    }
    stan.counters["tar_s"] = najlepszyTar;
    stan.counters["budowa_s"] = najlepszaBudowa;
    stan.counters["stosunek"] = najlepszaBudowa / najlepszyTar;
    stan.counters["wpisow"] = wpisow;
    stan.counters["plik_MB"] = static_cast<double>(QFileInfo(plik).size()) / (1024.0 * 1024.0);
    const double przed = PamiecMB();
    {
        PamiecSzukania pamiec(folder, plik);
        pamiec.Wczytaj();
        stan.counters["zmapowana_MB"] = PamiecMB() - przed;
    }
}
BENCHMARK(BM_PamiecPrzebudowaWzgledemTar)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// The window with the cache built and its watcher running, the marks trusted as the window
// itself decides: from the query's start (the pause after the last key is over) to the tree
// shown, at most 50 ms; klawisz_ms adds the pause of Wyszukiwanie::PrzerwaPisaniaMs.
void BM_PamiecOknoZapytanieDoDrzewa(benchmark::State& stan) {
    FolderPamieci();
    Aplikacja();
    const QString ksiazka = FolderDanychKsiazki();
    // The same data root path in every run, so that a kept cache is found again.
    const QString dom = FolderPamieci().filePath(QStringLiteral("okno"));
    const QString dane = dom + QStringLiteral("/dane");
    QDir().mkpath(dane + QStringLiteral("/Tarvel Przepisy"));
    QFile::link(QDir(ksiazka).filePath(QStringLiteral("Przepisy")),
                dane + QStringLiteral("/Tarvel Przepisy/Przepisy"));
    qputenv("XDG_DATA_HOME", dane.toUtf8());
    qputenv("XDG_CONFIG_HOME", (dom + QStringLiteral("/konfiguracja")).toUtf8());
    // The settings are left as designed: the file has nothing the measured steps use.
    ModelUstawien ustawienia;
    TFormGlowny okno(ustawienia);
    okno.show();
    QApplication::processEvents();
    auto* szukanie = okno.findChild<Wyszukiwanie*>(QStringLiteral("Wyszukiwanie"));
    auto* pole = okno.findChild<QLineEdit*>(QStringLiteral("EditSzukaj"));
    QElapsedTimer budowa;
    budowa.start();
    while (!szukanie->Pamiec().Gotowa() && budowa.elapsed() < 30 * 60 * 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!szukanie->Pamiec().Gotowa()) {
        stan.SkipWithError("the cache was not built");
        return;
    }
    stan.counters["budowa_w_tle_s"] = Sekundy(budowa);
    // The window trusts the marks once its watcher sees every folder.
    PamiecWyszukiwania& pamiec = szukanie->Pamiec();
    if (!pamiec.OznaczeniaZaufane()) {
        stan.SkipWithError("the window does not trust the watcher's marks (is the inotify "
                           "limit of watches too low for the cookbook's folders?)");
        return;
    }
    const int sprawdzajacych = pamiec.SprawdzajacychWszystko();
    KontrolerDrzewa& drzewo = okno.Drzewo();
    const QString poczatek = RzadkieSlowo.chopped(1);
    double najlepszyKlawisz = std::numeric_limits<double>::max();
    int przepisow = 0;
    for (auto _ : stan) {
        drzewo.PokazDrzewo({}, QString(), false);
        pole->setText(poczatek);
        // The last key typed, then the pause and the query.
        QElapsedTimer klawisz;
        klawisz.start();
        QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, RzadkieSlowo.right(1));
        QApplication::sendEvent(pole, &k);
        while (drzewo.Fraza() != RzadkieSlowo)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        okno.repaint();
        najlepszyKlawisz = std::min(najlepszyKlawisz, Sekundy(klawisz));
        // The query alone, as the pause's end starts it.
        drzewo.PokazDrzewo({}, QString(), false);
        QElapsedTimer zapytanie;
        zapytanie.start();
        szukanie->SzukajPodczasPisania();
        while (drzewo.Fraza() != RzadkieSlowo)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        okno.repaint();
        stan.SetIterationTime(Sekundy(zapytanie));
        przepisow = drzewo.Model().Drzewo().LiczbaPrzepisow();
    }
    if (pamiec.SprawdzajacychWszystko() != sprawdzajacych)
        stan.SkipWithError("a query checked every file instead of the watcher's marks");
    stan.counters["klawisz_ms"] = najlepszyKlawisz * 1000;
    stan.counters["znalezione"] = przepisow;
}
BENCHMARK(BM_PamiecOknoZapytanieDoDrzewa)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
