#pragma once

#include "przepisy/RecipeData.h"
#include "skalowanie/BladSkalowania.h"
#include "skalowanie/ZadanieSkalowania.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The factor limits of scaling by a factor.
inline constexpr double NajmniejszyMnoznik = 0.1;
inline constexpr double NajwiekszyMnoznik = 100;

// The ingredients text with each line's quantity times the factor (see WierszSkladnika);
// lines without a quantity and the line breaks stay exactly as written. A factor of 1
// gives the text unchanged.
QString SkalujSkladniki(const QString& skladniki, double czynnik);

// The recipe's number of portions: the first quantity in its portions text ("4",
// "4-6 osób" gives 4, "2 porcje"); nothing when it holds none above zero.
std::optional<double> LiczbaPorcji(const QString& ilePorcji);

// A line of the ingredients text that has a quantity, for picking one to scale by.
struct WierszZIloscia {
    int Numer = 0; // the line's number in the text, from 0 (ZadanieSkalowania::Wiersz)
    QString Tekst; // as written, without its line break
};
std::vector<WierszZIloscia> WierszeZIloscia(const QString& skladniki);

// A recipe scaled as asked, or why it cannot be.
struct WynikSkalowania {
    std::optional<BladSkalowania> Blad;
    double Czynnik = 1;
    // The recipe with its ingredients scaled; everything else as read.
    RecipeData Dane;
    // The line shown under the heading: "Przeliczono na 6 porcji (przepis podaje 4)" or
    // "Przeliczono ×1,5".
    QString Opis;

    bool Udany() const { return !Blad.has_value(); }
};

// Scales the recipe's ingredients (never its method). By portions: the wanted number over
// LiczbaPorcji, an error "scl_noPortions" when the recipe gives none. By a factor: 0.1 to
// 100. By an ingredient: the line the fragment matches (letter case folded as search
// folds it) or the picked line; the factor is the amount, converted into the line's unit,
// over the line's quantity (a range's lower end). Errors name the lines found: none,
// several, one without a quantity, or a unit of another kind.
WynikSkalowania SkalujPrzepis(const RecipeData& dane, const ZadanieSkalowania& zadanie);
