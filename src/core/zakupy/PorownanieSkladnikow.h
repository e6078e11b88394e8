#pragma once

#include <QString>

// Ingredient names compared as search compares words: letter case folded the search's way,
// then Polish letters without their marks ("Mąki" and "MAKI" are one ingredient).
QString KluczPorownania(const QString& nazwa);

// The name with blanks around it and a trailing comment in parentheses dropped:
// " mąki (tortowej) " gives "mąki".
QString NazwaBezKomentarza(const QString& nazwa);
