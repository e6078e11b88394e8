#pragma once

#include "ustawienia/Ksiazka.h"

#include <QObject>
#include <QStringList>

// The cookbook the window has open, and the data roots opened before, newest first. The one
// holder of both: whoever needs the cookbook hears ZmienionoKsiazke and takes the value.
class OtwartaKsiazka : public QObject {
    Q_OBJECT
public:
    static constexpr int IleOstatnich = 5;

    explicit OtwartaKsiazka(QObject* rodzic = nullptr);

    const Ksiazka& Wartosc() const { return ksiazka_; }
    // Data roots as the user reads them (no trailing separator), the open one first.
    const QStringList& Ostatnie() const { return ostatnie_; }
    // The list kept in the settings; the open cookbook stays first.
    void UstawOstatnie(const QStringList& ostatnie);
    // Opens the cookbook: it goes to the top of the list and everyone hears of it.
    void Ustaw(const Ksiazka& ksiazka);

    // The list with the data root first, each folder once, at most IleOstatnich.
    static QStringList DodajDoOstatnich(const QStringList& ostatnie, const QString& dane);
    // The data root as the list keeps it.
    static QString Nazwa(const QString& dane);

Q_SIGNALS:
    void ZmienionoKsiazke(const Ksiazka& ksiazka);
    void ZmienionoOstatnie(const QStringList& ostatnie);

private:
    Ksiazka ksiazka_;
    QStringList ostatnie_;
};
