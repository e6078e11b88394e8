/*
 * Turns a scaling error's key and values into a message. Tekst takes the template from Fraza,
 * falls back to the built-in table when that is empty, and lets Formatuj put the values in.
 */
#include "skalowanie/BladSkalowania.h"

#include "teksty/Formatuj.h"
#include "teksty/TPhraseList.h"

#include <utility>

namespace {

// The same texts as in Lng/Polski.lng.
const std::pair<const char*, const char16_t*> Szablony[] = {
    {"scl_noPortions", u"Przepis nie podaje liczby porcji"},
    {"scl_badPortions", u"Liczba porcji musi być większa od zera: %s"},
    {"scl_badFactor", u"Mnożnik musi być liczbą od 0,1 do 100: %s"},
    {"scl_badIngredient", u"Podaj składnik jako „FRAGMENT=ILOŚĆ JEDNOSTKA”, np. „mąka=300 g”: %s"},
    {"scl_badAmount", u"Nie można odczytać ilości „%s”. Podaj liczbę i jednostkę, np. „300 g”."},
    {"scl_noMatch", u"Żaden składnik nie pasuje do „%s”."},
    {"scl_noQuantity", u"Składnik pasujący do „%s” nie podaje ilości:\n%s"},
    {"scl_manyMatches",
     u"Do „%s” pasuje więcej niż jeden składnik:\n%s\nPodaj dłuższy fragment nazwy."},
    {"scl_otherKind", u"Ilości „%s” nie da się przeliczyć na jednostkę składnika:\n%s"},
};

} // namespace

QString BladSkalowania::SzablonWbudowany(const QString& klucz) {
    // The keys are plain ASCII, so the Latin-1 view compares them without building a QString.
    for (const auto& [k, szablon] : Szablony)
        if (klucz == QLatin1StringView(k))
            return QString::fromUtf16(szablon);
    // An unknown key gives a null string, which Tekst would then pass on as the template.
    return {};
}

QStringList BladSkalowania::Klucze() {
    QStringList k;
    // Built from the same table as the fallback texts, so a new row there is listed here as well.
    for (const auto& s : Szablony)
        k << QString::fromLatin1(s.first);
    return k;
}

QString BladSkalowania::Tekst() const {
    QString szablon = Fraza(Klucz);
    if (szablon.isEmpty())
        szablon = SzablonWbudowany(Klucz);
    return Formatuj(szablon, Argumenty);
}
