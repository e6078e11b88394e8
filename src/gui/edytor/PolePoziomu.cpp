#include "edytor/PolePoziomu.h"

#include "okno/IkonyProgramu.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int RozmiarObrazka = 40;
}

PolePoziomu::PolePoziomu(const std::array<QString, 3>& obrazki, QWidget* rodzic) : QWidget(rodzic) {
    for (size_t i = 0; i < obrazki.size(); ++i)
        obrazki_[i] = IkonyProgramu::Obraz(obrazki[i], RozmiarObrazka);
    setFixedSize(40, 44);
    setCursor(Qt::PointingHandCursor);
}

void PolePoziomu::UstawPoziom(int poziom) {
    if (poziom == poziom_)
        return;
    poziom_ = poziom;
    update();
}

const QPixmap& PolePoziomu::Obrazek(int poziom) const {
    return obrazki_[static_cast<size_t>(std::clamp(poziom, 0, 2))];
}

void PolePoziomu::paintEvent(QPaintEvent*) {
    if (poziom_ < 0)
        return;
    const QPixmap& obraz = Obrazek(poziom_);
    QPainter p(this);
    p.drawPixmap(width() / 2 - obraz.width() / 2, height() / 2 - obraz.height() / 2, obraz);
}

void PolePoziomu::mousePressEvent(QMouseEvent* zdarzenie) {
    // The right button comes as a context menu event, also from the keyboard.
    if (zdarzenie->button() == Qt::LeftButton)
        OtworzMenu(zdarzenie->globalPosition().toPoint());
    else
        QWidget::mousePressEvent(zdarzenie);
}

void PolePoziomu::contextMenuEvent(QContextMenuEvent* zdarzenie) {
    OtworzMenu(zdarzenie->globalPos());
}

void PolePoziomu::OtworzMenu(const QPoint& globalnie) {
    if (menu_)
        menu_->popup(globalnie);
}
