#pragma once

#include "pdf/UzupelnieniePdf.h"
#include "teksty/BladOperacji.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>

#include <vector>

class DrzewoPrzepisow;
class TDruk;

// The printed document of chosen branches, laid out for a PDF: with more than one recipe a
// book with a title page and contents (page numbers as links), every chosen category on a
// new page, a recipe kept on one page where it fits. Each category and recipe carries an
// anchor, so the browser's PDF names the page it lands on.
class DokumentKsiazki {
public:
    // One category or recipe of the document, in the tree's order; poziom 1 for a chosen node.
    struct Wpis {
        int Wezel = -1;
        QString Nazwa;
        QByteArray Kotwica;
        int Poziom = 1;
        bool Przepis = false;
    };

    DokumentKsiazki(const DrzewoPrzepisow& drzewo, const std::vector<int>& wezly);

    const std::vector<Wpis>& Wpisy() const { return wpisy_; }
    int LiczbaPrzepisow() const { return przepisow_; }
    // More than one recipe: title page and contents.
    bool Ksiazka() const { return przepisow_ > 1; }
    // "Książka kucharska" for a book, else the name of the first node.
    QString Tytul() const;
    // The outline: categories with what lies below them.
    std::vector<ZakladkaPdf> Zakladki() const;

    // Writes the document with the builder's style (print, photos where they lie). strony:
    // anchor -> page number for the contents; an anchor without one leaves its place blank
    // at the same width, so the next run lays out the same pages.
    Wynik Zapisz(TDruk& druk, const QString& plik, const QHash<QByteArray, int>& strony,
                 const QDate& dzien) const;

    // The date as the title page writes it: "15 grudnia 2026".
    static QString Data(const QDate& dzien);

private:
    void Wiersze(TDruk& druk, const QHash<QByteArray, int>& strony, const QDate& dzien) const;

    const DrzewoPrzepisow& drzewo_;
    std::vector<Wpis> wpisy_;
    int przepisow_ = 0;
};
