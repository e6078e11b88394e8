#pragma once

#include "plan/PosilkiDnia.h"
#include "ustawienia/OpisCzcionki.h"
#include "wyglad/KoloryFunkcje.h"
#include "zakupy/DzialySklepu.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

// Every setting the program keeps between runs, as one value. ModelUstawien holds it while the
// program runs; the settings dialog edits a copy; TKonfig reads and writes it. The window's
// bounds, panel sizes, search options and reading mode are the ones at start and at close:
// while the program runs the window and its panels own them.
struct UstawieniaProgramu {
    // Window states as stored.
    enum Stan { Normalny = 0, Zminimalizowany = 1, Zmaksymalizowany = 2 };

    // The main window's bounds in the normal (restored) state, and how it is shown.
    QRect Granice;
    int StanOkna = Normalny;
    // Width of the tree column and of the ingredients, height of the photo panel.
    int SzerokoscDrzewa = 0;
    int SzerokoscSkladu = 0;
    int WysokoscObrazka = 0;
    // Search in names, methods, ingredients, sources; the phrase in the search field.
    std::array<bool, 4> OpcjeSzukania{false, false, false, false};
    QString TekstSzukania;
    bool Czytanie = false;
    // The item key of the recipe shown at close, opened again at the next start; empty: none.
    QString OstatniPrzepis;
    // The reading page's zoom in per cent.
    int PowiekszenieCzytania = 100;
    // Where the last export went and where the last photos came from; empty: never yet.
    QString FolderEksportu;
    QString FolderZdjec;
    // The cookbooks (data roots) opened last, newest first.
    QStringList OstatnieKsiazki;

    int WysokoscElementuDrzewa = 25;
    // The tree's font, and that of the ingredients, method, portions, calories and source.
    OpisCzcionki CzcionkaDrzewa{QStringLiteral("Tahoma"), -13, clWindowText, 1, 0};
    OpisCzcionki CzcionkaPrzepisu{QStringLiteral("Tahoma"), -13, clWindowText, 1, 0};
    // Names of the chosen CSS styles (file names without ".css").
    QString StylDruku;
    QString StylPodgladu;
    // The base colours of the scheme: 0 background, 1 highlight. A colour counts only when
    // the user chose to use their own; otherwise the scheme takes the system's.
    std::array<bool, 2> WlasnyKolor{false, false};
    std::array<TKolor, 2> Kolor{KolorRGB(clBtnFace), KolorRGB(clHighlight)};
    // Old-format recipe files get the bullet "*" on their lines.
    bool DodawajGwiazdke = true;
    // Misspelt words in the recipe editor are underlined.
    bool SprawdzajPisownie = true;
    // The data root or the recipe folder cannot be written: nothing may change them.
    bool TylkoOdczyt = false;
    // The shop's aisles for the shopping list, one a line ("Warzywa i owoce: cebul, ..."),
    // and whether the list follows them rather than the recipes' categories.
    QString DzialySklepu = DomyslneDzialySklepu();
    bool ZakupyWedlugDzialow = false;
    // The meals of a day in the meal plan with their times, one a line ("obiad 13:00").
    QString PosilkiDnia = DomyslnePosilkiDnia();
    // The home-network server's key (32 hex digits), so paired phones keep working; empty
    // until the server first runs.
    QString KluczSerwera;

    bool operator==(const UstawieniaProgramu&) const = default;
};
