#include "ObserwacjaFolderow.h"

#include <QFile>
#include <QHash>
#include <QSocketNotifier>
#include <QStringList>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Writes in place (IN_MODIFY, IN_CLOSE_WRITE) and times set by hand (IN_ATTRIB) too, which
// a watch of the entries alone would miss.
constexpr std::uint32_t Maska = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY |
                                IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF |
                                IN_ONLYDIR;

} // namespace

struct ObserwacjaFolderow::Dane {
    ObserwacjaFolderow* q = nullptr;
    int fd = -1;
    QSocketNotifier* powiadamiacz = nullptr;
    // A folder reached by two paths (a link and where it leads) has one watch.
    QHash<int, QStringList> foldery;
    QHash<QString, int> watki;
    // What each watch watches (device, inode): a folder moved away leaves its watch, which
    // then no longer serves the path it was taken for.
    QHash<int, std::pair<dev_t, ino_t>> tozsamosc;

    void Czytaj();
    void Odlacz(const QString& folder);
    void Obsluz(const inotify_event& z, const QString& nazwa);
};

ObserwacjaFolderow::ObserwacjaFolderow(QObject* rodzic)
    : QObject(rodzic), d_(std::make_unique<Dane>()) {
    d_->q = this;
    // Without an instance (the system's limit of them) every folder is refused, and the
    // owner compares them by itself.
    d_->fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (d_->fd < 0)
        return;
    d_->powiadamiacz = new QSocketNotifier(d_->fd, QSocketNotifier::Read, this);
    connect(d_->powiadamiacz, &QSocketNotifier::activated, this, [this] { d_->Czytaj(); });
}

ObserwacjaFolderow::~ObserwacjaFolderow() {
    delete d_->powiadamiacz;
    if (d_->fd >= 0)
        ::close(d_->fd);
}

bool ObserwacjaFolderow::Dodaj(const QString& folder) {
    if (d_->fd < 0)
        return false;
    if (d_->watki.contains(folder))
        return true;
    const int wd = ::inotify_add_watch(d_->fd, QFile::encodeName(folder).constData(), Maska);
    if (wd < 0)
        return false;
    QStringList& lista = d_->foldery[wd];
    if (lista.isEmpty()) {
        struct stat st {};
        if (::stat(QFile::encodeName(folder).constData(), &st) == 0)
            d_->tozsamosc.insert(wd, {st.st_dev, st.st_ino});
    }
    lista.append(folder);
    d_->watki.insert(folder, wd);
    return true;
}

void ObserwacjaFolderow::Usun(const QString& folder) {
    d_->Odlacz(folder);
}

void ObserwacjaFolderow::Dane::Odlacz(const QString& folder) {
    const auto it = watki.find(folder);
    if (it == watki.end())
        return;
    const int wd = it.value();
    watki.erase(it);
    QStringList& lista = foldery[wd];
    lista.removeAll(folder);
    if (lista.isEmpty()) {
        foldery.remove(wd);
        tozsamosc.remove(wd);
        ::inotify_rm_watch(fd, wd);
    }
}

bool ObserwacjaFolderow::Obserwuje(const QString& folder) const {
    return d_->watki.contains(folder);
}

int ObserwacjaFolderow::Liczba() const {
    return static_cast<int>(d_->watki.size());
}

void ObserwacjaFolderow::Dane::Czytaj() {
    // Everything waiting is read at once: a sync writes hundreds of files in a row.
    alignas(inotify_event) char bufor[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, bufor, sizeof bufor);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        ssize_t i = 0;
        while (i + static_cast<ssize_t>(sizeof(inotify_event)) <= n) {
            inotify_event z;
            std::memcpy(&z, bufor + i, sizeof z);
            const char* nazwa = bufor + i + sizeof(inotify_event);
            i += static_cast<ssize_t>(sizeof(inotify_event) + z.len);
            if (i > n)
                return;
            // The name follows the event, padded with zeros.
            Obsluz(z, z.len ? QFile::decodeName(QByteArray(nazwa, qstrnlen(nazwa, z.len)))
                            : QString());
        }
    }
}

void ObserwacjaFolderow::Dane::Obsluz(const inotify_event& z, const QString& nazwa) {
    if (z.mask & IN_Q_OVERFLOW) {
        Q_EMIT q->Przepelnienie();
        return;
    }
    if (z.mask & IN_IGNORED) {
        // The watch is over: its folder was removed, or the watch taken off.
        for (const QString& f : foldery.take(z.wd))
            watki.remove(f);
        tozsamosc.remove(z.wd);
        return;
    }
    // A copy: a receiver may add or remove folders.
    const QStringList sciezki = foldery.value(z.wd);
    if (z.mask & IN_MOVE_SELF) {
        // Moved away: a path that no longer leads to it is not watched any more (a folder
        // made there later is a new one); a path it was moved to and watched already stays.
        const auto ten = tozsamosc.value(z.wd);
        for (const QString& f : sciezki) {
            struct stat st {};
            if (::stat(QFile::encodeName(f).constData(), &st) != 0 ||
                std::pair{st.st_dev, st.st_ino} != ten)
                Odlacz(f);
        }
    }
    int rodzaj = 0;
    if (z.mask & (IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO))
        rodzaj |= Wpis;
    if (z.mask & (IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB))
        rodzaj |= Zapis;
    if (z.mask & (IN_DELETE_SELF | IN_MOVE_SELF))
        rodzaj |= Wpis;
    else if ((z.mask & IN_ISDIR) && !nazwa.isEmpty())
        rodzaj |= Podfolder;
    if (rodzaj == 0)
        return;
    for (const QString& f : sciezki)
        Q_EMIT q->Zmiana(f, nazwa, rodzaj);
}
