/*
 * Puts a recipe together for cooking: scaled ingredient lines first, then the steps with the
 * ingredients and times found in their text. The ingredients have to come first, because the steps
 * refer to them by position in plan.Skladniki.
 */
#include "gotowanie/PlanGotowania.h"

#include "gotowanie/SkladnikiKroku.h"
#include "skalowanie/SkalowaniePrzepisu.h"

namespace {

// An ingredient line's text without its bullet ("*", "-", "•").
QString BezPunktora(const QString& tekst) {
    // Takes off a whole run of bullets and spaces, so "* - sól" gives "sól".
    qsizetype i = 0;
    while (i < tekst.size() && (tekst.at(i) == QLatin1Char('*') || tekst.at(i) == QLatin1Char('-') ||
                                tekst.at(i) == QChar(0x2022) || tekst.at(i).isSpace()))
        ++i;
    return tekst.mid(i);
}

} // namespace

// The step has to belong to this plan, as its numbers index Skladniki without a check.
QStringList PlanGotowania::SkladnikiKroku(const Krok& krok) const {
    QStringList wynik;
    for (int i : krok.Skladniki)
        wynik << Skladniki[static_cast<std::size_t>(i)].Tekst;
    return wynik;
}

QStringList PlanGotowania::WierszeSkladnikow() const {
    QStringList wynik;
    for (const Skladnik& s : Skladniki)
        if (!s.Naglowek)
            wynik << s.Tekst;
    return wynik;
}

PlanGotowania UlozPlanGotowania(const RecipeData& dane, double czynnik,
                                const ElementObrazka& zdjecie) {
    PlanGotowania plan;
    // Lines as written and as scaled stand side by side: the scaling keeps every line.
    const QStringList wiersze = PodzielWiersze(dane.Skladniki);
    const QStringList skalowane = PodzielWiersze(SkalujSkladniki(dane.Skladniki, czynnik));
    QStringList pisane;
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        const QString& w = wiersze.at(i);
        const bool naglowek = w.startsWith(QStringLiteral("=="));
        // Should the scaled text have fewer lines, the line as written stands in.
        QString tekst = TekstBezZnacznikow(i < skalowane.size() ? skalowane.at(i) : w);
        if (naglowek) {
            while (tekst.startsWith(QLatin1Char('=')))
                tekst.remove(0, 1);
            while (tekst.endsWith(QLatin1Char('=')))
                tekst.chop(1);
            tekst = tekst.trimmed();
        } else {
            tekst = BezPunktora(tekst).replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
        // A line left out here is missing from both lists, which keeps their numbers equal:
        // "mąka", "", "sól" gives two entries in each, with "sól" as number 1 in both.
        if (tekst.isEmpty())
            continue;
        plan.Skladniki.push_back({tekst, naglowek});
        pisane << w;
    }

    // Matching uses the lines as written, since there the headings still carry the "==" that keeps
    // them from matching.
    const ::SkladnikiKroku dopasowanie(pisane);
    int nr = 0;
    for (KrokPrzepisu& k : PodzielNaKroki(dane.Tresc, zdjecie)) {
        PlanGotowania::Krok krok;
        krok.Nr = ++nr;
        krok.Skladniki = dopasowanie.Wspomniane(k.Tekst);
        krok.Minutniki = ZnajdzCzasy(k.Tekst);
        // Moved only now, because the two lines above still read k.Tekst.
        krok.Tresc = std::move(k);
        plan.Kroki.push_back(std::move(krok));
    }
    return plan;
}
