#pragma once

#include "wymiana/PrzepisDoImportu.h"

#include <QString>

// Recipes published as schema.org "Recipe" data (JSON-LD): every <script
// type="application/ld+json"> block of a page, or a whole JSON file; "@graph" arrays, lists
// of recipes, "@type" as an array and "@id" references are followed.

// Deeper nesting than this is refused before parsing: no recipe needs it, and it is how a
// hostile file would exhaust the stack.
inline constexpr int NajwiekszaGlebokoscJson = 64;

// zrodlo names the file or address in messages. adresStrony (a link's address) stands in as
// the source's address when the recipe names none.
WynikCzytania CzytajStroneHtml(const QString& html, const QString& zrodlo,
                               const QString& adresStrony = QString());
WynikCzytania CzytajPlikJson(const QString& json, const QString& zrodlo,
                             const QString& adresStrony = QString());

// The depth of brackets outside strings; stops counting past the limit.
int GlebokoscJson(const QString& json, int limit = NajwiekszaGlebokoscJson);

// "PT1H30M" and the like in minutes; -1 when it is no duration this reader knows.
int MinutyZCzasuIso(const QString& czas);
// 90 -> "1 h 30 min", 45 -> "45 min", 120 -> "2 h".
QString OpisCzasu(int minuty);
// The time level of a recipe taking this long: under 30 min 0, up to 90 min 1, longer 2.
int PoziomCzasuZMinut(int minuty);
