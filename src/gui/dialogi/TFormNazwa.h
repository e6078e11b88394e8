#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class TGradientPanel;

// Asks for the name of a new or renamed category or recipe. OK is refused while the name
// holds a character that cannot stand in a file name, or fails the caller's check: the
// dialog stays open with the reason under the field. Callers set Nazwa's text (or call
// Zapytaj) before every showing and take it after an accepted exec().
class TFormNazwa : public QDialog {
    Q_OBJECT
public:
    explicit TFormNazwa(QWidget* rodzic = nullptr);

    // Why a name cannot be taken (the trimmed text is passed), or an empty text.
    using Sprawdzenie = std::function<QString(const QString& nazwa)>;
    // Prepares the next showing: the question in the title and above the field, the text
    // in the field, and the check OK must pass.
    void Zapytaj(const QString& pytanie, const QString& tekst, Sprawdzenie sprawdz);
    // The name as the field holds it, trimmed.
    QString Tekst() const;

    void done(int wynik) override;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    // The close check: false keeps the dialog open.
    bool FormCloseQuery(int wynik);
    void PokazBlad(const QString& blad);

    Sprawdzenie sprawdz_;

    TGradientPanel* GradientPanel1;
    QLabel* Label1;
    QLineEdit* Nazwa;
    // The reason a name was refused, under the field; hidden while there is none.
    QLabel* lbBlad;
    TGradientPanel* pnlDol;
    QPushButton* BtnOK;
    QPushButton* BtnAnuluj;
};
