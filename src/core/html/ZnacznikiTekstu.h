#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The small markup of a recipe's ingredients and method: photo tags "[img" + number + "]",
// bullet lines "*", headings "==" and "===", and line ends. Everything else, HTML the user
// typed included, passes through unescaped: the help tells users they may write HTML.

// The photo element for a photo number, or an empty text when the recipe has no such photo.
using ElementObrazka = std::function<QString(int numer)>;

// Lines of a text: CR LF, CR and LF each end one; a break at the very end starts no new line
// and an empty text has none.
QStringList PodzielWiersze(const QString& tekst);

// Replaces every photo tag by its element (or by nothing); a malformed tag loses only "[img".
// An inserted element is never searched again, so a photo path holding "[img" stays whole.
QString ZamienObrazki(const QString& tekst, const ElementObrazka& element);
// Runs of bullet lines become one line holding a ul element.
QString ZamienListy(const QString& tekst);
// Lines that begin with the marker become the element holding the rest of the line.
QString ZamienNaglowki(const QString& tekst, const QString& znacznik, const QString& otwarcie,
                       const QString& zamkniecie);
// Joins the lines, "<br/>" after every line that does not end with a tag.
QString ZamienKonceWierszy(const QString& tekst);

// The whole conversion: photos, lists, "===" and then "==" headings, line ends. The result
// holds no CR or LF.
QString KonwertujTekst(const QString& tekst, const ElementObrazka& element);

// The photo element for an image source (attribute value, already made safe for it).
QString ElementFotoTresc(const QString& zrodlo);
