/*
 * Keeps a column of thumbnail boxes in step with the photo list of the session. Signals of that
 * list add, remove or rebuild boxes, Rozmiesc renumbers them, and Dekoduj starts a background
 * decoding for a photo without a thumbnail. Przyjmij stores the result on the window's thread,
 * finding the photo by its file, as positions may have shifted meanwhile. The photo selected in
 * the list and the box under the keyboard frame (biezacy_) are separate: arrows move only the
 * frame, and Wybierz brings the two together.
 */
#include "edytor/ListaMiniatur.h"

#include "edytor/PoleMiniatury.h"
#include "przepisy/SesjaPrzepisu.h"
#include "zdjecia/Obrazki.h"
#include "zdjecia/TFoto.h"
#include "zdjecia/TFotosy.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFutureWatcher>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollArea>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

ListaMiniatur::ListaMiniatur(QScrollArea* pojemnik, QMenu* menu)
    : QWidget(pojemnik), pojemnik_(pojemnik), menu_(menu) {
    setObjectName(QStringLiteral("ListaMiniatur"));
    setAccessibleName(QString::fromUtf16(u"Zdjęcia przepisu"));
    setFocusPolicy(Qt::NoFocus); // a stop of the Tab order once there are photos
    // The scroll area takes ownership of this widget. With resizing off it keeps the size set in
    // Rozmiesc, which is what gives the area something to scroll.
    pojemnik_->setWidget(this);
    pojemnik_->setWidgetResizable(false);
    Rozmiesc();
}

ListaMiniatur::~ListaMiniatur() {
    PorzucOczekujace();
}

// Ends with a rebuild, so photos already in the session's list get their boxes without waiting for
// a signal.
void ListaMiniatur::Polacz(SesjaPrzepisu* sesja) {
    sesja_ = sesja;
    TFotosy* f = &sesja->Fotosy();
    connect(f, &TFotosy::ListaZmieniona, this, &ListaMiniatur::Przebuduj);
    connect(f, &TFotosy::FotoDodane, this, &ListaMiniatur::Dodane);
    connect(f, &TFotosy::FotoUsuniete, this, &ListaMiniatur::Usuniete);
    // Only the box losing the selection and the one gaining it are redrawn. Either position may be
    // outside the boxes, such as -1 for no photo, so both are checked.
    connect(f, &TFotosy::WybranyZmieniony, this, [this](int poprzedni, int biezacy) {
        for (int i : {poprzedni, biezacy})
            if (i >= 0 && i < static_cast<int>(pola_.size()))
                pola_[static_cast<size_t>(i)]->update();
        if (biezacy >= 0 && biezacy < static_cast<int>(pola_.size()))
            pojemnik_->ensureWidgetVisible(pola_[static_cast<size_t>(biezacy)], 0, 10);
    });
    connect(f, &TFotosy::GlownyZmieniony, this, [this] {
        for (PoleMiniatury* pole : pola_)
            pole->update();
    });
    Przebuduj();
}

TFotosy* ListaMiniatur::Fotosy() const {
    return sesja_ ? &sesja_->Fotosy() : nullptr;
}

void ListaMiniatur::Wybierz(int pozycja) {
    TFotosy* f = Fotosy();
    if (f && pozycja >= 0 && pozycja < f->Ilosc()) {
        f->ZaznaczFoto(f->Lista()[static_cast<size_t>(pozycja)].get());
        UstawBiezacy(pozycja);
    }
}

void ListaMiniatur::PorzucOczekujace() {
    // The decoding goes on to its end, but nobody hears of it any more.
    ++pokolenie_;
    qDeleteAll(oczekujace_);
    oczekujace_.clear();
}

void ListaMiniatur::Przebuduj() {
    PorzucOczekujace();
    for (PoleMiniatury* pole : pola_)
        delete pole;
    pola_.clear();
    const int ilosc = Fotosy() ? Fotosy()->Ilosc() : 0;
    for (int i = 0; i < ilosc; ++i) {
        auto* pole = new PoleMiniatury(this, i, this);
        pole->setContextMenuPolicy(Qt::DefaultContextMenu);
        pola_.push_back(pole);
        pole->show();
    }
    Rozmiesc();
    // Decoding starts once the boxes are all in place and numbered.
    for (int i = 0; i < ilosc; ++i)
        Dekoduj(i);
}

// Expects a position from 0 to the number of boxes; the boxes behind it get their new numbers in
// Rozmiesc.
void ListaMiniatur::Dodane(int pozycja) {
    auto* pole = new PoleMiniatury(this, pozycja, this);
    pola_.insert(pola_.begin() + pozycja, pole);
    pole->show();
    Rozmiesc();
    Dekoduj(pozycja);
}

// A decoding still under way for this photo is not stopped; Przyjmij drops its result if no photo
// is waiting for that file.
void ListaMiniatur::Usuniete(int pozycja) {
    if (pozycja < 0 || pozycja >= static_cast<int>(pola_.size()))
        return;
    delete pola_[static_cast<size_t>(pozycja)];
    pola_.erase(pola_.begin() + pozycja);
    Rozmiesc();
}

void ListaMiniatur::Rozmiesc() {
    for (size_t i = 0; i < pola_.size(); ++i)
        pola_[i]->UstawPozycje(static_cast<int>(i));
    const int ilosc = static_cast<int>(pola_.size());
    setFocusPolicy(ilosc == 0 ? Qt::NoFocus : Qt::StrongFocus);
    // Keeps the frame on an existing box: with three boxes and the frame on 2, removing one moves
    // it to 1. With none left it becomes 0, and Biezacy reports -1 instead.
    biezacy_ = std::clamp(biezacy_, 0, qMax(0, ilosc - 1));
    // The height is where the next box would begin: with boxes at 10 + 110 x position, three
    // photos give 340.
    resize(10 + SzerokoscMiniatury + 4, ilosc == 0 ? 10 : PolozeniePola(ilosc).y());
}

void ListaMiniatur::Dekoduj(int pozycja) {
    TFotosy* f = Fotosy();
    if (!f || !sesja_->Miniatury() || pozycja < 0 || pozycja >= f->Ilosc())
        return;
    const TFoto& foto = *f->Lista()[static_cast<size_t>(pozycja)];
    if (!foto.Miniatura.isNull())
        return;
    // Copied out now, because the photo may have left the list by the time the worker runs or
    // finishes.
    const QString plik = foto.PlikNaDysku();
    const int id = foto.Id;
    const int pokolenie = pokolenie_;
    auto* obserwator = new QFutureWatcher<WynikMiniatury>(this);
    connect(obserwator, &QFutureWatcherBase::finished, this, [this, obserwator, plik, pokolenie] {
        oczekujace_.removeOne(obserwator);
        obserwator->deleteLater();
        if (pokolenie == pokolenie_)
            Przyjmij(plik, obserwator->result());
    });
    oczekujace_.append(obserwator);
    obserwator->setFuture(QtConcurrent::run([plik, id] {
        // A photo of its own: the list itself is touched only on the window's thread.
        TFoto tymczasowe(0);
        tymczasowe.Id = id;
        const bool udana = tymczasowe.WczytajMiniature(plik);
        return WynikMiniatury{tymczasowe.Miniatura, udana};
    }));
}

// The first photo with this file and no thumbnail yet takes the result, so two entries for one
// file can be served by their two requests in turn.
void ListaMiniatur::Przyjmij(const QString& plik, const WynikMiniatury& wynik) {
    TFotosy* f = Fotosy();
    if (!f)
        return;
    for (const auto& foto : f->Lista()) {
        if (foto->PlikNaDysku() != plik || !foto->Miniatura.isNull())
            continue;
        foto->Miniatura = wynik.Miniatura;
        if (!wynik.Udana)
            foto->Plik.clear();
        const int pozycja = foto->Pozycja;
        // The position is the same as before; the call lets the box take up the photo's changed
        // data.
        if (pozycja >= 0 && pozycja < static_cast<int>(pola_.size()))
            pola_[static_cast<size_t>(pozycja)]->UstawPozycje(pozycja);
        return;
    }
}

int ListaMiniatur::Biezacy() const {
    return pola_.empty() ? -1 : biezacy_;
}

void ListaMiniatur::UstawBiezacy(int pozycja) {
    if (pola_.empty())
        return;
    const int stary = biezacy_;
    // The frame stops at the ends and does not wrap: Up on the first box stays at 0.
    biezacy_ = std::clamp(pozycja, 0, static_cast<int>(pola_.size()) - 1);
    for (int i : {stary, biezacy_})
        if (i >= 0 && i < static_cast<int>(pola_.size()))
            pola_[static_cast<size_t>(i)]->update();
    PoleMiniatury* pole = pola_[static_cast<size_t>(biezacy_)];
    pojemnik_->ensureWidgetVisible(pole, 0, 10);
    // A screen reader names the thumbnail the frame moved to.
    setAccessibleDescription(pole->accessibleName());
    // The widget focus stays on the column while the frame moves, so Qt sends no focus event of
    // its own for the box.
    if (hasFocus()) {
        QAccessibleEvent fokus(pole, QAccessible::Focus);
        QAccessible::updateAccessibility(&fokus);
    }
}

void ListaMiniatur::keyPressEvent(QKeyEvent* zdarzenie) {
    // The keypad flag is allowed through, so arrows and Enter on the numeric keypad work too; with
    // Shift, Ctrl or Alt the key goes to the base class.
    if (pola_.empty() || (zdarzenie->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(zdarzenie);
        return;
    }
    switch (zdarzenie->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        UstawBiezacy(biezacy_ - 1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        UstawBiezacy(biezacy_ + 1);
        break;
    case Qt::Key_Home:
        UstawBiezacy(0);
        break;
    case Qt::Key_End:
        UstawBiezacy(static_cast<int>(pola_.size()) - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Wybierz(biezacy_);
        break;
    default:
        QWidget::keyPressEvent(zdarzenie);
        return;
    }
    zdarzenie->accept();
}

void ListaMiniatur::contextMenuEvent(QContextMenuEvent* zdarzenie) {
    // From the keyboard: the menu of the thumbnail under the frame, which it selects first,
    // as a right click on a thumbnail does.
    if (pola_.empty() || !menu_)
        return;
    Wybierz(biezacy_);
    const PoleMiniatury* pole = pola_[static_cast<size_t>(biezacy_)];
    menu_->popup(pole->mapToGlobal(QPoint(pole->width() / 2, pole->height() / 2)));
    zdarzenie->accept();
}

// Without a valid selected photo the frame returns to where it was. UstawBiezacy then limits the
// position and scrolls it into view.
void ListaMiniatur::focusInEvent(QFocusEvent* zdarzenie) {
    // The frame starts on the photo shown large.
    if (const TFotosy* f = Fotosy(); f && f->Wybrany() >= 0 && f->Wybrany() < f->Ilosc())
        biezacy_ = f->Wybrany();
    UstawBiezacy(biezacy_);
    QWidget::focusInEvent(zdarzenie);
}

void ListaMiniatur::focusOutEvent(QFocusEvent* zdarzenie) {
    if (biezacy_ >= 0 && biezacy_ < static_cast<int>(pola_.size()))
        pola_[static_cast<size_t>(biezacy_)]->update();
    // The current box was redrawn above because its look depends on whether the column has the
    // focus.
    QWidget::focusOutEvent(zdarzenie);
}
