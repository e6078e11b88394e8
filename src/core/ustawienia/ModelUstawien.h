#pragma once

#include "ustawienia/UstawieniaProgramu.h"

#include <QFlags>
#include <QObject>

// The one holder of the program's settings while it runs. Whoever changes them hands over a
// whole new value; the parts that show a setting apply it when Zmieniono names it.
class ModelUstawien : public QObject {
    Q_OBJECT
public:
    enum class Pole {
        StylDruku = 0x01,
        StylPodgladu = 0x02,
        DodawajGwiazdke = 0x04,
        TylkoOdczyt = 0x08,
        WysokoscElementuDrzewa = 0x10,
        CzcionkaDrzewa = 0x20,
        CzcionkaPrzepisu = 0x40,
    };
    Q_DECLARE_FLAGS(Pola, Pole)

    explicit ModelUstawien(QObject* rodzic = nullptr);

    const UstawieniaProgramu& Wartosc() const { return u_; }
    // Takes the new settings; emits Zmieniono with the fields that differ, nothing when none.
    void Ustaw(const UstawieniaProgramu& nowe);
    // The fields in which two values differ.
    static Pola Roznice(const UstawieniaProgramu& a, const UstawieniaProgramu& b);

Q_SIGNALS:
    void Zmieniono(ModelUstawien::Pola co);

private:
    UstawieniaProgramu u_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ModelUstawien::Pola)
