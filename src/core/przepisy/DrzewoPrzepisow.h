#pragma once

#include <QString>

#include <vector>

class KluczeSortowania;

// Node kinds as the tree's image index carries them.
inline constexpr int WezelKategoria = 0;
inline constexpr int WezelPrzepis = 1;

// Marks of a node that commands must not treat as an ordinary category or recipe.
inline constexpr int ZnakDowiazanieNaZewnatrz = 1; // a link out of the cookbook or up to an ancestor, not followed
inline constexpr int ZnakNazwaNieznana = 2;        // a name that is not valid UTF-8
// A sync tool's conflict copy: an ordinary recipe, marked so a person sees it and merges it.
inline constexpr int ZnakKonfliktSynchronizacji = 4;

// One node: its text and kind, and its place among the others. Nothing else is attached:
// the node's file or folder follows from the chain of its ancestors.
struct WezelDrzewa {
    QString Tekst;
    int Rodzaj = WezelKategoria;
    int Rodzic = -1;
    std::vector<int> Dzieci;
    bool Usuniety = false;
    int Znaki = 0; // Znak* bits
};

// The cookbook as a tree of categories and recipes, held in one flat list so that a node's
// number stays the same for its whole life (views keep it as their item id). Number -1
// stands for the invisible root whose children are the top-level nodes.
class DrzewoPrzepisow {
public:
    static constexpr int Korzen = -1;

    void Wyczysc();
    // Adds a node as the last child of the parent (Korzen for the top level).
    int Dodaj(int rodzic, const QString& tekst, int rodzaj);
    // Detaches the node with everything below it.
    void Usun(int wezel);
    // Moves the node with everything below it to the end of another parent's children.
    void Przenies(int wezel, int nowyRodzic);
    void ZmienTekst(int wezel, const QString& tekst) { w_[Idx(wezel)].Tekst = tekst; }
    void UstawZnaki(int wezel, int znaki) { w_[Idx(wezel)].Znaki = znaki; }
    int Znaki(int wezel) const { return w_[Idx(wezel)].Znaki; }

    const WezelDrzewa& Wezel(int wezel) const { return w_[Idx(wezel)]; }
    const std::vector<int>& Dzieci(int wezel) const {
        return wezel == Korzen ? glowne_ : w_[Idx(wezel)].Dzieci;
    }
    int Rodzic(int wezel) const { return w_[Idx(wezel)].Rodzic; }
    int Rodzaj(int wezel) const { return w_[Idx(wezel)].Rodzaj; }
    const QString& Tekst(int wezel) const { return w_[Idx(wezel)].Tekst; }
    // Level of the node, 0 at the top.
    int Poziom(int wezel) const;
    // Position among its siblings.
    int Pozycja(int wezel) const;
    bool Pusty() const { return glowne_.empty(); }
    // How many numbers have been handed out (removed nodes included).
    int Pojemnosc() const { return static_cast<int>(w_.size()); }
    // True when wezel lies below przodek (or is it).
    bool JestWewnatrz(int wezel, int przodek) const;

    // Texts from the top level down to the node, joined by the separator.
    QString SciezkaWezla(int wezel, QChar separator) const;
    // The item key: the native relative path for a recipe, "*kat*" + it for a category.
    QString Klucz(int wezel) const;
    // The node a relative path names (texts joined by the native separator); -1 when none.
    int ZnajdzSciezke(const QString& sciezka, int rodzaj) const;
    // The child of a parent with this text and kind, or -1.
    int ZnajdzDziecko(int rodzic, const QString& tekst, int rodzaj) const;

    // Every level in the tree's order; with klucze the names' sort keys come from there.
    void Sortuj(KluczeSortowania* klucze = nullptr);
    // One parent's children only (after a command changed them).
    void SortujDzieci(int rodzic, KluczeSortowania* klucze = nullptr);

    int LiczbaPrzepisow() const;
    int LiczbaKategorii() const;

private:
    static std::size_t Idx(int wezel) { return static_cast<std::size_t>(wezel); }
    std::vector<int>& DzieciZmienne(int wezel) {
        return wezel == Korzen ? glowne_ : w_[Idx(wezel)].Dzieci;
    }
    void Odlacz(int wezel);
    // Orders siblings: categories first, then by the keys (compared by position in d), then
    // by the characters' codes.
    template <typename Porownaj>
    void UlozWedlugKluczy(std::vector<int>& d, Porownaj porownajKlucze) const;

    std::vector<WezelDrzewa> w_;
    std::vector<int> glowne_;
};

// The tree's order: categories before recipes, then the names in Polish alphabetical order
// (letter case aside, numbers by value: "Zupa 2" before "Zupa 10"); names equal but for
// letter case by their characters' codes. -1, 0 or 1 like a comparison function.
int DrzewoCompare(const WezelDrzewa& a, const WezelDrzewa& b);
// The names alone in Polish alphabetical order; 0 for names differing only in letter case.
int PorownajTeksty(const QString& a, const QString& b);

// The prefix of a category's item key.
inline const QString PrefiksKategorii = QStringLiteral("*kat*");
