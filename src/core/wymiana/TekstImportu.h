#pragma once

#include <QByteArray>
#include <QString>

// Texts taken from other programs' files: decoded, stripped of HTML, and made safe for the
// recipe texts, which are HTML with a few conveniences.

// UTF-8 when the bytes are valid UTF-8 (a byte-order mark dropped); else the code page named
// by kodowanie (a server's Content-Type) or by a "charset=" near the start (a saved page's
// meta element); else Windows-1252.
QString DekodujTekstImportu(const QByteArray& bajty, const QString& kodowanie = QString());

// The "charset" a Content-Type or meta element names, lower case; empty for none.
QString KodowanieZNaglowka(const QString& tekst);

// HTML entities (named, decimal and hexadecimal) replaced by their characters; an unknown
// or malformed entity stays as written.
QString DekodujEncje(const QString& tekst);

// Plain text of an HTML fragment: tags removed ("<br>" and block ends become line breaks),
// entities decoded, blanks within a line folded, the lines trimmed.
QString TekstZHtml(const QString& html);

// A plain text as a recipe text: "<", ">" and "&" escaped so that nothing in it is markup,
// and "{" of a line that would read as a section marker of the recipe file.
QString TekstDoPrzepisu(const QString& tekst);

// The reverse for export: the recipe markup's plain text (tags removed, entities decoded,
// photo tags dropped, "*" bullets and "==" heading marks left to the caller).
QString TekstZPrzepisu(const QString& tekst);
