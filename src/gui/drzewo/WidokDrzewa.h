#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeView>

class DelegatDrzewa;
class ModelDrzewa;
class QMimeData;

// Answers whether something dragged over the tree may be dropped at a point of its
// viewport: the tree's moves answer for its nodes, the import for files from elsewhere.
class ZgodaNaUpuszczenie {
public:
    virtual ~ZgodaNaUpuszczenie() = default;
    virtual bool MoznaUpuscic(const QPoint& punkt) = 0;
};

// The category tree: read-only rows drawn by DelegatDrzewa over ModelDrzewa, the selection
// visible without focus, one indent of 19 px. Right clicks, F2, Delete and drops are handed
// to whoever runs the tree's commands.
class WidokDrzewa : public QTreeView {
    Q_OBJECT
public:
    explicit WidokDrzewa(QWidget* rodzic = nullptr);

    ModelDrzewa* Model() const { return model_; }

    void UstawCzcionke(const QFont& czcionka);
    void UstawWysokoscElementu(int wysokosc);
    int WysokoscElementu() const;

    // The selected node, or -1.
    int WezelWybrany() const;
    // The node at a point of the viewport, or -1.
    int WezelPod(const QPoint& punkt) const;
    // The row under the mouse, drawn hot.
    QModelIndex Goracy() const { return goracy_; }

    // The format of a dragged node.
    static const QString TypPrzeciagania;

    // Who answers for a dragged node and for files dragged in from elsewhere (a file
    // manager); none: nothing is taken. The view does not own them.
    void UstawZgodeNaWezly(ZgodaNaUpuszczenie* zgoda) { zgodaNaWezly_ = zgoda; }
    void UstawZgodeNaPliki(ZgodaNaUpuszczenie* zgoda) { zgodaNaPliki_ = zgoda; }

    // The local files of a drag from elsewhere; empty when it carries none.
    static QStringList PlikiPrzeciagania(const QMimeData* dane);

Q_SIGNALS:
    // A right click, before the context menu opens; -1 for empty space.
    void PrawyKlik(int wezel);
    void KlawiszZmienNazwe();
    void KlawiszUsun();
    // A dragged node was dropped at a point of the viewport.
    void UpuszczonoWezel(const QPoint& punkt);
    // The drag of a node left the tree or ended.
    void KoniecPrzeciagania();
    // Files from elsewhere were dropped on the node (-1: empty space).
    void UpuszczonoPliki(const QStringList& pliki, int wezel);

protected:
    void drawRow(QPainter* p, const QStyleOptionViewItem& opcje,
                 const QModelIndex& indeks) const override;
    void drawBranches(QPainter* p, const QRect& r, const QModelIndex& indeks) const override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseMoveEvent(QMouseEvent* zdarzenie) override;
    void leaveEvent(QEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void startDrag(Qt::DropActions akcje) override;
    void dragEnterEvent(QDragEnterEvent* zdarzenie) override;
    void dragMoveEvent(QDragMoveEvent* zdarzenie) override;
    void dragLeaveEvent(QDragLeaveEvent* zdarzenie) override;
    void dropEvent(QDropEvent* zdarzenie) override;

private:
    bool PrzyjmijPliki(QDropEvent* zdarzenie) const;
    void UstawGoracy(const QModelIndex& indeks);

    ModelDrzewa* model_;
    DelegatDrzewa* delegat_;
    QPersistentModelIndex goracy_;
    ZgodaNaUpuszczenie* zgodaNaWezly_ = nullptr;
    ZgodaNaUpuszczenie* zgodaNaPliki_ = nullptr;
};
