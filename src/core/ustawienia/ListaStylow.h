#pragma once

#include <QString>
#include <QStringList>

// The CSS styles in the folder, as names without ".css", sorted with letter case aside. The
// settings dialog's two lists show them in this order, and the configuration file keeps the
// chosen style as its place in it.
QStringList ListaStylow(const QString& folder);
// The place of the style in the list, the case of a to z ignored; -1 when absent.
int IndeksStylu(const QStringList& style, const QString& nazwa);
// The name the user reads: the shipped styles' file names are plain ASCII, shown with
// their Polish letters; any other style shows its file name.
QString NazwaStyluDlaUzytkownika(const QString& nazwa);
