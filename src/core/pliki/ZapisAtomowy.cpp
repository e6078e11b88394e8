#include "pliki/ZapisAtomowy.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <atomic>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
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

ZapisAtomowy::ZapisAtomowy(const QString& cel) {
    // A link is written through: the file it leads to is replaced, the link stays.
    const QFileInfo info(cel);
    cel_ = info.isSymLink() && !info.symLinkTarget().isEmpty() ? info.symLinkTarget() : cel;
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
        setFileName(folder + NazwaTymczasowa());
        if (QFile::open(WriteOnly | NewOnly | (tryb & Text))) {
            otwarty_ = true;
#ifdef Q_OS_UNIX
            // Held while writing; the cleaner takes a file it can lock for abandoned.
            (void)::flock(handle(), LOCK_EX | LOCK_NB);
#endif
            // A new file gets the permissions of the one it replaces.
            if (QFileInfo::exists(cel_))
                setPermissions(QFileInfo(cel_).permissions());
            return true;
        }
        if (QFileInfo::exists(fileName()))
            continue; // taken: another name
        return false;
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
    Zwolnij();
    QFile::remove(fileName());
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
    const QString tymczasowy = fileName();
    Zwolnij();
    if (!dobrze) {
        QFile::remove(tymczasowy);
        setErrorString(blad);
        return false;
    }
    std::error_code kod;
    // Replaces the target in one step (rename on POSIX, MoveFileEx on Windows).
    std::filesystem::rename(Fs(tymczasowy), Fs(cel_), kod);
    if (kod) {
        QFile::remove(tymczasowy);
        setErrorString(QString::fromLocal8Bit(kod.message()));
        return false;
    }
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

bool ZapiszAtomowo(const QString& plik, const QByteArray& bajty, QString* blad) {
    ZapisAtomowy f(plik);
    if (!f.open(QIODevice::WriteOnly) || f.write(bajty) != bajty.size() || !f.commit()) {
        if (blad)
            *blad = f.errorString();
        return false;
    }
    return true;
}
