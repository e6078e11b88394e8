#pragma once

#include "przepisy/DrzewoPrzepisow.h"
#include "szukanie/ZapytanieSzukania.h"

#include <QString>
#include <QStringList>

#include <functional>

struct OpcjeSzukania {
    // Threads that read files; 0: one per processor core.
    int Watki = 0;
    // Called on the calling thread with the number of recipe files examined so far (all
    // threads together); false cancels the search.
    std::function<bool(int zbadanych)> Postep;
};

struct WynikSzukania {
    // The recipes kept and the categories holding them, in the tree's order. Empty when the
    // search was cancelled.
    DrzewoPrzepisow Drzewo;
    int LiczbaPrzepisow = 0;
    int LiczbaKategorii = 0;
    bool Przerwany = false;
    // Folders that could not be read, ending with a separator: their recipes were not searched.
    QStringList Pominiete;
};

// Builds the tree of the recipe folder filtered by the search: the same recipes and
// categories as the tree scan with FiltrSzukania, but the folder is listed first and the
// recipe files are then examined on several threads. An empty phrase gives the whole tree.
WynikSzukania SzukajPrzepisow(const QString& folderPrzepisow, const ZapytanieSzukania& zapytanie,
                              const OpcjeSzukania& opcje = {});
