#include "OdczytPliku.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PlikZwyklyDoOdczytu::PlikZwyklyDoOdczytu(const QString& sciezka) {
    // Non-blocking, so that a pipe without a writer does not hold the caller; it is closed
    // again at once below, as is every other file that is not a regular one.
    const int fd = ::open(QFile::encodeName(sciezka).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    rozmiar_ = static_cast<qint64>(st.st_size);
}

PlikZwyklyDoOdczytu::~PlikZwyklyDoOdczytu() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool PlikZwyklyDoOdczytu::Otwarty() const {
    return fd_ >= 0;
}

qint64 PlikZwyklyDoOdczytu::Czytaj(QByteArray& bufor, qint64 ile) {
    if (fd_ < 0 || ile <= 0)
        return fd_ < 0 ? -1 : 0;
    const qsizetype bylo = bufor.size();
    bufor.resize(bylo + ile);
    ssize_t n;
    do {
        n = ::read(fd_, bufor.data() + bylo, static_cast<size_t>(ile));
    } while (n < 0 && errno == EINTR);
    bufor.resize(bylo + (n > 0 ? n : 0));
    return n < 0 ? -1 : static_cast<qint64>(n);
}
