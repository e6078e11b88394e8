#include "Aplikacja.h"

#include "okno/PolozenieOkna.h"
#include "okno/TFormGlowny.h"
#include "pliki/Porzadki.h"
#include "teksty/BladOperacji.h"
#include "teksty/Komunikaty.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/Ksiazka.h"
#include "ustawienia/ListaStylow.h"
#include "ustawienia/TKonfig.h"

namespace {

// The cookbook the window settled on at its start.
Ksiazka KsiazkaOkna() {
    return {FolderDanych, FolderPrzepisow, FolderStylow, FolderWydruku};
}

} // namespace

Aplikacja::Aplikacja(QObject* rodzic) : QObject(rodzic) {
    okno_ = std::make_unique<TFormGlowny>(ustawienia_);
    if (!okno_->Uruchomiony())
        return;
    Posprzataj();
    connect(okno_.get(), &TFormGlowny::Pokazano, this, &Aplikacja::Wczytaj);
    connect(okno_.get(), &TFormGlowny::Zamknieto, this, &Aplikacja::Zapisz);
}

Aplikacja::~Aplikacja() = default;

void Aplikacja::Posprzataj() {
    // What a crash left: a move of a recipe with its photos half done, temporary files of
    // saves and write probes in the data root (the recipe folders are tidied by the scan).
    // Only the owner: the other window may be in the middle of a move or a save.
    if (!okno_->Wlasciciel())
        return;
    const Ksiazka k = KsiazkaOkna();
    DziennikPrzeniesien::Dokoncz(k.przepisy);
    UsunPorzuconeTymczasowe(k.dane);
    UsunPorzuconeProbki(k.dane);
    UsunPorzuconeProbki(k.przepisy);
}

void Aplikacja::Wczytaj() {
    UstawieniaProgramu u = okno_->Ustawienia();
    const Wynik wczytanie =
        TKonfig::Wczytaj(u, ListaStylow(KsiazkaOkna().style), EkranyKomputera());
    // The cookbook's owner is another window: this one only reads.
    if (!okno_->Wlasciciel())
        u.TylkoOdczyt = true;
    ustawienia_.UstawWszystko(u);
    wczytane_ = true;
    PokazBlad(wczytanie);
}

void Aplikacja::Zapisz() {
    // A read-only window on another's cookbook leaves the owner's settings alone.
    if (wczytane_ && okno_->Wlasciciel())
        PokazBlad(TKonfig::Zapisz(okno_->Ustawienia(), ListaStylow(KsiazkaOkna().style)));
}
