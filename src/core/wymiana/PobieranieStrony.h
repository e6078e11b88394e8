#pragma once

#include "wymiana/BladImportu.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QEventLoop;
class QHostAddress;
class QNetworkAccessManager;

// Fetches one web page or picture for the link import, the program's only use of the
// network: HTTP and HTTPS, at most 5 redirects (each followed here, never from https down to
// http), 15 s for the whole transfer, at most 10 MB. Waits in a local event loop, so it serves
// the command and a worker thread alike; an object belongs to the thread that made it.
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
        bool Przerwany = false;  // Przerwanie asked to stop
        bool PoTerminie = false; // Termin passed
        bool Udany() const { return Blad.Wzor.isEmpty(); }
    };

    Wynik Pobierz(const QUrl& adres);

    // One transfer's limit in milliseconds (tests shorten it).
    int CzasMs = 15000;
    // A bound on many transfers together (an address with its pictures, a whole import): a
    // transfer still running then ends with PoTerminie.
    QDeadlineTimer Termin{QDeadlineTimer::Forever};
    // Asked every few hundredths of a second while a transfer waits, in the fetching thread;
    // true ends it at once with Przerwany.
    std::function<bool()> Przerwanie;
    // Refuses servers in the user's own machine or local network, checked on every hop of
    // redirects by resolving the name before connecting: what a page from the internet names
    // must not reach them.
    bool TylkoPubliczne = false;

    // True for an http or https address.
    static bool AdresSieciowy(const QString& tekst);
    // False for loopback, private, shared, link-local, unspecified, multicast and broadcast
    // addresses (IPv4 inside IPv6 as IPv4).
    static bool AdresPubliczny(const QHostAddress& adres);
    // Whether the host (a name or an address) lies in the user's machine or local network;
    // false also when the name cannot be resolved within the limits.
    bool HostLokalny(const QString& host);

private:
    enum class Koniec { Gotowe, Czas, Termin, Przerwano };
    // Runs the loop until it is quit, the transfer's time or Termin runs out, or Przerwanie
    // asks to stop.
    Koniec Czekaj(QEventLoop& petla, const QDeadlineTimer& czas, const bool& gotowe);
    // The host's addresses; empty when the name does not resolve.
    QList<QHostAddress> Adresy(const QString& host, const QDeadlineTimer& czas, Koniec& koniec);

    std::unique_ptr<QNetworkAccessManager> siec_;
};
