/*
 * Spell-checks one recipe and prints the doubtful words with their suggestions. The checker is
 * given three sources of words before it sees the text: the Polish Hunspell dictionary, the words
 * of the cookbook and the user's own list. The exit code is KodZnaleziono when there are errors to
 * print, KodNicNieZnaleziono when there are none and KodBledu when the check could not be made.
 */
#include "Polecenia.h"
#include "PomocnikHtml.h"

#include "pamiec/PamiecSzukania.h"
#include "pisownia/Pisownia.h"
#include "pisownia/SlowaKsiazki.h"
#include "pisownia/SlownikHunspell.h"
#include "pisownia/SlownikUzytkownika.h"
#include "przepisy/PlikPrzepisu.h"
#include "ustawienia/FolderyDanych.h"

#include <QCoreApplication>
#include <QDir>

#include <memory>

namespace {

// The cookbook's words from the search cache the program keeps, else from the files.
std::shared_ptr<const SlowaKsiazki> SlowaKsiazkiPolecenia(const Ksiazka& ksiazka) {
    PamiecSzukania pamiec(ksiazka.przepisy, PamiecSzukania::PlikDlaFolderu(ksiazka.dane));
    // An empty cache counts as no cache, since it would leave the checker without the cookbook's
    // words.
    if (pamiec.Wczytaj() && pamiec.Wpisow() > 0)
        return std::make_shared<SlowaKsiazki>(SlowaKsiazki::ZPamieci(pamiec));
    return std::make_shared<SlowaKsiazki>(SlowaKsiazki::ZPlikow(ksiazka.przepisy));
}

} // namespace

int PoleceniePisownia(const ArgumentyPolecenia& a) {
    if (a.Argumenty.size() != 1 || a.Argumenty.first().startsWith(QLatin1Char('-'))) {
        WypiszBlad(QStringLiteral("przepisy pisownia: podaj jeden klucz przepisu\n"));
        return KodBledu;
    }
    if (!FolderPrzepisowIstnieje(a.Ksiazka, "pisownia"))
        return KodBledu;
    const QString klucz = KluczZArgumentu(a.Argumenty.first());
    const WynikWczytania wczytany =
        SciezkaKluczaPoprawna(klucz) ? WczytajPrzepis(klucz, true, a.Ksiazka.przepisy) : WynikWczytania();
    if (wczytany.Stan == WynikWczytania::NieOtwarty) {
        WypiszBlad(QStringLiteral("przepisy pisownia: nie ma takiego przepisu: ") + klucz +
                   QLatin1Char('\n'));
        // A missing recipe is KodBledu here, because KodNicNieZnaleziono says that the recipe was
        // checked and no errors were found.
        return KodBledu;
    }
    if (!wczytany.Udany()) {
        WypiszBlad(QStringLiteral("przepisy pisownia: ") + wczytany.Tekst + QLatin1Char('\n'));
        return KodBledu;
    }
    const QStringList foldery =
        SlownikHunspell::FolderySystemowe(QCoreApplication::applicationDirPath());
    // The dictionary is required: without it the command ends and lists the folders searched.
    std::shared_ptr<const SlownikHunspell> slownik = SlownikHunspell::Znajdz(foldery);
    if (!slownik) {
        WypiszBlad(QStringLiteral("przepisy pisownia: nie znaleziono słownika polskiego "
                                  "(pl_PL.aff i pl_PL.dic, pakiet hunspell-pl) w folderach: ") +
                   foldery.join(QStringLiteral(", ")) + QLatin1Char('\n'));
        return KodBledu;
    }
    Pisownia pisownia(slownik);
    pisownia.UstawSlowaKsiazki(SlowaKsiazkiPolecenia(a.Ksiazka));
    SlownikUzytkownika uzytkownika(SlownikUzytkownika::PlikWFolderze(a.Ksiazka.dane));
    uzytkownika.Wczytaj();
    pisownia.UstawSlowaUzytkownika(uzytkownika.Slowa());

    const QString nazwa = klucz.section(QDir::separator(), -1);
    const RecipeData& d = wczytany.Dane;
    QString tekst;
    // The recipe's name is checked along with its text. A word with no suggestions still gets a
    // line, which then ends right after the tab.
    for (const Pisownia::BladPisowni& b : pisownia.Sprawdz({nazwa, d.Skladniki, d.Tresc, d.Zrodlo}))
        tekst += b.Slowo + QLatin1Char('\t') + b.Propozycje.join(QStringLiteral(", ")) +
                 QLatin1Char('\n');
    if (tekst.isEmpty())
        return KodNicNieZnaleziono;
    Wypisz(tekst);
    return KodZnaleziono;
}
