#pragma once

#include <QHash>
#include <QString>

#include <atomic>
#include <vector>

class PamiecSzukania;

// The cookbook's own vocabulary: in how many recipes each word appears (name, ingredients,
// method, source), compared as the search folds it (letter case and Polish diacritics
// aside), and the words of the ingredients with the number of recipes using them.
class SlowaKsiazki {
public:
    // A word in this many recipes belongs to the cookbook.
    static constexpr int ProgWlasnych = 3;

    // Counts one recipe's texts (as written, or folded as the search cache keeps them).
    // zlozone: the texts are folded already.
    void DodajPrzepis(const QString& nazwa, const QString& skladniki, const QString& tresc,
                      const QString& zrodlo, bool zlozone = false);
    // Counted from the search cache's entries (its folded texts); stops early as ZPlikow.
    static SlowaKsiazki ZPamieci(const PamiecSzukania& pamiec,
                                 const std::atomic<bool>* przerwij = nullptr);
    // Counted by reading every recipe file below the recipe folder; stops early (with what
    // was counted) when przerwij becomes true.
    static SlowaKsiazki ZPlikow(const QString& folderPrzepisow,
                                const std::atomic<bool>* przerwij = nullptr);

    int Przepisow() const { return przepisow_; }
    // In how many recipes the word appears.
    int PrzepisowZeSlowem(const QString& slowo) const;
    bool Wlasne(const QString& slowo) const { return PrzepisowZeSlowem(slowo) >= ProgWlasnych; }

    struct SlowoSkladnikow {
        QString Slowo;   // as most recipes write it, lower case (folded when read from the cache)
        QString Zlozone; // folded for comparing
        int Przepisow = 0;
    };
    // The ingredients' words (units included), the most used first, equal counts by the
    // folded word.
    std::vector<SlowoSkladnikow> SlowaSkladnikow() const;

private:
    struct Skladnik {
        int Przepisow = 0;
        QHash<QString, int> Pisownie;
    };
    int przepisow_ = 0;
    QHash<QString, int> slowa_;
    QHash<QString, Skladnik> skladniki_;
};
