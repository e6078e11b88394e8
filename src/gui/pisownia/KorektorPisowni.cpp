/*
 * Judges spelling on a worker thread and keeps the answers on the window's thread. Ocen puts
 * unknown words in kolejka_, Pracuj takes them in batches, and queued calls bring the verdicts
 * back to Przyjmij. The queue, the flags and the cookbook's words pass between the threads under
 * mutex_, while znane_, czekajace_ and ignorowane_ are touched on the window's thread only.
 * pokolenie_ marks each batch, so verdicts made before a change of words are thrown away.
 */
#include "pisownia/KorektorPisowni.h"

#include "PriorytetWatku.h"
#include "pisownia/Pisownia.h"
#include "pisownia/SlowaKsiazki.h"
#include "pisownia/SlownikHunspell.h"
#include "pisownia/SlownikUzytkownika.h"

#include <QDir>

#include <algorithm>

namespace {

// Answers go to the window in batches of at most this many words.
constexpr std::size_t Partia = 64;

} // namespace

KorektorPisowni::KorektorPisowni(QObject* rodzic) : QObject(rodzic) {
    setObjectName(QStringLiteral("KorektorPisowni"));
}

KorektorPisowni::~KorektorPisowni() {
    {
        // Set under the mutex: otherwise the worker could test the condition, miss the
        // notification and sleep on, and join() would never return.
        std::lock_guard blokada(mutex_);
        koniec_ = true;
    }
    sygnal_.notify_all();
    // Not joinable if Uruchom was never called. The worker looks at koniec_ only between batches,
    // so this may wait for the dictionary to finish loading.
    if (watek_.joinable())
        watek_.join();
}

void KorektorPisowni::Uruchom(const QStringList& folderySlownikow, const QString& plikUzytkownika) {
    // The thread is started once; later calls change nothing, even with other folders.
    if (watek_.joinable())
        return;
    uzytkownika_ = std::make_unique<SlownikUzytkownika>(plikUzytkownika);
    watek_ = std::thread(
        [this, folderySlownikow, plikUzytkownika] { Pracuj(folderySlownikow, plikUzytkownika); });
}

bool KorektorPisowni::MaSlownik() const {
    // pisownia_ stays null both while the dictionary loads and when none was found.
    return pisownia_ && pisownia_->MaSlownik();
}

// The worker's whole life: it opens the dictionaries, reports to the window, then serves the queue
// until koniec_. The arguments are copies, so they do not depend on the caller.
void KorektorPisowni::Pracuj(QStringList foldery, QString plikUzytkownika) {
    ObnizPriorytetWatku();
    // Reading the Polish dictionary takes a good part of a second.
    auto pisownia = std::make_shared<Pisownia>(SlownikHunspell::Znajdz(foldery));
    SlownikUzytkownika uzytkownika(plikUzytkownika);
    uzytkownika.Wczytaj();
    pisownia->UstawSlowaUzytkownika(uzytkownika.Slowa());
    {
        std::lock_guard blokada(mutex_);
        // The cookbook's words may come before or after this point. Earlier ones are picked up
        // here; later ones are passed on by UstawSlowaKsiazki, which then finds pisowniaWatku_
        // set.
        pisowniaWatku_ = pisownia;
        if (slowaKsiazki_)
            pisownia->UstawSlowaKsiazki(slowaKsiazki_);
    }
    // Runs in the window's event loop, since it changes members used there without a lock. With no
    // dictionary pisownia_ stays null and Ocen answers Dobre.
    QMetaObject::invokeMethod(
        this,
        [this, pisownia, foldery, slowa = uzytkownika.Slowa()] {
            if (!pisownia->MaSlownik()) {
                Q_EMIT BrakSlownika(QString::fromUtf16(
                    u"Nie znaleziono słownika polskiego (pakiet hunspell-pl): pisownia nie "
                    u"jest sprawdzana"));
                return;
            }
            pisownia_ = pisownia;
            uzytkownika_->Wczytaj();
            znane_.clear();
            czekajace_.clear();
            Q_EMIT Zmieniono();
        },
        Qt::QueuedConnection);
    for (;;) {
        std::vector<QString> slowa;
        std::shared_ptr<const SlowaKsiazki> ksiazka;
        int pokolenie = 0;
        {
            std::unique_lock blokada(mutex_);
            // The condition is tested before sleeping too, so work that came during the last batch
            // is not missed.
            sygnal_.wait(blokada, [this] { return koniec_ || !kolejka_.empty() || nowaKsiazka_; });
            if (koniec_)
                return;
            if (nowaKsiazka_) {
                nowaKsiazka_ = false;
                ksiazka = slowaKsiazki_;
            }
            // Read under the same lock as the words are taken, so the number belongs to exactly
            // this batch.
            pokolenie = pokolenie_;
            // 150 queued words go out as 64, 64 and 22, with koniec_ checked before each batch.
            while (!kolejka_.empty() && slowa.size() < Partia) {
                slowa.push_back(std::move(kolejka_.front()));
                kolejka_.pop_front();
            }
        }
        // Done without the lock, so Ocen can go on queueing meanwhile.
        if (ksiazka) {
            std::vector<QString> skladniki = PrzygotujSkladniki(*pisownia, *ksiazka);
            QMetaObject::invokeMethod(
                this,
                [this, skladniki = std::move(skladniki)] { Q_EMIT SlowaSkladnikow(skladniki); },
                Qt::QueuedConnection);
        }
        // Woken for the cookbook's words alone.
        if (slowa.empty())
            continue;
        QHash<QString, bool> wyniki;
        for (const QString& s : slowa)
            wyniki.insert(s, pisownia->Bledne(s));
        QMetaObject::invokeMethod(
            this, [this, wyniki, pokolenie] { Przyjmij(wyniki, pokolenie); }, Qt::QueuedConnection);
    }
}

void KorektorPisowni::Przyjmij(const QHash<QString, bool>& wyniki, int pokolenie) {
    // Judged before the words or the dictionaries changed: asked again meanwhile.
    if (pokolenie != pokolenie_)
        return;
    bool przyjete = false;
    for (auto it = wyniki.cbegin(); it != wyniki.cend(); ++it) {
        // Asked before a change that made every answer stale: asked again.
        if (!czekajace_.remove(it.key()))
            continue;
        znane_.insert(it.key(), it.value());
        przyjete = true;
    }
    // One signal for the whole batch, and none if nothing in it was still awaited.
    if (przyjete)
        Q_EMIT Sprawdzono();
}

void KorektorPisowni::UstawWlaczone(bool wlaczone) {
    if (wlaczone_ == wlaczone)
        return;
    // The verdicts in znane_ are kept, so switching back on needs no new judging.
    wlaczone_ = wlaczone;
    Q_EMIT Zmieniono();
}

KorektorPisowni::Ocena KorektorPisowni::Ocen(const QString& slowo) {
    if (!Aktywny() || ignorowane_.contains(slowo))
        return Ocena::Dobre;
    const auto it = znane_.constFind(slowo);
    if (it != znane_.cend())
        return *it ? Ocena::Bledne : Ocena::Dobre;
    // A word asked about again before its answer comes is queued only once.
    if (!czekajace_.contains(slowo)) {
        czekajace_.insert(slowo);
        {
            std::lock_guard blokada(mutex_);
            kolejka_.push_back(slowo);
        }
        sygnal_.notify_one();
    }
    return Ocena::Czeka;
}

QStringList KorektorPisowni::Propozycje(const QString& slowo) const {
    return pisownia_ ? pisownia_->Propozycje(slowo, 5) : QStringList();
}

Wynik KorektorPisowni::DodajDoSlownika(const QString& slowo) {
    if (!uzytkownika_)
        return {};
    const Wynik w = uzytkownika_->Dodaj(slowo);
    // If the file could not be written, the word stays marked and nothing else changes.
    if (!w)
        return w;
    if (pisownia_)
        pisownia_->DodajSlowoUzytkownika(slowo);
    // Every spelling of it in other letter cases too; answers on the way are stale.
    NowePokolenie();
    // After adding "kurkuma", a known "Kurkuma" or "KURKUMA" also stops being misspelt, without
    // asking the worker.
    for (auto it = znane_.begin(); it != znane_.end(); ++it)
        if (it.key().compare(slowo, Qt::CaseInsensitive) == 0)
            it.value() = false;
    Q_EMIT Zmieniono();
    return w;
}

void KorektorPisowni::NowePokolenie() {
    // Must be emptied together with the queue: a word left here but no longer queued would stay
    // Czeka for good, as Ocen would not queue it again. Call it without holding mutex_, which is
    // locked below.
    czekajace_.clear();
    std::lock_guard blokada(mutex_);
    kolejka_.clear();
    ++pokolenie_;
}

void KorektorPisowni::Ignoruj(const QString& slowo) {
    // znane_ keeps its verdict, so after ZapomnijIgnorowane the word is marked again at once.
    ignorowane_.insert(slowo);
    Q_EMIT Zmieniono();
}

void KorektorPisowni::ZapomnijIgnorowane() {
    if (ignorowane_.isEmpty())
        return;
    ignorowane_.clear();
    Q_EMIT Zmieniono();
}

void KorektorPisowni::UstawSlowaKsiazki(std::shared_ptr<const SlowaKsiazki> slowa) {
    {
        std::lock_guard blokada(mutex_);
        slowaKsiazki_ = slowa;
        nowaKsiazka_ = true;
        if (pisowniaWatku_)
            pisowniaWatku_->UstawSlowaKsiazki(slowa);
        // Raised in the same lock that hands over the words, so a batch taken from now on is
        // judged with them.
        ++pokolenie_;
    }
    sygnal_.notify_one();
    // Before the dictionary is in, nothing was judged.
    if (!pisownia_)
        return;
    // Only a misspelt word can become the cookbook's own; answers on the way are stale.
    czekajace_.clear();
    {
        // The worker may have taken old words between the two locks, already with the new number.
        // Przyjmij drops their answers, as czekajace_ no longer lists them.
        std::lock_guard blokada(mutex_);
        kolejka_.clear();
    }
    // Words judged correct stay so and are kept; only those with the value true are erased and
    // asked about anew.
    for (auto it = znane_.begin(); it != znane_.end();)
        it = it.value() ? znane_.erase(it) : std::next(it);
    Q_EMIT Zmieniono();
}

std::vector<QString> KorektorPisowni::PrzygotujSkladniki(const Pisownia& pisownia,
                                                         const SlowaKsiazki& slowa) {
    std::vector<QString> wynik;
    for (const SlowaKsiazki::SlowoSkladnikow& s : slowa.SlowaSkladnikow()) {
        // The words come most used first, so the limit cuts off the rarest.
        if (wynik.size() >= NajwiecejSlowSkladnikow)
            break;
        // Read from the search cache a word has lost its Polish letters ("maka"): the
        // dictionary's word with them stands in, when it knows one.
        const QString slowo = s.Slowo == s.Zlozone ? pisownia.Pisana(s.Slowo) : s.Slowo;
        // Two entries can end as one word, as when "maka" becomes "mąka" and "mąka" is listed too;
        // the first keeps its place in the order.
        if (std::find(wynik.begin(), wynik.end(), slowo) == wynik.end())
            wynik.push_back(slowo);
    }
    return wynik;
}
