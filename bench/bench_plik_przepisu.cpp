#include "przepisy/CzytnikWierszy.h"
#include "przepisy/PlikPrzepisu.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

namespace {

// A method text of about the given number of megabytes, in lines of 60 characters with the
// editor's LF ends.
QString DlugaTresc(int megabajty) {
    const QString wiersz = QStringLiteral("Wymieszać mąkę z jajkami i odstawić na pół godziny, "
                                          "potem\n");
    QString tekst;
    const qsizetype ile = static_cast<qsizetype>(megabajty) * 1024 * 1024 / wiersz.size();
    tekst.reserve(ile * wiersz.size());
    for (qsizetype i = 0; i < ile; ++i)
        tekst += wiersz;
    return tekst;
}

// An old-format file with the given number of lines in its method section, in CP-1250.
QByteArray StaryPlik(int wiersze) {
    QByteArray plik = "M\xB9ka\r\njajka\r\n%#%\r\n";
    for (int i = 0; i < wiersze; ++i)
        plik += "Wymiesza\xE6 i odstawi\xE6 na p\xF3\xB3 godziny.\r\n";
    plik += "%#%\r\nBabcia\r\n%#%\r\n1\r\n%#%\r\n2\r\n%#%\r\n4\r\n%#%\r\n300\r\n";
    return plik;
}

void BM_ZapisDlugiegoPrzepisu(benchmark::State& stan) {
    RecipeData dane;
    dane.Tresc = DlugaTresc(static_cast<int>(stan.range(0)));
    for (auto _ : stan)
        benchmark::DoNotOptimize(TrescPlikuPrzepisu(dane));
    stan.SetBytesProcessed(stan.iterations() * dane.Tresc.size() * 2);
}
BENCHMARK(BM_ZapisDlugiegoPrzepisu)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_OdczytStaregoFormatu(benchmark::State& stan) {
    const QByteArray plik = StaryPlik(static_cast<int>(stan.range(0)));
    for (auto _ : stan) {
        CzytnikWierszy czytnik(plik);
        benchmark::DoNotOptimize(WczytajPrzepisStary(czytnik, false));
    }
    stan.SetBytesProcessed(stan.iterations() * plik.size());
}
BENCHMARK(BM_OdczytStaregoFormatu)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The same recipe in the current format, for comparison with the old one.
void BM_OdczytWersji2(benchmark::State& stan) {
    RecipeData dane;
    dane.Tresc = DlugaTresc(static_cast<int>(stan.range(0)));
    const QByteArray plik = TrescPlikuPrzepisu(dane);
    for (auto _ : stan) {
        CzytnikWierszy czytnik(plik);
        RozpoznajFormat(czytnik);
        benchmark::DoNotOptimize(WczytajPrzepisV2(czytnik));
    }
    stan.SetBytesProcessed(stan.iterations() * plik.size());
}
BENCHMARK(BM_OdczytWersji2)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
