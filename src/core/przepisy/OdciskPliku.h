#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a file held when it was read: its size, modification time and a hash of its bytes.
// A save compares the file on disk with it, so that what another program wrote in the
// meantime is never overwritten unasked.
struct OdciskPliku {
    bool Istnieje = false;
    qint64 Rozmiar = 0;
    QDateTime Czas;
    QByteArray Skrot;

    // The file's print; bajty (when given) receive the bytes the hash was made of. A file
    // that cannot be read counts as missing.
    static OdciskPliku Z(const QString& plik, QByteArray* bajty = nullptr);
    // The print of bytes just written to the file.
    static OdciskPliku ZBajtow(const QString& plik, const QByteArray& bajty);
    static QByteArray Skrot256(const QByteArray& bajty);

    // Both missing, or the same size and hash: the same content, whatever the time says.
    bool operator==(const OdciskPliku& inny) const;
};
