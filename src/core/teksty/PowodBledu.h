#pragma once

#include <QString>

// Why a file could not be written, in words the user can act on: the folder is missing, is
// no folder, or may not be written; otherwise the system's own reason. Empty when there is
// nothing to tell.
QString PowodBleduZapisu(const QString& plik, const QString& powodSystemu);
// The lines that follow a message's first line: the file, then the reason when there is one.
QString SzczegolyBledu(const QString& plik, const QString& powod);
