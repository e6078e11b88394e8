#pragma once

#include <QString>

// Folder of the files the program ships (language files, styles, help), ending with a
// separator: beside the executable when they are there (the build tree), else the installed
// data folder found relative to the executable (share/tarvel-przepisy beside bin/), else the
// folder the program was configured to be installed in.
QString FolderZasobow();
