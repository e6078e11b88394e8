#pragma once

#include <QString>

// The content of one recipe as stored in its file. The recipe's name and category come from
// the file's path, its photos are files of their own.
struct RecipeData {
    QString Skladniki;
    QString Tresc;
    QString Zrodlo;
    int PoziomCeny = 0;  // 0..2
    int PoziomCzasu = 0; // 0..2
    QString IlePorcji;
    QString IleKalorii;
    // Main photo number: -1 when the user chose none, -2 when never set.
    int GlownyId = 0;

    bool operator==(const RecipeData&) const = default;
};
