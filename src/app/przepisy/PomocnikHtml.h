#pragma once

#include <QString>

class DrzewoPrzepisow;

// What the html and eksport verbs share.

// A data folder without the style falls back to the one the program ships, so a fresh
// folder still gives a styled page.
void UstalStylPolecenia(const QString& nazwa);
// The item key as the program writes it; "/" works on every system.
QString KluczZArgumentu(const QString& argument);
// True for a path below the recipe folder: no empty, "." or ".." part.
bool SciezkaKluczaPoprawna(const QString& sciezka);
// False (with the message) when the recipe folder is missing.
bool FolderPrzepisowIstnieje(const char* werb);
// The node of an item key in the tree, or -1.
int WezelKlucza(const DrzewoPrzepisow& drzewo, const QString& klucz);
