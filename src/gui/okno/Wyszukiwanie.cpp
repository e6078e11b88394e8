/*
 * Runs recipe searches on worker threads and hands the resulting trees to the tree controller. A
 * search asked for by button holds the window in a local event loop until it ends or is cancelled,
 * while a search started by a pause in typing runs in the background and posts its result back.
 * Each new search or abandonment raises numer_, so an outdated background result is recognised and
 * dropped. Both kinds go through funkcja_, and trwa_ keeps them from starting while a button
 * search runs.
 */
#include "okno/Wyszukiwanie.h"

#include "drzewo/KontrolerDrzewa.h"
#include "kontrolki/ZdarzenieUzytkownika.h"
#include "okno/PamiecWyszukiwania.h"
#include "okno/PanelGorny.h"
#include "przepisy/StraznikZmian.h"
#include "ustawienia/FolderyDanych.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <thread>

namespace {

// How often the window looks at the search's progress.
constexpr int OdstepPostepuMs = 50;
// The bar moves in steps of this many files.
constexpr int KrokPostepu = 20;

} // namespace

Wyszukiwanie::Wyszukiwanie(QWidget& okno, PanelGorny& pasek, QProgressBar& postep,
                           StraznikZmian& straznik, KontrolerDrzewa& drzewo)
    : QObject(&okno), okno_(okno), pasek_(pasek), postep_(postep), straznik_(straznik),
      drzewo_(drzewo), pamiec_(new PamiecWyszukiwania(this)), pisanie_(new QTimer(this)) {
    setObjectName(QStringLiteral("Wyszukiwanie"));
    funkcja_ = [this](const QString& f, const ZapytanieSzukania& z, const OpcjeSzukania& o) {
        return pamiec_->Szukaj(f, z, o);
    };
    pisanie_->setSingleShot(true);
    pisanie_->setInterval(PrzerwaPisaniaMs);
    connect(pisanie_, &QTimer::timeout, this, &Wyszukiwanie::SzukajPodczasPisania);
    // Only the user's typing: a text set by the program searches nothing.
    connect(&pasek_, &PanelGorny::WpisanoFraze, pisanie_, qOverload<>(&QTimer::start));
    connect(&pasek_, &PanelGorny::ZadanoSzukania, this, &Wyszukiwanie::BtnSzukajClick);
    connect(&pasek_, &PanelGorny::ZadanoWszystkich, this, &Wyszukiwanie::BtnPokazWszystkieClick);
    connect(&pasek_, &PanelGorny::WyczyszczonoFraze, this, &Wyszukiwanie::WyczyszczonoPole);
}

Wyszukiwanie::~Wyszukiwanie() {
    // The workers use pamiec_ and this object, so they are told to stop and joined before either
    // goes away. Destroying a std::thread that is still joinable would end the program.
    pamiec_->Zatrzymaj();
    PorzucWTle();
    for (auto& z : zadania_)
        z->Watek.join();
}

ZapytanieSzukania Wyszukiwanie::Zapytanie() const {
    // The phrase exactly as typed, blanks included.
    const std::array<bool, 4> opcje = pasek_.Opcje();
    return {pasek_.Fraza(), opcje[0], opcje[1], opcje[2], opcje[3]};
}

void Wyszukiwanie::BtnSzukajClick() {
    // The pending timer and background jobs are dropped first, so that an older typed search
    // cannot replace this result.
    pisanie_->stop();
    PorzucWTle();
    // trwa_ is tested first, so no question about unsaved changes comes up in the middle of a
    // search.
    if (trwa_ || !straznik_.MoznaOpuscic())
        return;
    const ZapytanieSzukania z = Zapytanie();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    postep_.setRange(0, drzewo_.LiczbaWszystkich());
    postep_.setValue(0);
    postep_.show();
    WynikSzukania wynik;
    const bool gotowe = Szukaj(z, true, wynik);
    postep_.hide();
    QApplication::restoreOverrideCursor();
    // A cancelled search leaves the current tree on the screen.
    if (gotowe)
        drzewo_.PokazDrzewo(std::move(wynik.Drzewo), z.Fraza, true, std::move(wynik.Pominiete));
}

void Wyszukiwanie::BtnPokazWszystkieClick() {
    pisanie_->stop();
    PorzucWTle();
    if (trwa_ || !straznik_.MoznaOpuscic())
        return;
    WynikSzukania wynik;
    // An empty query without a progress bar; the result is shown as the whole tree, not as a
    // search result.
    if (Szukaj({}, false, wynik))
        drzewo_.PokazCaleDrzewo(std::move(wynik.Drzewo), std::move(wynik.Pominiete));
}

void Wyszukiwanie::WyczyszczonoPole() {
    // Only a search's result needs undoing; the whole tree stays as it is.
    if (!drzewo_.Fraza().isEmpty())
        BtnPokazWszystkieClick();
}

// Returns true only for a search that ran to its end without being cancelled; wynik is to be used
// only then. The caller waits here while the local loop keeps the window painting.
bool Wyszukiwanie::Szukaj(const ZapytanieSzukania& z, bool zPostepem, WynikSzukania& wynik) {
    trwa_ = true;
    przerwij_ = false;
    zbadanych_ = 0;
    QEventLoop petla;
    QTimer zegar;
    if (zPostepem) {
        connect(&zegar, &QTimer::timeout, this, [this] { PokazPostep(zbadanych_); });
        zegar.start(OdstepPostepuMs);
    }
    // Until the search ends the window only paints; Escape (seen by eventFilter) cancels.
    qApp->installEventFilter(this);
    const QString folder = drzewo_.FolderPrzepisow();
    OpcjeSzukania opcje;
    // Called from within the search: it records the count and returns false to make the search
    // stop.
    opcje.Postep = [this](int n) {
        zbadanych_ = n;
        return !przerwij_;
    };
    std::atomic<bool> skonczone = false;
    // The thread works on this function's locals by reference, so it must be joined before they go
    // out of scope and before wynik is read.
    std::thread watek([&] {
        wynik = funkcja_(folder, z, opcje);
        skonczone = true;
        // Quitting is queued: if the search ends before exec() starts, the event waits and closes
        // the loop once it runs, where a direct quit would be lost.
        QMetaObject::invokeMethod(&petla, &QEventLoop::quit, Qt::QueuedConnection);
    });
    petla.exec();
    // The loop may also end because the program quits: then the search is cancelled.
    if (!skonczone)
        przerwij_ = true;
    watek.join();
    qApp->removeEventFilter(this);
    zegar.stop();
    if (zPostepem)
        PokazPostep(zbadanych_);
    trwa_ = false;
    return !przerwij_ && !wynik.Przerwany;
}

void Wyszukiwanie::PokazPostep(int zbadanych) {
    const int wszystkich = drzewo_.LiczbaWszystkich();
    // Rounds down to a multiple of 20, but shows the end exactly: out of 95 files, 47 gives 40 and
    // 95 gives 95.
    const int pozycja = zbadanych >= wszystkich ? wszystkich : zbadanych - zbadanych % KrokPostepu;
    if (pozycja != postep_.value() && pozycja >= 0)
        postep_.setValue(pozycja);
}

// Installed on the whole application, so it sees events for other objects too; returning true
// keeps an event from its receiver.
bool Wyszukiwanie::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (!trwa_)
        return QObject::eventFilter(obiekt, zdarzenie);
    if (zdarzenie->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(zdarzenie)->key() == Qt::Key_Escape) {
        przerwij_ = true;
        return true;
    }
    // Closing the window ends the search; the tree stays as it was.
    if (zdarzenie->type() == QEvent::Close && obiekt == &okno_)
        przerwij_ = true;
    // Kinds for which ZdarzenieUzytkownika answers true are swallowed during the search, the rest
    // pass through.
    return ZdarzenieUzytkownika(zdarzenie->type());
}

// Runs when typing pauses. An empty phrase starts nothing and leaves earlier jobs alone.
void Wyszukiwanie::SzukajPodczasPisania() {
    const ZapytanieSzukania z = Zapytanie();
    if (trwa_ || z.Fraza.isEmpty() || !straznik_.MoznaOpuscic())
        return;
    PorzucWTle();
    auto zadanie = std::make_unique<ZadanieWTle>();
    ZadanieWTle* const zz = zadanie.get();
    // With numer_ at 4, PorzucWTle makes it 5 and this job gets 6, so results of earlier jobs no
    // longer match.
    zz->Numer = ++numer_;
    const QString folder = drzewo_.FolderPrzepisow();
    // The query and folder are copied into the thread. The zz pointer stays valid when the
    // unique_ptr moves into zadania_, and the job is erased only after its thread is joined.
    zz->Watek = std::thread([this, zz, z, folder] {
        OpcjeSzukania opcje;
        opcje.Postep = [zz](int) { return !zz->Przerwij; };
        WynikSzukania wynik = funkcja_(folder, z, opcje);
        QMetaObject::invokeMethod(
            this,
            [this, numer = zz->Numer, w = std::move(wynik), fraza = z.Fraza]() mutable {
                ZakonczoneWTle(numer, std::move(w), fraza);
            },
            Qt::QueuedConnection);
    });
    zadania_.push_back(std::move(zadanie));
}

// Does not wait: each thread stops when its search next reports progress, and stays in zadania_
// until ZakonczoneWTle or the destructor joins it.
void Wyszukiwanie::PorzucWTle() {
    ++numer_;
    for (auto& z : zadania_)
        z->Przerwij = true;
}

void Wyszukiwanie::ZakonczoneWTle(quint64 numer, WynikSzukania wynik, const QString& fraza) {
    // The thread has ended its work: it is joined here, on the window's thread.
    for (auto it = zadania_.begin(); it != zadania_.end(); ++it) {
        if ((*it)->Numer == numer) {
            (*it)->Watek.join();
            // Erasing destroys the thread object, which is allowed only after the join; the loop
            // ends at once because the iterator is no longer valid.
            zadania_.erase(it);
            break;
        }
    }
    // The field may have been cleared or set meanwhile without a key typed.
    if (numer != numer_ || trwa_ || wynik.Przerwany || pasek_.Fraza() != fraza)
        return;
    // Reached only by the newest job, with its phrase still in the field and no button search
    // running.
    drzewo_.PokazDrzewo(std::move(wynik.Drzewo), fraza, true, std::move(wynik.Pominiete));
}
