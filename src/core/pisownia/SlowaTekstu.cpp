#include "pisownia/SlowaTekstu.h"

#include "skalowanie/Jednostka.h"

#include <QHash>
#include <QStringList>

namespace {

bool Litera(QChar c) {
    return c.isLetter() || c.isMark();
}

bool Cyfra(QChar c) {
    return c.isDigit();
}

bool Odstep(QChar c) {
    return c.isSpace();
}

// Where the HTML tag starting at i ends (past its '>'), or i when it is no tag: '<' then a
// letter, '/' or '!', and the '>' on the same line.
qsizetype KoniecZnacznika(QStringView t, qsizetype i) {
    if (i + 1 >= t.size())
        return i;
    const QChar nastepny = t[i + 1];
    if (!nastepny.isLetter() && nastepny != QLatin1Char('/') && nastepny != QLatin1Char('!'))
        return i;
    for (qsizetype j = i + 1; j < t.size(); ++j) {
        const QChar c = t[j];
        if (c == QLatin1Char('>'))
            return j + 1;
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('<'))
            return i;
    }
    return i;
}

// Where the entity at i ("&amp;", "&#261;") ends, or i when it is none.
qsizetype KoniecEncji(QStringView t, qsizetype i) {
    qsizetype j = i + 1;
    if (j < t.size() && t[j] == QLatin1Char('#'))
        ++j;
    const qsizetype start = j;
    while (j < t.size() && j - start <= 10 && (t[j].isLetterOrNumber()))
        ++j;
    if (j > start && j < t.size() && t[j] == QLatin1Char(';'))
        return j + 1;
    return i;
}

// A web or mail address among the blank-separated pieces of text.
bool Adres(QStringView kawalek) {
    return kawalek.contains(u"://") || kawalek.startsWith(u"www.", Qt::CaseInsensitive) ||
           kawalek.contains(QLatin1Char('@'));
}

// The abbreviated units ("kg", "dkg", "łyżk."); the written-out ones ("szklanki") are
// words like any other. No abbreviation is longer than this.
constexpr qsizetype NajdluzszySkrot = 8;

bool Skrot(QStringView s) {
    if (s.size() > NajdluzszySkrot)
        return false;
    // The unit table is read word by word; the same short words come again and again.
    thread_local QHash<QString, bool> znane;
    const QString slowo = s.toString();
    const auto it = znane.constFind(slowo);
    if (it != znane.cend())
        return *it;
    const std::optional<Jednostka> j = Jednostka::Rozpoznaj(s);
    const bool skrot = j && j->Skrot();
    if (znane.size() > 20000)
        znane.clear();
    znane.insert(slowo, skrot);
    return skrot;
}

bool JednostkaIlosci(QStringView t, qsizetype od, qsizetype dlugosc) {
    if (dlugosc >= NajdluzszySkrot)
        return false;
    if (Skrot(t.mid(od, dlugosc)))
        return true;
    const qsizetype koniec = od + dlugosc;
    return koniec < t.size() && t[koniec] == QLatin1Char('.') && Skrot(t.mid(od, dlugosc + 1));
}

} // namespace

std::vector<SlowoTekstu> SlowaDoSprawdzenia(QStringView t, bool zJednostkami) {
    std::vector<SlowoTekstu> slowa;
    const qsizetype n = t.size();
    qsizetype i = 0;
    bool poczatekKawalka = true;
    while (i < n) {
        const QChar c = t[i];
        if (Odstep(c)) {
            poczatekKawalka = true;
            ++i;
            continue;
        }
        if (poczatekKawalka) {
            poczatekKawalka = false;
            qsizetype koniec = i;
            while (koniec < n && !Odstep(t[koniec]))
                ++koniec;
            if (Adres(t.mid(i, koniec - i))) {
                i = koniec;
                continue;
            }
        }
        if (c == QLatin1Char('<')) {
            const qsizetype k = KoniecZnacznika(t, i);
            if (k > i) {
                i = k;
                continue;
            }
        }
        if (c == QLatin1Char('&')) {
            const qsizetype k = KoniecEncji(t, i);
            if (k > i) {
                i = k;
                continue;
            }
        }
        if (!Litera(c)) {
            ++i;
            continue;
        }
        qsizetype koniec = i;
        while (koniec < n && Litera(t[koniec]))
            ++koniec;
        const bool cyfraObok = (i > 0 && Cyfra(t[i - 1])) || (koniec < n && Cyfra(t[koniec]));
        const qsizetype dlugosc = koniec - i;
        if (!cyfraObok && dlugosc > 1 && (zJednostkami || !JednostkaIlosci(t, i, dlugosc)))
            slowa.push_back({i, dlugosc});
        i = koniec;
    }
    return slowa;
}

QStringList TekstySlow(QStringView tekst, bool zJednostkami) {
    QStringList wynik;
    for (const SlowoTekstu& s : SlowaDoSprawdzenia(tekst, zJednostkami))
        wynik << tekst.mid(s.Od, s.Dlugosc).toString();
    return wynik;
}
