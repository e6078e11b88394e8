#pragma once

#include <QString>
#include <QTime>

#include <vector>

// One meal of the day as the plan has it: its name and the time it is eaten at, which the
// calendar export uses.
struct PosilekDnia {
    QString Nazwa;
    QTime Godzina;

    bool operator==(const PosilekDnia&) const = default;
};

// The meals kept in the settings, one a line, the time last: "śniadanie 8:00".
QString DomyslnePosilkiDnia();
// Lines without a valid time at the end get 12:00; blank lines and a name given twice (letter
// case aside) are left out. An empty result falls back to the ordinary meals.
std::vector<PosilekDnia> CzytajPosilki(const QString& tekst);
QString ZapiszPosilki(const std::vector<PosilekDnia>& posilki);
// The meal of that name (letter case aside), or -1.
int IndeksPosilku(const std::vector<PosilekDnia>& posilki, const QString& nazwa);
