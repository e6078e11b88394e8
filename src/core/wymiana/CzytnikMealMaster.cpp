/*
 * Reads MealMaster text line by line into recipes ready for import. CzytajMealMaster opens a
 * Przepis at a header line, feeds it the lines that follow and turns it into a result at the
 * closing line; lines outside a recipe are skipped. Inside a recipe the state moves one way:
 * fields, then ingredients, then the method, which starts at the first line that fits nothing
 * earlier. Problems are gathered as errors next to the recipes already read, so one bad recipe
 * does not lose the others.
 */
#include "wymiana/CzytnikMealMaster.h"

#include "wymiana/TekstImportu.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace {

// %1 is the source and %2 the title although %2 stands first in the sentence; the arguments must
// be given in number order.
const QString Urwany = QStringLiteral(
    "Przepis „%2” w %1 jest urwany (brak wiersza kończącego) i nie został zaimportowany.");
const QString BrakPrzepisow = QStringLiteral("W %1 nie znaleziono przepisów MealMaster.");

// Both the leading marks and the program name are required, so a method that merely mentions the
// program does not start a new recipe.
bool Naglowek(const QString& wiersz) {
    const QString t = wiersz.trimmed();
    return (t.startsWith(QStringLiteral("MMMMM")) || t.startsWith(QStringLiteral("-----"))) &&
           (t.contains(QStringLiteral("meal-master"), Qt::CaseInsensitive) ||
            t.contains(QStringLiteral("mealmaster"), Qt::CaseInsensitive));
}

// The whole trimmed line has to match: "MMMMM" closes a recipe, while "MMMMM-----SOS-----" is left
// for Sekcja.
bool Zakonczenie(const QString& wiersz) {
    const QString t = wiersz.trimmed();
    return t == QStringLiteral("MMMMM") || t == QStringLiteral("-----");
}

// The title of a section line ("MMMMM-----SOS-----"); empty for any other line.
QString Sekcja(const QString& wiersz) {
    QString t = wiersz.trimmed();
    if (t.startsWith(QStringLiteral("MMMMM")))
        t.remove(0, 5);
    else if (!t.startsWith(QStringLiteral("-----")))
        return {};
    // For "MMMMM-----SOS-----" the text is now "-----SOS-----", od stops at 5 and do_ at 8, which
    // leaves "SOS". A line of dashes alone leaves nothing and so is no section.
    qsizetype od = 0;
    while (od < t.size() && (t.at(od) == QLatin1Char('-') || t.at(od).isSpace()))
        ++od;
    qsizetype do_ = t.size();
    while (do_ > od && (t.at(do_ - 1) == QLatin1Char('-') || t.at(do_ - 1).isSpace()))
        --do_;
    return t.mid(od, do_ - od).simplified();
}

struct Skladnik {
    QString Ilosc;
    QString Miara;
    QString Tekst;
};

// One ingredient column: amount in 7 characters, a blank, the unit in 2, a blank, the text.
bool CzytajKolumne(const QString& k, Skladnik& s) {
    static const QRegularExpression ilosc(QStringLiteral("^[\\d\\s/.,-]*$"));
    static const QRegularExpression miara(QStringLiteral("^[A-Za-z ]*$"));
    if (k.trimmed().isEmpty())
        return false;
    // In "      1 c  Flour" the amount is characters 0-6, the unit 8-9 and the text starts at 11.
    // Letters in the amount part, as in "Mix the flour", rule the line out.
    const QString i = k.left(7);
    const QString m = k.mid(8, 2);
    if (!ilosc.match(i).hasMatch() || !miara.match(m).hasMatch())
        return false;
    // The size checks let a short line through, since its missing separators cannot be wrong.
    if ((k.size() > 7 && k.at(7) != QLatin1Char(' ')) ||
        (k.size() > 10 && k.at(10) != QLatin1Char(' ')))
        return false;
    s.Ilosc = i.simplified();
    s.Miara = m.trimmed();
    s.Tekst = k.mid(11).simplified();
    return !(s.Ilosc.isEmpty() && s.Miara.isEmpty() && s.Tekst.isEmpty());
}

// A line of one or two columns; false when it is no ingredient line.
bool CzytajWierszSkladnikow(const QString& wiersz, QList<Skladnik>& wynik) {
    Skladnik lewy;
    // The right column may start at any of three offsets. Two blanks before it and an amount in it
    // are demanded, so that one long ingredient is not cut in half.
    for (int podzial : {41, 40, 39}) {
        if (wiersz.size() <= podzial + 1)
            continue;
        if (!wiersz.mid(podzial - 2, 2).trimmed().isEmpty())
            continue;
        Skladnik prawy;
        if (CzytajKolumne(wiersz.mid(podzial), prawy) && !prawy.Ilosc.isEmpty() &&
            CzytajKolumne(wiersz.left(podzial), lewy)) {
            wynik << lewy << prawy;
            return true;
        }
    }
    if (!CzytajKolumne(wiersz, lewy))
        return false;
    wynik << lewy;
    return true;
}

class Przepis {
public:
    // Expects a line accepted by JestPolem, so a colon is present and any name other than title or
    // categories is the yield or servings. Only the first colon splits: "Title: Cake: plain" gives
    // "Cake: plain".
    void Pole(const QString& wiersz) {
        const QString t = wiersz.trimmed();
        const qsizetype dwukropek = t.indexOf(QLatin1Char(':'));
        const QString nazwa = t.left(dwukropek).toLower();
        const QString wartosc = t.mid(dwukropek + 1).simplified();
        if (nazwa == QStringLiteral("title"))
            Tytul = wartosc;
        else if (nazwa == QStringLiteral("categories"))
            kategorie_ = wartosc;
        else
            porcje_ = wartosc;
    }
    static bool JestPolem(const QString& wiersz) {
        static const QRegularExpression wzor(
            QStringLiteral("^\\s*(Title|Categories|Yield|Servings)\\s*:"),
            QRegularExpression::CaseInsensitiveOption);
        return wzor.match(wiersz).hasMatch();
    }

    void Wiersz(const QString& wiersz) {
        // Fields count only until the first ingredient or section heading; later a line such as
        // "Yield: 4" is treated as ordinary text.
        if (!metoda_ && JestPolem(wiersz) && skladniki_.isEmpty()) {
            Pole(wiersz);
            return;
        }
        const QString sekcja = Sekcja(wiersz);
        if (!sekcja.isEmpty()) {
            (metoda_ ? tresc_ : skladniki_) << QStringLiteral("==") + sekcja;
            return;
        }
        // Blank lines among ingredients are dropped; in the method a run of them becomes one
        // paragraph break, and none is kept at its start.
        if (wiersz.trimmed().isEmpty()) {
            if (metoda_ && !tresc_.isEmpty() && !tresc_.last().isEmpty())
                tresc_ << QString();
            return;
        }
        QList<Skladnik> s;
        if (!metoda_ && CzytajWierszSkladnikow(wiersz, s)) {
            for (const Skladnik& k : s) {
                // A text starting with "-" and having no amount or unit continues the previous
                // ingredient: "2 onions" and "-chopped fine" become "2 onions chopped fine". Right
                // after a heading there is nothing to continue, so it stays an entry of its own.
                if (k.Ilosc.isEmpty() && k.Miara.isEmpty() &&
                    k.Tekst.startsWith(QLatin1Char('-')) && !skladniki_.isEmpty() &&
                    !skladniki_.last().startsWith(QStringLiteral("=="))) {
                    skladniki_.last() += QLatin1Char(' ') + k.Tekst.mid(1).trimmed();
                    continue;
                }
                QStringList czesci{k.Ilosc, k.Miara, k.Tekst};
                // Dropping the empty parts avoids stray blanks where the amount or unit is
                // missing.
                czesci.removeAll(QString());
                skladniki_ << czesci.join(QLatin1Char(' '));
            }
            return;
        }
        // Never set back within a recipe: from here on, even a line shaped like an ingredient
        // belongs to the method.
        metoda_ = true;
        tresc_ << wiersz.simplified();
    }

    PrzepisDoImportu Wynik() const {
        PrzepisDoImportu p;
        p.Nazwa = Tytul;
        p.Dane.GlownyId = -2;
        p.Dane.Skladniki = TekstDoPrzepisu(skladniki_.join(QStringLiteral("\r\n")));
        // Works on a copy, so trailing blank lines can go without changing the recipe. Categories
        // end up as the last paragraph of the text.
        QStringList tresc = tresc_;
        while (!tresc.isEmpty() && tresc.last().isEmpty())
            tresc.removeLast();
        if (!kategorie_.isEmpty()) {
            if (!tresc.isEmpty())
                tresc << QString();
            tresc << QStringLiteral("Kategorie: ") + kategorie_;
        }
        p.Dane.Tresc = TekstDoPrzepisu(tresc.join(QStringLiteral("\r\n")));
        p.Dane.IlePorcji = TekstDoPrzepisu(porcje_);
        return p;
    }

    QString Tytul;

private:
    QString kategorie_;
    QString porcje_;
    QStringList skladniki_;
    QStringList tresc_;
    bool metoda_ = false;
};

// Replaces characters one for one instead of removing them, because the ingredient columns are
// found by position.
QString BezSterujacych(const QString& tekst) {
    QString t;
    t.reserve(tekst.size());
    for (QChar z : tekst)
        t += z.unicode() < 0x20 && z != QLatin1Char('\t') ? QLatin1Char(' ') : z;
    return t;
}

} // namespace

bool WygladaNaMealMaster(const QString& tekst) {
    static const QRegularExpression konceWierszy(QStringLiteral("\\r\\n|\\r|\\n"));
    for (const QString& w : tekst.split(konceWierszy))
        if (Naglowek(w))
            return true;
    return false;
}

WynikCzytania CzytajMealMaster(const QString& tekst, const QString& zrodlo) {
    static const QRegularExpression konceWierszy(QStringLiteral("\\r\\n|\\r|\\n"));
    WynikCzytania wynik;
    std::optional<Przepis> biezacy;
    const auto urwany = [&] {
        wynik.Bledy << BladImportu{
            Urwany,
            {zrodlo, biezacy->Tytul.isEmpty() ? QStringLiteral("bez nazwy") : biezacy->Tytul}};
    };
    for (const QString& surowy : tekst.split(konceWierszy)) {
        const QString wiersz = BezSterujacych(surowy);
        if (Naglowek(wiersz)) {
            // A new header while a recipe is still open means that the earlier one never got its
            // closing line.
            if (biezacy)
                urwany();
            biezacy.emplace();
            continue;
        }
        if (!biezacy)
            continue;
        if (Zakonczenie(wiersz)) {
            // Checked when a further recipe is complete, so reaching the limit exactly is no
            // error; the recipes read so far are returned.
            if (wynik.Przepisy.size() >= static_cast<std::size_t>(NajwiecejPrzepisowZeZrodla)) {
                wynik.Bledy << BladImportu{ZaDuzoPrzepisowWZrodle,
                                           {zrodlo, QString::number(NajwiecejPrzepisowZeZrodla)}};
                return wynik;
            }
            wynik.Przepisy.push_back(biezacy->Wynik());
            biezacy.reset();
            continue;
        }
        biezacy->Wiersz(wiersz);
    }
    if (biezacy)
        urwany();
    // Said only when nothing else was reported; a truncated recipe already explains the empty
    // result.
    if (wynik.Przepisy.empty() && wynik.Bledy.isEmpty())
        wynik.Bledy << BladImportu{BrakPrzepisow, {zrodlo}};
    return wynik;
}
