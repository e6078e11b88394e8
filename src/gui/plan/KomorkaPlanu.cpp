/*
 * Shows the entries of one day and meal as a list and turns drops, keys and double clicks into
 * signals. It changes neither the plan nor its own rows; that is left to whoever receives the
 * signals. A drag carries an entry's id under TypWpisu, and the receiving cell reports that id
 * with its own day and meal. Other drags are taken only if KluczPrzeciaganego finds a key in them.
 */
#include "plan/KomorkaPlanu.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

const QString KomorkaPlanu::TypWpisu = QStringLiteral("application/x-tarvel-przepisy-wpis-planu");

KomorkaPlanu::KomorkaPlanu(const QDate& dzien, const QString& posilek, QWidget* rodzic)
    : QListWidget(rodzic), dzien_(dzien), posilek_(posilek) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setWordWrap(true);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMinimumSize(110, 64);
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* e) {
        Q_EMIT OtworzPrzepis(e->data(RolaKlucza).toString());
    });
}

void KomorkaPlanu::UstawMiejsce(const QDate& dzien, const QString& posilek, const QString& opis) {
    // Later drops report this new place; the rows already in the list stay as they are.
    dzien_ = dzien;
    posilek_ = posilek;
    setAccessibleName(opis);
    setToolTip(opis);
}

QString KomorkaPlanu::WybranyWpis() const {
    const QListWidgetItem* e = currentItem();
    // The current row can be unselected, so both are tested. An empty id means no entry, which
    // startDrag and keyPressEvent rely on.
    return e && e->isSelected() ? e->data(RolaId).toString() : QString();
}

QStringList KomorkaPlanu::mimeTypes() const {
    return {TypWpisu};
}

// Replaces the list's own drag, which would delete the dragged row after a move. The result of
// exec() is not used; the receiving cell's signal reports the drop.
void KomorkaPlanu::startDrag(Qt::DropActions) {
    const QString id = WybranyWpis();
    if (id.isEmpty())
        return;
    auto* dane = new QMimeData;
    dane->setData(TypWpisu, id.toUtf8());
    // The row's text lets programs that know nothing of TypWpisu accept the drag as plain text.
    dane->setText(currentItem()->text());
    auto* przeciaganie = new QDrag(this);
    przeciaganie->setMimeData(dane);
    przeciaganie->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

bool KomorkaPlanu::Przyjmie(const QMimeData* dane) const {
    return dane && (dane->hasFormat(TypWpisu) ||
                    (KluczPrzeciaganego && !KluczPrzeciaganego(dane).isEmpty()));
}

void KomorkaPlanu::dragEnterEvent(QDragEnterEvent* zdarzenie) {
    if (Przyjmie(zdarzenie->mimeData()))
        zdarzenie->acceptProposedAction();
    else
        zdarzenie->ignore();
}

void KomorkaPlanu::dragMoveEvent(QDragMoveEvent* zdarzenie) {
    if (!Przyjmie(zdarzenie->mimeData())) {
        zdarzenie->ignore();
        return;
    }
    // An entry is copied with Ctrl, as files are; moved otherwise.
    if (zdarzenie->mimeData()->hasFormat(TypWpisu) &&
        (zdarzenie->modifiers() & Qt::ControlModifier) &&
        (zdarzenie->possibleActions() & Qt::CopyAction))
        zdarzenie->setDropAction(Qt::CopyAction);
    else
        zdarzenie->acceptProposedAction();
    zdarzenie->accept();
}

void KomorkaPlanu::dropEvent(QDropEvent* zdarzenie) {
    const QMimeData* dane = zdarzenie->mimeData();
    if (dane && dane->hasFormat(TypWpisu)) {
        // The same test as in dragMoveEvent, so the drop does what the cursor showed. Ctrl counts
        // only if the source allows a copy; otherwise the entry is moved. A drop on the cell it
        // came from is reported like any other.
        const bool kopia = (zdarzenie->modifiers() & Qt::ControlModifier) &&
                           (zdarzenie->possibleActions() & Qt::CopyAction);
        zdarzenie->setDropAction(kopia ? Qt::CopyAction : Qt::MoveAction);
        zdarzenie->accept();
        Q_EMIT UpuszczonoWpis(QString::fromUtf8(dane->data(TypWpisu)), dzien_, posilek_, kopia);
        return;
    }
    const QString klucz = KluczPrzeciaganego && dane ? KluczPrzeciaganego(dane) : QString();
    if (klucz.isEmpty()) {
        zdarzenie->ignore();
        return;
    }
    // The tree offers only a move; nothing leaves it, the recipe is only named here.
    zdarzenie->acceptProposedAction();
    Q_EMIT UpuszczonoPrzepis(klucz, dzien_, posilek_);
}

void KomorkaPlanu::keyPressEvent(QKeyEvent* zdarzenie) {
    const QString id = WybranyWpis();
    // Delete with Ctrl or Shift, or with no entry selected, falls through to the list's own
    // handling.
    if (zdarzenie->key() == Qt::Key_Delete && zdarzenie->modifiers() == Qt::NoModifier &&
        !id.isEmpty()) {
        Q_EMIT UsunWpis(id);
        zdarzenie->accept();
        return;
    }
    if ((zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter) &&
        !id.isEmpty()) {
        Q_EMIT ZmienPorcje(id);
        zdarzenie->accept();
        return;
    }
    // Tab leaves the cell for the next one; the arrows move within it.
    QListWidget::keyPressEvent(zdarzenie);
}
