#include "pliki/Porzadki.h"

#include "Platforma.h"
#include "pliki/DrogaWKsiazce.h"
#include "pliki/ZapisAtomowy.h"
#include "teksty/BladOperacji.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QDateTime>
#endif

namespace {

const QByteArray NaglowekStaregoDziennika = "TarvelPrzepisy przenoszenie 1\n";
const QByteArray NaglowekDziennika = "TarvelPrzepisy przenoszenie 2\n";

QString ZSeparatorem(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

std::atomic<int> wiekPorzuconych{60};

#ifdef Q_OS_UNIX
// Removes a temporary file no process holds locked and that was last written long enough
// ago: its writer is gone. A writer locks its file at once, but a tidier may look between the
// file's creation and the lock; the age keeps such a file safe. The file is removed while
// held, and only when the name still is that file.
bool UsunPorzucony(const QString& plik) {
    const QByteArray nazwa = QFile::encodeName(plik);
    const int fd = ::open(nazwa.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    bool usuniety = false;
    struct stat st, teraz;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        std::time(nullptr) - st.st_mtime >= wiekPorzuconych &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(nazwa.constData(), &teraz) == 0 &&
        teraz.st_ino == st.st_ino && teraz.st_dev == st.st_dev)
        usuniety = ::unlink(nazwa.constData()) == 0;
    ::close(fd);
    return usuniety;
}
#else
bool UsunPorzucony(const QString& plik) {
    // A file being written cannot be removed on Windows; the removal itself tells.
    const QFileInfo info(plik);
    if (info.lastModified().secsTo(QDateTime::currentDateTime()) < wiekPorzuconych)
        return false;
    return QFile::remove(plik);
}
#endif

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

void UstawWiekPorzuconych(int sekund) {
    wiekPorzuconych = sekund;
}

int UsunPorzuconeTymczasowe(const QString& folder) {
    const QString f = ZSeparatorem(folder);
    int usuniete = 0;
    const QStringList nazwy =
        QDir(f).entryList({QStringLiteral("~tp-*.tmp")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& n : nazwy)
        if (ZapisAtomowy::CzyNazwaTymczasowa(n) && UsunPorzucony(f + n))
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

namespace {

QString FolderDanychNad(const QString& folderPrzepisow) {
    return QDir::cleanPath(QDir::fromNativeSeparators(ZSeparatorem(folderPrzepisow)) +
                           QStringLiteral(".."));
}

QString KorzenPrzepisow(const QString& folderPrzepisow) {
    return QDir::cleanPath(QDir::fromNativeSeparators(folderPrzepisow)) + QLatin1Char('/');
}

// A path below the recipe folder as the journal keeps it: UTF-8 with every byte but plain
// letters, digits and a few marks written as %XX, so that no name (a TAB, a line break) can
// break a line apart.
QByteArray Zakoduj(const QString& wzgledna) {
    return wzgledna.toUtf8().toPercentEncoding(QByteArray("/ ()-_.,!'"));
}

// A path of the plan below the recipe folder, "/" between levels; empty when it is not one.
QString Wzgledna(const QString& pelna, const QString& folderPrzepisow) {
    const QString korzen = KorzenPrzepisow(folderPrzepisow);
    const QString s = QDir::cleanPath(QDir::fromNativeSeparators(pelna));
    if (!s.startsWith(korzen) || s.size() == korzen.size())
        return {};
    return s.mid(korzen.size());
}

// A path read from a journal is acted on only when it names an entry in the recipe folder
// that the tree would reach: plain parts (never "." or ".."), and every folder on the way
// in the recipe folder by the tree's rule for links.
bool PoprawnaWzgledna(const QString& wzgledna, const QString& folderPrzepisow) {
    if (wzgledna.isEmpty() || wzgledna.startsWith(QLatin1Char('/')) || wzgledna.contains(QChar(0)))
        return false;
    const QStringList czesci = wzgledna.split(QLatin1Char('/'));
    for (const QString& c : czesci)
        if (c.isEmpty() || c == QLatin1String(".") || c == QLatin1String(".."))
            return false;
    const qsizetype ukosnik = wzgledna.lastIndexOf(QLatin1Char('/'));
    return DrogaWKsiazce(ukosnik < 0 ? QString() : wzgledna.left(ukosnik), folderPrzepisow);
}

QString Odkoduj(const QByteArray& zakodowana, bool& dobrze) {
    const QByteArray bajty = QByteArray::fromPercentEncoding(zakodowana);
    const QString tekst = QString::fromUtf8(bajty);
    dobrze = dobrze && tekst.toUtf8() == bajty;
    return tekst;
}

// The plan of a journal, its paths full again; false when any line is not what a journal
// of the program holds or any path lies outside the recipe folder: nothing is moved then.
bool CzytajDziennik(const QByteArray& tresc, const QByteArray& naglowek, bool stary,
                    const QString& folderPrzepisow, DziennikPrzeniesien::Plan& plan) {
    if (!tresc.startsWith(naglowek))
        return false;
    const QString korzen = KorzenPrzepisow(folderPrzepisow);
    QByteArray reszta = tresc.mid(naglowek.size());
    if (!reszta.endsWith('\n'))
        return false;
    reszta.chop(1);
    for (const QByteArray& wiersz : reszta.split('\n')) {
        const QList<QByteArray> pola = wiersz.split('\t');
        if (pola.size() != 2)
            return false;
        bool dobrze = true;
        QString z, na;
        if (stary) {
            // The older form held full paths as they were: a name with a TAB or a line break
            // left it ambiguous, and such a journal is refused above.
            z = Wzgledna(Odkoduj(pola[0].toPercentEncoding(), dobrze), folderPrzepisow);
            na = Wzgledna(Odkoduj(pola[1].toPercentEncoding(), dobrze), folderPrzepisow);
        } else {
            z = Odkoduj(pola[0], dobrze);
            na = Odkoduj(pola[1], dobrze);
        }
        if (!dobrze || !PoprawnaWzgledna(z, folderPrzepisow) || !PoprawnaWzgledna(na, folderPrzepisow))
            return false;
        plan.emplace_back(korzen + z, korzen + na);
    }
    return !plan.empty();
}

DziennikPrzeniesien::Wynik Wykonaj(const DziennikPrzeniesien::Plan& plan) {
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
    return naprzod ? DziennikPrzeniesien::Wynik::Dokonczone : DziennikPrzeniesien::Wynik::Cofniete;
}

} // namespace

QString DziennikPrzeniesien::Plik(const QString& folderPrzepisow) {
    // In the user's state folder, never in the data root: a sync tool would carry it to
    // another computer, or bring one from there. One per data root, named after its path.
    const QString klucz = QString::fromLatin1(
        QCryptographicHash::hash(FolderDanychNad(folderPrzepisow).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(24));
    return QDir::fromNativeSeparators(Platforma::Biezaca().FolderStanu()) +
           QStringLiteral("przenoszenie/") + klucz + QStringLiteral(".przenoszenie");
}

QString DziennikPrzeniesien::StaryPlik(const QString& folderPrzepisow) {
    return FolderDanychNad(folderPrzepisow) + QStringLiteral("/TarvelPrzepisy.przenoszenie");
}

DziennikPrzeniesien::DziennikPrzeniesien(const QString& folderPrzepisow, const Plan& plan)
    : plik_(Plik(folderPrzepisow)) {
    QByteArray tresc = NaglowekDziennika;
    for (const auto& [z, na] : plan) {
        const QString wz = Wzgledna(z, folderPrzepisow);
        const QString wna = Wzgledna(na, folderPrzepisow);
        if (wz.isEmpty() || wna.isEmpty())
            throw BladOperacji(QString::fromUtf16(u"Przenoszony plik leży poza folderem przepisów: ") +
                               (wz.isEmpty() ? z : na));
        tresc += Zakoduj(wz) + '\t' + Zakoduj(wna) + '\n';
    }
    const QString folder = QFileInfo(plik_).absolutePath();
    QDir().mkpath(folder);
    if (!FolderWlasnyUzytkownika(folder))
        throw BladOperacji(folder + QString::fromUtf16(u": folder nie należy do użytkownika"));
    ZapisAtomowy f(plik_, ZapisAtomowy::Dowiazanie::Zastap);
    if (!f.open(QIODevice::WriteOnly) || f.write(tresc) != tresc.size() || !f.commit())
        throw BladOperacji(plik_ + QStringLiteral(": ") + f.errorString());
}

DziennikPrzeniesien::~DziennikPrzeniesien() {
    // The moved entries reach the disk before the journal that could undo them goes.
    QFile::remove(plik_);
    ZapisAtomowy::SynchronizujFolder(QFileInfo(plik_).absolutePath());
}

DziennikPrzeniesien::Wynik DziennikPrzeniesien::Dokoncz(const QString& folderPrzepisow) {
    Wynik wynik = Wynik::Brak;
    // An older version's journal in the data root first (acted on once, then gone), then ours.
    const struct {
        QString plik;
        QByteArray naglowek;
        bool stary;
    } dzienniki[] = {{StaryPlik(folderPrzepisow), NaglowekStaregoDziennika, true},
                     {Plik(folderPrzepisow), NaglowekDziennika, false}};
    for (const auto& d : dzienniki) {
        const QFileInfo info(d.plik);
        if (!info.exists() && !info.isSymLink())
            continue;
        QByteArray tresc;
        {
            QFile f(d.plik);
            // A journal is a few lines; a link or anything far larger is no journal of ours.
            if (!info.isSymLink() && info.isFile() && f.open(QIODevice::ReadOnly))
                tresc = f.read(1024 * 1024 + 1);
        }
        Plan plan;
        const bool dobry = tresc.size() <= 1024 * 1024 &&
                           CzytajDziennik(tresc, d.naglowek, d.stary, folderPrzepisow, plan);
        if (dobry)
            wynik = Wykonaj(plan);
        else if (wynik == Wynik::Brak)
            wynik = Wynik::Odrzucone;
        QFile::remove(d.plik);
        ZapisAtomowy::SynchronizujFolder(info.absolutePath());
    }
    return wynik;
}

void PosprzatajPoAwarii(const QString& folderDanych, const QString& folderPrzepisow) {
    DziennikPrzeniesien::Dokoncz(folderPrzepisow);
    UsunPorzuconeTymczasowe(folderDanych);
    UsunPorzuconeProbki(folderDanych);
    UsunPorzuconeProbki(folderPrzepisow);
}
