#pragma once

#include "serwer/DostepSerwera.h"
#include "serwer/OgranicznikProb.h"

#include <QAbstractHttpServer>
#include <QCache>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>

class GniazdoSerwera;
class QHttpServerResponder;
class ZrodloKsiazki;
struct ZadanieStrony;

// The cookbook served to the phones of the home: pages for reading, photos, search and
// the shopping list, for whoever shows the key. Never on by itself: whoever owns it starts
// it on an address they chose.
class SerwerKsiazki : public QAbstractHttpServer {
    Q_OBJECT
public:
    SerwerKsiazki(ZrodloKsiazki& zrodlo, const QByteArray& klucz, QObject* rodzic = nullptr);
    ~SerwerKsiazki() override;

    // Listens on the address (port 0: any free one); false with the reason when it cannot.
    bool Uruchom(const QHostAddress& adres, quint16 port, QString* blad = nullptr);
    // Closes the listening socket and every connection.
    void Zatrzymaj();
    bool Dziala() const;
    quint16 Port() const;
    QHostAddress Adres() const { return adres_; }
    // "http://ADRES:PORT/?klucz=KEY": what a phone opens to pair.
    QString AdresParowania() const;

    const QByteArray& Klucz() const { return dostep_.Klucz(); }
    // The old key and every cookie made from it stop working at once.
    void UstawKlucz(const QByteArray& klucz) { dostep_.UstawKlucz(klucz); }
    // The style file of the pages (the user's preview style).
    void UstawStyl(const QString& plik) { plikStylu_ = plik; }
    // Idle connections are closed after this long.
    void UstawCzasBezczynnosci(int ms);

Q_SIGNALS:
    // Someone with the key opened a recipe: their address and the recipe's name.
    void Czyta(const QString& adres, const QString& przepis);

protected:
    bool handleRequest(const QHttpServerRequest& zadanie, QTcpSocket* gniazdo) override;
    void missingHandler(const QHttpServerRequest& zadanie, QTcpSocket* gniazdo) override;

private:
    struct Odpowiedz;
    Odpowiedz Obsluz(const QHttpServerRequest& zadanie);
    Odpowiedz Strona(const ZadanieStrony& z, const QHttpServerRequest& zadanie,
                     const QString& adres);
    Odpowiedz Zdjecie(const ZadanieStrony& z);
    Odpowiedz Zakupy(const QHttpServerRequest& zadanie);

    ZrodloKsiazki& zrodlo_;
    DostepSerwera dostep_;
    OgranicznikProb ogranicznik_;
    QElapsedTimer zegar_;
    QPointer<GniazdoSerwera> gniazdo_;
    QHostAddress adres_;
    QString plikStylu_;
    int bezczynnosc_ = 30 * 1000;
    // Photos scaled for a phone, by file, size and time, in bytes.
    QCache<QString, QByteArray> zdjecia_{32 * 1024 * 1024};
};
