/*
 * Finds cooking times in Polish text and turns them into seconds, and writes seconds back as short
 * text. ZnajdzCzasy goes through the text with one large pattern whose named groups tell which
 * form was met: a number or range with a unit, quarter hours, or a unit alone. WartoscLiczby gives
 * the value of the number, and Dalszy supplies a second pattern that joins a smaller unit to a
 * larger one. The patterns are built from shared pieces, so the number words and unit forms are
 * the same in both.
 */
#include "gotowanie/CzasWTekscie.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

#include <cmath>
#include <optional>

namespace {

// Longer words first, so that "półtorej" is not read as "pół".
const QString Liczba = QStringLiteral(
    "\\d+\\s*/\\s*\\d+|\\d+(?:[.,]\\d+)?|½|półtorej|półtora|pół|jedną|jednej|jedna|jeden|"
    "dwóch|dwie|dwa|trzech|trzy|czterech|cztery|pięćdziesiąt|pięćdziesięciu|piętnaście|"
    "piętnastu|pięciu|pięć|sześciu|sześć|siedmiu|siedem|ośmiu|osiem|dziewięciu|dziewięć|"
    "dziesięciu|dziesięć|dwadzieścia|dwudziestu|trzydzieści|trzydziestu|czterdzieści|"
    "czterdziestu");

// The optional dot belongs to the abbreviation and becomes part of the phrase found.
const QString Godziny =
    QStringLiteral("godzin(?:ami|ach|kę|ki|ie|a|y|ę|ą)?|godz\\.?|h");
// "min" and "sek" without their dot: the dot is mostly the sentence's end.
const QString Minuty = QStringLiteral("minut(?:ami|ach|kę|ki|ek|a|y|ę|ą)?|minucie|min");
// A lone "s" is workable only with KoniecSlowa after it: in "3 szklanki" the "s" is followed by a
// letter, so no seconds are found.
const QString Sekundy = QStringLiteral("sekund(?:ami|ach|a|y|ę|ą)?|sek|s");
// A lookahead, so the character after the unit is checked but not taken into the phrase.
const QString KoniecSlowa = QStringLiteral("(?![\\p{L}\\p{N}])");
// Keeps a match from starting inside a longer word or number: in "A7 min" the 7 follows a letter
// and is not read as a time.
const QString PoczatekLiczby = QStringLiteral("(?<![\\p{L}\\p{N}.,/°])");

// With Unicode properties \b treats Polish letters as letters, as it does plain ones.
const QRegularExpression::PatternOptions Opcje =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

// The pattern is compiled once, on the first call, and shared afterwards. In the last form "po "
// is only looked back at, so it stays out of the phrase.
const QRegularExpression& Wzorzec() {
    // A number (or a range of two) with a unit; a number of quarter hours; one unit alone
    // in the forms that mean one ("godzinę", "po minucie").
    static const QRegularExpression w(
        PoczatekLiczby + QStringLiteral("(?:(?<od>") + Liczba +
            QStringLiteral(")(?:\\s*(?:[-–—]|do)\\s*(?<do>") + Liczba +
            QStringLiteral("))?\\s*(?:(?<h>") + Godziny + QStringLiteral(")|(?<m>") + Minuty +
            QStringLiteral(")|(?<s>") + Sekundy + QStringLiteral("))") + KoniecSlowa +
            QStringLiteral("|(?:(?<ile>") + Liczba +
            QStringLiteral(")\\s*)?(?<kw>kwadrans(?:ami|ach|ów|ie|a|e)?)") + KoniecSlowa +
            QStringLiteral("|(?<jedna>godzinę|godzinkę|minutę|minutkę|sekundę)") + KoniecSlowa +
            QStringLiteral("|(?<=\\bpo )(?<jednapo>godzinie|minucie)") + KoniecSlowa +
            QStringLiteral(")"),
        Opcje);
    return w;
}

// A smaller unit right after a larger one: "1 godz. 15 min", "1 h i 30 minut".
const QRegularExpression& Dalszy(int jednostka) {
    // The optional comma or "i" lets both parts stand as one time; the group n holds the second
    // number.
    static const auto Utworz = [](const QString& jednostki) {
        return QRegularExpression(QStringLiteral("\\s*(?:,\\s*|i\\s+)?(?<n>") + Liczba +
                                      QStringLiteral(")\\s*(?:") + jednostki +
                                      QStringLiteral(")") + KoniecSlowa,
                                  Opcje);
    };
    static const QRegularExpression poGodzinach = Utworz(Minuty);
    static const QRegularExpression poMinutach = Utworz(Sekundy);
    // Hours are followed up by minutes, and minutes by seconds. "1 godz. 30 s" is therefore not
    // joined.
    return jednostka == 3600 ? poGodzinach : poMinutach;
}

// Reads the three forms the pattern admits: a fraction, digits with an optional decimal part, and
// a word. Nothing is returned for a value that cannot be used.
std::optional<double> WartoscLiczby(const QString& tekst) {
    const QString t = tekst.toLower().remove(QLatin1Char(' '));
    const qsizetype kreska = t.indexOf(QLatin1Char('/'));
    if (kreska > 0) {
        const double mianownik = t.mid(kreska + 1).toDouble();
        // "3/4" gives 0.75; a zero denominator gives no value instead of a division by zero.
        return mianownik > 0 ? std::optional(t.left(kreska).toDouble() / mianownik)
                             : std::nullopt;
    }
    if (!t.isEmpty() && t.at(0).isDigit()) {
        bool ok = false;
        const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return ok ? std::optional(v) : std::nullopt;
    }
    // Words are compared whole and in lower case, so their order does not matter here, unlike in
    // the pattern. A word added to Liczba needs an entry here as well, or its matches will be
    // dropped.
    static const struct {
        const char16_t* Slowo;
        double Wartosc;
    } Slowa[] = {
        {u"½", 0.5},           {u"pół", 0.5},          {u"półtorej", 1.5},
        {u"półtora", 1.5},     {u"jedną", 1},          {u"jednej", 1},
        {u"jedna", 1},         {u"jeden", 1},          {u"dwóch", 2},
        {u"dwie", 2},          {u"dwa", 2},            {u"trzech", 3},
        {u"trzy", 3},          {u"czterech", 4},       {u"cztery", 4},
        {u"pięć", 5},          {u"pięciu", 5},         {u"sześć", 6},
        {u"sześciu", 6},       {u"siedem", 7},         {u"siedmiu", 7},
        {u"osiem", 8},         {u"ośmiu", 8},          {u"dziewięć", 9},
        {u"dziewięciu", 9},    {u"dziesięć", 10},      {u"dziesięciu", 10},
        {u"piętnaście", 15},   {u"piętnastu", 15},     {u"dwadzieścia", 20},
        {u"dwudziestu", 20},   {u"trzydzieści", 30},   {u"trzydziestu", 30},
        {u"czterdzieści", 40}, {u"czterdziestu", 40},  {u"pięćdziesiąt", 50},
        {u"pięćdziesięciu", 50},
    };
    for (const auto& s : Slowa)
        if (t == QStringView(s.Slowo))
            return s.Wartosc;
    return std::nullopt;
}

int WSekundach(double ile, int jednostka) {
    // Rounds to the nearest second: 1/3 of a minute gives 20.
    return static_cast<int>(std::lround(ile * jednostka));
}

} // namespace

std::vector<CzasWTekscie> ZnajdzCzasy(const QString& tekst) {
    std::vector<CzasWTekscie> wynik;
    qsizetype od = 0;
    while (od < tekst.size()) {
        const QRegularExpressionMatch m = Wzorzec().match(tekst, od);
        if (!m.hasMatch())
            break;
        // Moved on before any of the jumps back to the loop's start, so a match that is dropped is
        // not found again.
        od = m.capturedEnd();
        CzasWTekscie czas;
        czas.Pozycja = m.capturedStart();
        qsizetype koniec = m.capturedEnd();
        if (m.hasCaptured(QStringLiteral("kw"))) {
            const QString ile = m.captured(QStringLiteral("ile"));
            // Without a number one quarter is meant. "3 kwadranse" gives 3 * 900 = 2700 seconds.
            const std::optional<double> n = ile.isEmpty() ? std::optional(1.0) : WartoscLiczby(ile);
            if (!n)
                continue;
            czas.Sekundy = czas.DoSekund = WSekundach(*n, 900);
        } else if (m.hasCaptured(QStringLiteral("jedna")) ||
                   m.hasCaptured(QStringLiteral("jednapo"))) {
            const QString slowo = (m.hasCaptured(QStringLiteral("jedna"))
                                       ? m.captured(QStringLiteral("jedna"))
                                       : m.captured(QStringLiteral("jednapo")))
                                      .toLower();
            // The pattern allows only hour, minute and second words here, so what is neither of
            // the first two is a second.
            czas.Sekundy = czas.DoSekund = slowo.startsWith(QStringLiteral("godz")) ? 3600
                                           : slowo.startsWith(QStringLiteral("min")) ? 60
                                                                                      : 1;
        } else {
            const int jednostka = m.hasCaptured(QStringLiteral("h"))   ? 3600
                                  : m.hasCaptured(QStringLiteral("m")) ? 60
                                                                       : 1;
            const std::optional<double> a = WartoscLiczby(m.captured(QStringLiteral("od")));
            const bool zakres = m.hasCaptured(QStringLiteral("do"));
            // Without a range both ends take the same value, and the lines below need no separate
            // case.
            const std::optional<double> b =
                zakres ? WartoscLiczby(m.captured(QStringLiteral("do"))) : a;
            if (!a || !b)
                continue;
            // The ends are put in order, so "20-15 min" gives 900 to 1200 seconds.
            czas.Sekundy = WSekundach(std::min(*a, *b), jednostka);
            czas.DoSekund = WSekundach(std::max(*a, *b), jednostka);
            if (!zakres && jednostka > 1) {
                // Anchored at the end of the first part: the smaller unit has to follow directly,
                // not somewhere later in the text.
                const QRegularExpressionMatch d =
                    Dalszy(jednostka).match(tekst, koniec, QRegularExpression::NormalMatch,
                                            QRegularExpression::AnchorAtOffsetMatchOption);
                const std::optional<double> n =
                    d.hasMatch() ? WartoscLiczby(d.captured(QStringLiteral("n"))) : std::nullopt;
                if (n) {
                    // Dividing by 60 gives the next smaller unit: "1 godz. 15 min" becomes 3600 +
                    // 15 * 60 = 4500.
                    czas.Sekundy = czas.DoSekund = czas.Sekundy + WSekundach(*n, jednostka / 60);
                    // Stretches the phrase over both parts and moves the search past them, so "15
                    // min" is not reported again as a time of its own.
                    koniec = od = d.capturedEnd();
                }
            }
        }
        // Drops "0 min", and also a range that starts at zero, such as "0-5 min".
        if (czas.Sekundy <= 0)
            continue;
        // Cut from the original text, so the phrase keeps its case and spacing.
        czas.Fraza = tekst.mid(czas.Pozycja, koniec - czas.Pozycja);
        wynik.push_back(czas);
    }
    return wynik;
}

// Leaves out the parts that are zero: 5400 gives "1 h 30 min" and 3605 gives "1 h 5 s".
QString ZapisCzasu(int sekundy) {
    const int h = sekundy / 3600;
    // The remainder is taken first: 5400 % 3600 = 1800, and 1800 / 60 = 30.
    const int min = sekundy % 3600 / 60;
    const int s = sekundy % 60;
    QStringList czesci;
    if (h > 0)
        czesci << QStringLiteral("%1 h").arg(h);
    if (min > 0)
        czesci << QStringLiteral("%1 min").arg(min);
    // Seconds are also written when nothing else was, so 0 gives "0 s" and not an empty text.
    if (s > 0 || czesci.isEmpty())
        czesci << QStringLiteral("%1 s").arg(s);
    return czesci.join(QLatin1Char(' '));
}
