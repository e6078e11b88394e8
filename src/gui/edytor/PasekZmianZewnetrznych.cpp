/*
 * Builds a pale yellow strip with a message and three buttons, hidden until it is needed. It
 * decides nothing itself: each click goes out as a signal, and the listener acts and hides the
 * strip. Pokaz fits the text and the buttons to a changed or a deleted recipe, then shows it.
 */
#include "edytor/PasekZmianZewnetrznych.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

PasekZmianZewnetrznych::PasekZmianZewnetrznych(QWidget* rodzic) : QFrame(rodzic) {
    setObjectName(QStringLiteral("PasekZmianZewnetrznych"));
    setFrameShape(QFrame::StyledPanel);
    // A child widget does not fill its own background by default; without this the yellow set
    // below would not be painted.
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0xFF, 0xF1, 0xB8));
    // Fixed along with the background, so a dark scheme's light text cannot end up on yellow.
    paleta.setColor(QPalette::WindowText, Qt::black);
    setPalette(paleta);
    lbZmianaZewnetrzna = new QLabel(this);
    lbZmianaZewnetrzna->setObjectName(QStringLiteral("lbZmianaZewnetrzna"));
    lbZmianaZewnetrzna->setWordWrap(true);
    auto Przycisk = [this](const char* nazwa, const char16_t* tekst) {
        auto* b = new QPushButton(QString::fromUtf16(tekst), this);
        b->setObjectName(QLatin1String(nazwa));
        b->setAccessibleName(b->text());
        return b;
    };
    btnWczytajZDysku = Przycisk("btnWczytajZDysku", u"Wczytaj z dysku");
    btnZachowajMoje = Przycisk("btnZachowajMoje", u"Zachowaj moje");
    btnZapiszKopie = Przycisk("btnZapiszKopie", u"Zapisz jako kopię");
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(6, 3, 6, 3);
    uklad->addWidget(lbZmianaZewnetrzna, 1);
    uklad->addWidget(btnWczytajZDysku);
    uklad->addWidget(btnZachowajMoje);
    uklad->addWidget(btnZapiszKopie);
    using P = PasekZmianZewnetrznych;
    connect(btnWczytajZDysku, &QPushButton::clicked, this, &P::WybranoWczytanie);
    connect(btnZachowajMoje, &QPushButton::clicked, this, &P::WybranoZachowanie);
    connect(btnZapiszKopie, &QPushButton::clicked, this, &P::WybranoKopie);
    setAccessibleName(QString::fromUtf16(u"Zmiana przepisu poza programem"));
    hide();
}

void PasekZmianZewnetrznych::Pokaz(bool usuniety) {
    lbZmianaZewnetrzna->setText(usuniety
                                    ? QString::fromUtf16(u"Przepis został usunięty poza programem")
                                    : QString::fromUtf16(u"Przepis został zmieniony poza programem"));
    lbZmianaZewnetrzna->setAccessibleName(lbZmianaZewnetrzna->text());
    // Set both ways because the strip is reused: a button hidden for a deleted file must return
    // for a changed one.
    btnWczytajZDysku->setVisible(!usuniety);
    show();
}
