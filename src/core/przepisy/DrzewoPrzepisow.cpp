/*
 * Keeps the cookbook's categories and recipes as numbered slots in one list, with the links
 * between them stored as numbers in both directions: each slot names its parent and lists its
 * children. Changes to the structure must keep both sides in step. Paths and levels are found by
 * climbing the parents, while lookups go down through the children. Sorting only rearranges the
 * lists of children, so a node's number survives it.
 */
#include "przepisy/DrzewoPrzepisow.h"

#include "przepisy/KluczeSortowania.h"

#include <QCollator>
#include <QDir>
#include <QLocale>

#include <algorithm>

namespace {

// One collator per thread: QCollator sets itself up lazily and is not to be shared.
const QCollator& KolacjaPolska() {
    thread_local const QCollator kolacja = [] {
        QCollator k(QLocale(QLocale::Polish, QLocale::Poland));
        k.setCaseSensitivity(Qt::CaseInsensitive);
        k.setNumericMode(true);
        return k;
    }();
    return kolacja;
}

// Comparisons may return any positive or negative number; this brings them to 1, 0 or -1.
int Znak(int wynik) {
    return (wynik > 0) - (wynik < 0);
}

} // namespace

int PorownajTeksty(const QString& a, const QString& b) {
    return Znak(KolacjaPolska().compare(a, b));
}

int DrzewoCompare(const WezelDrzewa& a, const WezelDrzewa& b) {
    const bool ka = a.Rodzaj == WezelKategoria;
    const bool kb = b.Rodzaj == WezelKategoria;
    if (ka != kb)
        return ka ? -1 : 1;
    // "Zupa" and "zupa" collate as equal, so the codes decide: Z (90) comes before z (122).
    const int wynik = PorownajTeksty(a.Tekst, b.Tekst);
    // Names equal but for letter case keep one order on every disk.
    return wynik != 0 ? wynik : Znak(a.Tekst.compare(b.Tekst));
}

void DrzewoPrzepisow::Wyczysc() {
    w_.clear();
    glowne_.clear();
}

int DrzewoPrzepisow::Dodaj(int rodzic, const QString& tekst, int rodzaj) {
    const int nr = static_cast<int>(w_.size());
    // The slot is added before the parent's list is fetched: growing w_ may move all nodes, and a
    // reference taken earlier would dangle.
    w_.push_back(WezelDrzewa{tekst, rodzaj, rodzic, {}, false, 0});
    DzieciZmienne(rodzic).push_back(nr);
    return nr;
}

void DrzewoPrzepisow::Odlacz(int wezel) {
    std::vector<int>& rodzenstwo = DzieciZmienne(Rodzic(wezel));
    // The node must still be in its parent's list, since erasing at end() is undefined. A node
    // already removed must therefore not be passed here again.
    rodzenstwo.erase(std::find(rodzenstwo.begin(), rodzenstwo.end(), wezel));
}

// Walks the subtree with its own stack instead of recursion. The slots stay in w_, marked and
// emptied, because erasing them would shift the numbers of all later nodes.
void DrzewoPrzepisow::Usun(int wezel) {
    Odlacz(wezel);
    std::vector<int> doUsuniecia{wezel};
    while (!doUsuniecia.empty()) {
        const int w = doUsuniecia.back();
        doUsuniecia.pop_back();
        WezelDrzewa& n = w_[Idx(w)];
        n.Usuniety = true;
        doUsuniecia.insert(doUsuniecia.end(), n.Dzieci.begin(), n.Dzieci.end());
        n.Dzieci.clear();
        n.Dzieci.shrink_to_fit();
        n.Tekst.clear();
    }
}

// Detaching comes first, as it finds the old list through the parent number that is then
// overwritten. The new parent must not lie inside the moved node: that would close a loop of
// parents, and the climbs to the root would never end.
void DrzewoPrzepisow::Przenies(int wezel, int nowyRodzic) {
    Odlacz(wezel);
    w_[Idx(wezel)].Rodzic = nowyRodzic;
    DzieciZmienne(nowyRodzic).push_back(wezel);
}

int DrzewoPrzepisow::Poziom(int wezel) const {
    int poziom = 0;
    for (int r = Rodzic(wezel); r != Korzen; r = Rodzic(r))
        ++poziom;
    return poziom;
}

int DrzewoPrzepisow::Pozycja(int wezel) const {
    const std::vector<int>& rodzenstwo = Dzieci(Rodzic(wezel));
    return static_cast<int>(std::find(rodzenstwo.begin(), rodzenstwo.end(), wezel) -
                            rodzenstwo.begin());
}

bool DrzewoPrzepisow::JestWewnatrz(int wezel, int przodek) const {
    for (int r = wezel; r != Korzen; r = Rodzic(r))
        if (r == przodek)
            return true;
    // The climb stops before it compares with the root, so the root as ancestor is answered here:
    // everything lies within it.
    return przodek == Korzen;
}

QString DrzewoPrzepisow::SciezkaWezla(int wezel, QChar separator) const {
    QString s = Tekst(wezel);
    for (int r = Rodzic(wezel); r != Korzen; r = Rodzic(r))
        s = Tekst(r) + separator + s;
    return s;
}

QString DrzewoPrzepisow::Klucz(int wezel) const {
    const QString sciezka = SciezkaWezla(wezel, QDir::separator());
    // The prefix keeps a category and a recipe of the same path apart: "*kat*Zupy" and "Zupy".
    return Rodzaj(wezel) == WezelKategoria ? PrefiksKategorii + sciezka : sciezka;
}

int DrzewoPrzepisow::ZnajdzDziecko(int rodzic, const QString& tekst, int rodzaj) const {
    for (int d : Dzieci(rodzic))
        if (Rodzaj(d) == rodzaj && Tekst(d) == tekst)
            return d;
    return -1;
}

int DrzewoPrzepisow::ZnajdzSciezke(const QString& sciezka, int rodzaj) const {
    const QStringList czesci = sciezka.split(QDir::separator());
    int w = Korzen;
    for (qsizetype i = 0; i < czesci.size(); ++i) {
        const bool ostatnia = i + 1 == czesci.size();
        // Every part but the last must name a category; only the last is matched against the
        // requested kind.
        w = ZnajdzDziecko(w, czesci[i], ostatnia ? rodzaj : WezelKategoria);
        if (w < 0)
            return -1;
    }
    return w;
}

void DrzewoPrzepisow::SortujDzieci(int rodzic, KluczeSortowania* zapamietane) {
    std::vector<int>& d = DzieciZmienne(rodzic);
    if (d.size() < 2)
        return;
    if (zapamietane) {
        // The same order from keys kept between runs.
        std::vector<QByteArrayView> klucze;
        // The views are collected before any is compared, so each must stay valid while later
        // Klucz calls add new keys.
        klucze.reserve(d.size());
        for (int w : d)
            klucze.push_back(zapamietane->Klucz(w_[Idx(w)].Tekst));
        UlozWedlugKluczy(d, [&](std::size_t a, std::size_t b) {
            return QByteArrayView(klucze[a]).compare(klucze[b]);
        });
        return;
    }
    // Collating compares slowly: each name gets its sort key once, and the keys are compared.
    const QCollator& kolacja = KolacjaPolska();
    std::vector<QCollatorSortKey> klucze;
    klucze.reserve(d.size());
    for (int w : d)
        klucze.push_back(kolacja.sortKey(w_[Idx(w)].Tekst));
    // Keys are matched to nodes by position, which holds because d is not changed until the whole
    // order is known.
    UlozWedlugKluczy(d, [&](std::size_t a, std::size_t b) { return klucze[a].compare(klucze[b]); });
}

template <typename Porownaj>
void DrzewoPrzepisow::UlozWedlugKluczy(std::vector<int>& d, Porownaj porownajKlucze) const {
    std::vector<int> kolejnosc(d.size());
    for (std::size_t i = 0; i < d.size(); ++i)
        kolejnosc[i] = static_cast<int>(i);
    // Sorts positions, not nodes, so that the keys need not move along. The last tie falls to the
    // earlier position, so equal siblings keep their order although std::sort alone does not
    // promise it. With d = {7, 4, 9} and the sorted positions {2, 0, 1}, the result is {9, 7, 4}.
    std::sort(kolejnosc.begin(), kolejnosc.end(), [&](int a, int b) {
        const WezelDrzewa& wa = w_[Idx(d[static_cast<std::size_t>(a)])];
        const WezelDrzewa& wb = w_[Idx(d[static_cast<std::size_t>(b)])];
        const bool ka = wa.Rodzaj == WezelKategoria;
        const bool kb = wb.Rodzaj == WezelKategoria;
        if (ka != kb)
            return ka;
        const int k = porownajKlucze(static_cast<std::size_t>(a), static_cast<std::size_t>(b));
        if (k != 0)
            return k < 0;
        const int t = wa.Tekst.compare(wb.Tekst);
        return t != 0 ? t < 0 : a < b;
    });
    std::vector<int> posortowane(d.size());
    for (std::size_t i = 0; i < d.size(); ++i)
        posortowane[i] = d[static_cast<std::size_t>(kolejnosc[i])];
    d = std::move(posortowane);
}

void DrzewoPrzepisow::Sortuj(KluczeSortowania* klucze) {
    // The top level has no slot in w_, so the loop below would miss it.
    SortujDzieci(Korzen, klucze);
    for (std::size_t i = 0; i < w_.size(); ++i)
        if (!w_[i].Usuniety && w_[i].Dzieci.size() > 1)
            SortujDzieci(static_cast<int>(i), klucze);
}

int DrzewoPrzepisow::LiczbaPrzepisow() const {
    return static_cast<int>(std::count_if(w_.begin(), w_.end(), [](const WezelDrzewa& w) {
        // Removed nodes still occupy their slots and keep their kind, so they have to be left out
        // by the mark.
        return !w.Usuniety && w.Rodzaj == WezelPrzepis;
    }));
}

int DrzewoPrzepisow::LiczbaKategorii() const {
    return static_cast<int>(std::count_if(w_.begin(), w_.end(), [](const WezelDrzewa& w) {
        return !w.Usuniety && w.Rodzaj == WezelKategoria;
    }));
}
