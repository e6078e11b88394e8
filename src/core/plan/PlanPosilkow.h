#pragma once

#include "teksty/BladOperacji.h"
#include "zakupy/ListaZakupow.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Ksiazka;

// One planned meal: a recipe (its item key) on a day at a meal, for a number of portions.
// Id stays with the entry for its life (a copy gets its own), so a change can be matched
// with its entry in another copy of the file and in a calendar.
struct WpisPlanu {
    QString Id;
    QDate Data;
    QString Posilek;
    QString Klucz;
    double Porcje = 1;
    QString Uwaga;
    // Members of the entry this version does not know, kept as read (a JSON object).
    std::string Inne;

    bool operator==(const WpisPlanu&) const = default;
};

// The meal plan of a cookbook: its entries, kept in the data root as "PlanPosilkow.json".
class PlanPosilkow {
public:
    // The most portions one entry may hold, as the shopping list takes them.
    static constexpr double Najwiecej = ListaZakupow::Najwiecej;
    static bool PorcjeDozwolone(double porcje);

    const std::vector<WpisPlanu>& Wpisy() const { return wpisy_; }
    bool Pusty() const { return wpisy_.empty(); }
    const WpisPlanu* Znajdz(const QString& id) const;
    // The entries from one day to another (both included), by date, in the order added.
    std::vector<WpisPlanu> Wpisy(const QDate& od, const QDate& doDnia) const;

    // An entry without an id gets a new one; portions out of range are refused.
    Wynik Dodaj(WpisPlanu wpis);
    bool Usun(const QString& id);
    Wynik UstawPorcje(const QString& id, double porcje);
    bool Przenies(const QString& id, const QDate& data, const QString& posilek);
    // The copy's id; empty when there is no such entry.
    QString Kopiuj(const QString& id, const QDate& data, const QString& posilek);
    // A recipe or a category renamed or moved: entries of the recipe (or below the
    // category) follow it. The number of entries changed.
    int ZmienSciezke(const QString& stara, const QString& nowa);
    // For merging: the entries as a whole.
    void UstawWpisy(std::vector<WpisPlanu> wpisy) { wpisy_ = std::move(wpisy); }

    // The recipes of those days with their portions, as the shopping list takes them: one
    // line per entry, the list adding up a recipe planned twice.
    std::vector<PozycjaZakupow> PozycjeZakupow(const QDate& od, const QDate& doDnia) const;

    bool operator==(const PlanPosilkow&) const = default;

    static QString Plik(const Ksiazka& ksiazka);
    QByteArray DoJson() const;
    // Nothing for text that is not a plan at all. An entry that cannot be read (no date,
    // no key, portions out of range) is kept aside as it was and written back unchanged.
    static std::optional<PlanPosilkow> ZJson(const QByteArray& tresc);
    // Written by the atomic save; a failure names the file.
    Wynik Zapisz(const QString& plik) const;
    // A missing file is an empty plan. A damaged one is put aside as "<name>.uszkodzony"
    // and gives an empty plan with a notice.
    static Wynik Wczytaj(const QString& plik, PlanPosilkow& plan);
    // A new id for an entry.
    static QString NoweId();

private:
    std::vector<WpisPlanu> wpisy_;
    // Entries that could not be read, and members of the file this version does not know.
    std::vector<std::string> nieczytelne_;
    std::string inne_;
};
