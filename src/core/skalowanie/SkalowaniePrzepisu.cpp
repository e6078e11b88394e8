/*
 * Works out a scaling factor and applies it to the ingredients text. SkalujPrzepis checks the
 * request, gets the factor from the portions, the given number or one ingredient line, and only
 * then copies the recipe and rewrites its ingredients through SkalujSkladniki. Failures return
 * early as a WynikSkalowania holding a BladSkalowania. Line numbers count from 0 over the text
 * split at "\n", the same way in WierszeZIloscia and in the request.
 */
#include "skalowanie/SkalowaniePrzepisu.h"

#include "skalowanie/Odmiana.h"
#include "skalowanie/WierszSkladnika.h"
#include "skalowanie/ZapisLiczby.h"
#include "szukanie/WielkoscLiter.h"

#include <cmath>

namespace {

// Lines of a text split at "\n"; a "\r" before it stays with its line.
QStringList Wiersze(const QString& tekst) {
    return tekst.split(QLatin1Char('\n'));
}

// Removes the "\r" that a CRLF text leaves on each line, so that it does not reach lists and
// messages.
QString BezKonca(QString wiersz) {
    if (wiersz.endsWith(QLatin1Char('\r')))
        wiersz.chop(1);
    return wiersz;
}

// True where a new word may begin: at the start, or after anything but a letter or digit. It keeps
// LiczbaPorcji from reading a number out of the middle of a word.
bool SlowoKonczySie(const QString& t, qsizetype i) {
    return i == 0 || !t[i - 1].isLetterOrNumber();
}

WynikSkalowania Blad(const char* klucz, QStringList argumenty) {
    WynikSkalowania w;
    w.Blad = BladSkalowania{QString::fromLatin1(klucz), std::move(argumenty)};
    return w;
}

QString Lista(const QStringList& wiersze) {
    return wiersze.join(QLatin1Char('\n'));
}

} // namespace

QString SkalujSkladniki(const QString& skladniki, double czynnik) {
    // Returning early keeps the author's spelling; writing the numbers again could change their
    // form even at factor 1.
    if (czynnik == 1)
        return skladniki;
    QStringList wiersze = Wiersze(skladniki);
    // Lines that cannot be parsed are left alone, and a "\r" stays attached to its line, so
    // joining restores the same line breaks.
    for (QString& wiersz : wiersze)
        if (const auto w = WierszSkladnika::Rozbierz(wiersz))
            wiersz = w->Przeskalowany(czynnik);
    return wiersze.join(QLatin1Char('\n'));
}

std::optional<double> LiczbaPorcji(const QString& ilePorcji) {
    // Tries each word start in turn: "dla 4 osób" fails at "dla" and reads 4 at position 4.
    for (qsizetype i = 0; i < ilePorcji.size(); ++i) {
        if (!SlowoKonczySie(ilePorcji, i))
            continue;
        const auto odczyt = Ilosc::Czytaj(ilePorcji, i);
        if (!odczyt)
            continue;
        if (odczyt->Wartosc.Od > 0 && std::isfinite(odczyt->Wartosc.Od))
            return odczyt->Wartosc.Od;
        // The first quantity found decides; after a zero the search does not go on to later
        // numbers.
        return std::nullopt;
    }
    return std::nullopt;
}

std::vector<WierszZIloscia> WierszeZIloscia(const QString& skladniki) {
    std::vector<WierszZIloscia> wynik;
    const QStringList wiersze = Wiersze(skladniki);
    for (int i = 0; i < wiersze.size(); ++i) {
        // The index counts all lines, including those left out here, so Numer can be used directly
        // as ZadanieSkalowania::Wiersz.
        const QString wiersz = BezKonca(wiersze[i]);
        if (WierszSkladnika::Rozbierz(wiersz))
            wynik.push_back({i, wiersz});
    }
    return wynik;
}

namespace {

// The factor of scaling by one ingredient.
WynikSkalowania WedlugSkladnika(const RecipeData& dane, const ZadanieSkalowania& z) {
    const QStringList wiersze = Wiersze(dane.Skladniki);
    QString opisSkladnika = z.Fragment.trimmed();
    std::vector<int> pasujace;
    // A picked line takes precedence over the fragment, which is then not searched for.
    if (z.Wiersz >= 0) {
        // The message counts lines from 1, the request from 0.
        if (z.Wiersz >= wiersze.size())
            return Blad("scl_noMatch", {QString::number(z.Wiersz + 1)});
        pasujace.push_back(z.Wiersz);
        opisSkladnika = BezKonca(wiersze[z.Wiersz]).trimmed();
    } else {
        const QString szukany = ZlozDoSzukania(opisSkladnika);
        // An empty fragment would be contained in every line, so it is refused before the search.
        if (szukany.isEmpty())
            return Blad("scl_badIngredient", {z.Fragment});
        for (int i = 0; i < wiersze.size(); ++i)
            if (ZlozDoSzukania(wiersze[i]).contains(szukany))
                pasujace.push_back(i);
        if (pasujace.empty())
            return Blad("scl_noMatch", {opisSkladnika});
    }
    QStringList bezIlosci;
    QStringList zIloscia;
    std::optional<WierszSkladnika> wybrany;
    for (int i : pasujace) {
        const QString tekst = BezKonca(wiersze[i]);
        const auto w = WierszSkladnika::Rozbierz(tekst);
        // The factor divides by Od, so a line whose quantity is zero is treated like one without
        // any.
        if (w && w->Ile.Od > 0) {
            zIloscia << tekst.trimmed();
            wybrany = w;
        } else {
            bezIlosci << tekst.trimmed();
        }
    }
    // Matching lines without a quantity do no harm as long as exactly one match has one.
    if (zIloscia.size() > 1)
        return Blad("scl_manyMatches", {opisSkladnika, Lista(zIloscia)});
    if (!wybrany)
        return Blad("scl_noQuantity", {opisSkladnika, Lista(bezIlosci)});
    // A bare number counts in the line's own unit when that unit counts things ("6" for
    // "3 jajka"); grams or millilitres are never guessed.
    const bool wJednostceWiersza =
        !z.Miara.Jest() && wybrany->Miara.Rodzaj() == RodzajJednostki::Liczona;
    // For "3 jajka" a bare 6 stays 6; for "500 g" an amount of 1 kg becomes 1000.
    const auto posiadane = wJednostceWiersza ? std::optional<double>(z.Liczba)
                                             : z.Miara.Przelicz(z.Liczba, wybrany->Miara);
    if (!posiadane) {
        QString ilosc = ZapiszLiczbe(z.Liczba);
        if (z.Miara.Jest())
            ilosc += QLatin1Char(' ') + z.Miara.Zapis(z.Miara.Nazwa(), ZaokraglonaLiczba(z.Liczba));
        // Here zIloscia holds exactly one line, the one wybrany came from.
        return Blad("scl_otherKind", {ilosc, zIloscia.first()});
    }
    WynikSkalowania w;
    // A range counts by its lower end: 4 asked of "2-3 jajka" gives 4 / 2 = 2.
    w.Czynnik = *posiadane / wybrany->Ile.Od;
    return w;
}

} // namespace

WynikSkalowania SkalujPrzepis(const RecipeData& dane, const ZadanieSkalowania& zadanie) {
    WynikSkalowania w;
    switch (zadanie.Sposob) {
    case ZadanieSkalowania::NaPorcje: {
        const auto porcje = LiczbaPorcji(dane.IlePorcji);
        if (!porcje)
            return Blad("scl_noPortions", {});
        // Written as a negated comparison so that NaN, which fails every comparison, is refused
        // too.
        if (!(zadanie.Liczba > 0) || !std::isfinite(zadanie.Liczba))
            return Blad("scl_badPortions", {ZapiszLiczbe(zadanie.Liczba)});
        // 6 portions of a recipe for 4 give 6 / 4 = 1.5.
        w.Czynnik = zadanie.Liczba / *porcje;
        // Rounded once, so the noun's form follows the number that is shown; the factor above uses
        // the unrounded one.
        const double ile = ZaokraglonaLiczba(zadanie.Liczba);
        w.Opis = QStringLiteral("Przeliczono na ") + ZapiszLiczbe(ile) + QLatin1Char(' ') +
                 OdmienPoLiczbie({QStringLiteral("porcję"), QStringLiteral("porcje"),
                                  QStringLiteral("porcji"), QStringLiteral("porcji")},
                                 ile) +
                 QStringLiteral(" (przepis podaje ") + ZapiszLiczbe(*porcje) + QLatin1Char(')');
        break;
    }
    case ZadanieSkalowania::Razy:
        // The 1e-9 margin admits a limit that binary arithmetic missed by a hair; NaN fails both
        // comparisons and is refused.
        if (!(zadanie.Liczba >= NajmniejszyMnoznik - 1e-9 &&
              zadanie.Liczba <= NajwiekszyMnoznik + 1e-9))
            return Blad("scl_badFactor", {ZapiszLiczbe(zadanie.Liczba)});
        w.Czynnik = zadanie.Liczba;
        break;
    case ZadanieSkalowania::WedlugSkladnika: {
        if (!(zadanie.Liczba > 0) || !std::isfinite(zadanie.Liczba))
            return Blad("scl_badAmount", {ZapiszLiczbe(zadanie.Liczba)});
        w = WedlugSkladnika(dane, zadanie);
        // A failed result goes back before Dane and Opis are filled in, so callers must check
        // Udany() first.
        if (!w.Udany())
            return w;
        break;
    }
    }
    // Only scaling by portions has set its own text by now; the other two ways show the factor.
    if (w.Opis.isEmpty())
        w.Opis = QStringLiteral("Przeliczono ×") + ZapiszLiczbe(w.Czynnik);
    // Copies the whole recipe and then replaces just the ingredients, scaled from the original
    // text with the unrounded factor.
    w.Dane = dane;
    w.Dane.Skladniki = SkalujSkladniki(dane.Skladniki, w.Czynnik);
    return w;
}
