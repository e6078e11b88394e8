/*
 * Lists a category's children as links and handles the addresses of those links. OdnosnikWezla
 * writes an item key into the query and KluczOdnosnika reads it back, so a change to the field or
 * the encoding has to be made in both.
 */
#include "html/SpisKategorii.h"

#include "html/BezpieczneHtml.h"
#include "przepisy/DrzewoPrzepisow.h"

#include <QUrlQuery>

namespace {

const QString PoleKlucza = QStringLiteral("wezel");

} // namespace

QString SpisKategorii(const DrzewoPrzepisow& drzewo, int kategoria) {
    const std::vector<int>& dzieci = drzewo.Dzieci(kategoria);
    if (dzieci.empty())
        return {};
    QString spis = QStringLiteral("<ul class=\"spis_kategorii\">");
    for (int d : dzieci) {
        const bool podkategoria = drzewo.Rodzaj(d) == WezelKategoria;
        // The key is encoded twice, for the address and then for the attribute; the name needs
        // only the HTML escaping.
        spis += (podkategoria ? QStringLiteral("<li class=\"spis_kategoria\"><a href=\"")
                              : QStringLiteral("<li class=\"spis_przepis\"><a href=\"")) +
                TekstHtml(OdnosnikWezla(drzewo.Klucz(d))) + QStringLiteral("\">") +
                TekstHtml(drzewo.Tekst(d)) + QStringLiteral("</a></li>");
    }
    return spis + QStringLiteral("</ul>");
}

// Encoding keeps a key with "&" or "=" in one piece: "a&b" becomes "?wezel=a%26b".
QString OdnosnikWezla(const QString& klucz) {
    return QLatin1Char('?') + PoleKlucza + QLatin1Char('=') +
           QString::fromLatin1(QUrl::toPercentEncoding(klucz));
}

QString KluczOdnosnika(const QUrl& adres, const QUrl& strona) {
    // The query and fragment are left out on both sides, so a page opened through such a link
    // still recognises its own links.
    const auto bezZapytania = QUrl::RemoveQuery | QUrl::RemoveFragment;
    if (!adres.isLocalFile() || adres.adjusted(bezZapytania) != strona.adjusted(bezZapytania))
        return {};
    return QUrlQuery(adres).queryItemValue(PoleKlucza, QUrl::FullyDecoded);
}
