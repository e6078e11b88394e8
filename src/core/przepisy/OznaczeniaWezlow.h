#pragma once

#include "przepisy/DrzewoPrzepisow.h"

#include <QString>

// How the tree names a marked node: its text with what the mark means, so a person sees why
// commands do not act on it.
QString TekstWezlaDoPokazania(const DrzewoPrzepisow& drzewo, int wezel);

inline const QString OpisNazwyNieznanej = QStringLiteral("nazwa w nieznanym kodowaniu");
inline const QString OpisDowiazaniaNaZewnatrz =
    QString::fromUtf16(u"dowiązanie poza książkę, nie otwierane");
