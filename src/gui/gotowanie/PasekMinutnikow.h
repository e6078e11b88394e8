#pragma once

#include <QWidget>

#include <map>

class Minutniki;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;

// The strip of running timers: a box per timer with its time left and its buttons (pause or
// resume, another minute, cancel). A finished timer blinks and says so until it is closed.
// It shows the timers it is given and keeps none of its own; empty, it hides.
class PasekMinutnikow : public QWidget {
    Q_OBJECT
public:
    PasekMinutnikow(Minutniki& minutniki, QWidget* rodzic);

    // The time left in every box, from the timers as they stand.
    void Odswiez();
    // Type in the boxes, so that the strip reads from across the kitchen.
    void UstawWielkosc(int piksele);

private:
    struct Pole {
        QWidget* Ramka = nullptr;
        QLabel* Opis = nullptr;
        QPushButton* Pauza = nullptr;
        QPushButton* Minuta = nullptr;
        QPushButton* Anuluj = nullptr;
    };
    void Przebuduj();
    void Mrugnij();

    Minutniki& minutniki_;
    QHBoxLayout* uklad_;
    std::map<int, Pole> pola_;
    QTimer* mruganie_;
    bool jasny_ = false;
};
