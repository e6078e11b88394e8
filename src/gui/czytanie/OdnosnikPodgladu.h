#pragma once

#include <QString>
#include <QUrl>

// A link clicked in the preview leaves the program only for a web page or an e-mail: a
// recipe from someone else may carry "file:", "javascript:" or any scheme the system would
// hand to some program.
bool OdnosnikDoOtwarcia(const QUrl& adres);

// What the status line says before the link opens, or why it was refused.
QString TekstOtwieranegoOdnosnika(const QUrl& adres);
QString TekstOdrzuconegoOdnosnika(const QUrl& adres);
