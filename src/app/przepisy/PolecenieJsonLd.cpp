/*
 * Prints one recipe or a whole category as JSON-LD, by loading the recipe tree, finding the node
 * for the given key and passing it to JsonLdWezla, which also collects the recipes it could not
 * read.
 */
#include "Polecenia.h"
#include "PomocnikHtml.h"

#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "ustawienia/FolderyDanych.h"
#include "wymiana/ZapisJsonLd.h"

int PolecenieJsonLd(const ArgumentyPolecenia& a) {
    if (a.Argumenty.size() != 1 || a.Argumenty.first().startsWith(QStringLiteral("-"))) {
        WypiszBlad(QStringLiteral("przepisy jsonld: podaj jeden klucz przepisu lub kategorii "
                                  "(kategoria z przedrostkiem *kat*)\n"));
        return KodBledu;
    }
    if (!FolderPrzepisowIstnieje(a.Ksiazka, "jsonld"))
        return KodBledu;
    DrzewoPrzepisow drzewo;
    WczytajDrzewo(drzewo, a.Ksiazka.przepisy);
    const QString klucz = KluczZArgumentu(a.Argumenty.first());
    // The prefix picks the kind of node to look for and is then cut off, as the tree is searched
    // by the bare path.
    const int wezel = klucz.startsWith(PrefiksKategorii)
                          ? drzewo.ZnajdzSciezke(klucz.mid(PrefiksKategorii.size()), WezelKategoria)
                          : drzewo.ZnajdzSciezke(klucz, WezelPrzepis);
    if (wezel < 0) {
        WypiszBlad(QStringLiteral("przepisy jsonld: nie ma takiego przepisu ani kategorii: ") +
                   klucz + QLatin1Char('\n'));
        return KodNicNieZnaleziono;
    }
    // Old-format files read as the program reads them by default.
    QStringList bledy;
    const nlohmann::json dane = JsonLdWezla(drzewo, wezel, bledy, true, a.Ksiazka.przepisy);
    for (const QString& b : bledy)
        WypiszBlad(QStringLiteral("przepisy jsonld: nie można odczytać przepisu ") + b +
                   QLatin1Char('\n'));
    if (dane.is_null())
        return KodBledu;
    Wypisz(QString::fromUtf8(TekstJsonLd(dane, true)) + QLatin1Char('\n'));
    // Unless the JSON is null it is printed even when some recipes could not be read, but the exit
    // code is then KodBledu, so output alone does not mean success.
    return bledy.isEmpty() ? KodZnaleziono : KodBledu;
}
