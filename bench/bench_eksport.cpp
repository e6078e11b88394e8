#include "GeneratorKsiazki.h"
#include "html/GenerowanieHtml.h"
#include "html/TDruk.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "ustawienia/FolderyDanych.h"
#include "wymiana/ZapisJsonLd.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>

#include <sys/resource.h>

namespace {

// The measuring cookbook: TP_KSIAZKA names a data folder that holds one (the shared 100k
// cookbook); without it a fresh one is generated once.
QString FolderKsiazki() {
    static QTemporaryDir wygenerowana;
    static const QString folder = [] {
        const QString dana = qEnvironmentVariable("TP_KSIAZKA");
        if (!dana.isEmpty())
            return QDir(dana).absolutePath();
        GenerujKsiazke(wygenerowana.path());
        return wygenerowana.path();
    }();
    return folder;
}

// Processor time (user and system) of this process or of its finished children.
double CzasProcesora(int kto) {
    rusage r{};
    getrusage(kto, &r);
    const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return s(r.ru_utime) + s(r.ru_stime);
}

double Sekundy(std::chrono::steady_clock::time_point od) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

// "przepisy eksport" of the whole cookbook (tree scan, every recipe read, photos copied)
// against reading the same files with tar; the counter "stosunek" is export / tar and must
// stay at or below 1.5.
void BM_EksportCalejKsiazki(benchmark::State& stan) {
    const QString dane = FolderKsiazki();
    const Ksiazka ksiazka = Ksiazka::ZFolderu(dane);
    const QByteArray tar =
        "tar -C '" + QFile::encodeName(dane) + "' -cf - Przepisy | cat >/dev/null";
    double eksport = 0;
    double tarCzas = 0;
    // On a busy machine wall time mostly measures the others; processor time does not.
    double eksportCpu = 0;
    double tarCpu = 0;
    for (auto _ : stan) {
        const double dzieci = CzasProcesora(RUSAGE_CHILDREN);
        auto start = std::chrono::steady_clock::now();
        if (std::system(tar.constData()) != 0) {
            stan.SkipWithError("tar failed");
            break;
        }
        const double t = Sekundy(start);
        tarCpu += CzasProcesora(RUSAGE_CHILDREN) - dzieci;
        const double ja = CzasProcesora(RUSAGE_SELF);

        QTemporaryDir wyjscie;
        const QString plik = wyjscie.filePath(QStringLiteral("Przepisy.html"));
        start = std::chrono::steady_clock::now();
        DrzewoPrzepisow drzewo;
        WczytajDrzewo(drzewo, ksiazka.przepisy);
        TDruk druk(ksiazka);
        druk.RodzajStylu = 0;
        druk.KopiujObrazki = true;
        druk.FolderObrazkow = FolderObrazkowDla(plik);
        if (!GenerujHTML(druk, drzewo, drzewo.Dzieci(DrzewoPrzepisow::Korzen), true, plik)) {
            stan.SkipWithError("export failed");
            break;
        }
        const double e = Sekundy(start);
        eksportCpu += CzasProcesora(RUSAGE_SELF) - ja;
        stan.SetIterationTime(e);
        eksport += e;
        tarCzas += t;
    }
    stan.counters["tar_s"] = tarCzas / static_cast<double>(stan.iterations());
    stan.counters["eksport_s"] = eksport / static_cast<double>(stan.iterations());
    stan.counters["stosunek"] = tarCzas > 0 ? eksport / tarCzas : 0;
    stan.counters["stosunek_cpu"] = tarCpu > 0 ? eksportCpu / tarCpu : 0;
}
BENCHMARK(BM_EksportCalejKsiazki)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

} // namespace

namespace {

// One recipe's JSON-LD block as an export writes it, against the JSON value it once built
// (the jsonld command still does): a whole cookbook makes this block per recipe.
RecipeData PrzepisDoBloku() {
    RecipeData d;
    for (int i = 0; i < 8; ++i)
        d.Skladniki += QString::fromUtf16(u"*mąka pszenna typ 450 i sól\r\n");
    for (int i = 0; i < 10; ++i)
        d.Tresc += QString::fromUtf16(u"Wymieszać mąkę z jajkami, dodać masło i zagnieść ciasto.\r\n");
    d.Tresc += QStringLiteral("== Podanie\r\nPodać \"na ciepło\".");
    d.IlePorcji = QStringLiteral("4");
    d.IleKalorii = QStringLiteral("350");
    return d;
}

void BM_BlokJsonLdStrumieniem(benchmark::State& stan) {
    const RecipeData d = PrzepisDoBloku();
    for (auto _ : stan) {
        QString w;
        DopiszElementJsonLd(w, QStringLiteral("Placek"), d, QStringLiteral("Ciasta"), {});
        benchmark::DoNotOptimize(w);
    }
}
BENCHMARK(BM_BlokJsonLdStrumieniem);

void BM_BlokJsonLdZWartosciJson(benchmark::State& stan) {
    const RecipeData d = PrzepisDoBloku();
    for (auto _ : stan) {
        QString w = ElementJsonLd(JsonLdPrzepisu(QStringLiteral("Placek"), d, QStringLiteral("Ciasta"), {}));
        benchmark::DoNotOptimize(w);
    }
}
BENCHMARK(BM_BlokJsonLdZWartosciJson);

} // namespace
