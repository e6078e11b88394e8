#pragma once

#include "wymiana/BladImportu.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

// Fetches one web page or picture for the link import, the program's only use of the
// network: HTTP and HTTPS, at most 5 redirects, 15 s for the whole transfer, at most 10 MB.
// Waits in a local event loop, so it serves the command and a worker thread alike; an object
// belongs to the thread that made it.
class PobieranieStrony {
public:
    PobieranieStrony();
    ~PobieranieStrony();
    PobieranieStrony(const PobieranieStrony&) = delete;
    PobieranieStrony& operator=(const PobieranieStrony&) = delete;

    static constexpr int NajwiecejPrzekierowan = 5;
    static constexpr qint64 NajwiecejBajtow = 10 * 1024 * 1024;
    static const QByteArray AgentUzytkownika;

    struct Wynik {
        QByteArray Dane;
        QUrl Adres;     // where the content came from, after redirects
        QString Rodzaj; // the Content-Type header
        BladImportu Blad;
        bool Udany() const { return Blad.Wzor.isEmpty(); }
    };

    Wynik Pobierz(const QUrl& adres);

    // The whole transfer's limit in milliseconds (tests shorten it).
    int CzasMs = 15000;

    // True for an http or https address.
    static bool AdresSieciowy(const QString& tekst);

private:
    std::unique_ptr<QNetworkAccessManager> siec_;
};
