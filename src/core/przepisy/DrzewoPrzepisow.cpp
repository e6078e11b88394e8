#include "przepisy/DrzewoPrzepisow.h"

#include <QDir>

#include <algorithm>

namespace {

// UTF-8 bytes order like code points; UTF-16 code units do too, except that surrogates
// (above U+FFFF) must come after U+E000..U+FFFF.
inline uint Waga(char16_t c) {
    if (c >= u'a' && c <= u'z')
        return c - (u'a' - u'A');
    if (c >= 0xD800 && c <= 0xDFFF)
        return c + 0x2000u;
    if (c >= 0xE000)
        return c - 0x800u;
    return c;
}

} // namespace

int PorownajTeksty(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = reinterpret_cast<const char16_t*>(a.constData());
    const char16_t* pb = reinterpret_cast<const char16_t*>(b.constData());
    for (qsizetype i = 0; i < n; ++i) {
        const uint wa = Waga(pa[i]);
        const uint wb = Waga(pb[i]);
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int DrzewoCompare(const WezelDrzewa& a, const WezelDrzewa& b) {
    const bool ka = a.Rodzaj == WezelKategoria;
    const bool kb = b.Rodzaj == WezelKategoria;
    if (ka != kb)
        return ka ? -1 : 1;
    return PorownajTeksty(a.Tekst, b.Tekst);
}

void DrzewoPrzepisow::Wyczysc() {
    w_.clear();
    glowne_.clear();
}

int DrzewoPrzepisow::Dodaj(int rodzic, const QString& tekst, int rodzaj) {
    const int nr = static_cast<int>(w_.size());
    w_.push_back(WezelDrzewa{tekst, rodzaj, rodzic, {}, false, 0});
    DzieciZmienne(rodzic).push_back(nr);
    return nr;
}

void DrzewoPrzepisow::Odlacz(int wezel) {
    std::vector<int>& rodzenstwo = DzieciZmienne(Rodzic(wezel));
    rodzenstwo.erase(std::find(rodzenstwo.begin(), rodzenstwo.end(), wezel));
}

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
        w = ZnajdzDziecko(w, czesci[i], ostatnia ? rodzaj : WezelKategoria);
        if (w < 0)
            return -1;
    }
    return w;
}

void DrzewoPrzepisow::SortujDzieci(int rodzic) {
    std::vector<int>& d = DzieciZmienne(rodzic);
    std::stable_sort(d.begin(), d.end(),
                     [this](int a, int b) { return DrzewoCompare(w_[Idx(a)], w_[Idx(b)]) < 0; });
}

void DrzewoPrzepisow::Sortuj() {
    SortujDzieci(Korzen);
    for (std::size_t i = 0; i < w_.size(); ++i)
        if (!w_[i].Usuniety && w_[i].Dzieci.size() > 1)
            SortujDzieci(static_cast<int>(i));
}

int DrzewoPrzepisow::LiczbaPrzepisow() const {
    return static_cast<int>(std::count_if(w_.begin(), w_.end(), [](const WezelDrzewa& w) {
        return !w.Usuniety && w.Rodzaj == WezelPrzepis;
    }));
}

int DrzewoPrzepisow::LiczbaKategorii() const {
    return static_cast<int>(std::count_if(w_.begin(), w_.end(), [](const WezelDrzewa& w) {
        return !w.Usuniety && w.Rodzaj == WezelKategoria;
    }));
}
