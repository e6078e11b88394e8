#pragma once

#include "skalowanie/ZadanieSkalowania.h"

#include <QWidget>

#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

// The slim bar above a recipe page in reading mode: portions, a factor and "by one
// ingredient". It keeps no scale of its own: it shows what the reading view tells it and
// passes on what the person asks for.
class PasekSkali : public QWidget {
    Q_OBJECT
public:
    // drukuj: the print command for the shown recipe, offered at the bar's end.
    PasekSkali(QAction& drukuj, QWidget* rodzic);

    // A further command at the bar's end, before printing, as an icon with the command's hint.
    QToolButton* DodajAkcje(QAction& akcja);

    // Shows a recipe's scale: its portions (none: the spin box is hidden) and the factor.
    void Pokaz(std::optional<double> porcje, double czynnik);

Q_SIGNALS:
    // The person asked for a scale; empty: the recipe as written.
    void Zadano(std::optional<ZadanieSkalowania> zadanie);
    // The person asked for a scale the field's text cannot give.
    void BlednyMnoznik(const BladSkalowania& blad);
    void WybranoWedlugSkladnika();

private:
    void PorcjeZmienione(int ile);
    void MnoznikWpisany();

    std::optional<double> porcje_;
    QString mnoznik_;

    QLabel* LbPorcje;
    QSpinBox* SpinPorcje;
    QLabel* LbMnoznik;
    QLineEdit* EditMnoznik;
    QPushButton* BtnWedlugSkladnika;
    QPushButton* BtnJakWPrzepisie;
    QToolButton* BtnDrukujPrzepis;
};
