/*
 * Reads files through QFile by their full path; no folder is held open here, so uchwyt_ stays -1.
 */
#include "CzytaniePliku.h"

#include <QFile>

bool CzytajCalyPlik(const QString& plik, QByteArray& tresc) {
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    tresc = f.readAll();
    // readAll has no failure result of its own, so the file's error state is asked afterwards.
    return f.error() == QFileDevice::NoError;
}

OtwartyKatalog::OtwartyKatalog(const QString& folder) : folder_(folder) {}

OtwartyKatalog::~OtwartyKatalog() = default;

bool OtwartyKatalog::CzytajPlik(const QString& nazwa, QByteArray& tresc) const {
    return CzytajCalyPlik(folder_ + nazwa, tresc);
}
