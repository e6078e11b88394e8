#include "dialogi/TFormNazwa.h"

#include "kontrolki/DolDialogu.h"
#include "kontrolki/NazwyDostepnosci.h"
#include "kontrolki/TGradientPanel.h"
#include "teksty/Komunikaty.h"
#include "teksty/PoprawnaNazwa.h"
#include "wyglad/TFontTextOut.h"
#include "wyglad/TZmieniaczKolorow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFont Czcionka(const char* nazwa, int wysokosc) {
    return UtworzCzcionke(QString::fromUtf8(nazwa), wysokosc, clCzarny, 0).Font;
}

void UstawKolor(QWidget* w, QPalette::ColorRole rola, const QColor& kolor) {
    QPalette paleta = w->palette();
    paleta.setColor(rola, kolor);
    w->setPalette(paleta);
}

} // namespace

TFormNazwa::TFormNazwa(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("FormNazwa"));
    setWindowTitle(QStringLiteral("Nazwa"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(545, 145);
    setFont(Czcionka("Tahoma", -13));

    GradientPanel1 = new TGradientPanel(this);
    GradientPanel1->setObjectName(QStringLiteral("GradientPanel1"));
    GradientPanel1->SetGradientStartColorChange(10);
    GradientPanel1->SetGradientEndColorChange(-10);

    Label1 = new QLabel(QStringLiteral("Podaj nazwę:"), GradientPanel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Czcionka("Tahoma", -16));
    UstawKolor(Label1, QPalette::WindowText, Qt::black);

    Nazwa = new QLineEdit(QStringLiteral("Nazwa"), GradientPanel1);
    Nazwa->setObjectName(QStringLiteral("Nazwa"));
    Nazwa->setFont(Czcionka("Tahoma", -17));
    UstawKolor(Nazwa, QPalette::Text, Qt::black);
    UstawKolor(Nazwa, QPalette::Base, DoQColor(13036285));

    Label1->setBuddy(Nazwa);

    auto* gora = new QVBoxLayout(GradientPanel1);
    gora->setContentsMargins(14, 12, 14, 10);
    gora->setSpacing(6);
    gora->addWidget(Label1);
    gora->addWidget(Nazwa);
    gora->addStretch();

    const DolDialogu dol = UtworzDolDialogu(this, GradientPanel1);
    pnlDol = dol.Panel;
    BtnOK = dol.OK;
    BtnAnuluj = dol.Anuluj;

    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    ZmieniaczKolorow().Zarejestruj(pnlDol, 3);
    UzupelnijNazwyDostepnosci(this);
}

void TFormNazwa::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    Nazwa->setFocus();
}

bool TFormNazwa::FormCloseQuery(int wynik) {
    if (wynik != QDialog::Accepted)
        return true;
    if (PoprawnaNazwa(Nazwa->text()))
        return true;
    Komunikat(rkBlad, TekstBlednejNazwy(Nazwa->text()), TytulBlednejNazwy());
    return false;
}

void TFormNazwa::done(int wynik) {
    if (FormCloseQuery(wynik))
        QDialog::done(wynik);
}
