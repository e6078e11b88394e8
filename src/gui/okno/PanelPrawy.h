#pragma once

#include <QWidget>

class AkcjeGlowne;
class PanelPrzepisu;
class QLabel;
class TGradientPanel;

// The right-hand side: exactly one of nothing selected, a category, the recipe editor or
// the reading view is visible.
class PanelPrawy : public QWidget {
    Q_OBJECT
public:
    PanelPrawy(AkcjeGlowne& akcje, QWidget* rodzic);

    TGradientPanel* pnlPrawyPuste;
    QLabel* LbNicNieWybrano;
    TGradientPanel* pnlPrawyKategoria;
    QLabel* ImageWybKat;
    QLabel* lbWybranaKategoria;
    PanelPrzepisu* pnlPrawyPrzepis;
    QWidget* pnlPodglad;

private:
    void UtworzPusty();
    void UtworzKategorie();
};
