/*
 * Exports the chosen recipes to one HTML file with their photos copied beside it. The book and the
 * nodes are chosen first, then the print settings are filled in, and only then is the page
 * generated.
 */
#include "Polecenia.h"
#include "PomocnikHtml.h"

#include "html/GenerowanieHtml.h"
#include "html/TDruk.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "ustawienia/FolderyDanych.h"

#include <QDir>
#include <QFileInfo>

int PolecenieEksport(const ArgumentyPolecenia& a) {
    DrzewoPrzepisow drzewo;
    WyborKsiazki wybor;
    // Any returned code ends the verb, even 0.
    if (const auto kod =
            WybierzKsiazke(a, "eksport", "PLIK.html", KodNicNieZnaleziono, drzewo, wybor))
        return *kod;
    const QString& plik = wybor.Plik;
    const std::vector<int>& wezly = wybor.Wezly;
    TDruk druk(a.Ksiazka);
    druk.RodzajStylu = 0;
    druk.KopiujObrazki = true;
    druk.FolderObrazkow = FolderObrazkowDla(plik);
    Ksiazka ksiazka = a.Ksiazka;
    UstalStylPolecenia(ksiazka, druk.StylDruku);
    // Hands over the copy after its style is settled; the constructor was given the book as it
    // came.
    druk.UstawKsiazke(ksiazka);
    const Wynik wynik = GenerujHTML(druk, drzewo, wezly, true, plik);
    // Skipped photos are reported before the result is looked at, and alone do not make the export
    // fail.
    for (const QString& zdjecie : druk.Pominiete())
        WypiszBlad(QString::fromUtf16(u"przepisy eksport: pominięto zdjęcie ") + zdjecie +
                   QLatin1Char('\n'));
    if (!wynik) {
        WypiszBlad(QStringLiteral("przepisy eksport: ") + wynik.Blad().Tekst() + QLatin1Char('\n'));
        return KodBledu;
    }
    return KodZnaleziono;
}
