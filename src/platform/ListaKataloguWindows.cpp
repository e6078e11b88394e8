#include "ListaKatalogu.h"

#include <QDirIterator>
#include <QFileInfo>

// Windows has no links that loop back in a recipe folder worth a file index lookup; the
// path itself identifies a folder there.
bool TozsamoscKatalogu(const QString& folder, quint64& urzadzenie, quint64& wezel) {
    const QFileInfo info(folder);
    if (!info.isDir())
        return false;
    urzadzenie = 0;
    wezel = qHash(info.canonicalFilePath().toLower());
    return true;
}

bool ListujKatalog(const QString& folder, const std::function<bool(const WpisKatalogu&)>& wpis) {
    if (!QFileInfo(folder).isDir())
        return false;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    WpisKatalogu w;
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        w.Nazwa = info.fileName();
        w.Folder = info.isDir();
        w.PlikZwykly = info.isFile();
        w.Urzadzenie = 0;
        w.Wezel = w.Folder ? qHash(info.canonicalFilePath().toLower()) : 0;
        if (!wpis(w))
            break;
    }
    return true;
}
