#pragma once

#include "szukanie/FrazaSzukania.h"
#include "szukanie/SekcjePliku.h"
#include "szukanie/WielkoscLiter.h"
#include "szukanie/ZapytanieSzukania.h"

#include <QByteArrayView>
#include <QString>

#include <string>
#include <vector>

class FolderOtwarty;
class PlikZwyklyDoOdczytu;

// A search prepared once and asked about many recipe files (from several threads at once).
class WarunekSzukania {
public:
    explicit WarunekSzukania(const ZapytanieSzukania& zapytanie);

    // An empty phrase keeps every recipe; the tree is then built without a filter.
    bool Pusty() const { return zapytanie_.Fraza.isEmpty(); }
    const ZapytanieSzukania& Zapytanie() const { return zapytanie_; }

    // The recipe file (nazwaPliku with ".txt") is kept: by its name first, and only when the
    // name does not match, by its content.
    bool Pasuje(const QString& sciezkaPliku, const QString& nazwaPliku) const;
    // The same for a file of a folder held open (many files of one folder in a row).
    bool Pasuje(const FolderOtwarty& folder, const QString& nazwaPliku) const;
    // The whole phrase within the file name, ".txt" included, both folded for search.
    bool NazwaPasuje(const QString& nazwaPliku) const;
    // The terms of the phrase within the file's wanted sections. A file that cannot be
    // opened or read, or is no regular file, does not match.
    bool TrescPasuje(const QString& sciezkaPliku) const;
    // The decision on divided sections: every required term in some wanted section, or,
    // without required terms, any term in any of them.
    bool SekcjePasuja(const SekcjeDoSzukania& sekcje) const;
    // The content match on a file's bytes (koniecPliku: they are the whole file); false
    // with PotrzebaWiecej when the bytes end before the source section does.
    bool BajtyPasuja(QByteArrayView bajty, bool koniecPliku, StanPodzialu& stan) const;

    bool SzukaTresci() const {
        return zapytanie_.WPrzepisach || zapytanie_.WSkladnikach || zapytanie_.WZrodlach;
    }

    // A file name (or the phrase) as the name test compares it.
    static QString NazwaDoPorownania(const QString& nazwa) { return ZlozDoSzukania(nazwa); }
    // The phrase as the name test looks for it.
    const QString& NazwaSzukana() const { return nazwaZlozona_; }

    struct Termin {
        std::string Tekst; // case-folded UTF-8
        bool Wymagany = false;
    };
    // The terms without repeats; with a required one the others do not count.
    const std::vector<Termin>& Terminy() const { return terminy_; }
    bool SaWymagane() const { return saWymagane_; }
    const WybraneSekcje& Wybrane() const { return wybrane_; }

private:
    bool Znaleziony(const Termin& t, const SekcjeDoSzukania& sekcje) const;
    bool TrescPasuje(PlikZwyklyDoOdczytu& plik) const;
    // A quick look at the raw bytes that settles most files without dividing them.
    bool MozliwePrzedPodzialem(QByteArrayView bajty) const;

    ZapytanieSzukania zapytanie_;
    QString nazwaZlozona_;
    std::vector<Termin> terminy_;
    bool saWymagane_ = false;
    // The terms that decide (the required ones, or else all) are plain ASCII words without
    // blanks: their absence from the raw bytes can settle a file.
    bool szybkiPrzeglad_ = false;
    WybraneSekcje wybrane_;
};

// Divides a whole recipe file into the wanted sections, reading no more than a search does.
// False when the file is not open or cannot be read.
bool CzytajSekcje(PlikZwyklyDoOdczytu& plik, const WybraneSekcje& wybrane,
                  SekcjeDoSzukania& sekcje);

// The content match of one recipe file with the phrase and the three section flags.
bool SzukajWPliku(const QString& sciezkaPliku, const QString& fraza, bool wPrzepisach,
                  bool wSkladnikach, bool wZrodlach);
