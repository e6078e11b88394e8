/*
 * Turns a week of the plan into an HTML table and draws HTML on a single landscape sheet. The
 * first function only builds a string from its arguments. The second lays a string out in a text
 * document and scales the whole drawing to the paper, so there are no page breaks to handle.
 */
#include "plan/DrukPlanu.h"

#include "plan/TydzienPlanu.h"
#include "zakupy/BudowaListyZakupow.h"

#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>

QString HtmlTygodniaPlanu(const PlanPosilkow& plan, const QDate& poniedzialek,
                          const std::vector<PosilekDnia>& posilki,
                          const std::function<bool(const QString& klucz)>& usuniety) {
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    QString h = QStringLiteral("<h2>") + QString::fromUtf16(u"Plan posiłków: ") +
                TydzienPlanu::OpisTygodnia(poniedzialek).toHtmlEscaped() +
                QStringLiteral("</h2><table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                               "width=\"100%\"><tr><th></th>");
    // The columns are the seven days from poniedzialek on; that it is a Monday is not checked
    // here.
    for (int d = 0; d < 7; ++d)
        h += QStringLiteral("<th>") +
             TydzienPlanu::NaglowekDnia(poniedzialek.addDays(d)).toHtmlEscaped() +
             QStringLiteral("</th>");
    h += QStringLiteral("</tr>");
    const std::vector<WpisPlanu> wpisy = plan.Wpisy(poniedzialek, poniedzialek.addDays(6));
    for (const PosilekDnia& p : posilki) {
        h += QStringLiteral("<tr><th>") + p.Nazwa.toHtmlEscaped() + QStringLiteral("<br><small>") +
             p.Godzina.toString(QStringLiteral("H:mm")) + QStringLiteral("</small></th>");
        for (int d = 0; d < 7; ++d) {
            h += QStringLiteral("<td valign=\"top\">");
            for (const WpisPlanu& w : wpisy) {
                // An entry is printed only where its date matches the column and its meal name the
                // row, letter case aside. One whose meal is not in posilki appears in no cell.
                if (w.Data != poniedzialek.addDays(d) ||
                    w.Posilek.compare(p.Nazwa, Qt::CaseInsensitive) != 0)
                    continue;
                // Up to ten significant digits without trailing zeros: 4 gives "4" and 2.5 gives
                // "2,5" in the Polish locale.
                h += QStringLiteral("<p>") + NazwaPrzepisuZKlucza(w.Klucz).toHtmlEscaped() +
                     QStringLiteral(" <small>(") + pl.toString(w.Porcje, 'g', 10) +
                     QStringLiteral(")</small>");
                if (usuniety && usuniety(w.Klucz))
                    h += QString::fromUtf16(u" <i>– przepis usunięty</i>");
                h += QStringLiteral("</p>");
            }
            h += QStringLiteral("</td>");
        }
        h += QStringLiteral("</tr>");
    }
    return h + QStringLiteral("</table>");
}

void DrukujNaJednejStronie(QPrinter& drukarka, const QString& html) {
    drukarka.setPageOrientation(QPageLayout::Landscape);
    QPainter p;
    if (!p.begin(&drukarka))
        return;
    const QRectF strona = drukarka.pageLayout().paintRectPixels(drukarka.resolution());
    QTextDocument dokument;
    // Laid out at a screen-like width, then scaled to the sheet.
    const qreal szerokosc = 1100;
    dokument.setTextWidth(szerokosc);
    dokument.setHtml(html);
    const QSizeF rozmiar = dokument.size();
    // The smaller ratio fits both directions. On an area of 3300 by 2200, a layout of 1100 by 2000
    // gets min(3, 1.1) = 1.1. A short layout is enlarged until it fills the width.
    const qreal skala =
        std::min(strona.width() / rozmiar.width(), strona.height() / rozmiar.height());
    p.scale(skala, skala);
    dokument.drawContents(&p);
    p.end();
}
