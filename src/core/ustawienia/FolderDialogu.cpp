#include "ustawienia/FolderDialogu.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Czysta(const QString& folder) {
    return QDir::cleanPath(QDir::fromNativeSeparators(QFileInfo(folder).absoluteFilePath()));
}

bool Wewnatrz(const QString& folder, const QString& wykluczony) {
    if (wykluczony.isEmpty())
        return false;
    const QString f = Czysta(folder);
    QString w = Czysta(wykluczony);
    if (f == w)
        return true;
    if (!w.endsWith(QLatin1Char('/')))
        w += QLatin1Char('/');
    return f.startsWith(w);
}

// The folder itself when it exists, else the nearest existing one above it.
QString Istniejacy(const QString& folder) {
    if (folder.isEmpty())
        return {};
    QString f = Czysta(folder);
    while (!QFileInfo(f).isDir()) {
        const QString wyzej = QFileInfo(f).path();
        if (wyzej == f || wyzej.isEmpty())
            return {};
        f = wyzej;
    }
    return f;
}

} // namespace

QString FolderPoczatkowyDialogu(const QString& ostatni, const QString& domyslny,
                                const QStringList& wykluczone) {
    const QString f = Istniejacy(ostatni);
    // The root is no folder the user worked in; it only remains of one that is gone.
    bool dozwolony = !f.isEmpty() && !(QDir(f).isRoot() && f != Czysta(ostatni));
    for (const QString& w : wykluczone)
        dozwolony = dozwolony && !Wewnatrz(f, w);
    if (dozwolony)
        return QDir::toNativeSeparators(f);
    if (!domyslny.isEmpty() && QFileInfo(domyslny).isDir())
        return QDir::toNativeSeparators(Czysta(domyslny));
    return QDir::toNativeSeparators(QDir::homePath());
}
