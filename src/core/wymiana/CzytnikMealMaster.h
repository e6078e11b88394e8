#pragma once

#include "wymiana/PrzepisDoImportu.h"

#include <QString>

// MealMaster text files: many recipes a file, each from its header line ("MMMMM----- Recipe
// via Meal-Master" or "---------- Recipe via Meal-Master") to its closing line ("MMMMM" or
// "-----"), with "Title:", "Categories:", "Yield:" or "Servings:", the ingredient columns
// (amount, unit, text; two columns side by side; "-" lines continuing the previous
// ingredient; section lines as "==" headings) and the method.

// True when a line of the text is a MealMaster header.
bool WygladaNaMealMaster(const QString& tekst);

// A recipe without its closing line (a file cut short) is reported, not imported.
WynikCzytania CzytajMealMaster(const QString& tekst, const QString& zrodlo);
