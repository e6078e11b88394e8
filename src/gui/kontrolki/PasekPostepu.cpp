/*
 * Shows a job's text and progress between calls of Pokaz and Ukryj, and signals only real changes
 * of visibility. The button merely passes Przerwano on; the line stays until its user calls Ukryj.
 */
#include "kontrolki/PasekPostepu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

PasekPostepu::PasekPostepu(QWidget* rodzic) : QWidget(rodzic) {
    setObjectName(QStringLiteral("pnlPostep"));
    lbPostep_ = new QLabel(this);
    lbPostep_->setObjectName(QStringLiteral("lbPostep"));
    pbPostep_ = new QProgressBar(this);
    pbPostep_->setObjectName(QStringLiteral("pbPostep"));
    pbPostep_->setAccessibleName(QString::fromUtf16(u"Postęp"));
    pbPostep_->setMaximumWidth(160);
    pbPostep_->setTextVisible(false);
    btnPrzerwij_ = new QPushButton(QStringLiteral("Przerwij"), this);
    btnPrzerwij_->setObjectName(QStringLiteral("btnPrzerwij"));
    btnPrzerwij_->setAccessibleName(QStringLiteral("Przerwij"));
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(4, 0, 4, 0);
    uklad->addWidget(lbPostep_, 1);
    uklad->addWidget(pbPostep_);
    uklad->addWidget(btnPrzerwij_);
    connect(btnPrzerwij_, &QPushButton::clicked, this, &PasekPostepu::Przerwano);
    // An explicit hide keeps the line from appearing together with its parent.
    QWidget::hide();
}

void PasekPostepu::Pokaz(const QString& tekst, int wartosc, int koniec) {
    lbPostep_->setText(tekst);
    // An end of 0 or less ignores wartosc and sets the range 0..0, which QProgressBar draws as a
    // busy bar.
    if (koniec > 0) {
        pbPostep_->setRange(0, koniec);
        pbPostep_->setValue(wartosc);
    } else {
        pbPostep_->setRange(0, 0);
    }
    // isHidden() ignores the parent's state; with isVisible() each call under a hidden parent
    // would signal again.
    if (isHidden()) {
        show();
        Q_EMIT ZmienionoWidocznosc(true);
    }
}

void PasekPostepu::Ukryj() {
    if (isHidden())
        return;
    hide();
    Q_EMIT ZmienionoWidocznosc(false);
}
