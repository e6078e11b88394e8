/*
 * Paints a photo, a placeholder or nothing. Each of the three setters replaces the whole state, so
 * a photo and a placeholder are never held together, and painting takes its place from
 * ProstokatObrazu.
 */
#include "edytor/WidokZdjecia.h"

#include "zdjecia/Obrazki.h"

#include <QPainter>

WidokZdjecia::WidokZdjecia(QWidget* rodzic) : QWidget(rodzic) {
    setObjectName(QStringLiteral("Zdjecie"));
    setMinimumSize(1, 1);
    // The picture's size must not influence the layout: the widget takes whatever space it is
    // given.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void WidokZdjecia::UstawObraz(const QImage& obraz) {
    obraz_ = obraz;
    brak_ = QPixmap();
    pokazujeBrak_ = false;
    update();
}

void WidokZdjecia::UstawBrak(const QPixmap& brak) {
    obraz_ = QImage();
    brak_ = brak;
    pokazujeBrak_ = true;
    update();
}

void WidokZdjecia::Wyczysc() {
    obraz_ = QImage();
    brak_ = QPixmap();
    pokazujeBrak_ = false;
    update();
}

QRect WidokZdjecia::ProstokatObrazu() const {
    if (pokazujeBrak_) {
        // Size in logical pixels: a 200x160 pixmap at ratio 2 counts as 100x80, and in a 300x200
        // widget starts at (100, 60).
        const QSize s = brak_.deviceIndependentSize().toSize();
        return {(width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height()};
    }
    if (obraz_.isNull())
        return {};
    const QSize s = Dopasuj(obraz_.size(), size());
    return {(width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height()};
}

void WidokZdjecia::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (pokazujeBrak_) {
        p.drawPixmap(ProstokatObrazu().topLeft(), brak_);
    } else if (!obraz_.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(ProstokatObrazu(), obraz_);
    }
}
