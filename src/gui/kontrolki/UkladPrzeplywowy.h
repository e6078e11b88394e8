#pragma once

#include <QLayout>
#include <QList>

// Lays items out in rows that wrap at the available width, so a toolbar in a narrow
// column grows downwards instead of hiding buttons.
class UkladPrzeplywowy : public QLayout {
public:
    explicit UkladPrzeplywowy(QWidget* rodzic, int odstep = 2);
    ~UkladPrzeplywowy() override;

    void addItem(QLayoutItem* element) override;
    int count() const override { return static_cast<int>(elementy_.size()); }
    QLayoutItem* itemAt(int indeks) const override;
    QLayoutItem* takeAt(int indeks) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int szerokosc) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& obszar) override;

private:
    int Rozmiesc(const QRect& obszar, bool naprawde) const;
    QList<QLayoutItem*> elementy_;
    int odstep_;
};
