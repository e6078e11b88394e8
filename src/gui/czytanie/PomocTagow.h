#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

class AkcjeGlowne;
class PanelLewyGlowny;
class TFormGlowny;

// The tag help in the left column: the markup explained line by line, painted by the
// window's help painter in a scrolled paint box, with its close button.
class PomocTagow : public QObject {
    Q_OBJECT
public:
    PomocTagow(TFormGlowny& okno, PanelLewyGlowny& lewy, AkcjeGlowne& akcje);

    // The help text: lines separated by CR LF, headings marked with backslash and "1".
    static QString TekstPomocy();

    // Stores the request and refreshes the left column (the help shows only over a tree
    // that has nodes).
    void PokazPomoc(bool v);
    // Fills the painter from the text, one paragraph per line.
    void WypelnijPomoc(const QString& tekst);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void pntPomocPaint();

    TFormGlowny& okno_;
    PanelLewyGlowny& lewy_;
    QPixmap pytajnik_;
};
