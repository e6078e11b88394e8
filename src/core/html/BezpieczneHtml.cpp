/*
 * Escapes text for HTML and reads photos for an export. CzytajZdjecieDoKopii checks the path
 * before it opens the file and the content last; an empty result means success, anything else is
 * the reason for leaving the photo out.
 */
#include "html/BezpieczneHtml.h"

#include "OdczytPliku.h"
#include "przepisy/PrzenoszeniePlikow.h"

#include <QDir>
#include <QFileInfo>

QString TekstHtml(const QString& tekst) {
    QString wynik;
    // Room for a few entities; a text with more of them only makes the string grow again.
    wynik.reserve(tekst.size() + tekst.size() / 8);
    for (QChar z : tekst) {
        switch (z.unicode()) {
        case u'&':
            wynik += QStringLiteral("&amp;");
            break;
        case u'<':
            wynik += QStringLiteral("&lt;");
            break;
        case u'>':
            wynik += QStringLiteral("&gt;");
            break;
        case u'"':
            wynik += QStringLiteral("&quot;");
            break;
        // Both kinds of quotes are replaced, which is why WartoscAtrybutuHtml can pass its value
        // straight through.
        case u'\'':
            wynik += QStringLiteral("&#39;");
            break;
        default:
            wynik += z;
        }
    }
    return wynik;
}

QString WartoscAtrybutuHtml(const QString& wartosc) {
    return TekstHtml(wartosc);
}

QString CzytajZdjecieDoKopii(const QString& plik, const QString& folder, QByteArray& tresc) {
    tresc.clear();
    // Both paths are resolved, so a link inside the folder is judged by where it leads. A missing
    // file or folder gives an empty path.
    const QString prawdziwy = QFileInfo(plik).canonicalFilePath();
    const QString prawdziwyFolder = QFileInfo(folder).canonicalFilePath();
    if (prawdziwy.isEmpty() || prawdziwyFolder.isEmpty())
        return QStringLiteral("nie istnieje");
    if (!CzyWewnatrzFolderu(prawdziwy, prawdziwyFolder))
        return QStringLiteral("leży poza folderem przepisów");
    PlikZwyklyDoOdczytu zrodlo(prawdziwy);
    if (!zrodlo.Otwarty())
        return QStringLiteral("nie jest zwykłym plikiem");
    if (!zrodlo.CzytajCalosc(tresc, NajwiekszeZdjecieDoKopii))
        return QStringLiteral("nie można go odczytać");
    // Tests only the opening bytes of a JPEG, not the whole image. The content is cleared on
    // refusal, so the caller gets no bytes along with a reason.
    if (!tresc.startsWith("\xFF\xD8\xFF")) {
        tresc.clear();
        return QStringLiteral("nie jest obrazem JPEG");
    }
    return {};
}
