/*
 * Finds the separate program that carries out a verb and runs it in place of the command.
 * UruchomProgramPomocniczy asks SciezkaProgramuPomocniczego for the file, which tries the folders
 * from FolderyProgramowPomocniczych in order. On Unix the helper replaces the current process;
 * elsewhere it runs as a child whose streams are forwarded and whose exit status is returned. Both
 * ways pass on the original arguments, verb included.
 */
#include "ProgramPomocniczy.h"

#include "Polecenia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>
#else
#include <QProcess>
#endif

QStringList FolderyProgramowPomocniczych() {
    const QString program = QCoreApplication::applicationDirPath();
    // The second folder is given relative to the program, so the installation can be moved as a
    // whole; cleanPath resolves any ".." in it.
    return {program, QDir::cleanPath(program + QLatin1Char('/') +
                                     QStringLiteral(TP_POMOCNICY_WZGLEDEM_PROGRAMU))};
}

QString SciezkaProgramuPomocniczego(const QString& nazwa) {
#ifdef Q_OS_WIN
    const QString plikProgramu = nazwa + QStringLiteral(".exe");
#else
    const QString& plikProgramu = nazwa;
#endif
    for (const QString& folder : FolderyProgramowPomocniczych()) {
        const QFileInfo plik(folder + QLatin1Char('/') + plikProgramu);
        // A folder of that name or a file without the right to run is passed over, and the next
        // place is tried.
        if (plik.isFile() && plik.isExecutable())
            return plik.absoluteFilePath();
    }
    return {};
}

int UruchomProgramPomocniczy(const QString& werb, int argc, char* argv[]) {
    const QString nazwa = QStringLiteral("przepisy-") + werb;
    const QString sciezka = SciezkaProgramuPomocniczego(nazwa);
    if (sciezka.isEmpty()) {
        QStringList foldery;
        for (const QString& f : FolderyProgramowPomocniczych())
            foldery << QDir::toNativeSeparators(f);
        WypiszBlad(QStringLiteral("przepisy %1: nie znaleziono programu pomocniczego %2 (szukano "
                                  "w: %3); zainstaluj Tarvel Przepisy ponownie\n")
                       .arg(werb, nazwa, foldery.join(QStringLiteral(", "))));
        return KodBledu;
    }
#ifdef Q_OS_UNIX
    // The helper takes this process's place: the arguments go on byte for byte, and its
    // output, exit status and signals are the command's own.
    const QByteArray program = QFile::encodeName(sciezka);
    std::vector<char*> argumenty{const_cast<char*>(program.constData())};
    // Starts at 1, as the helper's own path has taken the place of argv[0].
    for (int i = 1; i < argc; ++i)
        argumenty.push_back(argv[i]);
    // execv finds the end of the arguments by this null pointer.
    argumenty.push_back(nullptr);
    // Output still in the stdio buffers would be lost when the process image is replaced.
    std::fflush(nullptr);
    ::execv(argumenty[0], argumenty.data());
    // execv returns only on failure. errno is saved at once, before the calls that build the
    // message can change it.
    const int blad = errno;
    WypiszBlad(QStringLiteral("przepisy %1: nie można uruchomić programu %2: %3\n")
                   .arg(werb, QDir::toNativeSeparators(sciezka),
                        QString::fromLocal8Bit(std::strerror(blad))));
    return KodBledu;
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.setInputChannelMode(QProcess::ForwardedInputChannel);
    p.start(sciezka, QCoreApplication::arguments().mid(1));
    // -1 means no time limit, here and for the end of the run below.
    if (!p.waitForStarted(-1)) {
        WypiszBlad(QStringLiteral("przepisy %1: nie można uruchomić programu %2: %3\n")
                       .arg(werb, QDir::toNativeSeparators(sciezka), p.errorString()));
        return KodBledu;
    }
    p.waitForFinished(-1);
    // A helper that crashed has no meaningful exit code, so it counts as an error.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : KodBledu;
#endif
}
