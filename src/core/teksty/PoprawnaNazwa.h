#pragma once

#include <QString>

// Characters that cannot stand in the name of a category or recipe, in the order tested.
inline constexpr char16_t ZnakiZabronioneWNazwie[] = u"/\\+:$*;\"";

// True when the name holds none of the forbidden characters; an empty name passes here
// (the caller reports it).
bool PoprawnaNazwa(const QString& nazwa);

// The error shown when a name is refused, and its caption.
QString TekstBlednejNazwy();
QString TytulBlednejNazwy();
