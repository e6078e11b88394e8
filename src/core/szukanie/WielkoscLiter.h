#pragma once

#include <QByteArrayView>
#include <QString>

#include <string>

// The one folding every search compares through (phrase and texts alike): a text and any of
// its spellings in upper, lower or mixed case (every script, ß and SS too) give the same
// result, and the Polish letters then lose their diacritics (ą ć ę ł ń ó ś ź ż become
// a c e l n o s z z), as people often type without them.
QString ZlozDoSzukania(const QString& tekst);

// The search cache keeps texts folded by these functions and by the name comparison
// (WarunekSzukania::NazwaDoPorownania); a cache written with another number is rebuilt.
// Raise it whenever any of them folds differently.
inline constexpr quint32 WersjaZlozenia = 2;

// Appends the folded UTF-8 line to wynik; the result equals
// ZlozDoSzukania(QString::fromUtf8(wiersz)).toUtf8(), but plain and two-byte letters take
// a short way without building a QString.
void DopiszZlozoneDoSzukania(QByteArrayView wiersz, std::string& wynik);

// False only when no character of the UTF-8 bytes folds into a plain ASCII character unless
// it is one itself (the Polish letters, ſ, ß, the ligatures and a few more do): then a plain
// ASCII word is in the folded text exactly when it is in the bytes with A to Z lower-cased.
bool MozeDawacAscii(QByteArrayView utf8);
// The bytes with A to Z lower-cased and every other byte kept.
void MaleAscii(QByteArrayView bajty, std::string& wynik);
