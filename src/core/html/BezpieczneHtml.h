#pragma once

#include <QByteArray>
#include <QString>

// Names come from file names, which synced folders and imports bring in from others: in a
// document they are text, never markup.
QString TekstHtml(const QString& tekst);

// An attribute value between double quotes.
QString WartoscAtrybutuHtml(const QString& wartosc);

// Whether a photo may be copied into an export: a regular file inside the folder (links
// resolved first), holding a JPEG image. Returns an empty text with the file's bytes in
// tresc, or why it is left out.
QString CzytajZdjecieDoKopii(const QString& plik, const QString& folder, QByteArray& tresc);

// Far above any photo the program makes (1280 x 1024).
inline constexpr qint64 NajwiekszeZdjecieDoKopii = 256 * 1024 * 1024;
