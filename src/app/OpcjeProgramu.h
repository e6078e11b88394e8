#pragma once

#include <optional>

// Handles --help and --version of the program before any window exists, so both work without
// a display. Returns the exit status when the program should end at once. Other arguments
// are left to Qt and its web engine, as before.
std::optional<int> ObsluzOpcjeInformacyjne(int argc, char* argv[]);
