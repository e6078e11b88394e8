/*
 * Cuts a recipe's method into steps. PodzielNaKroki goes through the lines twice: the first pass
 * decides whether empty lines part paragraphs, the second feeds the lines to Podzial. That class
 * gathers lines in zrodlo_ until something closes the group, and Zamknij then makes one step of it
 * under the heading last seen. Koniec has to come last, as it closes the group still open and
 * moves the steps out.
 */
#include "gotowanie/KrokiPrzepisu.h"

#include "wymiana/TekstImportu.h"

#include <QRegularExpression>

namespace {

bool Pusty(const QString& wiersz) {
    return wiersz.trimmed().isEmpty();
}

// Whitespace after the dot or bracket is required, so "3. Wymieszaj" matches but "1.5 kg" does
// not; neither does "2024. ", with its four digits.
const QRegularExpression& Numer() {
    static const QRegularExpression n(QStringLiteral("^\\s*\\d{1,3}[.)]\\s+"));
    return n;
}

// Strips however many signs stand on either side, so "== Ciasto ==" and "=== Ciasto ===" both give
// "Ciasto". The last trim removes the spaces that stood inside the signs.
QString TytulNaglowka(const QString& wiersz) {
    QString t = TekstBezZnacznikow(wiersz);
    qsizetype i = 0;
    while (i < t.size() && t.at(i) == QLatin1Char('='))
        ++i;
    t = t.mid(i);
    while (t.endsWith(QLatin1Char('=')))
        t.chop(1);
    return t.trimmed();
}

class Podzial {
public:
    Podzial(const ElementObrazka& zdjecie, bool akapity) : zdjecie_(zdjecie), akapity_(akapity) {}

    void Wiersz(const QString& w) {
        if (Pusty(w)) {
            Zamknij();
            return;
        }
        if (w.startsWith(QStringLiteral("=="))) {
            Zamknij();
            sekcja_ = TytulNaglowka(w);
            return;
        }
        // Closed on both sides: even in paragraph mode the lines after a bullet start a step of
        // their own.
        if (w.startsWith(QLatin1Char('*'))) {
            Zamknij();
            zrodlo_ << w.mid(1);
            Zamknij();
            return;
        }
        // Unlike a bullet, a numbered line leaves its group open in paragraph mode, so the lines
        // below it continue the same step.
        const QRegularExpressionMatch numer = Numer().match(w);
        if (numer.hasMatch()) {
            Zamknij();
            zrodlo_ << w.mid(numer.capturedEnd());
        } else {
            zrodlo_ << w;
        }
        if (!akapity_)
            Zamknij();
    }

    std::vector<KrokPrzepisu> Koniec() {
        Zamknij();
        return std::move(kroki_);
    }

private:
    void Zamknij() {
        if (zrodlo_.isEmpty())
            return;
        // Emptied before the early return below, so that a group without plain text does not leak
        // into the next step.
        const QString zrodlo = zrodlo_.join(QLatin1Char('\n'));
        zrodlo_.clear();
        KrokPrzepisu k;
        k.Sekcja = sekcja_;
        k.Tekst = TekstBezZnacznikow(zrodlo);
        // A line holding only a photo or a tag belongs to the step before it.
        QString html = KonwertujTekst(zrodlo, zdjecie_);
        while (html.endsWith(QStringLiteral("<br/>")))
            html.chop(5);
        if (k.Tekst.isEmpty()) {
            if (!kroki_.empty() && !html.isEmpty())
                kroki_.back().Html += QStringLiteral("<br/>") + html;
            return;
        }
        k.Html = html;
        kroki_.push_back(std::move(k));
    }

    // Held by reference: the element has to outlive this object, as PodzielNaKroki's parameter
    // does.
    const ElementObrazka& zdjecie_;
    const bool akapity_;
    QString sekcja_;
    QStringList zrodlo_;
    std::vector<KrokPrzepisu> kroki_;
};

} // namespace

// Lines left empty once their tags are gone are dropped, so the result can have fewer lines than
// the markup. PodzielNaKroki's steps rely on this: a group with only a photo gives an empty text.
QString TekstBezZnacznikow(const QString& tekst) {
    QStringList wiersze;
    for (const QString& w : PodzielWiersze(tekst)) {
        const QString t = TekstZPrzepisu(w).simplified();
        if (!t.isEmpty())
            wiersze << t;
    }
    return wiersze.join(QLatin1Char('\n'));
}

std::vector<KrokPrzepisu> PodzielNaKroki(const QString& tresc, const ElementObrazka& zdjecie) {
    const QStringList wiersze = PodzielWiersze(tresc);
    // Paragraphs when an empty line stands between two written ones.
    bool akapity = false;
    bool byloPisane = false;
    bool pustyPo = false;
    for (const QString& w : wiersze) {
        if (Pusty(w)) {
            // Leading empty lines do not count, as nothing is written yet, and trailing ones have
            // no written line after them: "a", "", "b" means paragraphs, while "", "a", "" does
            // not.
            pustyPo = byloPisane;
        } else {
            if (pustyPo)
                akapity = true;
            byloPisane = true;
        }
    }
    Podzial podzial(zdjecie, akapity);
    for (const QString& w : wiersze)
        podzial.Wiersz(w);
    return podzial.Koniec();
}
