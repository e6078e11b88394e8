/*
 * Lays items out from left to right and starts a new row when the next one does not fit. Rozmiesc
 * does the walk for both questions: heightForWidth runs it without moving anything, setGeometry
 * runs it to place the items, so the height asked for matches the rows made.
 */
#include "kontrolki/UkladPrzeplywowy.h"

#include <QWidget>

UkladPrzeplywowy::UkladPrzeplywowy(QWidget* rodzic, int odstep)
    : QLayout(rodzic), odstep_(odstep) {}

UkladPrzeplywowy::~UkladPrzeplywowy() {
    // The layout owns its items; takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem* e = takeAt(0))
        delete e;
}

void UkladPrzeplywowy::addItem(QLayoutItem* element) {
    elementy_.append(element);
}

QLayoutItem* UkladPrzeplywowy::itemAt(int indeks) const {
    return indeks >= 0 && indeks < elementy_.size() ? elementy_.at(indeks) : nullptr;
}

QLayoutItem* UkladPrzeplywowy::takeAt(int indeks) {
    return indeks >= 0 && indeks < elementy_.size() ? elementy_.takeAt(indeks) : nullptr;
}

int UkladPrzeplywowy::heightForWidth(int szerokosc) const {
    // A height of 0 will do, as Rozmiesc never reads the bottom of the area.
    return Rozmiesc(QRect(0, 0, szerokosc, 0), false);
}

QSize UkladPrzeplywowy::sizeHint() const {
    // The preferred size is a single row holding all the items that are not empty.
    int szerokosc = 0;
    int wysokosc = 0;
    for (const QLayoutItem* e : elementy_) {
        if (e->isEmpty())
            continue;
        szerokosc += e->sizeHint().width() + odstep_;
        wysokosc = qMax(wysokosc, e->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return QSize(szerokosc + m.left() + m.right(), wysokosc + m.top() + m.bottom());
}

QSize UkladPrzeplywowy::minimumSize() const {
    // The largest single item sets the minimum, since the row can wrap down to one item.
    QSize rozmiar;
    for (const QLayoutItem* e : elementy_)
        rozmiar = rozmiar.expandedTo(e->minimumSize());
    const QMargins m = contentsMargins();
    return rozmiar + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void UkladPrzeplywowy::setGeometry(const QRect& obszar) {
    QLayout::setGeometry(obszar);
    Rozmiesc(obszar, true);
}

int UkladPrzeplywowy::Rozmiesc(const QRect& obszar, bool naprawde) const {
    const QMargins m = contentsMargins();
    const QRect wnetrze = obszar.marginsRemoved(m);
    int x = wnetrze.x();
    int y = wnetrze.y();
    int wysokoscWiersza = 0;
    for (QLayoutItem* e : elementy_) {
        if (e->isEmpty())
            continue;
        const QSize rozmiar = e->sizeHint();
        // The first test keeps an item wider than the area in its row instead of leaving an empty
        // row above it. QRect::right() is one less than the true edge, hence the + 1. Three 28 px
        // items with a gap of 1 start at 0, 29 and 58 and need 86 px; at 85 the third wraps and
        // the height becomes 28 + 1 + 28 = 57.
        if (x > wnetrze.x() && x + rozmiar.width() > wnetrze.right() + 1) {
            x = wnetrze.x();
            y += wysokoscWiersza + odstep_;
            wysokoscWiersza = 0;
        }
        if (naprawde)
            e->setGeometry(QRect(QPoint(x, y), rozmiar));
        x += rozmiar.width() + odstep_;
        wysokoscWiersza = qMax(wysokoscWiersza, rozmiar.height());
    }
    // y already includes the top margin and the area's own offset, so the offset is taken off and
    // only the bottom margin is added.
    return y + wysokoscWiersza - obszar.y() + m.bottom();
}
