#pragma once

#include <QString>

#include <optional>

// What the program's own options ask for.
struct OpcjeProgramu {
    // --dane FOLDER (or --dane=FOLDER): the cookbook to open; empty: the one the program uses.
    QString Dane;
    // Set when the program should end at once with this status: --help and --version are
    // answered (without a display), a --dane without a folder reported.
    std::optional<int> Koniec;
};

// Reads the options before any window exists. Other arguments are left to Qt and its web
// engine, as before.
OpcjeProgramu CzytajOpcjeProgramu(int argc, char* argv[]);
