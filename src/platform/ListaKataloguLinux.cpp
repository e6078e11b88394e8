#include "ListaKatalogu.h"

#include <QFile>
#include <QUtf8StringView>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

bool TozsamoscKatalogu(const QString& folder, quint64& urzadzenie, quint64& wezel) {
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    urzadzenie = static_cast<quint64>(st.st_dev);
    wezel = static_cast<quint64>(st.st_ino);
    return true;
}

namespace {

qint64 Nanosekundy(const timespec& t) {
    return static_cast<qint64>(t.tv_sec) * 1000000000 + static_cast<qint64>(t.tv_nsec);
}

void Wypelnij(const struct stat& st, StanPliku& stan) {
    stan.Rozmiar = static_cast<qint64>(st.st_size);
    stan.Zmiana = Nanosekundy(st.st_mtim);
    stan.Status = Nanosekundy(st.st_ctim);
}

} // namespace

bool StanPlikuNaDysku(const QString& sciezka, StanPliku& stan) {
    struct stat st {};
    if (::stat(QFile::encodeName(sciezka).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    Wypelnij(st, stan);
    return true;
}

namespace {

// One listed entry; false when it is left out (a file gone since the listing).
bool Wpis(int fd, const char* n, unsigned char typ, bool stanPlikow, WpisKatalogu& w) {
    w.Nazwa = QFile::decodeName(n);
    w.NazwaNieznana = !QUtf8StringView(n).isValidUtf8();
    w.Folder = false;
    w.PlikZwykly = false;
    w.Dowiazanie = typ == DT_LNK;
    w.Urzadzenie = w.Wezel = 0;
    w.Stan = {};
    // The entry type saves a stat per file; links and unknown types are looked up.
    struct stat st {};
    if (typ == DT_UNKNOWN && ::fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) == 0)
        w.Dowiazanie = S_ISLNK(st.st_mode);
    if (typ == DT_DIR || typ == DT_LNK || typ == DT_UNKNOWN) {
        if (::fstatat(fd, n, &st, 0) == 0) {
            w.Folder = S_ISDIR(st.st_mode);
            w.PlikZwykly = S_ISREG(st.st_mode);
            w.Urzadzenie = static_cast<quint64>(st.st_dev);
            w.Wezel = static_cast<quint64>(st.st_ino);
            if (w.PlikZwykly && stanPlikow)
                Wypelnij(st, w.Stan);
        }
    } else if (typ == DT_REG && stanPlikow) {
        // Type and state in one look; a file gone since the listing is left out.
        if (::fstatat(fd, n, &st, 0) != 0)
            return false;
        w.PlikZwykly = S_ISREG(st.st_mode);
        if (w.PlikZwykly)
            Wypelnij(st, w.Stan);
    } else {
        w.PlikZwykly = typ == DT_REG;
    }
    return true;
}

} // namespace

bool ListujKatalog(const QString& folder, const std::function<bool(const WpisKatalogu&)>& wpis,
                   bool stanPlikow) {
    const QByteArray sciezka = QFile::encodeName(folder);
    // getdents64 on the folder's descriptor: opendir would also look at the folder itself,
    // one more system call per folder for nothing.
    const int fd = ::open(sciezka.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    alignas(8) char bufor[32768];
    WpisKatalogu w;
    bool dalej = true;
    for (ssize_t n; dalej && (n = ::getdents64(fd, bufor, sizeof bufor)) > 0;) {
        for (ssize_t poz = 0; dalej && poz < n;) {
            const auto* d = reinterpret_cast<const dirent64*>(bufor + poz);
            poz += d->d_reclen;
            const char* nazwa = d->d_name;
            if (nazwa[0] == '.' && (nazwa[1] == 0 || (nazwa[1] == '.' && nazwa[2] == 0)))
                continue;
            if (Wpis(fd, nazwa, d->d_type, stanPlikow, w))
                dalej = wpis(w);
        }
    }
    ::close(fd);
    return true;
}
