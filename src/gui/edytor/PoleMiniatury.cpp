/*
 * Draws one thumbnail with its marks and passes mouse presses to the owner. A box keeps only a
 * position, not a photo: naming and painting look the photo up in the owner's list each time, so
 * the same box can stand for another photo once its position or the list changes. Selection, focus
 * and the main photo are likewise asked of the owner while painting.
 */
#include "edytor/PoleMiniatury.h"

#include "zdjecia/Obrazki.h"
#include "zdjecia/TFoto.h"
#include "zdjecia/TFotosy.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

PoleMiniatury::PoleMiniatury(WlascicielMiniatur* lista, int pozycja, QWidget* rodzic)
    : QWidget(rodzic), lista_(lista), pozycja_(pozycja) {
    setFixedSize(SzerokoscMiniatury, WysokoscMiniatury);
    setObjectName(QStringLiteral("PoleMiniatury"));
    // The column takes the keyboard for all of its thumbnails.
    setFocusPolicy(Qt::NoFocus);
}

// The constructor only stores the position; placing and naming the box happen here, so the owner
// has to call this for a new box too.
void PoleMiniatury::UstawPozycje(int pozycja) {
    pozycja_ = pozycja;
    move(PolozeniePola(pozycja));
    if (const TFoto* foto = Foto()) {
        const QString nazwa = QStringLiteral("img") + QString::number(foto->Id);
        setAccessibleName(nazwa);
        setToolTip(Uszkodzone() ? nazwa + QString::fromUtf16(u": nie można odczytać zdjęcia")
                                : nazwa);
    }
    update();
}

// Null when there is no list or the position is outside it: with 3 photos only 0 to 2 give one.
// The photo stays owned by the list, so the pointer should not be kept.
const TFoto* PoleMiniatury::Foto() const {
    const TFotosy* fotosy = lista_->Fotosy();
    if (!fotosy || pozycja_ < 0 || pozycja_ >= fotosy->Ilosc())
        return nullptr;
    return fotosy->Lista()[static_cast<size_t>(pozycja_)].get();
}

// An empty Plik alone is not enough: with no thumbnail either, the box gets the plain fill and no
// cross.
bool PoleMiniatury::Uszkodzone() const {
    const TFoto* foto = Foto();
    return foto && foto->Plik.isEmpty() && !foto->Miniatura.isNull();
}

void PoleMiniatury::paintEvent(QPaintEvent*) {
    const TFoto* foto = Foto();
    if (!foto)
        return;
    QPainter p(this);
    if (foto->Miniatura.isNull())
        p.fillRect(rect(), QColor(0xF4, 0xEF, 0xE6));
    else
        p.drawImage(0, 0, foto->Miniatura);
    if (Uszkodzone()) {
        // A grey cross and the words, so the user knows which photo to delete.
        p.setPen(QPen(QColor(0xC0, 0x40, 0x30), 2));
        p.drawLine(44, 20, 84, 60);
        p.drawLine(84, 20, 44, 60);
        QFont f = font();
        f.setPixelSize(11);
        p.setFont(f);
        p.drawText(QRect(0, 62, width(), 16), Qt::AlignCenter,
                   QString::fromUtf16(u"Nieczytelne zdjęcie"));
        p.setPen(Qt::black);
        p.drawText(QRect(2, 82, 60, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("img") + QString::number(foto->Id));
    }
    // Black outside and white inside, so the frame shows on dark and light photos alike. A
    // one-pixel drawRect covers one pixel more than its width, hence -1, and -3 for the inner
    // frame.
    if (lista_->Fotosy()->CzyWybrane(*foto)) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(0, 0, SzerokoscMiniatury - 1, WysokoscMiniatury - 1);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(1, 1, SzerokoscMiniatury - 3, WysokoscMiniatury - 3);
    }
    // Inset by 3 with a pen 2 wide, the dashes start at pixel 2, clear of the selection frame on
    // pixels 0 and 1.
    if (lista_->MaFokus() && lista_->Biezacy() == pozycja_) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x20, 0x60, 0xC0), 2, Qt::DashLine));
        p.drawRect(QRectF(3, 3, SzerokoscMiniatury - 6, WysokoscMiniatury - 6));
    }
    if (lista_->Fotosy()->CzyGlowne(*foto)) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::red);
        p.setPen(QPen(Qt::black, 1));
        p.drawEllipse(QRectF(113.5, 1.5, 13, 13));
    }
}

// The button is not checked, so a right press selects the photo before its menu opens.
void PoleMiniatury::mousePressEvent(QMouseEvent*) {
    lista_->Wybierz(pozycja_);
}

void PoleMiniatury::contextMenuEvent(QContextMenuEvent* zdarzenie) {
    if (QMenu* menu = lista_->Menu())
        menu->popup(zdarzenie->globalPos());
}
