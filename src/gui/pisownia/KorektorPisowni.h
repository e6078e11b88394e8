#pragma once

#include "teksty/BladOperacji.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class Pisownia;
class SlowaKsiazki;
class SlownikUzytkownika;

// The window's spelling: the dictionary opened and words judged on a thread of its own, so
// typing never waits for Hunspell. Ocen answers from what is known and queues the rest;
// Sprawdzono tells that answers came. Owns the user's dictionary and the words ignored in
// the open recipe. Without a dictionary, or switched off, nothing is misspelt.
class KorektorPisowni : public QObject {
    Q_OBJECT
public:
    explicit KorektorPisowni(QObject* rodzic = nullptr);
    ~KorektorPisowni() override;

    // Opens the first dictionary the folders hold, then the user's dictionary file.
    void Uruchom(const QStringList& folderySlownikow, const QString& plikUzytkownika);
    // The dictionary is open (false before it is, and when there is none).
    bool MaSlownik() const;
    bool Wlaczone() const { return wlaczone_; }
    void UstawWlaczone(bool wlaczone);
    // Marks show: switched on and a dictionary open.
    bool Aktywny() const { return wlaczone_ && MaSlownik(); }

    enum class Ocena { Dobre, Bledne, Czeka };
    // Never waits: an unknown word is queued and Czeka until Sprawdzono.
    Ocena Ocen(const QString& slowo);
    // Up to five, the word with its Polish letters first.
    QStringList Propozycje(const QString& slowo) const;
    // Into the user's dictionary file; the word is not marked anywhere from now on.
    Wynik DodajDoSlownika(const QString& slowo);
    // Not marked until another recipe is opened.
    void Ignoruj(const QString& slowo);
    void ZapomnijIgnorowane();
    // The cookbook's own words; the words judged misspelt so far are judged again, and the
    // ingredients' words are made ready for completion (SlowaSkladnikow).
    void UstawSlowaKsiazki(std::shared_ptr<const SlowaKsiazki> slowa);
    // At most this many of the ingredients' words are offered.
    static constexpr std::size_t NajwiecejSlowSkladnikow = 3000;

Q_SIGNALS:
    // Answers for queued words came (Ocen no longer says Czeka for them).
    void Sprawdzono();
    // Every word is to be judged again (dictionary opened, switched, words added).
    void Zmieniono();
    // No dictionary was found; the text says so for the status line.
    void BrakSlownika(const QString& tekst);
    // The ingredients' words as recipes write them (Polish letters put back where the
    // search cache lost them), the most used first.
    void SlowaSkladnikow(const std::vector<QString>& slowa);

private:
    void Pracuj(QStringList foldery, QString plikUzytkownika);
    void Przyjmij(const QHash<QString, bool>& wyniki, int pokolenie);
    // Answers on the way become stale.
    void NowePokolenie();
    static std::vector<QString> PrzygotujSkladniki(const Pisownia& pisownia,
                                                   const SlowaKsiazki& slowa);

    std::shared_ptr<Pisownia> pisownia_; // set once on the window's thread
    std::unique_ptr<SlownikUzytkownika> uzytkownika_;
    bool wlaczone_ = true;
    QHash<QString, bool> znane_; // word -> misspelt
    QSet<QString> czekajace_;
    QSet<QString> ignorowane_;

    std::thread watek_;
    mutable std::mutex mutex_;
    std::condition_variable sygnal_;
    std::deque<QString> kolejka_;
    bool koniec_ = false;
    // Raised (under mutex_, on the window's thread) whenever answers judged so far go stale.
    int pokolenie_ = 0;
    std::shared_ptr<Pisownia> pisowniaWatku_;
    std::shared_ptr<const SlowaKsiazki> slowaKsiazki_;
    bool nowaKsiazka_ = false; // the ingredients' words are to be made ready
};
