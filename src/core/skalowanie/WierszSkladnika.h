#pragma once

#include "skalowanie/Ilosc.h"
#include "skalowanie/Jednostka.h"

#include <QString>

#include <optional>

// One line of an ingredients text read as quantity, unit and the rest: "* 2-3 ząbki czosnku"
// is Poczatek "* ", the range 2 to 3, the unit "ząbki" and Reszta " czosnku". Written back
// unscaled it gives the line exactly as it was.
struct WierszSkladnika {
    // Everything before the quantity: the bullet, "ok.", or a name and its " - ", " – " or
    // ": " ("Masło: ").
    QString Poczatek;
    Ilosc Ile;
    // The quantity as written ("1 1/2", "pół", "2 – 3").
    QString TekstIlosci;
    // Blanks between the quantity and the unit (none in "250g").
    QString Odstep;
    Jednostka Miara;
    // The unit as written; empty without one.
    QString TekstJednostki;
    // The rest of the line, copied unchanged when scaled.
    QString Reszta;

    // The line's quantity: the one at its start, after an optional bullet ("*", "-", "•",
    // "–" and blanks) and an optional "ok.", "około" or "ca"; or else the one right after
    // the first " - ", " – " or ": ". Nothing for a line without one ("sól do smaku").
    static std::optional<WierszSkladnika> Rozbierz(const QString& wiersz);

    // The line with the quantity times the factor and the unit in the form for the new
    // number.
    QString Przeskalowany(double czynnik) const;
    // The line as written.
    QString Oryginal() const;
};
