#pragma once

#include "kontrolki/TGradientPanel.h"

#include <QList>
#include <QString>

#include <array>

class QAction;
class QCheckBox;
class QIcon;
class QKeySequence;
class QLineEdit;
class QPushButton;
class QToolButton;

// The top bar: view switch, search field and options, settings, help and about buttons.
class PanelGorny : public TGradientPanel {
    Q_OBJECT
public:
    explicit PanelGorny(QWidget* rodzic);

    // The phrase exactly as typed, blanks included.
    QString Fraza() const;
    // Sets the phrase; a text set so searches nothing.
    void UstawFraze(const QString& fraza);
    // Search in names, methods, ingredients and sources.
    std::array<bool, 4> Opcje() const;
    void UstawOpcje(const std::array<bool, 4>& opcje);
    // The mode button offers the other mode.
    void PokazPrzyciskWidoku(const QString& tekst, const QIcon& ikona);
    // The bar's keys, which work anywhere in the window: Ctrl+F to the search field, F5 the
    // mode, F1 help, Ctrl+, the settings; the buttons' hints name them.
    void DodajKlawisze(QWidget& okno);
    // Puts the focus in the search field, its text selected.
    void ZacznijSzukanie();
    // True for the search field, where Escape clears the phrase.
    bool PoleSzukania(const QObject* obiekt) const;
    void WyczyscFraze();
    // The bar's stops of the Tab order, left to right.
    QList<QWidget*> KolejnoscTab() const;

Q_SIGNALS:
    void ZadanoZmianyWidoku();
    void ZadanoPomocy();
    void ZadanoUstawien();
    void ZadanoInformacji();
    // The search button or Enter in the field.
    void ZadanoSzukania();
    void ZadanoWszystkich();
    // The user typed in the field (a text set by the program is not typing).
    void WpisanoFraze();
    // The field became empty, by typing or otherwise.
    void WyczyszczonoFraze();

private:
    QAction* Klawisz(QWidget& okno, const char* nazwa, const QString& podpis,
                     const QKeySequence& klawisze);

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
