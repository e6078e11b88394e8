#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct WynikPolecenia {
    int Kod = -1;
    QString Wyjscie;
    QString Bledy;
};

// Runs a program, in folderRoboczy with srodowisko when given, and collects what it printed.
inline WynikPolecenia UruchomProgram(const QString& program, const QStringList& argumenty,
                                     const QString& folderRoboczy = {},
                                     const QProcessEnvironment& srodowisko =
                                         QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    if (!folderRoboczy.isEmpty())
        p.setWorkingDirectory(folderRoboczy);
    p.setProcessEnvironment(srodowisko);
    p.start(program, argumenty);
    WynikPolecenia w;
    if (!p.waitForFinished(60000))
        return w;
    w.Kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    w.Wyjscie = QString::fromUtf8(p.readAllStandardOutput());
    w.Bledy = QString::fromUtf8(p.readAllStandardError());
    return w;
}

// Runs the built "przepisy" command and collects what it printed.
inline WynikPolecenia UruchomPrzepisy(const QStringList& argumenty) {
    return UruchomProgram(QStringLiteral(TP_POLECENIE_PRZEPISY), argumenty);
}
