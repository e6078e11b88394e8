#pragma once

#include <QString>

// Characters that cannot stand in the name of a category or recipe, in the order tested.
inline constexpr char16_t ZnakiZabronioneWNazwie[] = u"/\\+:$*;\"";

// True when the name holds none of the forbidden characters and no control character (C0,
// TAB and line breaks among them, or DEL), is not "." or ".." (trimmed)
// and does not hold "_!picId!", the photo-number marker, in any letter case. An empty name
// passes here (the caller reports it).
bool PoprawnaNazwa(const QString& nazwa);

// The error shown when a name is refused, and its caption. Without a name: the text about
// the forbidden characters; with one: the reason that name is refused.
QString TekstBlednejNazwy();
QString TekstBlednejNazwy(const QString& nazwa);
QString TytulBlednejNazwy();
