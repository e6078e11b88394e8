#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TGradientPanel;

// Asks for the address of a web page with a recipe. OK waits for an http or https address.
class DialogAdresu : public QDialog {
    Q_OBJECT
public:
    explicit DialogAdresu(QWidget* rodzic = nullptr);

    // The address typed, without blanks around it.
    QString Adres() const;

private:
    void SprawdzAdres();

    QLabel* LbAdres;
    QLineEdit* EditAdres;
    QPushButton* BtnOK;
    QPushButton* BtnAnuluj;
};
