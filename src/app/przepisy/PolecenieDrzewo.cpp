/*
 * Prints the whole cookbook as an indented tree with a line of totals. The scan fills the tree, a
 * recursive walk builds the listing and the remarks in two separate strings, and the listing is
 * written before the remarks. Remarks go to standard error, so piped output holds the tree alone.
 */
#include "Polecenia.h"

#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "ustawienia/FolderyDanych.h"

#include <QFileInfo>

namespace {

// Walks depth first, so a category's contents follow directly below it. Both strings are shared by
// all levels and only appended to.
void WypiszGalaz(const DrzewoPrzepisow& d, int rodzic, int poziom, QString& wynik,
                 QString& uwagi) {
    for (int w : d.Dzieci(rodzic)) {
        // Two spaces for each level: a recipe inside a top-level category has poziom 1 and is
        // indented by two.
        wynik += QString(poziom * 2, QLatin1Char(' ')) + d.Tekst(w);
        if (d.Rodzaj(w) == WezelKategoria)
            wynik += QLatin1Char('/');
        wynik += QLatin1Char('\n');
        // The path only for the rare marked node.
        const QString klucz = d.Znaki(w) & (ZnakNazwaNieznana | ZnakDowiazanieNaZewnatrz)
                                  ? d.SciezkaWezla(w, QLatin1Char('/'))
                                  : QString();
        // The two marks are tested separately, since one node can carry both and then gets two
        // remarks.
        if (d.Znaki(w) & ZnakNazwaNieznana)
            uwagi += QString::fromUtf16(u"przepisy drzewo: nazwa w nieznanym kodowaniu, "
                                        u"polecenia na niej nie działają: ") +
                     klucz + QLatin1Char('\n');
        if (d.Znaki(w) & ZnakDowiazanieNaZewnatrz)
            uwagi += QString::fromUtf16(u"przepisy drzewo: dowiązanie poza książkę albo do "
                                        u"folderu nad nim, nie otwierane: ") +
                     klucz + QLatin1Char('\n');
        WypiszGalaz(d, w, poziom + 1, wynik, uwagi);
    }
}

} // namespace

int PolecenieDrzewo(const ArgumentyPolecenia& a) {
    if (!a.Argumenty.isEmpty()) {
        WypiszBlad(QStringLiteral("przepisy drzewo: nieznany argument: ") + a.Argumenty.first() +
                   QLatin1Char('\n'));
        return KodBledu;
    }
    // Checked before the scan, so a missing folder is an error, while an existing empty one still
    // prints its totals and ends with 0.
    if (!QFileInfo(a.Ksiazka.przepisy).isDir()) {
        WypiszBlad(QStringLiteral("przepisy drzewo: brak folderu przepisów: ") + a.Ksiazka.przepisy +
                   QLatin1Char('\n'));
        return KodBledu;
    }
    DrzewoPrzepisow drzewo;
    const WynikSkanu w = WczytajDrzewoPolecenia(drzewo, a.Ksiazka);
    QString wynik;
    QString uwagi;
    WypiszGalaz(drzewo, DrzewoPrzepisow::Korzen, 0, wynik, uwagi);
    for (const QString& folder : w.Pominiete)
        uwagi += QString::fromUtf16(u"przepisy drzewo: nie można odczytać folderu, jego "
                                    u"zawartość pominięto: ") +
                 folder + QLatin1Char('\n');
    wynik += QStringLiteral("Przepisów: %1 :: kategorii: %2\n")
                 .arg(w.LiczbaPrzepisow)
                 .arg(w.LiczbaKategorii);
    Wypisz(wynik);
    if (!uwagi.isEmpty())
        WypiszBlad(uwagi);
    // Unreadable folders and marked nodes are only remarked on; they do not change the exit code.
    return KodZnaleziono;
}
