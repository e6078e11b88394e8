#include "szukanie/SzukaniePrzepisow.h"

#include "przepisy/SkanowanieDrzewa.h"
#include "szukanie/WarunekSzukania.h"

#include <QDir>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

struct PlikDoZbadania {
    int Wezel;
    QString Sciezka;
    QString Nazwa;
};

void ZbierzPrzepisy(const DrzewoPrzepisow& d, int rodzic, const QString& folder,
                    std::vector<PlikDoZbadania>& pliki) {
    for (int w : d.Dzieci(rodzic)) {
        if (d.Rodzaj(w) == WezelPrzepis) {
            const QString nazwa = d.Tekst(w) + QStringLiteral(".txt");
            pliki.push_back({w, folder + nazwa, nazwa});
        } else {
            ZbierzPrzepisy(d, w, folder + d.Tekst(w) + QDir::separator(), pliki);
        }
    }
}

// Copies the kept recipes with the categories above them; the order stays the tree's.
int Przepisz(const DrzewoPrzepisow& z, int rodzicZ, const std::vector<char>& zachowany,
             DrzewoPrzepisow& do_, int rodzicDo, WynikSzukania& wynik) {
    int zachowanych = 0;
    for (int w : z.Dzieci(rodzicZ)) {
        if (z.Rodzaj(w) == WezelPrzepis) {
            if (zachowany[static_cast<std::size_t>(w)]) {
                do_.Dodaj(rodzicDo, z.Tekst(w), WezelPrzepis);
                ++wynik.LiczbaPrzepisow;
                ++zachowanych;
            }
            continue;
        }
        const int kategoria = do_.Dodaj(rodzicDo, z.Tekst(w), WezelKategoria);
        if (Przepisz(z, w, zachowany, do_, kategoria, wynik) == 0) {
            do_.Usun(kategoria);
            continue;
        }
        ++wynik.LiczbaKategorii;
        ++zachowanych;
    }
    return zachowanych;
}

} // namespace

WynikSzukania SzukajPrzepisow(const QString& folderPrzepisow, const ZapytanieSzukania& zapytanie,
                              const OpcjeSzukania& opcje) {
    WynikSzukania wynik;
    std::atomic<bool> przerwij = false;
    const auto przerwano = [&](int zbadanych) {
        if (!przerwij && opcje.Postep && !opcje.Postep(zbadanych))
            przerwij = true;
        return przerwij.load();
    };

    DrzewoPrzepisow pelne;
    OpcjeSkanu skan;
    // While listing only a cancel is looked for; the count is of files examined.
    skan.Postep = [&](int) { return !przerwano(0); };
    const WynikSkanu spis = WczytajDrzewo(pelne, folderPrzepisow, skan);
    if (spis.Przerwany) {
        wynik.Przerwany = true;
        return wynik;
    }
    const WarunekSzukania warunek(zapytanie);
    if (warunek.Pusty()) {
        wynik.Drzewo = std::move(pelne);
        wynik.LiczbaPrzepisow = spis.LiczbaPrzepisow;
        wynik.LiczbaKategorii = spis.LiczbaKategorii;
        return wynik;
    }

    std::vector<PlikDoZbadania> pliki;
    const QChar s = QDir::separator();
    const QString folder = folderPrzepisow.endsWith(s) || folderPrzepisow.endsWith(QLatin1Char('/'))
                               ? folderPrzepisow
                               : folderPrzepisow + s;
    ZbierzPrzepisy(pelne, DrzewoPrzepisow::Korzen, folder, pliki);

    std::vector<char> zachowany(static_cast<std::size_t>(pelne.Pojemnosc()), 0);
    std::atomic<std::size_t> nastepny = 0;
    std::atomic<int> zbadanych = 0;
    const auto badaj = [&](bool zglaszaj) {
        for (;;) {
            if (przerwij)
                return;
            const std::size_t i = nastepny++;
            if (i >= pliki.size())
                return;
            const PlikDoZbadania& p = pliki[i];
            zachowany[static_cast<std::size_t>(p.Wezel)] = warunek.Pasuje(p.Sciezka, p.Nazwa);
            const int ile = ++zbadanych;
            if (zglaszaj && przerwano(ile))
                return;
        }
    };
    const unsigned rdzenie = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t watkow =
        std::clamp<std::size_t>(opcje.Watki > 0 ? static_cast<std::size_t>(opcje.Watki) : rdzenie,
                                1, std::max<std::size_t>(1, pliki.size()));
    std::vector<std::thread> pomocnicy;
    for (std::size_t i = 1; i < watkow; ++i)
        pomocnicy.emplace_back(badaj, false);
    badaj(true);
    for (std::thread& t : pomocnicy)
        t.join();
    if (przerwij || przerwano(zbadanych)) {
        wynik.Przerwany = true;
        return wynik;
    }
    Przepisz(pelne, DrzewoPrzepisow::Korzen, zachowany, wynik.Drzewo, DrzewoPrzepisow::Korzen,
             wynik);
    return wynik;
}
