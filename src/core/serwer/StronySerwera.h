#pragma once

#include "html/ZdjeciaDokumentu.h"
#include "przepisy/RecipeData.h"
#include "zakupy/BudowaListyZakupow.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class DrzewoPrzepisow;

// The pages a phone reads: whole HTML documents made from the cookbook's values alone.
// Names are text, never markup; recipe texts pass the same conversion as the reading page.
// Every page takes its style and script from the server itself, so the pages keep to a
// policy that allows nothing else.

// What the recipe page shows.
struct PrzepisNaStronie {
    QStringList Czesci; // the item's names from the top level down
    RecipeData Dane;
    ZdjeciaDokumentu Zdjecia;
    std::optional<int> Porcje; // asked for by the address
};

QString StronaKategorii(const DrzewoPrzepisow& drzewo, int wezel);
QString StronaPrzepisu(const PrzepisNaStronie& p);
QString StronaGotowania(const PrzepisNaStronie& p);
// Recipes found, with their category; without a phrase, just the form.
QString StronaSzukania(const QString& fraza, const DrzewoPrzepisow* znalezione);
// Every line with a box; ticks are sent back with the key (the page is only ever shown to
// whoever has it). uwaga: what went wrong reading the list, shown above it.
QString StronaZakupow(const std::vector<GrupaListy>& grupy, const QStringList& odhaczone,
                      const QByteArray& klucz, const QString& uwaga = {});
// A short page for an error status; tells nothing about the cookbook.
QString StronaBledu(int status);

// The page's own style for a phone screen and its script (timers, keeping the screen on,
// ticks sent as they are made).
QByteArray ArkuszTelefonu();
QByteArray SkryptStrony();

// The policy every page goes out with: its own style, script and pictures only.
QByteArray PolitykaTresci();
