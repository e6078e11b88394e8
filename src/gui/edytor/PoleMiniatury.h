#pragma once

#include <QWidget>

class QMenu;
class TFoto;
class TFotosy;

// What a thumbnail's box asks of the column that holds it.
class WlascicielMiniatur {
public:
    virtual TFotosy* Fotosy() const = 0;
    virtual QMenu* Menu() const = 0;
    virtual void Wybierz(int pozycja) = 0;
    virtual int Biezacy() const = 0;
    virtual bool MaFokus() const = 0;

protected:
    ~WlascicielMiniatur() = default;
};

// One thumbnail's box in the photo column: the thumbnail, a frame when selected, a red dot
// when it is the main photo, a mark when the photo cannot be read. Any mouse button
// selects it.
class PoleMiniatury : public QWidget {
    Q_OBJECT
public:
    PoleMiniatury(WlascicielMiniatur* lista, int pozycja, QWidget* rodzic);

    int Pozycja() const { return pozycja_; }
    void UstawPozycje(int pozycja);
    const TFoto* Foto() const;
    // The photo's file could not be decoded.
    bool Uszkodzone() const;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void contextMenuEvent(QContextMenuEvent* zdarzenie) override;

private:
    WlascicielMiniatur* lista_;
    int pozycja_;
};
