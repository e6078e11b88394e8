#pragma once

#include <QByteArray>
#include <QString>

// Reads a whole small file with as few system calls as the system allows (documents of the
// whole cookbook read every recipe file once). False when the file cannot be opened or read.
bool CzytajCalyPlik(const QString& plik, QByteArray& tresc);
