#pragma once

#include "szukanie/SzukaniePrzepisow.h"

class PamiecSzukania;

// The search of SzukajPrzepisow answered from the cache, with the same tree. Every recipe
// file's size and times are taken in the scan's listing; only files whose state differs
// from their entry's are read (and their entries renewed), entries of recipes gone are
// dropped. For callers without a watcher (the przepisy command). An empty phrase gives the
// whole tree, read as SzukajPrzepisow reads it. A cache not yet loaded (Wczytaj) is loaded
// here, while the folders are already being listed.
WynikSzukania SzukajSprawdzajac(PamiecSzukania& pamiec, const ZapytanieSzukania& zapytanie,
                                const OpcjeSzukania& opcje = {});

// The search trusting the cache once the paths marked changed (PamiecSzukania::OznaczZmienione)
// are checked: no folder is listed. Only right when everything that changed on disk since
// the cache was last checked whole has been marked, as a watcher does.
WynikSzukania SzukajWPamieci(PamiecSzukania& pamiec, const ZapytanieSzukania& zapytanie,
                             const OpcjeSzukania& opcje = {});
