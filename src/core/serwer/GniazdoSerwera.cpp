#include "serwer/GniazdoSerwera.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QVariant>

#include <memory>

namespace {

// Where a connection is in its current request.
struct StanPolaczenia {
    QByteArray Naglowki;    // the request so far, up to the blank line
    qint64 DoPominiecia = 0; // body bytes still to come
    bool Zamykane = false;
};

void Odrzuc(QTcpSocket* s, const char* status, StanPolaczenia& stan) {
    s->write(QByteArray("HTTP/1.1 ") + status +
             "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    stan.Zamykane = true;
    s->readAll(); // the HTTP server gets nothing of this request
    s->disconnectFromHost();
}

// "METHOD TARGET HTTP/1.x", one blank between, the target printable ASCII only.
bool WierszZadania(const QByteArray& wiersz) {
    const QList<QByteArray> czesci = wiersz.split(' ');
    if (czesci.size() != 3 || czesci[0].isEmpty() || czesci[1].isEmpty() ||
        !czesci[2].startsWith("HTTP/1."))
        return false;
    for (char z : czesci[1]) {
        const auto u = static_cast<unsigned char>(z);
        if (u <= 0x20 || u >= 0x7f)
            return false;
    }
    return true;
}

// Looks at the bytes that came before the HTTP server reads them.
void Sprawdz(QTcpSocket* s, StanPolaczenia& stan) {
    if (stan.Zamykane) {
        s->readAll();
        return;
    }
    const QByteArray nowe = s->peek(s->bytesAvailable());
    qsizetype i = 0;
    while (i < nowe.size()) {
        if (stan.DoPominiecia > 0) {
            const qint64 ile = std::min<qint64>(stan.DoPominiecia, nowe.size() - i);
            stan.DoPominiecia -= ile;
            i += ile;
            continue;
        }
        const qsizetype koniec = nowe.indexOf("\r\n\r\n", i);
        const qsizetype do_ = koniec < 0 ? nowe.size() : koniec + 4;
        stan.Naglowki += nowe.mid(i, do_ - i);
        i = do_;
        const qsizetype wiersz = stan.Naglowki.indexOf("\r\n");
        if ((wiersz < 0 ? stan.Naglowki.size() : wiersz) > GniazdoSerwera::NajdluzszyWiersz)
            return Odrzuc(s, "414 URI Too Long", stan);
        if (stan.Naglowki.size() > GniazdoSerwera::NajdluzszeNaglowki)
            return Odrzuc(s, "431 Request Header Fields Too Large", stan);
        if (koniec < 0)
            break;
        if (!WierszZadania(stan.Naglowki.left(wiersz)))
            return Odrzuc(s, "400 Bad Request", stan);
        // A whole head: its body, if any, is skipped over.
        for (const QByteArray& linia : stan.Naglowki.split('\n')) {
            if (!linia.toLower().startsWith("content-length:"))
                continue;
            bool ok = false;
            const qint64 dlugosc = linia.mid(15).trimmed().toLongLong(&ok);
            if (!ok || dlugosc < 0 || dlugosc > GniazdoSerwera::NajwiekszeCialo)
                return Odrzuc(s, "413 Payload Too Large", stan);
            stan.DoPominiecia = dlugosc;
        }
        stan.Naglowki.clear();
    }
}

} // namespace

void GniazdoSerwera::incomingConnection(qintptr deskryptor) {
    auto* s = new QTcpSocket(this);
    if (!s->setSocketDescriptor(deskryptor)) {
        delete s;
        return;
    }
    if (polaczen_ >= NajwiecejPolaczen) {
        // Answered once its request came: closing before would reset the connection, and
        // the client would lose the answer.
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QTcpSocket::readyRead, s, [s] {
            s->readAll();
            if (s->property("odrzucone").toBool())
                return;
            s->setProperty("odrzucone", true);
            s->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: "
                     "close\r\n\r\n");
            s->disconnectFromHost();
        });
        QTimer::singleShot(5000, s, &QTcpSocket::abort);
        return;
    }
    ++polaczen_;
    QPointer<GniazdoSerwera> ja(this);
    connect(s, &QObject::destroyed, this, [ja] {
        if (ja)
            --ja->polaczen_;
    });
    auto* zegar = new QTimer(s);
    zegar->setSingleShot(true);
    zegar->setInterval(CzasBezczynnosciMs);
    connect(zegar, &QTimer::timeout, s, &QTcpSocket::abort);
    connect(s, &QTcpSocket::bytesWritten, zegar, qOverload<>(&QTimer::start));
    zegar->start();
    auto stan = std::make_shared<StanPolaczenia>();
    // Connected before the HTTP server connects its own: this runs first.
    connect(s, &QTcpSocket::readyRead, s, [s, zegar, stan] {
        zegar->start();
        Sprawdz(s, *stan);
    });
    addPendingConnection(s);
}

void GniazdoSerwera::ZamknijPolaczenia() {
    for (QTcpSocket* s : findChildren<QTcpSocket*>())
        s->abort();
}
