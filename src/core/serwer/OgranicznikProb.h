#pragma once

#include <QHash>
#include <QString>

#include <deque>

// Wrong keys from one address: after Limit of them within a minute, the address is turned
// away for a minute, so a key cannot be guessed by trying.
class OgranicznikProb {
public:
    static constexpr int Limit = 20;
    static constexpr qint64 OknoMs = 60 * 1000;
    // Bounds the memory whoever sends wrong keys can take.
    static constexpr int NajwiecejAdresow = 4096;

    // teraz: milliseconds on a clock that does not go back.
    bool Zablokowany(const QString& adres, qint64 teraz);
    // One wrong key from the address.
    void Blad(const QString& adres, qint64 teraz);
    void Wyczysc() { adresy_.clear(); }

private:
    struct Stan {
        std::deque<qint64> Bledy; // times within the last minute
        qint64 BlokadaDo = 0;
    };
    QHash<QString, Stan> adresy_;
};
