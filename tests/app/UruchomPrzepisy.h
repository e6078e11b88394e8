#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

struct WynikPolecenia {
    int Kod = -1;
    QString Wyjscie;
    QString Bledy;
};

// Runs the built "przepisy" command and collects what it printed.
inline WynikPolecenia UruchomPrzepisy(const QStringList& argumenty) {
    QProcess p;
    p.start(QStringLiteral(TP_POLECENIE_PRZEPISY), argumenty);
    WynikPolecenia w;
    if (!p.waitForFinished(60000))
        return w;
    w.Kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    w.Wyjscie = QString::fromUtf8(p.readAllStandardOutput());
    w.Bledy = QString::fromUtf8(p.readAllStandardError());
    return w;
}
