/*
 * Finds mentioned ingredients by comparing word stems. The constructor reduces each line once
 * through RdzenieNazwy, and Wspomniane then looks for words of the step that begin with one of
 * those stems. Both sides pass through Slowa, so they are folded and split alike. A line without
 * stems still takes its place in rdzenie_, which keeps the returned numbers equal to positions in
 * the list given to the constructor.
 */
#include "gotowanie/SkladnikiKroku.h"

#include "gotowanie/KrokiPrzepisu.h"
#include "skalowanie/WierszSkladnika.h"
#include "szukanie/WielkoscLiter.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Folded words that describe an ingredient or its amount but name none.
const QSet<QString>& Opisowe() {
    // Compared with folded words, so a new entry has to be written folded too, as "swiezy" is;
    // fromLatin1 would garble a Polish letter here.
    static const QSet<QString> s = [] {
        QSet<QString> w;
        for (const char* t :
             {"do", "na", "ze", "lub", "albo", "oraz", "bez", "dla", "smaku", "dekoracji",
              "posypania", "podania", "okolo", "szczypta", "szczypty", "garsc", "troche",
              "kilka", "opcjonalnie", "maly", "mala", "male", "malych", "malej", "duzy", "duza",
              "duze", "duzych", "duzej", "sredni", "srednia", "srednie", "srednich", "sredniej",
              "swiezy", "swieza", "swieze", "swiezych", "swiezej", "swiezo", "drobno",
              "drobny", "drobna", "drobnego", "grubo", "posiekany", "posiekana", "posiekane",
              "posiekanej", "posiekanego", "pokrojony", "pokrojona", "pokrojone", "pokrojonej",
              "mielony", "mielona", "mielone", "mielonego", "mielonej", "startego", "startej",
              "starty", "tarty", "tartej", "tartego", "roztopionego", "roztopione",
              "roztopionej", "szt", "sztuki", "sztuk", "opakowanie", "opakowania", "op"})
            w.insert(QString::fromLatin1(t));
        return w;
    }();
    return s;
}

QStringList Slowa(const QString& tekst) {
    // Whatever is not a letter separates words, digits and hyphens included: "typ-500" leaves only
    // "typ".
    static const QRegularExpression poza(QStringLiteral("[^\\p{L}]+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    return ZlozDoSzukania(tekst).split(poza, Qt::SkipEmptyParts);
}

// A word without the ending Polish changes: a letter off a word of four or five, two off a
// longer one; shorter words stay whole.
QString Rdzen(const QString& slowo) {
    // "pszennej" has eight letters and gives "pszenn", "maka" has four and gives "mak", and "sol"
    // stays as it is.
    const qsizetype n = slowo.size();
    if (n >= 6)
        return slowo.left(n - 2);
    if (n >= 4)
        return slowo.left(n - 1);
    return slowo;
}

// The part of a name before its separator: "*Masło: " gives "Masło".
QString NazwaPrzed(const QString& poczatek) {
    // The separators are tried in this order, not by their place in the text: "Ser: żółty - 200 g"
    // is cut at " - " and gives "Ser: żółty". Without a separator the result is empty, and the
    // caller turns to the unit.
    for (const QString& s : {QStringLiteral(" - "), QString::fromUtf16(u" – "), QStringLiteral(": ")}) {
        const qsizetype i = poczatek.indexOf(s);
        if (i >= 0)
            return poczatek.left(i);
    }
    return {};
}

} // namespace

QStringList SkladnikiKroku::RdzenieNazwy(const QString& wiersz) {
    if (wiersz.startsWith(QStringLiteral("==")))
        return {};
    const QString tekst = TekstBezZnacznikow(wiersz);
    QString nazwa = tekst;
    // The name is sought in three places, each used only when the one before is blank: after the
    // amount, before it, and in the unit itself. A text that does not parse as an amount is used
    // whole.
    if (const std::optional<WierszSkladnika> w = WierszSkladnika::Rozbierz(tekst)) {
        nazwa = w->Reszta;
        if (nazwa.trimmed().isEmpty())
            nazwa = NazwaPrzed(w->Poczatek);
        // "3 jajka": the counted unit is the ingredient.
        if (nazwa.trimmed().isEmpty())
            nazwa = w->TekstJednostki;
    }
    QStringList rdzenie;
    // With words under three letters left out, no stem is shorter than three. A line of
    // descriptive words alone gives no stems and so is not matched.
    for (const QString& s : Slowa(nazwa))
        if (s.size() >= 3 && !Opisowe().contains(s))
            rdzenie << Rdzen(s);
    rdzenie.removeDuplicates();
    return rdzenie;
}

SkladnikiKroku::SkladnikiKroku(const QStringList& wiersze) {
    rdzenie_.reserve(static_cast<std::size_t>(wiersze.size()));
    for (const QString& w : wiersze)
        rdzenie_.push_back(RdzenieNazwy(w));
}

std::vector<int> SkladnikiKroku::Wspomniane(const QString& tekst) const {
    const QStringList slowa = Slowa(tekst);
    std::vector<int> wynik;
    for (std::size_t i = 0; i < rdzenie_.size(); ++i) {
        bool jest = false;
        for (const QString& r : rdzenie_[i]) {
            // Endings are short: "mąk" is in "mąką", not in "makaron".
            const qsizetype zapas = r.size() >= 4 ? 4 : 3;
            // A stem of three letters accepts words of up to six, so "mak" takes "maka" but
            // refuses "makaron" with its seven. The six letters of "pszenn" allow words of up to
            // ten.
            for (const QString& s : slowa)
                if (s.startsWith(r) && s.size() - r.size() <= zapas && s.size() >= 3) {
                    // One word is enough: the line is reported once, however many of its stems
                    // occur.
                    jest = true;
                    break;
                }
            if (jest)
                break;
        }
        if (jest)
            wynik.push_back(static_cast<int>(i));
    }
    return wynik;
}
