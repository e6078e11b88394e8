#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TGradientPanel;

// The about box: the program's title, author and version on one page, a request for
// voluntary support with a contact address on the other.
class TFormInfo : public QDialog {
    Q_OBJECT
public:
    explicit TFormInfo(QWidget* rodzic = nullptr);

    // The maker's details shown in the box. An address in a domain kept for examples is
    // not shown (tests put real-looking ones in place before making the box).
    static const QString Autor;
    static QString AdresKontaktowy;
    static QString StronaProgramu;
    static bool AdresZastepczy(const QString& adres);

    void btnOprogClick();
    void btnWsparcieClick();
    void btnOtworzStroneClick();
    // Handler of the four link labels: opens the clicked label's address.
    void Label1Click(const QLabel* etykieta);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void ZbudujStroneO();
    void ZbudujStroneWsparcia();
    void ZbudujDol();
    void FormCreate();

    const QLabel* wcisniety_ = nullptr;

    TGradientPanel* pnlO;
    TGradientPanel* GradientPanel2;
    QLabel* lbTitle;
    QLabel* lbAutor;
    QLabel* lbWersjaBeta;
    QLabel* wersja;
    QLabel* lbFreeware;
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    TGradientPanel* pnlDonate;
    QLabel* lbAutorInfo;
    QPlainTextEdit* memInfo;
    TGradientPanel* pnlDolInfo;
    QLabel* Image2;
    QLabel* lbKontakt;
    TGradientPanel* pnlDol;
    QPushButton* btnOtworzStrone;
    QPushButton* btnOprog;
    QPushButton* btnWsparcie;
    QPushButton* btnOK;
};
