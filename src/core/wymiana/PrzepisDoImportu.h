#pragma once

#include "przepisy/RecipeData.h"
#include "wymiana/BladImportu.h"

#include <QString>

#include <vector>

// One recipe read from another program's file or page, not yet in the cookbook. Its texts
// are ready for the recipe file (plain text with "<", ">" and "&" escaped).
struct PrzepisDoImportu {
    QString Nazwa;   // as found, plain text; empty when the source names none
    RecipeData Dane; // GlownyId -2: no photo yet
    QString Obrazek; // the main image's address or path as the source gives it; may be empty
};

// What a reader found in one file or page: the sound recipes, and what it could not read.
struct WynikCzytania {
    std::vector<PrzepisDoImportu> Przepisy;
    BledyImportu Bledy;
};
