#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

// The large photo: stretched to fill the widget with its proportions kept, centred; or the
// no-photo placeholder at its own size.
class WidokZdjecia : public QWidget {
    Q_OBJECT
public:
    explicit WidokZdjecia(QWidget* rodzic);

    void UstawObraz(const QImage& obraz);
    void UstawBrak(const QPixmap& brak);
    // Nothing at all, while a photo is being decoded.
    void Wyczysc();
    const QImage& Obraz() const { return obraz_; }
    bool PokazujeBrak() const { return pokazujeBrak_; }
    // Where the picture lands in the widget.
    QRect ProstokatObrazu() const;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    QImage obraz_;
    QPixmap brak_;
    bool pokazujeBrak_ = false;
};
