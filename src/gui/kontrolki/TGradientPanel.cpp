/*
 * Paints a gradient panel from two computed colours. The setters of colours and frame store their
 * value and call UpdateGradientColors, which works the two colours out and asks for a repaint;
 * paintEvent only reads the results. Two groups of setters compete for gradientAutoColor_, so the
 * last one that changed a value decides where the colours come from.
 */
#include "kontrolki/TGradientPanel.h"

#include <QPainter>

#include <algorithm>

TGradientPanel::TGradientPanel(QWidget* rodzic) : QWidget(rodzic) {
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, DoQColor(color_));
    setPalette(paleta);
    // Replaces the initial clCzarny in the computed colours before the first paint.
    UpdateGradientColors();
}

void TGradientPanel::SetColor(TKolor kolor) {
    if (kolor == color_)
        return;
    color_ = kolor;
    // Children that paint with the window colour see the panel's colour.
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, DoQColor(color_));
    setPalette(paleta);
    UpdateGradientColors();
}

void TGradientPanel::SetGradientStartColor(TKolor kolor) {
    // Setting the colour already held changes nothing, the mode included: clCzarny on a new panel
    // leaves the automatic gradient on.
    if (kolor == gradientStartColor_)
        return;
    gradientStartColor_ = kolor;
    gradientAutoColor_ = false;
    UpdateGradientColors();
}

void TGradientPanel::SetGradientEndColor(TKolor kolor) {
    if (kolor == gradientEndColor_)
        return;
    gradientEndColor_ = kolor;
    gradientAutoColor_ = false;
    UpdateGradientColors();
}

void TGradientPanel::SetGradientAutoColor(bool wartosc) {
    if (wartosc == gradientAutoColor_)
        return;
    gradientAutoColor_ = wartosc;
    UpdateGradientColors();
}

// The new value is compared before clamping, as designs have always been loaded.
void TGradientPanel::SetGradientStartColorChange(int wartosc) {
    if (wartosc == gradientStartColorChange_)
        return;
    // With 255 held, a new 300 passes the test above, is stored as 255 again and still switches
    // the automatic gradient on, while 255 returns early.
    gradientStartColorChange_ = std::clamp(wartosc, -255, 255);
    gradientAutoColor_ = true;
    UpdateGradientColors();
}

void TGradientPanel::SetGradientEndColorChange(int wartosc) {
    if (wartosc == gradientEndColorChange_)
        return;
    gradientEndColorChange_ = std::clamp(wartosc, -255, 255);
    gradientAutoColor_ = true;
    UpdateGradientColors();
}

void TGradientPanel::SetFrame(bool wartosc) {
    if (wartosc == frame_)
        return;
    frame_ = wartosc;
    // The frame has no part in the colours; the call is made for the repaint it ends with.
    UpdateGradientColors();
}

void TGradientPanel::SetFrameSpace(int wartosc) {
    if (wartosc == frameSpace_)
        return;
    frameSpace_ = wartosc;
    UpdateGradientColors();
}

void TGradientPanel::SetFrameStyle(TFrameStyle styl) {
    if (styl == frameStyle_)
        return;
    frameStyle_ = styl;
    UpdateGradientColors();
}

void TGradientPanel::SetFrameLightenLevel(int wartosc) {
    if (wartosc == frameLightenLevel_)
        return;
    frameLightenLevel_ = wartosc;
    UpdateGradientColors();
}

bool TGradientPanel::TransparentForMouse() const {
    return testAttribute(Qt::WA_TransparentForMouseEvents);
}

void TGradientPanel::SetTransparentForMouse(bool wartosc) {
    setAttribute(Qt::WA_TransparentForMouseEvents, wartosc);
}

void TGradientPanel::UpdateGradientColors() {
    if (gradientAutoColor_) {
        // color_ may be a system colour, so it is resolved before its channels are shifted. With
        // the default changes a channel of 100 gives 150 at the top and 50 at the bottom.
        const TKolor tlo = KolorRGB(color_);
        computedStartColor_ = PrzesunKolor(tlo, gradientStartColorChange_);
        computedEndColor_ = PrzesunKolor(tlo, gradientEndColorChange_);
    } else {
        computedStartColor_ = gradientStartColor_;
        computedEndColor_ = gradientEndColor_;
    }
    // Only queues a repaint, so several setters in a row normally cost one painting.
    update();
}

void TGradientPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (defaultDrawing_)
        RysujGradientPanelu(p, 0, 0, width(), height(), computedStartColor_, computedEndColor_,
                            TRamkaGradientu{frame_, frameSpace_, frameStyle_, frameLightenLevel_});
    // Runs last, so it draws over the gradient. The test is needed because calling an empty
    // std::function throws.
    if (OnPaint)
        OnPaint(this, p);
}
