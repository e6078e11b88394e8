/*
 * Lays out the cookbook as HTML for printing and gives the bookmarks that go with it. The
 * constructor flattens the chosen nodes into wpisy_ in reading order; the contents, the anchors
 * and Zakladki all go through that one list, so they agree on order and naming. Wiersze writes the
 * style, the hidden links, for a whole book a title page and contents, and last the entries.
 * Zapisz puts opening, closing and error handling around it. Page numbers are handed in by the
 * caller, keyed by anchor.
 */
#include "pdf/DokumentKsiazki.h"

#include "html/BezpieczneHtml.h"
#include "html/TDruk.h"
#include "przepisy/DrzewoPrzepisow.h"

namespace {

// The book's own layout on top of the print style. One rule a line, as style files have it.
const QString StylKsiazki = QStringLiteral(
    "<style type=\"text/css\">"
    ".pdf_cele { display: none; }"
    ".pdf_tytul { text-align: center; padding-top: 70mm; break-after: page; page-break-after: always; }"
    ".pdf_tytul_napis { font-size: 34pt; font-weight: bold; margin: 0 0 18pt 0; }"
    ".pdf_data, .pdf_liczba { font-size: 14pt; margin: 4pt 0; }"
    ".pdf_spis { break-after: page; page-break-after: always; }"
    ".pdf_spis_naglowek { font-size: 20pt; margin: 0 0 12pt 0; }"
    ".spis_wpis { break-inside: avoid; }"
    ".spis_wpis a { display: flex; color: #000000; text-decoration: none; white-space: nowrap; }"
    ".spis_nazwa { flex: 0 1 auto; overflow: hidden; text-overflow: ellipsis; }"
    ".spis_kropki { flex: 1 1 auto; min-width: 8pt; margin: 0 4pt 0.3em 4pt; border-bottom: 1pt dotted #000000; }"
    ".spis_nr { flex: 0 0 3.5em; text-align: right; }"
    ".spis_kategoria { font-weight: bold; margin-top: 5pt; }"
    ".pdf_kat_1 { break-before: page; page-break-before: always; }"
    ".pdf_kat { break-after: avoid; page-break-after: avoid; }"
    ".pdf_przepis { break-inside: avoid; page-break-inside: avoid; }"
    // A recipe longer than a page flows on from its heading and photo instead of leaving them
    // alone on a page.
    ".pdf_przepis .przepis { break-inside: auto; page-break-inside: auto; }"
    "</style>");

// Month names in the form a Polish date takes, "1 stycznia". They are UTF-8 bytes, so Data
// converts them with fromUtf8.
const char* const Miesiace[] = {"stycznia", "lutego",   "marca",   "kwietnia",
                                "maja",     "czerwca",  "lipca",   "sierpnia",
                                "września", "października", "listopada", "grudnia"};

// Parents go in before their children, depth first. The anchor's number is the entry's place in w,
// which makes it unique across all the chosen nodes: a category with two recipes gives k0, p1, p2.
void Zbierz(const DrzewoPrzepisow& d, int wezel, int poziom, std::vector<DokumentKsiazki::Wpis>& w,
            int& przepisow) {
    const bool przepis = d.Rodzaj(wezel) != WezelKategoria;
    const QByteArray kotwica =
        (przepis ? "p" : "k") + QByteArray::number(static_cast<qsizetype>(w.size()));
    w.push_back({wezel, d.Tekst(wezel), kotwica, poziom, przepis});
    if (przepis) {
        ++przepisow;
        return;
    }
    for (int dziecko : d.Dzieci(wezel))
        Zbierz(d, dziecko, poziom + 1, w, przepisow);
}

} // namespace

DokumentKsiazki::DokumentKsiazki(const DrzewoPrzepisow& drzewo, const std::vector<int>& wezly)
    : drzewo_(drzewo) {
    for (int w : wezly)
        Zbierz(drzewo, w, 1, wpisy_, przepisow_);
}

QString DokumentKsiazki::Tytul() const {
    // The test for an empty list guards front() below.
    if (Ksiazka() || wpisy_.empty())
        return QStringLiteral("Książka kucharska");
    return wpisy_.front().Nazwa;
}

QString DokumentKsiazki::Data(const QDate& dzien) {
    // month() counts from 1 and the table from 0: March takes Miesiace[2].
    return QString::number(dzien.day()) + QLatin1Char(' ') +
           QString::fromUtf8(Miesiace[dzien.month() - 1]) + QLatin1Char(' ') +
           QString::number(dzien.year());
}

std::vector<ZakladkaPdf> DokumentKsiazki::Zakladki() const {
    std::vector<ZakladkaPdf> wynik;
    // The open path: the list that receives the next entry of each level.
    std::vector<std::vector<ZakladkaPdf>*> sciezka{&wynik};
    for (const Wpis& w : wpisy_) {
        // An entry of level n belongs in the list at n - 1, so deeper lists are cut off first.
        // After k0 and p1 (levels 1 and 2), a category of level 1 shrinks the path to one list and
        // lands in wynik. A level is at most one deeper than the entry before it, so this never
        // lengthens the path.
        sciezka.resize(static_cast<std::size_t>(w.Poziom));
        std::vector<ZakladkaPdf>& lista = *sciezka.back();
        lista.push_back({w.Nazwa, w.Kotwica, {}});
        // The pointer holds although vectors move their elements when they grow: lista gets its
        // next entry only after the resize above has dropped every pointer into its elements.
        if (!w.Przepis)
            sciezka.push_back(&lista.back().Dzieci);
    }
    return wynik;
}

void DokumentKsiazki::Wiersze(TDruk& druk, const QHash<QByteArray, int>& strony,
                              const QDate& dzien) const {
    druk.Dopisz(StylKsiazki);
    // Links to every anchor, hidden: the browser names in its PDF only the pages of anchors
    // something links to.
    QString cele = QStringLiteral("<div class=\"pdf_cele\">");
    for (const Wpis& w : wpisy_)
        cele += QStringLiteral("<a href=\"#") + QString::fromLatin1(w.Kotwica) +
                QStringLiteral("\"></a>");
    druk.Dopisz(cele + QStringLiteral("</div>"));
    if (Ksiazka()) {
        druk.Dopisz(QStringLiteral("<div class=\"pdf_tytul\"><p class=\"pdf_tytul_napis\">"
                                   "Książka kucharska</p><p class=\"pdf_data\">") +
                    Data(dzien) +
                    QStringLiteral("</p><p class=\"pdf_liczba\">Liczba przepisów: ") +
                    QString::number(przepisow_) + QStringLiteral("</p></div>"));
        druk.Dopisz(QStringLiteral("<div class=\"pdf_spis\"><h2 class=\"pdf_spis_naglowek\">"
                                   "Spis treści</h2>"));
        for (const Wpis& w : wpisy_) {
            // An anchor without a known page gets an empty number. Its column has a fixed width in
            // the style, so the rest of the line stays where it is.
            const auto strona = strony.constFind(w.Kotwica);
            druk.Dopisz(
                QStringLiteral("<div class=\"spis_wpis") +
                (w.Przepis ? QString() : QStringLiteral(" spis_kategoria")) +
                QStringLiteral("\" style=\"padding-left: ") + QString::number((w.Poziom - 1) * 14) +
                QStringLiteral("pt\"><a href=\"#") + QString::fromLatin1(w.Kotwica) +
                QStringLiteral("\"><span class=\"spis_nazwa\">") + TekstHtml(w.Nazwa) +
                QStringLiteral("</span><span class=\"spis_kropki\"></span><span class=\"spis_nr\">") +
                (strona == strony.constEnd() ? QString() : QString::number(*strona)) +
                QStringLiteral("</span></a></div>"));
        }
        druk.Dopisz(QStringLiteral("</div>"));
    }
    for (const Wpis& w : wpisy_) {
        // Once druk is in error the remaining entries are not produced; Zapisz asks Zakoncz for
        // the outcome.
        if (druk.Bledny())
            return;
        // Begins with the quote that closes the class attribute opened below, giving for instance
        // class="pdf_przepis" id="p1". The id is what the hidden links and the contents point to.
        const QString id = QStringLiteral("\" id=\"") + QString::fromLatin1(w.Kotwica) +
                           QStringLiteral("\">");
        if (w.Przepis) {
            druk.Dopisz(QStringLiteral("<div class=\"pdf_przepis") + id);
            druk.ZapiszWezel(drzewo_, w.Wezel, false);
        } else {
            // The level becomes part of the class because only pdf_kat_1 starts a new page; deeper
            // categories follow on.
            druk.Dopisz(QStringLiteral("<div class=\"pdf_kat pdf_kat_") +
                        QString::number(w.Poziom) + id + TDruk::WierszKategorii(w.Nazwa));
        }
        druk.Dopisz(QStringLiteral("</div>"));
    }
}

Wynik DokumentKsiazki::Zapisz(TDruk& druk, const QString& plik,
                              const QHash<QByteArray, int>& strony, const QDate& dzien) const {
    if (!druk.Rozpocznij(plik))
        return TDruk::BladZapisu();
    try {
        Wiersze(druk, strony, dzien);
    } catch (const BladOperacji& e) {
        // Output already begun is given up before the error is passed on, so Zakoncz is not called
        // on this path. The description is kept and only its title replaced.
        druk.Porzuc();
        OpisBledu blad = e.Opis();
        blad.Tytul = QStringLiteral("Błąd");
        return blad;
    }
    if (!druk.Zakoncz())
        return TDruk::BladZapisu();
    return {};
}
