#pragma once

#include "przepisy/RecipeData.h"
#include "ustawienia/FolderyDanych.h"

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>

class DrzewoPrzepisow;

// Recipes written as schema.org "Recipe" JSON-LD, so that other programs read them: the
// name, the ingredients a line each, the method as steps (sections from "==" headings) with
// the markup removed, portions, calories, the category path and the photos' addresses.

// One recipe; kategoria is its category path ("/" between levels, empty at the top level),
// obrazy the addresses of its photos, the main one first.
nlohmann::json JsonLdPrzepisu(const QString& nazwa, const RecipeData& dane,
                              const QString& kategoria, const QStringList& obrazy);

// A recipe node of the tree gives its object, read from its file with its photos' file
// URLs; a category node an array of every recipe below it in the tree's order. A recipe
// file that cannot be read is left out and named in bledy.
nlohmann::json JsonLdWezla(const DrzewoPrzepisow& drzewo, int wezel, QStringList& bledy,
                           bool dodawajGwiazdke, const QString& folderPrzepisow);

// The JSON as UTF-8 text; "<" written as \u003c so that the text can stand inside a
// <script> element of a page.
QByteArray TekstJsonLd(const nlohmann::json& dane, bool wciecia);

// The element a page carries the data in.
QString ElementJsonLd(const nlohmann::json& dane);

// ElementJsonLd(JsonLdPrzepisu(nazwa, dane, kategoria, obrazy)) appended to the text, the
// same characters, written as it goes with no JSON value built: an export writes one per
// recipe.
void DopiszElementJsonLd(QString& cel, const QString& nazwa, const RecipeData& dane,
                         const QString& kategoria, const QStringList& obrazy);
