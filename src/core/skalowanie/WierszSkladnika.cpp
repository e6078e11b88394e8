#include "skalowanie/WierszSkladnika.h"

#include <array>

namespace {

bool Odstep(QChar z) {
    return z == QLatin1Char(' ') || z == QLatin1Char('\t');
}

qsizetype PominOdstepy(const QString& t, qsizetype i) {
    while (i < t.size() && Odstep(t[i]))
        ++i;
    return i;
}

// The bullet and blanks at the line's start.
qsizetype ZaPunktorem(const QString& t) {
    qsizetype i = 0;
    while (i < t.size() && (Odstep(t[i]) || t[i] == QLatin1Char('*') || t[i] == QLatin1Char('-') ||
                            t[i] == QChar(0x2022) || t[i] == QChar(0x2013)))
        ++i;
    return i;
}

// After "ok.", "około" or "ca" and their blanks, or i itself.
qsizetype ZaOkolo(const QString& t, qsizetype i) {
    static const std::array<const char16_t*, 4> Slowa = {u"około", u"ok.", u"ca.", u"ca"};
    for (const char16_t* slowo : Slowa) {
        const QStringView s(slowo);
        if (!QStringView(t).mid(i).startsWith(s, Qt::CaseInsensitive))
            continue;
        const qsizetype k = i + s.size();
        // A word ends there: "ca" must not be the start of "cała".
        if (s.endsWith(QLatin1Char('.')) ? true : (k < t.size() && Odstep(t[k])))
            return PominOdstepy(t, k);
    }
    return i;
}

// The quantity and unit from pozycja, the rest of the line after them.
std::optional<WierszSkladnika> Od(const QString& t, qsizetype pozycja) {
    const auto odczyt = Ilosc::Czytaj(t, pozycja);
    if (!odczyt)
        return std::nullopt;
    WierszSkladnika w;
    w.Poczatek = t.left(pozycja);
    w.Ile = odczyt->Wartosc;
    w.TekstIlosci = t.mid(pozycja, odczyt->Koniec - pozycja);
    const qsizetype poOdstepie = PominOdstepy(t, odczyt->Koniec);
    qsizetype koniecSlowa = poOdstepie;
    while (koniecSlowa < t.size() && t[koniecSlowa].isLetter())
        ++koniecSlowa;
    const QString slowo = t.mid(poOdstepie, koniecSlowa - poOdstepie);
    std::optional<Jednostka> jednostka;
    qsizetype koniecJednostki = koniecSlowa;
    // Abbreviations end with a dot ("łyżk."); "g." is a gram at a sentence's end.
    if (koniecSlowa < t.size() && t[koniecSlowa] == QLatin1Char('.')) {
        jednostka = Jednostka::Rozpoznaj(QString(slowo + QLatin1Char('.')));
        if (jednostka)
            ++koniecJednostki;
    }
    if (!jednostka)
        jednostka = Jednostka::Rozpoznaj(slowo);
    if (jednostka) {
        w.Odstep = t.mid(odczyt->Koniec, poOdstepie - odczyt->Koniec);
        w.Miara = *jednostka;
        w.TekstJednostki = t.mid(poOdstepie, koniecJednostki - poOdstepie);
        w.Reszta = t.mid(koniecJednostki);
        return w;
    }
    // A number glued to something else is no quantity: "2x", "3%", "1." or "1)" of a
    // numbered list, "180°"; nor is one followed by another number ("1 000 g").
    if (odczyt->Koniec < t.size()) {
        const QChar z = t[odczyt->Koniec];
        if (z.isLetterOrNumber() || z == QLatin1Char('%') || z == QLatin1Char('.') ||
            z == QLatin1Char(')') || z == QChar(0x00B0))
            return std::nullopt;
    }
    if (poOdstepie < t.size() && t[poOdstepie].isDigit())
        return std::nullopt;
    w.Reszta = t.mid(odczyt->Koniec);
    return w;
}

} // namespace

std::optional<WierszSkladnika> WierszSkladnika::Rozbierz(const QString& wiersz) {
    const qsizetype poczatek = ZaPunktorem(wiersz);
    if (auto w = Od(wiersz, ZaOkolo(wiersz, poczatek)))
        return w;
    // "Mąka pszenna – 500 g", "Masło: 200 g": the first separator of the line.
    static const std::array<const char16_t*, 3> Separatory = {u" - ", u" – ", u": "};
    qsizetype najblizszy = -1;
    qsizetype dlugosc = 0;
    for (const char16_t* s : Separatory) {
        const QStringView sep(s);
        const qsizetype i = wiersz.indexOf(sep, poczatek);
        if (i >= 0 && (najblizszy < 0 || i < najblizszy)) {
            najblizszy = i;
            dlugosc = sep.size();
        }
    }
    if (najblizszy < 0)
        return std::nullopt;
    return Od(wiersz, ZaOkolo(wiersz, PominOdstepy(wiersz, najblizszy + dlugosc)));
}

QString WierszSkladnika::Przeskalowany(double czynnik) const {
    const bool doCalych = Miara.DoCalych();
    return Poczatek + Ile.Zapis(czynnik, doCalych) + Odstep +
           Miara.Zapis(TekstJednostki, Ile.LiczbaDlaOdmiany(czynnik, doCalych)) + Reszta;
}

QString WierszSkladnika::Oryginal() const {
    return Poczatek + TekstIlosci + Odstep + TekstJednostki + Reszta;
}
