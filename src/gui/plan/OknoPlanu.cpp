/*
 * Shows one week of the store's plan as a grid of list cells and turns clicks, drags and dialog
 * answers into calls on the store. Nothing here edits the plan's data itself: the store's
 * Zmieniono signal leads to UtworzSiatke, which remakes the widgets only when the meal rows differ
 * and then lets Wypelnij refill the cells. Wypelnij relies on pokazane_, dni_, wiersze_ and
 * komorki_ matching each other, so it is reached through UtworzSiatke. Questions to the user go
 * through replaceable function members, where an empty answer means the user cancelled and nothing
 * is changed.
 */
#include "plan/OknoPlanu.h"

#include "plan/DrukPlanu.h"
#include "plan/KalendarzPlanu.h"
#include "plan/KomorkaPlanu.h"
#include "plan/MagazynPlanu.h"
#include "plan/TydzienPlanu.h"
#include "pliki/ZapisAtomowy.h"
#include "przepisy/PlikPrzepisu.h"
#include "skalowanie/SkalowaniePrzepisu.h"
#include "teksty/Komunikaty.h"
#include "ustawienia/ModelUstawien.h"
#include "zakupy/BudowaListyZakupow.h"

#include <QDateEdit>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Takes UTF-16 literals, so Polish letters and arrows reach QString without any 8-bit decoding.
// The length is found from the terminating zero.
QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// The 'g' format with ten significant digits drops trailing zeros, and the Polish locale writes a
// decimal comma: 2.0 gives "2" and 2.5 gives "2,5".
QString Liczba(double x) {
    return QLocale(QLocale::Polish, QLocale::Poland).toString(x, 'g', 10);
}

// A text under three characters, such as an arrow, tells a screen reader nothing, so the tooltip
// becomes the accessible name. Longer texts serve themselves, without the '&' that marks the
// shortcut letter. The parent owns the button.
QPushButton* Przycisk(const QString& tekst, const char* nazwa, const QString& podpowiedz,
                      QWidget* rodzic) {
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setToolTip(podpowiedz);
    b->setAccessibleName(tekst.isEmpty() || tekst.size() < 3 ? podpowiedz : QString(tekst).remove(QLatin1Char('&')));
    return b;
}

// Runs modally on a stack dialog that owns its fields, so both dates must be read before
// returning. Cancel gives nullopt.
std::optional<std::pair<QDate, QDate>> ZapytajODniDialogiem(QWidget* rodzic, const QString& tytul,
                                                          const QDate& od, const QDate& doDnia) {
    QDialog dialog(rodzic);
    dialog.setObjectName(QStringLiteral("DialogDniPlanu"));
    dialog.setWindowTitle(tytul);
    auto* pola = new QFormLayout(&dialog);
    auto* edOd = new QDateEdit(od, &dialog);
    auto* edDo = new QDateEdit(doDnia, &dialog);
    for (QDateEdit* e : {edOd, edDo}) {
        e->setCalendarPopup(true);
        e->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
        e->setDisplayFormat(QStringLiteral("dddd, d MMMM yyyy"));
    }
    edOd->setObjectName(QStringLiteral("EditOdDnia"));
    edOd->setAccessibleName(T(u"Od dnia"));
    edDo->setObjectName(QStringLiteral("EditDoDnia"));
    edDo->setAccessibleName(T(u"Do dnia"));
    pola->addRow(T(u"&Od dnia:"), edOd);
    pola->addRow(T(u"&Do dnia:"), edDo);
    auto* przyciski = new QDialogButtonBox(&dialog);
    przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    przyciski->addButton(T(u"Anuluj"), QDialogButtonBox::RejectRole);
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    pola->addRow(przyciski);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The fields do not restrict each other, so the days may come in reverse: from 12 May to 8 May
    // is returned as 8 May to 12 May. Callers can count on first <= second.
    return std::pair{std::min(edOd->date(), edDo->date()), std::max(edOd->date(), edDo->date())};
}

} // namespace

// Keeps references to the store and the settings, so both must outlive the window. Qt::Window
// makes it a top-level window even though it has a parent.
OknoPlanu::OknoPlanu(MagazynPlanu& magazyn, ModelUstawien& ustawienia, QWidget* rodzic)
    : QWidget(rodzic, Qt::Window), magazyn_(magazyn), ustawienia_(ustawienia) {
    setObjectName(QStringLiteral("OknoPlanu"));
    setWindowTitle(T(u"Plan posiłków"));
    resize(1000, 560);

    BtnPoprzedniTydzien = Przycisk(T(u"◀"), "BtnPoprzedniTydzien", T(u"Poprzedni tydzień"), this);
    BtnDzis = Przycisk(T(u"Dziś"), "BtnDzis", T(u"Bieżący tydzień"), this);
    BtnNastepnyTydzien = Przycisk(T(u"▶"), "BtnNastepnyTydzien", T(u"Następny tydzień"), this);
    LbTydzien = new QLabel(this);
    LbTydzien->setObjectName(QStringLiteral("LbTydzien"));
    QFont duza = LbTydzien->font();
    duza.setBold(true);
    duza.setPointSizeF(duza.pointSizeF() * 1.3);
    LbTydzien->setFont(duza);
    BtnZmienPorcje = Przycisk(T(u"Zmień porcje…"), "BtnZmienPorcje",
                              T(u"Zmień liczbę porcji wybranego posiłku (Enter)"), this);
    BtnUsunZPlanu = Przycisk(T(u"Usuń z planu"), "BtnUsunZPlanu",
                             T(u"Usuń wybrany posiłek z planu (Delete)"), this);
    BtnListaZPlanu = Przycisk(T(u"Lista zakupów z planu…"), "BtnListaZPlanu",
                              T(u"Dodaj przepisy wybranych dni do listy zakupów"), this);
    BtnEksportujKalendarz = Przycisk(T(u"Eksportuj do kalendarza…"), "BtnEksportujKalendarz",
                                     T(u"Zapisz posiłki wybranych dni jako plik kalendarza (.ics)"),
                                     this);
    BtnDrukujPlan = Przycisk(T(u"Drukuj plan"), "BtnDrukujPlan",
                             T(u"Drukuj pokazany tydzień na jednej stronie"), this);
    BtnPosilkiPlanu = Przycisk(T(u"Posiłki…"), "BtnPosilkiPlanu",
                               T(u"Posiłki dnia i ich godziny"), this);
    LbStanPlanu = new QLabel(this);
    LbStanPlanu->setObjectName(QStringLiteral("LbStanPlanu"));
    // The status line carries recipe and file names, which must appear as typed and not be read as
    // rich text.
    LbStanPlanu->setTextFormat(Qt::PlainText);

    auto* gora = new QHBoxLayout;
    gora->addWidget(BtnPoprzedniTydzien);
    gora->addWidget(BtnDzis);
    gora->addWidget(BtnNastepnyTydzien);
    gora->addSpacing(12);
    gora->addWidget(LbTydzien, 1);
    gora->addWidget(BtnPosilkiPlanu);
    pnlSiatkaPlanu = new QWidget(this);
    pnlSiatkaPlanu->setObjectName(QStringLiteral("pnlSiatkaPlanu"));
    siatka_ = new QGridLayout(pnlSiatkaPlanu);
    siatka_->setSpacing(4);
    auto* przewijanie = new QScrollArea(this);
    przewijanie->setObjectName(QStringLiteral("scrPlan"));
    przewijanie->setWidgetResizable(true);
    przewijanie->setWidget(pnlSiatkaPlanu);
    przewijanie->setFrameShape(QFrame::NoFrame);
    auto* dol = new QHBoxLayout;
    dol->addWidget(BtnZmienPorcje);
    dol->addWidget(BtnUsunZPlanu);
    dol->addWidget(LbStanPlanu, 1);
    dol->addWidget(BtnListaZPlanu);
    dol->addWidget(BtnEksportujKalendarz);
    dol->addWidget(BtnDrukujPlan);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addWidget(przewijanie, 1);
    uklad->addLayout(dol);

    connect(BtnPoprzedniTydzien, &QPushButton::clicked, this,
            [this] { PokazTydzien(poniedzialek_.addDays(-7)); });
    connect(BtnNastepnyTydzien, &QPushButton::clicked, this,
            [this] { PokazTydzien(poniedzialek_.addDays(7)); });
    connect(BtnDzis, &QPushButton::clicked, this, [this] { PokazTydzien(QDate::currentDate()); });
    // Clicking a button can take the focus from the cell, so KomorkaZFokusem falls back on the
    // cell last chosen in. With no such cell the click does nothing.
    connect(BtnZmienPorcje, &QPushButton::clicked, this, [this] {
        if (KomorkaPlanu* k = KomorkaZFokusem())
            ZmienPorcje(k->WybranyWpis());
    });
    connect(BtnUsunZPlanu, &QPushButton::clicked, this, [this] {
        if (KomorkaPlanu* k = KomorkaZFokusem())
            Usun(k->WybranyWpis());
    });
    connect(BtnListaZPlanu, &QPushButton::clicked, this, &OknoPlanu::ListaZakupowZPlanu);
    connect(BtnEksportujKalendarz, &QPushButton::clicked, this, &OknoPlanu::EksportujDoKalendarza);
    connect(BtnDrukujPlan, &QPushButton::clicked, this, &OknoPlanu::DrukujPlan);
    connect(BtnPosilkiPlanu, &QPushButton::clicked, this, &OknoPlanu::EdytujPosilki);
    // Goes through UtworzSiatke and not straight to Wypelnij, because a change of the plan can add
    // or remove a row for a meal that is missing from the settings.
    connect(&magazyn_, &MagazynPlanu::Zmieniono, this, [this] { UtworzSiatke(); });
    connect(&magazyn_, &MagazynPlanu::Uwaga, this, &OknoPlanu::Pokaz);
    // Other settings leave the rows as they are, so only a change of the meals rebuilds the grid.
    connect(&ustawienia_, &ModelUstawien::Zmieniono, this, [this](ModelUstawien::Pola co) {
        if (co.testFlag(ModelUstawien::Pole::Posilki))
            UtworzSiatke();
    });

    // From here on come the default answers to the window's questions. They are plain members, so
    // a caller can replace them after construction; the methods using them return early if one is
    // empty.
    ZapytajODodanie = [this](const QString& nazwa, double porcje,
                             const std::vector<PosilekDnia>& posilki, const QDate& dzien) {
        return DialogDodaniaDoPlanu::Zapytaj(nazwa, porcje, posilki, dzien, this);
    };
    // Limits the answer to 0.1 up to PlanPosilkow::Najwiecej with one decimal place. The ok flag
    // decides, because getDouble returns a number on Cancel too.
    ZapytajOPorcje = [this](const QString& nazwa, double porcje) -> std::optional<double> {
        bool ok = false;
        const double n = QInputDialog::getDouble(this, T(u"Zmień porcje"),
                                                 T(u"Liczba porcji – ") + nazwa + QLatin1Char(':'),
                                                 porcje, 0.1, PlanPosilkow::Najwiecej, 1, &ok);
        return ok ? std::optional<double>(n) : std::nullopt;
    };
    ZapytajODni = [this](const QString& tytul, const QDate& od, const QDate& doDnia) {
        return ZapytajODniDialogiem(this, tytul, od, doDnia);
    };
    ZapytajOPlikKalendarza = [this](const QString& proponowany) {
        return QFileDialog::getSaveFileName(this, T(u"Eksportuj do kalendarza"), proponowany,
                                            T(u"Kalendarz iCalendar (*.ics)"));
    };
    ZapytajODruk = [this](QPrinter& drukarka) {
        QPrintDialog dialog(&drukarka, this);
        dialog.setWindowTitle(T(u"Drukuj plan"));
        return dialog.exec() == QDialog::Accepted;
    };
    // The ok flag tells an emptied but accepted text from Cancel: the first is an answer, the
    // second gives nullopt.
    ZapytajOPosilki = [this](const QString& posilki) -> std::optional<QString> {
        bool ok = false;
        const QString tekst = QInputDialog::getMultiLineText(
            this, T(u"Posiłki dnia"),
            T(u"Posiłki dnia, każdy w osobnym wierszu, z godziną na końcu (np. „podwieczorek "
              u"16:30”):"),
            posilki, &ok);
        return ok ? std::optional<QString>(tekst) : std::nullopt;
    };
    // Must come last: building the grid needs the week's first day, pnlSiatkaPlanu, siatka_ and
    // the week label.
    poniedzialek_ = TydzienPlanu::PoczatekTygodnia(QDate::currentDate());
    UtworzSiatke();
}

// Refreshes on each show to catch what sends no signal to this window: recipe files removed from
// disk and a current day that has changed since the last fill.
void OknoPlanu::showEvent(QShowEvent* zdarzenie) {
    QWidget::showEvent(zdarzenie);
    UtworzSiatke();
}

// Parses the settings text anew on each call. The result may be shorter than pokazane_, which also
// holds the extra rows of the shown week.
std::vector<PosilekDnia> OknoPlanu::Posilki() const {
    return CzytajPosilki(ustawienia_.Wartosc().PosilkiDnia);
}

// Accepts any day, not just the first of a week: poniedzialek_ is always set through
// PoczatekTygodnia, and the rest of the window counts its seven days from there.
void OknoPlanu::PokazTydzien(const QDate& dzien) {
    poniedzialek_ = TydzienPlanu::PoczatekTygodnia(dzien);
    UtworzSiatke();
}

// Looks at the disk on every call and keeps no result, so a file put back shows as present at the
// next fill. A folder at that path still counts as removed, since isFile is asked.
bool OknoPlanu::PrzepisUsuniety(const QString& klucz) const {
    return !QFileInfo(SciezkaPlikuPrzepisu(klucz, magazyn_.KsiazkaPlanu().przepisy)).isFile();
}

// Compares the rows needed with those on screen, remakes the widgets if they differ, and refills
// them in either case. An extra meal is appended once, because later entries of the same name then
// find it in posilki; its hour is set to 12:00.
void OknoPlanu::UtworzSiatke() {
    std::vector<PosilekDnia> posilki = Posilki();
    // A meal no longer in the settings still shows its entries, in a row of its own.
    for (const WpisPlanu& w : magazyn_.Plan().Wpisy(poniedzialek_, poniedzialek_.addDays(6)))
        if (IndeksPosilku(posilki, w.Posilek) < 0)
            posilki.push_back({w.Posilek, QTime(12, 0)});
    // Changing weeks usually leaves the rows alike, so the same cells are reused with new dates.
    // The check for empty komorki_ makes the first call build the grid even if posilki equals the
    // empty pokazane_.
    if (posilki != pokazane_ || komorki_.empty()) {
        // The cell with the focus keeps it when the grid is made anew.
        const KomorkaPlanu* fokus = KomorkaZFokusem();
        // The place is kept as an index because the pointer dies with the old cells. -1 means that
        // no cell is to get the focus.
        int gdzieFokus = -1;
        for (std::size_t i = 0; i < komorki_.size(); ++i)
            if (komorki_[i] == fokus)
                gdzieFokus = int(i);
        // Deleting a widget also takes it out of siatka_, so the same layout can be filled again.
        for (QWidget* w : dni_)
            delete w;
        for (QWidget* w : wiersze_)
            delete w;
        // Points at one of the cells deleted next, so it is cleared first; otherwise
        // KomorkaZFokusem could hand out a dead cell.
        ostatnia_ = nullptr;
        for (QWidget* w : komorki_)
            delete w;
        dni_.clear();
        wiersze_.clear();
        komorki_.clear();
        pokazane_ = posilki;
        // Day headers fill grid row 0 from column 1, as column 0 belongs to the meal names. Their
        // texts depend on the week and are set in Wypelnij.
        for (int d = 0; d < 7; ++d) {
            auto* lb = new QLabel(pnlSiatkaPlanu);
            lb->setObjectName(QStringLiteral("LbDzien%1").arg(d));
            lb->setAlignment(Qt::AlignCenter);
            QFont f = lb->font();
            f.setBold(true);
            lb->setFont(f);
            siatka_->addWidget(lb, 0, d + 1);
            dni_.push_back(lb);
        }
        // Row by row, so Tab goes through a meal's week, then the next meal.
        for (std::size_t p = 0; p < posilki.size(); ++p) {
            auto* lb = new QLabel(pnlSiatkaPlanu);
            lb->setObjectName(QStringLiteral("LbPosilek%1").arg(p));
            // Meal names are typed by the user, so they are shown literally and not read as
            // markup.
            lb->setTextFormat(Qt::PlainText);
            QFont f = lb->font();
            f.setBold(true);
            lb->setFont(f);
            siatka_->addWidget(lb, int(p) + 1, 0);
            wiersze_.push_back(lb);
            for (int d = 0; d < 7; ++d) {
                // The date is left invalid here; Wypelnij gives each cell its day through
                // UstawMiejsce before UtworzSiatke returns, and again at every change of week.
                auto* k = new KomorkaPlanu(QDate(), posilki[p].Nazwa, pnlSiatkaPlanu);
                k->setObjectName(QStringLiteral("KomorkaPlanu_%1_%2").arg(d).arg(p));
                // Looks up the window's function at the time of the drag and does not copy it now,
                // because the constructor builds cells before a caller can have set
                // KluczPrzeciaganego.
                k->KluczPrzeciaganego = [this](const QMimeData* dane) {
                    return KluczPrzeciaganego ? KluczPrzeciaganego(dane) : QString();
                };
                // A dropped recipe is added without a question: the cell gives the day and meal,
                // the recipe file its own number of portions, or 1 when no number can be had from
                // it.
                connect(k, &KomorkaPlanu::UpuszczonoPrzepis, this,
                        [this](const QString& klucz, const QDate& dzien, const QString& posilek) {
                            const WynikWczytania w = WczytajPrzepis(
                                klucz, ustawienia_.Wartosc().DodawajGwiazdke,
                                magazyn_.KsiazkaPlanu().przepisy);
                            Dodaj(klucz, dzien, posilek,
                                  LiczbaPorcji(w.Dane.IlePorcji).value_or(1));
                        });
                // Only the store is told; the cells follow through its Zmieniono signal. The
                // result goes to Pokaz, so a refused move or copy is reported.
                connect(k, &KomorkaPlanu::UpuszczonoWpis, this,
                        [this](const QString& id, const QDate& dzien, const QString& posilek,
                               bool kopia) {
                            Pokaz(kopia ? magazyn_.Kopiuj(id, dzien, posilek)
                                        : magazyn_.Przenies(id, dzien, posilek));
                        });
                // One entry is chosen in the whole week.
                connect(k, &QListWidget::itemSelectionChanged, this, [this, k] {
                    // Clearing the other cells below fires this same handler for them. With
                    // nothing chosen they return here, which stops the chain and leaves ostatnia_
                    // at the cell the user chose in.
                    if (k->WybranyWpis().isEmpty())
                        return;
                    ostatnia_ = k;
                    for (KomorkaPlanu* inna : komorki_)
                        if (inna != k)
                            inna->clearSelection();
                });
                connect(k, &KomorkaPlanu::UsunWpis, this, &OknoPlanu::Usun);
                connect(k, &KomorkaPlanu::ZmienPorcje, this, &OknoPlanu::ZmienPorcje);
                connect(k, &KomorkaPlanu::OtworzPrzepis, this, &OknoPlanu::OtworzPrzepis);
                siatka_->addWidget(k, int(p) + 1, d + 1);
                // The order of adding fixes the index as p * 7 + d, which Wypelnij takes apart
                // again. Changing the loops means changing it there too.
                komorki_.push_back(k);
            }
        }
        // Column 0 with the meal names takes only the width it needs; the seven day columns share
        // the rest equally.
        for (int d = 0; d < 8; ++d)
            siatka_->setColumnStretch(d, d == 0 ? 0 : 1);
        // The new grid may have fewer rows. Index 15 was row 2, day 1; with two rows left there
        // are 14 cells, so no focus is set.
        if (gdzieFokus >= 0 && std::size_t(gdzieFokus) < komorki_.size())
            komorki_[std::size_t(gdzieFokus)]->setFocus();
    }
    Wypelnij();
}

// Writes the week's texts and entries into widgets that already exist, emptying each cell first,
// so it can run any number of times. It needs seven day labels, one row label per meal in
// pokazane_ and seven cells per meal.
void OknoPlanu::Wypelnij() {
    LbTydzien->setText(TydzienPlanu::OpisTygodnia(poniedzialek_));
    const QDate dzis = QDate::currentDate();
    for (int d = 0; d < 7; ++d) {
        const QDate dzien = poniedzialek_.addDays(d);
        dni_[std::size_t(d)]->setText(TydzienPlanu::NaglowekDnia(dzien));
        // The empty style matters as much as the coloured one: labels are reused between weeks,
        // and without it the highlight would stay on a column that is no longer today.
        dni_[std::size_t(d)]->setStyleSheet(dzien == dzis ? QStringLiteral("color: #b03000;")
                                                          : QString());
    }
    for (std::size_t p = 0; p < pokazane_.size(); ++p)
        wiersze_[p]->setText(pokazane_[p].Nazwa + QLatin1Char('\n') +
                             pokazane_[p].Godzina.toString(QStringLiteral("H:mm")));
    // The store is asked once for the whole week, and each cell picks its own entries from this
    // list.
    const std::vector<WpisPlanu> wpisy =
        magazyn_.Plan().Wpisy(poniedzialek_, poniedzialek_.addDays(6));
    for (std::size_t i = 0; i < komorki_.size(); ++i) {
        KomorkaPlanu* k = komorki_[i];
        // Undoes the row-by-row index: cell 16 is day 16 % 7 = 2 of meal 16 / 7 = 2, both counted
        // from zero.
        const int d = int(i % 7);
        const PosilekDnia& posilek = pokazane_[i / 7];
        const QDate dzien = poniedzialek_.addDays(d);
        k->UstawMiejsce(dzien, posilek.Nazwa,
                        TydzienPlanu::NazwaDnia(dzien) + QLatin1Char(' ') +
                            dzien.toString(QStringLiteral("d.MM")) + QStringLiteral(", ") +
                            posilek.Nazwa);
        // Must be read before clear(), which deletes the lines holding the ids. The entry is
        // chosen again below if it is still in this cell.
        const QString wybrany = k->WybranyWpis();
        k->clear();
        for (const WpisPlanu& w : wpisy) {
            // Case is ignored, so an entry saved as "obiad" lands in the row "Obiad".
            if (w.Data != dzien || w.Posilek.compare(posilek.Nazwa, Qt::CaseInsensitive) != 0)
                continue;
            QString tekst = NazwaPrzepisuZKlucza(w.Klucz) + QStringLiteral(" (") +
                            Liczba(w.Porcje) + QLatin1Char(')');
            // Constructing the item with the list as parent appends it at once and gives the list
            // its ownership.
            auto* e = new QListWidgetItem(k);
            e->setData(KomorkaPlanu::RolaId, w.Id);
            e->setData(KomorkaPlanu::RolaKlucza, w.Klucz);
            QString podpowiedz = QDir::fromNativeSeparators(w.Klucz) + T(u", porcje: ") +
                                 Liczba(w.Porcje);
            // The plan keeps an entry whose recipe file is gone. It stays visible in grey italics,
            // so the user can still move or remove it.
            if (PrzepisUsuniety(w.Klucz)) {
                tekst += T(u" – przepis usunięty");
                QFont f = e->font();
                f.setItalic(true);
                e->setFont(f);
                e->setForeground(Qt::gray);
                podpowiedz += T(u"\nTego przepisu nie ma już w książce.");
            }
            if (!w.Uwaga.isEmpty())
                podpowiedz += QLatin1Char('\n') + w.Uwaga;
            // Set only now, because the mark for a removed recipe may have been appended to both
            // texts above.
            e->setText(tekst);
            e->setToolTip(podpowiedz);
            // Choosing the line again fires the selection handler, which makes this cell ostatnia_
            // once more, so the buttons keep acting on the same entry after a refill.
            if (w.Id == wybrany) {
                k->setCurrentItem(e);
                e->setSelected(true);
            }
        }
    }
}

// May return null, when no cell has the focus and nothing has been chosen since the grid was
// built. The pointer is good only until UtworzSiatke next remakes the cells.
KomorkaPlanu* OknoPlanu::KomorkaZFokusem() const {
    for (KomorkaPlanu* k : komorki_)
        if (k->hasFocus())
            return k;
    // The buttons take the focus when clicked: the cell last chosen in.
    return ostatnia_;
}

// Receives successes as well as failures: Dodaj and Usun pass on their result before testing it
// themselves.
void OknoPlanu::Pokaz(const Wynik& wynik) {
    PokazBlad(wynik);
}

// Reads the recipe first so that its own portions can be offered, and 1 if it names none. Once the
// user has answered, the window turns to the chosen week and comes to the front; on Cancel it
// stays as it was.
void OknoPlanu::DodajDoPlanu(const QString& klucz) {
    if (klucz.isEmpty() || !ZapytajODodanie)
        return;
    const WynikWczytania w =
        WczytajPrzepis(klucz, ustawienia_.Wartosc().DodawajGwiazdke, magazyn_.KsiazkaPlanu().przepisy);
    const double porcje = LiczbaPorcji(w.Dane.IlePorcji).value_or(1);
    const QDate dzis = QDate::currentDate();
    // Offers today if the shown week holds it, otherwise the week's first day. With 4 to 10 May
    // shown, 7 May is offered on 7 May, but 4 May on 20 May.
    const QDate dzien = dzis >= poniedzialek_ && dzis <= poniedzialek_.addDays(6) ? dzis : poniedzialek_;
    const std::optional<WyborDodania> wybor =
        ZapytajODodanie(NazwaPrzepisuZKlucza(klucz), porcje, Posilki(), dzien);
    if (!wybor)
        return;
    Dodaj(klucz, wybor->Dzien, wybor->Posilek, wybor->Porcje);
    PokazTydzien(wybor->Dzien);
    show();
    raise();
}

// The common end of a drop and of DodajDoPlanu. The status line changes only when the store
// accepted the entry, so a failure leaves the earlier text standing.
void OknoPlanu::Dodaj(const QString& klucz, const QDate& dzien, const QString& posilek,
                      double porcje) {
    WpisPlanu w;
    w.Data = dzien;
    w.Posilek = posilek;
    w.Klucz = klucz;
    w.Porcje = porcje;
    const Wynik wynik = magazyn_.Dodaj(w);
    Pokaz(wynik);
    if (wynik)
        LbStanPlanu->setText(T(u"Dodano: ") + NazwaPrzepisuZKlucza(klucz) + QStringLiteral(", ") +
                             TydzienPlanu::NazwaDnia(dzien) + QStringLiteral(", ") + posilek);
}

// An id the plan does not hold, such as one from a line already removed, ends here without a
// question.
void OknoPlanu::ZmienPorcje(const QString& id) {
    const WpisPlanu* w = magazyn_.Plan().Znajdz(id);
    if (!w || !ZapytajOPorcje)
        return;
    // From the question on only the id is used, not w, since the plan may change while the dialog
    // is open.
    const std::optional<double> porcje = ZapytajOPorcje(NazwaPrzepisuZKlucza(w->Klucz), w->Porcje);
    if (porcje)
        Pokaz(magazyn_.UstawPorcje(id, *porcje));
}

void OknoPlanu::Usun(const QString& id) {
    const WpisPlanu* w = magazyn_.Plan().Znajdz(id);
    if (!w)
        return;
    // Copied before the removal, because w points at the plan's entry and must not be read after
    // it is gone.
    const QString nazwa = NazwaPrzepisuZKlucza(w->Klucz);
    const Wynik wynik = magazyn_.Usun(id);
    Pokaz(wynik);
    if (wynik)
        LbStanPlanu->setText(T(u"Usunięto z planu: ") + nazwa);
}

// Leaves the plan untouched and only emits the positions; whoever is connected to DoListyZakupow
// does the adding. Days without any recipes give a status text and no signal.
void OknoPlanu::ListaZakupowZPlanu() {
    if (!ZapytajODni)
        return;
    const auto dni =
        ZapytajODni(T(u"Lista zakupów z planu"), poniedzialek_, poniedzialek_.addDays(6));
    if (!dni)
        return;
    const std::vector<PozycjaZakupow> pozycje =
        magazyn_.Plan().PozycjeZakupow(dni->first, dni->second);
    if (pozycje.empty()) {
        LbStanPlanu->setText(T(u"W wybranych dniach nic nie zaplanowano."));
        return;
    }
    Q_EMIT DoListyZakupow(pozycje);
}

void OknoPlanu::EksportujDoKalendarza() {
    if (!ZapytajODni || !ZapytajOPlikKalendarza)
        return;
    const auto dni =
        ZapytajODni(T(u"Eksportuj do kalendarza"), poniedzialek_, poniedzialek_.addDays(6));
    if (!dni)
        return;
    // Uses the meals from the settings, not pokazane_, since the chosen days need not belong to
    // the shown week. Events are built before a file is asked for, so an empty range never opens
    // the file dialog.
    const ZdarzeniaPlanu z =
        ZdarzeniaZPlanu(magazyn_.Plan(), dni->first, dni->second, Posilki(),
                        magazyn_.KsiazkaPlanu(), ustawienia_.Wartosc().DodawajGwiazdke);
    if (z.Zdarzenia.empty()) {
        LbStanPlanu->setText(T(u"W wybranych dniach nic nie zaplanowano."));
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The proposed name carries the first chosen day, so exports of different weeks get different
    // names. An empty answer means Cancel.
    const QString plik = ZapytajOPlikKalendarza(
        folder + QDir::separator() + T(u"Plan posiłków ") + TydzienPlanu::ZapisDaty(dni->first) +
        QStringLiteral(".ics"));
    if (plik.isEmpty())
        return;
    Pokaz(z.Uwagi);
    QString blad;
    // On failure blad holds the reason, shown together with the path, and the early return keeps
    // the status line from reporting a saved file.
    if (!ZapiszAtomowo(plik, ZapiszKalendarz(z.Zdarzenia, QDateTime::currentDateTimeUtc()), &blad)) {
        Pokaz(OpisBledu::ZTekstu(T(u"Nie udało się zapisać pliku kalendarza.\n") + plik +
                                     QStringLiteral(": ") + blad,
                                 QStringLiteral("Błąd")));
        return;
    }
    LbStanPlanu->setText(T(u"Zapisano: ") + QDir::toNativeSeparators(plik));
}

void OknoPlanu::DrukujPlan() {
    if (!ZapytajODruk)
        return;
    QPrinter drukarka(QPrinter::HighResolution);
    // Orientation and document name are set before the question, so the print dialog already
    // starts with them.
    drukarka.setPageOrientation(QPageLayout::Landscape);
    drukarka.setDocName(T(u"Plan posiłków"));
    if (!ZapytajODruk(drukarka))
        return;
    // Takes pokazane_ and not Posilki(), so the page has the same rows as the screen, including
    // meals no longer in the settings. The callback marks removed recipes by the same test as the
    // grid.
    DrukujNaJednejStronie(drukarka,
                          HtmlTygodniaPlanu(magazyn_.Plan(), poniedzialek_, pokazane_,
                                            [this](const QString& k) { return PrzepisUsuniety(k); }));
    LbStanPlanu->setText(T(u"Wydrukowano plan tygodnia."));
}

// Nothing is redrawn here: storing the settings raises their Zmieniono signal, and its Posilki
// flag rebuilds the grid.
void OknoPlanu::EdytujPosilki() {
    if (!ZapytajOPosilki)
        return;
    const std::optional<QString> tekst = ZapytajOPosilki(ZapiszPosilki(Posilki()));
    if (!tekst)
        return;
    // Works on a copy of all the settings and changes one field, so the others are stored back as
    // they were. Parsing the text and writing it out again stores it in the program's own form,
    // not as typed.
    UstawieniaProgramu u = ustawienia_.Wartosc();
    u.PosilkiDnia = ZapiszPosilki(CzytajPosilki(*tekst));
    ustawienia_.Ustaw(u);
}
