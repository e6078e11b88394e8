#include "okno/PanelPrawy.h"

#include "edytor/PanelPrzepisu.h"
#include "kontrolki/TGradientPanel.h"
#include "okno/IkonyProgramu.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

PanelPrawy::PanelPrawy(AkcjeGlowne& akcje, QWidget* rodzic) : QWidget(rodzic) {
    setObjectName(QStringLiteral("PanelPrawy"));
    UtworzPusty();
    UtworzKategorie();
    pnlPrawyPrzepis = new PanelPrzepisu(akcje, this);
    pnlPrawyPrzepis->hide();
    pnlPodglad = new QWidget(this);
    pnlPodglad->setObjectName(QStringLiteral("pnlPodglad"));
    pnlPodglad->hide();

    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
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
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPixelSize(32);
    lbWybranaKategoria->setFont(czcionka);
    auto* uklad = new QVBoxLayout(pnlPrawyKategoria);
    uklad->addStretch(1);
    uklad->addWidget(ImageWybKat);
    uklad->addWidget(lbWybranaKategoria);
    uklad->addStretch(2);
}
