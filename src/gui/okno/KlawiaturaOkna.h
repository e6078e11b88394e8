#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>

class AkcjeGlowne;
class PanelGorny;
class PanelLewyGlowny;
class PanelPrawy;
class PanelPrzepisu;
class QAction;
class QWidget;

// Everything the main window does for a person at the keyboard: the window's keys (Ctrl+F
// to the search field, F5 reading mode, F1 help, Ctrl+, settings, the actions' own keys
// wherever the focus is), the Tab order as the screen reads it (the tree, the search bar,
// the toolbars, the editor's fields top to bottom, the photos, and round to the tree), Tab
// that moves on instead of typing in the two text columns (Ctrl+Tab types one), Escape in
// the search field, Enter in the tree, and context menus from the Menu key and Shift+F10.
class KlawiaturaOkna : public QObject {
    Q_OBJECT
public:
    KlawiaturaOkna(QWidget& okno, AkcjeGlowne& akcje, PanelGorny& gora, PanelLewyGlowny& lewy,
                   PanelPrawy& prawy, PanelPrzepisu& edytor);

    // The stops of the Tab order, in order; a hidden or disabled one is passed over.
    const QList<QWidget*>& KolejnoscTab() const { return kolejnosc_; }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void UstawKolejnosc();
    // The order with what reading mode adds.
    QList<QWidget*> Stopnie() const;
    // Tab (dalej) or Shift+Tab from a stop of the order; false when the widget is none.
    bool Przejdz(QWidget* od, bool dalej);
    void EnterWDrzewie();
    void MenuDrzewaZKlawiatury();

    QWidget& okno_;
    AkcjeGlowne& akcje_;
    PanelGorny& gora_;
    PanelLewyGlowny& lewy_;
    PanelPrawy& prawy_;
    PanelPrzepisu& edytor_;
    QList<QWidget*> kolejnosc_;
    // The Menu key's own menu event, and when it was last pressed (some platforms send an
    // event of their own for it too).
    bool wysylamMenu_ = false;
    QElapsedTimer menuZKlawisza_;
};
