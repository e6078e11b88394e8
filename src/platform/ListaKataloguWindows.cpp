/*
 * Answers questions about folders and files through Qt's file classes instead of system calls. A
 * listing and a single lookup fill StanPliku through the same helper, so states taken either way
 * can be compared.
 */
#include "ListaKatalogu.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QTimeZone>

// Windows has no links that loop back in a recipe folder worth a file index lookup; the
// path itself identifies a folder there.
bool TozsamoscKatalogu(const QString& folder, quint64& urzadzenie, quint64& wezel) {
    const QFileInfo info(folder);
    if (!info.isDir())
        return false;
    urzadzenie = 0;
    // The canonical path in lower case gives one number for different spellings of a folder.
    // ListujKatalog must compute Wezel the same way, or a folder would not match its own entry.
    wezel = qHash(info.canonicalFilePath().toLower());
    return true;
}

namespace {

qint64 Nanosekundy(const QDateTime& czas) {
    // Milliseconds become nanoseconds, so 1500 gives 1500000000; a time the system cannot tell
    // becomes 0.
    return czas.isValid() ? czas.toMSecsSinceEpoch() * 1000000 : 0;
}

void Wypelnij(const QFileInfo& info, StanPliku& stan) {
    stan.Rozmiar = info.size();
    stan.Zmiana = Nanosekundy(info.lastModified(QTimeZone::UTC));
    stan.Status = Nanosekundy(info.metadataChangeTime(QTimeZone::UTC));
}

} // namespace

bool StanPlikuNaDysku(const QString& sciezka, StanPliku& stan) {
    const QFileInfo info(sciezka);
    if (!info.isFile())
        return false;
    Wypelnij(info, stan);
    return true;
}

bool ListujKatalog(const QString& folder, const std::function<bool(const WpisKatalogu&)>& wpis,
                   bool stanPlikow) {
    // The iterator yields nothing for a missing folder, just as for an empty one, so the two are
    // told apart here.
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
        // The same w serves each entry; without this a folder would carry the state of the file
        // before it.
        w.Stan = {};
        if (stanPlikow && w.PlikZwykly)
            Wypelnij(info, w.Stan);
        if (!wpis(w))
            break;
    }
    return true;
}
