#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <memory>

class QFont;
class QScrollArea;
class QWidget;
class TFontTextOut;

// The tag help and the owner of whether it is wanted: the markup explained line by line,
// painted in a scrolled paint box, with its close button. Its panel ("pnlDrzewoPomoc") is
// placed by the window; until then the help owns it.
class PomocTagow : public QObject {
    Q_OBJECT
public:
    // czcionka: the window's font, for the painter's measures.
    explicit PomocTagow(const QFont& czcionka);
    ~PomocTagow() override;

    // The panel with the title, the close button and the scrolled text.
    QWidget& Panel() const { return *pnlDrzewoPomoc_; }

    // The help text: lines separated by CR LF, headings marked with backslash and "1".
    static QString TekstPomocy();

    // Stores the request; the window shows the help only over a tree that has nodes.
    void PokazPomoc(bool v);
    // The help's action: shows the help when hidden, hides it when shown.
    void PrzelaczPomoc() { PokazPomoc(!widoczna_); }
    bool Widoczna() const { return widoczna_; }
    // Fills the painter from the text, one paragraph per line.
    void WypelnijPomoc(const QString& tekst);
    // The painter of the help text.
    const TFontTextOut& Tekst() const { return *tekst_; }

Q_SIGNALS:
    void ZmienionoWidocznosc(bool widoczna);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void pntPomocPaint();
    void UtworzPanel();

    QPointer<QWidget> pnlDrzewoPomoc_;
    QScrollArea* scrPomoc_ = nullptr;
    QWidget* pntPomoc_ = nullptr;
    std::unique_ptr<TFontTextOut> tekst_;
    bool widoczna_ = false;
    QPixmap pytajnik_;
};
