#include "ObserwacjaFolderow.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QHash>

// The system's folder notification asks for changes of names, sizes and last writes, so a
// file written in place is told too; only its name is not.
struct ObserwacjaFolderow::Dane {
    QFileSystemWatcher watcher;
    // The watcher's form of a path → the path as the owner gave it.
    QHash<QString, QString> foldery;

    static QString Klucz(const QString& folder) { return QDir::cleanPath(folder); }
};

ObserwacjaFolderow::ObserwacjaFolderow(QObject* rodzic)
    : QObject(rodzic), d_(std::make_unique<Dane>()) {
    connect(&d_->watcher, &QFileSystemWatcher::directoryChanged, this,
            [this](const QString& sciezka) {
                const QString folder = d_->foldery.value(Dane::Klucz(sciezka));
                if (folder.isEmpty())
                    return;
                // A folder removed ends its watch.
                if (!d_->watcher.directories().contains(sciezka))
                    d_->foldery.remove(Dane::Klucz(sciezka));
                Q_EMIT Zmiana(folder, QString(), Wpis | Zapis);
            });
}

ObserwacjaFolderow::~ObserwacjaFolderow() = default;

bool ObserwacjaFolderow::Dodaj(const QString& folder) {
    const QString klucz = Dane::Klucz(folder);
    if (d_->foldery.contains(klucz))
        return true;
    if (!d_->watcher.addPath(klucz))
        return false;
    d_->foldery.insert(klucz, folder);
    return true;
}

void ObserwacjaFolderow::Usun(const QString& folder) {
    const QString klucz = Dane::Klucz(folder);
    if (d_->foldery.remove(klucz))
        d_->watcher.removePath(klucz);
}

bool ObserwacjaFolderow::Obserwuje(const QString& folder) const {
    return d_->foldery.contains(Dane::Klucz(folder));
}

int ObserwacjaFolderow::Liczba() const {
    return static_cast<int>(d_->foldery.size());
}
