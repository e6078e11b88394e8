#pragma once

#include "wyglad/KoloryFunkcje.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <vector>

class QObject;

struct TKolorElementu {
    TKolor Kolor = 0;
};

// A fixed-size list of colours with a source of default colours per index.
class TKoloryLista {
public:
    explicit TKoloryLista(int liczba) : elementy_(static_cast<std::size_t>(liczba)) {}
    int Liczba() const { return static_cast<int>(elementy_.size()); }
    // Throws BladOperacji for an index outside the list.
    TKolorElementu& operator[](int indeks);
    const TKolorElementu& operator[](int indeks) const;

    std::function<TKolor(int)> OnDomyslny;

private:
    std::vector<TKolorElementu> elementy_;
};

struct TObiektWyrozniony {
    QPointer<const QObject> Obiekt; // not owned; a destroyed control no longer matches
    int Rola = 0;
};

// The program's colour scheme: two base colours (background, highlight) from which fifteen
// scheme colours are derived, and the roles of the controls that take a different shade.
class TZmieniaczKolorow {
public:
    static constexpr int LiczbaKolorow = 15;

    TZmieniaczKolorow();

    TKoloryLista Kolory{LiczbaKolorow};
    TKoloryLista Bazowe{2};
    QList<TObiektWyrozniony> Wyroznione;

    // Roles: 1 and 2 highlight-based panels, 3 darker panels (dialog bottom strips),
    // 4 lighter bars. Duplicates are kept; the first registration wins.
    void Zarejestruj(const QObject* kontrolka, int rola);
    int RolaKontrolki(const QObject* kontrolka) const;

    // Index 0 background, 1 highlight; with domyslny set the colour is the index's default.
    void UstawKolorBazowy(int indeks, bool domyslny, TKolor kolor);
    TKolor KolorBazowy(int indeks) const;
    void UstawKolor(int indeks, TKolor kolor);
    TKolor Kolor(int indeks) const;

    // Recomputes the fifteen scheme colours from the bases, in index order.
    void Przelicz();
    // Scheme colour for a control: panel (2) and text (3) colours follow its role.
    TKolor KolorDla(const QObject* kontrolka, int indeks) const;
};

// The single colour scheme of the program, created on first use.
TZmieniaczKolorow& ZmieniaczKolorow();
