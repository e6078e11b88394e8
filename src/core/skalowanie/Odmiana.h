#pragma once

#include <QString>

#include <array>

// Which form a Polish counted noun takes after a number: 0 after one ("1 szklanka"), 1 after
// a whole number ending in 2, 3 or 4 but not in 12, 13 or 14 ("22 szklanki"), 2 after any
// other whole number ("5 szklanek", "12 szklanek") and 3 after a number that is not whole
// ("1,5 szklanki").
int FormaPoLiczbie(double liczba);

// The four forms of a word in the order above.
using FormyWyrazu = std::array<QString, 4>;

// The word's form after the number.
QString OdmienPoLiczbie(const FormyWyrazu& formy, double liczba);
