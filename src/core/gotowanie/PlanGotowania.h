#pragma once

#include "gotowanie/CzasWTekscie.h"
#include "gotowanie/KrokiPrzepisu.h"
#include "przepisy/RecipeData.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A recipe made ready for cooking from: its steps, each with the times it names and the
// ingredient lines it mentions, and the whole ingredient list, scaled by a factor. The
// recipe itself is only read.
struct PlanGotowania {
    struct Skladnik {
        // Plain text, scaled; a heading's title.
        QString Tekst;
        bool Naglowek = false;
    };
    struct Krok {
        int Nr = 0; // from 1
        KrokPrzepisu Tresc;
        // Numbers in Skladniki.
        std::vector<int> Skladniki;
        std::vector<CzasWTekscie> Minutniki;
    };

    std::vector<Skladnik> Skladniki;
    std::vector<Krok> Kroki;

    // The scaled lines of a step's ingredients.
    QStringList SkladnikiKroku(const Krok& krok) const;
    // Every ingredient line, headings left out.
    QStringList WierszeSkladnikow() const;
};

// czynnik scales the ingredients as the reading page does (SkalujSkladniki); zdjecie renders
// the method's photo tags.
PlanGotowania UlozPlanGotowania(const RecipeData& dane, double czynnik,
                                const ElementObrazka& zdjecie = {});
