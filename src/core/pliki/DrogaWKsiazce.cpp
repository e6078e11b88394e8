/*
 * Walks the path part by part from the recipe folder, resolving each step and stopping with false
 * as soon as the real place falls outside.
 */
#include "pliki/DrogaWKsiazce.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

bool WFolderze(const QString& sciezka, const QString& folder) {
    // The slash at the end keeps "/p/ab" from counting as inside "/p/a".
    return sciezka == folder ||
           sciezka.startsWith(folder.endsWith(QLatin1Char('/')) ? folder
                                                                : folder + QLatin1Char('/'));
}

} // namespace

bool DrogaWKsiazce(const QString& wzgledna, const QString& folderPrzepisow) {
    const QString korzen = QFileInfo(folderPrzepisow).canonicalFilePath();
    if (korzen.isEmpty())
        return false;
    QString sciezka = QDir::fromNativeSeparators(folderPrzepisow);
    if (!sciezka.endsWith(QLatin1Char('/')))
        sciezka += QLatin1Char('/');
    // The real place reached so far, while sciezka keeps the path as spelled, links included.
    QString folder = korzen;
    const QStringList czesci =
        QDir::fromNativeSeparators(wzgledna).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& czesc : czesci) {
        if (czesc == QLatin1String(".") || czesc == QLatin1String(".."))
            return false;
        const QString dalej = sciezka + czesc;
        const QFileInfo info(dalej);
        // Links come first: exists() is false for a link whose target is gone, which would
        // otherwise pass as a part not made yet.
        if (info.isSymLink()) {
            const QString cel = info.canonicalFilePath();
            // With the root at /p and the walk at /p/a, a link to /p/c is followed, but one to
            // /p/a or /p is refused.
            if (cel.isEmpty() || !WFolderze(cel, korzen) || WFolderze(folder, cel))
                return false;
        } else if (!info.exists()) {
            break;
        }
        folder = info.canonicalFilePath();
        if (folder.isEmpty() || !WFolderze(folder, korzen))
            return false;
        sciezka = dalej + QLatin1Char('/');
    }
    return true;
}
