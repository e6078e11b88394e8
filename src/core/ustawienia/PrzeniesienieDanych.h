#pragma once

#include "teksty/BladOperacji.h"

#include <QString>

// Moving the whole data root (recipes, styles, settings) to another folder. The user is
// asked before, and the program ends after a move: both are the caller's.

// True when the folder has no entries; also true for a folder that does not exist.
bool CzyFolderPusty(const QString& folder);

enum class SposobPrzenoszenia {
    Automatyczny, // rename where the file system allows it, copy and delete otherwise
    KopiujIUsun,
};

// Moves every entry of the source folder into the target folder and removes the source.
// All or nothing: when any entry fails, whatever was moved goes back and BladOperacji is
// thrown. A source that cannot be removed afterwards only gives a warning, returned. An
// entry is never put over an existing one.
Wynik PrzeniesZawartosc(const QString& zrodlo, const QString& cel,
                        SposobPrzenoszenia sposob = SposobPrzenoszenia::Automatyczny);

// The folder the data go to: the one chosen, or the default place when none is.
QString CelPrzeniesieniaDanych(const QString& nowyFolder);
// A target that holds anything is refused before the user is asked anything.
Wynik SprawdzCelPrzeniesienia(const QString& cel);

enum class StanPrzeniesienia {
    Przeniesione, // the data are in the target and the new place is recorded
    Cofniete,     // the new place could not be recorded, so the data went back
    Nieudane,     // nothing moved (or moving back failed); the messages say why
};
struct WynikPrzeniesienia {
    StanPrzeniesienia Stan = StanPrzeniesienia::Nieudane;
    // What to tell the user, in order: warnings about an old folder left behind, and for
    // anything but a move the failures.
    Wynik Komunikaty;
};
// Moves everything in the data root stary into cel and records the new place (nowyFolder as
// chosen; empty records the default place). Without the record the next start would look
// in the old place, so then the data go back.
WynikPrzeniesienia PrzeniesFolderDanych(const QString& stary, const QString& nowyFolder,
                                        const QString& cel);
