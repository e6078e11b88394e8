#include "przepisy/SkanowanieDrzewa.h"

#include "ListaKatalogu.h"

#include <QDir>

#include <set>
#include <utility>

namespace {

class Skaner {
public:
    Skaner(DrzewoPrzepisow& drzewo, const OpcjeSkanu& opcje) : drzewo_(drzewo), opcje_(opcje) {}

    void Katalog(const QString& folder, int rodzic, quint64 urz, quint64 wezel) {
        if (!odwiedzone_.insert({urz, wezel}).second)
            return;
        const QString zSeparatorem =
            folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
        struct Podfolder {
            QString Nazwa;
            quint64 Urz;
            quint64 Wezel;
        };
        std::vector<Podfolder> podfoldery;
        std::vector<std::pair<QString, int>> kolejnosc; // name, and -1 for a recipe
        ListujKatalog(zSeparatorem, [&](const WpisKatalogu& w) {
            if (w.Folder) {
                kolejnosc.emplace_back(w.Nazwa, static_cast<int>(podfoldery.size()));
                podfoldery.push_back({w.Nazwa, w.Urzadzenie, w.Wezel});
                return true;
            }
            if (w.Nazwa.size() > 4 && w.Nazwa.endsWith(QLatin1String(".txt")) &&
                (!opcje_.Filtr || opcje_.Filtr->Pasuje(zSeparatorem, w.Nazwa)))
                kolejnosc.emplace_back(w.Nazwa, -1);
            ++wynik.LiczbaPlikow;
            if (opcje_.Postep && !opcje_.Postep(wynik.LiczbaPlikow)) {
                wynik.Przerwany = true;
                return false;
            }
            return true;
        });
        // Nodes keep the file system's order of the entries; sorting comes after.
        for (const auto& [nazwa, folderNr] : kolejnosc) {
            if (wynik.Przerwany)
                return;
            if (folderNr < 0) {
                drzewo_.Dodaj(rodzic, nazwa.left(nazwa.size() - 4), WezelPrzepis);
                ++wynik.LiczbaPrzepisow;
                continue;
            }
            const Podfolder& p = podfoldery[static_cast<std::size_t>(folderNr)];
            const int kategoria = drzewo_.Dodaj(rodzic, p.Nazwa, WezelKategoria);
            ++wynik.LiczbaKategorii;
            Katalog(zSeparatorem + p.Nazwa, kategoria, p.Urz, p.Wezel);
            if (opcje_.Filtr && drzewo_.Dzieci(kategoria).empty()) {
                drzewo_.Usun(kategoria);
                --wynik.LiczbaKategorii;
            }
        }
    }

    WynikSkanu wynik;

private:
    DrzewoPrzepisow& drzewo_;
    const OpcjeSkanu& opcje_;
    std::set<std::pair<quint64, quint64>> odwiedzone_;
};

} // namespace

WynikSkanu SkanujKatalog(DrzewoPrzepisow& drzewo, const QString& folder, int rodzic,
                         const OpcjeSkanu& opcje) {
    Skaner s(drzewo, opcje);
    quint64 urz = 0, wezel = 0;
    if (TozsamoscKatalogu(folder, urz, wezel))
        s.Katalog(folder, rodzic, urz, wezel);
    return s.wynik;
}

WynikSkanu WczytajDrzewo(DrzewoPrzepisow& drzewo, const QString& folderPrzepisow,
                         const OpcjeSkanu& opcje) {
    drzewo.Wyczysc();
    WynikSkanu w = SkanujKatalog(drzewo, folderPrzepisow, DrzewoPrzepisow::Korzen, opcje);
    drzewo.Sortuj();
    return w;
}
