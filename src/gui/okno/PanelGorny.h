#pragma once

#include "kontrolki/TGradientPanel.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// The top bar: view switch, search field and options, settings, help and about buttons.
class PanelGorny : public TGradientPanel {
    Q_OBJECT
public:
    explicit PanelGorny(QWidget* rodzic);

    QToolButton* BtnPodlgad;
    QLineEdit* EditSzukaj;
    QPushButton* BtnSzukaj;
    QPushButton* BtnPokazWszystkie;
    QCheckBox* ChWNazwach;
    QCheckBox* ChWPrzepisach;
    QCheckBox* ChWSkladnikach;
    QCheckBox* ChWZrodlach;
    QToolButton* BtnUstawienia;
    QToolButton* BtnPomoc;
    QToolButton* BtnAbout;
};
