/*
 * Builds a shopping list from recipe keys given on the command line and prints it. PolecenieZakupy
 * turns each argument into an item of a ListaZakupow and stops at the first bad one.
 * WypiszListeZakupow then loads the recipes, groups their ingredients and prints the text; it
 * takes a finished list and a verb name, so another verb can use it with its own message prefix.
 * Nothing is printed as a result unless all the recipes were loaded without an error.
 */
#include "Polecenia.h"
#include "PomocnikHtml.h"

#include "skalowanie/ZadanieSkalowania.h"
#include "ustawienia/MagazynJson.h"
#include "ustawienia/TKonfig.h"
#include "zakupy/BudowaListyZakupow.h"
#include "zakupy/ListaZakupow.h"
#include "zakupy/ZapisListyZakupow.h"

namespace {

const QString Przedrostek = QStringLiteral("przepisy zakupy: ");

// "Zupy/Rosół=6": the key and the portions wanted; without "=" the recipe as written.
bool CzytajPozycje(const QString& argument, PozycjaZakupow& pozycja) {
    // The last "=" splits the argument, so a key may contain one if portions follow: "A=B=4" gives
    // the key "A=B" and 4 portions, while "A=B" alone gives the key "A" and reads "B" as the
    // portions.
    const qsizetype rowne = argument.lastIndexOf(QLatin1Char('='));
    pozycja.Klucz = KluczZArgumentu(rowne < 0 ? argument : argument.left(rowne));
    // NaPorcje records whether portions were asked for. Without them Liczba stays at 1 and the
    // function returns before any number is read.
    pozycja.NaPorcje = rowne >= 0;
    pozycja.Liczba = 1;
    // Checked on the converted key, because the check splits at the system's own separator.
    if (!SciezkaKluczaPoprawna(pozycja.Klucz)) {
        WypiszBlad(Przedrostek + QString::fromUtf16(u"niepoprawny klucz przepisu: ") + argument +
                   QLatin1Char('\n'));
        return false;
    }
    if (rowne < 0)
        return true;
    const OdczytZadania porcje = CzytajPorcje(argument.mid(rowne + 1));
    if (!porcje.Zadanie) {
        WypiszBlad(Przedrostek + argument + QStringLiteral(": ") + porcje.Blad.Tekst() +
                   QLatin1Char('\n'));
        return false;
    }
    pozycja.Liczba = porcje.Zadanie->Liczba;
    return true;
}

// The aisles the program's settings keep in the data root, or the ordinary ones.
std::vector<DzialSklepu> DzialyZUstawien(const Ksiazka& ksiazka) {
    // The default is set first, so it still holds if opening or reading the settings throws; the
    // assignment below happens only after a successful read.
    QString tekst = DomyslneDzialySklepu();
    try {
        TMagazynJson m;
        m.Otworz(TKonfig::PlikKonfiguracji(ksiazka));
        tekst = m.Tekst(QStringLiteral("shopping/aisles"), tekst);
    } catch (const std::exception&) {
        // Unreadable settings cost only the user's own aisles: the message is printed and the list
        // is still made.
        WypiszBlad(Przedrostek + QString::fromUtf16(
                                     u"nie można odczytać ustawień programu, działy domyślne\n"));
    }
    return CzytajDzialy(tekst);
}

} // namespace

int PolecenieZakupy(const ArgumentyPolecenia& a) {
    if (a.Argumenty.isEmpty()) {
        WypiszBlad(Przedrostek +
                   QString::fromUtf16(u"podaj klucze przepisów (KLUCZ albo KLUCZ=PORCJE)\n"));
        return KodBledu;
    }
    ListaZakupow lista;
    bool wedlugDzialow = false;
    for (const QString& argument : a.Argumenty) {
        if (argument == QStringLiteral("--dzialy")) {
            wedlugDzialow = true;
            continue;
        }
        // A single dash is enough to make an argument an option here, so a key cannot begin with
        // "-".
        if (argument.startsWith(QLatin1Char('-'))) {
            WypiszBlad(Przedrostek + QStringLiteral("nieznana opcja: ") + argument +
                       QLatin1Char('\n'));
            return KodBledu;
        }
        PozycjaZakupow pozycja;
        if (!CzytajPozycje(argument, pozycja))
            return KodBledu;
        // The list may refuse an item; its own error text is shown and the command ends.
        const Wynik dodany = lista.Dodaj(pozycja);
        if (!dodany) {
            WypiszBlad(Przedrostek + dodany.Blad().Tekst() + QLatin1Char('\n'));
            return KodBledu;
        }
    }
    // Reached with "--dzialy" as the only kind of argument: the argument list was not empty, but
    // no recipe was named.
    if (lista.Pusta()) {
        WypiszBlad(Przedrostek +
                   QString::fromUtf16(u"podaj klucze przepisów (KLUCZ albo KLUCZ=PORCJE)\n"));
        return KodBledu;
    }
    return WypiszListeZakupow(a.Ksiazka, lista, wedlugDzialow, "zakupy");
}

// The verb name serves the messages alone and does not affect the list.
int WypiszListeZakupow(const Ksiazka& ksiazka, const ListaZakupow& lista, bool wedlugDzialow,
                       const char* werb) {
    const QString przedrostek = QStringLiteral("przepisy %1: ").arg(QLatin1String(werb));
    if (!FolderPrzepisowIstnieje(ksiazka, werb))
        return KodBledu;
    const PrzepisyZakupow przepisy = WczytajPrzepisyZakupow(lista, true, ksiazka.przepisy);
    if (!przepisy.Bledy.Udany()) {
        // All the loading errors are named before leaving, so the user can correct several keys in
        // one go. No partial list is printed, as it could pass for a complete one.
        for (const OpisBledu& blad : przepisy.Bledy.Bledy())
            WypiszBlad(przedrostek + blad.Tekst() + QLatin1Char('\n'));
        return KodBledu;
    }
    // The settings are read only when aisles are wanted, so a broken settings file does not
    // disturb the ordinary list.
    const std::vector<GrupaListy> grupy =
        wedlugDzialow
            ? ZbudujListeZakupow(przepisy.Przepisy, PorzadekZakupow::Dzialy, DzialyZUstawien(ksiazka))
            : ZbudujListeZakupow(przepisy.Przepisy);
    Wypisz(TekstListyZakupow(grupy));
    return KodZnaleziono;
}
