#include "CzytaniePliku.h"

#include <QFile>

bool CzytajCalyPlik(const QString& plik, QByteArray& tresc) {
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    tresc = f.readAll();
    return f.error() == QFileDevice::NoError;
}
