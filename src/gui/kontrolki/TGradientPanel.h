#pragma once

#include "wyglad/KoloryFunkcje.h"
#include "wyglad/RysowanieGradientu.h"

#include <QWidget>

#include <functional>

class QPainter;

// The panel behind every background, bar and header of the program: a vertical gradient
// with a frame. By default the gradient follows the background colour (Color), so when the
// colour scheme recolours a panel its gradient follows.
class TGradientPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(quint32 Color READ Color WRITE SetColor)
    Q_PROPERTY(quint32 GradientStartColor READ GradientStartColor WRITE SetGradientStartColor)
    Q_PROPERTY(quint32 GradientEndColor READ GradientEndColor WRITE SetGradientEndColor)
    Q_PROPERTY(bool GradientAutoColor READ GradientAutoColor WRITE SetGradientAutoColor)
    Q_PROPERTY(int GradientStartColorChange READ GradientStartColorChange WRITE
                   SetGradientStartColorChange)
    Q_PROPERTY(
        int GradientEndColorChange READ GradientEndColorChange WRITE SetGradientEndColorChange)
    Q_PROPERTY(bool Frame READ Frame WRITE SetFrame)
    Q_PROPERTY(int FrameSpace READ FrameSpace WRITE SetFrameSpace)
    Q_PROPERTY(int FrameStyle READ FrameStyleInt WRITE SetFrameStyleInt)
    Q_PROPERTY(int FrameLightenLevel READ FrameLightenLevel WRITE SetFrameLightenLevel)
    Q_PROPERTY(bool DefaultDrawing READ DefaultDrawing WRITE SetDefaultDrawing)
    Q_PROPERTY(bool TransparentForMouse READ TransparentForMouse WRITE SetTransparentForMouse)

public:
    explicit TGradientPanel(QWidget* rodzic = nullptr);

    // Background colour (0x00BBGGRR or a system colour); starts as the button-face colour.
    TKolor Color() const { return color_; }
    void SetColor(TKolor kolor);

    // Explicit colours; setting one switches GradientAutoColor off.
    TKolor GradientStartColor() const { return gradientStartColor_; }
    void SetGradientStartColor(TKolor kolor);
    TKolor GradientEndColor() const { return gradientEndColor_; }
    void SetGradientEndColor(TKolor kolor);

    bool GradientAutoColor() const { return gradientAutoColor_; }
    void SetGradientAutoColor(bool wartosc);

    // Amounts added to each channel of the background for the top and bottom colours,
    // kept within -255..255; setting one switches GradientAutoColor on.
    int GradientStartColorChange() const { return gradientStartColorChange_; }
    void SetGradientStartColorChange(int wartosc);
    int GradientEndColorChange() const { return gradientEndColorChange_; }
    void SetGradientEndColorChange(int wartosc);

    bool Frame() const { return frame_; }
    void SetFrame(bool wartosc);
    int FrameSpace() const { return frameSpace_; }
    void SetFrameSpace(int wartosc);
    TFrameStyle FrameStyle() const { return frameStyle_; }
    void SetFrameStyle(TFrameStyle styl);
    int FrameLightenLevel() const { return frameLightenLevel_; }
    void SetFrameLightenLevel(int wartosc);

    // Off: the panel draws nothing of its own and only OnPaint draws. Takes effect at the
    // next repaint.
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool wartosc) { defaultDrawing_ = wartosc; }

    // Mouse input passes through the panel to what lies beneath.
    bool TransparentForMouse() const;
    void SetTransparentForMouse(bool wartosc);

    // The colours the panel paints with.
    TKolor ComputedStartColor() const { return computedStartColor_; }
    TKolor ComputedEndColor() const { return computedEndColor_; }

    void UpdateGradientColors();

    // Called after the gradient and the frame are drawn, with the panel and its painter.
    std::function<void(TGradientPanel*, QPainter&)> OnPaint;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    int FrameStyleInt() const { return frameStyle_; }
    void SetFrameStyleInt(int styl) { SetFrameStyle(static_cast<TFrameStyle>(styl)); }

    TKolor color_ = clBtnFace;
    bool defaultDrawing_ = true;
    TKolor gradientStartColor_ = clCzarny;
    TKolor gradientEndColor_ = clCzarny;
    bool gradientAutoColor_ = true;
    int gradientStartColorChange_ = 50;
    int gradientEndColorChange_ = -50;
    bool frame_ = true;
    int frameSpace_ = 1;
    TFrameStyle frameStyle_ = fstDobuleOpaque;
    int frameLightenLevel_ = -20;
    TKolor computedStartColor_ = clCzarny;
    TKolor computedEndColor_ = clCzarny;
};
