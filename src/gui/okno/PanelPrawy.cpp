/*
 * Stacks four pages in one grid cell and shows the one Pokaz names. PokazWezel only fills in names
 * and leaves the visible page alone, so a caller that moves to another kind of node has to call
 * Pokaz as well. Two labels act as buttons: QLabel has no clicked signal, so eventFilter turns a
 * mouse release on them into KliknietoKategorie or ZadanoMenu.
 */
#include "okno/PanelPrawy.h"

#include "edytor/PanelPrzepisu.h"
#include "kontrolki/IkonyProgramu.h"
#include "kontrolki/TGradientPanel.h"
#include "przepisy/DrzewoPrzepisow.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

PanelPrawy::PanelPrawy(PanelPrzepisu& edytor, QWidget* rodzic)
    : QWidget(rodzic), pnlPrawyPrzepis(&edytor) {
    setObjectName(QStringLiteral("PanelPrawy"));
    UtworzPusty();
    UtworzKategorie();
    // The editor is made by the caller, but from here on this panel is its parent and deletes it,
    // unless the editor is deleted first. It is hidden, like the category and reading panels, so
    // the empty page is the one seen at the start.
    pnlPrawyPrzepis->setParent(this);
    pnlPrawyPrzepis->hide();
    pnlPodglad = new QWidget(this);
    pnlPodglad->setObjectName(QStringLiteral("pnlPodglad"));
    pnlPodglad->hide();

    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    // The casts give the list one element type, without which the loop would not compile. All four
    // panels share cell 0, 0, so Pokaz has to keep three of them hidden.
    for (QWidget* panel :
         {static_cast<QWidget*>(pnlPrawyPuste), static_cast<QWidget*>(pnlPrawyKategoria),
          static_cast<QWidget*>(pnlPrawyPrzepis), pnlPodglad})
        uklad->addWidget(panel, 0, 0);
}

void PanelPrawy::UtworzPusty() {
    pnlPrawyPuste = new TGradientPanel(this);
    pnlPrawyPuste->setObjectName(QStringLiteral("pnlPrawyPuste"));
    LbNicNieWybrano = new QLabel(QString::fromUtf16(u"Nie wybrano żadnej kategorii ani przepisu."),
                                 pnlPrawyPuste);
    LbNicNieWybrano->setObjectName(QStringLiteral("LbNicNieWybrano"));
    LbNicNieWybrano->setAlignment(Qt::AlignCenter);
    LbNicNieWybrano->setWordWrap(true);
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPixelSize(18);
    LbNicNieWybrano->setFont(czcionka);
    LbNicNieWybrano->installEventFilter(this);
    auto* uklad = new QVBoxLayout(pnlPrawyPuste);
    uklad->addWidget(LbNicNieWybrano);
}

void PanelPrawy::UtworzKategorie() {
    pnlPrawyKategoria = new TGradientPanel(this);
    pnlPrawyKategoria->setObjectName(QStringLiteral("pnlPrawyKategoria"));
    pnlPrawyKategoria->hide();
    ImageWybKat = new QLabel(pnlPrawyKategoria);
    ImageWybKat->setObjectName(QStringLiteral("ImageWybKat"));
    ImageWybKat->setPixmap(IkonyProgramu::Obraz(QStringLiteral("panel_kategoria"), 128));
    ImageWybKat->setAlignment(Qt::AlignCenter);
    lbWybranaKategoria = new QLabel(pnlPrawyKategoria);
    lbWybranaKategoria->setObjectName(QStringLiteral("lbWybranaKategoria"));
    lbWybranaKategoria->setTextFormat(Qt::PlainText); // names are user data, never markup
    lbWybranaKategoria->setAlignment(Qt::AlignCenter);
    lbWybranaKategoria->setWordWrap(true);
    lbWybranaKategoria->setCursor(Qt::PointingHandCursor);
    lbWybranaKategoria->setToolTip(QString::fromUtf16(u"Zmień nazwę"));
    lbWybranaKategoria->installEventFilter(this);
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPixelSize(32);
    lbWybranaKategoria->setFont(czcionka);
    auto* uklad = new QVBoxLayout(pnlPrawyKategoria);
    // Stretch 1 above and 2 below put the picture and name above the middle: of 300 spare pixels
    // 100 lie above and 200 below.
    uklad->addStretch(1);
    uklad->addWidget(ImageWybKat);
    uklad->addWidget(lbWybranaKategoria);
    uklad->addStretch(2);
}

// The editor's heading is set for each kind, -1 included; the category label keeps the last
// category's name while another kind is selected.
void PanelPrawy::PokazWezel(const QString& nazwa, const QString& sciezka, int rodzaj) {
    pnlPrawyPrzepis->PokazNaglowek(nazwa, sciezka, rodzaj);
    if (rodzaj == WezelKategoria)
        lbWybranaKategoria->setText(nazwa);
}

bool PanelPrawy::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::MouseButtonRelease) {
        const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
        if (obiekt == lbWybranaKategoria && mysz->button() == Qt::LeftButton)
            Q_EMIT KliknietoKategorie();
        if (obiekt == LbNicNieWybrano && mysz->button() == Qt::RightButton)
            Q_EMIT ZadanoMenu(LbNicNieWybrano->mapToGlobal(mysz->position().toPoint()));
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

// Reading hides the other three panels and returns. For the other pages the reading panel goes
// first, then each comparison decides one panel: Strona::Przepis gives false, true, false.
void PanelPrawy::Pokaz(Strona strona) {
    if (strona == Strona::Czytanie) {
        pnlPrawyPuste->hide();
        pnlPrawyPrzepis->hide();
        pnlPrawyKategoria->hide();
        pnlPodglad->show();
        pnlPodglad->raise();
        return;
    }
    pnlPodglad->hide();
    pnlPrawyPuste->setVisible(strona == Strona::Puste);
    pnlPrawyPrzepis->setVisible(strona == Strona::Przepis);
    pnlPrawyKategoria->setVisible(strona == Strona::Kategoria);
}
