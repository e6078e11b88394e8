#pragma once

#include "html/ZnacznikiTekstu.h"

#include <QString>
#include <QStringList>

#include <vector>

// A recipe's method as steps: a list item ("*"), a numbered line ("3." or "3)") or a
// paragraph is a step; a method without any empty line between its lines has a step a line,
// as the page shows every line on its own. Headings ("==", "===") are no steps: each titles
// the steps below it.
struct KrokPrzepisu {
    // The heading above the step; empty before the first heading.
    QString Sekcja;
    // The step's plain text, its lines kept, without the bullet or number.
    QString Tekst;
    // The step rendered as the reading page renders the method.
    QString Html;
};

// photo: the element for a photo tag, as the reading page builds it (none: tags dropped).
std::vector<KrokPrzepisu> PodzielNaKroki(const QString& tresc, const ElementObrazka& zdjecie = {});

// A markup text's plain text: tags and photo tags removed, entities decoded, lines trimmed.
QString TekstBezZnacznikow(const QString& tekst);
