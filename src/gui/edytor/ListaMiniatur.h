#pragma once

#include "edytor/PoleMiniatury.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <vector>

class QMenu;
class QScrollArea;
class SesjaPrzepisu;
class TFotosy;
template <typename T> class QFutureWatcher;

struct WynikMiniatury {
    QImage Miniatura;
    bool Udana = false;
};

// The column of thumbnails in the scroll box: one box per photo of the session's list, at
// 10 + 110 x position. Thumbnails are decoded in the background; a result that comes back
// after the list was loaded again is dropped, so another recipe's pictures never show.
// From the keyboard the column is one stop of the Tab order: the arrows (Home, End) move
// among the thumbnails, Enter or Space opens the one under the focus frame large, and the
// Menu key or Shift+F10 opens its menu.
class ListaMiniatur : public QWidget, public WlascicielMiniatur {
    Q_OBJECT
public:
    ListaMiniatur(QScrollArea* pojemnik, QMenu* menu);
    ~ListaMiniatur() override;

    void Polacz(SesjaPrzepisu* sesja);
    TFotosy* Fotosy() const override;
    QMenu* Menu() const override { return menu_; }
    const std::vector<PoleMiniatury*>& Pola() const { return pola_; }
    // Every thumbnail asked for has come back.
    bool Gotowe() const { return oczekujace_.isEmpty(); }
    // A box was pressed: its photo becomes the selected one.
    void Wybierz(int pozycja) override;
    // The thumbnail under the keyboard's focus frame; -1 without photos.
    int Biezacy() const override;
    bool MaFokus() const override { return hasFocus(); }

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void contextMenuEvent(QContextMenuEvent* zdarzenie) override;
    void focusInEvent(QFocusEvent* zdarzenie) override;
    void focusOutEvent(QFocusEvent* zdarzenie) override;

private:
    void UstawBiezacy(int pozycja);
    void Przebuduj();
    void Dodane(int pozycja);
    void Usuniete(int pozycja);
    void Rozmiesc();
    void Dekoduj(int pozycja);
    void Przyjmij(const QString& plik, const WynikMiniatury& wynik);
    void PorzucOczekujace();

    QScrollArea* pojemnik_;
    QMenu* menu_;
    SesjaPrzepisu* sesja_ = nullptr;
    std::vector<PoleMiniatury*> pola_;
    QList<QFutureWatcher<WynikMiniatury>*> oczekujace_;
    int pokolenie_ = 0;
    int biezacy_ = 0;
};
