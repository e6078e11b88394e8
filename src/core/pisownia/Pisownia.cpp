/*
 * Decides whether a word is misspelt and finds replacements for it, combining the dictionary with
 * the user's words and the cookbook's vocabulary. Bledne asks these sources in turn, and Sprawdz
 * runs it over whole texts, adding Propozycje for what it marks. ZPolskimiLiterami is the shared
 * core: it tries Polish letters in place of plain ones and keeps the variants the dictionary
 * accepts. The mutex guards the user's words and the pointer to the vocabulary, while the
 * dictionary pointer is set only on construction and read without it.
 */
#include "pisownia/Pisownia.h"

#include "pisownia/SlowaKsiazki.h"
#include "pisownia/SlowaTekstu.h"
#include "pisownia/SlownikHunspell.h"

#include <functional>

namespace {

// The Polish letters a plain one may stand for when typed without diacritics.
QString Zamienniki(QChar c) {
    switch (c.unicode()) {
    case u'a':
        return QStringLiteral("ą");
    case u'c':
        return QStringLiteral("ć");
    case u'e':
        return QStringLiteral("ę");
    case u'l':
        return QStringLiteral("ł");
    case u'n':
        return QStringLiteral("ń");
    case u'o':
        return QStringLiteral("ó");
    case u's':
        return QStringLiteral("ś");
    case u'z':
        return QStringLiteral("żź");
    case u'A':
        return QStringLiteral("Ą");
    case u'C':
        return QStringLiteral("Ć");
    case u'E':
        return QStringLiteral("Ę");
    case u'L':
        return QStringLiteral("Ł");
    case u'N':
        return QStringLiteral("Ń");
    case u'O':
        return QStringLiteral("Ó");
    case u'S':
        return QStringLiteral("Ś");
    case u'Z':
        return QStringLiteral("ŻŹ");
    default:
        return {};
    }
}

// Words typed without Polish letters rarely miss more than this many.
constexpr int NajwiecejZmian = 3;
// Caps the search for variants, whose cost grows with the number of replaceable letters: ten such
// places already give 10 + 45 + 120 = 175 combinations for one to three changes, and more if one
// is a z, which has two replacements.
constexpr qsizetype NajdluzszeSlowo = 40;

} // namespace

Pisownia::Pisownia(std::shared_ptr<const SlownikHunspell> slownik) : slownik_(std::move(slownik)) {}

Pisownia::~Pisownia() = default;

void Pisownia::UstawSlowaKsiazki(std::shared_ptr<const SlowaKsiazki> slowa) {
    std::lock_guard blokada(mutex_);
    ksiazka_ = std::move(slowa);
}

void Pisownia::UstawSlowaUzytkownika(const QStringList& slowa) {
    // One lock covers both clearing and refilling, so no other thread finds the set half full.
    std::lock_guard blokada(mutex_);
    uzytkownika_.clear();
    for (const QString& s : slowa)
        uzytkownika_.insert(s.toLower());
}

void Pisownia::DodajSlowoUzytkownika(const QString& slowo) {
    std::lock_guard blokada(mutex_);
    uzytkownika_.insert(slowo.toLower());
}

bool Pisownia::Bledne(const QString& slowo) const {
    if (!slownik_ || slowo.isEmpty())
        return false;
    // The pointer is copied under the lock and used after it is released. The copy keeps this
    // vocabulary alive even if UstawSlowaKsiazki replaces it meanwhile, and the slower lookups do
    // not hold up other threads.
    std::shared_ptr<const SlowaKsiazki> ksiazka;
    {
        std::lock_guard blokada(mutex_);
        if (uzytkownika_.contains(slowo.toLower()))
            return false;
        ksiazka = ksiazka_;
    }
    if (slownik_->Poprawne(slowo))
        return false;
    // The vocabulary compares folded words, so "maka" counts as the cookbook's own wherever "mąka"
    // is common. The second condition keeps it marked, because a variant with Polish letters
    // exists; a word without such a variant is accepted.
    if (ksiazka && ksiazka->Wlasne(slowo) && ZPolskimiLiterami(slowo).isEmpty())
        return false;
    return true;
}

QStringList Pisownia::ZPolskimiLiterami(const QString& slowo) const {
    if (!slownik_ || slowo.size() > NajdluzszeSlowo)
        return {};
    std::vector<qsizetype> miejsca;
    for (qsizetype i = 0; i < slowo.size(); ++i)
        if (!Zamienniki(slowo[i]).isEmpty())
            miejsca.push_back(i);
    const int n = static_cast<int>(miejsca.size());
    QStringList wynik;
    QString wariant = slowo;
    // Every choice of exactly `zostalo` more places after `od`, each with each of its letters.
    std::function<void(int, int)> wybierz = [&](int od, int zostalo) {
        if (zostalo == 0) {
            if (slownik_->Poprawne(wariant) && !wynik.contains(wariant))
                wynik << wariant;
            return;
        }
        // Stops where too few places would remain for the changes still due: with four places and
        // three changes the first can only be at index 0 or 1.
        for (int i = od; i <= n - zostalo; ++i) {
            const qsizetype m = miejsca[static_cast<std::size_t>(i)];
            const QChar stara = wariant[m];
            for (QChar nowa : Zamienniki(stara)) {
                wariant[m] = nowa;
                wybierz(i + 1, zostalo - 1);
            }
            // The plain letter must be back before the next place is tried, or its change would
            // leak into variants meant to have fewer.
            wariant[m] = stara;
        }
    };
    // More changes are tried only while fewer have found nothing, so once "mąka" turns up for
    // "maka", the two-change "mąką" is not looked at. The count starts at 1, so the word itself is
    // never a result.
    for (int zmian = 1; zmian <= NajwiecejZmian && zmian <= n && wynik.isEmpty(); ++zmian)
        wybierz(0, zmian);
    return wynik;
}

QString Pisownia::Pisana(const QString& zlozone) const {
    // Takes the first variant that passes. "mąka" ends like "maka" and is accepted, "cebulą" for
    // "cebula" is passed over, and a changed ending such as ć is fine. An empty word has no
    // variants, so back() is not reached for it.
    for (const QString& w : ZPolskimiLiterami(zlozone)) {
        const QChar ostatnia = w.back();
        if (ostatnia == zlozone.back() ||
            (ostatnia != QChar(u'ą') && ostatnia != QChar(u'ę')))
            return w;
    }
    return zlozone;
}

QStringList Pisownia::Propozycje(const QString& slowo, int ile) const {
    if (!slownik_)
        return {};
    QStringList wynik = ZPolskimiLiterami(slowo);
    // "Śmietany" beside "śmietany" offers nothing new.
    for (const QString& p : slownik_->Propozycje(slowo))
        if (!wynik.contains(p, Qt::CaseInsensitive))
            wynik << p;
    // Cutting comes last and from the end, so the dictionary's suggestions go before the variants
    // with Polish letters.
    if (wynik.size() > ile)
        wynik.resize(ile);
    return wynik;
}

std::vector<Pisownia::BladPisowni> Pisownia::Sprawdz(const QStringList& teksty,
                                                     int propozycji) const {
    std::vector<BladPisowni> bledy;
    QSet<QString> widziane;
    for (const QString& tekst : teksty)
        for (const QString& slowo : TekstySlow(tekst)) {
            if (widziane.contains(slowo))
                continue;
            // Noted before the check, so correct words are not looked up again either. The
            // comparison minds letter case: "Maka" and "maka" are reported separately.
            widziane.insert(slowo);
            if (Bledne(slowo))
                bledy.push_back({slowo, Propozycje(slowo, propozycji)});
        }
    return bledy;
}
