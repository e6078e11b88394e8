#pragma once

#include <QString>

#include <vector>

// One piece of a search phrase: text to look for in a recipe's sections.
struct TerminSzukania {
    QString Tekst;
    bool Wymagany = false;
    bool operator==(const TerminSzukania&) const = default;
};

// Splits a phrase into terms: a double quote switches quoting on and off and is dropped;
// outside quotes a blank or a plus ends the current term, and a plus before a term's first
// character makes it required. A trailing blank leaves an empty last term, which never
// matches. Every phrase gives at least one term.
std::vector<TerminSzukania> PodzielFraze(const QString& fraza);
