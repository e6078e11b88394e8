#pragma once

#include "ustawienia/Ksiazka.h"

#include <QString>
#include <QStringList>

#include <optional>

// The command line up to the verb. "przepisy" and its helper programs read the same arguments
// through this one function, so a verb run by a helper sees them exactly as the command did.
struct WierszPolecenia {
    QString Dane;               // --dane FOLDER; empty without it
    bool Pomoc = false;         // --help or -h anywhere
    std::optional<int> Koniec;  // set when the line is already answered (--version, an error)
    QStringList Reszta;         // the verb and its own arguments
};

// Reads the arguments (without the program's name). --version is printed here and a missing
// folder name after --dane reported, both as soon as they are met.
WierszPolecenia CzytajWiersz(const QStringList& argumenty);

// The cookbook at dane, or without it the one the program uses (an unreadable record of a
// moved one is named on standard error and the default place used).
Ksiazka UstalFolderyPolecenia(const QString& dane);
