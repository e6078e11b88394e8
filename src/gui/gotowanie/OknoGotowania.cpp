/*
 * Builds the full-screen cooking view once, in the constructor, and afterwards only swaps its
 * contents. Keys, buttons and the step methods lead to PokazKrok, which clamps the index, refills
 * the labels from plan_, replaces the timer buttons, sizes the type and has Oglos tell the screen
 * reader. krok_ is the shared position; a plan without steps leaves it at 0 with nothing behind
 * it, so code that indexes plan_.Kroki checks the count first. Leaving and starting a timer go out
 * as signals, and the window neither closes nor deletes itself.
 */
#include "gotowanie/OknoGotowania.h"

#include "gotowanie/CzasWTekscie.h"
#include "gotowanie/PasekMinutnikow.h"
#include "kontrolki/NazwyDostepnosci.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Reads up to the terminating zero, so it takes whole u"" literals, which carry the Polish
// letters.
QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// Plain text is the default here so that recipe names and ingredients show literally, even if they
// hold characters such as < or &. A label that needs markup must switch the format itself, as
// lbKrok_ does.
QLabel* Etykieta(const char* nazwa, QWidget* rodzic) {
    auto* l = new QLabel(rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// The order matters towards the end: UstawCzcionki and PokazKrok touch nearly every widget, so
// they may run only when all of them, pasek_ included, exist.
OknoGotowania::OknoGotowania(const QString& przepis, PlanGotowania plan, int powiekszenie,
                             Minutniki& minutniki, QWidget* rodzic)
    : QWidget(rodzic, Qt::Window), plan_(std::move(plan)),
      powiekszenie_(powiekszenie) {
    setObjectName(QStringLiteral("OknoGotowania"));
    setWindowTitle(T(u"Tryb gotowania – ") + przepis);
    setAccessibleName(T(u"Tryb gotowania: ") + przepis);
    // Closing must not delete the window: closeEvent refuses the close, and TrybGotowania::Wylacz
    // hides and deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Light, calm and high in contrast: read from a step away.
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0xFF, 0xF8, 0xEC));
    paleta.setColor(QPalette::WindowText, QColor(0x21, 0x1A, 0x12));
    setPalette(paleta);
    setAutoFillBackground(true);

    lbPrzepis_ = Etykieta("LbPrzepis", this);
    lbPrzepis_->setText(przepis);
    lbSekcja_ = Etykieta("LbSekcja", this);
    lbPostep_ = Etykieta("LbPostep", this);
    // Keeps a text such as "Krok 3 z 9" on one line while the title beside it takes the stretch.
    lbPostep_->setWordWrap(false);
    lbPostep_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    lbKrok_ = Etykieta("LbKrok", this);
    // PokazKrok puts the step's Html here, so this label leaves the plain text set by Etykieta.
    lbKrok_->setTextFormat(Qt::RichText);
    lbKrok_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbKrok_->setTextInteractionFlags(Qt::NoTextInteraction);
    // Has to follow setTextInteractionFlags, which resets the focus policy of a QLabel to NoFocus
    // when no interaction is allowed. Without focus on the label the constructor and
    // PrzelaczSkladniki could not put the keyboard back on the step.
    lbKrok_->setFocusPolicy(Qt::StrongFocus);
    przewijanieKroku_ = new QScrollArea(this);
    przewijanieKroku_->setObjectName(QStringLiteral("PrzewijanieKroku"));
    przewijanieKroku_->setWidget(lbKrok_);
    przewijanieKroku_->setWidgetResizable(true);
    przewijanieKroku_->setFrameShape(QFrame::NoFrame);
    // The scroll area stays out of the focus chain, so that Tab stops at the step itself and not
    // at its frame.
    przewijanieKroku_->setFocusPolicy(Qt::NoFocus);
    przewijanieKroku_->viewport()->setAutoFillBackground(false);
    // Must come after setWidget, which turns the background fill of the widget on. With both fills
    // off, the window's own colour shows behind the step.
    lbKrok_->setAutoFillBackground(false);

    lbNastepny_ = Etykieta("LbNastepny", this);
    // A copy of the window's palette, so only the text colour differs for the next step's line.
    QPalette szary = paleta;
    szary.setColor(QPalette::WindowText, QColor(0x5C, 0x50, 0x44));
    lbNastepny_->setPalette(szary);

    minutnikiKroku_ = new QWidget(this);
    minutnikiKroku_->setObjectName(QStringLiteral("MinutnikiKroku"));
    auto* ukladMinutnikow = new QHBoxLayout(minutnikiKroku_);
    ukladMinutnikow->setContentsMargins(0, 0, 0, 0);
    // The stretch stays the last item of this row; PokazKrok inserts its buttons at count() - 1,
    // just before it.
    ukladMinutnikow->addStretch();

    // Beside the step: its ingredients, or the whole list.
    prawa_ = new QStackedWidget(this);
    prawa_->setObjectName(QStringLiteral("PanelSkladnikow"));
    auto* skladnikiKroku = new QWidget(prawa_);
    auto* uk = new QVBoxLayout(skladnikiKroku);
    uk->setContentsMargins(0, 0, 0, 0);
    lbTytulSkladnikow_ = Etykieta("LbTytulSkladnikow", skladnikiKroku);
    lbTytulSkladnikow_->setText(T(u"Składniki tego kroku"));
    lbSkladnikiKroku_ = Etykieta("LbSkladnikiKroku", skladnikiKroku);
    lbSkladnikiKroku_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    uk->addWidget(lbTytulSkladnikow_);
    uk->addWidget(lbSkladnikiKroku_, 1);
    // First page, index 0: the ingredients of the step. PrzelaczSkladniki relies on this order of
    // the pages.
    prawa_->addWidget(skladnikiKroku);

    auto* przewijanieListy = new QScrollArea(prawa_);
    przewijanieListy->setObjectName(QStringLiteral("PrzewijanieSkladnikow"));
    przewijanieListy->setWidgetResizable(true);
    przewijanieListy->setFrameShape(QFrame::NoFrame);
    listaSkladnikow_ = new QWidget(przewijanieListy);
    listaSkladnikow_->setObjectName(QStringLiteral("ListaSkladnikow"));
    auto* ul = new QVBoxLayout(listaSkladnikow_);
    auto* tytulListy = Etykieta("LbWszystkieSkladniki", listaSkladnikow_);
    tytulListy->setText(T(u"Wszystkie składniki"));
    QFont gruba = tytulListy->font();
    // Only the weight is set on this font, so the size still comes from listaSkladnikow_, which
    // UstawCzcionki resizes. The same holds for the headings below.
    gruba.setBold(true);
    tytulListy->setFont(gruba);
    ul->addWidget(tytulListy);
    for (const PlanGotowania::Skladnik& s : plan_.Skladniki) {
        if (s.Naglowek) {
            auto* n = Etykieta("LbNaglowekSkladnikow", listaSkladnikow_);
            n->setText(s.Tekst);
            QFont f = n->font();
            f.setBold(true);
            n->setFont(f);
            ul->addWidget(n);
            // Headings get no check box and stay out of pola_, so the focus goes to a real
            // ingredient when the list opens.
            continue;
        }
        // Ticked as they go into the pot; the ticks last while the mode is open.
        auto* pole = new QCheckBox(s.Tekst, listaSkladnikow_);
        pole->setObjectName(QStringLiteral("PoleSkladnika"));
        pola_.push_back(pole);
        ul->addWidget(pole);
    }
    ul->addStretch();
    przewijanieListy->setWidget(listaSkladnikow_);
    // Second page, index 1: the whole list. It is filled once and never rebuilt, which is why
    // ticks survive a change of step or page.
    prawa_->addWidget(przewijanieListy);

    btnWstecz_ = new QPushButton(T(u"← Wstecz"), this);
    btnWstecz_->setObjectName(QStringLiteral("BtnWstecz"));
    btnWstecz_->setAccessibleName(T(u"Poprzedni krok"));
    btnDalej_ = new QPushButton(T(u"Dalej →"), this);
    btnDalej_->setObjectName(QStringLiteral("BtnDalej"));
    btnDalej_->setAccessibleName(T(u"Następny krok"));
    btnSkladniki_ = new QPushButton(T(u"Wszystkie składniki (S)"), this);
    btnSkladniki_->setObjectName(QStringLiteral("BtnSkladniki"));
    btnSkladniki_->setAccessibleName(T(u"Wszystkie składniki"));
    btnZakoncz_ = new QPushButton(T(u"Zakończ (Esc)"), this);
    btnZakoncz_->setObjectName(QStringLiteral("BtnZakoncz"));
    btnZakoncz_->setAccessibleName(T(u"Zakończ tryb gotowania"));
    // A click leaves the focus on the step, so that Space goes on to the next one.
    for (QPushButton* b : {btnWstecz_, btnDalej_, btnSkladniki_, btnZakoncz_}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
    }
    connect(btnWstecz_, &QPushButton::clicked, this, &OknoGotowania::Poprzedni);
    connect(btnDalej_, &QPushButton::clicked, this, &OknoGotowania::Nastepny);
    connect(btnSkladniki_, &QPushButton::clicked, this, &OknoGotowania::PrzelaczSkladniki);
    connect(btnZakoncz_, &QPushButton::clicked, this, &OknoGotowania::Zakoncz);

    lbUwaga_ = Etykieta("LbUwaga", this);
    // Hidden until UstawUwage brings a text that is not empty.
    lbUwaga_->hide();
    // Works on the timers passed in, so timers started before this window opened appear in it too.
    // TrybGotowania finds this strip with findChild and connects it to its clock.
    pasek_ = new PasekMinutnikow(minutniki, this);

    auto* gora = new QHBoxLayout;
    auto* tytuly = new QVBoxLayout;
    tytuly->addWidget(lbPrzepis_);
    tytuly->addWidget(lbSekcja_);
    gora->addLayout(tytuly, 1);
    gora->addWidget(lbPostep_);

    auto* lewa = new QVBoxLayout;
    lewa->addWidget(przewijanieKroku_, 1);
    lewa->addWidget(minutnikiKroku_);
    lewa->addWidget(lbNastepny_);
    auto* srodek = new QHBoxLayout;
    srodek->setSpacing(32);
    // The step and the ingredients share the width about seven to three.
    srodek->addLayout(lewa, 7);
    srodek->addWidget(prawa_, 3);

    auto* dol = new QHBoxLayout;
    dol->addWidget(btnWstecz_);
    dol->addWidget(btnDalej_);
    dol->addStretch();
    dol->addWidget(lbUwaga_, 1);
    dol->addWidget(btnSkladniki_);
    dol->addWidget(btnZakoncz_);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(40, 24, 40, 20);
    uklad->setSpacing(14);
    uklad->addLayout(gora);
    uklad->addLayout(srodek, 1);
    uklad->addWidget(pasek_);
    uklad->addLayout(dol);

    // The keys of a kitchen: arrows, Space and the page keys move, T starts the first timer,
    // S shows every ingredient, Esc leaves.
    Akcja("acKrokDalej", T(u"Następny krok"),
          {Qt::Key_Right, Qt::Key_PageDown}, &OknoGotowania::Nastepny);
    // Space has an action apart from the arrows because its handler looks at the focus first; the
    // other keys move whatever has it.
    Akcja("acKrokSpacja", T(u"Następny krok"), {Qt::Key_Space}, &OknoGotowania::SpacjaLubDalej);
    Akcja("acKrokWstecz", T(u"Poprzedni krok"), {Qt::Key_Left, Qt::Key_PageUp},
          &OknoGotowania::Poprzedni);
    Akcja("acKrokPierwszy", T(u"Pierwszy krok"), {Qt::Key_Home}, &OknoGotowania::Pierwszy);
    Akcja("acKrokOstatni", T(u"Ostatni krok"), {Qt::Key_End}, &OknoGotowania::Ostatni);
    Akcja("acMinutnik", T(u"Uruchom minutnik kroku"), {Qt::Key_T},
          &OknoGotowania::PierwszyMinutnik);
    Akcja("acSkladniki", T(u"Wszystkie składniki"), {Qt::Key_S},
          &OknoGotowania::PrzelaczSkladniki);
    // Triggers the signal itself, so the keys take the same way out as the button and closeEvent.
    Akcja("acZakonczGotowanie", T(u"Zakończ tryb gotowania"), {Qt::Key_Escape, Qt::Key_F9},
          &OknoGotowania::Zakoncz);

    UzupelnijNazwyDostepnosci(this);
    // PokazKrok returns before its own sizing when there are no steps, so this call is what sizes
    // the type of an empty recipe.
    UstawCzcionki();
    // krok_ starts at -1, so index 0 counts as a change and the first step gets drawn.
    PokazKrok(0);
    lbKrok_->setFocus();
}

// Makes one action with its shortcuts and ties it to a member of this class. The member may also
// be a signal, as with Zakoncz, which is then passed on to the owner.
void OknoGotowania::Akcja(const char* nazwa, const QString& tekst,
                          const QList<QKeySequence>& klawisze, void (OknoGotowania::*co)()) {
    auto* a = new QAction(tekst, this);
    a->setObjectName(QString::fromLatin1(nazwa));
    a->setShortcuts(klawisze);
    a->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only once its action belongs to a widget; together with the window context
    // the keys then act whichever child has the focus.
    addAction(a);
    connect(a, &QAction::triggered, this, co);
}

// Accepts an index outside the range, so the callers need no checks: with 9 steps, Nastepny on the
// last asks for 9, gets 8 and returns as nothing changed. Ostatni on an empty plan asks for -1 and
// ends in the branch without steps.
void OknoGotowania::PokazKrok(int indeks) {
    const int n = LiczbaKrokow();
    // Has to precede the clamp, whose upper bound would be -1 here, below the lower one.
    if (n == 0) {
        krok_ = 0;
        lbPostep_->setText(T(u"Brak kroków"));
        lbKrok_->setText(T(u"Przepis nie ma opisanego sposobu przygotowania."));
        lbNastepny_->clear();
        lbSekcja_->hide();
        lbSkladnikiKroku_->clear();
        btnWstecz_->setEnabled(false);
        btnDalej_->setEnabled(false);
        Oglos();
        return;
    }
    indeks = std::clamp(indeks, 0, n - 1);
    // Holding a key at either end stops here, so the timer buttons are not rebuilt and the step is
    // not announced again.
    if (indeks == krok_)
        return;
    krok_ = indeks;
    const PlanGotowania::Krok& k = plan_.Kroki[static_cast<std::size_t>(indeks)];
    // People count from one: index 2 of 9 reads "Krok 3 z 9".
    lbPostep_->setText(QStringLiteral("Krok %1 z %2").arg(indeks + 1).arg(n));
    lbSekcja_->setText(k.Tresc.Sekcja);
    lbSekcja_->setVisible(!k.Tresc.Sekcja.isEmpty());
    lbKrok_->setText(k.Tresc.Html);
    // Goes back to the top, as the step before may have been scrolled down.
    przewijanieKroku_->ensureVisible(0, 0);
    if (indeks + 1 < n) {
        // Takes the text up to the first line break, so a long next step gives just its first
        // line.
        const QString nastepny =
            plan_.Kroki[static_cast<std::size_t>(indeks + 1)].Tresc.Tekst.section(QLatin1Char('\n'), 0, 0);
        lbNastepny_->setText(T(u"Następnie: ") + nastepny);
    } else {
        lbNastepny_->setText(T(u"To ostatni krok."));
    }
    const QStringList skladniki = plan_.SkladnikiKroku(k);
    // The bullet before the first item is added by hand and the separator brings the rest: two
    // items read "• a", then "• b" on the next line.
    lbSkladnikiKroku_->setText(skladniki.isEmpty()
                                   ? T(u"Ten krok nie wymienia składników.")
                                   : T(u"• ") + skladniki.join(T(u"\n• ")));
    lbSkladnikiKroku_->setAccessibleName(T(u"Składniki tego kroku: ") +
                                         (skladniki.isEmpty() ? T(u"brak") : skladniki.join(T(u", "))));

    // A button per time the step names; a range offers both ends.
    for (QPushButton* b : przyciskiMinutnikow_)
        b->deleteLater();
    // Drops the pointers at once, while the old buttons wait for the event loop to delete them and
    // stay in the row until then.
    przyciskiMinutnikow_.clear();
    auto* uklad = static_cast<QHBoxLayout*>(minutnikiKroku_->layout());
    for (const CzasWTekscie& c : k.Minutniki) {
        // With Sekundy 600 and DoSekund 720 the loop runs twice and makes two buttons; a single
        // time gives one.
        for (int sekundy : c.Zakres() ? std::vector<int>{c.Sekundy, c.DoSekund}
                                      : std::vector<int>{c.Sekundy}) {
            auto* b = new QPushButton(QStringLiteral("Minutnik ") + ZapisCzasu(sekundy),
                                      minutnikiKroku_);
            b->setObjectName(QStringLiteral("BtnMinutnik"));
            b->setAutoDefault(false);
            b->setFocusPolicy(Qt::TabFocus);
            b->setAccessibleName(QStringLiteral("Minutnik ") + ZapisCzasu(sekundy) +
                                 QStringLiteral(": ") + c.Fraza);
            b->setToolTip(c.Fraza);
            // The phrase, the seconds and the step number are copied into the click handler, since
            // the loop variables are gone by the time of the click.
            const QString fraza = c.Fraza;
            const int nr = k.Nr;
            connect(b, &QPushButton::clicked, this,
                    [this, fraza, sekundy, nr] { Q_EMIT UruchomMinutnik(fraza, sekundy, nr); });
            uklad->insertWidget(uklad->count() - 1, b);
            przyciskiMinutnikow_.push_back(b);
        }
    }
    // The row gives up its space when the step names no time.
    minutnikiKroku_->setVisible(!przyciskiMinutnikow_.empty());
    btnWstecz_->setEnabled(indeks > 0);
    btnDalej_->setEnabled(indeks + 1 < n);
    UstawCzcionki();
    Oglos();
}

// Called at the end of PokazKrok, once the labels hold the new step, because it reads the place
// from lbPostep_. Without steps it describes the step by the message shown in lbKrok_.
void OknoGotowania::Oglos() {
    // The step's text goes to the screen reader with its place in the recipe.
    lbKrok_->setAccessibleName(lbPostep_->text());
    lbKrok_->setAccessibleDescription(LiczbaKrokow() > 0
                                          ? plan_.Kroki[static_cast<std::size_t>(krok_)].Tresc.Tekst
                                          : lbKrok_->text());
    // Both texts are set by now, so a reader that asks back on either event gets the new step.
    QAccessibleEvent nazwa(lbKrok_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nazwa);
    QAccessibleEvent opis(lbKrok_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&opis);
}

void OknoGotowania::PrzelaczSkladniki() {
    // True when the switch goes to the whole list; the button then names the way back.
    const bool lista = prawa_->currentIndex() == 0;
    prawa_->setCurrentIndex(lista ? 1 : 0);
    btnSkladniki_->setText(lista ? T(u"Składniki kroku (S)") : T(u"Wszystkie składniki (S)"));
    btnSkladniki_->setAccessibleName(lista ? T(u"Składniki kroku") : T(u"Wszystkie składniki"));
    // The focus follows the page: to the first check box, or back to the step so that Space moves
    // on again. A list without check boxes leaves the focus alone.
    if (lista && !pola_.empty())
        pola_.front()->setFocus();
    else if (!lista)
        lbKrok_->setFocus();
}

// An empty text hides the note.
void OknoGotowania::UstawUwage(const QString& tekst) {
    lbUwaga_->setText(tekst);
    lbUwaga_->setAccessibleName(tekst);
    lbUwaga_->setVisible(!tekst.isEmpty());
}

void OknoGotowania::PierwszyMinutnik() {
    // krok_ is 0 even without steps, so the count has to be checked before indexing.
    if (LiczbaKrokow() == 0)
        return;
    const PlanGotowania::Krok& k = plan_.Kroki[static_cast<std::size_t>(krok_)];
    // Only the first time of the step, and of a range its first end: 600 to 720 seconds starts
    // 600.
    if (!k.Minutniki.empty())
        Q_EMIT UruchomMinutnik(k.Minutniki.front().Fraza, k.Minutniki.front().Sekundy, k.Nr);
}

// The shortcut covers the whole window and takes Space before the focused widget sees it, so the
// press is handed back to a button here.
void OknoGotowania::SpacjaLubDalej() {
    // Space keeps its meaning on a check box or a button the person moved to.
    if (auto* przycisk = qobject_cast<QAbstractButton*>(focusWidget())) {
        przycisk->click();
        return;
    }
    Nastepny();
}

// Refusing the close keeps the window alive while the signal runs. Wylacz then hides it instead of
// closing it, so this handler is not entered again.
void OknoGotowania::closeEvent(QCloseEvent* zdarzenie) {
    // The owner ends the mode and takes the window down.
    zdarzenie->ignore();
    Q_EMIT Zakoncz();
}

void OknoGotowania::resizeEvent(QResizeEvent* zdarzenie) {
    QWidget::resizeEvent(zdarzenie);
    // The type depends on the height, so each new size needs it worked out again.
    UstawCzcionki();
}

void OknoGotowania::UstawCzcionki() {
    // Read from across the kitchen: the step's type follows the screen's height and the
    // reading page's zoom.
    const int wysokosc = height() > 100 ? height() : 800;
    // At 1080 pixels and 125 per cent: 1080 / 22 is 49, and 49 * 125 / 100 is 61. The other sizes
    // are fractions of this one, so at 61 the title gets 42 and the buttons 27.
    const int krok = std::max(16, wysokosc / 22 * powiekszenie_ / 100);
    const auto ustaw = [](QWidget* w, int piksele, bool gruba) {
        QFont f = w->font();
        // Keeps small labels legible: at the least step size of 16, 9/20 would give 7, and 11 is
        // used.
        f.setPixelSize(std::max(11, piksele));
        f.setBold(gruba);
        w->setFont(f);
    };
    ustaw(lbKrok_, krok, false);
    ustaw(lbPrzepis_, krok * 7 / 10, true);
    ustaw(lbSekcja_, krok * 11 / 20, false);
    ustaw(lbPostep_, krok * 7 / 10, true);
    ustaw(lbNastepny_, krok * 11 / 20, false);
    ustaw(lbTytulSkladnikow_, krok * 11 / 20, true);
    ustaw(lbSkladnikiKroku_, krok * 13 / 20, false);
    ustaw(listaSkladnikow_, krok * 11 / 20, false);
    for (QWidget* w : {static_cast<QWidget*>(btnWstecz_), static_cast<QWidget*>(btnDalej_),
                       static_cast<QWidget*>(btnSkladniki_), static_cast<QWidget*>(btnZakoncz_),
                       static_cast<QWidget*>(lbUwaga_), minutnikiKroku_})
        ustaw(w, krok * 9 / 20, false);
    // The strip has its own lower limit of 12 and passes the size on to its boxes by font
    // inheritance.
    pasek_->UstawWielkosc(std::max(12, krok * 9 / 20));
}
