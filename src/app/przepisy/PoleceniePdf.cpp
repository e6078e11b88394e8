#include "Polecenia.h"
#include "PomocnikHtml.h"

#include "pdf/TworzeniePdf.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "ustawienia/FolderyDanych.h"

#include <QDir>
#include <QFileInfo>

int PoleceniePdf(const ArgumentyPolecenia& a) {
    QString plik;
    QStringList klucze;
    for (qsizetype i = 0; i < a.Argumenty.size(); ++i) {
        const QString& arg = a.Argumenty[i];
        if (arg == QStringLiteral("-o")) {
            if (i + 1 >= a.Argumenty.size()) {
                WypiszBlad(QStringLiteral("przepisy pdf: -o wymaga nazwy pliku\n"));
                return KodBledu;
            }
            plik = a.Argumenty[++i];
        } else if (arg.startsWith(QStringLiteral("-o="))) {
            plik = arg.mid(3);
        } else if (arg.startsWith(QLatin1Char('-'))) {
            WypiszBlad(QStringLiteral("przepisy pdf: nieznana opcja: ") + arg + QLatin1Char('\n'));
            return KodBledu;
        } else {
            klucze << KluczZArgumentu(arg);
        }
    }
    if (plik.isEmpty()) {
        WypiszBlad(QStringLiteral("przepisy pdf: podaj plik wynikowy: -o PLIK.pdf\n"));
        return KodBledu;
    }
    if (!FolderPrzepisowIstnieje("pdf"))
        return KodBledu;
    DrzewoPrzepisow drzewo;
    const WynikSkanu skan = WczytajDrzewo(drzewo, FolderPrzepisow);
    for (const QString& folder : skan.Pominiete)
        WypiszBlad(QString::fromUtf16(u"przepisy pdf: nie można odczytać folderu, jego "
                                      u"zawartość pominięto: ") +
                   folder + QLatin1Char('\n'));
    TworzeniePdf::Zadanie z;
    for (const QString& k : klucze) {
        const int w = WezelKlucza(drzewo, k);
        if (w < 0) {
            WypiszBlad(QStringLiteral("przepisy pdf: nie ma takiego przepisu ani kategorii: ") + k +
                       QLatin1Char('\n'));
            return KodBledu;
        }
        z.Wezly.push_back(w);
    }
    if (klucze.isEmpty())
        z.Wezly = drzewo.Dzieci(DrzewoPrzepisow::Korzen);
    z.Plik = QDir::toNativeSeparators(QFileInfo(plik).absoluteFilePath());
    z.StylDruku = QStringLiteral("Druk - Ksiazka (czarno-bialy)");
    UstalStylPolecenia(z.StylDruku);
    z.Autor = TworzeniePdf::AutorDomyslny();
    const Wynik wynik = TworzeniePdf::Utworz(drzewo, std::move(z));
    if (!wynik) {
        for (const OpisBledu& b : wynik.Bledy())
            WypiszBlad(QStringLiteral("przepisy pdf: ") + b.Tekst() + QLatin1Char('\n'));
        return KodBledu;
    }
    return KodZnaleziono;
}
