#include "wymiana/CzytnikSchemaOrg.h"
#include "wymiana/ImportPrzepisow.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// The hostile inputs the import once took quadratic or cubic time on, each at N and 2N: a
// linear import takes twice as long at 2N.

QString Przepis(const QString& nazwa, const QString& reszta = QString()) {
    return QStringLiteral("{\"@type\":\"Recipe\",\"name\":\"%1\"%2}").arg(nazwa, reszta);
}

// A page whose <script> tag has N blanks after " type=".
void BM_ImportOdstepyWZnaczniku(benchmark::State& stan) {
    const QString strona = QStringLiteral("<html><script type=") +
                           QString(stan.range(0), QLatin1Char(' ')) +
                           QStringLiteral(">x</script></html>");
    for (auto _ : stan)
        benchmark::DoNotOptimize(CzytajStroneHtml(strona, QStringLiteral("s.html")));
}
BENCHMARK(BM_ImportOdstepyWZnaczniku)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond);

// N recipes without a publisher beside 50 N objects with an "@id" (at most 1000 recipes come
// in from one source).
void BM_ImportOdnosnikiId(benchmark::State& stan) {
    QStringList graf;
    for (int i = 0; i < stan.range(0); ++i)
        graf << Przepis(QStringLiteral("P%1").arg(i));
    for (int i = 0; i < 50 * stan.range(0); ++i)
        graf << QStringLiteral("{\"@id\":\"#o%1\",\"@type\":\"Thing\",\"name\":\"o\"}").arg(i);
    const QString json =
        QStringLiteral("{\"@graph\":[") + graf.join(QLatin1Char(',')) + QStringLiteral("]}");
    for (auto _ : stan)
        benchmark::DoNotOptimize(CzytajPlikJson(json, QStringLiteral("graf.json")));
    stan.SetLabel(QStringLiteral("%1 MB").arg(json.size() / 1e6, 0, 'f', 1).toStdString());
}
BENCHMARK(BM_ImportOdnosnikiId)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// One 1 MB text named by N references of one recipe: the reader stops at the size bound.
void BM_ImportRozdmuchanyTekst(benchmark::State& stan) {
    QStringList odnosniki;
    for (int i = 0; i < stan.range(0); ++i)
        odnosniki << QStringLiteral("{\"@id\":\"#t\"}");
    const QString json = QStringLiteral("{\"@graph\":[{\"@id\":\"#t\",\"text\":\"%1\"},%2]}")
                             .arg(QString(1024 * 1024, QLatin1Char('a')),
                                  Przepis(QStringLiteral("Balon"),
                                          QStringLiteral(",\"recipeIngredient\":[") +
                                              odnosniki.join(QLatin1Char(',')) +
                                              QLatin1Char(']')));
    for (auto _ : stan)
        benchmark::DoNotOptimize(CzytajPlikJson(json, QStringLiteral("balon.json")));
}
BENCHMARK(BM_ImportRozdmuchanyTekst)->Arg(400)->Arg(2000)->Unit(benchmark::kMillisecond);

// N recipes of one name imported from a file into an empty category, saved to disk.
void BM_ImportTychSamychNazw(benchmark::State& stan) {
    QStringList lista;
    for (int i = 0; i < stan.range(0); ++i)
        lista << Przepis(QStringLiteral("Placek"),
                         QStringLiteral(",\"recipeIngredient\":[\"%1\"]").arg(i));
    QTemporaryDir tmp;
    const QString plik = tmp.filePath(QStringLiteral("te_same.json"));
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly))
        stan.SkipWithError("no file");
    f.write((QLatin1Char('[') + lista.join(QLatin1Char(',')) + QLatin1Char(']')).toUtf8());
    f.close();
    int runda = 0;
    for (auto _ : stan) {
        const QString kat = QStringLiteral("K%1").arg(++runda);
        QDir(tmp.path()).mkpath(QStringLiteral("Przepisy/") + kat);
        const WynikImportu w =
            ImportujPlik(plik, kat, QDir::toNativeSeparators(tmp.path() + QStringLiteral("/Przepisy/")));
        if (w.Klucze.size() != stan.range(0))
            stan.SkipWithError("not every recipe came in");
    }
}
BENCHMARK(BM_ImportTychSamychNazw)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace
