#pragma once

#include <QString>

// A quantity as a cook reads it: rounded to two decimals with a decimal comma, trailing
// zeros and a trailing comma dropped ("1,5", "0,33", "3"). With doCalych, values of 10 or
// more are rounded to whole numbers (grams and millilitres).
QString ZapiszLiczbe(double liczba, bool doCalych = false);

// The value ZapiszLiczbe writes, as a number (what the grammar of the next word follows).
double ZaokraglonaLiczba(double liczba, bool doCalych = false);
