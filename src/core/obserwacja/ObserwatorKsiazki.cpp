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

// Only the topmost of nested folders (each ending with a separator).
QStringList Najwyzsze(QStringList foldery) {
    foldery.sort();
    QStringList wynik;
    for (const QString& f : foldery)
        if (wynik.isEmpty() || !f.startsWith(wynik.back()))
            wynik.append(f);
    return wynik;
}

} // namespace

ObserwatorKsiazki::ObserwatorKsiazki(QObject* rodzic) : QObject(rodzic) {
    setObjectName(QStringLiteral("ObserwatorKsiazki"));
    // A sync writes hundreds of files in a row; one refresh after it is enough.
    zegar_.setSingleShot(true);
    zegar_.setInterval(250);
    connect(&zegar_, &QTimer::timeout, this, &ObserwatorKsiazki::Powiadom);
    connect(&obserwacja_, &ObserwacjaFolderow::Zmiana, this, &ObserwatorKsiazki::Zmiana);
    connect(&obserwacja_, &ObserwacjaFolderow::Przepelnienie, this,
            &ObserwatorKsiazki::Przepelnienie);
    connect(&watcherPliku_, &QFileSystemWatcher::fileChanged, this,
            &ObserwatorKsiazki::PlikZmieniony);
}

ObserwatorKsiazki::~ObserwatorKsiazki() = default;

ObserwatorKsiazki::Wpis ObserwatorKsiazki::Stan(const QString& plik) {
#ifndef Q_OS_LINUX
    const QFileInfo info(plik);
    if (!info.exists())
        return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch(),
            info.metadataChangeTime().toMSecsSinceEpoch(), 0};
#else
    // Nanoseconds and the inode: a save within the same second, or a file put in place by
    // a rename, still counts as a change.
    struct stat st {};
    if (::stat(QFile::encodeName(plik).constData(), &st) != 0)
        return {};
    return {static_cast<qint64>(st.st_size),
            static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec,
            static_cast<qint64>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec,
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

int ObserwatorKsiazki::Zajete() const {
    return obserwacja_.Liczba() + static_cast<int>(watcherPliku_.files().size());
}

void ObserwatorKsiazki::ObserwujFolder(const QString& folder) {
    if (!LimitPozwala())
        nieobserwowane_.insert(folder);
    else if (!obserwacja_.Dodaj(folder) && QFileInfo::exists(folder))
        nieobserwowane_.insert(folder);
}

void ObserwatorKsiazki::ObserwujPlik() {
    if (!LimitPozwala())
        nieobserwowane_.insert(plik_);
    else if (!watcherPliku_.addPath(plik_) && QFileInfo::exists(plik_))
        nieobserwowane_.insert(plik_);
}

void ObserwatorKsiazki::SprawdzZasieg() {
    if (ObserwujeWszystko() == wszystko_)
        return;
    wszystko_ = !wszystko_;
    Q_EMIT ZmienionyZasieg(wszystko_);
}

void ObserwatorKsiazki::UstawFoldery(const QStringList& lista) {
    QSet<QString> nowe;
    for (const QString& f : lista)
        nowe.insert(ZSeparatorem(f));
    for (auto it = foldery_.begin(); it != foldery_.end();) {
        if (nowe.contains(it.key())) {
            ++it;
            continue;
        }
        if (!nieobserwowane_.remove(it.key()))
            obserwacja_.Usun(it.key());
        it = foldery_.erase(it);
    }
    QStringList doDodania;
    for (const QString& f : nowe)
        if (!foldery_.contains(f))
            doDodania.append(f);
    doDodania.sort();
    // Watched first, then read: a change in between is told, not lost.
    for (const QString& f : doDodania) {
        ObserwujFolder(f);
        foldery_.insert(f, Odczytaj(f));
    }
    SprawdzZasieg();
    // What changed there while it was not watched is unknown.
    if (!doDodania.isEmpty())
        Q_EMIT Poruszenie(Najwyzsze(doDodania));
}

void ObserwatorKsiazki::UstawPlik(const QString& plik) {
    if (plik == plik_)
        return;
    if (!plik_.isEmpty() && !nieobserwowane_.remove(plik_))
        watcherPliku_.removePath(plik_);
    plik_ = plik;
    stanPliku_ = plik.isEmpty() ? Wpis{} : Stan(plik);
    if (!plik.isEmpty() && QFileInfo::exists(plik))
        ObserwujPlik();
    SprawdzZasieg();
}

void ObserwatorKsiazki::DodajNowy(const QString& folder) {
    QStringList kolejka{folder};
    while (!kolejka.isEmpty()) {
        const QString f = kolejka.takeLast();
        if (obserwacja_.Obserwuje(f) || nieobserwowane_.contains(f) || !QFileInfo(f).isDir())
            continue;
        // Watched before it is listed: a folder made inside it meanwhile is told by its
        // watch, one made before is in the listing.
        ObserwujFolder(f);
        foldery_.insert(f, Odczytaj(f));
        for (const QString& p : Podfoldery(f))
            kolejka.append(p);
    }
    SprawdzZasieg();
}

QStringList ObserwatorKsiazki::Podfoldery(const QString& folder) {
    QStringList wynik;
    const QStringList nazwy = QDir(folder).entryList(
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& n : nazwy)
        wynik.append(folder + n + QLatin1Char('/'));
    return wynik;
}

void ObserwatorKsiazki::DodajPodfoldery(const QString& folder) {
    for (const QString& p : Podfoldery(folder))
        DodajNowy(p);
}

void ObserwatorKsiazki::Zmiana(const QString& folder, const QString& nazwa, int rodzaj) {
    if (!foldery_.contains(folder))
        return;
    oczekujace_.insert(folder);
    zegar_.start();
    QStringList sciezki;
    const QString sciezka = folder + nazwa;
    if (nazwa.isEmpty()) {
        // The folder itself, or anything in it, unnamed: what is there now is watched,
        // folders made in it included.
        sciezki.append(folder);
        if (!obserwacja_.Obserwuje(folder))
            DodajNowy(folder);
        else
            DodajPodfoldery(folder);
    } else if (rodzaj & ObserwacjaFolderow::Podfolder) {
        // Made or moved in: watched before its files are written; those written before
        // are found by listing it again (so is one whose access was changed).
        if (rodzaj & ObserwacjaFolderow::Wpis)
            DodajNowy(ZSeparatorem(sciezka));
        sciezki.append(sciezka);
    } else if (PlikPrzepisu(nazwa)) {
        sciezki.append(sciezka);
    } else if (rodzaj & ObserwacjaFolderow::Wpis) {
        // A link to a folder made here is listed with the folder; whatever was kept under
        // a name that is gone goes with it. Photos are nothing to a search.
        const QFileInfo info(sciezka);
        if (info.isSymLink())
            sciezki.append(folder);
        else if (!info.exists())
            sciezki.append(sciezka);
    }
    if (!sciezki.isEmpty())
        Q_EMIT Poruszenie(sciezki);
}

void ObserwatorKsiazki::Przepelnienie() {
    // Reports were lost: everything is compared, and everything is to be checked.
    for (auto it = foldery_.cbegin(); it != foldery_.cend(); ++it)
        oczekujace_.insert(it.key());
    zegar_.start();
    Q_EMIT Poruszenie(Najwyzsze(foldery_.keys()));
}

void ObserwatorKsiazki::PlikZmieniony(const QString& plik) {
    if (plik != plik_)
        return;
    plikOczekuje_ = true;
    // A file replaced by a rename is a new one: the old watch ended with it.
    if (QFileInfo::exists(plik) && !watcherPliku_.files().contains(plik))
        ObserwujPlik();
    zegar_.start();
    Q_EMIT Poruszenie({plik});
}

bool ObserwatorKsiazki::Porownaj(const QString& folder, QStringList& pliki) {
    auto it = foldery_.find(folder);
    if (it == foldery_.end())
        return false;
    Zawartosc teraz = Odczytaj(folder);
    if (teraz == it.value())
        return false;
    // Entries added, removed or replaced change the folder; a file written in place only
    // itself.
    bool wpisy = false;
    for (auto n = teraz.cbegin(); n != teraz.cend(); ++n) {
        const auto s = it->constFind(n.key());
        const bool nowy = s == it->cend();
        if (nowy || s->Wezel != n->Wezel)
            wpisy = true;
        if (PlikPrzepisu(n.key()) && (nowy || *s != n.value()))
            pliki.append(folder + n.key());
    }
    for (auto s = it->cbegin(); s != it->cend(); ++s) {
        if (teraz.contains(s.key()))
            continue;
        wpisy = true;
        if (PlikPrzepisu(s.key()))
            pliki.append(folder + s.key());
    }
    it.value() = std::move(teraz);
    return wpisy;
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
            if (teraz.Rozmiar >= 0 && !watcherPliku_.files().contains(plik_) &&
                !nieobserwowane_.contains(plik_))
                ObserwujPlik();
        }
    }
    plikOczekuje_ = false;
    SprawdzZasieg();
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
