#include "pliki/Porzadki.h"

#include "pliki/ZapisAtomowy.h"
#include "teksty/BladOperacji.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

const QByteArray NaglowekDziennika = "TarvelPrzepisy przenoszenie 1\n";

QString ZSeparatorem(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// A file that no process holds locked: its writer is gone.
bool Porzucony(const QString& plik) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(plik).constData(), O_RDONLY | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool wolny = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return wolny;
#else
    // A file being written cannot be removed on Windows; the removal itself tells.
    Q_UNUSED(plik);
    return true;
#endif
}

bool Istnieje(const QString& sciezka) {
    std::error_code kod;
    return std::filesystem::exists(
        std::filesystem::symlink_status(std::filesystem::path(sciezka.toStdU16String()), kod));
}

bool Przenies(const QString& z, const QString& na) {
    std::error_code kod;
    if (Istnieje(na))
        return false;
    std::filesystem::rename(std::filesystem::path(z.toStdU16String()),
                            std::filesystem::path(na.toStdU16String()), kod);
    return !kod;
}

} // namespace

int UsunPorzuconeTymczasowe(const QString& folder) {
    const QString f = ZSeparatorem(folder);
    int usuniete = 0;
    const QStringList nazwy =
        QDir(f).entryList({QStringLiteral("~tp-*.tmp")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& n : nazwy)
        if (ZapisAtomowy::CzyNazwaTymczasowa(n) && Porzucony(f + n) && QFile::remove(f + n))
            ++usuniete;
    return usuniete;
}

// Only regular files: a probe is never anything else, and a link there is someone's own.
int UsunPorzuconeProbki(const QString& folder) {
    static const QRegularExpression wzor(QStringLiteral("^chk(0|[1-9][0-9]{0,2})\\.tmp$"));
    const QString f = ZSeparatorem(folder);
    int usuniete = 0;
    const QStringList nazwy =
        QDir(f).entryList({QStringLiteral("chk*.tmp")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& n : nazwy)
        if (wzor.match(n).hasMatch() && QFile::remove(f + n))
            ++usuniete;
    return usuniete;
}

QString DziennikPrzeniesien::Plik(const QString& folderPrzepisow) {
    // Beside the recipe folder, never in it: a sync tool must not carry it elsewhere.
    return QDir::cleanPath(ZSeparatorem(folderPrzepisow) + QStringLiteral("../")) +
           QStringLiteral("/TarvelPrzepisy.przenoszenie");
}

DziennikPrzeniesien::DziennikPrzeniesien(const QString& folderPrzepisow, const Plan& plan)
    : plik_(Plik(folderPrzepisow)) {
    QByteArray tresc = NaglowekDziennika;
    for (const auto& [z, na] : plan)
        tresc += z.toUtf8() + '\t' + na.toUtf8() + '\n';
    QString blad;
    if (!ZapiszAtomowo(plik_, tresc, &blad))
        throw BladOperacji(plik_ + QStringLiteral(": ") + blad);
}

DziennikPrzeniesien::~DziennikPrzeniesien() {
    // The moved entries reach the disk before the journal that could undo them goes.
    QFile::remove(plik_);
    ZapisAtomowy::SynchronizujFolder(QFileInfo(plik_).absolutePath());
}

DziennikPrzeniesien::Wynik DziennikPrzeniesien::Dokoncz(const QString& folderPrzepisow) {
    const QString plik = Plik(folderPrzepisow);
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return Wynik::Brak;
    const QByteArray tresc = f.readAll();
    f.close();
    Plan plan;
    if (tresc.startsWith(NaglowekDziennika)) {
        for (const QByteArray& wiersz : tresc.mid(NaglowekDziennika.size()).split('\n')) {
            const qsizetype tab = wiersz.indexOf('\t');
            if (tab > 0)
                plan.emplace_back(QString::fromUtf8(wiersz.left(tab)),
                                  QString::fromUtf8(wiersz.mid(tab + 1)));
        }
    }
    // The recipe file decides: where it is, its photos belong.
    bool naprzod = false;
    for (const auto& [z, na] : plan)
        if (z.endsWith(QLatin1String(".txt")))
            naprzod = Istnieje(na) && !Istnieje(z);
    QStringList foldery;
    for (const auto& [z, na] : plan) {
        if (naprzod && Istnieje(z))
            Przenies(z, na);
        else if (!naprzod && Istnieje(na) && !Istnieje(z))
            Przenies(na, z);
        for (const QString& s : {z, na})
            if (!foldery.contains(QFileInfo(s).absolutePath()))
                foldery.append(QFileInfo(s).absolutePath());
    }
    for (const QString& folder : foldery)
        ZapisAtomowy::SynchronizujFolder(folder);
    QFile::remove(plik);
    if (plan.empty())
        return Wynik::Brak;
    return naprzod ? Wynik::Dokonczone : Wynik::Cofniete;
}
