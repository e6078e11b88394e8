#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// The bar above the editor when the open recipe, holding unsaved edits, was changed or
// deleted by another program: what happened, and the three ways on.
class PasekZmianZewnetrznych : public QFrame {
    Q_OBJECT
public:
    explicit PasekZmianZewnetrznych(QWidget* rodzic = nullptr);

    // usuniety: the file is gone, so there is nothing to read from disk.
    void Pokaz(bool usuniety);

Q_SIGNALS:
    void WybranoWczytanie();
    void WybranoZachowanie();
    void WybranoKopie();

private:
    QLabel* lbZmianaZewnetrzna;
    QPushButton* btnWczytajZDysku;
    QPushButton* btnZachowajMoje;
    QPushButton* btnZapiszKopie;
};
