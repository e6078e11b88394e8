#pragma once

#include <QByteArrayView>

#include <string>

// The three searched sections of a recipe file, each line trimmed and case-folded
// (ZlozDoSzukania) in UTF-8, followed by one blank.
struct SekcjeDoSzukania {
    std::string Skladniki;
    std::string Tresc;
    std::string Zrodlo;
};

// Which sections are wanted; the others stay empty and cost nothing.
struct WybraneSekcje {
    bool Skladniki = true;
    bool Tresc = true;
    bool Zrodlo = true;
};

enum class StanPodzialu {
    Gotowy,
    // The bytes end inside the file before its source section was over: read more and
    // divide again from the start.
    PotrzebaWiecej,
};

// Divides a recipe file's bytes as the recipe reader does: in a version 2.0 file the lines
// after the ingredients, recipe and source markers up to the next marker; in an older
// file (ANSI code page) the first three parts between "%#%" lines. The division ends once
// the source section is over. koniecPliku tells that the bytes are the whole file.
StanPodzialu PodzielNaSekcje(QByteArrayView bajty, bool koniecPliku, const WybraneSekcje& wybrane,
                             SekcjeDoSzukania& sekcje);

// True when the bytes start with the version 2.0 header line (UTF-8), as the reader tells it.
bool PlikV2(QByteArrayView bajty);
