/*
 * Opens a file by path or from a held folder descriptor, checks its type on the open descriptor,
 * then reads it in pieces. fd_ stays -1 until that check has passed, and the other methods go by
 * it. The file has its own descriptor, so the FolderOtwarty may be gone once the constructor
 * returns.
 */
#include "OdczytPliku.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FolderOtwarty::FolderOtwarty(const QString& sciezka)
    : sciezka_(sciezka.endsWith(QLatin1Char('/')) ? sciezka : sciezka + QLatin1Char('/')) {
    fd_ = ::open(QFile::encodeName(sciezka_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

FolderOtwarty::~FolderOtwarty() {
    if (fd_ >= 0)
        ::close(fd_);
}

PlikZwyklyDoOdczytu::PlikZwyklyDoOdczytu(const QString& sciezka) {
    // With AT_FDCWD openat acts as plain open does.
    Otworz(AT_FDCWD, QFile::encodeName(sciezka));
}

PlikZwyklyDoOdczytu::PlikZwyklyDoOdczytu(const FolderOtwarty& folder, const QString& nazwa) {
    if (folder.fd_ >= 0)
        Otworz(folder.fd_, QFile::encodeName(nazwa));
    else
        Otworz(AT_FDCWD, QFile::encodeName(folder.sciezka_ + nazwa));
}

void PlikZwyklyDoOdczytu::Otworz(int folder, const QByteArray& sciezka) {
    // Non-blocking, so that a pipe without a writer does not hold the caller; it is closed
    // again at once below, as is every other file that is not a regular one.
    const int fd =
        ::openat(folder, sciezka.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    // Asking the descriptor and not the path means the file checked is the one later read, even if
    // the name is replaced meanwhile.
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
    // Cuts off the unused room: with 100 bytes held, 8193 asked for and 50 read, 150 remain; an
    // error leaves the first 100.
    bufor.resize(bylo + (n > 0 ? n : 0));
    return n < 0 ? -1 : static_cast<qint64>(n);
}
