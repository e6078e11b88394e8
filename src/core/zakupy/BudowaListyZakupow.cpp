/*
 * Turns the ingredient texts of the recipes on a shopping list into headed, sorted groups of
 * lines. WczytajPrzepisyZakupow reads the recipes and works out their factors; its result is the
 * input of ZbudujListeZakupow, which hands each recipe to one Zbieranie. That object adds up the
 * lines with a quantity, keeps the others as written, and gives out finished lines once all
 * recipes are in. The order of recipes matters, since the first line of a sum fixes its name, unit
 * and category.
 */
#include "zakupy/BudowaListyZakupow.h"

#include "przepisy/PlikPrzepisu.h"
#include "skalowanie/Ilosc.h"
#include "skalowanie/Jednostka.h"
#include "skalowanie/SkalowaniePrzepisu.h"
#include "skalowanie/WierszSkladnika.h"
#include "zakupy/PorownanieSkladnikow.h"

#include <QCollator>
#include <QDir>
#include <QLocale>

#include <algorithm>
#include <map>

namespace {

// Reads up to the terminating zero, so the argument has to be a zero-terminated literal.
QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// Ingredients of one name in units of one kind, added up.
struct Suma {
    // Empty for a line such as "2 cebule", where the counted unit is the name.
    QString KluczNazwy;
    QString Nazwa;
    // "Masło: 200 g": the name stands before the quantity.
    bool NazwaNaPoczatku = false;
    // The unit of the first line; a later line joins only if its own unit converts to this one.
    Jednostka Miara;
    QString TekstJednostki;
    // Grams and millilitres for mass and volume, else in Miara.
    double Od = 0;
    // The two ends are added separately: 100-150 g and 200-250 g give 300-400 g.
    double Do = 0;
    bool Zakres = false;
    // Counts lines, not recipes: two lines of one recipe make it 2, while Przepisy holds that
    // recipe once.
    int Wierszy = 0;
    QStringList Przepisy;
    QString Kategoria;
};

// A line without a quantity, kept as written.
struct LuznyWiersz {
    QString Tekst;
    QString KluczPrzepisu;
    QString Kategoria;
};

// A line of the result before it is put into its group.
struct Gotowy {
    WierszListy Wiersz;
    // Besides sorting, this name decides the aisle in ZbudujListeZakupow.
    QString NazwaDoPorzadku;
    QString Kategoria;
};

bool Punktor(QChar z) {
    return z == QLatin1Char('*') || z == QLatin1Char('-') || z == QChar(0x2022) ||
           z == QChar(0x2013) || z.isSpace();
}

// Takes off a whole run of bullets, dashes and blanks, so "- * Sól" gives "Sól" and a line of
// nothing but bullets gives an empty text.
QString BezPunktora(const QString& t) {
    qsizetype i = 0;
    while (i < t.size() && Punktor(t[i]))
        ++i;
    return t.mid(i).trimmed();
}

// "*Masło: " gives "Masło"; a start without a name before its separator gives nothing.
QString NazwaZPoczatku(const QString& poczatek) {
    static const char16_t* const Separatory[] = {u" - ", u" – ", u": "};
    // Separators are tried in the order of the array, not of their place in the text: "A: b - c"
    // is cut at " - " and gives "A: b". The first one found settles the result, even when the name
    // before it is empty.
    for (const char16_t* s : Separatory) {
        const qsizetype i = poczatek.indexOf(QStringView(s));
        if (i >= 0)
            return BezPunktora(poczatek.left(i));
    }
    return {};
}

// The key is split at the native separator: with "/" as separator, "Ciasta/Serniki/Sernik" gives
// "Ciasta", and a key of one part lies in no category.
QString KategoriaKlucza(const QString& klucz) {
    const QStringList czesci = klucz.split(QDir::separator());
    return czesci.size() > 1 ? czesci.first() : GrupaBezKategorii;
}

// A comment in the first line need not hold for the lines added to it, so it is kept only while
// the sum is a single line.
QString NazwaZapisu(const Suma& s) {
    return s.Wierszy > 1 ? NazwaBezKomentarza(s.Nazwa) : s.Nazwa;
}

// The sum as a cook writes it: "500 g mąki", "1,2 kg mąki", "3 szklanki mleka", "Masło: 400 g".
QString TekstSumy(const Suma& s) {
    Ilosc ilosc;
    ilosc.Zakres = s.Zakres;
    ilosc.Laczenie = QStringLiteral("-");
    QString jednostka;
    bool doCalych = false;
    const RodzajJednostki rodzaj = s.Miara.Rodzaj();
    if (rodzaj == RodzajJednostki::Masa || rodzaj == RodzajJednostki::Objetosc) {
        // The lower end alone chooses the unit, and both ends share it: 900-1200 g stays in grams,
        // 1200-1500 g becomes kilograms.
        const bool duza = s.Od >= 1000;
        const bool masa = rodzaj == RodzajJednostki::Masa;
        jednostka = duza ? (masa ? QStringLiteral("kg") : QStringLiteral("l"))
                         : (masa ? QStringLiteral("g") : QStringLiteral("ml"));
        ilosc.Od = duza ? s.Od / 1000 : s.Od;
        ilosc.Do = duza ? s.Do / 1000 : s.Do;
        doCalych = !duza;
    } else {
        ilosc.Od = s.Od;
        ilosc.Do = s.Do;
        // The form of the unit follows the number, so Od and Do must be set before this call.
        jednostka = s.Miara.Zapis(s.TekstJednostki, ilosc.LiczbaDlaOdmiany(1, false));
    }
    // The recipe factors are already in the sums, put there by DodajSkladnik.
    QString ile = ilosc.Zapis(1, doCalych);
    if (!jednostka.isEmpty())
        ile += QLatin1Char(' ') + jednostka;
    const QString nazwa = NazwaZapisu(s);
    if (nazwa.isEmpty())
        return ile;
    return s.NazwaNaPoczatku ? nazwa + QStringLiteral(": ") + ile : ile + QLatin1Char(' ') + nazwa;
}

QString KluczMiary(const Suma& s);

// Which ingredient a sum is of: its name, or for "2 cebule" the counted unit that names it.
QString KluczSkladnika(const Suma& s) {
    // The "#" keeps a key made from a unit apart from an ingredient name that compares the same.
    return s.KluczNazwy.isEmpty() ? QLatin1Char('#') + KluczMiary(s) : s.KluczNazwy;
}

// What tells a sum's unit apart in its key: the kind, or the counted unit itself.
QString KluczMiary(const Suma& s) {
    switch (s.Miara.Rodzaj()) {
    case RodzajJednostki::Masa:
        return QStringLiteral("g");
    case RodzajJednostki::Objetosc:
        return QStringLiteral("ml");
    case RodzajJednostki::Liczona:
        return KluczPorownania(s.Miara.Nazwa());
    case RodzajJednostki::Brak:
        break;
    }
    return {};
}

// Gathers lines in order of arrival; a new Suma starts only when none with the same name key takes
// the unit. Call Wiersze after the last DodajPrzepis, because a later line can still change a sum
// and the need for recipe names beside it.
class Zbieranie {
public:
    void DodajPrzepis(const PrzepisZakupow& p) {
        // Fresh for each call, so a repeated line is dropped within one recipe but listed again
        // for the next.
        QStringList luzneTegoPrzepisu;
        for (QString wiersz : p.Skladniki.split(QLatin1Char('\n'))) {
            // The parser below gets the untrimmed line, so the "\r" of a Windows line ending has
            // to go first.
            if (wiersz.endsWith(QLatin1Char('\r')))
                wiersz.chop(1);
            const QString czysty = wiersz.trimmed();
            // Headings of the markup ("==Ciasto") name no ingredient.
            if (czysty.isEmpty() || czysty.startsWith(QStringLiteral("==")))
                continue;
            if (const auto w = WierszSkladnika::Rozbierz(wiersz)) {
                DodajSkladnik(*w, p);
                continue;
            }
            const QString tekst = BezPunktora(czysty);
            const QString klucz = KluczPorownania(tekst);
            if (tekst.isEmpty() || luzneTegoPrzepisu.contains(klucz))
                continue;
            luzneTegoPrzepisu.append(klucz);
            luzne_.push_back({tekst, p.Klucz, KategoriaKlucza(p.Klucz)});
        }
    }

    std::vector<Gotowy> Wiersze() const {
        // Counted before any text is written, because a sum needs to know whether another one has
        // its ingredient. Butter in grams and again in millilitres counts 2, and both lines then
        // name their recipes.
        std::map<QString, int> ileNazw;
        for (const Suma& s : sumy_)
            ++ileNazw[KluczSkladnika(s)];
        std::vector<Gotowy> wynik;
        for (const Suma& s : sumy_) {
            QString tekst = TekstSumy(s);
            // The same ingredient in units that do not add up: whose each part is.
            if (ileNazw[KluczSkladnika(s)] > 1) {
                QStringList nazwy;
                for (const QString& k : s.Przepisy)
                    nazwy << NazwaPrzepisuZKlucza(k);
                tekst += QStringLiteral(" (") + nazwy.join(QStringLiteral(", ")) +
                         QLatin1Char(')');
            }
            // A sum without a name is sorted by its unit, so "2 cebule" still finds its place.
            const QString nazwa = NazwaBezKomentarza(s.Nazwa);
            // The key leaves out the quantity and the recipes, so a tick survives when 200 g grows
            // to 400 g. The "s|" and "l|" starts keep sums and loose lines from sharing a key.
            wynik.push_back({{tekst, QStringLiteral("s|") + s.KluczNazwy + QLatin1Char('|') +
                                         KluczMiary(s)},
                             nazwa.isEmpty() ? s.Miara.Nazwa() : nazwa,
                             s.Kategoria});
        }
        // The recipe is part of this key, with "/" between levels on every platform, so the same
        // words in two recipes are ticked separately.
        for (const LuznyWiersz& l : luzne_)
            wynik.push_back({{l.Tekst + QStringLiteral(" (") +
                                  NazwaPrzepisuZKlucza(l.KluczPrzepisu) + QLatin1Char(')'),
                              QStringLiteral("l|") + KluczPorownania(l.Tekst) + QLatin1Char('|') +
                                  QDir::fromNativeSeparators(l.KluczPrzepisu)},
                             l.Tekst,
                             l.Kategoria});
        return wynik;
    }

private:
    void DodajSkladnik(const WierszSkladnika& w, const PrzepisZakupow& p) {
        QString nazwa = w.Reszta.trimmed();
        bool naPoczatku = false;
        // Nothing after the quantity means the name may stand before it, as in "Masło: 200 g".
        if (nazwa.isEmpty()) {
            nazwa = NazwaZPoczatku(w.Poczatek);
            naPoczatku = !nazwa.isEmpty();
        }
        const QString klucz = KluczPorownania(nazwa);
        const RodzajJednostki rodzaj = w.Miara.Rodzaj();
        const bool wPodstawowej =
            rodzaj == RodzajJednostki::Masa || rodzaj == RodzajJednostki::Objetosc;
        // Brings mass and volume to grams and millilitres along with the scaling: 0.5 kg at factor
        // 2 has the multiplier 2000 and adds 1000 g.
        const double mnoznik = p.Czynnik * (wPodstawowej ? w.Miara.WPodstawowej() : 1.0);
        Suma* suma = nullptr;
        for (Suma& s : sumy_)
            if (s.KluczNazwy == klucz && w.Miara.Przelicz(1, s.Miara).has_value()) {
                suma = &s;
                break;
            }
        if (!suma) {
            Suma nowa;
            nowa.KluczNazwy = klucz;
            nowa.Nazwa = nazwa;
            nowa.NazwaNaPoczatku = naPoczatku;
            nowa.Miara = w.Miara;
            nowa.TekstJednostki = w.TekstJednostki;
            nowa.Kategoria = KategoriaKlucza(p.Klucz);
            sumy_.push_back(nowa);
            // Taken after push_back, which may move the elements; for the same reason the pointer
            // must not outlive this call.
            suma = &sumy_.back();
        }
        suma->Od += w.Ile.Od * mnoznik;
        suma->Do += w.Ile.Do * mnoznik;
        suma->Zakres = suma->Zakres || w.Ile.Zakres;
        ++suma->Wierszy;
        if (!suma->Przepisy.contains(p.Klucz))
            suma->Przepisy.append(p.Klucz);
    }

    std::vector<Suma> sumy_;
    std::vector<LuznyWiersz> luzne_;
};

// Numeric mode compares digits as numbers, so "2" comes before "10".
QCollator PolskiPorzadek() {
    QCollator kolator{QLocale(QLocale::Polish, QLocale::Poland)};
    kolator.setCaseSensitivity(Qt::CaseInsensitive);
    kolator.setNumericMode(true);
    return kolator;
}

// Equal names are ordered by the shown text, and lines equal in both keep the order in which they
// were gathered.
void Posortuj(std::vector<Gotowy>& wiersze, const QCollator& kolator) {
    std::stable_sort(wiersze.begin(), wiersze.end(), [&](const Gotowy& a, const Gotowy& b) {
        const int n = kolator.compare(a.NazwaDoPorzadku, b.NazwaDoPorzadku);
        if (n != 0)
            return n < 0;
        return kolator.compare(a.Wiersz.Tekst, b.Wiersz.Tekst) < 0;
    });
}

// Copies the lines in the order given, so Posortuj has to run first.
GrupaListy Grupa(const QString& nazwa, const std::vector<Gotowy>& wiersze) {
    GrupaListy g{nazwa, {}};
    for (const Gotowy& w : wiersze)
        g.Wiersze.push_back(w.Wiersz);
    return g;
}

} // namespace

// A key without a separator is returned whole; split gives at least one part even for an empty
// key, so last() has something to return.
QString NazwaPrzepisuZKlucza(const QString& klucz) {
    return klucz.split(QDir::separator()).last();
}

std::vector<GrupaListy> ZbudujListeZakupow(const std::vector<PrzepisZakupow>& przepisy,
                                           PorzadekZakupow porzadek,
                                           const std::vector<DzialSklepu>& dzialy) {
    Zbieranie zbieranie;
    for (const PrzepisZakupow& p : przepisy)
        zbieranie.DodajPrzepis(p);
    const QCollator kolator = PolskiPorzadek();
    std::vector<GrupaListy> grupy;
    if (porzadek == PorzadekZakupow::Dzialy) {
        // One place more than there are aisles: with 3 aisles, index 3 takes the lines for which
        // DzialSkladnika gives a negative number.
        std::vector<std::vector<Gotowy>> wDzialach(dzialy.size() + 1);
        // Wiersze returns a new vector, so moving its elements out leaves the gathered sums as
        // they were.
        for (Gotowy& g : zbieranie.Wiersze()) {
            const int d = DzialSkladnika(dzialy, g.NazwaDoPorzadku);
            wDzialach[d < 0 ? dzialy.size() : std::size_t(d)].push_back(std::move(g));
        }
        for (std::size_t d = 0; d < wDzialach.size(); ++d) {
            if (wDzialach[d].empty())
                continue;
            Posortuj(wDzialach[d], kolator);
            grupy.push_back(Grupa(d < dzialy.size() ? dzialy[d].Nazwa : GrupaInne, wDzialach[d]));
        }
        return grupy;
    }
    std::vector<std::pair<QString, std::vector<Gotowy>>> kategorie;
    for (Gotowy& g : zbieranie.Wiersze()) {
        auto k = std::find_if(kategorie.begin(), kategorie.end(),
                              [&](const auto& para) { return para.first == g.Kategoria; });
        if (k == kategorie.end()) {
            kategorie.push_back({g.Kategoria, {}});
            // push_back may invalidate the iterator, so it is taken anew.
            k = kategorie.end() - 1;
        }
        k->second.push_back(std::move(g));
    }
    std::stable_sort(kategorie.begin(), kategorie.end(), [&](const auto& a, const auto& b) {
        // Recipes outside every category close the list.
        if ((a.first == GrupaBezKategorii) != (b.first == GrupaBezKategorii))
            return b.first == GrupaBezKategorii;
        return kolator.compare(a.first, b.first) < 0;
    });
    for (auto& [nazwa, wiersze] : kategorie) {
        Posortuj(wiersze, kolator);
        grupy.push_back(Grupa(nazwa, wiersze));
    }
    return grupy;
}

PrzepisyZakupow WczytajPrzepisyZakupow(const ListaZakupow& lista, bool dodawajGwiazdke,
                                       const QString& folderPrzepisow) {
    PrzepisyZakupow wynik;
    for (const PozycjaZakupow& p : lista.Pozycje()) {
        const WynikWczytania wczytany = WczytajPrzepis(p.Klucz, dodawajGwiazdke, folderPrzepisow);
        // Tested before the general failure below, since a file that was not opened gets its own
        // message with the key. Either failure skips just this recipe, and the loop goes on.
        if (wczytany.Stan == WynikWczytania::NieOtwarty) {
            wynik.Bledy.Potem(
                OpisBledu::ZTekstu(T(u"Nie ma takiego przepisu: ") + p.Klucz));
            continue;
        }
        if (!wczytany.Udany()) {
            wynik.Bledy.Potem(OpisBledu::ZTekstu(wczytany.Tekst));
            continue;
        }
        double czynnik = p.Liczba;
        if (p.NaPorcje) {
            const std::optional<double> porcje = LiczbaPorcji(wczytany.Dane.IlePorcji);
            if (!porcje) {
                wynik.Bledy.Potem(OpisBledu::ZTekstu(
                    T(u"Przepis nie podaje liczby porcji, nie można go przeliczyć na porcje: ") +
                    p.Klucz));
                continue;
            }
            // 6 portions wanted from a recipe for 4 give the factor 1.5.
            czynnik = p.Liczba / *porcje;
        }
        wynik.Przepisy.push_back({p.Klucz, wczytany.Dane.Skladniki, czynnik});
    }
    return wynik;
}
