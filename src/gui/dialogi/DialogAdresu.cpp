/*
 * Takes one line of text and lets the dialog be accepted only while that text is a network address
 * with a host. Every change of the text runs SprawdzAdres, which sets the state of OK, and the
 * caller reads the result from Adres.
 */
#include "dialogi/DialogAdresu.h"

#include "kontrolki/DolDialogu.h"
#include "kontrolki/NazwyDostepnosci.h"
#include "kontrolki/TGradientPanel.h"
#include "wyglad/TZmieniaczKolorow.h"
#include "wymiana/PobieranieStrony.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

DialogAdresu::DialogAdresu(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("DialogAdresu"));
    setWindowTitle(QString::fromUtf16(u"Import ze strony internetowej"));
    // CustomizeWindowHint drops the default title bar buttons, so only the hints listed here
    // apply.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumWidth(545);

    auto* tresc = new TGradientPanel(this);
    tresc->setObjectName(QStringLiteral("pnlAdres"));
    tresc->SetGradientStartColorChange(10);
    tresc->SetGradientEndColorChange(-10);
    LbAdres = new QLabel(QString::fromUtf16(u"Adres strony z przepisem:"), tresc);
    LbAdres->setObjectName(QStringLiteral("LbAdres"));
    EditAdres = new QLineEdit(tresc);
    EditAdres->setObjectName(QStringLiteral("EditAdres"));
    EditAdres->setPlaceholderText(QStringLiteral("https://"));
    LbAdres->setBuddy(EditAdres);
    auto* uklad = new QVBoxLayout(tresc);
    uklad->setContentsMargins(14, 12, 14, 10);
    uklad->setSpacing(6);
    uklad->addWidget(LbAdres);
    uklad->addWidget(EditAdres);
    uklad->addStretch();

    const DolDialogu dol = UtworzDolDialogu(this, tresc);
    BtnOK = dol.OK;
    BtnAnuluj = dol.Anuluj;
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(EditAdres, &QLineEdit::textChanged, this, &DialogAdresu::SprawdzAdres);
    // No edit has happened yet, so the first check is made by hand and the empty field starts with
    // OK disabled. It needs BtnOK, which the footer above supplies.
    SprawdzAdres();
    ZmieniaczKolorow().Zarejestruj(dol.Panel, 3);
    UzupelnijNazwyDostepnosci(this);
}

QString DialogAdresu::Adres() const {
    return EditAdres->text().trimmed();
}

// Checks the trimmed text, the same one the caller gets. The host test refuses an address that so
// far has only its scheme.
void DialogAdresu::SprawdzAdres() {
    const QString adres = Adres();
    BtnOK->setEnabled(PobieranieStrony::AdresSieciowy(adres) &&
                      !QUrl::fromUserInput(adres).host().isEmpty());
}
