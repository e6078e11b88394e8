// The PDF book of a generated cookbook: bench_pdf [--benchmark_filter=...]
#include "GeneratorKsiazki.h"
#include "pdf/TworzeniePdf.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "ustawienia/FolderyDanych.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <map>

#include <unistd.h>

namespace {

// Resident memory of this process and of every process below it (the web engine's helpers),
// in bytes, read from /proc.
qint64 PamiecDrzewaProcesow() {
    std::multimap<qint64, qint64> dzieci;
    for (const QString& nazwa : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool liczba = false;
        const qint64 pid = nazwa.toLongLong(&liczba);
        if (!liczba)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = stat.readAll();
        // After the name in parentheses: state, then the parent's id.
        const QList<QByteArray> pola = s.mid(s.lastIndexOf(')') + 2).split(' ');
        if (pola.size() > 1)
            dzieci.emplace(pola[1].toLongLong(), pid);
    }
    const qint64 strona = sysconf(_SC_PAGESIZE);
    qint64 suma = 0;
    std::vector<qint64> doObejrzenia{getpid()};
    while (!doObejrzenia.empty()) {
        const qint64 pid = doObejrzenia.back();
        doObejrzenia.pop_back();
        QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
        if (statm.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> p = statm.readAll().split(' ');
            if (p.size() > 1)
                suma += p[1].toLongLong() * strona;
        }
        const auto [od, do_] = dzieci.equal_range(pid);
        for (auto it = od; it != do_; ++it)
            doObejrzenia.push_back(it->second);
    }
    return suma;
}

// A cookbook of n recipes, each with its photo, in five top-level categories.
const QString& KsiazkaBench(int n) {
    static QHash<int, QString> gotowe;
    static std::vector<std::unique_ptr<QTemporaryDir>> foldery;
    if (!gotowe.contains(n)) {
        foldery.push_back(std::make_unique<QTemporaryDir>());
        OpisKsiazki opis;
        opis.Przepisow = n;
        opis.Kategorii = 500;
        opis.CoIleZeZdjeciami = 1;
        GenerujKsiazke(foldery.back()->path(), opis);
        gotowe.insert(n, foldery.back()->path());
    }
    return gotowe[n];
}

// The whole cookbook as a PDF book (title page, contents with page numbers, outline): wall
// time, time per recipe (flat when the run is linear) and the peak memory of the program
// with the web engine's processes.
void BM_KsiazkaPdf(benchmark::State& stan) {
    const int n = static_cast<int>(stan.range(0));
    const QString dane = KsiazkaBench(n);
    Ksiazka ksiazka = Ksiazka::ZFolderu(dane);
    ksiazka.style = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                             QStringLiteral("/Style/"));
    DrzewoPrzepisow drzewo;
    WczytajDrzewo(drzewo, ksiazka.przepisy);
    const QString plik = dane + QStringLiteral("/ksiazka.pdf");
    qint64 szczyt = 0;
    double sekundy = 0;
    for (auto _ : stan) {
        QTimer probka;
        QObject::connect(&probka, &QTimer::timeout, &probka,
                         [&szczyt] { szczyt = std::max(szczyt, PamiecDrzewaProcesow()); });
        probka.start(50);
        TworzeniePdf::Zadanie z;
        z.Wezly = drzewo.Dzieci(DrzewoPrzepisow::Korzen);
        z.Plik = plik;
        z.Zrodlo = ksiazka;
        z.StylDruku = QStringLiteral("Druk - Ksiazka (czarno-bialy)");
        const auto od = std::chrono::steady_clock::now();
        const Wynik w = TworzeniePdf::Utworz(drzewo, std::move(z));
        sekundy = std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
        probka.stop();
        if (!w) {
            stan.SkipWithError("PDF nie powstał");
            return;
        }
    }
    stan.counters["na_przepis_ms"] = sekundy * 1000.0 / n;
    stan.counters["pamiec_MB"] = static_cast<double>(szczyt) / (1024.0 * 1024.0);
    stan.counters["plik_MB"] = static_cast<double>(QFileInfo(plik).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_KsiazkaPdf)->Arg(250)->Arg(500)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
