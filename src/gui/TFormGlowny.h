/*
 * A main window with a flag that its constructor turns on.
 */
#pragma once

#include <QMainWindow>

class TFormGlowny : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormGlowny(QWidget* rodzic = nullptr);
    bool Uruchomiony() const { return uruchomiony_; }

private:
    bool uruchomiony_ = false;
};
