#include "ListaKatalogu.h"

#include <QFile>
#include <QUtf8StringView>

#include <dirent.h>
#include <fcntl.h>
#include <liburing.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <vector>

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

// The states of many files of one folder asked in one system call: statx requests queued on
// an io_uring of this thread, sent and waited for together, where a look per file would be a
// system call each. None where the system refuses io_uring (an old kernel, a container's
// rules): the listing then looks file by file.
class StanyRazem {
public:
    static StanyRazem* Watku() {
        thread_local StanyRazem s;
        return s.gotowy_ ? &s : nullptr;
    }
    ~StanyRazem() {
        if (gotowy_)
            io_uring_queue_exit(&ring_);
    }
    StanyRazem(const StanyRazem&) = delete;
    StanyRazem& operator=(const StanyRazem&) = delete;

    // wyniki[i]: 0 and stany[i] filled, or a negative error number, for nazwy[i] in fd.
    // False when the ring failed; nothing is then known.
    bool Sprawdz(int fd, const std::vector<const char*>& nazwy, std::vector<struct statx>& stany,
                 std::vector<int>& wyniki) {
        stany.resize(nazwy.size());
        wyniki.assign(nazwy.size(), -EIO);
        for (std::size_t od = 0; od < nazwy.size(); od += Pojemnosc) {
            const std::size_t ile = std::min(nazwy.size() - od, Pojemnosc);
            for (std::size_t i = od; i < od + ile; ++i) {
                io_uring_sqe* sqe = io_uring_get_sqe(&ring_);
                if (!sqe)
                    return false;
                io_uring_prep_statx(sqe, fd, nazwy[i], AT_STATX_SYNC_AS_STAT,
                                    STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_CTIME,
                                    &stany[i]);
                io_uring_sqe_set_data64(sqe, i);
            }
            if (io_uring_submit_and_wait(&ring_, static_cast<unsigned>(ile)) < 0)
                return false;
            for (std::size_t zebrane = 0; zebrane < ile; ++zebrane) {
                io_uring_cqe* cqe = nullptr;
                if (io_uring_wait_cqe(&ring_, &cqe) < 0)
                    return false;
                const auto i = static_cast<std::size_t>(io_uring_cqe_get_data64(cqe));
                if (i < wyniki.size())
                    wyniki[i] = cqe->res;
                io_uring_cqe_seen(&ring_, cqe);
            }
        }
        return true;
    }

private:
    static constexpr std::size_t Pojemnosc = 64;
    StanyRazem() { gotowy_ = io_uring_queue_init(Pojemnosc, &ring_, 0) == 0; }

    io_uring ring_{};
    bool gotowy_ = false;
};

qint64 NanosekundyStatx(const statx_timestamp& t) {
    return static_cast<qint64>(t.tv_sec) * 1000000000 + static_cast<qint64>(t.tv_nsec);
}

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
    // The regular files' states of one buffer of entries, asked together.
    StanyRazem* razem = stanPlikow ? StanyRazem::Watku() : nullptr;
    std::vector<const char*> zwykle;
    std::vector<struct statx> stany;
    std::vector<int> wyniki;
    const auto pomin = [](const char* nazwa) {
        return nazwa[0] == '.' && (nazwa[1] == 0 || (nazwa[1] == '.' && nazwa[2] == 0));
    };
    for (ssize_t n; dalej && (n = ::getdents64(fd, bufor, sizeof bufor)) > 0;) {
        zwykle.clear();
        if (razem) {
            for (ssize_t poz = 0; poz < n;) {
                const auto* d = reinterpret_cast<const dirent64*>(bufor + poz);
                poz += d->d_reclen;
                if (d->d_type == DT_REG && !pomin(d->d_name))
                    zwykle.push_back(d->d_name);
            }
            if (!zwykle.empty() && !razem->Sprawdz(fd, zwykle, stany, wyniki))
                zwykle.clear(); // the ring failed: this buffer file by file
        }
        std::size_t nastepny = 0;
        for (ssize_t poz = 0; dalej && poz < n;) {
            const auto* d = reinterpret_cast<const dirent64*>(bufor + poz);
            poz += d->d_reclen;
            const char* nazwa = d->d_name;
            if (pomin(nazwa))
                continue;
            if (d->d_type == DT_REG && nastepny < zwykle.size() && zwykle[nastepny] == nazwa) {
                const std::size_t i = nastepny++;
                // A file gone since the listing is left out, as with a look of its own.
                if (wyniki[i] != 0)
                    continue;
                w.Nazwa = QFile::decodeName(nazwa);
                w.NazwaNieznana = !QUtf8StringView(nazwa).isValidUtf8();
                w.Folder = false;
                w.Dowiazanie = false;
                w.Urzadzenie = w.Wezel = 0;
                w.Stan = {};
                w.PlikZwykly = S_ISREG(stany[i].stx_mode);
                if (w.PlikZwykly) {
                    w.Stan.Rozmiar = static_cast<qint64>(stany[i].stx_size);
                    w.Stan.Zmiana = NanosekundyStatx(stany[i].stx_mtime);
                    w.Stan.Status = NanosekundyStatx(stany[i].stx_ctime);
                }
                dalej = wpis(w);
                continue;
            }
            if (Wpis(fd, nazwa, d->d_type, stanPlikow, w))
                dalej = wpis(w);
        }
    }
    ::close(fd);
    return true;
}
