#pragma once

#include <QString>
#include <QStringList>

// Fills a printf-style template as the language file writes them: each %s, %S or %d takes
// the next argument in order, "%%" is a percent sign; missing arguments leave nothing.
QString Formatuj(const QString& szablon, const QStringList& argumenty);
