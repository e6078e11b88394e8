#include "Polecenia.h"

#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "ustawienia/FolderyDanych.h"

#include <QFileInfo>

namespace {

void WypiszGalaz(const DrzewoPrzepisow& d, int rodzic, int poziom, QString& wynik) {
    for (int w : d.Dzieci(rodzic)) {
        wynik += QString(poziom * 2, QLatin1Char(' ')) + d.Tekst(w);
        if (d.Rodzaj(w) == WezelKategoria)
            wynik += QLatin1Char('/');
        wynik += QLatin1Char('\n');
        WypiszGalaz(d, w, poziom + 1, wynik);
    }
}

} // namespace

int PolecenieDrzewo(const ArgumentyPolecenia& a) {
    if (!a.Argumenty.isEmpty()) {
        WypiszBlad(QStringLiteral("przepisy drzewo: nieznany argument: ") + a.Argumenty.first() +
                   QLatin1Char('\n'));
        return KodBledu;
    }
    if (!QFileInfo(FolderPrzepisow).isDir()) {
        WypiszBlad(QStringLiteral("przepisy drzewo: brak folderu przepisów: ") + FolderPrzepisow +
                   QLatin1Char('\n'));
        return KodBledu;
    }
    DrzewoPrzepisow drzewo;
    const WynikSkanu w = WczytajDrzewo(drzewo, FolderPrzepisow);
    QString wynik;
    WypiszGalaz(drzewo, DrzewoPrzepisow::Korzen, 0, wynik);
    wynik += QStringLiteral("Przepisów: %1 :: kategorii: %2\n")
                 .arg(w.LiczbaPrzepisow)
                 .arg(w.LiczbaKategorii);
    Wypisz(wynik);
    return KodZnaleziono;
}
