// The main window's editor side: the entry points the tree and its commands call. The
// rules live in the editing session; the window only hands the calls on.
#include "edytor/EdytorPrzepisu.h"
#include "okno/TFormGlowny.h"
#include "przepisy/SesjaPrzepisu.h"
#include "przepisy/StraznikZmian.h"
#include "przepisy/TZaladowane.h"
#include "teksty/Komunikaty.h"
#include "ustawienia/TKonfig.h"

// Routes the window's editor calls through edytor_, to its session, its guard or the editor
// itself, so edytor_ must be set before any of them runs. PodlaczEdytor lends the session the raw
// Zaladowane pointer, then has it close the recipe.
void TFormGlowny::PodlaczEdytor() {
    Sesja().Zaladowane = Zaladowane.get();
    Sesja().ZamknijPrzepis();
}

SesjaPrzepisu& TFormGlowny::Sesja() const {
    return edytor_->Sesja();
}

TFotosy& TFormGlowny::Fotosy() const {
    return Sesja().Fotosy();
}

// Copies the read-only setting into the session before the flag changes, so the session sees the
// current value; without Konfig_ it counts as false.
void TFormGlowny::UstawZmieniony(bool v) {
    Sesja().TylkoOdczyt = Konfig_ && Konfig_->TylkoOdczyt;
    Sesja().UstawZmieniony(v);
}

bool TFormGlowny::Zmieniony() const {
    return Sesja().Zmieniony();
}

const QString& TFormGlowny::SciezkaPrzepisu() const {
    return Sesja().SciezkaPrzepisu();
}

const QString& TFormGlowny::KatalogPrzepisu() const {
    return Sesja().KatalogPrzepisu();
}

int TFormGlowny::PoziomCeny() const {
    return Sesja().PoziomCeny();
}

int TFormGlowny::PoziomCzasu() const {
    return Sesja().PoziomCzasu();
}

bool TFormGlowny::ZapytajOZapis() {
    return edytor_->Straznik().MoznaOpuscic();
}

// The second argument is true when there is no Konfig_; otherwise DodawajGwiazdke decides.
void TFormGlowny::OtworzPrzepis(const QString& klucz) {
    edytor_->OtworzPrzepis(klucz, !Konfig_ || Konfig_->DodawajGwiazdke);
}

void TFormGlowny::ZamknijPrzepis() {
    Sesja().ZamknijPrzepis();
}

// The result goes to PokazBlad on success too; the caller learns the outcome only from the
// returned bool.
bool TFormGlowny::ZapiszPrzepis() {
    const Wynik zapis = Sesja().ZapiszPrzepis();
    PokazBlad(zapis);
    return zapis.Udany();
}

void TFormGlowny::SciezkaZmieniona(const QString& staraSciezka, const QString& nowaSciezka) {
    Sesja().SciezkaZmieniona(staraSciezka, nowaSciezka);
}
