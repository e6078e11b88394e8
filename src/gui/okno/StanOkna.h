#pragma once

#include "przepisy/RegulyDrzewa.h"

#include <QString>
#include <QStringList>

// What the window's owners say at one moment: the settings (read-only), the reading
// controller (mode, tag help), the tree (selection, counts, search phrase) and the editing
// session (recipe, edits, photos).
struct StanOkna {
    bool TylkoOdczyt = false;
    bool Czytanie = false;
    bool PomocWidoczna = false;
    // The selected node: -1 none, else WezelKategoria or WezelPrzepis.
    int RodzajWybranego = -1;
    // What the tree's rules allow for the selection.
    StanAkcjiDrzewa Drzewo;
    int Przepisow = 0;
    int Kategorii = 0;
    // The phrase the shown tree was searched for; empty for the whole cookbook.
    QString Fraza;
    // Folders the shown tree's scan could not read or reach.
    QStringList Pominiete;
    bool PrzepisZaladowany = false;
    bool ZmianyDoZapisu = false;
    int Zdjec = 0;
    bool ZdjecieWybrane = false;
    bool WybraneGlowne = false;
    bool JestGlowne = false;
    // An import is writing into the open cookbook.
    bool ImportTrwa = false;
    // What the cooking mode has to say while it is open (the screen may dim); empty if nothing.
    QString UwagaGotowania;
    // The cookbook is served to the home network; who read what last ("Telefon … czyta: …").
    bool SerwerDziala = false;
    QString OdczytSerwera;
};

// What the left column shows above (or instead of) the tree.
enum class InfoDrzewa { Brak, Pomoc, BrakWynikow, PustaBaza };

// Every action's enabled state and every label that follows from the state; the window
// applies it and nothing else sets them.
struct WidokOkna {
    bool ZmienNazwe = false;
    bool NowyPrzepis = false;
    bool UsunWybranyPrzepis = false;
    bool NowaKategoria = false;
    bool UsunWybranaKategorie = false;
    bool NowaKategoriaGlowna = false;
    bool PrzeniesPoziomWyzej = false;
    bool DrukujWybrane = false;
    bool EksportujWybrane = false;
    bool DodajObrazek = false;
    bool UsunObrazek = false;
    bool UstawObrazekJakoGlowny = false;
    bool WylaczObrazekGlowny = false;
    bool AkceptujZmiany = false;
    bool AnulujZmiany = false;
    // Import from files and from a link: into the selected category, or the top level.
    bool Importuj = false;
    // A recipe is selected: it can go onto the shopping list (read-only mode too).
    bool DodajDoListyZakupow = false;
    // A recipe is selected: it can go into the meal plan (not in read-only mode).
    bool DodajDoPlanu = false;
    // A recipe is selected: it can be cooked step by step (read-only mode too).
    bool TrybGotowania = false;
    // Another cookbook can be opened: not while an import writes into this one.
    bool OtworzKsiazke = false;
    // "Udostępnij w sieci domowej…" shows as on while the server runs.
    bool SerwerDziala = false;
    // The mode button offers the other mode.
    QString PrzyciskWidoku;
    QString IkonaWidoku;
    QString Status;
    // Why folders were skipped and which, one a line; empty when none.
    QString PodpowiedzStatusu;
    InfoDrzewa Info = InfoDrzewa::Brak;
    QString TekstInfo;
    bool operator==(const WidokOkna&) const = default;
};

WidokOkna ObliczWidokOkna(const StanOkna& s);
