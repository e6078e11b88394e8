#include "pliki/ZapisAtomowy.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#endif

namespace {

std::atomic<bool> synchronizacja{true};

QString NazwaTymczasowa() {
    static const char znaki[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString wynik = QStringLiteral("~tp-");
    for (int i = 0; i < 8; ++i)
        wynik += QLatin1Char(znaki[QRandomGenerator::global()->bounded(36)]);
    return wynik + QStringLiteral(".tmp");
}

std::filesystem::path Fs(const QString& sciezka) {
    return std::filesystem::path(sciezka.toStdU16String());
}

} // namespace

ZapisAtomowy::ZapisAtomowy(const QString& cel, Dowiazanie dowiazanie) {
    const QFileInfo info(cel);
    cel_ = dowiazanie == Dowiazanie::Przez && info.isSymLink() && !info.symLinkTarget().isEmpty()
               ? info.symLinkTarget()
               : cel;
}

ZapisAtomowy::~ZapisAtomowy() {
    if (otwarty_)
        cancelWriting();
}

bool ZapisAtomowy::CzyNazwaTymczasowa(const QString& nazwa) {
    static const QRegularExpression wzor(QStringLiteral("^~tp-[a-z0-9]{8}\\.tmp$"));
    // Asked of every file a scan lists: most names fail at the first character.
    return nazwa.startsWith(QLatin1String("~tp-")) && wzor.match(nazwa).hasMatch();
}

void ZapisAtomowy::UstawSynchronizacje(bool wlaczona) {
    synchronizacja = wlaczona;
}

bool ZapisAtomowy::open(OpenMode tryb) {
    if ((tryb & (ReadOnly | Append)) || !(tryb & WriteOnly) || otwarty_) {
        setErrorString(QStringLiteral("Niedozwolony tryb zapisu"));
        return false;
    }
    const QString folder = QFileInfo(cel_).absolutePath() + QLatin1Char('/');
    for (int proba = 0; proba < 100; ++proba) {
        tymczasowy_ = folder + NazwaTymczasowa();
        setFileName(tymczasowy_);
        if (!QFile::open(WriteOnly | NewOnly | (tryb & Text))) {
            if (QFileInfo::exists(tymczasowy_))
                continue; // taken: another name
            return false;
        }
#ifdef Q_OS_UNIX
        // Locked at once and held until the file has its final name. The tidier takes only
        // files it can lock that were last written a minute ago or longer, so the instant
        // between the creation and the lock is safe too. Blocking: only a tidier that looked
        // at the new file a moment ago can hold it, and it lets go at once.
        while (::flock(handle(), LOCK_EX) != 0 && errno == EINTR) {
        }
#endif
        otwarty_ = true;
        // A new file gets the permissions of the one it replaces.
        if (QFileInfo::exists(cel_))
            QFile::setPermissions(tymczasowy_, QFileInfo(cel_).permissions());
        return true;
    }
    return false;
}

void ZapisAtomowy::Zwolnij() {
    otwarty_ = false;
    if (isOpen())
        QFile::close();
}

void ZapisAtomowy::cancelWriting() {
    if (!otwarty_)
        return;
#ifdef Q_OS_UNIX
    // Gone before its lock is let go.
    QFile::remove(tymczasowy_);
    Zwolnij();
#else
    Zwolnij();
    QFile::remove(tymczasowy_);
#endif
}

bool ZapisAtomowy::commit() {
    if (!otwarty_)
        return false;
    bool dobrze = flush() && error() == NoError;
#ifdef Q_OS_UNIX
    if (dobrze && synchronizacja)
        dobrze = ::fsync(handle()) == 0;
#elif defined(Q_OS_WIN)
    if (dobrze && synchronizacja)
        dobrze = ::_commit(handle()) == 0;
#endif
    const QString blad = errorString();
    const QString tymczasowy = tymczasowy_;
    if (!dobrze) {
        Zwolnij();
        QFile::remove(tymczasowy);
        setErrorString(blad);
        return false;
    }
#ifdef Q_OS_WIN
    // Windows renames no file that is open.
    Zwolnij();
#endif
    std::error_code kod;
    // Replaces the target in one step (rename on POSIX, MoveFileEx on Windows). On POSIX the
    // file stays open and locked until it has its final name.
    std::filesystem::rename(Fs(tymczasowy), Fs(cel_), kod);
    if (kod) {
        Zwolnij();
        QFile::remove(tymczasowy);
        setErrorString(QString::fromLocal8Bit(kod.message()));
        return false;
    }
    Zwolnij();
    setFileName(cel_);
    SynchronizujFolder(QFileInfo(cel_).absolutePath());
    return true;
}

bool ZapisAtomowy::SynchronizujFolder(const QString& folder) {
#ifdef Q_OS_UNIX
    if (!synchronizacja)
        return true;
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool dobrze = ::fsync(fd) == 0;
    ::close(fd);
    return dobrze;
#else
    // NTFS keeps its folder entries in its journal; nothing to flush by hand.
    Q_UNUSED(folder);
    return true;
#endif
}

bool FolderWlasnyUzytkownika(const QString& folder) {
#ifdef Q_OS_UNIX
    struct stat st;
    if (::lstat(QFile::encodeName(QDir::cleanPath(folder)).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
#else
    const QFileInfo info(QDir::cleanPath(folder));
    return info.isDir() && !info.isSymLink();
#endif
}

bool ZapiszAtomowo(const QString& plik, const QByteArray& bajty, QString* blad) {
    ZapisAtomowy f(plik);
    if (!f.open(QIODevice::WriteOnly) || f.write(bajty) != bajty.size() || !f.commit()) {
        if (blad)
            *blad = f.errorString();
        return false;
    }
    return true;
}
