#pragma once

#include "zakupy/BudowaListyZakupow.h"

#include <QString>
#include <QStringList>

#include <vector>

// The list as plain text for a phone or a message: each group's name with a colon, its lines
// one an item ("- 500 g mąki"), a blank line between groups. Lines ticked as at home (their
// keys in odhaczone) are left out, and so is a group left empty.
QString TekstListyZakupow(const std::vector<GrupaListy>& grupy, const QStringList& odhaczone = {});

// The same as the body of a printed page: a heading, each group's name and its lines with an
// empty box to tick in the shop. Names and lines are text, never markup.
QString HtmlListyZakupow(const std::vector<GrupaListy>& grupy, const QStringList& odhaczone = {});
