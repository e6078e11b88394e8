#pragma once

#include "ustawienia/FolderyDanych.h"
#include "wymiana/BladImportu.h"
#include "wymiana/PrzepisDoImportu.h"

#include <QString>
#include <QStringList>

#include <functional>

class PobieranieStrony;

// Import of recipes into a category of the cookbook from files (schema.org pages and JSON,
// MealMaster) and from web addresses. Each recipe is written whole or not at all, under a
// new name; a source that fails takes nothing else down with it.

// Larger files are refused unread.
inline constexpr qint64 NajwiekszyPlikImportu = 20 * 1024 * 1024;

// The whole time one address may take (its page and every picture), and all the addresses of
// one import together; what came in before stays.
inline constexpr int NajdluzszyImportAdresuMs = 60 * 1000;
inline constexpr int NajdluzszyImportMs = 5 * 60 * 1000;

struct WynikImportu {
    QStringList Klucze;     // keys of the new recipes, in the order imported
    BledyImportu Bledy;     // what could not be imported, and why
    bool Przerwany = false; // stopped on request
};

// Reads a file's or page's bytes by their content: JSON, MealMaster or an HTML page.
// adresStrony (a link's address) is the source for recipes that name none; kodowanie the
// code page the server named.
WynikCzytania CzytajZrodlo(const QByteArray& bajty, const QString& zrodlo,
                           const QString& adresStrony = QString(),
                           const QString& kodowanie = QString());

// One file; pictures come from the folder of a saved page ("Strona_files") or a local file
// the data name inside the file's folder.
WynikImportu ImportujPlik(const QString& plik, const QString& kategoria,
                          const QString& folderPrzepisow);

// One web address: the page, then each recipe's main picture, fetched with pobieranie, all
// within czasMs (and pobieranie's own Termin). A page from the internet may not make the
// program fetch from the user's machine or local network. Pobieranie's Przerwanie stops it
// at once; the recipes saved before stay.
WynikImportu ImportujAdres(const QString& adres, const QString& kategoria,
                           PobieranieStrony& pobieranie,
                           const QString& folderPrzepisow,
                           int czasMs = NajdluzszyImportAdresuMs);

// Called before each source (gotowe of wszystkie done so far); false stops the import there.
// What was imported before stays.
using PostepImportu = std::function<bool(int gotowe, int wszystkie)>;
// Asked often while a source is fetched (in the importing thread); true stops the import at
// once, a running transfer included.
using PrzerwanieImportu = std::function<bool()>;

struct CzasyImportu {
    int AdresMs = NajdluzszyImportAdresuMs;
    int CaloscMs = NajdluzszyImportMs; // every address of the import together
};

// Files and addresses one after another, as the window's command and the "przepisy" command
// take them. An object that belongs to the calling thread fetches the addresses.
WynikImportu ImportujZrodla(const QStringList& zrodla, const QString& kategoria,
                            const PostepImportu& postep,
                            const QString& folderPrzepisow,
                            const PrzerwanieImportu& przerwanie = {}, CzasyImportu czasy = {});
