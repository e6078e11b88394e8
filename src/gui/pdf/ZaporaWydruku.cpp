#include "pdf/ZaporaWydruku.h"

#include "teksty/Zasoby.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The real path, links resolved; empty for a file that is not there.
QString Prawdziwa(const QString& sciezka) {
    return QFileInfo(sciezka).canonicalFilePath();
}

bool WFolderze(const QString& plik, const QString& folder) {
    if (folder.isEmpty())
        return false;
    const QString f = Prawdziwa(folder);
    if (f.isEmpty())
        return false;
    return plik.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'));
}

QString Klucz(const QString& dokument) {
    return QDir::cleanPath(QFileInfo(dokument).absoluteFilePath());
}

} // namespace

void ZaporaWydruku::Dopusc(const QString& dokument, const QString& folderZdjec) {
    dokumenty_.insert(Klucz(dokument), folderZdjec);
}

void ZaporaWydruku::Zapomnij(const QString& dokument) {
    dokumenty_.remove(Klucz(dokument));
}

bool ZaporaWydruku::Dozwolone(const QUrl& adres, QWebEngineUrlRequestInfo::ResourceType rodzaj,
                              const QString& dokument, const QString& folderZdjec,
                              const QString& folderZasobow) {
    using R = QWebEngineUrlRequestInfo;
    // Only what a printed page is made of: its document, pictures, styles and fonts. Frames,
    // objects, plugins, media and scripts never: they would show a file inside the document.
    if (rodzaj != R::ResourceTypeMainFrame && rodzaj != R::ResourceTypeImage &&
        rodzaj != R::ResourceTypeStylesheet && rodzaj != R::ResourceTypeFontResource)
        return false;
    const QString schemat = adres.scheme();
    if (schemat == QLatin1String("qrc") || schemat == QLatin1String("data"))
        return rodzaj != R::ResourceTypeMainFrame;
    if (!adres.isLocalFile())
        return false;
    const QString plik = Prawdziwa(adres.toLocalFile());
    if (plik.isEmpty())
        return false;
    if (rodzaj == R::ResourceTypeMainFrame)
        return plik == Prawdziwa(dokument);
    if (WFolderze(plik, folderZasobow))
        return true;
    // Of the cookbook only its photos.
    return rodzaj == R::ResourceTypeImage && WFolderze(plik, folderZdjec);
}

void ZaporaWydruku::interceptRequest(QWebEngineUrlRequestInfo& info) {
    // The page a request belongs to is known by its document's address.
    const QUrl dokument =
        info.firstPartyUrl().isLocalFile() ? info.firstPartyUrl() : info.requestUrl();
    const auto it = dokument.isLocalFile() ? dokumenty_.constFind(Klucz(dokument.toLocalFile()))
                                           : dokumenty_.constEnd();
    if (it == dokumenty_.constEnd() ||
        !Dozwolone(info.requestUrl(), info.resourceType(), it.key(), it.value(), FolderZasobow()))
        info.block(true);
}
