#pragma once

#include "skalowanie/ZadanieSkalowania.h"

#include <QStringList>

#include <optional>

struct RecipeData;

// The scaling options the skaluj and html verbs share: --porcje N, --razy X and
// --skladnik "FRAGMENT=ILOŚĆ JEDNOSTKA" (also written --opcja=WARTOŚĆ), at most one.

// Takes the option out of the arguments into zadanie (left empty without one). False, with
// the message on standard error, for an option without its value, two of them, or a value
// that cannot be read.
bool WyjmijOpcjeSkalowania(QStringList& argumenty, const char* werb,
                           std::optional<ZadanieSkalowania>& zadanie);
