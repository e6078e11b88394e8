/*
 * Reads whole files with bare system calls, found either by full path or from a folder descriptor
 * held for the object's life. Both ways end in one loop, which takes over the descriptor and
 * closes it on success and failure alike. A failed open leaves tresc as it was, while a failed
 * read empties it.
 */
#include "CzytaniePliku.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool CzytajZUchwytu(int fd, QByteArray& tresc) {
    // A recipe file fits the first read; a larger one grows the buffer.
    tresc.resize(8192);
    qsizetype razem = 0;
    bool dobrze = true;
    while (true) {
        // A read into no room would return 0 and pass for the end of the file, so room comes
        // first: a 10000-byte file fills 8192, then the buffer doubles to 16384.
        if (razem == tresc.size())
            tresc.resize(tresc.size() * 2);
        const ssize_t n =
            ::read(fd, tresc.data() + razem, static_cast<size_t>(tresc.size() - razem));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            dobrze = false;
            break;
        }
        if (n == 0)
            break;
        razem += n;
    }
    ::close(fd);
    tresc.resize(dobrze ? razem : 0);
    return dobrze;
}

} // namespace

bool CzytajCalyPlik(const QString& plik, QByteArray& tresc) {
    const int fd = ::open(QFile::encodeName(plik).constData(), O_RDONLY | O_CLOEXEC);
    return fd >= 0 && CzytajZUchwytu(fd, tresc);
}

OtwartyKatalog::OtwartyKatalog(const QString& folder) : folder_(folder) {
    uchwyt_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

OtwartyKatalog::~OtwartyKatalog() {
    if (uchwyt_ >= 0)
        ::close(uchwyt_);
}

bool OtwartyKatalog::CzytajPlik(const QString& nazwa, QByteArray& tresc) const {
    // Without the descriptor the path is glued together, which is why folder must end with a
    // separator.
    if (uchwyt_ < 0)
        return CzytajCalyPlik(folder_ + nazwa, tresc);
    const int fd = ::openat(uchwyt_, QFile::encodeName(nazwa).constData(), O_RDONLY | O_CLOEXEC);
    return fd >= 0 && CzytajZUchwytu(fd, tresc);
}
