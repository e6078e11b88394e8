/*
 * Writes one recipe or category as an HTML page to standard output. Scaling options are taken out
 * first, the remaining argument becomes a key, and the key is checked against the disk and built
 * into a minimal tree. Errors go to standard error, so they do not mix with the page.
 */
#include "OpcjeSkalowania.h"
#include "Polecenia.h"
#include "PomocnikHtml.h"

#include "html/GenerowanieHtml.h"
#include "html/TDruk.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "skalowanie/SkalowaniePrzepisu.h"
#include "ustawienia/FolderyDanych.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// Only the item itself is written, so only the chain of folders down to it is needed.
int WezelKlucza(DrzewoPrzepisow& drzewo, const QString& klucz, const QString& folderPrzepisow) {
    const bool kategoria = klucz.startsWith(PrefiksKategorii);
    const QString sciezka = kategoria ? klucz.mid(PrefiksKategorii.size()) : klucz;
    const QStringList czesci = sciezka.split(QDir::separator());
    // Empty parts come from a doubled, leading or trailing separator. Together with "." and ".."
    // they are refused, as ".." would lead out of the recipe folder.
    if (sciezka.isEmpty() || czesci.contains(QString()) || czesci.contains(QStringLiteral(".")) ||
        czesci.contains(QStringLiteral("..")))
        return -1;
    // Joined without a separator, so folderPrzepisow must already end with one.
    const QString pelna = folderPrzepisow + sciezka;
    if (kategoria ? !QFileInfo(pelna).isDir() : !QFileInfo(pelna + QStringLiteral(".txt")).isFile())
        return -1;
    int wezel = DrzewoPrzepisow::Korzen;
    // Only the last part can be a recipe: with "Zupy/Barszcz" the first pass adds the category
    // Zupy, the second the recipe Barszcz under it.
    for (qsizetype i = 0; i < czesci.size(); ++i) {
        const bool ostatni = i == czesci.size() - 1;
        wezel =
            drzewo.Dodaj(wezel, czesci[i], ostatni && !kategoria ? WezelPrzepis : WezelKategoria);
    }
    return wezel;
}

} // namespace

int PolecenieHtml(const ArgumentyPolecenia& a) {
    QStringList argumenty = a.Argumenty;
    std::optional<ZadanieSkalowania> skala;
    if (!WyjmijOpcjeSkalowania(argumenty, "html", skala))
        return KodBledu;
    // The scaling options are gone by now, so anything still starting with a dash is an unknown
    // option.
    if (argumenty.size() != 1 || argumenty.first().startsWith(QStringLiteral("-"))) {
        WypiszBlad(QStringLiteral("przepisy html: podaj jeden klucz przepisu lub kategorii "
                                  "(kategoria z przedrostkiem *kat*)\n"));
        return KodBledu;
    }
    if (!FolderPrzepisowIstnieje(a.Ksiazka, "html"))
        return KodBledu;
    DrzewoPrzepisow drzewo;
    const QString klucz = KluczZArgumentu(argumenty.first());
    const int wezel = WezelKlucza(drzewo, klucz, a.Ksiazka.przepisy);
    if (wezel < 0) {
        WypiszBlad(QStringLiteral("przepisy html: nie ma takiego przepisu ani kategorii: ") +
                   klucz + QLatin1Char('\n'));
        return KodNicNieZnaleziono;
    }
    TDruk druk(a.Ksiazka);
    if (skala && !klucz.startsWith(PrefiksKategorii)) {
        // A recipe the options cannot scale is an error here, not a page as written.
        const WynikWczytania wczytany = WczytajPrzepis(klucz, druk.DodawajGwiazdke, a.Ksiazka.przepisy);
        // A recipe that cannot be read is not reported here; the run goes on to GenerujHTML.
        if (wczytany.Udany()) {
            const WynikSkalowania wynik = SkalujPrzepis(wczytany.Dane, *skala);
            if (!wynik.Udany()) {
                WypiszBlad(QStringLiteral("przepisy html: ") + wynik.Blad->Tekst() +
                           QLatin1Char('\n'));
                return KodBledu;
            }
        }
        // Reached only for a recipe; for a category Skala is left as TDruk set it.
        druk.Skala = skala;
    }
    druk.RodzajStylu = 1;
    Ksiazka ksiazka = a.Ksiazka;
    UstalStylPolecenia(ksiazka, druk.StylPodgladu);
    druk.UstawKsiazke(ksiazka);
    QFile wyjscie;
    // Opened on the existing stream, which QFile does not close when it is destroyed.
    if (!wyjscie.open(stdout, QIODevice::WriteOnly))
        return KodBledu;
    const Wynik wynik = GenerujHTML(druk, drzewo, {wezel}, false, wyjscie);
    if (!wynik) {
        WypiszBlad(QStringLiteral("przepisy html: ") + wynik.Blad().Tekst() + QLatin1Char('\n'));
        return KodBledu;
    }
    return KodZnaleziono;
}
