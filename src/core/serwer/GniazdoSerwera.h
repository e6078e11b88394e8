#pragma once

#include <QTcpServer>

// The listening socket in front of the HTTP server: at most so many connections, each
// closed when idle, and a request whose line or headers grow past their bounds is answered
// at once and closed before the HTTP parser holds it.
class GniazdoSerwera : public QTcpServer {
    Q_OBJECT
public:
    explicit GniazdoSerwera(QObject* rodzic = nullptr) : QTcpServer(rodzic) {}

    static constexpr int NajwiecejPolaczen = 64;
    static constexpr qsizetype NajdluzszyWiersz = 8 * 1024;
    static constexpr qsizetype NajdluzszeNaglowki = 16 * 1024;
    static constexpr qint64 NajwiekszeCialo = 64 * 1024;
    int CzasBezczynnosciMs = 30 * 1000;

    int Polaczen() const { return polaczen_; }
    // Closes every open connection.
    void ZamknijPolaczenia();

protected:
    void incomingConnection(qintptr deskryptor) override;

private:
    int polaczen_ = 0;
};
