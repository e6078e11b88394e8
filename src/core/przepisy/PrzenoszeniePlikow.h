#pragma once

#include "ustawienia/FolderyDanych.h"

#include <QString>
#include <QStringList>

#include <functional>

// Moves of the cookbook's folders and files, and free file names. Failures throw
// BladOperacji carrying the system's message. A move never replaces an existing file or
// folder.

// True when the folder has no entries; also true for a folder that does not exist.
bool CzyFolderPusty(const QString& folder);
// Full names of the files (not folders) named prefix + anything + ".jpg", letter case aside.
QStringList PlikiJpg(const QString& prefiks);
// The file that exists under this full name, its name compared without regard to letter
// case; empty when there is none.
QString ZnajdzPlik(const QString& pelnaNazwa);

// Renames a file or folder; throws when the target exists or the system refuses.
void ZmienNazwe(const QString& stara, const QString& nowa);

// Moves the category folder; both paths are relative to the recipe folder, without a
// trailing separator.
void PrzeniesKategorie(const QString& staraSciezka, const QString& nowaSciezka,
                       const QString& folderPrzepisow = FolderPrzepisow);
// Moves the recipe (its key, relative to the recipe folder) with its photos into the
// category folder (relative, no trailing separator; empty for the top level). All or
// nothing: on failure whatever was moved goes back.
void PrzeniesPrzepis(const QString& przepis, const QString& kategoria,
                     const QString& folderPrzepisow = FolderPrzepisow);

enum class SposobPrzenoszenia {
    Automatyczny, // rename where the file system allows it, copy and delete otherwise
    KopiujIUsun,
};

// Moves every entry of the source folder into the target folder and removes the source.
// All or nothing: when any entry fails, whatever was moved goes back and the error is
// thrown. A source that cannot be removed afterwards only gives a warning.
void PrzeniesZawartosc(const QString& zrodlo, const QString& cel,
                       SposobPrzenoszenia sposob = SposobPrzenoszenia::Automatyczny);

// A full file name that does not exist yet: the wanted one, or it with a random suffix
// before the extension. Throws when 1000 tries all exist.
QString UnikalnaNazwaPliku(const QString& nazwa, const std::function<QString()>& losowy = {});
// 10 random characters, lower-case letters twice as likely as digits.
QString LosowyCiag();
