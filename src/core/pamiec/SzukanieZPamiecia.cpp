/*
 * Answers a phrase search from the cache in two ways. SzukajSprawdzajac lets WczytajDrzewo walk
 * the folders and ask FiltrPamieci which recipes to keep, checking entries against the disk on the
 * way; SzukajWPamieci walks the cache's own entries and has BudowaDrzewa rebuild the branches from
 * their keys. In both, DopasowaniePamieci is made from the map and the phrase and then asked by
 * index, while entries outside the map are tested singly.
 */
#include "pamiec/SzukanieZPamiecia.h"

#include "pamiec/DopasowaniePamieci.h"
#include "pamiec/PamiecSzukania.h"
#include "przepisy/ListowanieZWyprzedzeniem.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "szukanie/WarunekSzukania.h"

#include <QDir>
#include <QHash>

#include <optional>

namespace {

WynikSzukania Przerwane() {
    WynikSzukania w;
    w.Przerwany = true;
    return w;
}

// Keeps a recipe by its checked entry; a file that cannot be read still has its name.
class FiltrPamieci : public FiltrPrzepisow {
public:
    FiltrPamieci(PamiecSzukania& pamiec, const WarunekSzukania& warunek,
                 const DopasowaniePamieci& dopasowanie)
        : pamiec_(pamiec), warunek_(warunek), dopasowanie_(dopasowanie) {}
    // With no state from a listing, it is taken from the disk here, so both ways in end in
    // PasujeWpis. folder has to end with a separator, as the name is simply put behind it.
    bool Pasuje(const QString& folder, const QString& nazwa) override {
        StanPliku stan;
        StanPlikuNaDysku(folder + nazwa, stan);
        WpisKatalogu w;
        w.Nazwa = nazwa;
        w.Stan = stan;
        return PasujeWpis(folder, w);
    }
    bool PasujeWpis(const QString& folder, const WpisKatalogu& wpis) override {
        // Three outcomes: an index into the map, answered by dopasowanie_; an entry outside it,
        // tested now; or neither, and then the name alone can match, if the query looks in names
        // at all.
        const PamiecSzukania::Uchwyt u =
            pamiec_.Sprawdz(przedrostek_.Klucz(pamiec_, folder, wpis.Nazwa), wpis.Nazwa, wpis.Stan);
        if (u.Mapowany >= 0)
            return dopasowanie_.Pasuje(static_cast<std::size_t>(u.Mapowany));
        if (u.Nowy)
            return DopasowaniePamieci::Pasuje(*u.Nowy, warunek_);
        return warunek_.Zapytanie().WNazwach && warunek_.NazwaPasuje(wpis.Nazwa);
    }

private:
    PamiecSzukania& pamiec_;
    const WarunekSzukania& warunek_;
    const DopasowaniePamieci& dopasowanie_;
    PrzedrostekKlucza przedrostek_;
};

// Builds the kept recipes' branches from their keys.
class BudowaDrzewa {
public:
    explicit BudowaDrzewa(WynikSzukania& wynik) : wynik_(wynik) {}
    // Walks the key folder by folder and adds a category the first time its whole path turns up.
    // With / as the separator, "A/B/Zupa.xyz" makes A, then B under A, then the leaf "Zupa", its
    // last four characters cut off.
    void Dodaj(const QString& klucz) {
        int rodzic = DrzewoPrzepisow::Korzen;
        qsizetype od = 0;
        for (;;) {
            const qsizetype ukosnik = klucz.indexOf(QDir::separator(), od);
            if (ukosnik < 0)
                break;
            const QString sciezka = klucz.left(ukosnik);
            auto it = kategorie_.find(sciezka);
            if (it == kategorie_.end()) {
                it = kategorie_.insert(sciezka, wynik_.Drzewo.Dodaj(rodzic, klucz.mid(od, ukosnik - od),
                                                                    WezelKategoria));
                ++wynik_.LiczbaKategorii;
            }
            rodzic = *it;
            od = ukosnik + 1;
        }
        wynik_.Drzewo.Dodaj(rodzic, klucz.mid(od).chopped(4), WezelPrzepis);
        ++wynik_.LiczbaPrzepisow;
    }

private:
    WynikSzukania& wynik_;
    QHash<QString, int> kategorie_;
};

} // namespace

WynikSzukania SzukajSprawdzajac(PamiecSzukania& pamiec, const ZapytanieSzukania& zapytanie,
                                const OpcjeSzukania& opcje) {
    if (zapytanie.Fraza.isEmpty())
        return SzukajPrzepisow(pamiec.FolderPrzepisow(), zapytanie, opcje);
    // Looking at every file is most of the work: other threads start on it while this one
    // checks the cache file and searches its texts.
    std::optional<ListowanieZWyprzedzeniem> listowanie;
    if (ListowanieZWyprzedzeniem::Watkow() > 1)
        listowanie.emplace(pamiec.FolderPrzepisow(), true, ListowanieZWyprzedzeniem::Watkow());
    if (!pamiec.Wczytana())
        pamiec.Wczytaj();
    // Marks are not needed here, but must not pile up.
    pamiec.SprawdzOznaczone();
    const WarunekSzukania warunek(zapytanie);
    const DopasowaniePamieci dopasowanie(pamiec.Mapa(), warunek);
    FiltrPamieci filtr(pamiec, warunek, dopasowanie);
    OpcjeSkanu skan;
    skan.Filtr = &filtr;
    skan.StanPlikow = true;
    // The scan gets a bare pointer, so listowanie has to live until WczytajDrzewo returns.
    skan.Wyprzedzenie = listowanie ? &*listowanie : nullptr;
    if (opcje.Postep)
        skan.Postep = opcje.Postep;
    pamiec.ZacznijPrzeglad();
    WynikSzukania wynik;
    const WynikSkanu w = WczytajDrzewo(wynik.Drzewo, pamiec.FolderPrzepisow(), skan);
    // A scan cut short has not seen every recipe, so it must leave before UsunNiewidziane, which
    // would take the unseen ones for gone.
    if (w.Przerwany)
        return Przerwane();
    pamiec.UsunNiewidziane({});
    wynik.LiczbaPrzepisow = w.LiczbaPrzepisow;
    wynik.LiczbaKategorii = w.LiczbaKategorii;
    wynik.Pominiete = w.Pominiete;
    pamiec.ZapamietajPominiete(pamiec.FolderPrzepisow(), w.Pominiete);
    return wynik;
}

WynikSzukania SzukajWPamieci(PamiecSzukania& pamiec, const ZapytanieSzukania& zapytanie,
                             const OpcjeSzukania& opcje) {
    if (zapytanie.Fraza.isEmpty())
        return SzukajPrzepisow(pamiec.FolderPrzepisow(), zapytanie, opcje);
    pamiec.SprawdzOznaczone();
    const WarunekSzukania warunek(zapytanie);
    const DopasowaniePamieci dopasowanie(pamiec.Mapa(), warunek);
    WynikSzukania wynik;
    BudowaDrzewa budowa(wynik);
    const PlikPamieci& mapa = pamiec.Mapa();
    for (std::size_t i = 0; i < mapa.Wpisow(); ++i) {
        // Progress is reported at entries 0, 4096, 8192 and so on; a false answer drops the
        // half-built tree.
        if (opcje.Postep && i % 4096 == 0 && !opcje.Postep(static_cast<int>(i)))
            return Przerwane();
        // Asked in this order, an entry that is no longer current cannot answer with its old text.
        if (pamiec.MapowanyAktualny(i) && dopasowanie.Pasuje(i)) {
            const std::string_view k = mapa.Klucz(i);
            budowa.Dodaj(QString::fromUtf8(k.data(), static_cast<qsizetype>(k.size())));
        }
    }
    for (const auto& [klucz, wpis] : pamiec.Nowe())
        if (DopasowaniePamieci::Pasuje(wpis, warunek))
            budowa.Dodaj(QString::fromUtf8(klucz.data(), static_cast<qsizetype>(klucz.size())));
    // Entries of the map and of Nowe() were added one group after the other, so the order is made
    // only here.
    wynik.Drzewo.Sortuj();
    wynik.Pominiete = pamiec.Pominiete();
    return wynik;
}
