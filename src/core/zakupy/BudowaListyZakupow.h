#pragma once

#include "teksty/BladOperacji.h"
#include "ustawienia/FolderyDanych.h"
#include "zakupy/DzialySklepu.h"
#include "zakupy/ListaZakupow.h"

#include <QString>

#include <vector>

// A recipe's ingredients as they go into the shopping list: its item key, the ingredients
// text and the factor it is scaled by.
struct PrzepisZakupow {
    QString Klucz;
    QString Skladniki;
    double Czynnik = 1;
};

// One line of the shopping list: what is shown, and a key that stays the same while the
// line does (for the tick "already at home").
struct WierszListy {
    QString Tekst;
    QString Klucz;

    bool operator==(const WierszListy&) const = default;
};

// A headed block of the list: a first-level category, or an aisle of the shop.
struct GrupaListy {
    QString Nazwa;
    std::vector<WierszListy> Wiersze;

    bool operator==(const GrupaListy&) const = default;
};

enum class PorzadekZakupow {
    // By the first-level category of the recipe, categories and lines in Polish order.
    Kategorie,
    // By the shop's aisles in their order, lines in Polish order, "Inne" last.
    Dzialy,
};

// The heading of recipes that lie directly in the recipe folder, and of lines no aisle takes.
inline const QString GrupaBezKategorii = QStringLiteral("Bez kategorii");
inline const QString GrupaInne = QStringLiteral("Inne");

// Every ingredient line of every recipe, scaled, with the lines that name the same ingredient
// (compared as search compares, a trailing comment in parentheses left out) in units of one
// kind added up: mass in grams, shown in kilograms from 1000 g; volume in millilitres, in
// litres from 1000 ml; counted units in the unit of the first line, in the form the sum
// asks for. Lines without a quantity are listed as written, once per recipe, with its name
// in brackets; so are sums of one ingredient that could not be added to its other units.
// A summed line goes under the category of the first recipe that has it.
std::vector<GrupaListy> ZbudujListeZakupow(const std::vector<PrzepisZakupow>& przepisy,
                                           PorzadekZakupow porzadek = PorzadekZakupow::Kategorie,
                                           const std::vector<DzialSklepu>& dzialy = {});

// The recipes of the list read from their files, each with its factor: the portions wanted
// over the recipe's own, or the factor. A recipe that is missing, cannot be read or gives no
// portions to scale to is left out and named in the result.
struct PrzepisyZakupow {
    std::vector<PrzepisZakupow> Przepisy;
    Wynik Bledy;
};
PrzepisyZakupow WczytajPrzepisyZakupow(const ListaZakupow& lista, bool dodawajGwiazdke,
                                       const QString& folderPrzepisow);

// The recipe's name (the last part of its key) and its first-level category.
QString NazwaPrzepisuZKlucza(const QString& klucz);
