#pragma once

#include <QWidget>

class AkcjeGlowne;
class PasekAkcji;
class QLabel;
class QMenu;
class QProgressBar;
class QScrollArea;
class QToolButton;
class TGradientPanel;
class WidokDrzewa;

// The left column: the tree toolbar, the category tree with the panels that cover it (the
// empty-cookbook text and the tag help), and the status line.
class PanelLewyGlowny : public QWidget {
    Q_OBJECT
public:
    PanelLewyGlowny(AkcjeGlowne& akcje, QWidget* rodzic);

    TGradientPanel* pnlToolbarLewy;
    PasekAkcji* tbLewy;
    WidokDrzewa* Drzewo;
    TGradientPanel* pnlDrzewoInfo;
    QLabel* LbDrzewoInfo;
    QWidget* pnlDrzewoPomoc;
    TGradientPanel* pnlDrzewoPomocGora;
    QToolButton* btnPomocZamknij;
    QScrollArea* scrPomoc;
    QWidget* pntPomoc;
    QWidget* PanelStatus;
    QLabel* LabelStatus;
    QProgressBar* Progres;
    QMenu* PopupDrzewo;

private:
    void UtworzInfo();
    void UtworzPomoc();
    void UtworzStatus();
};
