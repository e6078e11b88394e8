#pragma once

#include "ustawienia/ModelUstawien.h"

#include <QObject>
#include <QString>

#include <memory>

class TFormGlowny;

// The window program's life around its main window: it makes the settings model, tidies
// what a crash left in the cookbook, hands the model to the window, loads the settings when
// the window first shows (the window's designed state standing for what the file lacks) and
// saves them when the window closes. The window itself never reads or writes the file.
class Aplikacja : public QObject {
    Q_OBJECT
public:
    // dane: the data root to open (--dane); empty: the one the program uses.
    explicit Aplikacja(const QString& dane = QString(), QObject* rodzic = nullptr);
    ~Aplikacja() override;

    TFormGlowny& Okno() const { return *okno_; }
    ModelUstawien& Ustawienia() { return ustawienia_; }

private:
    void Posprzataj();
    void Wczytaj();
    void Zapisz();

    ModelUstawien ustawienia_;
    std::unique_ptr<TFormGlowny> okno_;
    bool wczytane_ = false;
};
