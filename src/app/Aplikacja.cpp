#include "Aplikacja.h"

#include "okno/PolozenieOkna.h"
#include "okno/TFormGlowny.h"
#include "pliki/Porzadki.h"
#include "teksty/BladOperacji.h"
#include "teksty/Komunikaty.h"
#include "ustawienia/Ksiazka.h"
#include "ustawienia/ListaStylow.h"
#include "ustawienia/TKonfig.h"

Aplikacja::Aplikacja(const QString& dane, QObject* rodzic) : QObject(rodzic) {
    okno_ = std::make_unique<TFormGlowny>(ustawienia_, nullptr, dane);
    if (!okno_->Uruchomiony())
        return;
    Posprzataj();
    connect(okno_.get(), &TFormGlowny::Pokazano, this, &Aplikacja::Wczytaj);
    connect(okno_.get(), &TFormGlowny::Zamknieto, this, &Aplikacja::Zapisz);
}

Aplikacja::~Aplikacja() = default;

void Aplikacja::Posprzataj() {
    // Only the owner: the other window may be in the middle of a move or a save.
    if (!okno_->Wlasciciel())
        return;
    const Ksiazka& k = okno_->BiezacaKsiazka();
    PosprzatajPoAwarii(k.dane, k.przepisy);
}

void Aplikacja::Wczytaj() {
    UstawieniaProgramu u = okno_->Ustawienia();
    const Wynik wczytanie =
        TKonfig::Wczytaj(okno_->KsiazkaUstawien(), u, ListaStylow(okno_->KsiazkaUstawien().style),
                         EkranyKomputera());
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
        PokazBlad(TKonfig::Zapisz(okno_->KsiazkaUstawien(), okno_->Ustawienia(),
                                  ListaStylow(okno_->KsiazkaUstawien().style)));
}
