#pragma once

#include "ustawienia/FolderyDanych.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Moves of the cookbook's folders and files, and free file names. Failures throw
// BladOperacji carrying the system's message. A move never replaces an existing file or
// folder.

// True when the folder has no entries; also true for a folder that does not exist.
bool CzyFolderPusty(const QString& folder);
// Full names of the files (not folders) named prefix + anything + ".jpg". The prefix's
// name part matches as the file system compares names (exactly where it tells letter cases
// apart); ".jpg" in any letter case.
QStringList PlikiJpg(const QString& prefiks);
// The file that exists under this full name, compared as the file system compares names,
// with the extension in any letter case; empty when there is none.
QString ZnajdzPlik(const QString& pelnaNazwa);

struct ZdjeciePrzepisu {
    QString Plik;
    int Numer = 0; // -1 for digits beyond the range of numbers
};
// The photo files of the recipe whose file is baza + ".txt": baza + ".jpg" (number 0) first
// when there is one, then baza + "_!picId!" + digits + ".jpg" in name order. Names match
// as in PlikiJpg; anything but digits between the marker and ".jpg" is not a photo.
QList<ZdjeciePrzepisu> ZdjeciaPrzepisu(const QString& baza);

// The same rule read from a photo's file name alone, for whole-folder listings: every recipe
// the name can belong to, with its number there (-1 beyond the range of numbers). A name
// holding the marker may belong to more than one recipe ("A_!picId!5.jpg" is photo 5 of "A"
// and the unnumbered photo of "A_!picId!5").
struct WlascicielZdjecia {
    QString Przepis;
    int Numer = 0;
    bool Numerowany = false;
};
QList<WlascicielZdjecia> WlascicieleZdjecia(const QString& nazwaPliku);

// True when the path, resolved as text, lies below the folder; the folder itself counts
// only with samFolder. Keys and category paths pass this before any file operation.
bool CzyWewnatrzFolderu(const QString& sciezka, const QString& folder, bool samFolder = false);

// Renames a file or folder; throws when the target exists or the system refuses.
void ZmienNazwe(const QString& stara, const QString& nowa);

// Moves the category folder; both paths are relative to the recipe folder, without a
// trailing separator, and must stay inside it.
void PrzeniesKategorie(const QString& staraSciezka, const QString& nowaSciezka,
                       const QString& folderPrzepisow = FolderPrzepisow);
// Moves the recipe (its key, relative to the recipe folder) with its photos into the
// category folder (relative, no trailing separator; empty for the top level). Both must
// stay inside the recipe folder. All or nothing: on failure whatever was moved goes back.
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
