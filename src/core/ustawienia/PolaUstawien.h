#pragma once

#include <QFlags>

// What changed in the settings, as ModelUstawien's Zmieniono names it. Fields that are
// applied together share a flag; every field of UstawieniaProgramu has one (TabelaUstawien).
enum class PoleUstawien {
    StylDruku = 0x0001,
    StylPodgladu = 0x0002,
    DodawajGwiazdke = 0x0004,
    TylkoOdczyt = 0x0008,
    WysokoscElementuDrzewa = 0x0010,
    CzcionkaDrzewa = 0x0020,
    CzcionkaPrzepisu = 0x0040,
    Kolory = 0x0080,
    // Bounds and state of the main window.
    PolozenieOkna = 0x0100,
    RozmiaryPaneli = 0x0200,
    Szukanie = 0x0400,
    Czytanie = 0x0800,
    // The shop's aisles and the shopping list's order.
    Zakupy = 0x1000,
    // The reading page's zoom and the folders the file dialogs start in.
    PowiekszenieCzytania = 0x2000,
    FolderyDialogow = 0x4000,
    // Spelling checked in the editor.
    Pisownia = 0x8000,
    // The recipe shown at close, opened again at the next start.
    OstatniPrzepis = 0x10000,
    // The cookbooks opened lately, newest first.
    OstatnieKsiazki = 0x20000,
    // The meals of a day in the meal plan.
    Posilki = 0x40000,
    // The home-network server's key.
    KluczSerwera = 0x80000,
};
Q_DECLARE_FLAGS(PolaUstawien, PoleUstawien)
Q_DECLARE_OPERATORS_FOR_FLAGS(PolaUstawien)
