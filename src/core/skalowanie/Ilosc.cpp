/*
 * Parses quantities by position and writes them back multiplied. Ilosc::Czytaj reads one number
 * through Pojedyncza, then tries a dash and a second number; the helpers return a value with the
 * position just after it, or nothing. Zapis and LiczbaDlaOdmiany leave rounding to the ZapisLiczby
 * functions and must be given the same factor and doCalych, so that the noun agrees with the
 * number written.
 */
#include "skalowanie/Ilosc.h"

#include "skalowanie/ZapisLiczby.h"

#include <array>

namespace {

// More digits than this are no quantity a recipe gives (and would lose precision).
constexpr qsizetype NajwiecejCyfr = 9;

struct Liczba {
    double Wartosc = 0;
    qsizetype Koniec = 0;
};

// The bounds check lets callers ask about a position past the end, as the decimal test does with k
// + 1.
bool Cyfra(QStringView t, qsizetype i) {
    return i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9');
}

bool Litera(QStringView t, qsizetype i) {
    return i < t.size() && t[i].isLetter();
}

std::optional<double> Ulamek(QChar z) {
    switch (z.unicode()) {
    case 0x00BD:
        return 1.0 / 2;
    case 0x2153:
        return 1.0 / 3;
    case 0x2154:
        return 2.0 / 3;
    case 0x00BC:
        return 1.0 / 4;
    case 0x00BE:
        return 3.0 / 4;
    case 0x215B:
        return 1.0 / 8;
    default:
        return std::nullopt;
    }
}

// Digits from i; nothing when there are none or too many.
std::optional<Liczba> Cyfry(QStringView t, qsizetype i) {
    qsizetype k = i;
    double w = 0;
    while (Cyfra(t, k)) {
        w = w * 10 + (t[k].unicode() - '0');
        ++k;
    }
    // A number that is too long is refused as a whole, never cut to its first nine digits.
    if (k == i || k - i > NajwiecejCyfr)
        return std::nullopt;
    return Liczba{w, k};
}

std::optional<Liczba> Slowo(QStringView t, qsizetype i) {
    static const std::array<std::pair<const char16_t*, double>, 4> Slowa = {{
        {u"półtorej", 1.5},
        {u"półtora", 1.5},
        {u"ćwierć", 0.25},
        {u"pół", 0.5},
    }};
    for (const auto& [slowo, wartosc] : Slowa) {
        const QStringView s(slowo);
        // The letter test keeps "pół" from matching the start of a longer word such as "półmisek".
        if (t.mid(i).startsWith(s, Qt::CaseInsensitive) && !Litera(t, i + s.size()))
            return Liczba{wartosc, i + s.size()};
    }
    return std::nullopt;
}

// One number of any form, without a range.
std::optional<Liczba> Pojedyncza(QStringView t, qsizetype i) {
    if (i >= t.size())
        return std::nullopt;
    // Fraction characters come first because Cyfra accepts only 0 to 9 and would send them on to
    // the words.
    if (const auto u = Ulamek(t[i]))
        return Liczba{*u, i + 1};
    if (!Cyfra(t, i))
        return Slowo(t, i);
    const auto calosc = Cyfry(t, i);
    if (!calosc)
        return std::nullopt;
    qsizetype k = calosc->Koniec;
    // A decimal: "1,5", "0.25".
    if (k < t.size() && (t[k] == QLatin1Char(',') || t[k] == QLatin1Char('.')) && Cyfra(t, k + 1)) {
        // For "0.25" ulamek becomes 25 and dzielnik 100. Digits after the ninth no longer change
        // the value but are still passed over, so that Koniec lands after the whole number.
        qsizetype j = k + 1;
        double dzielnik = 1;
        double ulamek = 0;
        while (Cyfra(t, j)) {
            if (j - k <= NajwiecejCyfr) {
                ulamek = ulamek * 10 + (t[j].unicode() - '0');
                dzielnik *= 10;
            }
            ++j;
        }
        return Liczba{calosc->Wartosc + ulamek / dzielnik, j};
    }
    // A fraction: "1/2".
    if (k < t.size() && t[k] == QLatin1Char('/')) {
        const auto mianownik = Cyfry(t, k + 1);
        // "1/0" is no quantity at all; it does not fall back to the 1 before the slash.
        if (!mianownik || mianownik->Wartosc == 0)
            return std::nullopt;
        return Liczba{calosc->Wartosc / mianownik->Wartosc, mianownik->Koniec};
    }
    // A mixed number: "1½", "1 ½", "1 1/2".
    if (const auto u = k < t.size() ? Ulamek(t[k]) : std::nullopt)
        return Liczba{calosc->Wartosc + *u, k + 1};
    // Just one blank may stand inside a mixed number. "1 1/2" gives 1 + 1/2 = 1.5, while "2 3" has
    // no slash after the 3 and falls through to a plain 2 that ends before the blank.
    if (k < t.size() && t[k] == QLatin1Char(' ')) {
        if (const auto u = k + 1 < t.size() ? Ulamek(t[k + 1]) : std::nullopt)
            return Liczba{calosc->Wartosc + *u, k + 2};
        const auto licznik = Cyfry(t, k + 1);
        if (licznik && licznik->Koniec < t.size() && t[licznik->Koniec] == QLatin1Char('/')) {
            const auto mianownik = Cyfry(t, licznik->Koniec + 1);
            if (mianownik && mianownik->Wartosc != 0)
                return Liczba{calosc->Wartosc + licznik->Wartosc / mianownik->Wartosc,
                              mianownik->Koniec};
        }
    }
    return Liczba{calosc->Wartosc, k};
}

qsizetype PominSpacje(QStringView t, qsizetype i) {
    while (i < t.size() && t[i] == QLatin1Char(' '))
        ++i;
    return i;
}

} // namespace

std::optional<Ilosc::Odczyt> Ilosc::Czytaj(QStringView tekst, qsizetype pozycja) {
    const auto od = Pojedyncza(tekst, pozycja);
    if (!od)
        return std::nullopt;
    Odczyt wynik;
    // Both ends start equal, so a single number keeps Do the same as Od.
    wynik.Wartosc.Od = wynik.Wartosc.Do = od->Wartosc;
    wynik.Koniec = od->Koniec;
    const qsizetype myslnik = PominSpacje(tekst, od->Koniec);
    if (myslnik < tekst.size() &&
        (tekst[myslnik] == QLatin1Char('-') || tekst[myslnik] == QChar(0x2013))) {
        const qsizetype drugi = PominSpacje(tekst, myslnik + 1);
        // Without a number after the dash the result stays single and Koniec stays before the
        // dash, leaving "2 - " text whole for the caller.
        if (const auto d = Pojedyncza(tekst, drugi)) {
            wynik.Wartosc.Do = d->Wartosc;
            wynik.Wartosc.Zakres = true;
            // Taken from the end of the first number to the start of the second: " – " for "2 –
            // 3".
            wynik.Wartosc.Laczenie = tekst.mid(od->Koniec, drugi - od->Koniec).toString();
            wynik.Koniec = d->Koniec;
        }
    }
    return wynik;
}

QString Ilosc::Zapis(double czynnik, bool doCalych) const {
    // "2-3" times 2 becomes "4-6", with the stored dash between the ends.
    QString t = ZapiszLiczbe(Od * czynnik, doCalych);
    if (Zakres)
        t += Laczenie + ZapiszLiczbe(Do * czynnik, doCalych);
    return t;
}

double Ilosc::LiczbaDlaOdmiany(double czynnik, bool doCalych) const {
    return ZaokraglonaLiczba((Zakres ? Do : Od) * czynnik, doCalych);
}
