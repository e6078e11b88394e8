#pragma once

#include <QObject>

class ObslugaCzytania;
class QAction;
class QWidget;

// The recipe page on the whole screen, for cooking at the counter: F11 enters reading mode
// when needed and shows the page alone, without the tree and the top bar; F11 again or Esc
// leaves, the window as it was before. Leaving reading mode leaves the full screen too.
class PelnyEkran : public QObject {
    Q_OBJECT
public:
    // ukryte: the parts of the window the page covers (the tree column, the top bar).
    PelnyEkran(QWidget& okno, ObslugaCzytania& czytanie, const QList<QWidget*>& ukryte);

    bool Wlaczony() const { return wlaczony_; }
    void Wlacz();
    void Wylacz();

private:
    QAction* acPelnyEkran;
    QAction* acZakonczPelnyEkran;
    QWidget& okno_;
    ObslugaCzytania& czytanie_;
    QList<QWidget*> ukryte_;
    bool wlaczony_ = false;
    Qt::WindowStates stanPrzed_;
};
