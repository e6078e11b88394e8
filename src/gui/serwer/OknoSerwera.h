#pragma once

#include "ustawienia/Ksiazka.h"

#include <QDialog>
#include <QHostAddress>
#include <QList>

#include <memory>

class ModelUstawien;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class SerwerKsiazki;
class ZrodloKsiazki;

// "Udostępnij w sieci domowej…": serves the cookbook on one address of the home network
// while the window is open, and shows the pairing address as a QR code and as text. The
// key lives in the settings, so paired phones keep working after a restart.
class OknoSerwera : public QDialog {
    Q_OBJECT
public:
    OknoSerwera(ModelUstawien& ustawienia, QWidget* rodzic = nullptr);
    ~OknoSerwera() override;

    // Starts serving the cookbook (again, if another one was served) and shows the window.
    void Udostepnij(const Ksiazka& ksiazka);
    bool Dziala() const;
    QString AdresParowania() const;
    // Who read what last, for a while after ("Telefon … czyta: …"); empty otherwise.
    const QString& OstatniOdczyt() const { return odczyt_; }
    // The machine's private addresses (home networks), loopback and public ones left out.
    static QList<QHostAddress> AdresyPrywatne();

Q_SIGNALS:
    // "Telefon 192.168.1.23 czyta: Barszcz czerwony", and an empty text a while later.
    void Odczyt(const QString& tekst);
    void ZmienionoStan(bool dziala);

public Q_SLOTS:
    void NowyKlucz();
    void Zatrzymaj();

private:
    void Uruchom();
    void Pokaz();
    QByteArray Klucz();

    ModelUstawien& ustawienia_;
    Ksiazka ksiazka_;
    std::unique_ptr<ZrodloKsiazki> zrodlo_;
    std::unique_ptr<SerwerKsiazki> serwer_;
    QComboBox* CbAdres;
    QLabel* LbKod;
    QLineEdit* EdAdres;
    QLabel* LbStan;
    QPushButton* BtnNowyKlucz;
    QPushButton* BtnZatrzymaj;
    QPushButton* BtnZamknij;
    QTimer* wygas_;
    QString odczyt_;
};
