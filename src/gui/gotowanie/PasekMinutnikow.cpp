/*
 * Shows a box for each timer in a shared Minutniki and sends button clicks back to it by timer id.
 * Przebuduj matches the boxes to the list whenever Minutniki reports a change, then calls Odswiez,
 * which writes the texts and also runs on the clock that TrybGotowania connects. Odswiez starts
 * the blinking while a finished timer is shown and stops it afterwards. Timer state is looked up
 * by id each time, so pola_ holds widgets and no copies of timers.
 */
#include "gotowanie/PasekMinutnikow.h"

#include "gotowanie/CzasWTekscie.h"
#include "gotowanie/Minutniki.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Rounds up to whole seconds, so 1 ms still shows 0:01 and 0:00 appears only when nothing is left.
// 65000 ms gives 1:05, and from 3600 seconds on the hours join in: 1:00:00.
QString Zegar(qint64 ms) {
    const qint64 s = (ms + 999) / 1000;
    if (s >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(s / 3600)
            .arg(s % 3600 / 60, 2, 10, QLatin1Char('0'))
            .arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// Keeps a reference to the timers, so they must outlive the strip.
PasekMinutnikow::PasekMinutnikow(Minutniki& minutniki, QWidget* rodzic)
    : QWidget(rodzic), minutniki_(minutniki) {
    setObjectName(QStringLiteral("PasekMinutnikow"));
    setAccessibleName(QStringLiteral("Minutniki"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    uklad_ = new QHBoxLayout(this);
    uklad_->setContentsMargins(6, 4, 6, 4);
    uklad_->setSpacing(8);
    // The stretch stays last; new boxes go in just before it and line up from the left in the
    // order they were added.
    uklad_->addStretch();
    mruganie_ = new QTimer(this);
    mruganie_->setInterval(450);
    connect(mruganie_, &QTimer::timeout, this, &PasekMinutnikow::Mrugnij);
    connect(&minutniki_, &Minutniki::Zmieniono, this, &PasekMinutnikow::Przebuduj);
    // Picks up timers that already run when the strip is made, and hides the strip if there are
    // none.
    Przebuduj();
}

// The boxes inherit this font. Zero or less leaves the size as it is.
void PasekMinutnikow::UstawWielkosc(int piksele) {
    QFont f = font();
    if (piksele > 0)
        f.setPixelSize(piksele);
    setFont(f);
}

void PasekMinutnikow::Przebuduj() {
    // Boxes of timers that went are removed, new ones added; the others stay, with the focus.
    std::map<int, Pole> zostaja;
    for (const Minutniki::Minutnik& m : minutniki_.Lista()) {
        auto i = pola_.find(m.Id);
        if (i != pola_.end()) {
            // Copied across before the erase, which ends the iterator. What remains in pola_ after
            // the loop are the boxes whose timers are gone.
            zostaja.insert(*i);
            pola_.erase(i);
            continue;
        }
        Pole p;
        p.Ramka = new QWidget(this);
        p.Ramka->setObjectName(QStringLiteral("Minutnik%1").arg(m.Id));
        // A plain child widget paints no background of its own, so without this the blinking
        // colour would not show.
        p.Ramka->setAutoFillBackground(true);
        auto* u = new QHBoxLayout(p.Ramka);
        u->setContentsMargins(8, 3, 4, 3);
        u->setSpacing(4);
        p.Opis = new QLabel(p.Ramka);
        p.Opis->setObjectName(QStringLiteral("LbMinutnik"));
        p.Pauza = new QPushButton(p.Ramka);
        p.Pauza->setObjectName(QStringLiteral("BtnPauza"));
        p.Minuta = new QPushButton(QStringLiteral("+1 min"), p.Ramka);
        p.Minuta->setObjectName(QStringLiteral("BtnMinuta"));
        p.Minuta->setAccessibleName(QString::fromUtf16(u"Dodaj minutę: ") + m.Fraza);
        p.Anuluj = new QPushButton(p.Ramka);
        p.Anuluj->setObjectName(QStringLiteral("BtnAnuluj"));
        u->addWidget(p.Opis);
        u->addWidget(p.Pauza);
        u->addWidget(p.Minuta);
        u->addWidget(p.Anuluj);
        // The handlers keep the id and look the timer up at the click, as a reference into the
        // list might not last that long.
        const int id = m.Id;
        connect(p.Pauza, &QPushButton::clicked, this, [this, id] {
            const Minutniki::Minutnik* t = minutniki_.Znajdz(id);
            if (t && t->Wstrzymany)
                minutniki_.Wznow(id);
            else
                minutniki_.Wstrzymaj(id);
        });
        connect(p.Minuta, &QPushButton::clicked, this, [this, id] { minutniki_.DodajMinute(id); });
        connect(p.Anuluj, &QPushButton::clicked, this, [this, id] { minutniki_.Anuluj(id); });
        uklad_->insertWidget(uklad_->count() - 1, p.Ramka);
        zostaja.insert({m.Id, p});
    }
    // Deferred because the rebuild may run inside a click on a button of the very box that goes,
    // if cancelling reports the change at once.
    for (auto& [id, p] : pola_)
        p.Ramka->deleteLater();
    pola_ = std::move(zostaja);
    setVisible(!pola_.empty());
    // New boxes have empty labels until this call fills them in.
    Odswiez();
}

// Safe to call at any rate: it rewrites the boxes in place and neither adds nor removes one.
void PasekMinutnikow::Odswiez() {
    bool zakonczony = false;
    for (auto& [id, p] : pola_) {
        const Minutniki::Minutnik* m = minutniki_.Znajdz(id);
        // A box whose timer has gone keeps its last text until the next Przebuduj takes it away.
        if (!m)
            continue;
        const QString czas = ZapisCzasu(m->Sekundy);
        QString opis;
        if (m->Zakonczony) {
            zakonczony = true;
            opis = QString::fromUtf16(u"Czas minął: %1 (krok %2)").arg(m->Fraza).arg(m->Krok);
        } else {
            opis = QString::fromUtf16(u"%1 %2 – %3")
                       .arg(m->Wstrzymany ? QStringLiteral("Wstrzymany") : QStringLiteral("Minutnik"),
                            czas, Zegar(minutniki_.Zostalo(id)));
        }
        p.Opis->setText(opis);
        p.Opis->setAccessibleName(opis);
        p.Pauza->setText(m->Wstrzymany ? QString::fromUtf16(u"Wznów") : QStringLiteral("Wstrzymaj"));
        p.Pauza->setAccessibleName(p.Pauza->text() + QStringLiteral(": ") + m->Fraza);
        // A finished timer cannot be paused. Its last button now reads "Zamknij" but still calls
        // Anuluj, which takes the timer off the list.
        p.Pauza->setVisible(!m->Zakonczony);
        p.Anuluj->setText(m->Zakonczony ? QStringLiteral("Zamknij") : QStringLiteral("Anuluj"));
        p.Anuluj->setAccessibleName(p.Anuluj->text() + QStringLiteral(": ") + m->Fraza);
        // Restores the strip's colours, which also clears the blink from a timer that counts again
        // after an added minute.
        if (!m->Zakonczony) {
            p.Ramka->setPalette(palette());
            p.Ramka->setProperty("blysk", false);
        }
    }
    // Starts only a stopped timer: starting it again on each refresh would reset its 450 ms, and
    // refreshes coming faster than that would keep it from ever firing.
    if (zakonczony && !mruganie_->isActive())
        mruganie_->start();
    else if (!zakonczony)
        mruganie_->stop();
}

// One flag serves the whole strip, so all finished boxes change colour together, each colour
// lasting 450 ms. Boxes that still count are left alone.
void PasekMinutnikow::Mrugnij() {
    jasny_ = !jasny_;
    for (auto& [id, p] : pola_) {
        const Minutniki::Minutnik* m = minutniki_.Znajdz(id);
        if (!m || !m->Zakonczony)
            continue;
        // Starts from the strip's palette, so only the background and the text colour change, as a
        // pair that stays readable.
        QPalette paleta = palette();
        paleta.setColor(QPalette::Window, jasny_ ? QColor(0xD3, 0x2F, 0x2F) : QColor(0xFF, 0xE0, 0x82));
        paleta.setColor(QPalette::WindowText, jasny_ ? Qt::white : Qt::black);
        p.Ramka->setPalette(paleta);
        p.Ramka->setProperty("blysk", true);
    }
}
