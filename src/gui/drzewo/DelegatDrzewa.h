#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

#include <array>

class ModelDrzewa;

// What a row is drawn with besides its node.
struct StanWiersza {
    bool Wybrany = false;
    bool Goracy = false; // under the mouse
    bool Rozwiniety = false;
    int Wciecie = 19;
    int Przesuniecie = 0; // horizontal scroll position
};

// Draws the tree's rows in the program's own look: scheme colours, category gradients that
// darken with depth, the lines, the buttons and the node icons. Works from memory only.
class DelegatDrzewa : public QStyledItemDelegate {
    Q_OBJECT
public:
    DelegatDrzewa(const ModelDrzewa& model, QObject* rodzic);

    void UstawWysokosc(int wysokosc) { wysokosc_ = wysokosc; }
    int Wysokosc() const { return wysokosc_; }

    // The whole row R (from the view's left edge) of the node.
    void RysujWiersz(QPainter& p, const QRect& r, int wezel, const StanWiersza& stan,
                     const QFont& czcionka) const;

    void paint(QPainter* p, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;

private:
    const ModelDrzewa& model_;
    int wysokosc_ = 25;
    // Tree images: 0 category, 1 recipe, 2 top-level category, 3 expanded, 4 collapsed.
    std::array<QPixmap, 5> obrazki_;
};
