/*
 * Supplies the benchmarks with a lazily made application, a cookbook folder, and time, memory and
 * child process measurements. The application and the folder are function-local statics, made on
 * first use and then shared by later callers. Uruchom feeds a child's output through a pipe,
 * counts its lines and times it with Sekundy.
 */
#include "PomocnikBench.h"

#include "GeneratorKsiazki.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

QApplication& Aplikacja() {
    static QApplication* aplikacja = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv, so they must live as long as it does.
        static int argc = 1;
        static char nazwa[] = "bench_tp";
        static char* argv[] = {nazwa, nullptr};
        return new QApplication(argc, argv); // lives to the end of the process
    }();
    return *aplikacja;
}

double Sekundy(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

// The second field of statm is resident pages: 25600 pages of 4096 bytes give 100 MiB. An
// unreadable file gives 0.
double PamiecMB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pola = statm.readAll().split(' ');
    return pola.size() > 1 ? static_cast<double>(pola[1].toLongLong()) *
                                 static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
                           : 0;
}

QString FolderDanychKsiazki() {
    // Static, because its destructor deletes the generated cookbook, which has to last until the
    // process exits.
    static QTemporaryDir tymczasowy;
    static const QString folder = [] {
        QString dane = qEnvironmentVariable("TP_KSIAZKA");
        if (dane.isEmpty()) {
            dane = tymczasowy.path();
            if (GenerujKsiazke(dane).isEmpty())
                return QString();
        }
        return QFileInfo(dane).absoluteFilePath();
    }();
    return folder;
}

int Uruchom(const QString& program, const QStringList& argumenty, double& sekundy,
            const QString& folder) {
    std::vector<QByteArray> teksty = {QFile::encodeName(program)};
    for (const QString& a : argumenty)
        teksty.push_back(QFile::encodeName(a));
    // These pointers lead into teksty, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (QByteArray& t : teksty)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    int rura[2];
    if (::pipe2(rura, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_adddup2(&akcje, rura[1], 1);
    const QByteArray katalog = QFile::encodeName(folder);
    if (!folder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&akcje, katalog.constData());
    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    const int blad = posix_spawnp(&pid, argv[0], &akcje, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&akcje);
    ::close(rura[1]);
    int wierszy = 0;
    char bufor[65536];
    // Reading ends only once every write end is closed, hence the parent's own close above.
    // Draining the pipe also keeps the child from blocking on a full one.
    for (ssize_t n; blad == 0 && (n = ::read(rura[0], bufor, sizeof bufor)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        wierszy += static_cast<int>(std::count(bufor, bufor + n, '\n'));
    }
    ::close(rura[0]);
    int stan = 0;
    // Exit status 1 is accepted because grep reports "no match" that way; the result is then
    // simply 0 lines. On failure sekundy keeps its old value.
    if (blad != 0 || ::waitpid(pid, &stan, 0) != pid || !WIFEXITED(stan) || WEXITSTATUS(stan) > 1)
        return -1;
    sekundy = Sekundy(t);
    return wierszy;
}
