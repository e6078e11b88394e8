#pragma once

#include "teksty/BladOperacji.h"
#include "ustawienia/Ksiazka.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One recipe on the shopping list: its item key and how much of it, either the portions
// wanted or a factor (a recipe that gives no portions).
struct PozycjaZakupow {
    QString Klucz;
    bool NaPorcje = false;
    double Liczba = 1;

    bool operator==(const PozycjaZakupow&) const = default;
};

// The entry for a recipe shown at a factor: the portions that makes when the recipe gives a
// number of them and the product is whole ("4 porcje" ×1,5 is for 6), else the factor.
PozycjaZakupow PozycjaPrzepisu(const QString& klucz, const QString& ilePorcji, double czynnik);

// The recipes chosen for shopping and the lines ticked as already at home. Kept between runs
// in a small JSON file in the data root.
class ListaZakupow {
public:
    const std::vector<PozycjaZakupow>& Pozycje() const { return pozycje_; }
    bool Pusta() const { return pozycje_.empty(); }

    // The most portions, or the highest factor, of one recipe the list holds: the window,
    // the command, the writer and the reader all keep to it.
    static constexpr double Najwiecej = 10000;
    static bool LiczbaDozwolona(double liczba);

    // A recipe already on the list in the same way gets the amounts added up ("Rosół" for 4
    // twice is for 8); otherwise the new amount takes its place. An amount that would pass
    // Najwiecej is refused with a message naming the recipe, and the list stays as it was.
    Wynik Dodaj(const PozycjaZakupow& pozycja);
    // The same limit; an amount outside it changes nothing.
    Wynik UstawLiczbe(std::size_t i, double liczba);
    void Usun(std::size_t i);
    void Wyczysc();

    // Lines (by their key, WierszListy::Klucz) already at home.
    const QStringList& Odhaczone() const { return odhaczone_; }
    bool CzyOdhaczony(const QString& klucz) const { return odhaczone_.contains(klucz); }
    void Odhacz(const QString& klucz, bool odhaczony);
    // Forgets the ticks of lines no longer on the list.
    void ZostawOdhaczone(const QStringList& klucze);

    bool operator==(const ListaZakupow&) const = default;

    // The file in the data root.
    static QString Plik(const Ksiazka& ksiazka);
    QByteArray DoJson() const;
    // Nothing for text that is not such a list. An entry whose amount is missing, not a
    // number or outside the limit is left out alone, its key added to pominiete.
    static std::optional<ListaZakupow> ZJson(const QByteArray& tresc,
                                             QStringList* pominiete = nullptr);
    // Written by the atomic save; a failure names the file.
    Wynik Zapisz(const QString& plik) const;
    // A missing file is an empty list. A damaged one is put aside as "<name>.uszkodzony"
    // and gives an empty list with a notice; entries left out (ZJson) give a notice naming
    // them, the rest of the list stays.
    static Wynik Wczytaj(const QString& plik, ListaZakupow& lista);

private:
    std::vector<PozycjaZakupow> pozycje_;
    QStringList odhaczone_;
};
