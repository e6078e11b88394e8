#pragma once

#include <QByteArrayView>
#include <QString>

#include <string>

// Case folding for search: a text and any of its spellings in upper, lower or mixed case
// (Polish letters and every other script included, ß and SS too) give the same result.
QString BezWielkosciLiter(const QString& tekst);

// Appends the folded UTF-8 line to wynik; the result equals
// BezWielkosciLiter(QString::fromUtf8(wiersz)).toUtf8(), but plain and two-byte letters take
// a short way without building a QString.
void DopiszBezWielkosciLiter(QByteArrayView wiersz, std::string& wynik);
