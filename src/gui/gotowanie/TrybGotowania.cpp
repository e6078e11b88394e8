/*
 * Runs the cooking mode for a main window: opens and closes the OknoGotowania, keeps the screen
 * from blanking meanwhile, and owns the timers and the clock that drives them. Timers belong to
 * this object and not to the cooking window, so they go on counting after the mode ends. A timer
 * asked for in the window comes to Uruchom and enters Minutniki; when its time is up, Zakonczyl
 * plays the sound and notifies the desktop.
 */
#include "gotowanie/TrybGotowania.h"

#include "UslugiPulpitu.h"
#include "gotowanie/CzasWTekscie.h"
#include "gotowanie/Minutniki.h"
#include "gotowanie/OknoGotowania.h"
#include "gotowanie/PasekMinutnikow.h"
#include "teksty/Komunikaty.h"

#include <QScreen>
#include <QSoundEffect>
#include <QTimer>
#include <QWidget>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

} // namespace

// The main window is the parent, so this object goes with it. Without services passed in, the
// system's own are used.
TrybGotowania::TrybGotowania(QWidget& okno, std::unique_ptr<UslugiPulpitu> uslugi)
    : QObject(&okno), okno_(okno),
      uslugi_(uslugi ? std::move(uslugi) : UslugiPulpituSystemowe()),
      minutniki_(new Minutniki(this)), tik_(new QTimer(this)) {
    setObjectName(QStringLiteral("TrybGotowania"));
    tik_->setInterval(OdstepTiku);
    // Connected before any strip's Odswiez. Qt calls slots in the order of connection, so the
    // timers move on first and the strips then show the new state.
    connect(tik_, &QTimer::timeout, minutniki_, &Minutniki::Tik);
    connect(minutniki_, &Minutniki::Zakonczyl, this, &TrybGotowania::Zakonczyl);
    // The clock ticks only while a timer counts.
    connect(minutniki_, &Minutniki::Zmieniono, this, [this] {
        if (minutniki_->Odliczajace() > 0)
            tik_->start();
        else
            tik_->stop();
    });
}

TrybGotowania::~TrybGotowania() {
    if (wstrzymanie_)
        uslugi_->PrzywrocWygaszanie(*wstrzymanie_);
    // The cooking window has no parent and must be deleted here. It goes before minutniki_, a
    // child removed later by QObject's destructor, because its strip refers to them.
    delete widok_;
}

// Pass a real object, as null is not replaced here, and swap only while the mode is off: a
// blanking hold is given back to whichever services are set at that time.
void TrybGotowania::UstawUslugi(std::unique_ptr<UslugiPulpitu> uslugi) {
    uslugi_ = std::move(uslugi);
}

// The strip belongs to rodzic. Its time left moves only through the connection made here.
PasekMinutnikow* TrybGotowania::UtworzPasek(QWidget* rodzic) {
    auto* pasek = new PasekMinutnikow(*minutniki_, rodzic);
    connect(tik_, &QTimer::timeout, pasek, &PasekMinutnikow::Odswiez);
    return pasek;
}

// Called while the mode is on, it replaces the window but keeps the blanking hold and the timers.
void TrybGotowania::Wlacz(const QString& nazwa, const RecipeData& dane, double czynnik,
                          int powiekszenie) {
    if (widok_) {
        widok_->hide();
        widok_->deleteLater();
    }
    // Timers started from now on carry this name; those already running keep the one they were
    // added with.
    przepis_ = nazwa;
    auto* widok = new OknoGotowania(nazwa, UlozPlanGotowania(dane, czynnik), powiekszenie,
                                    *minutniki_);
    widok_ = widok;
    connect(widok, &OknoGotowania::Zakoncz, this, &TrybGotowania::Wylacz);
    connect(widok, &OknoGotowania::UruchomMinutnik, this, &TrybGotowania::Uruchom);
    // The strip in the mode counts with the others.
    if (auto* pasek = widok->findChild<PasekMinutnikow*>())
        connect(tik_, &QTimer::timeout, pasek, &PasekMinutnikow::Odswiez);
    // On the screen the window is on, all of it.
    if (QScreen* ekran = okno_.screen()) {
        widok->setScreen(ekran);
        widok->setGeometry(ekran->geometry());
    }
    widok->showFullScreen();
    widok->raise();
    widok->activateWindow();

    // One request covers the whole stay in the mode. After a refusal uwaga_ keeps the note, so a
    // replaced window shows it again without asking the desktop twice.
    if (!wstrzymanie_ && uwaga_.isEmpty()) {
        wstrzymanie_ = uslugi_->WstrzymajWygaszanie(T(u"Tryb gotowania: przepis na ekranie"));
        if (!wstrzymanie_) {
            uwaga_ =
                T(u"Ekran może się wygasić: pulpit nie odpowiada na prośbę o jego podtrzymanie.");
            widok->UstawUwage(uwaga_);
            Q_EMIT Stan(uwaga_);
        }
    } else if (!uwaga_.isEmpty()) {
        widok->UstawUwage(uwaga_);
    }
    Q_EMIT ZmienionoWlaczenie(true);
}

void TrybGotowania::Wylacz() {
    if (!widok_)
        return;
    OknoGotowania* widok = widok_;
    // Cleared first, so a second request to leave returns at the check above.
    widok_ = nullptr;
    widok->hide();
    // Deferred, as this usually runs inside a signal sent by that very window.
    widok->deleteLater();
    if (wstrzymanie_) {
        uslugi_->PrzywrocWygaszanie(*wstrzymanie_);
        wstrzymanie_.reset();
    }
    // Forgets a refusal, so the next entry asks the desktop again.
    uwaga_.clear();
    okno_.activateWindow();
    Q_EMIT ZmienionoWlaczenie(false);
}

// The window knows the phrase, the time and the step; the recipe's name is added here from
// przepis_.
void TrybGotowania::Uruchom(const QString& fraza, int sekundy, int krok) {
    minutniki_->Dodaj(fraza, sekundy, przepis_, krok);
    Q_EMIT Stan(T(u"Minutnik %1 uruchomiony (%2, krok %3).")
                    .arg(ZapisCzasu(sekundy), przepis_)
                    .arg(krok));
}

void TrybGotowania::Zakonczyl(int id) {
    // The signal brings just an id, and the timer may be off the list by now.
    const Minutniki::Minutnik* m = minutniki_->Znajdz(id);
    if (!m)
        return;
    // The sound is made when the first timer finishes and reused after that; each alarm plays
    // three times.
    if (!dzwiek_) {
        dzwiek_ = new QSoundEffect(this);
        dzwiek_->setSource(QUrl(QStringLiteral("qrc:/dzwieki/minutnik.wav")));
        dzwiek_->setLoopCount(3);
    }
    dzwiek_->play();
    const QString tytul = T(u"Czas minął: ") + m->Fraza;
    const QString tresc = T(u"%1, krok %2").arg(m->Przepis).arg(m->Krok);
    uslugi_->Powiadom(tytul, tresc);
    Q_EMIT Stan(tytul + QStringLiteral(" – ") + tresc);
}

// True means the program may close. With timers counting, only a plain yes allows it; every other
// answer keeps the program open.
bool TrybGotowania::MoznaZamknac() {
    const int ile = minutniki_->Odliczajace();
    if (ile == 0)
        return true;
    const QString tekst =
        ile == 1 ? T(u"Minutnik wciąż odlicza. Zamknąć program i przerwać go?")
                 : T(u"Minutniki wciąż odliczają (%1). Zamknąć program i przerwać je?").arg(ile);
    return KomunikatPrzyciski(rkPytanie, tekst, QStringLiteral("Pytanie"), {mrYes, mrNo}) == mrYes;
}
