#pragma once

#include "ustawienia/PolaUstawien.h"
#include "ustawienia/UstawieniaProgramu.h"

#include <QObject>

// The one holder of the program's settings while it runs. Whoever changes them hands over a
// whole new value; the parts that show a setting apply it when Zmieniono names it.
class ModelUstawien : public QObject {
    Q_OBJECT
public:
    using Pole = PoleUstawien;
    using Pola = PolaUstawien;

    explicit ModelUstawien(QObject* rodzic = nullptr);

    const UstawieniaProgramu& Wartosc() const { return u_; }
    // Takes the new settings; emits Zmieniono with the fields that differ, nothing when none.
    void Ustaw(const UstawieniaProgramu& nowe);
    // Takes the settings loaded at start-up and names every field, so that each part applies
    // its settings once, whether they differ from the designed ones or not.
    void UstawWszystko(const UstawieniaProgramu& nowe);

Q_SIGNALS:
    void Zmieniono(ModelUstawien::Pola co);

private:
    UstawieniaProgramu u_;
};
