#pragma once

#include <QString>

#include <optional>
#include <vector>

class DrzewoPrzepisow;
struct ArgumentyPolecenia;
struct Ksiazka;

// What the html, eksport and pdf verbs share.

// A data folder without the style falls back to the one the program ships, so a fresh
// folder still gives a styled page.
void UstalStylPolecenia(Ksiazka& ksiazka, const QString& nazwa);
// The item key as the program writes it; "/" works on every system.
QString KluczZArgumentu(const QString& argument);
// True for a path below the recipe folder: no empty, "." or ".." part.
bool SciezkaKluczaPoprawna(const QString& sciezka);
// False (with the message) when the recipe folder is missing.
bool FolderPrzepisowIstnieje(const Ksiazka& ksiazka, const char* werb);
// The node of an item key in the tree, or -1.
int WezelKlucza(const DrzewoPrzepisow& drzewo, const QString& klucz);

// What a book verb (eksport, pdf) writes: the target file (absolute) and the chosen nodes.
struct WyborKsiazki {
    QString Plik;
    std::vector<int> Wezly;
};
// Reads "-o PLIK" (or "-o=PLIK") and the item keys, scans the tree into drzewo (naming the
// folders it skipped) and turns the keys into nodes; without keys, the whole cookbook. On
// failure the message is printed and the exit status returned: kodBrakuKlucza for a key
// that is not in the tree, KodBledu for the rest. przyklad: the file named in the hint.
std::optional<int> WybierzKsiazke(const ArgumentyPolecenia& a, const char* werb,
                                  const char* przyklad, int kodBrakuKlucza,
                                  DrzewoPrzepisow& drzewo, WyborKsiazki& wybor);
