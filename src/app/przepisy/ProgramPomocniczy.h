#pragma once

#include <QString>
#include <QStringList>

// A verb whose work needs heavy libraries (the pdf verb prints through the web engine) runs in
// a program of its own, "przepisy-<verb>", so the other verbs start without loading them.

// The folders a helper program is looked for in, in order: the command's own folder (the
// build tree), then the installation's folder of helper programs. Never the PATH or the
// current folder.
QStringList FolderyProgramowPomocniczych();

// The helper program's path, or empty when none of the folders holds it.
QString SciezkaProgramuPomocniczego(const QString& nazwa);

// Runs the verb's helper "przepisy-<werb>" with the command's own arguments (argv[1] on), its
// standard streams and exit status being the command's. Returns the exit status; a missing
// helper is named on standard error with status 2.
int UruchomProgramPomocniczy(const QString& werb, int argc, char* argv[]);
