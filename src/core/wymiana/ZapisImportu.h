#pragma once

#include "ustawienia/FolderyDanych.h"
#include "wymiana/PrzepisDoImportu.h"

#include <QByteArray>
#include <QString>

// Imported recipes written into the cookbook: each under a new, valid file name in the
// chosen category, saved as a whole or not at all, never over an existing recipe.

inline const QString NazwaPrzepisuBezNazwy = QStringLiteral("Przepis bez nazwy");
// Room is left in a file name for " (999)", the photo marker with its number and ".jpg".
inline constexpr int NajdluzszaNazwaImportu = 120;
inline constexpr int NajwiecejBajtowNazwyImportu = 180;

// A name that passes the program's name check: control characters and the forbidden
// characters (and those Windows forbids) replaced, the photo marker taken out, the length
// bounded; "Przepis bez nazwy" when nothing is left.
QString NazwaImportowana(const QString& nazwa);

// The name itself when no recipe or photo in the folder (ending with a separator) has it,
// else "Nazwa (2)", "Nazwa (3)" and on, and past those the random suffix of free file names.
QString WolnaNazwaPrzepisu(const QString& folderKategorii, const QString& nazwa);

struct WynikZapisuImportu {
    QString Klucz;      // the new recipe's key; empty when nothing was written
    BledyImportu Bledy; // the failure, or what was left out (the photo)
    bool Udany() const { return !Klucz.isEmpty(); }
};

// Writes the recipe into the category (its path below the recipe folder, empty for the top
// level). With obrazek (a picture's bytes; nazwaObrazka names it in messages) the picture
// becomes the recipe's main photo by the photo rules; a picture that cannot be read leaves
// the recipe without a photo and says so.
WynikZapisuImportu ZapiszImportowany(const PrzepisDoImportu& przepis, const QString& kategoria,
                                     const QByteArray& obrazek = QByteArray(),
                                     const QString& nazwaObrazka = QString(),
                                     const QString& folderPrzepisow = FolderPrzepisow);
