#include "przepisy/SkanowanieDrzewa.h"

#include "ListaKatalogu.h"
#include "pliki/Porzadki.h"
#include "pliki/ZapisAtomowy.h"
#include "przepisy/ListowanieZWyprzedzeniem.h"
#include "przepisy/OznaczeniaWezlow.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <set>
#include <utility>

namespace {

// The real path of a folder, or an empty text when it cannot be resolved.
QString PrawdziwaSciezka(const QString& folder) {
    return QFileInfo(folder).canonicalFilePath();
}

// True when the path is the folder or lies below it.
bool WFolderze(const QString& sciezka, const QString& folder) {
    return sciezka == folder ||
           (sciezka.startsWith(folder) &&
            (folder.endsWith(QLatin1Char('/')) || sciezka.at(folder.size()) == QLatin1Char('/')));
}

class Skaner {
public:
    Skaner(DrzewoPrzepisow& drzewo, const OpcjeSkanu& opcje, const QString& korzen)
        : drzewo_(drzewo), opcje_(opcje), korzen_(PrawdziwaSciezka(korzen)) {}

    // A link to a folder is followed only when it stays in the recipe folder and leads
    // neither to the folder holding it nor to one above: the whole disk or a loop would
    // become the tree, and commands on it would reach files that are not the cookbook's.
    bool WolnoWejsc(const QString& folder, const QString& nazwa) const {
        const QString cel = PrawdziwaSciezka(folder + nazwa);
        const QString tutaj = PrawdziwaSciezka(folder);
        if (cel.isEmpty() || tutaj.isEmpty() || korzen_.isEmpty())
            return false;
        return WFolderze(cel, korzen_) && !WFolderze(tutaj, cel);
    }

    void Katalog(const QString& folder, int rodzic, quint64 urz, quint64 wezel) {
        // The folders on the way down: entering one again would never end.
        if (!naDrodze_.insert({urz, wezel}).second)
            return;
        Wnetrze(folder, rodzic);
        naDrodze_.erase({urz, wezel});
    }

    void Wnetrze(const QString& folder, int rodzic) {
        const QString zSeparatorem =
            folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
        struct Podfolder {
            QString Nazwa;
            quint64 Urz;
            quint64 Wezel;
            int Znaki;
        };
        std::vector<Podfolder> podfoldery;
        std::vector<std::pair<QString, int>> kolejnosc; // name, and -1 for a recipe
        bool porzucone = false;
        const auto zWpisem = [&](const WpisKatalogu& w) {
            int znaki = w.NazwaNieznana ? ZnakNazwaNieznana : 0;
            if (w.Folder) {
                // A link inside is followed once in the whole scan, and never to a folder
                // on the way down to it.
                if (w.Dowiazanie &&
                    (!WolnoWejsc(zSeparatorem, w.Nazwa) ||
                     naDrodze_.count({w.Urzadzenie, w.Wezel}) ||
                     !przezLinki_.insert({w.Urzadzenie, w.Wezel}).second))
                    znaki |= ZnakDowiazanieNaZewnatrz;
                kolejnosc.emplace_back(w.Nazwa, static_cast<int>(podfoldery.size()));
                podfoldery.push_back({w.Nazwa, w.Urzadzenie, w.Wezel, znaki});
                return true;
            }
            if (ZapisAtomowy::CzyNazwaTymczasowa(w.Nazwa))
                porzucone = true;
            if (w.Nazwa.size() > 4 && w.Nazwa.endsWith(QLatin1String(".txt"))) {
                // A name in an unknown encoding cannot be opened again: it is listed, marked,
                // and never read.
                if (znaki && opcje_.Filtr)
                    wynik.Oznaczone.append(zSeparatorem + w.Nazwa);
                else if (znaki)
                    kolejnosc.emplace_back(w.Nazwa, -1 - znaki);
                else if (!opcje_.Filtr || opcje_.Filtr->PasujeWpis(zSeparatorem, w))
                    kolejnosc.emplace_back(w.Nazwa, -1);
            }
            ++wynik.LiczbaPlikow;
            if (opcje_.Postep && !opcje_.Postep(wynik.LiczbaPlikow)) {
                wynik.Przerwany = true;
                return false;
            }
            return true;
        };
        ListowanieZWyprzedzeniem* wyprzedzenie =
            opcje_.Wyprzedzenie ? opcje_.Wyprzedzenie : wyprzedzenie_.get();
        const bool wylistowany = wyprzedzenie ? wyprzedzenie->Listuj(zSeparatorem, zWpisem)
                                              : ListujKatalog(zSeparatorem, zWpisem, opcje_.StanPlikow);
        // A folder that cannot be read (no permission, a path longer than the system takes)
        // is named, never dropped in silence.
        if (!wylistowany)
            wynik.Pominiete.append(zSeparatorem);
        // A save a crash cut short left its temporary file; a sync tool would spread it.
        if (porzucone)
            UsunPorzuconeTymczasowe(zSeparatorem);
        // Nodes keep the file system's order of the entries; sorting comes after.
        for (const auto& [nazwa, folderNr] : kolejnosc) {
            if (wynik.Przerwany)
                return;
            if (folderNr < 0) {
                const int przepis =
                    drzewo_.Dodaj(rodzic, nazwa.left(nazwa.size() - 4), WezelPrzepis);
                if (folderNr < -1) {
                    drzewo_.UstawZnaki(przepis, -1 - folderNr);
                    wynik.Oznaczone.append(zSeparatorem + nazwa);
                } else if (CzyPlikKonfliktu(nazwa)) {
                    drzewo_.UstawZnaki(przepis, ZnakKonfliktSynchronizacji);
                }
                ++wynik.LiczbaPrzepisow;
                continue;
            }
            const Podfolder& p = podfoldery[static_cast<std::size_t>(folderNr)];
            const int kategoria = drzewo_.Dodaj(rodzic, p.Nazwa, WezelKategoria);
            ++wynik.LiczbaKategorii;
            if (p.Znaki) {
                // Shown as one marked row: nothing below it is read.
                drzewo_.UstawZnaki(kategoria, p.Znaki);
                wynik.Oznaczone.append(zSeparatorem + p.Nazwa);
                if (opcje_.Filtr) {
                    drzewo_.Usun(kategoria);
                    --wynik.LiczbaKategorii;
                }
                continue;
            }
            Katalog(zSeparatorem + p.Nazwa, kategoria, p.Urz, p.Wezel);
            if (opcje_.Filtr && drzewo_.Dzieci(kategoria).empty()) {
                drzewo_.Usun(kategoria);
                --wynik.LiczbaKategorii;
            }
        }
    }

    WynikSkanu wynik;
    // Lists ahead on other threads, when the scan looks at every file.
    std::unique_ptr<ListowanieZWyprzedzeniem> wyprzedzenie_;

private:
    DrzewoPrzepisow& drzewo_;
    const OpcjeSkanu& opcje_;
    QString korzen_;
    std::set<std::pair<quint64, quint64>> naDrodze_;
    std::set<std::pair<quint64, quint64>> przezLinki_;
};

} // namespace

WynikSkanu SkanujKatalog(DrzewoPrzepisow& drzewo, const QString& folder, int rodzic,
                         const OpcjeSkanu& opcje, const QString& folderPrzepisow) {
    Skaner s(drzewo, opcje, folderPrzepisow.isEmpty() ? folder : folderPrzepisow);
    quint64 urz = 0, wezel = 0;
    if (!TozsamoscKatalogu(folder, urz, wezel))
        return s.wynik;
    // A look at every file costs far more than matching it: worth other threads.
    if (opcje.StanPlikow && !opcje.Wyprzedzenie && ListowanieZWyprzedzeniem::Watkow() > 1)
        s.wyprzedzenie_ = std::make_unique<ListowanieZWyprzedzeniem>(
            folder, true, ListowanieZWyprzedzeniem::Watkow());
    s.Katalog(folder, rodzic, urz, wezel);
    return s.wynik;
}

WynikSkanu WczytajDrzewo(DrzewoPrzepisow& drzewo, const QString& folderPrzepisow,
                         const OpcjeSkanu& opcje) {
    drzewo.Wyczysc();
    WynikSkanu w = SkanujKatalog(drzewo, folderPrzepisow, DrzewoPrzepisow::Korzen, opcje);
    drzewo.Sortuj(opcje.Klucze);
    return w;
}
