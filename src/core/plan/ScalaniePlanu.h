#pragma once

#include "plan/PlanPosilkow.h"

// The plan as both copies want it, entry by entry (by id), from the one both started from
// (baza): what one side changed, added or removed is taken; an entry both changed keeps
// ours (the edit the user just made); an entry one side removed and the other changed stays,
// changed. Entries come in their order, then our new ones. The file's members this version
// does not know come from theirs.
PlanPosilkow ScalPlany(const PlanPosilkow& baza, const PlanPosilkow& nasz,
                       const PlanPosilkow& ich);
