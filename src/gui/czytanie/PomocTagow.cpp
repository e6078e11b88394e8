/*
 * Builds the help panel, turns the help text into paragraphs for the painter and draws them on a
 * plain widget through an event filter. The painter starts empty, so WypelnijPomoc has to run
 * before there is text to see. Each paint sets the text area from the widget's current size and
 * feeds the measured height back as the widget's minimum, which gives the scroll bar its range.
 * PokazPomoc only stores the wish and signals it; showing the panel is left to the receiver.
 */
#include "czytanie/PomocTagow.h"

#include "kontrolki/IkonyProgramu.h"
#include "kontrolki/TGradientPanel.h"
#include "wyglad/KoloryFunkcje.h"
#include "wyglad/TFontTextOut.h"
#include "wyglad/TZmieniaczKolorow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Two characters, a backslash and the digit 1, not a control code.
const QString ZnacznikNaglowka = QStringLiteral("\\1");

} // namespace

PomocTagow::PomocTagow(const QFont& czcionka)
    : tekst_(std::make_unique<TFontTextOut>()),
      pytajnik_(IkonyProgramu::Obraz(QStringLiteral("gora_pomoc"), 20)) {
    setObjectName(QStringLiteral("PomocTagow"));
    tekst_->Czcionka.Font = czcionka;
    UtworzPanel();
}

void PomocTagow::UtworzPanel() {
    // Has no parent until the window places it. The QPointer turns null if that parent deletes the
    // panel before the help goes.
    pnlDrzewoPomoc_ = new QWidget;
    QWidget* panel = pnlDrzewoPomoc_;
    panel->setObjectName(QStringLiteral("pnlDrzewoPomoc"));
    panel->setAutoFillBackground(true);

    auto* gora = new TGradientPanel(panel);
    gora->setObjectName(QStringLiteral("pnlDrzewoPomocGora"));
    gora->setFixedHeight(30);
    auto* tytul = new QLabel(QString::fromUtf16(u"Lista tagów w tekście"), gora);
    QFont pogrubiona = tytul->font();
    pogrubiona.setBold(true);
    tytul->setFont(pogrubiona);
    auto* zamknij = new QToolButton(gora);
    zamknij->setObjectName(QStringLiteral("btnPomocZamknij"));
    zamknij->setIcon(IkonyProgramu::Nazwana(QStringLiteral("zamknij")));
    zamknij->setToolTip(QStringLiteral("Zamknij"));
    zamknij->setAutoRaise(true);
    auto* ukladGory = new QHBoxLayout(gora);
    ukladGory->setContentsMargins(8, 2, 4, 2);
    ukladGory->addWidget(tytul, 1);
    ukladGory->addWidget(zamknij);

    scrPomoc_ = new QScrollArea(panel);
    scrPomoc_->setObjectName(QStringLiteral("scrPomoc"));
    scrPomoc_->setFrameShape(QFrame::NoFrame);
    scrPomoc_->setWidgetResizable(true);
    pntPomoc_ = new QWidget;
    pntPomoc_->setObjectName(QStringLiteral("pntPomoc"));
    // The scroll area takes ownership, so this plain pointer is good only as long as the panel
    // lives.
    scrPomoc_->setWidget(pntPomoc_);

    auto* uklad = new QVBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(gora);
    uklad->addWidget(scrPomoc_, 1);
    panel->hide();

    // The paint box is a bare QWidget, so its painting and wheel handling live in eventFilter.
    pntPomoc_->installEventFilter(this);
    pntPomoc_->setMinimumHeight(100);
    connect(zamknij, &QAbstractButton::clicked, this, [this] { PokazPomoc(false); });
    // The question mark stays at the top of the visible part while the text scrolls.
    connect(scrPomoc_->verticalScrollBar(), &QScrollBar::valueChanged, pntPomoc_,
            qOverload<>(&QWidget::update));
}

// WypelnijPomoc interprets only the heading mark at the start of a line; the tags in the examples
// are passed on as written.
QString PomocTagow::TekstPomocy() {
    return QString::fromUtf16(
        u"\\1Tagi dostępne w tekście, które na wydruku zostaną zamienione na właściwe elementy:\r\n"
        u"* (gwiazdka) na początku wiersza: wypunktowanie\r\n"
        u"<b>tekst</b>: pogrubienie tekstu pomiędzy tagiem <b> i </b>\r\n"
        u"<i>tekst</i>: tekst kursywą pomiędzy tagiem <i> i </i>\r\n"
        u"<u>tekst</u>: podkreślenie tekstu pomiędzy tagiem <u> i </u>\r\n"
        u"== nagłówek duży (jak nagłówek składników i przepisów)\r\n"
        u"=== nagłówek mniejszy (niższy poziom)\r\n"
        u"[imgX]: wstawienie obrazu o identyfikatorze podanym na każdej miniaturze (oznaczenie "
        u"img + liczba)\r\n"
        u" \r\n"
        u"Cały tekst zostaje zamieniony na HTML, dlatego dozwolone jest korzystanie ze wszystkich "
        u"tagów HTML, jednakże należy zachować ostrożność, aby tekst wpasował się do wybranego "
        u"stylu podglądu/wydruku.\r\n"
        u" \r\n"
        u"\\1Przykłady:\r\n"
        u"==Przystawka\r\n"
        u" \r\n"
        u"===Zasmażka\r\n"
        u" \r\n"
        u"Ten tekst <b>będzie pogrubiony</b>.\r\n"
        u" \r\n"
        u"Krótki <i>fragment kursywą</i> jest tu.\r\n"
        u" \r\n"
        u"Może być też <u>podkreślony</u>.\r\n"
        u" \r\n"
        u"Można łączyć <u><i>podkreślenie z kursywą</i> albo z <b>pogrubieniem</b></u>.\r\n"
        u" \r\n"
        u"To obraz o numerze 1: [img1]\r\n"
        u" \r\n"
        u"*Punkt pierwszy\r\n"
        u"*Drugi\r\n"
        u"*I ostatni");
}

// A null panel pointer means the window has already destroyed the panel and the paint box with it,
// so pntPomoc_ must not be touched then. With a living parent the panel stays and only the filter
// is taken off.
PomocTagow::~PomocTagow() {
    // A panel the window never took goes with the help.
    if (pnlDrzewoPomoc_ && !pnlDrzewoPomoc_->parent())
        delete pnlDrzewoPomoc_;
    else if (pntPomoc_ && pnlDrzewoPomoc_)
        pntPomoc_->removeEventFilter(this);
}

// Signals even when the value is the same, so a repeated request makes the receiver decide again.
void PomocTagow::PokazPomoc(bool v) {
    widoczna_ = v;
    Q_EMIT ZmienionoWidocznosc(v);
}

// Replaces the earlier text. The colours are read from the scheme on each call, so a refill picks
// up a changed scheme.
void PomocTagow::WypelnijPomoc(const QString& tekst) {
    TFontTextOut* pomoc = tekst_.get();
    pomoc->Wyczysc();
    const TZmieniaczKolorow& schemat = ZmieniaczKolorow();
    const TKolor naglowek = MieszajKolory(schemat.Kolor(3), schemat.Kolor(4), 30);
    QString t = tekst;
    // The pair has to go first: replacing the single CR before it would turn one CR LF into two
    // line ends and add an empty paragraph after each line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& wiersz : t.split(QLatin1Char('\n'))) {
        if (wiersz.startsWith(ZnacznikNaglowka))
            pomoc->DodajTekst(wiersz.mid(ZnacznikNaglowka.size()), QStringLiteral("Tahoma"), -18,
                              naglowek, 0, 10, 10, 0);
        else
            pomoc->DodajTekst(wiersz, QStringLiteral("Tahoma"), -16, schemat.Kolor(3), 0, 0, 0, 0);
    }
    pntPomoc_->update();
}

bool PomocTagow::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt != pntPomoc_)
        return QObject::eventFilter(obiekt, zdarzenie);
    switch (zdarzenie->type()) {
    case QEvent::Paint:
        pntPomocPaint();
        // Stops the event here, so the widget's own paint handler does not run after the text is
        // drawn.
        return true;
    case QEvent::Wheel: {
        QScrollBar* pasek = scrPomoc_->verticalScrollBar();
        // One notch of a usual wheel gives 120, so the bar moves by 60. Turning the wheel up gives
        // a positive number and lowers the value; the bar clamps it at both ends.
        pasek->setValue(pasek->value() -
                        static_cast<QWheelEvent*>(zdarzenie)->angleDelta().y() / 2);
        return true;
    }
    case QEvent::MouseButtonPress:
        // With the focus on the scroll area, the arrow and page keys scroll the text.
        scrPomoc_->setFocus(Qt::MouseFocusReason);
        return false;
    default:
        return QObject::eventFilter(obiekt, zdarzenie);
    }
}

void PomocTagow::pntPomocPaint() {
    QWidget* pole = pntPomoc_;
    QPainter p(pole);
    p.setBrush(Qt::NoBrush);
    // The paint box moves under the viewport, so adding the scroll value cancels the movement.
    p.drawPixmap(4, scrPomoc_->verticalScrollBar()->value() + 4, pytajnik_);
    TFontTextOut* pomoc = tekst_.get();
    pomoc->UstawObszar(28, 28, pole->width() - 28, pole->height() - 28);
    pomoc->Rysuj(p);
    // Read after drawing, for the width set above; 56 is the 28 margin at the top and the bottom.
    // A text 400 high needs 456, and one 20 high still gets 100. The minimum is set only when it
    // differs, as a change brings a new layout and another paint.
    const int wysokosc = qMax(pomoc->Wysokosc() + 56, 100);
    // The scroll box takes its range from the paint box's height.
    if (pole->minimumHeight() != wysokosc)
        pole->setMinimumHeight(wysokosc);
}
