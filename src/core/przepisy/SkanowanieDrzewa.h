#pragma once

#include "przepisy/DrzewoPrzepisow.h"

#include <functional>

// Decides which recipe files a filtered tree keeps (the search fills it in).
class FiltrPrzepisow {
public:
    virtual ~FiltrPrzepisow() = default;
    // folder ends with a separator; nazwa is the file name with ".txt".
    virtual bool Pasuje(const QString& folder, const QString& nazwa) = 0;
};

struct OpcjeSkanu {
    // None: every recipe and every folder. With one, a category left without a recipe
    // below it is dropped.
    FiltrPrzepisow* Filtr = nullptr;
    // Called after every file (recipe or not) with the running count; false cancels.
    std::function<bool(int plikow)> Postep;
};

struct WynikSkanu {
    int LiczbaPrzepisow = 0;
    int LiczbaKategorii = 0;
    int LiczbaPlikow = 0;
    bool Przerwany = false;
};

// Adds the entries of a folder below the parent node, recursively: every folder a category,
// every name ending exactly in ".txt" a recipe. Each folder is entered once, so links that
// lead back up end there. A folder that cannot be listed adds nothing.
WynikSkanu SkanujKatalog(DrzewoPrzepisow& drzewo, const QString& folder, int rodzic,
                         const OpcjeSkanu& opcje = {});

// Clears the tree, scans the recipe folder and sorts the result.
WynikSkanu WczytajDrzewo(DrzewoPrzepisow& drzewo, const QString& folderPrzepisow,
                         const OpcjeSkanu& opcje = {});
