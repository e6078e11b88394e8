// The tree at the size of a big cookbook: the scan against find(1), the view's model, expanding
// everything, the memory it takes and one selection change. Point TP_KSIAZKA at a data root
// holding a generated "Przepisy" to reuse it; otherwise one is generated in a temporary folder.
#include "GeneratorKsiazki.h"
#include "PomocnikBench.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "drzewo/WidokDrzewa.h"
#include "okno/TFormGlowny.h"
#include "przepisy/KluczeSortowania.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "ustawienia/ModelUstawien.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelectionModel>
#include <QTemporaryDir>

#include <memory>
#include <utility>


namespace {

struct KsiazkaTestu {
    QTemporaryDir Tymczasowy;
    QString Dane;          // data root holding "Przepisy"
    QString Przepisy;      // ends with a separator
    QString ZDziesiecioma; // item key of the recipe with ten photos
};

const KsiazkaTestu& Dane() {
    static std::unique_ptr<KsiazkaTestu> k = [] {
        auto w = std::make_unique<KsiazkaTestu>();
        w->Dane = qEnvironmentVariable("TP_KSIAZKA");
        if (w->Dane.isEmpty()) {
            w->Dane = w->Tymczasowy.filePath(QStringLiteral("ksiazka"));
            QDir().mkpath(w->Dane);
            w->ZDziesiecioma = GenerujKsiazke(w->Dane);
        }
        w->Przepisy = QDir(w->Dane).filePath(QStringLiteral("Przepisy")) + QDir::separator();
        if (w->ZDziesiecioma.isEmpty()) {
            // Only the recipe with ten photos has a ninth numbered one.
            const QString dziewiate = QStringLiteral("_!picId!9.jpg");
            QDirIterator it(w->Przepisy, {QLatin1Char('*') + dziewiate}, QDir::Files,
                            QDirIterator::Subdirectories);
            if (it.hasNext()) {
                const QString plik = QDir::toNativeSeparators(it.next());
                w->ZDziesiecioma = plik.mid(w->Przepisy.size(),
                                            plik.size() - w->Przepisy.size() - dziewiate.size());
            }
        }
        return w;
    }();
    return *k;
}

DrzewoPrzepisow Skanuj() {
    DrzewoPrzepisow d;
    WczytajDrzewo(d, Dane().Przepisy);
    return d;
}

std::unique_ptr<WidokDrzewa> NowyWidok() {
    auto widok = std::make_unique<WidokDrzewa>();
    widok->resize(305, 600);
    widok->show();
    QApplication::processEvents();
    return widok;
}

// First, while the process is still small: what the tree, its model and its view take with
// every category open.
void BM_DrzewoPamiec(benchmark::State& stan) {
    Aplikacja();
    Dane();
    for (auto _ : stan) {
        const double przed = PamiecMB();
        auto widok = NowyWidok();
        widok->Model()->Ustaw(Skanuj());
        widok->expandAll();
        widok->grab();
        stan.counters["pamiec_MB"] = PamiecMB() - przed;
    }
}
BENCHMARK(BM_DrzewoPamiec)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DrzewoSkanWzgledemFind(benchmark::State& stan) {
    const QString korzen = Dane().Przepisy;
    double f = 0;
    const auto find = [&] {
        Uruchom(QStringLiteral("find"), {korzen, QStringLiteral("-name"), QStringLiteral("*.txt")}, f);
        return f;
    };
    find(); // both measured with the folders in the cache
    double skan = 0, przeszukanie = 0;
    for (auto _ : stan) {
        QElapsedTimer t;
        t.start();
        DrzewoPrzepisow d = Skanuj();
        const double s = Sekundy(t);
        benchmark::DoNotOptimize(d);
        przeszukanie += find();
        skan += s;
        stan.SetIterationTime(s);
    }
    const double n = static_cast<double>(stan.iterations());
    stan.counters["skan_s"] = skan / n;
    stan.counters["find_s"] = przeszukanie / n;
    stan.counters["stosunek"] = skan / przeszukanie;
}
BENCHMARK(BM_DrzewoSkanWzgledemFind)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The command's scan: the names' sort keys read from the kept file (written by a first run
// before the measure), as a second run of `przepisy drzewo` finds them.
void BM_DrzewoSkanZKluczamiWzgledemFind(benchmark::State& stan) {
    const QString korzen = Dane().Przepisy;
    QTemporaryDir pamiec;
    const QString plik = pamiec.filePath(QStringLiteral("klucze"));
    {
        KluczeSortowania klucze(plik);
        OpcjeSkanu opcje;
        opcje.Klucze = &klucze;
        DrzewoPrzepisow d;
        WczytajDrzewo(d, korzen, opcje);
        klucze.Zapisz();
    }
    double f = 0;
    const auto find = [&] {
        Uruchom(QStringLiteral("find"), {korzen, QStringLiteral("-name"), QStringLiteral("*.txt")}, f);
        return f;
    };
    find();
    double skan = 0, przeszukanie = 0;
    for (auto _ : stan) {
        QElapsedTimer t;
        t.start();
        KluczeSortowania klucze(plik);
        klucze.Wczytaj();
        OpcjeSkanu opcje;
        opcje.Klucze = &klucze;
        DrzewoPrzepisow d;
        WczytajDrzewo(d, korzen, opcje);
        const double s = Sekundy(t);
        benchmark::DoNotOptimize(d);
        przeszukanie += find();
        skan += s;
        stan.SetIterationTime(s);
    }
    const double n = static_cast<double>(stan.iterations());
    stan.counters["skan_s"] = skan / n;
    stan.counters["find_s"] = przeszukanie / n;
    stan.counters["stosunek"] = skan / przeszukanie;
}
BENCHMARK(BM_DrzewoSkanZKluczamiWzgledemFind)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// From the scanned tree to the first rows on screen, the first node selected.
void BM_DrzewoModelIPierwszeWiersze(benchmark::State& stan) {
    Aplikacja();
    auto widok = NowyWidok();
    for (auto _ : stan) {
        stan.PauseTiming();
        DrzewoPrzepisow d = Skanuj();
        stan.ResumeTiming();
        QElapsedTimer t;
        t.start();
        widok->Model()->Ustaw(std::move(d));
        widok->selectionModel()->setCurrentIndex(widok->Model()->index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect);
        benchmark::DoNotOptimize(widok->grab());
        stan.SetIterationTime(Sekundy(t));
    }
}
BENCHMARK(BM_DrzewoModelIPierwszeWiersze)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_DrzewoRozwinWszystko(benchmark::State& stan) {
    Aplikacja();
    auto widok = NowyWidok();
    widok->Model()->Ustaw(Skanuj());
    for (auto _ : stan) {
        QElapsedTimer t;
        t.start();
        widok->expandAll();
        benchmark::DoNotOptimize(widok->grab());
        stan.SetIterationTime(Sekundy(t));
        widok->collapseAll();
    }
}
BENCHMARK(BM_DrzewoRozwinWszystko)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The tree's side of selecting the recipe with ten photos in the real window, until the
// window has repainted: selection, the question about edits, the editor opened, the panels.
void BM_DrzewoWyborPrzepisuZDziesiecioma(benchmark::State& stan) {
    Aplikacja();
    const KsiazkaTestu& k = Dane();
    QTemporaryDir dom;
    const QString dane = dom.filePath(QStringLiteral("dane"));
    QDir().mkpath(dane + QStringLiteral("/Tarvel Przepisy"));
    QFile::link(QDir(k.Dane).filePath(QStringLiteral("Przepisy")),
                dane + QStringLiteral("/Tarvel Przepisy/Przepisy"));
    qputenv("XDG_DATA_HOME", dane.toUtf8());
    qputenv("XDG_CONFIG_HOME", dom.filePath(QStringLiteral("konfiguracja")).toUtf8());
    // The settings are left as designed: the file has nothing the measured steps use.
    ModelUstawien ustawienia;
    TFormGlowny okno(ustawienia);
    okno.show(); // builds the whole tree
    QApplication::processEvents();
    KontrolerDrzewa& drzewo = okno.Drzewo();
    const int cel = drzewo.Model().Drzewo().ZnajdzSciezke(k.ZDziesiecioma, WezelPrzepis);
    if (cel < 0) {
        stan.SkipWithError("no recipe with ten photos");
        return;
    }
    const int inny = drzewo.Model().Drzewo().Dzieci(DrzewoPrzepisow::Korzen).front();
    for (auto _ : stan) {
        drzewo.Wybierz(inny);
        okno.repaint();
        QElapsedTimer t;
        t.start();
        drzewo.Wybierz(cel);
        okno.repaint();
        stan.SetIterationTime(Sekundy(t));
    }
}
BENCHMARK(BM_DrzewoWyborPrzepisuZDziesiecioma)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
