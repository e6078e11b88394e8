#pragma once

#include <QString>
#include <QStringList>

// The folder a file dialog starts in: the one used last, or the nearest folder above it that
// still exists; the default one when nothing is left, or when the folder lies in one of the
// excluded folders (the program's temporary print folder, its install folder), which the
// user never chose. The home folder when even the default is missing.
QString FolderPoczatkowyDialogu(const QString& ostatni, const QString& domyslny,
                                const QStringList& wykluczone = {});
