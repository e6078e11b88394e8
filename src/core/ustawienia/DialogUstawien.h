#pragma once

#include "ustawienia/OpisCzcionki.h"
#include "wyglad/KoloryFunkcje.h"

#include <QString>

// What the configuration store needs of the settings dialog, whose controls hold the fonts,
// colours, styles, tree item height and import option while the program runs.
class DialogUstawien {
public:
    virtual ~DialogUstawien() = default;

    // Font samples: 1 the tree font, 2 the recipe font.
    virtual OpisCzcionki Czcionka(int numer) const = 0;
    virtual void UstawCzcionke(int numer, const OpisCzcionki& czcionka) = 0;

    // Selected indexes of the print and the preview style lists (-1: none). An index outside
    // the list leaves the selection as it is.
    virtual int IndeksStyluDruku() const = 0;
    virtual void UstawIndeksStyluDruku(int indeks) = 0;
    virtual int IndeksStyluPodgladu() const = 0;
    virtual void UstawIndeksStyluPodgladu(int indeks) = 0;
    // Index of the style of that exact name in the lists, -1 when absent.
    virtual int IndeksStylu(const QString& nazwa) const = 0;

    // Base colours: 0 background, 1 highlight; own = the user chose it, else the default.
    virtual bool WlasnyKolor(int indeks) const = 0;
    virtual void UstawWlasnyKolor(int indeks, bool wlasny) = 0;
    virtual TKolor KolorPrzycisku(int indeks) const = 0;
    virtual void UstawKolorPrzycisku(int indeks, TKolor kolor) = 0;

    virtual int PoleWysokosciElementu() const = 0;
    virtual void UstawPoleWysokosciElementu(int wysokosc) = 0;
    virtual bool PoleDodawajGwiazdke() const = 0;
    virtual void UstawPoleDodawajGwiazdke(bool wlaczone) = 0;

    // Start-up: colour buttons follow their check boxes, the tree gets its starting height.
    virtual void UstawStanPoczatkowy() = 0;
    // Applies fonts, colours and styles to the program; outside start-up also the tree
    // item height and the import option.
    virtual void Zastosuj(bool przyStarcie) = 0;
};
