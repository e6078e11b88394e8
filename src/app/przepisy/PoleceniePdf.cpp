/*
 * Makes a PDF of the chosen part of the cookbook, by letting WybierzKsiazke read the arguments and
 * fill the tree, then handing TworzeniePdf a task with the nodes, output file, print style and
 * author.
 */
#include "Polecenia.h"
#include "PomocnikHtml.h"

#include "pdf/TworzeniePdf.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "ustawienia/FolderyDanych.h"

#include <QDir>
#include <QFileInfo>

int PoleceniePdf(const ArgumentyPolecenia& a) {
    DrzewoPrzepisow drzewo;
    WyborKsiazki wybor;
    // A value here is the exit code to finish with; no value means the command can go on.
    if (const auto kod = WybierzKsiazke(a, "pdf", "PLIK.pdf", KodBledu, drzewo, wybor))
        return *kod;
    TworzeniePdf::Zadanie z;
    z.Wezly = std::move(wybor.Wezly);
    z.Plik = wybor.Plik;
    z.StylDruku = QStringLiteral("Druk - Ksiazka (czarno-bialy)");
    z.Zrodlo = a.Ksiazka;
    UstalStylPolecenia(z.Zrodlo, z.StylDruku);
    z.Autor = TworzeniePdf::AutorDomyslny();
    const Wynik wynik = TworzeniePdf::Utworz(drzewo, std::move(z));
    if (!wynik) {
        for (const OpisBledu& b : wynik.Bledy())
            WypiszBlad(QStringLiteral("przepisy pdf: ") + b.Tekst() + QLatin1Char('\n'));
        return KodBledu;
    }
    return KodZnaleziono;
}
