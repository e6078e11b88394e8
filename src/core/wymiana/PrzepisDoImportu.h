#pragma once

#include "przepisy/CzytnikWierszy.h"
#include "przepisy/RecipeData.h"
#include "wymiana/BladImportu.h"

#include <QString>

#include <vector>

// At most this many recipes come in from one file or address; a larger source is cut with a
// message (no cookbook category is meant to take ten thousand recipes from one page).
inline constexpr int NajwiecejPrzepisowZeZrodla = 1000;
inline const QString ZaDuzoPrzepisowWZrodle =
    QStringLiteral("%1 zawiera ponad %2 przepisów: zaimportowano tylko pierwsze %2.");
// All the texts the recipes of one source are made of, counted as they are read: references
// may name one long text many times, so this bounds what a file expands to. The same bound as
// a recipe file has.
inline constexpr qint64 NajwiekszyTekstImportu = NajwiekszyPlikTekstowy;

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
