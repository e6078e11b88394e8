#pragma once

#include "ListaKatalogu.h"
#include "przepisy/DrzewoPrzepisow.h"

#include <QStringList>

#include <functional>

class KluczeSortowania;
class ListowanieZWyprzedzeniem;

// Decides which recipe files a filtered tree keeps (the search fills it in).
class FiltrPrzepisow {
public:
    virtual ~FiltrPrzepisow() = default;
    // folder ends with a separator; nazwa is the file name with ".txt".
    virtual bool Pasuje(const QString& folder, const QString& nazwa) = 0;
    // The same with the whole listing entry (its Stan filled when OpcjeSkanu::StanPlikow).
    virtual bool PasujeWpis(const QString& folder, const WpisKatalogu& wpis) {
        return Pasuje(folder, wpis.Nazwa);
    }
};

struct OpcjeSkanu {
    // None: every recipe and every folder. With one, a category left without a recipe
    // below it is dropped.
    FiltrPrzepisow* Filtr = nullptr;
    // Called after every file (recipe or not) with the running count; false cancels.
    std::function<bool(int plikow)> Postep;
    // The filter gets every recipe file's size and times with its entry.
    bool StanPlikow = false;
    // A listing already started for this scan (made with the same stanPlikow); none: the
    // scan starts its own when it takes the files' states.
    ListowanieZWyprzedzeniem* Wyprzedzenie = nullptr;
    // Sort keys kept between runs (WczytajDrzewo); none: made for this sort only.
    KluczeSortowania* Klucze = nullptr;
};

struct WynikSkanu {
    int LiczbaPrzepisow = 0;
    int LiczbaKategorii = 0;
    int LiczbaPlikow = 0;
    bool Przerwany = false;
    // Full paths of the entries shown marked and not read: links out of the recipe folder
    // or up to a folder above, names in an unknown encoding.
    QStringList Oznaczone;
    // Folders that could not be read, ending with a separator: their entries are missing.
    QStringList Pominiete;
};

// Adds the entries of a folder below the parent node, recursively: every folder a category,
// every name ending exactly in ".txt" a recipe. A link to a folder outside the recipe folder,
// or to the folder holding it or one above, is one marked node (ZnakDowiazanieNaZewnatrz)
// that is not entered; so is a name that is not valid UTF-8 (ZnakNazwaNieznana). Links
// inside are followed, each folder entered once. A folder that cannot be listed adds nothing.
// folderPrzepisow is the folder links may not leave; empty: the folder scanned.
WynikSkanu SkanujKatalog(DrzewoPrzepisow& drzewo, const QString& folder, int rodzic,
                         const OpcjeSkanu& opcje = {}, const QString& folderPrzepisow = {});

// Clears the tree, scans the recipe folder and sorts the result.
WynikSkanu WczytajDrzewo(DrzewoPrzepisow& drzewo, const QString& folderPrzepisow,
                         const OpcjeSkanu& opcje = {});
