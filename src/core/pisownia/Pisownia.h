#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <vector>

class SlowaKsiazki;
class SlownikHunspell;

// Tells misspelt words of recipes and what to write instead. A word is misspelt when the
// dictionary does not know it, the user's dictionary does not hold it and it is not one of
// the cookbook's own words, unless it is only a known word typed without its Polish letters
// ("maka" is marked even where "mąka" fills the cookbook). Without a dictionary nothing is
// misspelt. Safe to use from several threads.
class Pisownia {
public:
    explicit Pisownia(std::shared_ptr<const SlownikHunspell> slownik = nullptr);
    ~Pisownia();

    bool MaSlownik() const { return slownik_ != nullptr; }
    void UstawSlowaKsiazki(std::shared_ptr<const SlowaKsiazki> slowa);
    void UstawSlowaUzytkownika(const QStringList& slowa);
    void DodajSlowoUzytkownika(const QString& slowo);

    bool Bledne(const QString& slowo) const;
    // The dictionary's words that differ from slowo only by Polish letters put in place of
    // plain ones ("maka" → "mąka", "Ugotowac" → "Ugotować"), those with the fewest changes.
    QStringList ZPolskimiLiterami(const QString& slowo) const;
    // How a word the search cache keeps folded ("maka") is written: the dictionary's word
    // with its Polish letters ("mąka"), unless they only change the ending into ą or ę,
    // which makes another case of the same word ("cebula", not "cebulą"); else the word.
    QString Pisana(const QString& zlozone) const;
    // At most ile suggestions: the word with its Polish letters first, then the dictionary's.
    QStringList Propozycje(const QString& slowo, int ile = 5) const;

    struct BladPisowni {
        QString Slowo;
        QStringList Propozycje;
        bool operator==(const BladPisowni&) const = default;
    };
    // Each misspelt word of the texts once, in the order it first appears.
    std::vector<BladPisowni> Sprawdz(const QStringList& teksty, int propozycji = 5) const;

private:
    std::shared_ptr<const SlownikHunspell> slownik_;
    mutable std::mutex mutex_;
    std::shared_ptr<const SlowaKsiazki> ksiazka_;
    QSet<QString> uzytkownika_;
};
