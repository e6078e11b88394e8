/*
 * Shows the tree and translates mouse, keyboard and drag events into signals, leaving the
 * decisions to others. Rows are painted whole by the delegate, from a StanWiersza filled in
 * drawRow. A drag of a node goes from startDrag through dragMoveEvent, where zgodaNaWezly_
 * approves or refuses the point, to the UpuszczonoWezel signal; files from elsewhere take a
 * separate path through PrzyjmijPliki to UpuszczonoPliki. Node and file drags are told apart by
 * the TypPrzeciagania format.
 */
#include "drzewo/WidokDrzewa.h"

#include "drzewo/DelegatDrzewa.h"
#include "drzewo/ModelDrzewa.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>

const QString WidokDrzewa::TypPrzeciagania = QStringLiteral("application/x-tarvel-przepisy-wezel");

WidokDrzewa::WidokDrzewa(QWidget* rodzic) : QTreeView(rodzic) {
    setObjectName(QStringLiteral("Drzewo"));
    model_ = new ModelDrzewa(this);
    delegat_ = new DelegatDrzewa(*model_, this);
    setModel(model_);
    setItemDelegate(delegat_);
    setHeaderHidden(true);
    header()->setStretchLastSection(true);
    setIndentation(19);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Rows always span the view; there is nothing to scroll sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, move events come only while a button is held, and the hot row would not
    // follow the mouse.
    setMouseTracking(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setAutoExpandDelay(-1); // the one-second hover rule opens categories instead
    setExpandsOnDoubleClick(true);
    QFont czcionka(QStringLiteral("Arial"));
    czcionka.setPixelSize(16);
    UstawCzcionke(czcionka);
    UstawWysokoscElementu(25);
}

void WidokDrzewa::UstawCzcionke(const QFont& czcionka) {
    setFont(czcionka);
    viewport()->update();
}

void WidokDrzewa::UstawWysokoscElementu(int wysokosc) {
    delegat_->UstawWysokosc(wysokosc);
    // A repaint alone would keep the old row positions; the layout has to be redone for the new
    // height.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

int WidokDrzewa::WysokoscElementu() const {
    return delegat_->Wysokosc();
}

int WidokDrzewa::WezelWybrany() const {
    const QModelIndexList wybrane = selectionModel()->selectedIndexes();
    return wybrane.isEmpty() ? -1 : model_->Wezel(wybrane.first());
}

int WidokDrzewa::WezelPod(const QPoint& punkt) const {
    return model_->Wezel(indexAt(punkt));
}

void WidokDrzewa::drawRow(QPainter* p, const QStyleOptionViewItem& opcje,
                          const QModelIndex& indeks) const {
    StanWiersza stan;
    stan.Wybrany = selectionModel()->isSelected(indeks);
    stan.Goracy = indeks == goracy_;
    stan.Rozwiniety = isExpanded(indeks);
    stan.Wciecie = indentation();
    stan.Przesuniecie = horizontalScrollBar()->value();
    const QRect wiersz(0, opcje.rect.top(), viewport()->width(), opcje.rect.height());
    delegat_->RysujWiersz(*p, wiersz, model_->Wezel(indeks), stan, font());
}

void WidokDrzewa::drawBranches(QPainter*, const QRect&, const QModelIndex&) const {
    // drawRow draws the lines and buttons with the row.
}

void WidokDrzewa::mousePressEvent(QMouseEvent* zdarzenie) {
    const QPoint punkt = zdarzenie->position().toPoint();
    // The base class does not see a right press, so it does not change the selection itself; that
    // is left to the receiver of PrawyKlik.
    if (zdarzenie->button() == Qt::RightButton) {
        Q_EMIT PrawyKlik(WezelPod(punkt));
        zdarzenie->accept();
        return;
    }
    if (zdarzenie->button() == Qt::LeftButton && !indexAt(punkt).isValid()) {
        selectionModel()->clear();
        zdarzenie->accept();
        return;
    }
    QTreeView::mousePressEvent(zdarzenie);
}

void WidokDrzewa::UstawGoracy(const QModelIndex& indeks) {
    if (indeks == goracy_)
        return;
    // Kept aside because both rows need repainting: the old one to lose the hot look, the new one
    // to gain it.
    const QModelIndex stary = goracy_;
    goracy_ = indeks;
    for (const QModelIndex& i : {stary, indeks})
        if (i.isValid())
            viewport()->update(
                QRect(0, visualRect(i).top(), viewport()->width(), visualRect(i).height()));
}

void WidokDrzewa::mouseMoveEvent(QMouseEvent* zdarzenie) {
    UstawGoracy(indexAt(zdarzenie->position().toPoint()));
    QTreeView::mouseMoveEvent(zdarzenie);
}

void WidokDrzewa::leaveEvent(QEvent* zdarzenie) {
    // No move event arrives once the mouse is outside, so the last hot row has to be cleared here.
    UstawGoracy({});
    QTreeView::leaveEvent(zdarzenie);
}

void WidokDrzewa::keyPressEvent(QKeyEvent* zdarzenie) {
    if (zdarzenie->key() == Qt::Key_F2 && zdarzenie->modifiers() == Qt::NoModifier) {
        Q_EMIT KlawiszZmienNazwe();
        zdarzenie->accept();
        return;
    }
    if (zdarzenie->key() == Qt::Key_Delete && zdarzenie->modifiers() == Qt::NoModifier) {
        Q_EMIT KlawiszUsun();
        zdarzenie->accept();
        return;
    }
    QTreeView::keyPressEvent(zdarzenie);
}

void WidokDrzewa::startDrag(Qt::DropActions) {
    const int wezel = WezelWybrany();
    if (wezel < 0)
        return;
    auto* dane = new QMimeData;
    // The number marks the drag as a node's; the drop handlers here test only that the format is
    // present.
    dane->setData(TypPrzeciagania, QByteArray::number(wezel));
    auto* przeciaganie = new QDrag(this);
    przeciaganie->setMimeData(dane);
    // The dragged row travels under the mouse as it looks in the tree.
    const QRect wiersz = visualRect(model_->Indeks(wezel));
    QPixmap obraz(viewport()->width(), wiersz.height());
    obraz.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the drag.
        QPainter p(&obraz);
        p.setOpacity(0.6); // the rows below stay readable while it passes over them
        StanWiersza stan;
        stan.Wciecie = indentation();
        delegat_->RysujWiersz(p, obraz.rect(), wezel, stan, font());
    }
    przeciaganie->setPixmap(obraz);
    // Converts the cursor to viewport coordinates and then to the row's own. With the viewport at
    // the view's origin, a cursor at (40, 63) and a row top of 50 give (40, 13), the grabbed spot
    // of the picture.
    przeciaganie->setHotSpot(mapFromGlobal(QCursor::pos()) - viewport()->pos() -
                             QPoint(0, wiersz.top()));
    // Blocks until the drag is over, so the signal after it follows drops and cancelled drags
    // alike. The resulting action is not used, and no row is removed here.
    przeciaganie->exec(Qt::MoveAction);
    Q_EMIT KoniecPrzeciagania();
}

QStringList WidokDrzewa::PlikiPrzeciagania(const QMimeData* dane) {
    QStringList pliki;
    if (!dane || !dane->hasUrls())
        return pliki;
    for (const QUrl& url : dane->urls())
        if (url.isLocalFile())
            pliki << url.toLocalFile();
    return pliki;
}

bool WidokDrzewa::PrzyjmijPliki(QDropEvent* zdarzenie) const {
    // On false the event is untouched, leaving the caller to ignore it or try it as a node's drag.
    if (zdarzenie->mimeData()->hasFormat(TypPrzeciagania) ||
        PlikiPrzeciagania(zdarzenie->mimeData()).isEmpty() || !zgodaNaPliki_ ||
        !zgodaNaPliki_->MoznaUpuscic(zdarzenie->position().toPoint()))
        return false;
    // Files are copied in; the originals stay where they are.
    zdarzenie->setDropAction(Qt::CopyAction);
    zdarzenie->accept();
    return true;
}

void WidokDrzewa::dragEnterEvent(QDragEnterEvent* zdarzenie) {
    // A node is accepted wherever it enters; the point is judged later, in dragMoveEvent.
    if (zdarzenie->mimeData()->hasFormat(TypPrzeciagania))
        zdarzenie->acceptProposedAction();
    else if (!PrzyjmijPliki(zdarzenie))
        zdarzenie->ignore();
}

void WidokDrzewa::dragMoveEvent(QDragMoveEvent* zdarzenie) {
    QTreeView::dragMoveEvent(zdarzenie); // scrolls near the edges
    if (PrzyjmijPliki(zdarzenie))
        return;
    // Decided after the base call, so that this verdict replaces whatever the base class set on
    // the event.
    const bool wolno = zdarzenie->mimeData()->hasFormat(TypPrzeciagania) && zgodaNaWezly_ &&
                       zgodaNaWezly_->MoznaUpuscic(zdarzenie->position().toPoint());
    if (wolno) {
        zdarzenie->setDropAction(Qt::MoveAction);
        zdarzenie->accept();
    } else {
        zdarzenie->ignore();
    }
}

void WidokDrzewa::dragLeaveEvent(QDragLeaveEvent* zdarzenie) {
    QTreeView::dragLeaveEvent(zdarzenie);
    Q_EMIT KoniecPrzeciagania();
}

void WidokDrzewa::dropEvent(QDropEvent* zdarzenie) {
    if (PrzyjmijPliki(zdarzenie)) {
        // The base handler, which would end the scrolling started by dragMoveEvent, is not called
        // on this path.
        stopAutoScroll();
        Q_EMIT UpuszczonoPliki(PlikiPrzeciagania(zdarzenie->mimeData()),
                               WezelPod(zdarzenie->position().toPoint()));
        return;
    }
    // The model is never asked to drop: the command moves files first, then nodes.
    if (!zdarzenie->mimeData()->hasFormat(TypPrzeciagania) || !zgodaNaWezly_) {
        zdarzenie->ignore();
        return;
    }
    zdarzenie->setDropAction(Qt::MoveAction);
    zdarzenie->accept();
    // Only the point is passed on; TTreeHelper::Upusc finds the target and checks it again.
    Q_EMIT UpuszczonoWezel(zdarzenie->position().toPoint());
    stopAutoScroll();
}
