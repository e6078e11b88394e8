#pragma once

#include "Fuzz.h"

#include "przepisy/PlikPrzepisu.h"
#include "przepisy/PoleceniaDrzewa.h"
#include "wymiana/PrzepisDoImportu.h"
#include "wymiana/ZapisImportu.h"

// What every imported recipe must be, whatever the input: texts without markup of their
// own, a file the writer accepts, and a name the name check passes.
inline void SprawdzPrzepisImportu(const PrzepisDoImportu& p) {
    const RecipeData& d = p.Dane;
    for (const QString* t : {&d.Skladniki, &d.Tresc, &d.Zrodlo, &d.IlePorcji, &d.IleKalorii}) {
        TP_SPRAWDZ(!t->contains(QLatin1Char('<')) && !t->contains(QLatin1Char('>')));
        TP_SPRAWDZ(t->isValidUtf16());
    }
    TP_SPRAWDZ(!d.Zrodlo.contains(QLatin1Char('\n')) && !d.IlePorcji.contains(QLatin1Char('\n')) &&
               !d.IleKalorii.contains(QLatin1Char('\n')));
    TP_SPRAWDZ(d.PoziomCzasu >= 0 && d.PoziomCzasu <= 2);
    TP_SPRAWDZ(PowodOdmowyZapisu(d).isEmpty());
    const QString nazwa = NazwaImportowana(p.Nazwa);
    TP_SPRAWDZ(SprawdzNazwe(nazwa).isEmpty());
    TP_SPRAWDZ(nazwa.toUtf8().size() <= NajwiecejBajtowNazwyImportu);
}
