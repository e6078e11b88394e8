/*
 * Passes the parent on and sets the window's flag.
 */
#include "TFormGlowny.h"

TFormGlowny::TFormGlowny(QWidget* rodzic) : QMainWindow(rodzic) {
    uruchomiony_ = true;
}
