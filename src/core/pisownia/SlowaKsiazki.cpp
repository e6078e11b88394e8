/*
 * Counts in how many recipes each word occurs, and separately how the words of the ingredients are
 * spelt. ZPamieci and ZPlikow gather recipes from the search cache or from files and pass each to
 * DodajPrzepis, the one place where the counts grow. Both tables are keyed by the folded word, so
 * lookups have to fold theirs too.
 */
#include "pisownia/SlowaKsiazki.h"

#include "pamiec/PamiecSzukania.h"
#include "pisownia/SlowaTekstu.h"
#include "przepisy/PlikPrzepisu.h"
#include "szukanie/WielkoscLiter.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

void SlowaKsiazki::DodajPrzepis(const QString& nazwa, const QString& skladniki,
                                const QString& tresc, const QString& zrodlo, bool zlozone) {
    auto zloz = [zlozone](const QString& s) { return zlozone ? s : ZlozDoSzukania(s); };
    ++przepisow_;
    // The set makes a word count once per recipe, however often and in whichever of the four texts
    // it occurs.
    QSet<QString> wPrzepisie;
    for (const QString* tekst : {&nazwa, &skladniki, &tresc, &zrodlo})
        for (const QString& s : TekstySlow(*tekst))
            wPrzepisie.insert(zloz(s));
    for (const QString& s : std::as_const(wPrzepisie))
        ++slowa_[s];

    // Each recipe adds one spelling per folded word: if it writes both "mąka" and "maka", the
    // later one replaces the earlier. The counts in Pisownie therefore add up to Przepisow.
    QHash<QString, QString> wSkladnikach;
    for (const QString& s : TekstySlow(skladniki, true))
        wSkladnikach.insert(zloz(s), s.toLower());
    for (auto it = wSkladnikach.cbegin(); it != wSkladnikach.cend(); ++it) {
        Skladnik& sk = skladniki_[it.key()];
        ++sk.Przepisow;
        ++sk.Pisownie[it.value()];
    }
}

SlowaKsiazki SlowaKsiazki::ZPamieci(const PamiecSzukania& pamiec,
                                    const std::atomic<bool>* przerwij) {
    SlowaKsiazki slowa;
    auto tekst = [](std::string_view t) {
        return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    };
    const PlikPamieci& mapa = pamiec.Mapa();
    for (std::size_t i = 0; i < mapa.Wpisow(); ++i) {
        if (!pamiec.MapowanyAktualny(i))
            continue;
        // The flag is looked at only at multiples of 1024, to keep the loop cheap. Stopping here
        // leaves out the entries of Nowe() as well.
        if (przerwij && i % 1024 == 0 && przerwij->load())
            return slowa;
        QString nazwa = tekst(mapa.Tekst(PamNazwa, i));
        // Drops the four characters of the extension, which would otherwise be counted as a word
        // of the recipe.
        nazwa.chop(nazwa.endsWith(QStringLiteral(".txt")) ? 4 : 0);
        slowa.DodajPrzepis(nazwa, tekst(mapa.Tekst(PamSkladniki, i)),
                           tekst(mapa.Tekst(PamTresc, i)), tekst(mapa.Tekst(PamZrodlo, i)), true);
    }
    for (const auto& [klucz, wpis] : pamiec.Nowe()) {
        QString nazwa = QString::fromStdString(wpis.NazwaPorownania);
        nazwa.chop(nazwa.endsWith(QStringLiteral(".txt")) ? 4 : 0);
        slowa.DodajPrzepis(nazwa, QString::fromStdString(wpis.Sekcje.Skladniki),
                           QString::fromStdString(wpis.Sekcje.Tresc),
                           QString::fromStdString(wpis.Sekcje.Zrodlo), true);
    }
    return slowa;
}

SlowaKsiazki SlowaKsiazki::ZPlikow(const QString& folderPrzepisow,
                                   const std::atomic<bool>* przerwij) {
    SlowaKsiazki slowa;
    QDirIterator it(folderPrzepisow, {QStringLiteral("*.txt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (przerwij && przerwij->load())
            break;
        const QString plik = it.next();
        // The iterator's name filter ignores letter case, so names such as "X.TXT" get this far
        // and are turned away here.
        if (!plik.endsWith(QStringLiteral(".txt")))
            continue;
        const WynikWczytania w = WczytajPlikPrzepisu(plik, true);
        // A file that could not be read adds nothing, not even to the number of recipes.
        if (w.Stan != WynikWczytania::Wczytany)
            continue;
        // These texts are not folded yet, so DodajPrzepis folds them for the keys and the
        // spellings keep their Polish letters, unlike those from ZPamieci.
        slowa.DodajPrzepis(QFileInfo(plik).completeBaseName(), w.Dane.Skladniki, w.Dane.Tresc,
                           w.Dane.Zrodlo);
    }
    return slowa;
}

int SlowaKsiazki::PrzepisowZeSlowem(const QString& slowo) const {
    // The word is folded like the keys, so any spelling finds the same count; an unknown word
    // gives 0 and is not added to the table.
    return slowa_.value(ZlozDoSzukania(slowo), 0);
}

std::vector<SlowaKsiazki::SlowoSkladnikow> SlowaKsiazki::SlowaSkladnikow() const {
    std::vector<SlowoSkladnikow> wynik;
    wynik.reserve(static_cast<std::size_t>(skladniki_.size()));
    for (auto it = skladniki_.cbegin(); it != skladniki_.cend(); ++it) {
        QString najczestsza;
        // Starting below any real count lets the first spelling win. On a tie the smaller string
        // is taken, as the hash's order is not fixed. With "mąka" in 5 recipes and "maka" in 2 the
        // result is "mąka" with 7 recipes.
        int ile = -1;
        for (auto p = it->Pisownie.cbegin(); p != it->Pisownie.cend(); ++p)
            if (p.value() > ile || (p.value() == ile && p.key() < najczestsza)) {
                najczestsza = p.key();
                ile = p.value();
            }
        wynik.push_back({najczestsza, it.key(), it->Przepisow});
    }
    // Folded words are unique keys, so the second comparison settles every tie and the order is
    // the same on each run.
    std::sort(wynik.begin(), wynik.end(), [](const SlowoSkladnikow& a, const SlowoSkladnikow& b) {
        if (a.Przepisow != b.Przepisow)
            return a.Przepisow > b.Przepisow;
        return a.Zlozone < b.Zlozone;
    });
    return wynik;
}
