#pragma once

#include "ustawienia/FolderyDanych.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Moves of the cookbook's folders and files, and free file names. Failures throw
// BladOperacji carrying the system's message. A move never replaces an existing file or
// folder.

// True when the path, resolved as text, lies below the folder; the folder itself counts
// only with samFolder. Keys and category paths pass this before any file operation.
bool CzyWewnatrzFolderu(const QString& sciezka, const QString& folder, bool samFolder = false);

// Renames a file or folder; throws when the target exists or the system refuses.
void ZmienNazwe(const QString& stara, const QString& nowa);

// Moves the category folder; both paths are relative to the recipe folder, without a
// trailing separator, and must stay inside it.
void PrzeniesKategorie(const QString& staraSciezka, const QString& nowaSciezka,
                       const QString& folderPrzepisow);
// Moves the recipe (its key, relative to the recipe folder) with its photos into the
// category folder (relative, no trailing separator; empty for the top level). Both must
// stay inside the recipe folder. All or nothing: on failure whatever was moved goes back.
void PrzeniesPrzepis(const QString& przepis, const QString& kategoria,
                     const QString& folderPrzepisow);

// A full file name that does not exist yet: the wanted one, or it with a random suffix
// before the extension. Throws when 1000 tries all exist.
QString UnikalnaNazwaPliku(const QString& nazwa, const std::function<QString()>& losowy = {});
// 10 random characters, lower-case letters twice as likely as digits.
QString LosowyCiag();
