/*
 * Records a control's size as a fraction of its parent's and later sets the size back from that
 * fraction. Add records at once, and ApplyAll uses whatever was recorded last, so after a splitter
 * drag Remember has to run before the next ApplyAll or the old share returns. Nothing here watches
 * for resizing; the user of the class calls ApplyAll.
 */
#include "kontrolki/TPercentResizer.h"

#include "teksty/BladOperacji.h"

#include <QSplitter>

#include <cmath>

namespace {

int Wymiar(const QWidget* w, int wymiar) {
    return wymiar == 0 ? w->width() : w->height();
}

// Inside a splitter a plain resize would not hold; the splitter's sizes are changed instead,
// the neighbour taking up the difference.
bool UstawWSplitterze(QWidget* w, int rozmiar) {
    auto* splitter = qobject_cast<QSplitter*>(w->parentWidget());
    if (!splitter)
        return false;
    QList<int> rozmiary = splitter->sizes();
    const int i = splitter->indexOf(w);
    if (i < 0 || rozmiary.size() < 2)
        return false;
    // The next panel gives or takes the difference, for the last panel the one before it. With
    // 200, 300 and 100, setting the middle one to 350 leaves 100 + 300 - 350 = 50 for the third.
    const int sasiad = i + 1 < rozmiary.size() ? i + 1 : i - 1;
    rozmiary[sasiad] = std::max(0, rozmiary[sasiad] + rozmiary[i] - rozmiar);
    rozmiary[i] = rozmiar;
    splitter->setSizes(rozmiary);
    return true;
}

} // namespace

void TPercResEl::Remember() {
    // Control becomes null when its widget is destroyed, so the element stays in the list but does
    // nothing.
    if (!Control || !Control->parentWidget() || (Dimension != 0 && Dimension != 1))
        return;
    const int rodzic = Wymiar(Control->parentWidget(), Dimension);
    if (rodzic == 0)
        return;
    Ratio = static_cast<double>(Wymiar(Control, Dimension)) / rodzic;
    MaRatio = true;
}

void TPercResEl::Apply() {
    // Without a recorded share Ratio is still 0 and would shrink the control to nothing.
    if (!Control || !Control->parentWidget() || !MaRatio || (Dimension != 0 && Dimension != 1))
        return;
    const int rodzic = Wymiar(Control->parentWidget(), Dimension);
    if (rodzic == 0)
        return; // a collapsed parent would otherwise wipe the share out
    // In the default rounding mode halves go to the even number: a share of 0.5 gives 2 for a
    // parent of 5 and 4 for a parent of 7.
    const int rozmiar = static_cast<int>(std::nearbyint(rodzic * Ratio));
    const Qt::Orientation kierunek = Dimension == 0 ? Qt::Horizontal : Qt::Vertical;
    auto* splitter = qobject_cast<QSplitter*>(Control->parentWidget());
    // The splitter governs only the size along its own direction; across it, or when the helper
    // declines, the plain resize below is used.
    if (splitter && splitter->orientation() == kierunek && UstawWSplitterze(Control, rozmiar))
        return;
    if (Dimension == 0)
        Control->resize(rozmiar, Control->height());
    else
        Control->resize(Control->width(), rozmiar);
}

void TPercentResizer::Add(QWidget* control, int dimension) {
    if (!control || !control->parentWidget())
        throw BladOperacji(QStringLiteral("Component ") +
                           (control ? control->objectName() : QString()) +
                           QStringLiteral(" has no parent"));
    auto element = std::make_unique<TPercResEl>();
    element->Control = control;
    element->Dimension = dimension;
    element->Remember();
    elementy_.push_back(std::move(element));
}

void TPercentResizer::Remember(const QWidget* control) {
    for (const auto& element : elementy_)
        if (element->Control == control) {
            element->Remember();
            return;
        }
}

void TPercentResizer::RememberAll() {
    for (const auto& element : elementy_)
        element->Remember();
}

void TPercentResizer::ApplyAll() {
    for (const auto& element : elementy_)
        element->Apply();
}
