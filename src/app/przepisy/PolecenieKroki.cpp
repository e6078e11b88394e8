/*
 * Prints a recipe as a cooking plan in JSON: its name, portions, ingredient lines and numbered
 * steps with their own ingredients and timers. An optional scaling request is first reduced to a
 * single factor. UlozPlanGotowania then builds the plan from the unscaled recipe and that factor,
 * and the small helpers turn Qt strings and numbers into JSON values.
 */
#include "OpcjeSkalowania.h"
#include "Polecenia.h"
#include "PomocnikHtml.h"

#include "gotowanie/PlanGotowania.h"
#include "przepisy/PlikPrzepisu.h"
#include "skalowanie/SkalowaniePrzepisu.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

// Keys in the order a reader expects them, not sorted.
using Json = nlohmann::ordered_json;

std::string S(const QString& t) {
    return t.toStdString();
}

Json Lista(const QStringList& wiersze) {
    Json l = Json::array();
    for (const QString& w : wiersze)
        l.push_back(S(w));
    return l;
}

// Whole numbers are written as integers, so 4.0 appears as 4, while 2.5 stays a fraction. The
// tolerance absorbs rounding left by multiplication: 2.9999999999 is within 1e-9 of 3 and becomes
// 3.
Json Liczba(double v) {
    if (std::abs(v - std::round(v)) < 1e-9)
        return static_cast<long long>(std::llround(v));
    return v;
}

} // namespace

int PolecenieKroki(const ArgumentyPolecenia& a) {
    QStringList argumenty = a.Argumenty;
    std::optional<ZadanieSkalowania> zadanie;
    if (!WyjmijOpcjeSkalowania(argumenty, "kroki", zadanie))
        return KodBledu;
    // The scaling options are out of the list by now, so just the key should be left. Scaling by
    // an ingredient is refused here although the shared option reader can produce such a request.
    if (argumenty.size() != 1 || argumenty.first().startsWith(QLatin1Char('-')) ||
        (zadanie && zadanie->Sposob == ZadanieSkalowania::WedlugSkladnika)) {
        WypiszBlad(QStringLiteral("przepisy kroki: podaj jeden klucz przepisu i najwyżej jedną "
                                  "z opcji --porcje, --razy\n"));
        return KodBledu;
    }
    if (!FolderPrzepisowIstnieje(a.Ksiazka, "kroki"))
        return KodBledu;
    const QString klucz = KluczZArgumentu(argumenty.first());
    // A key that fails the path check is not used to read from the disk; a default result takes
    // its place.
    const WynikWczytania wczytany =
        SciezkaKluczaPoprawna(klucz) ? WczytajPrzepis(klucz, true, a.Ksiazka.przepisy) : WynikWczytania();
    if (wczytany.Stan == WynikWczytania::NieOtwarty) {
        WypiszBlad(QStringLiteral("przepisy kroki: nie ma takiego przepisu: ") + klucz +
                   QLatin1Char('\n'));
        return KodNicNieZnaleziono;
    }
    if (!wczytany.Udany()) {
        WypiszBlad(QStringLiteral("przepisy kroki: ") + wczytany.Tekst + QLatin1Char('\n'));
        return KodBledu;
    }
    double czynnik = 1;
    if (zadanie) {
        // This call supplies the factor and reports a request that cannot be met. Its scaled text
        // is not used, since the plan below gets the original data together with the factor.
        const WynikSkalowania wynik = SkalujPrzepis(wczytany.Dane, *zadanie);
        if (!wynik.Udany()) {
            WypiszBlad(QStringLiteral("przepisy kroki: ") + wynik.Blad->Tekst() +
                       QLatin1Char('\n'));
            return KodBledu;
        }
        czynnik = wynik.Czynnik;
    }
    const PlanGotowania plan = UlozPlanGotowania(wczytany.Dane, czynnik);

    Json wynik;
    wynik["przepis"] = S(klucz.section(QLatin1Char('/'), -1));
    const std::optional<double> porcje = LiczbaPorcji(wczytany.Dane.IlePorcji);
    // Null when the recipe has no readable portion count. With 4 portions and a factor of 1.5 the
    // value is 6.
    wynik["porcje"] = porcje ? Liczba(*porcje * czynnik) : Json(nullptr);
    wynik["skladniki"] = Lista(plan.WierszeSkladnikow());
    Json kroki = Json::array();
    for (const PlanGotowania::Krok& k : plan.Kroki) {
        Json krok;
        krok["nr"] = k.Nr;
        krok["sekcja"] = k.Tresc.Sekcja.isEmpty() ? Json(nullptr) : Json(S(k.Tresc.Sekcja));
        krok["tekst"] = S(k.Tresc.Tekst);
        krok["skladniki"] = Lista(plan.SkladnikiKroku(k));
        Json minutniki = Json::array();
        for (const CzasWTekscie& c : k.Minutniki)
            minutniki.push_back(
                Json{{"fraza", S(c.Fraza)}, {"sekundy", c.Sekundy}, {"do_sekund", c.DoSekund}});
        krok["minutniki"] = std::move(minutniki);
        kroki.push_back(std::move(krok));
    }
    wynik["kroki"] = std::move(kroki);
    Wypisz(QString::fromStdString(wynik.dump(2)) + QLatin1Char('\n'));
    return KodZnaleziono;
}
