/*
 * Prints a recipe's ingredients scaled to a number of portions, by a factor or by the amount of
 * one ingredient. The scaling option is taken out of the arguments and the recipe is loaded by the
 * key that is left. SkalujPrzepis then returns the scaled data, from which just the ingredient
 * lines are printed.
 */
#include "OpcjeSkalowania.h"
#include "Polecenia.h"
#include "PomocnikHtml.h"

#include "przepisy/PlikPrzepisu.h"
#include "skalowanie/SkalowaniePrzepisu.h"
#include "ustawienia/FolderyDanych.h"

int PolecenieSkaluj(const ArgumentyPolecenia& a) {
    QStringList argumenty = a.Argumenty;
    std::optional<ZadanieSkalowania> zadanie;
    if (!WyjmijOpcjeSkalowania(argumenty, "skaluj", zadanie))
        return KodBledu;
    // A request is required here, so zadanie can be dereferenced below without another test.
    if (argumenty.size() != 1 || argumenty.first().startsWith(QLatin1Char('-')) || !zadanie) {
        WypiszBlad(QStringLiteral("przepisy skaluj: podaj jeden klucz przepisu i jedną z opcji "
                                  "--porcje, --razy, --skladnik\n"));
        return KodBledu;
    }
    if (!FolderPrzepisowIstnieje(a.Ksiazka, "skaluj"))
        return KodBledu;
    const QString klucz = KluczZArgumentu(argumenty.first());
    const WynikWczytania wczytany =
        SciezkaKluczaPoprawna(klucz) ? WczytajPrzepis(klucz, true, a.Ksiazka.przepisy) : WynikWczytania();
    if (wczytany.Stan == WynikWczytania::NieOtwarty) {
        WypiszBlad(QStringLiteral("przepisy skaluj: nie ma takiego przepisu: ") + klucz +
                   QLatin1Char('\n'));
        return KodNicNieZnaleziono;
    }
    if (!wczytany.Udany()) {
        WypiszBlad(QStringLiteral("przepisy skaluj: ") + wczytany.Tekst + QLatin1Char('\n'));
        return KodBledu;
    }
    const WynikSkalowania wynik = SkalujPrzepis(wczytany.Dane, *zadanie);
    if (!wynik.Udany()) {
        WypiszBlad(QStringLiteral("przepisy skaluj: ") + wynik.Blad->Tekst() + QLatin1Char('\n'));
        return KodBledu;
    }
    QString tekst;
    // Splitting an empty text gives one empty string, so without this test a recipe with no
    // ingredients would print a blank line.
    if (!wynik.Dane.Skladniki.isEmpty()) {
        for (QString wiersz : wynik.Dane.Skladniki.split(QLatin1Char('\n'))) {
            // With CRLF line ends the split leaves a carriage return on each line, which is cut
            // off so that the output has plain newlines.
            if (wiersz.endsWith(QLatin1Char('\r')))
                wiersz.chop(1);
            tekst += wiersz + QLatin1Char('\n');
        }
    }
    Wypisz(tekst);
    return KodZnaleziono;
}
