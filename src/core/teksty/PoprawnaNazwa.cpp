#include "teksty/PoprawnaNazwa.h"

#include "teksty/TekstPomocniczy.h"

namespace {

const QString ZnacznikZdjecia = QStringLiteral("_!picId!");

bool MaZnakZabroniony(const QString& nazwa) {
    for (const char16_t* z = ZnakiZabronioneWNazwie; *z; ++z)
        if (nazwa.contains(QChar(*z)))
            return true;
    return false;
}

// A TAB, a line break or another control character: invisible or breaking the line in every
// list, journal and dialog that shows the name.
bool MaZnakSterujacy(const QString& nazwa) {
    for (QChar z : nazwa)
        if (z.unicode() < 0x20 || z.unicode() == 0x7F)
            return true;
    return false;
}

// "." and ".." name the folder itself and its parent, not an item of the cookbook; a name of
// dots and blanks alone is too close to them (and vanishes when a system trims it).
bool WskazujeFolder(const QString& nazwa) {
    const QString przycieta = Przytnij(nazwa);
    if (przycieta.isEmpty())
        return false;
    for (QChar z : przycieta)
        if (z != QLatin1Char('.') && !z.isSpace())
            return false;
    return true;
}

// The marker that ties a photo file to its recipe; in a name it would make the recipe's
// photos look like another recipe's. Letter case aside, as some file systems compare.
bool MaZnacznikZdjecia(const QString& nazwa) {
    return nazwa.contains(ZnacznikZdjecia, Qt::CaseInsensitive);
}

} // namespace

bool PoprawnaNazwa(const QString& nazwa) {
    return !MaZnakZabroniony(nazwa) && !MaZnakSterujacy(nazwa) && !WskazujeFolder(nazwa) &&
           !MaZnacznikZdjecia(nazwa);
}

QString TekstBlednejNazwy() {
    return QStringLiteral("Nazwa nie może zawierać znaków / \\ + : $ * ; \"");
}

QString TekstBlednejNazwy(const QString& nazwa) {
    if (!MaZnakZabroniony(nazwa) && MaZnakSterujacy(nazwa))
        return QString::fromUtf16(u"Nazwa nie może zawierać znaków sterujących (tabulacji, "
                                  u"końca wiersza i podobnych).");
    if (!MaZnakZabroniony(nazwa) && WskazujeFolder(nazwa))
        return QStringLiteral("Nazwa nie może składać się wyłącznie z kropek i spacji: „.” i "
                              "„..” oznaczają foldery, nie kategorie ani przepisy.");
    if (!MaZnakZabroniony(nazwa) && MaZnacznikZdjecia(nazwa))
        return QStringLiteral("Nazwa nie może zawierać ciągu „_!picId!”: tak są oznaczane pliki "
                              "zdjęć przepisów.");
    return TekstBlednejNazwy();
}

QString TytulBlednejNazwy() {
    return QStringLiteral("Błędna nazwa");
}
