#pragma once

#include <QString>

// A cookbook made up for measuring: categories three levels deep with Polish names,
// recipes of about 1.5 KB in the current file format, some with photos.
struct OpisKsiazki {
    int Przepisow = 100000;
    int Kategorii = 5000;
    // Every n-th recipe gets photos (the first of them ten).
    int CoIleZeZdjeciami = 200;
    // A word that stands in the method of this many recipes, for search measurements.
    int ZRzadkimSlowem = 300;
    unsigned Ziarno = 2026;
};

inline const QString RzadkieSlowo = QStringLiteral("kardamonowy");

// Creates "Przepisy" below the data root (which must not hold one yet). Returns the item key
// of the recipe with ten photos; empty on failure.
QString GenerujKsiazke(const QString& folderDanych, const OpisKsiazki& opis = {});
