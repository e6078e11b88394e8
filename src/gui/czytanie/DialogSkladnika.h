#pragma once

#include "skalowanie/SkalowaniePrzepisu.h"
#include "skalowanie/ZadanieSkalowania.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Asks which ingredient line to scale the recipe by and how much of it the person has
// ("300 g"). OK waits for a line and an amount that can be read.
class DialogSkladnika : public QDialog {
    Q_OBJECT
public:
    DialogSkladnika(const std::vector<WierszZIloscia>& wiersze, QWidget* rodzic);

    // The request the answers make; nothing while they are incomplete.
    std::optional<ZadanieSkalowania> Zadanie() const;

    // Shows the dialog; nothing when cancelled.
    static std::optional<ZadanieSkalowania> Zapytaj(const std::vector<WierszZIloscia>& wiersze,
                                                    QWidget* rodzic);

private:
    void Sprawdz();

    std::vector<WierszZIloscia> wiersze_;

    QLabel* LbSkladniki;
    QListWidget* ListaSkladnikow;
    QLabel* LbPosiadanaIlosc;
    QLineEdit* EditPosiadanaIlosc;
    QPushButton* BtnOK;
    QPushButton* BtnAnuluj;
};
