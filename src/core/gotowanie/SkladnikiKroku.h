#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Which of a recipe's ingredient lines a step's text mentions. A line's name is what follows
// its quantity and unit ("2 szklanki mąki pszennej": "mąki pszennej"), or the name before
// "Masło: 200 g", or the whole line without a quantity ("sól, pieprz"); words of it count,
// folded as search folds them, by their stem, as Polish changes a word's ending ("mąki" is
// mentioned by "mąkę", "czosnku" by "czosnek"). Words that only describe ("drobno",
// "posiekanej", "do smaku") name nothing.
class SkladnikiKroku {
public:
    // wiersze: the ingredient lines in the recipe's markup, one per entry (headings included:
    // they never match).
    explicit SkladnikiKroku(const QStringList& wiersze);

    // The numbers of the lines the text mentions, in the list's order.
    std::vector<int> Wspomniane(const QString& tekst) const;

    // The stems of a line's name, folded; empty for a heading or an empty line.
    static QStringList RdzenieNazwy(const QString& wiersz);

private:
    std::vector<QStringList> rdzenie_;
};
