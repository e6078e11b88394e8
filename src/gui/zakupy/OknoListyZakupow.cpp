/*
 * Keeps one cookbook's shopping list and shows it twice: as a table of chosen recipes with their
 * amounts, and as a tree of ingredients built from them. A change to the recipes goes to lista_
 * first, then to disk through Zapisz, and then Odswiez rereads the recipes, rebuilds grupy_ and
 * redraws the tree. Ticking an ingredient changes only lista_ and the ticked row. The order and
 * the aisles live in the shared settings, whose change signal brings the rebuild. Printing and
 * copying combine grupy_ as last built with the current ticks.
 */
#include "zakupy/OknoListyZakupow.h"

#include "kontrolki/IkonyProgramu.h"
#include "kontrolki/NazwyDostepnosci.h"
#include "przepisy/PlikPrzepisu.h"
#include "teksty/Komunikaty.h"
#include "ustawienia/ModelUstawien.h"
#include "zakupy/DialogDzialowSklepu.h"
#include "zakupy/ZapisListyZakupow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// Data role under which a row carries its key, apart from the text it shows. Group headings in the
// tree carry none, and Odhaczono tells them from ingredients by that.
constexpr int RolaKlucza = Qt::UserRole;

} // namespace

// The settings are held by reference and must outlive the window. Qt::Window makes this a separate
// top-level window even though it has a parent. The first fill comes last, because Odswiez touches
// the combo box, the tree, the labels and the buttons, which must all exist by then.
OknoListyZakupow::OknoListyZakupow(ModelUstawien& ustawienia, QWidget* rodzic)
    : QWidget(rodzic, Qt::Window), ustawienia_(ustawienia) {
    setObjectName(QStringLiteral("OknoListyZakupow"));
    setWindowTitle(T(u"Lista zakupów"));
    setWindowIcon(IkonyProgramu::Nazwana(QStringLiteral("zakupy_lista")));
    resize(560, 640);

    auto* lbPrzepisy = new QLabel(T(u"Przepisy na liście:"), this);
    lbPrzepisy->setObjectName(QStringLiteral("LbPrzepisyZakupow"));
    TabelaPrzepisowZakupow = new QTableWidget(0, 3, this);
    TabelaPrzepisowZakupow->setObjectName(QStringLiteral("TabelaPrzepisowZakupow"));
    TabelaPrzepisowZakupow->setHorizontalHeaderLabels(
        {QStringLiteral("Przepis"), QStringLiteral("Porcje"), QString()});
    TabelaPrzepisowZakupow->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    TabelaPrzepisowZakupow->horizontalHeader()->setSectionResizeMode(1,
                                                                     QHeaderView::ResizeToContents);
    TabelaPrzepisowZakupow->horizontalHeader()->setSectionResizeMode(2,
                                                                     QHeaderView::ResizeToContents);
    TabelaPrzepisowZakupow->verticalHeader()->hide();
    TabelaPrzepisowZakupow->horizontalHeader()->setAccessibleName(
        T(u"Kolumny: przepis, porcje, usunięcie"));
    TabelaPrzepisowZakupow->setCornerButtonEnabled(false);
    // The table's corner button (hidden with the row numbers) is still a button to a reader.
    if (auto* naroznik = TabelaPrzepisowZakupow->findChild<QAbstractButton*>())
        naroznik->setAccessibleName(T(u"Zaznacz wszystkie przepisy"));
    TabelaPrzepisowZakupow->setSelectionMode(QAbstractItemView::NoSelection);
    TabelaPrzepisowZakupow->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabelaPrzepisowZakupow->setAccessibleName(T(u"Przepisy na liście zakupów"));
    lbPrzepisy->setBuddy(TabelaPrzepisowZakupow);

    LbPorzadekZakupow = new QLabel(T(u"Kolejność:"), this);
    LbPorzadekZakupow->setObjectName(QStringLiteral("LbPorzadekZakupow"));
    CbPorzadekZakupow = new QComboBox(this);
    CbPorzadekZakupow->setObjectName(QStringLiteral("CbPorzadekZakupow"));
    // The position stands for the setting: index 0 is ZakupyWedlugDzialow false, index 1 true, and
    // the two handlers below and Odswiez rely on this order. Adding the first item already selects
    // it and emits currentIndexChanged, so the items go in before the connection is made;
    // otherwise building the window would write the setting.
    CbPorzadekZakupow->addItems({T(u"według kategorii przepisów"), T(u"według działów sklepu")});
    LbPorzadekZakupow->setBuddy(CbPorzadekZakupow);
    BtnDzialySklepu = new QPushButton(T(u"Działy sklepu…"), this);
    BtnDzialySklepu->setObjectName(QStringLiteral("BtnDzialySklepu"));

    ListaSkladnikowZakupow = new QTreeWidget(this);
    ListaSkladnikowZakupow->setObjectName(QStringLiteral("ListaSkladnikowZakupow"));
    ListaSkladnikowZakupow->setHeaderHidden(true);
    ListaSkladnikowZakupow->setRootIsDecorated(false);
    ListaSkladnikowZakupow->setAccessibleName(
        T(u"Lista zakupów; zaznacz to, co już masz w domu"));
    ListaSkladnikowZakupow->setToolTip(T(u"Zaznacz to, co już masz w domu"));
    LbPustaListaZakupow = new QLabel(
        T(u"Lista jest pusta. Dodaj przepis poleceniem „Dodaj do listy zakupów” z menu drzewa "
          u"albo z paska nad przepisem w trybie czytania."),
        this);
    LbPustaListaZakupow->setObjectName(QStringLiteral("LbPustaListaZakupow"));
    LbPustaListaZakupow->setWordWrap(true);
    LbBledyZakupow = new QLabel(this);
    LbBledyZakupow->setObjectName(QStringLiteral("LbBledyZakupow"));
    LbBledyZakupow->setWordWrap(true);
    // Messages are shown literally, so a "<" in one of them isn't taken for markup.
    LbBledyZakupow->setTextFormat(Qt::PlainText);
    LbBledyZakupow->setStyleSheet(QStringLiteral("color: #a00000"));
    LbBledyZakupow->hide();
    LbStanZakupow = new QLabel(this);
    LbStanZakupow->setObjectName(QStringLiteral("LbStanZakupow"));

    BtnDrukujListe = new QPushButton(IkonyProgramu::Akcja(4), QStringLiteral("Drukuj"), this);
    BtnDrukujListe->setObjectName(QStringLiteral("BtnDrukujListe"));
    BtnKopiujListe = new QPushButton(QStringLiteral("Kopiuj jako tekst"), this);
    BtnKopiujListe->setObjectName(QStringLiteral("BtnKopiujListe"));
    BtnKopiujListe->setToolTip(T(u"Kopiuj listę do schowka, jeden składnik w wierszu"));
    BtnWyczyscListe = new QPushButton(T(u"Wyczyść listę"), this);
    BtnWyczyscListe->setObjectName(QStringLiteral("BtnWyczyscListe"));
    BtnZamknijListe = new QPushButton(QStringLiteral("Zamknij"), this);
    BtnZamknijListe->setObjectName(QStringLiteral("BtnZamknijListe"));

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(10, 10, 10, 10);
    uklad->setSpacing(6);
    uklad->addWidget(lbPrzepisy);
    uklad->addWidget(TabelaPrzepisowZakupow, 2);
    auto* porzadek = new QHBoxLayout;
    porzadek->addWidget(LbPorzadekZakupow);
    porzadek->addWidget(CbPorzadekZakupow);
    porzadek->addStretch();
    porzadek->addWidget(BtnDzialySklepu);
    uklad->addLayout(porzadek);
    uklad->addWidget(ListaSkladnikowZakupow, 5);
    uklad->addWidget(LbPustaListaZakupow);
    uklad->addWidget(LbBledyZakupow);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(BtnDrukujListe);
    przyciski->addWidget(BtnKopiujListe);
    przyciski->addWidget(BtnWyczyscListe);
    przyciski->addStretch();
    przyciski->addWidget(BtnZamknijListe);
    uklad->addWidget(LbStanZakupow);
    uklad->addLayout(przyciski);

    // The default way of asking. EdytujDzialy calls this without checking it, so a replacement
    // must be callable too: an empty std::function would throw.
    ZapytajODzialy = [this](const QString& dzialy) {
        return DialogDzialowSklepu::Zapytaj(dzialy, this);
    };
    // Only the setting is written here; the list is rebuilt by the Zmieniono handler below. The
    // whole settings value is copied, one field changed and the copy put back, so the other
    // settings keep their values.
    connect(CbPorzadekZakupow, &QComboBox::currentIndexChanged, this, [this](int i) {
        UstawieniaProgramu u = ustawienia_.Wartosc();
        u.ZakupyWedlugDzialow = i == 1;
        ustawienia_.Ustaw(u);
    });
    // Changes outside the shopping group are skipped, which spares rereading the recipes. The box
    // is set with its signals blocked, since a change made elsewhere would otherwise come back
    // through currentIndexChanged and be written to the settings again.
    connect(&ustawienia_, &ModelUstawien::Zmieniono, this, [this](ModelUstawien::Pola co) {
        if (!co.testFlag(ModelUstawien::Pole::Zakupy))
            return;
        const QSignalBlocker blokada(CbPorzadekZakupow);
        CbPorzadekZakupow->setCurrentIndex(ustawienia_.Wartosc().ZakupyWedlugDzialow ? 1 : 0);
        Odswiez();
    });
    connect(BtnDzialySklepu, &QPushButton::clicked, this, &OknoListyZakupow::EdytujDzialy);
    connect(ListaSkladnikowZakupow, &QTreeWidget::itemChanged, this,
            &OknoListyZakupow::Odhaczono);
    connect(BtnDrukujListe, &QPushButton::clicked, this, &OknoListyZakupow::DrukujListe);
    connect(BtnKopiujListe, &QPushButton::clicked, this, &OknoListyZakupow::KopiujListe);
    connect(BtnWyczyscListe, &QPushButton::clicked, this, &OknoListyZakupow::WyczyscListe);
    connect(BtnZamknijListe, &QPushButton::clicked, this, &QWidget::close);
    // The widgets in the table's rows are created later, at each WypelnijTabele, so they have to
    // set their accessible names themselves.
    UzupelnijNazwyDostepnosci(this);
    WypelnijTabele();
    Odswiez();
}

void OknoListyZakupow::showEvent(QShowEvent* zdarzenie) {
    QWidget::showEvent(zdarzenie);
    // The recipes may have been edited since the list was built.
    Odswiez();
}

void OknoListyZakupow::UstawKsiazke(const Ksiazka& ksiazka) {
    // Each cookbook keeps its own list, saved at every change.
    const bool inna = !ksiazka_.Pusta() && ksiazka_ != ksiazka;
    // The comparison has to come before this assignment and the loading after it, as the list's
    // file is derived from ksiazka_. Going from cookbook A to B loads B's list, and setting A
    // again loads nothing. Going from no cookbook to A only stores it, and the list is then read
    // by a separate WczytajListe call.
    ksiazka_ = ksiazka;
    if (inna)
        WczytajListe();
}

// Needs ksiazka_ set first, since it decides which file is read. After a failure the error is
// reported and both views are still filled, so they show what lista_ holds at that point.
void OknoListyZakupow::WczytajListe() {
    const Wynik wynik = ListaZakupow::Wczytaj(ListaZakupow::Plik(ksiazka_), lista_);
    PokazBlad(wynik);
    WypelnijTabele();
    Odswiez();
}

// The recipe is read here only for its number of portions. If that fails, the entry is still
// added, with an empty portions text; Odswiez then reads the recipe again and lists the errors it
// meets under the tree.
void OknoListyZakupow::DodajPrzepis(const QString& klucz, double czynnik) {
    const WynikWczytania wczytany = WczytajPrzepis(klucz, ustawienia_.Wartosc().DodawajGwiazdke, ksiazka_.przepisy);
    Dodaj(PozycjaPrzepisu(klucz, wczytany.Udany() ? wczytany.Dane.IlePorcji : QString(),
                          czynnik));
}

// An entry the list refuses is reported and nothing else happens: no save, no redraw, and the
// window isn't brought up. Otherwise saving comes before the redraw, and show() on a hidden window
// refreshes once more through showEvent.
void OknoListyZakupow::Dodaj(const PozycjaZakupow& pozycja) {
    const Wynik dodany = lista_.Dodaj(pozycja);
    if (!dodany) {
        PokazBlad(dodany);
        return;
    }
    Zapisz();
    WypelnijTabele();
    Odswiez();
    LbStanZakupow->setText(T(u"Dodano: ") + NazwaPrzepisuZKlucza(pozycja.Klucz));
    show();
    raise();
}

// Called by the spin boxes in the table. An unknown key or an unchanged number does nothing, so a
// repeated value costs no save: with 4 stored, 4 is ignored and 6 is saved. The table isn't
// refilled, because that would remove the very spin box whose signal is being handled; only the
// ingredients are rebuilt.
void OknoListyZakupow::UstawLiczbe(const QString& klucz, double liczba) {
    const auto& p = lista_.Pozycje();
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].Klucz == klucz && p[i].Liczba != liczba) {
            const Wynik ustawiona = lista_.UstawLiczbe(i, liczba);
            if (!ustawiona) {
                PokazBlad(ustawiona);
                return;
            }
            Zapisz();
            Odswiez();
            return;
        }
}

// Finds the entry by key, as positions shift when an earlier one is removed. The loop has to end
// right after the removal, because i and p no longer describe the list it started on. An unknown
// key does nothing.
void OknoListyZakupow::Usun(const QString& klucz) {
    const auto& p = lista_.Pozycje();
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].Klucz == klucz) {
            lista_.Usun(i);
            Zapisz();
            WypelnijTabele();
            Odswiez();
            return;
        }
}

void OknoListyZakupow::WyczyscListe() {
    if (lista_.Pusta())
        return;
    // Any answer but mrYes, closing the question included, leaves the list as it is.
    if (KomunikatPrzyciski(rkPytanie, T(u"Czy wyczyścić listę zakupów?"),
                           QStringLiteral("Pytanie"), {mrYes, mrNo}) != mrYes)
        return;
    lista_.Wyczysc();
    Zapisz();
    WypelnijTabele();
    Odswiez();
    LbStanZakupow->setText(T(u"Lista wyczyszczona."));
}

// The ticks are taken from lista_ at the moment of the call, so ticks made since the last rebuild
// count without building grupy_ again.
QString OknoListyZakupow::TekstDoSkopiowania() const {
    return TekstListyZakupow(grupy_, lista_.Odhaczone());
}

void OknoListyZakupow::KopiujListe() {
    QApplication::clipboard()->setText(TekstDoSkopiowania());
    LbStanZakupow->setText(T(u"Lista skopiowana do schowka."));
}

void OknoListyZakupow::Pokaz() {
    show();
    raise();
    activateWindow();
}

// Nothing is printed here: the page body goes out with the signal, and whoever is connected to it
// prints.
void OknoListyZakupow::DrukujListe() {
    Q_EMIT DrukujStrone(HtmlListyZakupow(grupy_, lista_.Odhaczone()));
}

void OknoListyZakupow::EdytujDzialy() {
    const std::optional<QString> dzialy = ZapytajODzialy(ustawienia_.Wartosc().DzialySklepu);
    if (!dzialy)
        return;
    // The settings are read again after the dialog closes, not kept from before it opened, so a
    // change made meanwhile isn't overwritten by an old copy. The rebuild follows from the
    // settings' change signal.
    UstawieniaProgramu u = ustawienia_.Wartosc();
    u.DzialySklepu = *dzialy;
    ustawienia_.Ustaw(u);
}

void OknoListyZakupow::Zapisz() {
    // Read-only data keep the list for this run only.
    if (ustawienia_.Wartosc().TylkoOdczyt)
        return;
    // A failed save is reported, but the change stays in lista_ and on the screen.
    PokazBlad(lista_.Zapisz(ListaZakupow::Plik(ksiazka_)));
}

// Builds the rows anew, along with their spin boxes and buttons, so it must not run directly from
// a signal of one of them. That is why UstawLiczbe leaves it out and the remove button queues its
// call.
void OknoListyZakupow::WypelnijTabele() {
    QTableWidget* t = TabelaPrzepisowZakupow;
    t->setRowCount(0);
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    for (const PozycjaZakupow& p : lista_.Pozycje()) {
        const int wiersz = t->rowCount();
        t->insertRow(wiersz);
        const QString nazwa = NazwaPrzepisuZKlucza(p.Klucz);
        auto* element = new QTableWidgetItem(nazwa);
        element->setToolTip(p.Klucz);
        element->setData(RolaKlucza, p.Klucz);
        t->setItem(wiersz, 0, element);
        // The handlers hold their own copy of the key: p refers to an entry of the list, which may
        // be gone by the time a widget is used, and a row number would go stale after a removal.
        const QString klucz = p.Klucz;
        // Whole portions get an integer box starting at 1, and entries without a portion count get
        // a multiplier with two decimals starting at 0.1. Under the Polish locale 1.5 reads
        // "×1,50".
        if (p.NaPorcje) {
            auto* spin = new QSpinBox;
            spin->setObjectName(QStringLiteral("SpinPorcjeZakupow"));
            spin->setRange(1, static_cast<int>(ListaZakupow::Najwiecej));
            spin->setValue(int(p.Liczba));
            // Typed digits are reported once, when the entry is finished. With tracking on, typing
            // 12 would set 1 and then 12, each with a save and a reread of the recipes.
            spin->setKeyboardTracking(false);
            spin->setAccessibleName(T(u"Porcje przepisu ") + nazwa);
            // Connected after setValue, so filling the row doesn't write back to the list. The
            // same holds for the multiplier below.
            connect(spin, &QSpinBox::valueChanged, this,
                    [this, klucz](int ile) { UstawLiczbe(klucz, ile); });
            t->setCellWidget(wiersz, 1, spin);
        } else {
            auto* spin = new QDoubleSpinBox;
            spin->setObjectName(QStringLiteral("SpinMnoznikZakupow"));
            spin->setLocale(polski);
            spin->setRange(0.1, ListaZakupow::Najwiecej);
            spin->setDecimals(2);
            spin->setSingleStep(0.5);
            spin->setPrefix(QString(QChar(0x00D7)));
            spin->setValue(p.Liczba);
            spin->setKeyboardTracking(false);
            spin->setToolTip(T(u"Przepis nie podaje liczby porcji: mnożnik ilości"));
            spin->setAccessibleName(T(u"Mnożnik przepisu ") + nazwa);
            connect(spin, &QDoubleSpinBox::valueChanged, this,
                    [this, klucz](double ile) { UstawLiczbe(klucz, ile); });
            t->setCellWidget(wiersz, 1, spin);
        }
        auto* usun = new QToolButton;
        usun->setObjectName(QStringLiteral("BtnUsunPrzepisZakupow"));
        usun->setIcon(IkonyProgramu::Nazwana(QStringLiteral("zamknij")));
        usun->setText(T(u"Usuń"));
        usun->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        usun->setAutoRaise(true);
        usun->setAccessibleName(T(u"Usuń z listy przepis ") + nazwa);
        // Queued: the button goes with its row.
        connect(usun, &QToolButton::clicked, this, [this, klucz] {
            QMetaObject::invokeMethod(this, [this, klucz] { Usun(klucz); }, Qt::QueuedConnection);
        });
        t->setCellWidget(wiersz, 2, usun);
    }
}

// Rebuilds everything derived from lista_ and the settings, but not the table of recipes; callers
// that add or remove entries call WypelnijTabele themselves. It doesn't touch LbStanZakupow, so a
// message set there stays.
void OknoListyZakupow::Odswiez() {
    const UstawieniaProgramu& u = ustawienia_.Wartosc();
    {
        // Without the block, matching the box to the setting would count as the user's choice and
        // write the settings from within a refresh.
        const QSignalBlocker blokada(CbPorzadekZakupow);
        CbPorzadekZakupow->setCurrentIndex(u.ZakupyWedlugDzialow ? 1 : 0);
    }
    const PrzepisyZakupow przepisy = WczytajPrzepisyZakupow(lista_, u.DodawajGwiazdke, ksiazka_.przepisy);
    grupy_ = u.ZakupyWedlugDzialow ? ZbudujListeZakupow(przepisy.Przepisy, PorzadekZakupow::Dzialy,
                                                        CzytajDzialy(u.DzialySklepu))
                                   : ZbudujListeZakupow(przepisy.Przepisy);
    // Recipes that failed don't stop the build: their errors are joined one to a line, and the
    // label takes up room only when there are some.
    QStringList bledy;
    for (const OpisBledu& b : przepisy.Bledy.Bledy())
        bledy << b.Tekst();
    LbBledyZakupow->setText(bledy.join(QLatin1Char('\n')));
    LbBledyZakupow->setVisible(!bledy.isEmpty());
    WypelnijListe();
    Q_EMIT Zmieniono();
}

// Redraws the tree from grupy_ and takes the ticks from lista_. The signals stay blocked
// throughout, because each setCheckState or setFont emits itemChanged, which would run Odhaczono
// and save the list for every row.
void OknoListyZakupow::WypelnijListe() {
    const QSignalBlocker blokada(ListaSkladnikowZakupow);
    ListaSkladnikowZakupow->clear();
    for (const GrupaListy& g : grupy_) {
        auto* grupa = new QTreeWidgetItem(ListaSkladnikowZakupow, {g.Nazwa});
        QFont pogrubiona = ListaSkladnikowZakupow->font();
        pogrubiona.setBold(true);
        grupa->setFont(0, pogrubiona);
        // A heading is only enabled: it can't be ticked or selected.
        grupa->setFlags(Qt::ItemIsEnabled);
        for (const WierszListy& w : g.Wiersze) {
            auto* element = new QTreeWidgetItem(grupa, {w.Tekst});
            element->setData(0, RolaKlucza, w.Klucz);
            element->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                              Qt::ItemIsUserCheckable);
            const bool odhaczony = lista_.CzyOdhaczony(w.Klucz);
            element->setCheckState(0, odhaczony ? Qt::Checked : Qt::Unchecked);
            QFont f = element->font(0);
            f.setStrikeOut(odhaczony);
            element->setFont(0, f);
        }
    }
    ListaSkladnikowZakupow->expandAll();
    // Two kinds of empty are kept apart. With no recipes the hint is shown; with recipes that gave
    // no groups the tree is hidden as well, but the hint stays away and clearing remains possible.
    // Printing and copying need at least one group.
    const bool pusta = grupy_.empty();
    ListaSkladnikowZakupow->setVisible(!pusta);
    LbPustaListaZakupow->setVisible(lista_.Pusta());
    BtnDrukujListe->setEnabled(!pusta);
    BtnKopiujListe->setEnabled(!pusta);
    BtnWyczyscListe->setEnabled(!lista_.Pusta());
}

// Runs for any change of a tree item, so headings, which have no key, are turned away first. The
// tree isn't rebuilt, as a tick changes neither the groups nor their rows.
void OknoListyZakupow::Odhaczono(QTreeWidgetItem* element) {
    const QString klucz = element->data(0, RolaKlucza).toString();
    if (klucz.isEmpty())
        return;
    const bool odhaczony = element->checkState(0) == Qt::Checked;
    lista_.Odhacz(klucz, odhaczony);
    {
        // setFont emits itemChanged too; unblocked, it would call this method again from inside
        // itself.
        const QSignalBlocker blokada(ListaSkladnikowZakupow);
        QFont f = element->font(0);
        f.setStrikeOut(odhaczony);
        element->setFont(0, f);
    }
    Zapisz();
}
