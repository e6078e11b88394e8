#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

#include <memory>

class AkcjeGlowne;
class PanelLewyGlowny;
class TFontTextOut;

// The tag help in the left column and the owner of whether it is wanted: the markup
// explained line by line, painted in a scrolled paint box, with its close button.
class PomocTagow : public QObject {
    Q_OBJECT
public:
    PomocTagow(PanelLewyGlowny& lewy, AkcjeGlowne& akcje);
    ~PomocTagow() override;

    // The help text: lines separated by CR LF, headings marked with backslash and "1".
    static QString TekstPomocy();

    // Stores the request; the window shows the help only over a tree that has nodes.
    void PokazPomoc(bool v);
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

    PanelLewyGlowny& lewy_;
    std::unique_ptr<TFontTextOut> tekst_;
    bool widoczna_ = false;
    QPixmap pytajnik_;
};
