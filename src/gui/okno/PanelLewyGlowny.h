#pragma once

#include <QList>
#include <QWidget>

class AkcjeGlowne;
class PasekAkcji;
class QLabel;
class QMenu;
class QProgressBar;
class TGradientPanel;
class WidokDrzewa;

// The left column: the tree toolbar, the category tree with the panel that covers it (the
// empty cookbook, a search without results), and the status line.
class PanelLewyGlowny : public QWidget {
    Q_OBJECT
public:
    PanelLewyGlowny(AkcjeGlowne& akcje, QWidget* rodzic);

    // The tree view, driven by the tree's controller.
    WidokDrzewa& Drzewo() const { return *Drzewo_; }
    // The bar the long jobs (scan, search, import) show their progress on.
    QProgressBar& Postep() const { return *Progres; }
    // The status line; podpowiedz: its hint, plain text (empty: none).
    void PokazStatus(const QString& tekst, const QString& podpowiedz);
    // A note on the status line until the next state.
    void UstawStatus(const QString& tekst);
    // The text over the tree (empty cookbook, no results); an empty text shows the tree.
    void PokazInfo(const QString& tekst);
    // The tree's context menu at a point of the screen.
    void PokazMenu(const QPoint& globalny);
    // The toolbar's buttons, the column's stops of the Tab order after the tree.
    QList<QWidget*> PrzyciskiPaska() const;
    // The toolbar's panel takes the scheme's toolbar colours.
    void ZarejestrujKolory();

Q_SIGNALS:
    // The context menu is about to open: what its actions allow is wanted now.
    void OtwieraMenu();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void UtworzInfo();
    void UtworzStatus();

    TGradientPanel* pnlToolbarLewy;
    PasekAkcji* tbLewy;
    WidokDrzewa* Drzewo_;
    TGradientPanel* pnlDrzewoInfo;
    QLabel* LbDrzewoInfo;
    QWidget* PanelStatus;
    QLabel* LabelStatus;
    QProgressBar* Progres;
    QMenu* PopupDrzewo;
};
