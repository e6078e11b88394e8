/*
 * Asks for one name and refuses OK until that name passes. Zapytaj sets the question, the starting
 * text and the caller's check; after that accept, reject and the title bar's close button all end
 * in done, where FormCloseQuery decides whether the dialog may close. A refused name shows its
 * reason through PokazBlad, and after an accepted showing Tekst gives the trimmed name.
 */
#include "dialogi/TFormNazwa.h"

#include "kontrolki/DolDialogu.h"
#include "kontrolki/NazwyDostepnosci.h"
#include "kontrolki/TGradientPanel.h"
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
    setFixedSize(545, 165);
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

    lbBlad = new QLabel(GradientPanel1);
    lbBlad->setObjectName(QStringLiteral("lbBlad"));
    lbBlad->setWordWrap(true);
    UstawKolor(lbBlad, QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
    lbBlad->hide();
    // A corrected name clears the old reason.
    connect(Nazwa, &QLineEdit::textEdited, this, [this] { PokazBlad(QString()); });

    auto* gora = new QVBoxLayout(GradientPanel1);
    gora->setContentsMargins(14, 12, 14, 10);
    gora->setSpacing(6);
    gora->addWidget(Label1);
    gora->addWidget(Nazwa);
    gora->addWidget(lbBlad);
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

// The check stays in force until the next Zapytaj replaces it; an empty one leaves only the
// file-name test. A question "Nowa kategoria" gives that title and the label "Nowa kategoria:".
void TFormNazwa::Zapytaj(const QString& pytanie, const QString& tekst, Sprawdzenie sprawdz) {
    setWindowTitle(pytanie);
    Label1->setText(pytanie + QLatin1Char(':'));
    Nazwa->setAccessibleName(pytanie);
    Nazwa->setText(tekst);
    sprawdz_ = std::move(sprawdz);
    // setText does not emit textEdited, so a reason left from the last showing has to be cleared
    // here.
    PokazBlad(QString());
}

void TFormNazwa::PokazBlad(const QString& blad) {
    lbBlad->setText(blad);
    lbBlad->setVisible(!blad.isEmpty());
    lbBlad->setAccessibleName(blad);
}

// The caller's check runs only after the file-name test has passed, and on trimmed text: " Zupy "
// reaches it as "Zupy". The decision rests on blad alone, so whatever refuses a name must give a
// non-empty reason.
bool TFormNazwa::FormCloseQuery(int wynik) {
    if (wynik != QDialog::Accepted)
        return true;
    QString blad;
    if (!PoprawnaNazwa(Nazwa->text()))
        blad = TekstBlednejNazwy(Nazwa->text());
    else if (sprawdz_)
        blad = sprawdz_(Nazwa->text().trimmed());
    PokazBlad(blad);
    if (blad.isEmpty())
        return true;
    Nazwa->setFocus();
    return false;
}

// QDialog's accept and reject both call this virtual method, so a refusal here stops the closing
// before any result is set.
void TFormNazwa::done(int wynik) {
    if (FormCloseQuery(wynik))
        QDialog::done(wynik);
}

// Trimmed just as for the caller's check, so the caller gets the very text that was checked.
QString TFormNazwa::Tekst() const {
    return Nazwa->text().trimmed();
}
