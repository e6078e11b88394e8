/*
 * Puts up a small notice without buttons and gets it painted before a long synchronous job takes
 * over the thread. Pokaz builds the window, fills and centres it, shows it and forces the
 * painting; nothing here closes it again.
 */
#include "dialogi/TfrmInfoForm.h"

#include "kontrolki/TGradientPanel.h"
#include "wyglad/TFontTextOut.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {

// A new QPixmap holds undefined pixels, so it is cleared first; the drawing then keeps a
// transparent background.
QPixmap Ikona() {
    QPixmap obraz(48, 48);
    obraz.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/icons/info_klepsydra.svg"));
    QPainter p(&obraz);
    renderer.render(&p);
    return obraz;
}

// The owner may be a child widget, so its top-level window is measured. For a 579 x 137 notice
// centred on (960, 540), the corner goes to (960 - 289, 540 - 68) = (671, 472). With neither owner
// nor screen the rectangle stays invalid and the window is not moved.
void Wysrodkuj(QWidget* okno, const QWidget* nad) {
    QRect obszar;
    if (nad)
        obszar = nad->window()->frameGeometry();
    else if (const QScreen* ekran = QGuiApplication::primaryScreen())
        obszar = ekran->availableGeometry();
    if (obszar.isValid())
        okno->move(obszar.center() - QPoint(okno->width() / 2, okno->height() / 2));
}

} // namespace

TfrmInfoForm::TfrmInfoForm(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmInfoForm"));
    // The notice must not take the keyboard focus from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(579, 137);
    setFont(UtworzCzcionke(QStringLiteral("Tahoma"), -12, clCzarny, 0).Font);

    pnlTlo = new TGradientPanel(this);
    pnlTlo->setObjectName(QStringLiteral("pnlTlo"));
    pnlTlo->SetGradientStartColorChange(10);
    pnlTlo->SetGradientEndColorChange(-10);
    imgIkona = new QLabel(pnlTlo);
    imgIkona->setObjectName(QStringLiteral("imgIkona"));
    imgIkona->setFixedWidth(48);
    imgIkona->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    imgIkona->setPixmap(Ikona());
    lbMsg = new QLabel(pnlTlo);
    lbMsg->setObjectName(QStringLiteral("lbMsg"));
    lbMsg->setTextFormat(Qt::PlainText); // notices name files
    lbMsg->setFont(UtworzCzcionke(QStringLiteral("Tahoma"), -15, clCzarny, 0).Font);
    lbMsg->setWordWrap(true);
    lbMsg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* tlo = new QHBoxLayout(pnlTlo);
    tlo->setContentsMargins(10, 10, 10, 10);
    tlo->setSpacing(10);
    tlo->addWidget(imgIkona);
    tlo->addWidget(lbMsg, 1);

    pnlDol = new TGradientPanel(this);
    pnlDol->setObjectName(QStringLiteral("pnlDol"));
    pnlDol->setFixedHeight(48);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    // Takes the height that pnlDol leaves: 137 - 48 = 89 pixels.
    uklad->addWidget(pnlTlo, 1);
    uklad->addWidget(pnlDol);
}

TfrmInfoForm* TfrmInfoForm::Pokaz(QWidget* owner, const QString& caption, const QString& text) {
    auto* okno = new TfrmInfoForm(owner);
    okno->setWindowTitle(caption);
    okno->lbMsg->setText(text);
    Wysrodkuj(okno, owner);
    okno->show();
    // The job that follows blocks the event loop, so the window must be on screen now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // User input was held back above and stays queued; repaint draws at once instead of waiting
    // for the event loop.
    okno->repaint();
    return okno;
}
