#include "obserwacja/ObserwatorKsiazki.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

namespace {

QString ZSeparatorem(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool PlikPrzepisu(const QString& nazwa) {
    return nazwa.size() > 4 && nazwa.endsWith(QLatin1String(".txt"));
}

} // namespace

ObserwatorKsiazki::ObserwatorKsiazki(QObject* rodzic) : QObject(rodzic) {
    setObjectName(QStringLiteral("ObserwatorKsiazki"));
    // A sync writes hundreds of files in a row; one refresh after it is enough.
    zegar_.setSingleShot(true);
    zegar_.setInterval(250);
    connect(&zegar_, &QTimer::timeout, this, &ObserwatorKsiazki::Powiadom);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
            &ObserwatorKsiazki::FolderZmieniony);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ObserwatorKsiazki::PlikZmieniony);
}

ObserwatorKsiazki::~ObserwatorKsiazki() = default;

ObserwatorKsiazki::Wpis ObserwatorKsiazki::Stan(const QString& plik) {
#ifndef Q_OS_LINUX
    const QFileInfo info(plik);
    if (!info.exists())
        return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch(), 0};
#else
    // Nanoseconds and the inode: a save within the same second, or a file put in place by
    // a rename, still counts as a change.
    struct stat st {};
    if (::stat(QFile::encodeName(plik).constData(), &st) != 0)
        return {};
    return {static_cast<qint64>(st.st_size),
            static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec,
            static_cast<quint64>(st.st_ino)};
#endif
}

ObserwatorKsiazki::Zawartosc ObserwatorKsiazki::Odczytaj(const QString& folder) {
    Zawartosc z;
    const QStringList nazwy =
        QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden |
                               QDir::System);
    for (const QString& n : nazwy)
        z.insert(n, PlikPrzepisu(n) ? Stan(folder + n) : Wpis{});
    return z;
}

void ObserwatorKsiazki::Obserwuj(const QStringList& sciezki) {
    QStringList doDodania = sciezki;
    if (limit_ >= 0) {
        const qsizetype wolne =
            std::max<qsizetype>(0, limit_ - watcher_.directories().size() - watcher_.files().size());
        for (qsizetype i = wolne; i < doDodania.size(); ++i)
            nieobserwowane_.insert(doDodania.at(i));
        doDodania = doDodania.mid(0, wolne);
    }
    if (doDodania.isEmpty())
        return;
    const QStringList odrzucone = watcher_.addPaths(doDodania);
    for (const QString& s : odrzucone)
        if (QFileInfo::exists(s))
            nieobserwowane_.insert(s);
}

void ObserwatorKsiazki::UstawFoldery(const QStringList& lista) {
    QSet<QString> nowe;
    for (const QString& f : lista)
        nowe.insert(ZSeparatorem(f));
    QStringList doUsuniecia;
    for (auto it = foldery_.begin(); it != foldery_.end();) {
        if (nowe.contains(it.key())) {
            ++it;
            continue;
        }
        if (!nieobserwowane_.remove(it.key()))
            doUsuniecia.append(it.key());
        it = foldery_.erase(it);
    }
    if (!doUsuniecia.isEmpty())
        watcher_.removePaths(doUsuniecia);
    QStringList doDodania;
    for (const QString& f : nowe) {
        if (foldery_.contains(f))
            continue;
        foldery_.insert(f, Odczytaj(f));
        doDodania.append(f);
    }
    doDodania.sort();
    Obserwuj(doDodania);
}

void ObserwatorKsiazki::UstawPlik(const QString& plik) {
    if (plik == plik_)
        return;
    if (!plik_.isEmpty() && !nieobserwowane_.remove(plik_))
        watcher_.removePath(plik_);
    plik_ = plik;
    stanPliku_ = plik.isEmpty() ? Wpis{} : Stan(plik);
    if (!plik.isEmpty() && QFileInfo::exists(plik))
        Obserwuj({plik});
}

void ObserwatorKsiazki::FolderZmieniony(const QString& folder) {
    oczekujace_.insert(ZSeparatorem(folder));
    zegar_.start();
}

void ObserwatorKsiazki::PlikZmieniony(const QString& plik) {
    if (plik != plik_)
        return;
    plikOczekuje_ = true;
    // A file replaced by a rename is a new one: the old watch ended with it.
    if (QFileInfo::exists(plik) && !watcher_.files().contains(plik))
        Obserwuj({plik});
    zegar_.start();
}

bool ObserwatorKsiazki::Porownaj(const QString& folder, QStringList& pliki) {
    auto it = foldery_.find(folder);
    if (it == foldery_.end())
        return false;
    Zawartosc teraz = Odczytaj(folder);
    if (teraz == it.value())
        return false;
    for (auto n = teraz.cbegin(); n != teraz.cend(); ++n)
        if (PlikPrzepisu(n.key()) && it->value(n.key()) != n.value())
            pliki.append(folder + n.key());
    for (auto s = it->cbegin(); s != it->cend(); ++s)
        if (PlikPrzepisu(s.key()) && !teraz.contains(s.key()))
            pliki.append(folder + s.key());
    it.value() = std::move(teraz);
    return true;
}

void ObserwatorKsiazki::Powiadom() {
    QStringList foldery;
    QStringList pliki;
    QStringList kolejne = oczekujace_.values();
    oczekujace_.clear();
    kolejne.sort();
    for (const QString& f : kolejne)
        if (Porownaj(f, pliki) || !QFileInfo::exists(f))
            foldery.append(f);
    if (!plik_.isEmpty()) {
        const Wpis teraz = Stan(plik_);
        if (plikOczekuje_ || !(teraz == stanPliku_)) {
            if (!(teraz == stanPliku_) && !pliki.contains(plik_))
                pliki.append(plik_);
            stanPliku_ = teraz;
            if (teraz.Rozmiar >= 0 && !watcher_.files().contains(plik_) &&
                !nieobserwowane_.contains(plik_))
                Obserwuj({plik_});
        }
    }
    plikOczekuje_ = false;
    if (!foldery.isEmpty())
        Q_EMIT ZmienioneFoldery(foldery);
    if (!pliki.isEmpty())
        Q_EMIT ZmienionePliki(pliki);
}

void ObserwatorKsiazki::Sprawdz() {
    for (auto it = foldery_.cbegin(); it != foldery_.cend(); ++it)
        oczekujace_.insert(it.key());
    Powiadom();
}
