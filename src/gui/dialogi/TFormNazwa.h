#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TGradientPanel;

// Asks for the name of a new or renamed category or recipe. OK is refused while the name
// holds a character that cannot stand in a file name. Callers set Nazwa's text before every
// showing and take it after an accepted exec().
class TFormNazwa : public QDialog {
    Q_OBJECT
public:
    explicit TFormNazwa(QWidget* rodzic = nullptr);

    TGradientPanel* GradientPanel1;
    QLabel* Label1;
    QLineEdit* Nazwa;
    TGradientPanel* pnlDol;
    QPushButton* BtnOK;
    QPushButton* BtnAnuluj;

    void done(int wynik) override;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    // The close check: false keeps the dialog open.
    bool FormCloseQuery(int wynik);
};
