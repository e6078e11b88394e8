#pragma once

#include "drzewo/WidokDrzewa.h"

#include <QObject>
#include <QPointer>
#include <QString>

class WidokDrzewa;
class KontekstDrzewa;
class QPoint;
class QTimer;

// Node paths, drag and drop and moves of tree items. Nodes are numbers of the core tree;
// -1 is "none", and as a move's target the top level.
class TTreeHelper : public QObject, private ZgodaNaUpuszczenie {
    Q_OBJECT
public:
    explicit TTreeHelper(KontekstDrzewa& kontroler);
    ~TTreeHelper() override;

    // Texts from the top level down to the node, joined by the native separator.
    QString SciezkaWezla(int wezel) const;
    int RodzajWezla(int wezel) const;
    bool JestWewnatrz(int wezel, int przodek) const;
    bool MoznaUpuscic(int zrodlo, int& cel) const;
    // Moves the node with its files below the target category, or to the top level for -1.
    void PrzeniesWezel(int zrodlo, int cel);
    // Drop at a point of the tree's viewport.
    void Upusc(const QPoint& punkt);
    // Drag over a point: whether a drop is accepted there; starts the timer that opens a
    // collapsed category held under the mouse for a second.
    void Przeciagaj(const QPoint& punkt, bool& akceptuj);
    void RozwinWezelNad();
    // The drag ended or left the tree.
    void KoniecPrzeciagania();

    // The collapsed category the drag holds the mouse over; -1 for none.
    int WezelNad() const { return wezelNad_; }

private:
    bool MoznaUpuscic(const QPoint& punkt) override;

    KontekstDrzewa& kontroler_;
    QPointer<WidokDrzewa> Widok; // the window may destroy the view first
    QTimer* Zegar;
    int wezelNad_ = -1;
};
