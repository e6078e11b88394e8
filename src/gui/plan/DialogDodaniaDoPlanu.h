#pragma once

#include "plan/PosilkiDnia.h"

#include <QDate>
#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;

// Where and for how many a recipe goes into the plan.
struct WyborDodania {
    QDate Dzien;
    QString Posilek;
    double Porcje = 1;
};

// Asks the day, the meal and the portions (the recipe's own offered) for "Dodaj do planu…".
class DialogDodaniaDoPlanu : public QDialog {
    Q_OBJECT
public:
    DialogDodaniaDoPlanu(const QString& nazwa, double porcje, const std::vector<PosilekDnia>& posilki,
                         const QDate& dzien, QWidget* rodzic);
    WyborDodania Wybor() const;

    // Shows the dialog; nothing when cancelled.
    static std::optional<WyborDodania> Zapytaj(const QString& nazwa, double porcje,
                                               const std::vector<PosilekDnia>& posilki,
                                               const QDate& dzien, QWidget* rodzic);

private:
    QDateEdit* EditDzienPlanu;
    QComboBox* CbPosilekPlanu;
    QDoubleSpinBox* EditPorcjePlanu;
};
