/*
 * Shows one of three level pictures, loaded once in the constructor, and opens a menu for it.
 * Mouse, keyboard and context menu events all end in OtworzMenu, the one place that checks for a
 * menu and for read-only. Opening the menu does not change the level here; that takes a call to
 * UstawPoziom.
 */
#include "edytor/PolePoziomu.h"

#include "kontrolki/IkonyProgramu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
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
    // Focus comes by Tab only, so a click opens the menu without moving the focus to the box.
    setFocusPolicy(Qt::TabFocus);
}

void PolePoziomu::UstawPoziom(int poziom) {
    if (poziom == poziom_)
        return;
    poziom_ = poziom;
    update();
}

// Clamping keeps the index valid: -1 gives the first picture, 5 the last.
const QPixmap& PolePoziomu::Obrazek(int poziom) const {
    return obrazki_[static_cast<size_t>(std::clamp(poziom, 0, 2))];
}

void PolePoziomu::paintEvent(QPaintEvent*) {
    // A negative level leaves the box blank, without even the focus frame, although Obrazek would
    // return the first picture for it.
    if (poziom_ < 0)
        return;
    const QPixmap& obraz = Obrazek(poziom_);
    QPainter p(this);
    p.drawPixmap(width() / 2 - obraz.width() / 2, height() / 2 - obraz.height() / 2, obraz);
    if (hasFocus()) {
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PolePoziomu::keyPressEvent(QKeyEvent* zdarzenie) {
    switch (zdarzenie->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A key press has no mouse point, so the menu opens at the box's lower left corner.
        OtworzMenu(mapToGlobal(QPoint(0, height())));
        break;
    default:
        QWidget::keyPressEvent(zdarzenie);
    }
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

void PolePoziomu::UstawTylkoOdczyt(bool tylkoOdczyt) {
    tylkoOdczyt_ = tylkoOdczyt;
    setCursor(tylkoOdczyt ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void PolePoziomu::OtworzMenu(const QPoint& globalnie) {
    if (menu_ && !tylkoOdczyt_)
        menu_->popup(globalnie);
}
