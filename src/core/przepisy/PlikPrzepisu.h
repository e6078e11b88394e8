#pragma once

#include "przepisy/RecipeData.h"
#include "teksty/BladOperacji.h"
#include "teksty/TekstPomocniczy.h"
#include "ustawienia/FolderyDanych.h"

#include <QByteArray>
#include <QString>

#include <functional>

class CzytnikWierszy;
class QIODevice;

// Recipe files: version 2.0 (UTF-8, marker lines, CR LF) written and read, and the older
// format (ANSI code page, "%#%" separators) read.

inline constexpr char16_t NaglowekPrzepisuV2[] = u"{#{Tarvel przepisy. Recipe file/v2.0}#}";

// The trimmed line when it is one of the ten marker lines, else an empty text.
QString ZnacznikSekcji(const QString& wiersz);
// Appends CR LF and the line; the first line of an empty text goes in without CR LF.
void DopiszWiersz(QString& tekst, const QString& wiersz);

// 1: version 2.0, reading goes on after the header; 0: another format, the reader is back at
// the start; -1: the first line could not be read.
int RozpoznajFormat(CzytnikWierszy& plik);
// Reads the rest of a version 2.0 file; numbers that are not valid give 0.
RecipeData WczytajPrzepisV2(CzytnikWierszy& plik);
// Reads an old-format file from the start. With dodawajGwiazdke every non-blank line of the
// ingredients and the method gets the bullet "*". Throws BladOperacji when a cost or time
// line is not a whole number.
RecipeData WczytajPrzepisStary(CzytnikWierszy& plik, bool dodawajGwiazdke);
// Why the recipe cannot be saved, for the user; empty when it can. A text line that equals
// a marker other than its own section's would end the section when read back, and the
// format has no escape.
QString PowodOdmowyZapisu(const RecipeData& dane);
// The bytes of a version 2.0 file holding the recipe.
QByteArray TrescPlikuPrzepisu(const RecipeData& dane);

// The file of the recipe with the item key (its path below the recipe folder, without ".txt").
QString SciezkaPlikuPrzepisu(const QString& klucz,
                             const QString& folderPrzepisow);

struct WynikWczytania {
    enum StanWczytania {
        Wczytany,
        NieOtwarty, // the file could not be opened: nothing was read, no message is due
        Blad,       // the content could not be read; Dane must not be used
    };
    StanWczytania Stan = NieOtwarty;
    RecipeData Dane;
    QString Tekst; // the error's text for Blad
    bool Udany() const { return Stan == Wczytany; }
};

// Reads a recipe from an open device; a read that fails part-way gives Blad.
WynikWczytania WczytajPrzepisZUrzadzenia(QIODevice& urzadzenie, bool dodawajGwiazdke);
// Reads a recipe from a whole file's bytes already read.
WynikWczytania WczytajPrzepisZBajtow(QByteArray bajty, bool dodawajGwiazdke);
// Only a regular file of a sane size is read; anything else gives NieOtwarty.
WynikWczytania WczytajPlikPrzepisu(const QString& plik, bool dodawajGwiazdke);
// A key that leads outside the recipe folder gives NieOtwarty.
WynikWczytania WczytajPrzepis(const QString& klucz, bool dodawajGwiazdke,
                              const QString& folderPrzepisow);

// Writes all bytes to the device; false on failure. Tests put a failing one in its place.
using PisarzPliku = std::function<bool(QIODevice& urzadzenie, const QByteArray& bajty)>;

// Replaces the file in one step: on any failure the previous file stays as it was. A recipe
// that PowodOdmowyZapisu refuses is not written. A failure carries the system's description
// of it (or the refusal's reason) as its text.
Wynik ZapiszPlikPrzepisu(const QString& plik, const RecipeData& dane,
                         const PisarzPliku& pisarz = {});
// Saves the recipe with the key. Nothing is written for a key outside the recipe folder or
// a refused recipe; the failure says which.
Wynik ZapiszPrzepis(const QString& klucz, const RecipeData& dane,
                    const QString& folderPrzepisow,
                    const PisarzPliku& pisarz = {});
