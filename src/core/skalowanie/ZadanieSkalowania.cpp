/*
 * Turns typed text into a scaling request, or into a message key with the refused text as its
 * argument. The reading functions check the input and then build the request through the static
 * makers, which check nothing themselves, so code calling a maker directly must bring a sensible
 * number. Portions and factors are read as bare numbers, while an owned amount goes through the
 * ingredient line parser because it may carry a unit.
 */
#include "skalowanie/ZadanieSkalowania.h"

#include "skalowanie/WierszSkladnika.h"

#include <cmath>

namespace {

// A single number that is the whole text: no range, no unit, nothing after it.
std::optional<double> CalaLiczba(const QString& tekst) {
    const QString t = tekst.trimmed();
    const auto odczyt = Ilosc::Czytaj(t, 0);
    // Koniec must reach the end of the trimmed text, so a number with a word after it is refused
    // instead of losing the word.
    if (!odczyt || odczyt->Wartosc.Zakres || odczyt->Koniec != t.size() ||
        !std::isfinite(odczyt->Wartosc.Od))
        return std::nullopt;
    return odczyt->Wartosc.Od;
}

OdczytZadania Blad(const char* klucz, const QString& argument) {
    return {std::nullopt, {QString::fromLatin1(klucz), {argument}}};
}

} // namespace

ZadanieSkalowania ZadanieSkalowania::Porcje(double ile) {
    ZadanieSkalowania z;
    z.Sposob = NaPorcje;
    z.Liczba = ile;
    return z;
}

ZadanieSkalowania ZadanieSkalowania::Mnoznik(double czynnik) {
    ZadanieSkalowania z;
    z.Sposob = Razy;
    z.Liczba = czynnik;
    return z;
}

ZadanieSkalowania ZadanieSkalowania::Skladnik(const QString& fragment, double ilosc,
                                              Jednostka miara) {
    ZadanieSkalowania z;
    z.Sposob = WedlugSkladnika;
    z.Fragment = fragment;
    z.Liczba = ilosc;
    z.Miara = miara;
    return z;
}

ZadanieSkalowania ZadanieSkalowania::SkladnikWWierszu(int wiersz, double ilosc, Jednostka miara) {
    ZadanieSkalowania z = Skladnik(QString(), ilosc, miara);
    z.Wiersz = wiersz;
    return z;
}

OdczytZadania CzytajPorcje(const QString& tekst) {
    const auto liczba = CalaLiczba(tekst);
    if (!liczba || *liczba <= 0)
        return Blad("scl_badPortions", tekst);
    return {ZadanieSkalowania::Porcje(*liczba), {}};
}

OdczytZadania CzytajMnoznik(const QString& tekst) {
    const auto liczba = CalaLiczba(tekst);
    if (!liczba)
        return Blad("scl_badFactor", tekst);
    return {ZadanieSkalowania::Mnoznik(*liczba), {}};
}

OdczytZadania CzytajSkladnik(const QString& tekst) {
    // The last "=" splits the text, so the fragment may hold one itself: "a=b=4" gives "a=b" and
    // "4". Without any "=" the fragment stays empty and the text is refused.
    const qsizetype rowna = tekst.lastIndexOf(QLatin1Char('='));
    const QString fragment = rowna < 0 ? QString() : tekst.left(rowna).trimmed();
    if (fragment.isEmpty())
        return Blad("scl_badIngredient", tekst);
    const QString ilosc = tekst.mid(rowna + 1).trimmed();
    const auto posiadana = CzytajPosiadanaIlosc(ilosc);
    if (!posiadana)
        return Blad("scl_badAmount", ilosc);
    return {ZadanieSkalowania::Skladnik(fragment, posiadana->Liczba, posiadana->Miara), {}};
}

std::optional<PosiadanaIlosc> CzytajPosiadanaIlosc(const QString& tekst) {
    const QString t = tekst.trimmed();
    // The parser also takes a bullet or name before the quantity and words after it, hence the
    // tests on Poczatek and Reszta: "300 g mąki" leaves " mąki" over and gives nothing.
    const auto wiersz = WierszSkladnika::Rozbierz(t);
    // The whole text is the quantity and its unit, from its first character.
    if (!wiersz || !wiersz->Poczatek.isEmpty() || !wiersz->Reszta.trimmed().isEmpty() ||
        wiersz->Ile.Zakres || !std::isfinite(wiersz->Ile.Od) || wiersz->Ile.Od <= 0)
        return std::nullopt;
    return PosiadanaIlosc{wiersz->Ile.Od, wiersz->Miara};
}
