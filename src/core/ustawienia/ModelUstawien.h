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
        StylDruku = 0x0001,
        StylPodgladu = 0x0002,
        DodawajGwiazdke = 0x0004,
        TylkoOdczyt = 0x0008,
        WysokoscElementuDrzewa = 0x0010,
        CzcionkaDrzewa = 0x0020,
        CzcionkaPrzepisu = 0x0040,
        Kolory = 0x0080,
        // Bounds and state of the main window.
        PolozenieOkna = 0x0100,
        RozmiaryPaneli = 0x0200,
        Szukanie = 0x0400,
        Czytanie = 0x0800,
        // The shop's aisles and the shopping list's order.
        Zakupy = 0x1000,
        // The reading page's zoom and the folders the file dialogs start in.
        PowiekszenieCzytania = 0x2000,
        FolderyDialogow = 0x4000,
        // Spelling checked in the editor.
        Pisownia = 0x8000,
        // The home-network server's key.
        KluczSerwera = 0x10000,
    };
    Q_DECLARE_FLAGS(Pola, Pole)
    static constexpr int WszystkiePola = 0x1FFFF;

    explicit ModelUstawien(QObject* rodzic = nullptr);

    const UstawieniaProgramu& Wartosc() const { return u_; }
    // Takes the new settings; emits Zmieniono with the fields that differ, nothing when none.
    void Ustaw(const UstawieniaProgramu& nowe);
    // Takes the settings loaded at start-up and names every field, so that each part applies
    // its settings once, whether they differ from the designed ones or not.
    void UstawWszystko(const UstawieniaProgramu& nowe);
    // The fields in which two values differ.
    static Pola Roznice(const UstawieniaProgramu& a, const UstawieniaProgramu& b);

Q_SIGNALS:
    void Zmieniono(ModelUstawien::Pola co);

private:
    UstawieniaProgramu u_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ModelUstawien::Pola)
