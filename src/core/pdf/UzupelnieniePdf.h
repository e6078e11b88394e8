#pragma once

#include "pdf/CzytnikPdf.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

// An entry of the PDF's outline (bookmarks): its title, the named destination it opens and
// the entries below it.
struct ZakladkaPdf {
    QString Tytul;
    QByteArray Cel;
    std::vector<ZakladkaPdf> Dzieci;
};

// What the finishing touches add to a browser's PDF.
struct UzupelnienieDokumentu {
    QString Tytul;
    QString Autor;
    QString Tworca;
    std::vector<ZakladkaPdf> Zakladki;
};

// An incremental update appended to the PDF the reader read: the outline (entries whose
// destination the file does not name are left out, with their entries below moving up), a
// new document information dictionary with the title and author, and the catalog again with
// the outline shown on opening. The original bytes stay as they are.
QByteArray UzupelnijPdf(CzytnikPdf& pdf, const UzupelnienieDokumentu& u);

// A text as a PDF string: UTF-16BE with its byte-order mark, in hexadecimal.
QByteArray NapisPdf(const QString& tekst);
