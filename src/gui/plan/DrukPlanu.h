#pragma once

#include "plan/PlanPosilkow.h"
#include "plan/PosilkiDnia.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

class QPrinter;

// The week as a printed page: a table with the days as columns and the meals as rows, each
// cell the recipes with their portions. Names are text, never markup. usuniety: tells a
// recipe that is gone (marked on the page).
QString HtmlTygodniaPlanu(const PlanPosilkow& plan, const QDate& poniedzialek,
                          const std::vector<PosilekDnia>& posilki,
                          const std::function<bool(const QString& klucz)>& usuniety);
// Prints the page on one sheet, landscape, shrunk to fit when it is longer.
void DrukujNaJednejStronie(QPrinter& drukarka, const QString& html);
