#pragma once

#include "skalowanie/BladSkalowania.h"
#include "skalowanie/Jednostka.h"

#include <QString>

#include <optional>

// How the person asked to scale a recipe: to a number of portions, by a factor, or to the
// amount they have of one ingredient.
struct ZadanieSkalowania {
    enum SposobSkalowania {
        NaPorcje,
        Razy,
        WedlugSkladnika,
    };
    SposobSkalowania Sposob = Razy;
    // The portions wanted, the factor, or the amount of the ingredient in Miara.
    double Liczba = 1;
    // By ingredient: a fragment of its line, matched as search matches...
    QString Fragment;
    // ...or, when 0 or more, the number of the line in the ingredients text (picked from
    // a list); the fragment is not used then.
    int Wiersz = -1;
    Jednostka Miara;

    static ZadanieSkalowania Porcje(double ile);
    static ZadanieSkalowania Mnoznik(double czynnik);
    static ZadanieSkalowania Skladnik(const QString& fragment, double ilosc, Jednostka miara);
    static ZadanieSkalowania SkladnikWWierszu(int wiersz, double ilosc, Jednostka miara);

    bool operator==(const ZadanieSkalowania&) const = default;
};

// A request read from the person's text, or why it could not be read.
struct OdczytZadania {
    std::optional<ZadanieSkalowania> Zadanie;
    BladSkalowania Blad;
};

// "6" for --porcje, "1,5" or "1.5" (or "3/2") for --razy.
OdczytZadania CzytajPorcje(const QString& tekst);
OdczytZadania CzytajMnoznik(const QString& tekst);
// "FRAGMENT=ILOŚĆ JEDNOSTKA": "mąka=300 g", "jajk=4"; the unit is one a recipe's line may
// have ("kg", "szklanki", "łyżk.") or none.
OdczytZadania CzytajSkladnik(const QString& tekst);

// An amount the person has: "300 g", "1,5 kg", "pół szklanki", "4". Nothing for anything
// else, a range or a number not above zero.
struct PosiadanaIlosc {
    double Liczba = 0;
    Jednostka Miara;
};
std::optional<PosiadanaIlosc> CzytajPosiadanaIlosc(const QString& tekst);
