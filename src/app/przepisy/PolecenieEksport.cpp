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
    QString plik;
    QStringList klucze;
    for (qsizetype i = 0; i < a.Argumenty.size(); ++i) {
        const QString& arg = a.Argumenty[i];
        if (arg == QStringLiteral("-o")) {
            if (i + 1 >= a.Argumenty.size()) {
                WypiszBlad(QStringLiteral("przepisy eksport: -o wymaga nazwy pliku\n"));
                return KodBledu;
            }
            plik = a.Argumenty[++i];
        } else if (arg.startsWith(QStringLiteral("-o="))) {
            plik = arg.mid(3);
        } else if (arg.startsWith(QLatin1Char('-'))) {
            WypiszBlad(QStringLiteral("przepisy eksport: nieznana opcja: ") + arg +
                       QLatin1Char('\n'));
            return KodBledu;
        } else {
            klucze << KluczZArgumentu(arg);
        }
    }
    if (plik.isEmpty()) {
        WypiszBlad(QStringLiteral("przepisy eksport: podaj plik wynikowy: -o PLIK.html\n"));
        return KodBledu;
    }
    if (!FolderPrzepisowIstnieje("eksport"))
        return KodBledu;
    DrzewoPrzepisow drzewo;
    const WynikSkanu skan = WczytajDrzewo(drzewo, FolderPrzepisow);
    for (const QString& folder : skan.Pominiete)
        WypiszBlad(QString::fromUtf16(u"przepisy eksport: nie można odczytać folderu, jego "
                                      u"zawartość pominięto: ") +
                   folder + QLatin1Char('\n'));
    std::vector<int> wezly;
    for (const QString& k : klucze) {
        const int w = WezelKlucza(drzewo, k);
        if (w < 0) {
            WypiszBlad(QStringLiteral("przepisy eksport: nie ma takiego przepisu ani kategorii: ") +
                       k + QLatin1Char('\n'));
            return KodNicNieZnaleziono;
        }
        wezly.push_back(w);
    }
    if (klucze.isEmpty())
        wezly = drzewo.Dzieci(DrzewoPrzepisow::Korzen);

    plik = QDir::toNativeSeparators(QFileInfo(plik).absoluteFilePath());
    TDruk druk;
    druk.RodzajStylu = 0;
    druk.KopiujObrazki = true;
    druk.FolderObrazkow = FolderObrazkowDla(plik);
    UstalStylPolecenia(druk.StylDruku);
    const Wynik wynik = GenerujHTML(druk, drzewo, wezly, true, plik);
    for (const QString& zdjecie : druk.Pominiete())
        WypiszBlad(QString::fromUtf16(u"przepisy eksport: pominięto zdjęcie ") + zdjecie +
                   QLatin1Char('\n'));
    if (!wynik) {
        WypiszBlad(QStringLiteral("przepisy eksport: ") + wynik.Blad().Tekst() + QLatin1Char('\n'));
        return KodBledu;
    }
    return KodZnaleziono;
}
