#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

class QMenu;

// The cost or the time box: the picture of the level, centred; a left or a right click
// opens the level menu at the mouse, Space or Enter opens it from the keyboard.
class PolePoziomu : public QWidget {
    Q_OBJECT
public:
    // obrazki: the file names of the three level pictures (without ".svg").
    PolePoziomu(const std::array<QString, 3>& obrazki, QWidget* rodzic);

    int Poziom() const { return poziom_; }
    void UstawPoziom(int poziom);
    // The picture drawn for the level.
    const QPixmap& Obrazek(int poziom) const;
    void UstawMenu(QMenu* menu) { menu_ = menu; }
    // A read-only box shows its level and opens no menu.
    void UstawTylkoOdczyt(bool tylkoOdczyt);
    bool TylkoOdczyt() const { return tylkoOdczyt_; }
    QMenu* Menu() const { return menu_; }

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void contextMenuEvent(QContextMenuEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    void OtworzMenu(const QPoint& globalnie);

    std::array<QPixmap, 3> obrazki_;
    int poziom_ = 0;
    QMenu* menu_ = nullptr;
    bool tylkoOdczyt_ = false;
};
