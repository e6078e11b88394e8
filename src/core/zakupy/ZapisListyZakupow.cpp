/*
 * Writes the grouped shopping list as plain text or as HTML. Both forms take their lines from
 * DoKupienia, so they agree on what is left to buy, and both skip a group with nothing left.
 */
#include "zakupy/ZapisListyZakupow.h"

#include "html/BezpieczneHtml.h"

namespace {

// The pointers lead into g.Wiersze, so they hold only while the group lives and its lines are not
// changed.
std::vector<const WierszListy*> DoKupienia(const GrupaListy& g, const QStringList& odhaczone) {
    std::vector<const WierszListy*> wiersze;
    for (const WierszListy& w : g.Wiersze)
        if (!odhaczone.contains(w.Klucz))
            wiersze.push_back(&w);
    return wiersze;
}

} // namespace

QString TekstListyZakupow(const std::vector<GrupaListy>& grupy, const QStringList& odhaczone) {
    QStringList bloki;
    for (const GrupaListy& g : grupy) {
        const auto wiersze = DoKupienia(g, odhaczone);
        if (wiersze.empty())
            continue;
        QString blok = g.Nazwa + QStringLiteral(":\n");
        for (const WierszListy* w : wiersze)
            blok += QStringLiteral("- ") + w->Tekst + QLatin1Char('\n');
        bloki << blok;
    }
    // Each block already ends with a line break; the one added by the join makes the blank line
    // between groups.
    return bloki.join(QLatin1Char('\n'));
}

QString HtmlListyZakupow(const std::vector<GrupaListy>& grupy, const QStringList& odhaczone) {
    QString html = QString::fromUtf16(u"<h1>Lista zakupów</h1>");
    for (const GrupaListy& g : grupy) {
        const auto wiersze = DoKupienia(g, odhaczone);
        if (wiersze.empty())
            continue;
        html += QStringLiteral("<h2>") + TekstHtml(g.Nazwa) +
                QStringLiteral("</h2><ul style=\"list-style:none;padding-left:0\">");
        // The list style set above hides the bullets, so the box character is the only mark before
        // a line.
        for (const WierszListy* w : wiersze)
            html += QString::fromUtf16(u"<li>\u2610 ") + TekstHtml(w->Tekst) +
                    QStringLiteral("</li>");
        html += QStringLiteral("</ul>");
    }
    return html;
}
