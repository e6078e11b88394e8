#include "edytor/ListaMiniatur.h"

#include "edytor/PoleMiniatury.h"
#include "przepisy/SesjaPrzepisu.h"
#include "zdjecia/Obrazki.h"
#include "zdjecia/TFoto.h"
#include "zdjecia/TFotosy.h"

#include <QFutureWatcher>
#include <QScrollArea>
#include <QtConcurrent/QtConcurrentRun>

ListaMiniatur::ListaMiniatur(QScrollArea* pojemnik, QMenu* menu)
    : QWidget(pojemnik), pojemnik_(pojemnik), menu_(menu) {
    setObjectName(QStringLiteral("ListaMiniatur"));
    pojemnik_->setWidget(this);
    pojemnik_->setWidgetResizable(false);
    Rozmiesc();
}

ListaMiniatur::~ListaMiniatur() {
    PorzucOczekujace();
}

void ListaMiniatur::Polacz(SesjaPrzepisu* sesja) {
    sesja_ = sesja;
    TFotosy* f = &sesja->Fotosy();
    connect(f, &TFotosy::ListaZmieniona, this, &ListaMiniatur::Przebuduj);
    connect(f, &TFotosy::FotoDodane, this, &ListaMiniatur::Dodane);
    connect(f, &TFotosy::FotoUsuniete, this, &ListaMiniatur::Usuniete);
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
    if (f && pozycja >= 0 && pozycja < f->Ilosc())
        f->ZaznaczFoto(f->Lista()[static_cast<size_t>(pozycja)].get());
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
    for (int i = 0; i < ilosc; ++i)
        Dekoduj(i);
}

void ListaMiniatur::Dodane(int pozycja) {
    auto* pole = new PoleMiniatury(this, pozycja, this);
    pola_.insert(pola_.begin() + pozycja, pole);
    pole->show();
    Rozmiesc();
    Dekoduj(pozycja);
}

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
    resize(10 + SzerokoscMiniatury + 4, ilosc == 0 ? 10 : PolozeniePola(ilosc).y());
}

void ListaMiniatur::Dekoduj(int pozycja) {
    TFotosy* f = Fotosy();
    if (!f || !sesja_->Miniatury() || pozycja < 0 || pozycja >= f->Ilosc())
        return;
    const TFoto& foto = *f->Lista()[static_cast<size_t>(pozycja)];
    if (!foto.Miniatura.isNull())
        return;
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
        if (pozycja >= 0 && pozycja < static_cast<int>(pola_.size()))
            pola_[static_cast<size_t>(pozycja)]->UstawPozycje(pozycja);
        Q_EMIT MiniaturaGotowa(pozycja);
        return;
    }
}
