#pragma once

#include <QString>

class QWidget;

// Asks which cookbook to open: the folder dialog in the program, an answer in the tests.
class WyborKsiazki {
public:
    virtual ~WyborKsiazki() = default;
    // The chosen data root; empty when the user gave up.
    virtual QString Wybierz(QWidget* rodzic, const QString& poczatkowy) = 0;
};

// The system's folder dialog.
class WyborKsiazkiDialogiem : public WyborKsiazki {
public:
    QString Wybierz(QWidget* rodzic, const QString& poczatkowy) override;
};
