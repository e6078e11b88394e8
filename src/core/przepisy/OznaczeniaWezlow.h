#pragma once

#include "przepisy/DrzewoPrzepisow.h"

#include <QString>

// How the tree names a marked node: its text with what the mark means, so a person sees why
// commands do not act on it.
QString TekstWezlaDoPokazania(const DrzewoPrzepisow& drzewo, int wezel);

// A file name a sync tool gives the other side's version of a file both sides changed:
// Syncthing's "*.sync-conflict-*.txt", Nextcloud's and Dropbox's "* (conflicted copy *).txt".
bool CzyPlikKonfliktu(const QString& nazwa);

inline const QString OpisKonfliktu = QStringLiteral("konflikt synchronizacji");
inline const QString OpisNazwyNieznanej = QStringLiteral("nazwa w nieznanym kodowaniu");
inline const QString OpisDowiazaniaNaZewnatrz =
    QString::fromUtf16(u"dowiązanie poza książkę, nie otwierane");
