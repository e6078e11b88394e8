#include "CzytaniePliku.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool CzytajCalyPlik(const QString& plik, QByteArray& tresc) {
    const int fd = ::open(QFile::encodeName(plik).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A recipe file fits the first read; a larger one grows the buffer.
    tresc.resize(8192);
    qsizetype razem = 0;
    bool dobrze = true;
    while (true) {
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
