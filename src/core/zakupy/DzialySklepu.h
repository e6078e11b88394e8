#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One aisle of the shop: its name and the word beginnings that put an ingredient there
// ("cebul" takes "cebula" and "cebule").
struct DzialSklepu {
    QString Nazwa;
    QStringList Slowa;

    bool operator==(const DzialSklepu&) const = default;
};

// The aisles as the settings keep them, one a line: "Warzywa i owoce: cebul, marchew".
// Blank lines are skipped; a line without a colon is an aisle without words.
std::vector<DzialSklepu> CzytajDzialy(const QString& tekst);

// The aisles of an ordinary Polish shop, in the order one walks through it.
QString DomyslneDzialySklepu();

// The aisle an ingredient goes to: the one with the longest word found in its name
// (compared as search compares), the earlier one on a tie; -1 for none.
int DzialSkladnika(const std::vector<DzialSklepu>& dzialy, const QString& nazwa);
