#pragma once

#include <QString>

#include <vector>

// A length of time a recipe's text names, for a timer: "20 minut", "1 godz. 15 min",
// "3–4 minuty" (a range: the timer offers both ends), "pół godziny", "kwadrans".
struct CzasWTekscie {
    // The words as written, to show and to speak.
    QString Fraza;
    // Where they start in the text.
    qsizetype Pozycja = 0;
    int Sekundy = 0;
    // A range's upper end; equals Sekundy for a single value.
    int DoSekund = 0;

    bool Zakres() const { return DoSekund != Sekundy; }
    bool operator==(const CzasWTekscie&) const = default;
};

// Every length of time in the text, in its order. Only numbers (digits, fractions, "pół",
// "półtorej", number words) followed by a unit of time count: hours, minutes and seconds in
// their Polish forms and abbreviations ("godz.", "h", "min", "sek", "s"), joined ones
// ("1 h 30 min") as one. Days do not: a timer of days is no help at the stove.
// Temperatures, sizes, counts and dates have no unit of time and are left alone.
std::vector<CzasWTekscie> ZnajdzCzasy(const QString& tekst);

// The time as a short label: "20 min", "1 h 15 min", "45 s", "1 h".
QString ZapisCzasu(int sekundy);
