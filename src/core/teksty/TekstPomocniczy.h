#pragma once

#include <QString>

// Trims every character up to and including the space (control characters too) from both
// ends, as the program's files have always been read.
QString Przytnij(const QString& tekst);
