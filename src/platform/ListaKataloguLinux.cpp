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

bool ListujKatalog(const QString& folder, const std::function<bool(const WpisKatalogu&)>& wpis,
                   bool stanPlikow) {
    const QByteArray sciezka = QFile::encodeName(folder);
    DIR* katalog = ::opendir(sciezka.constData());
    if (!katalog)
        return false;
    const int fd = ::dirfd(katalog);
    WpisKatalogu w;
    while (const dirent* d = ::readdir(katalog)) {
        const char* n = d->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        w.Nazwa = QFile::decodeName(n);
        w.NazwaNieznana = !QUtf8StringView(n).isValidUtf8();
        w.Folder = false;
        w.PlikZwykly = false;
        w.Dowiazanie = d->d_type == DT_LNK;
        w.Urzadzenie = w.Wezel = 0;
        w.Stan = {};
        // The entry type saves a stat per file; links and unknown types are looked up.
        unsigned char typ = d->d_type;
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
                continue;
            w.PlikZwykly = S_ISREG(st.st_mode);
            if (w.PlikZwykly)
                Wypelnij(st, w.Stan);
        } else {
            w.PlikZwykly = typ == DT_REG;
        }
        if (!wpis(w))
            break;
    }
    ::closedir(katalog);
    return true;
}
