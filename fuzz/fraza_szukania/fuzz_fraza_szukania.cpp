// The search phrase on any bytes: its terms, the case folding and the decision on sections.

#include "szukanie/FrazaSzukania.h"
#include "szukanie/SekcjePliku.h"
#include "szukanie/WarunekSzukania.h"
#include "szukanie/WielkoscLiter.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int FuzzFraza(const uint8_t* dane, size_t rozmiar);

namespace {

void Sprawdz(bool warunek, const char* opis) {
    if (!warunek) {
        std::fprintf(stderr, "fuzz_fraza_szukania: nie zachodzi: %s\n", opis);
        std::abort();
    }
}

// The phrase without its quotes and without the blanks and pluses outside them: what the
// terms hold together, worked out the plain way.
QString ZnakiTerminow(const QString& fraza) {
    QString wynik;
    bool wCudzyslowie = false;
    for (const QChar z : fraza) {
        if (z == QLatin1Char('"'))
            wCudzyslowie = !wCudzyslowie;
        else if (wCudzyslowie || (z != QLatin1Char(' ') && z != QLatin1Char('+')))
            wynik += z;
    }
    return wynik;
}

} // namespace

int FuzzFraza(const uint8_t* dane, size_t rozmiar) {
    const QByteArray bajty(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    const QString fraza = QString::fromUtf8(bajty);

    const std::vector<TerminSzukania> terminy = PodzielFraze(fraza);
    Sprawdz(!terminy.empty(), "at least one term");
    QString razem;
    for (std::size_t i = 0; i < terminy.size(); ++i) {
        Sprawdz(!terminy[i].Tekst.contains(QLatin1Char('"')), "no quote in a term");
        // Only the last term may be empty.
        Sprawdz(i + 1 == terminy.size() || !terminy[i].Tekst.isEmpty(), "empty term inside");
        razem += terminy[i].Tekst;
    }
    Sprawdz(razem == ZnakiTerminow(fraza), "the terms hold the phrase's characters");

    // Folding is the same the short way and the long way, and settles: folding twice
    // changes nothing.
    std::string krotko;
    DopiszZlozoneDoSzukania(bajty, krotko);
    const QString zlozona = ZlozDoSzukania(QString::fromUtf8(bajty));
    Sprawdz(krotko == zlozona.toUtf8().toStdString(), "folding the short way");
    Sprawdz(ZlozDoSzukania(zlozona) == zlozona, "folding settles");

    // The bytes as a recipe file, searched with the bytes as the phrase.
    SekcjeDoSzukania sekcje;
    Sprawdz(PodzielNaSekcje(bajty, true, {}, sekcje) == StanPodzialu::Gotowy, "whole file");
    const WarunekSzukania warunek({fraza, true, true, true, true});
    (void)warunek.SekcjePasuja(sekcje);
    // A phrase of one term with no blank, plus or quote is found in a text made of itself.
    if (terminy.size() == 1 && !terminy[0].Tekst.isEmpty() && terminy[0].Tekst == fraza &&
        !fraza.contains(QLatin1Char('\r')) && !fraza.contains(QLatin1Char('\n'))) {
        SekcjeDoSzukania sama;
        sama.Tresc = ZlozDoSzukania(fraza.toUpper()).toUtf8().toStdString() + " ";
        Sprawdz(warunek.SekcjePasuja(sama), "a word finds itself in upper case");
    }
    // The quick look at the raw bytes never changes a decision.
    const WybraneSekcje wszystkie;
    for (const char* f : {"kardamon", "+a +b", "ss", "fi s", "k", "+st \"a b\"", "z\xc5\x82"}) {
        const WarunekSzukania w({QString::fromUtf8(f), false, true, true, true});
        SekcjeDoSzukania s;
        PodzielNaSekcje(bajty, true, wszystkie, s);
        StanPodzialu stan;
        Sprawdz(w.BajtyPasuja(bajty, true, stan) == w.SekcjePasuja(s), "quick look agrees");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    return FuzzFraza(dane, rozmiar);
}
