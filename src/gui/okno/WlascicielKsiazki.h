#pragma once

#include "pliki/BlokadaKsiazki.h"

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// Settles which window owns the cookbook: the first program to open a data root owns it
// (BlokadaKsiazki) and listens for later ones; a later one asks the user whether to bring
// the owner's window to the front (and end) or to open the cookbook read-only.
class WlascicielKsiazki : public QObject {
    Q_OBJECT
public:
    explicit WlascicielKsiazki(QObject* rodzic = nullptr);
    ~WlascicielKsiazki() override;

    // Przekazano: the owner's window was asked to the front; Koniec: the user chose to end.
    enum class Decyzja { Wlasciciel, TylkoOdczyt, Przekazano, Koniec };
    // The answers of the question a later window asks.
    enum Odpowiedz { OdpPokaz = 100, OdpTylkoOdczyt = 101, OdpZakoncz = 102 };
    Decyzja Ustal(const QString& folderDanych);
    bool Wlasciciel() const { return blokada_ && blokada_->Zajeta(); }

    // Asks the owner of the data root to come to the front; false when it cannot be reached.
    static bool Przywolaj(const QString& folderDanych);

Q_SIGNALS:
    // Another program asked this owner's window to come to the front.
    void Przywolano();

private:
    void Nasluchuj(const QString& folderDanych);

    std::unique_ptr<BlokadaKsiazki> blokada_;
    QLocalServer* serwer_ = nullptr;
};
