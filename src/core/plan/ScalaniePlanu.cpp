/*
 * Merges in two passes: the first goes through their entries and settles each against ours and the
 * base, the second adds those of ours that they lack.
 */
#include "plan/ScalaniePlanu.h"

PlanPosilkow ScalPlany(const PlanPosilkow& baza, const PlanPosilkow& nasz,
                       const PlanPosilkow& ich) {
    std::vector<WpisPlanu> wynik;
    for (const WpisPlanu& jego : ich.Wpisy()) {
        const WpisPlanu* wBazie = baza.Znajdz(jego.Id);
        const WpisPlanu* moj = nasz.Znajdz(jego.Id);
        if (!moj) {
            // Removed here: gone, unless they changed it meanwhile.
            if (!wBazie || !(*wBazie == jego))
                wynik.push_back(jego);
            continue;
        }
        const bool ichZmiana = !wBazie || !(*wBazie == jego);
        const bool naszaZmiana = !wBazie || !(*wBazie == *moj);
        // Theirs wins only when they alone changed it: portions 2 in the base and here but 4 there
        // give 4; with 3 here, 3 stays.
        wynik.push_back(naszaZmiana || !ichZmiana ? *moj : jego);
    }
    for (const WpisPlanu& moj : nasz.Wpisy()) {
        if (ich.Znajdz(moj.Id))
            continue;
        const WpisPlanu* wBazie = baza.Znajdz(moj.Id);
        // Removed there: gone, unless we changed it meanwhile.
        if (!wBazie || !(*wBazie == moj))
            wynik.push_back(moj);
    }
    // Starting from a copy of theirs also brings their unreadable entries, which UstawWpisy leaves
    // alone.
    PlanPosilkow plan = ich;
    plan.UstawWpisy(std::move(wynik));
    return plan;
}
