/*
 * Assembles the left column: the toolbar, the tree with an info panel over it, and the status
 * line. Toolbar and context menu are given the same QAction objects, so disabling one affects
 * both. A right click on the tree or on the text covering it ends in PokazMenu; the menu then
 * emits OtwieraMenu just before it opens, when a listener can still set the actions' state. Other
 * code drives the column through small calls for status, info text and progress.
 */
#include "okno/PanelLewyGlowny.h"

#include "drzewo/WidokDrzewa.h"
#include "kontrolki/IkonyProgramu.h"
#include "kontrolki/PasekAkcji.h"
#include "kontrolki/TGradientPanel.h"
#include "okno/AkcjeGlowne.h"
#include "wyglad/TZmieniaczKolorow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

PanelLewyGlowny::PanelLewyGlowny(AkcjeGlowne& akcje, QWidget* rodzic) : QWidget(rodzic) {
    setObjectName(QStringLiteral("PanelLewy"));
    setMinimumWidth(50);

    pnlToolbarLewy = new TGradientPanel(this);
    pnlToolbarLewy->setObjectName(QStringLiteral("pnlToolbarLewy"));
    tbLewy = new PasekAkcji(QStringLiteral("tbLewy"),
                            {akcje.acOtworzKsiazke, akcje.acNowaKategoriaGlowna,
                             akcje.acNowaKategoria,
                             akcje.acUsunWybranaKategorie, akcje.acNowyPrzepis,
                             akcje.acUsunWybranyPrzepis, akcje.acZmienNazwe, akcje.acDrzewoRozwin,
                             akcje.acDrzewoZwin, akcje.acDrukujWybrane, akcje.acDrukujWszystkie,
                             akcje.acEksportujWybrane, akcje.acEksportujWszystkie,
                             akcje.acEksportujPdfWybrane, akcje.acEksportujPdfWszystkie,
                             akcje.acImportujPrzepisy, akcje.acImportujZAdresu,
                             akcje.acListaZakupow, akcje.acPlanPosilkow, akcje.acSerwer},
                            pnlToolbarLewy);
    auto* ukladPaska = new QVBoxLayout(pnlToolbarLewy);
    // The panel is as high as the (wrapping) toolbar plus its offset above and below.
    ukladPaska->setContentsMargins(3, 3, 3, 3);
    ukladPaska->addWidget(tbLewy);

    Drzewo_ = new WidokDrzewa(this);
    Drzewo_->setAccessibleName(QString::fromUtf16(u"Drzewo przepisów"));

    // acPrzeniesPoziomWyzej, acDodajDoListyZakupow and acDodajDoPlanu are offered here and not on
    // the toolbar.
    PopupDrzewo = new QMenu(this);
    PopupDrzewo->setObjectName(QStringLiteral("PopupDrzewo"));
    PopupDrzewo->addAction(akcje.acZmienNazwe);
    PopupDrzewo->addSeparator();
    PopupDrzewo->addAction(akcje.acNowyPrzepis);
    PopupDrzewo->addAction(akcje.acUsunWybranyPrzepis);
    PopupDrzewo->addSeparator();
    PopupDrzewo->addAction(akcje.acNowaKategoria);
    PopupDrzewo->addAction(akcje.acUsunWybranaKategorie);
    PopupDrzewo->addSeparator();
    PopupDrzewo->addAction(akcje.acPrzeniesPoziomWyzej);
    PopupDrzewo->addSeparator();
    PopupDrzewo->addAction(akcje.acImportujPrzepisy);
    PopupDrzewo->addAction(akcje.acImportujZAdresu);
    PopupDrzewo->addSeparator();
    PopupDrzewo->addAction(akcje.acDodajDoListyZakupow);
    PopupDrzewo->addAction(akcje.acDodajDoPlanu);

    // Both have to run before the layouts and the event filter below: they create pnlDrzewoInfo,
    // PanelStatus and LbDrzewoInfo, which hold no valid pointer until then.
    UtworzInfo();
    UtworzStatus();

    // The tree and the panel that covers it share one cell; a shown panel lies on top.
    auto* obszar = new QGridLayout;
    obszar->setContentsMargins(0, 0, 0, 0);
    obszar->addWidget(Drzewo_, 0, 0);
    obszar->addWidget(pnlDrzewoInfo, 0, 0);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(pnlToolbarLewy);
    uklad->addLayout(obszar, 1);
    uklad->addWidget(PanelStatus);

    connect(PopupDrzewo, &QMenu::aboutToShow, this, &PanelLewyGlowny::OtwieraMenu);
    // A scroll area reports this point in its viewport's coordinates, so the viewport does the
    // mapping; mapping through Drzewo_ would shift the menu by the frame.
    connect(Drzewo_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PokazMenu(Drzewo_->viewport()->mapToGlobal(p)); });
    // The text over an empty tree offers the tree's menu too.
    LbDrzewoInfo->installEventFilter(this);
}

bool PanelLewyGlowny::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // The type is tested before the cast, as only mouse events are a QMouseEvent. The event is
    // passed on, so the label still gets it.
    if (obiekt == LbDrzewoInfo && zdarzenie->type() == QEvent::MouseButtonRelease) {
        const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
        if (mysz->button() == Qt::RightButton)
            PokazMenu(LbDrzewoInfo->mapToGlobal(mysz->position().toPoint()));
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

// An empty podpowiedz takes the old hint away. A tooltip guesses whether its text is markup, hence
// the conversion; WhiteSpaceNoWrap keeps a long path on one line.
void PanelLewyGlowny::PokazStatus(const QString& tekst, const QString& podpowiedz) {
    LabelStatus->setText(tekst);
    // Folder names are the user's data: never read as markup.
    LabelStatus->setToolTip(podpowiedz.isEmpty()
                                ? QString()
                                : Qt::convertFromPlainText(podpowiedz, Qt::WhiteSpaceNoWrap));
}

// The hint of the last PokazStatus stays, so it goes on describing the state under the note.
void PanelLewyGlowny::UstawStatus(const QString& tekst) {
    LabelStatus->setText(tekst);
}

// The tree is covered, not hidden, and is left untouched. On an empty text the label keeps its old
// text, unseen.
void PanelLewyGlowny::PokazInfo(const QString& tekst) {
    if (tekst.isEmpty()) {
        pnlDrzewoInfo->hide();
        return;
    }
    pnlDrzewoInfo->show();
    pnlDrzewoInfo->raise();
    LbDrzewoInfo->setText(tekst);
}

// popup returns at once, so the chosen action runs later from the event loop, not inside this
// call.
void PanelLewyGlowny::PokazMenu(const QPoint& globalny) {
    PopupDrzewo->popup(globalny);
}

QList<QWidget*> PanelLewyGlowny::PrzyciskiPaska() const {
    QList<QWidget*> przyciski;
    // Direct children only: tool buttons nested deeper in the toolbar are left out. The copy is
    // needed because a QList of QToolButton pointers does not convert to one of QWidget pointers.
    for (QToolButton* b : tbLewy->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        przyciski.append(b);
    return przyciski;
}

void PanelLewyGlowny::ZarejestrujKolory() {
    ZmieniaczKolorow().Zarejestruj(pnlToolbarLewy, 4);
}

void PanelLewyGlowny::UtworzInfo() {
    pnlDrzewoInfo = new TGradientPanel(this);
    pnlDrzewoInfo->setObjectName(QStringLiteral("pnlDrzewoInfo"));
    auto* obrazekGorny = new QLabel(pnlDrzewoInfo);
    obrazekGorny->setObjectName(QStringLiteral("ImageDrzewoInfo1"));
    obrazekGorny->setPixmap(IkonyProgramu::Obraz(QStringLiteral("panel_ksiazka"), 64));
    obrazekGorny->setAlignment(Qt::AlignCenter);
    auto* obrazekDolny = new QLabel(pnlDrzewoInfo);
    obrazekDolny->setObjectName(QStringLiteral("ImageDrzewoInfo2"));
    obrazekDolny->setPixmap(IkonyProgramu::Obraz(QStringLiteral("panel_garnek"), 48));
    obrazekDolny->setAlignment(Qt::AlignCenter);

    LbDrzewoInfo = new QLabel(pnlDrzewoInfo);
    LbDrzewoInfo->setObjectName(QStringLiteral("LbDrzewoInfo"));
    LbDrzewoInfo->setTextFormat(Qt::PlainText); // shows the search phrase as typed
    // Wraps a long phrase to the column's width instead of asking for a wider column.
    LbDrzewoInfo->setWordWrap(true);
    LbDrzewoInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPixelSize(15);
    LbDrzewoInfo->setFont(czcionka);
    QPalette paleta = LbDrzewoInfo->palette();
    paleta.setColor(QPalette::WindowText, QColor(0x55, 0x55, 0x55));
    LbDrzewoInfo->setPalette(paleta);

    auto* uklad = new QVBoxLayout(pnlDrzewoInfo);
    uklad->setContentsMargins(16, 24, 16, 16);
    uklad->setSpacing(14);
    uklad->addWidget(obrazekGorny);
    uklad->addWidget(LbDrzewoInfo);
    uklad->addWidget(obrazekDolny);
    uklad->addStretch(1);
    // Without this the panel would appear along with the window and cover the tree; PokazInfo
    // shows it when there is a text.
    pnlDrzewoInfo->hide();
}

void PanelLewyGlowny::UtworzStatus() {
    PanelStatus = new QWidget(this);
    PanelStatus->setObjectName(QStringLiteral("PanelStatus"));
    PanelStatus->setFixedHeight(23);
    LabelStatus = new QLabel(PanelStatus);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    LabelStatus->setTextFormat(Qt::PlainText); // shows link addresses from recipes
    Progres = new QProgressBar(PanelStatus);
    Progres->setObjectName(QStringLiteral("Progres"));
    Progres->setAccessibleName(QString::fromUtf16(u"Postęp"));
    Progres->setTextVisible(false);
    Progres->setMaximumWidth(120);
    // A hidden widget takes no room in a layout, so the label has the whole line until a job shows
    // the bar through Postep; the bar then takes at most 120 pixels.
    Progres->hide();
    auto* uklad = new QHBoxLayout(PanelStatus);
    uklad->setContentsMargins(6, 0, 6, 0);
    uklad->addWidget(LabelStatus, 1);
    uklad->addWidget(Progres);
}
