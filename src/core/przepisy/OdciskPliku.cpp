/*
 * Makes a print of a file's content, from the disk or from bytes already in memory, and compares
 * prints by existence, size and SHA-256 hash.
 */
#include "przepisy/OdciskPliku.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

QByteArray OdciskPliku::Skrot256(const QByteArray& bajty) {
    return QCryptographicHash::hash(bajty, QCryptographicHash::Sha256);
}

OdciskPliku OdciskPliku::Z(const QString& plik, QByteArray* bajty) {
    OdciskPliku o;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly) || f.isSequential())
        return o;
    const QByteArray tresc = f.readAll();
    // readAll returns what it got before an error, so without this check a partial read would pass
    // for the whole content.
    if (f.error() != QFileDevice::NoError)
        return o;
    const QFileInfo info(f);
    o.Istnieje = true;
    o.Rozmiar = tresc.size();
    o.Czas = info.lastModified().toUTC();
    o.Skrot = Skrot256(tresc);
    if (bajty)
        *bajty = tresc;
    return o;
}

OdciskPliku OdciskPliku::ZBajtow(const QString& plik, const QByteArray& bajty) {
    OdciskPliku o;
    const QFileInfo info(plik);
    // Existence and time come from the disk, size and hash from the given bytes.
    o.Istnieje = info.exists();
    o.Rozmiar = bajty.size();
    o.Czas = info.lastModified().toUTC();
    o.Skrot = Skrot256(bajty);
    return o;
}

bool OdciskPliku::operator==(const OdciskPliku& inny) const {
    if (Istnieje != inny.Istnieje)
        return false;
    if (!Istnieje)
        return true;
    // A file only touched (a sync tool setting its time) holds the same recipe.
    return Rozmiar == inny.Rozmiar && Skrot == inny.Skrot;
}
