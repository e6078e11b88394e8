/*
 * Builds the about box as two pages in one layout above a shared row of buttons, with one page
 * visible at a time. The constructor first makes the widgets; FormCreate then fills in phrases and
 * addresses, hides the controls whose address AdresZastepczy rejects, and opens the first page.
 * The link labels have no click signal of their own, so eventFilter pairs a press with a release
 * and Label1Click hands the label's text to the system.
 */
#include "dialogi/TFormInfo.h"

#include "Platforma.h"
#include "kontrolki/NazwyDostepnosci.h"
#include "kontrolki/TGradientPanel.h"
#include "teksty/OpisWersji.h"
#include "teksty/TPhraseList.h"
#include "wyglad/TFontTextOut.h"
#include "wyglad/TZmieniaczKolorow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QUrl>
#include <QVBoxLayout>

const QString TFormInfo::Autor = QStringLiteral("Zespół Tarvel Przepisy");
// These two addresses can be changed, unlike Autor. They are read while a box is being built, so a
// new value counts from the next box on.
QString TFormInfo::AdresKontaktowy = QStringLiteral("kontakt@tarvel-przepisy.example.org");
// Needs its slash at the end: the help and download links are made by appending a word directly to
// it.
QString TFormInfo::StronaProgramu = QStringLiteral("https://tarvel-przepisy.example.org/");

// Takes an e-mail address or a web address. For the first the host is what follows the last @, for
// the second QUrl finds it.
bool TFormInfo::AdresZastepczy(const QString& adres) {
    // Domains kept for examples lead nowhere; such an address is never shown.
    const QString host = adres.contains(QLatin1Char('@'))
                             ? adres.section(QLatin1Char('@'), -1)
                             : QUrl(adres).host();
    for (const char* przyklad : {"example.org", "example.com", "example.net"}) {
        const QString p = QString::fromLatin1(przyklad);
        if (host == p || host.endsWith(QLatin1Char('.') + p))
            return true;
    }
    // An address without a host, such as an empty text or a single word, counts as one not to
    // show.
    return host.isEmpty();
}

namespace {

// Only the font is kept from the result, so the black passed in has no effect on the labels;
// UstawKolorTekstu colours those that need it.
QFont Czcionka(const char* nazwa, int wysokosc, unsigned styl = 0) {
    return UtworzCzcionke(QString::fromUtf8(nazwa), wysokosc, clCzarny, styl).Font;
}

QPixmap ObrazSvg(const QString& plik, int rozmiar) {
    QPixmap obraz(rozmiar, rozmiar);
    // A new pixmap has undefined content, so it is cleared before the drawing goes on top.
    obraz.fill(Qt::transparent);
    QSvgRenderer renderer(plik);
    QPainter p(&obraz);
    renderer.render(&p);
    return obraz;
}

QLabel* Etykieta(const char* nazwa, QWidget* rodzic, const QFont& czcionka,
                 Qt::Alignment wyrownanie = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(rodzic);
    l->setObjectName(QString::fromUtf8(nazwa));
    l->setFont(czcionka);
    l->setAlignment(wyrownanie);
    return l;
}

void UstawKolorTekstu(QWidget* w, const QColor& kolor) {
    // Works on a copy of the widget's palette, so the other colours stay as they were.
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::WindowText, kolor);
    w->setPalette(paleta);
}

QPushButton* Przycisk(const char* nazwa, QWidget* rodzic) {
    auto* b = new QPushButton(rodzic);
    b->setObjectName(QString::fromUtf8(nazwa));
    // The captions are phrases set later in FormCreate; the minimum keeps buttons with short ones
    // from shrinking.
    b->setMinimumWidth(110);
    return b;
}

} // namespace

TFormInfo::TFormInfo(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("FormInfo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(677, 462);
    // Set before the pages are built, because they take font() as the base for several labels.
    setFont(Czcionka("Tahoma", -12));

    ZbudujStroneO();
    ZbudujStroneWsparcia();
    ZbudujDol();

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    // Both pages have the same stretch, and a hidden widget takes no room in a layout, so the
    // visible page gets all the height above the buttons.
    uklad->addWidget(pnlO, 1);
    uklad->addWidget(pnlDonate, 1);
    uklad->addWidget(pnlDol);

    // Comes last, as it writes to widgets of both pages and of the button row.
    FormCreate();
}

void TFormInfo::ZbudujStroneO() {
    pnlO = new TGradientPanel(this);
    pnlO->setObjectName(QStringLiteral("pnlO"));

    GradientPanel2 = new TGradientPanel(pnlO);
    GradientPanel2->setObjectName(QStringLiteral("GradientPanel2"));
    lbTitle =
        Etykieta("lbTitle", GradientPanel2, Czcionka("Trebuchet MS", -27, fsBold), Qt::AlignCenter);
    lbAutor = Etykieta("lbAutor", GradientPanel2, Czcionka("Trebuchet MS", -24), Qt::AlignCenter);
    lbWersjaBeta = Etykieta("lbWersjaBeta", GradientPanel2, Czcionka("Trebuchet MS", -24, fsBold),
                            Qt::AlignCenter);
    lbWersjaBeta->setText(QStringLiteral("WERSJA\nBETA"));
    // Only a version before the first release is a beta.
    lbWersjaBeta->setVisible(WersjaPrzedWydaniem());
    UstawKolorTekstu(lbWersjaBeta, QColor(0x80, 0, 0));
    auto* tytul = new QHBoxLayout(GradientPanel2);
    tytul->setContentsMargins(16, 12, 16, 12);
    auto* teksty = new QVBoxLayout;
    teksty->addWidget(lbTitle);
    teksty->addWidget(lbAutor);
    tytul->addLayout(teksty, 1);
    tytul->addWidget(lbWersjaBeta);

    wersja = Etykieta("wersja", pnlO, Czcionka("Verdana", -12), Qt::AlignRight | Qt::AlignVCenter);
    // Provisional text; FormCreate replaces it with the full version description.
    wersja->setText(QStringLiteral("Wersja"));
    lbFreeware = Etykieta("lbFreeware", pnlO, font());
    lbFreeware->setWordWrap(true);
    Image1 = Etykieta("Image1", pnlO, font(), Qt::AlignCenter);
    Image1->setPixmap(ObrazSvg(QStringLiteral(":/icons/info_ksiazka.svg"), 128));

    const QString adresy[] = {
        StronaProgramu,
        StronaProgramu + QStringLiteral("pomoc"),
        StronaProgramu + QStringLiteral("pobierz"),
        AdresKontaktowy,
    };
    // Pointers to the fields themselves, so the loop can store each new label in its own field.
    // The order matches adresy: three pages of the site, then the contact address. FormCreate
    // relies on the same order.
    QLabel** linki[] = {&Label1, &Label2, &Label3, &Label4};
    auto* listaLinkow = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        QFont podkreslona = font();
        podkreslona.setUnderline(true);
        // The temporary byte array lives until the end of this statement, long enough for Etykieta
        // to copy the name into a QString.
        QLabel* l =
            Etykieta(QStringLiteral("Label%1").arg(i + 1).toUtf8().constData(), pnlO, podkreslona);
        l->setText(adresy[i]);
        UstawKolorTekstu(l, Qt::blue);
        l->setCursor(Qt::PointingHandCursor);
        // A QLabel does not report clicks by itself; the filter is what makes this text work as a
        // link.
        l->installEventFilter(this);
        *linki[i] = l;
        listaLinkow->addWidget(l);
    }

    auto* srodek = new QHBoxLayout;
    srodek->addWidget(Image1);
    auto* prawa = new QVBoxLayout;
    prawa->addWidget(lbFreeware);
    prawa->addSpacing(12);
    prawa->addLayout(listaLinkow);
    prawa->addStretch();
    srodek->addLayout(prawa, 1);

    auto* strona = new QVBoxLayout(pnlO);
    strona->setContentsMargins(12, 12, 12, 12);
    strona->addWidget(GradientPanel2);
    strona->addWidget(wersja);
    strona->addSpacing(8);
    strona->addLayout(srodek, 1);
}

void TFormInfo::ZbudujStroneWsparcia() {
    pnlDonate = new TGradientPanel(this);
    pnlDonate->setObjectName(QStringLiteral("pnlDonate"));
    lbAutorInfo =
        Etykieta("lbAutorInfo", pnlDonate, Czcionka("Tahoma", -22, fsBold), Qt::AlignCenter);
    lbAutorInfo->setWordWrap(true);
    memInfo = new QPlainTextEdit(pnlDonate);
    memInfo->setObjectName(QStringLiteral("memInfo"));
    memInfo->setReadOnly(true);
    QFont duza = font();
    duza.setPointSize(16);
    memInfo->setFont(duza);

    pnlDolInfo = new TGradientPanel(pnlDonate);
    pnlDolInfo->setObjectName(QStringLiteral("pnlDolInfo"));
    Image2 = Etykieta("Image2", pnlDolInfo, font(), Qt::AlignCenter);
    Image2->setPixmap(ObrazSvg(QStringLiteral(":/icons/info_koperta.svg"), 48));
    lbKontakt = Etykieta("lbKontakt", pnlDolInfo, Czcionka("Tahoma", -22, fsBold));
    // Can be selected for copying, but does not open anything: eventFilter answers only for the
    // four labels of the first page.
    lbKontakt->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* kontakt = new QHBoxLayout(pnlDolInfo);
    kontakt->setContentsMargins(10, 6, 10, 6);
    kontakt->addWidget(Image2);
    kontakt->addWidget(lbKontakt, 1);

    auto* strona = new QVBoxLayout(pnlDonate);
    strona->setContentsMargins(10, 10, 10, 10);
    strona->addWidget(lbAutorInfo);
    strona->addWidget(memInfo, 1);
    strona->addWidget(pnlDolInfo);
}

void TFormInfo::ZbudujDol() {
    pnlDol = new TGradientPanel(this);
    pnlDol->setObjectName(QStringLiteral("pnlDol"));
    pnlDol->setFixedHeight(48);
    btnOtworzStrone = Przycisk("btnOtworzStrone", pnlDol);
    btnOprog = Przycisk("btnOprog", pnlDol);
    btnWsparcie = Przycisk("btnWsparcie", pnlDol);
    btnOK = Przycisk("btnOK", pnlDol);
    btnOK->setText(QStringLiteral("&OK"));
    // Enter closes the box as Escape does; nothing opens unless clicked.
    for (QPushButton* b : {btnOtworzStrone, btnOprog, btnWsparcie})
        b->setAutoDefault(false);
    // Push buttons in a dialog are auto-default unless told otherwise, and a focused one would
    // take Enter away from this button.
    btnOK->setDefault(true);
    auto* dol = new QHBoxLayout(pnlDol);
    dol->setContentsMargins(10, 8, 10, 8);
    dol->addWidget(btnOtworzStrone);
    dol->addStretch();
    dol->addWidget(btnOprog);
    dol->addWidget(btnWsparcie);
    dol->addWidget(btnOK);

    connect(btnOprog, &QPushButton::clicked, this, &TFormInfo::btnOprogClick);
    connect(btnWsparcie, &QPushButton::clicked, this, &TFormInfo::btnWsparcieClick);
    connect(btnOtworzStrone, &QPushButton::clicked, this, &TFormInfo::btnOtworzStroneClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Needs all three parts of the box to exist already. The contact address and the site are judged
// separately, so either can be shown without the other.
void TFormInfo::FormCreate() {
    setWindowTitle(QString::fromUtf16(u"Tarvel Przepisy – ") + Fraza(QStringLiteral("abo_caption")));
    btnOprog->setText(Fraza(QStringLiteral("abo_caption")));
    btnWsparcie->setText(Fraza(QStringLiteral("Don_title")));
    btnOtworzStrone->setText(Fraza(QStringLiteral("abo_Visit_site")));
    lbTitle->setText(QStringLiteral("Tarvel Przepisy\n") + Fraza(QStringLiteral("abo_tit")));
    lbAutor->setText(Fraza(QStringLiteral("abo_t2")) + QLatin1Char(' ') + Autor);
    lbFreeware->setText(Fraza(QStringLiteral("abo_t3")));
    lbAutorInfo->setText(Fraza(QStringLiteral("Don_title")));
    const bool kontakt = !AdresZastepczy(AdresKontaktowy);
    const bool strona = !AdresZastepczy(StronaProgramu);
    // Without a usable contact address, the phrase that leads up to it is left out together with
    // the address.
    memInfo->setPlainText(kontakt ? Fraza(QStringLiteral("Don_t1")) + QLatin1Char(' ') +
                                        AdresKontaktowy + QLatin1Char(' ') +
                                        Fraza(QStringLiteral("Don_t2"))
                                  : Fraza(QStringLiteral("Don_t2")));
    lbKontakt->setText(AdresKontaktowy);
    // Hides the envelope picture and the address in one go, since both are children of this panel.
    pnlDolInfo->setVisible(kontakt);
    btnOtworzStrone->setVisible(strona);
    const QString adresy[] = {StronaProgramu, StronaProgramu + QStringLiteral("pomoc"),
                              StronaProgramu + QStringLiteral("pobierz"), AdresKontaktowy};
    QLabel* linki[] = {Label1, Label2, Label3, Label4};
    for (int i = 0; i < 4; ++i) {
        // Label1Click opens exactly this text, so it has to stay a bare address without a caption.
        linki[i]->setText(adresy[i]);
        // Indexes 0 to 2 are pages of the site and 3 is the contact: with only the contact usable,
        // Label4 alone is visible.
        linki[i]->setVisible(i < 3 ? strona : kontakt);
    }
    ZmieniaczKolorow().Zarejestruj(pnlDol, 3);
    wersja->setText(OpisWersjiProgramu(Fraza(QStringLiteral("abo_t1"))));
    lbAutorInfo->setBuddy(memInfo);
    UzupelnijNazwyDostepnosci(this);
    // Neither page has been hidden so far, so without this call both would share the height when
    // the box opens.
    btnOprogClick();
}

void TFormInfo::btnOprogClick() {
    pnlO->show();
    pnlDonate->hide();
}

void TFormInfo::btnWsparcieClick() {
    pnlO->hide();
    pnlDonate->show();
}

void TFormInfo::btnOtworzStroneClick() {
    Platforma::Biezaca().OtworzWPowloce(StronaProgramu);
}

// Serves all four links; the label passed in tells which was clicked. The test for a colon leaves
// a text that already has a scheme alone, so a web address containing @ is not turned into mail.
void TFormInfo::Label1Click(const QLabel* etykieta) {
    QString adres = etykieta->text();
    // A bare e-mail address opens the mail program.
    if (adres.contains(QLatin1Char('@')) && !adres.contains(QLatin1Char(':')))
        adres.prepend(QStringLiteral("mailto:"));
    Platforma::Biezaca().OtworzWPowloce(adres);
}

bool TFormInfo::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    const auto typ = zdarzenie->type();
    if (typ != QEvent::MouseButtonPress && typ != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(obiekt, zdarzenie);
    // The cast holds only because presses and releases alone get past the test above.
    const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
    for (const QLabel* l : {Label1, Label2, Label3, Label4}) {
        if (obiekt != l || mysz->button() != Qt::LeftButton)
            continue;
        // A click is a press and a release on the same link, the mouse still over it.
        if (typ == QEvent::MouseButtonPress) {
            // Remembered until the release, which counts as a click only if it comes to the same
            // label.
            wcisniety_ = l;
        } else {
            // Qt sends the release to the widget that got the press, even when the mouse has left
            // it. Pressing on Label1 and letting go elsewhere therefore still arrives here as
            // Label1, and only the position shows that it is no click.
            const bool klik = wcisniety_ == l && l->rect().contains(mysz->position().toPoint());
            // Cleared whether or not it was a click, and before the link opens, so one press can
            // open at most one link.
            wcisniety_ = nullptr;
            if (klik)
                Label1Click(l);
        }
        // Left button events on the links end here; other buttons and other widgets go on to the
        // base class.
        return true;
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}
