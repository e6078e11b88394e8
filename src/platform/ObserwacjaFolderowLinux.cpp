#include "ObserwacjaFolderow.h"

#include <QFile>
#include <QHash>
#include <QSocketNotifier>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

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

    void Czytaj();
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
    lista.append(folder);
    d_->watki.insert(folder, wd);
    return true;
}

void ObserwacjaFolderow::Usun(const QString& folder) {
    const auto it = d_->watki.find(folder);
    if (it == d_->watki.end())
        return;
    const int wd = it.value();
    d_->watki.erase(it);
    QStringList& lista = d_->foldery[wd];
    lista.removeAll(folder);
    if (lista.isEmpty()) {
        d_->foldery.remove(wd);
        ::inotify_rm_watch(d_->fd, wd);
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
        return;
    }
    // A copy: a receiver may add or remove folders.
    const QStringList sciezki = foldery.value(z.wd);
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
