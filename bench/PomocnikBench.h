#pragma once

#include <QString>
#include <QStringList>

class QApplication;
class QElapsedTimer;

// What the benchmarks share: the application the windows need, seconds, the process's
// memory, the cookbook to measure on and other programs timed against it.

// Made once, offscreen unless a platform is set, alive to the end of the process.
QApplication& Aplikacja();
double Sekundy(const QElapsedTimer& t);
// The process's resident memory in MiB.
double PamiecMB();
// The data root TP_KSIAZKA names (made by generuj_ksiazke); without it a cookbook is
// generated once in a temporary folder. Absolute; empty when none could be made.
QString FolderDanychKsiazki();
// Runs a program in folder (empty: here); its output's line count, or -1 when it failed.
// posix_spawn does not copy the benchmark's big process as a fork would, so sekundy is the
// program's own time, for grep and the command alike.
int Uruchom(const QString& program, const QStringList& argumenty, double& sekundy,
            const QString& folder = {});
