/*
 * Cuts a phrase into terms in one pass, always filling the last term of the list.
 */
#include "szukanie/FrazaSzukania.h"

std::vector<TerminSzukania> PodzielFraze(const QString& fraza) {
    std::vector<TerminSzukania> terminy(1);
    bool wCudzyslowie = false;
    for (const QChar z : fraza) {
        if (z == QLatin1Char('"')) {
            wCudzyslowie = !wCudzyslowie;
            continue;
        }
        const bool rozdziela = z == QLatin1Char(' ') || z == QLatin1Char('+');
        if (wCudzyslowie || !rozdziela) {
            terminy.back().Tekst += z;
        } else if (!terminy.back().Tekst.isEmpty()) {
            terminy.emplace_back();
        } else if (z == QLatin1Char('+')) {
            // In "a +b" the blank has already opened an empty term, which the plus marks; in "a+b"
            // the plus only ends "a".
            terminy.back().Wymagany = true;
        }
    }
    return terminy;
}
