#pragma once

#include "plan/PlanPosilkow.h"
#include "plan/PosilkiDnia.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

struct Ksiazka;

// One event of the calendar file: a planned meal at its meal's time.
struct ZdarzenieKalendarza {
    QString Uid;
    // Floating local time: the meal is at 19:00 wherever the calendar is.
    QDateTime Poczatek;
    int Minut = 60;
    QString Tytul;
    QString Opis;
};

// An iCalendar (RFC 5545) file: one VEVENT per event, times floating (no time zone: a meal
// is eaten at its hour wherever one is), CRLF line ends, lines folded at 75 octets without
// splitting a UTF-8 sequence. znacznik: the moment of export (DTSTAMP, in UTC).
QByteArray ZapiszKalendarz(const std::vector<ZdarzenieKalendarza>& zdarzenia,
                           const QDateTime& znacznik);
// A content line folded as the format wants: at most 75 octets a line, each continuation
// starting with a space.
QByteArray ZawinWiersz(const QByteArray& wiersz);
// TEXT as the format escapes it: backslash, semicolon, comma and line breaks.
QString TekstKalendarza(const QString& tekst);
// The same for every export of the entry, so that a calendar importing the file again
// updates the event instead of doubling it: made from the entry's id, day, meal and recipe.
QString UidWpisu(const WpisPlanu& wpis);

struct ZdarzeniaPlanu {
    std::vector<ZdarzenieKalendarza> Zdarzenia;
    // Recipes that could not be read (their events carry only the name).
    Wynik Uwagi;
};
// The entries of those days as events: the recipe's name, its ingredients for the planned
// portions (as the recipe gives them when it names no portions), at the meal's time (noon for
// a meal no longer in the list). A recipe that is gone keeps its event, marked.
ZdarzeniaPlanu ZdarzeniaZPlanu(const PlanPosilkow& plan, const QDate& od, const QDate& doDnia,
                               const std::vector<PosilekDnia>& posilki, const Ksiazka& ksiazka,
                               bool dodawajGwiazdke);
