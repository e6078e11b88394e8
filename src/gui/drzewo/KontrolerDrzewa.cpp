/*
 * Keeps the tree view's selection, the model and the editor's session in step. A selection made by
 * the user and a call to Wybierz both lead to WczytajWybrany, which asks StraznikZmian first and
 * then either announces the node by signals or puts the selection back. WczytajDrzewo, PokazDrzewo
 * and PokazCaleDrzewo replace the model's content and finish in PoWczytaniu, which settles the
 * counts and the node to show. The flags wstrzymaj_, wracam_ and odswiezanie_ mark selection
 * changes that must not load anything.
 */
#include "drzewo/KontrolerDrzewa.h"

#include "drzewo/KomendyDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "drzewo/TTreeHelper.h"
#include "drzewo/WidokDrzewa.h"
#include "przepisy/CzytnikWierszy.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/RegulyDrzewa.h"
#include "przepisy/SesjaPrzepisu.h"
#include "przepisy/StraznikZmian.h"
#include "ustawienia/FolderyDanych.h"

#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QProgressBar>
#include <QTimer>

namespace {

const QChar Sep = QDir::separator();

} // namespace

KontrolerDrzewa::KontrolerDrzewa(WidokDrzewa& widok, QProgressBar& postep, SesjaPrzepisu& sesja,
                                 StraznikZmian& straznik, QObject* rodzic)
    : QObject(rodzic), postep_(postep), sesja_(sesja), straznik_(straznik), widok_(&widok) {
    setObjectName(QStringLiteral("KontrolerDrzewa"));
    // The helpers receive this object as their KontekstDrzewa while it is still being built, so
    // widok_ has to be set before them.
    pomocnik_ = std::make_unique<TTreeHelper>(*this);
    komendy_ = std::make_unique<KomendyDrzewa>(*this);

    // This binds to the view's present selection model. Qt creates a new one in setModel, so the
    // view needs its model before this point and must keep it.
    connect(widok_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &KontrolerDrzewa::DrzewoSelectionChanged);
    connect(widok_, &WidokDrzewa::PrawyKlik, this, &KontrolerDrzewa::DrzewoPrawyKlik);
    connect(widok_, &WidokDrzewa::KlawiszZmienNazwe, this, &KontrolerDrzewa::ZadanoZmianyNazwy);
    connect(widok_, &WidokDrzewa::KlawiszUsun, this, &KontrolerDrzewa::KlawiszUsun);
    connect(widok_->Model(), &ModelDrzewa::LiczbyZmienione, this,
            [this](int przepisow, int) { LiczbyZmienione(przepisow); });
}

// Defined here because the header only forward-declares TTreeHelper and KomendyDrzewa, and
// unique_ptr needs the complete types to delete them.
KontrolerDrzewa::~KontrolerDrzewa() = default;

ModelDrzewa& KontrolerDrzewa::Model() const {
    return *widok_->Model();
}

void KontrolerDrzewa::UstawFormNazwa(TFormNazwa* formNazwa) {
    formNazwa_ = formNazwa;
}

int KontrolerDrzewa::Wybrany() const {
    return widok_->WezelWybrany();
}

int KontrolerDrzewa::RodzajWybranego() const {
    const int w = Wybrany();
    return w < 0 ? -1 : Model().Drzewo().Rodzaj(w);
}

// Works by difference: with 5 of 100 recipes shown, deleting one reports 4, so the total changes
// by 4 - 5 and becomes 99.
void KontrolerDrzewa::LiczbyZmienione(int przepisow) {
    // The whole cookbook's count follows what commands add and delete, also under a filter.
    if (!wczytywanie_)
        wszystkich_ += przepisow - przepisow_;
    przepisow_ = przepisow;
}

// Changes the selection without loading the node. The selection model signals at once, inside
// these calls, and wstrzymaj_ makes DrzewoSelectionChanged ignore it.
void KontrolerDrzewa::UstawZaznaczenie(int wezel) {
    wstrzymaj_ = true;
    if (wezel < 0) {
        widok_->selectionModel()->clear();
    } else {
        const QModelIndex indeks = Model().Indeks(wezel);
        for (QModelIndex r = indeks.parent(); r.isValid(); r = r.parent())
            widok_->expand(r);
        widok_->selectionModel()->setCurrentIndex(indeks, QItemSelectionModel::ClearAndSelect);
        widok_->scrollTo(indeks);
    }
    wstrzymaj_ = false;
    widok_->viewport()->update();
}

// Loads explicitly instead of relying on the selection signal, which would not come if the node
// was already selected.
void KontrolerDrzewa::Wybierz(int wezel) {
    UstawZaznaczenie(wezel);
    WczytajWybrany();
}

void KontrolerDrzewa::DrzewoSelectionChanged() {
    if (wstrzymaj_ || wracam_ || odswiezanie_)
        return;
    WczytajWybrany();
}

// The session's path decides, not a remembered node number. If no recipe is open, or the shown
// tree does not contain it, the selection is cleared.
void KontrolerDrzewa::PrzywrocWybor() {
    const QString& sciezka = sesja_.SciezkaPrzepisu();
    const int wezel =
        sciezka.isEmpty() ? -1 : Model().Drzewo().ZnajdzSciezke(sciezka, WezelPrzepis);
    UstawZaznaczenie(wezel);
}

// A right click on the node already selected loads nothing again; one on empty space passes -1 and
// clears the selection.
void KontrolerDrzewa::DrzewoPrawyKlik(int wezel) {
    if (wezel != Wybrany() || wezel < 0)
        Wybierz(wezel);
}

void KontrolerDrzewa::WczytajDrzewo(const QString& fraza, FiltrPrzepisow* filtr) {
    // Kept edits keep the tree that shows their recipe.
    if (!straznik_.MoznaOpuscic())
        return;
    // Node numbers belong to the old tree, so the selection is dropped before the model is
    // refilled.
    UstawZaznaczenie(-1);
    licznikPostepu_ = 0;

    OpcjeSkanu opcje;
    opcje.Filtr = filtr;
    QProgressBar* postep = &postep_;
    opcje.Postep = [this, postep](int) {
        // Every file counts; the bar is drawn only every 20 of them to keep the scan fast.
        if (postep->isVisible()) {
            const int n = ++licznikPostepu_;
            // The second condition draws the final state: with 45 recipes in all, the bar is drawn
            // at 20, 40 and 45.
            if (n % 20 == 0 || n == wszystkich_) {
                postep->setValue(n);
                postep->repaint();
            }
        }
        return true;
    };
    // The model reports its new count during the load. Without this flag, going from 100 recipes
    // to 5 found ones would take 95 off the whole cookbook's total.
    wczytywanie_ = true;
    pominiete_ = Model().Wczytaj(ksiazka_.przepisy, opcje).Pominiete;
    PoWczytaniu(fraza);
}

void KontrolerDrzewa::PokazDrzewo(DrzewoPrzepisow drzewo, const QString& fraza, bool rozwin,
                                  QStringList pominiete) {
    if (!straznik_.MoznaOpuscic())
        return;
    UstawZaznaczenie(-1);
    wczytywanie_ = true;
    pominiete_ = std::move(pominiete);
    Model().Ustaw(std::move(drzewo));
    // Must follow Ustaw, because a model reset makes the view forget which nodes were expanded.
    if (rozwin)
        acDrzewoRozwinExecute();
    PoWczytaniu(fraza);
}

void KontrolerDrzewa::PokazCaleDrzewo(DrzewoPrzepisow drzewo, QStringList pominiete) {
    // The place is remembered by paths: the new tree numbers its nodes anew.
    const DrzewoPrzepisow& stare = Model().Drzewo();
    const int wybrany = Wybrany();
    const QString wybranySciezka = wybrany < 0 ? QString() : stare.SciezkaWezla(wybrany, Sep);
    const int wybranyRodzaj = wybrany < 0 ? -1 : stare.Rodzaj(wybrany);
    QStringList otwarte;
    // Goes through all node slots, including those of deleted nodes, which are skipped.
    for (int w = 0; w < stare.Pojemnosc(); ++w)
        if (!stare.Wezel(w).Usuniety && stare.Rodzaj(w) == WezelKategoria &&
            widok_->isExpanded(Model().Indeks(w)))
            otwarte << stare.SciezkaWezla(w, Sep);

    UstawZaznaczenie(-1);
    straznik_.MoznaOpuscic();
    wczytywanie_ = true;
    pominiete_ = std::move(pominiete);
    Model().Ustaw(std::move(drzewo));
    const DrzewoPrzepisow& nowe = Model().Drzewo();
    // A category that is no longer in the new tree is passed over.
    for (const QString& sciezka : otwarte) {
        const int w = nowe.ZnajdzSciezke(sciezka, WezelKategoria);
        if (w >= 0)
            widok_->expand(Model().Indeks(w));
    }
    // The kind is part of the search, so a recipe and a category with the same path are not
    // confused. If the node is gone the result is negative and PoWczytaniu picks another one.
    PoWczytaniu(QString(),
                wybranySciezka.isEmpty() ? -1 : nowe.ZnajdzSciezke(wybranySciezka, wybranyRodzaj));
}

namespace {

// The first recipe in the tree's order, or -1.
int PierwszyPrzepis(const DrzewoPrzepisow& d, int rodzic) {
    for (int w : d.Dzieci(rodzic)) {
        if (d.Rodzaj(w) == WezelPrzepis)
            return w;
        // Depth first: a recipe inside the first category wins over one that stands after that
        // category.
        const int nizej = PierwszyPrzepis(d, w);
        if (nizej >= 0)
            return nizej;
    }
    return -1;
}

} // namespace

// The node to show is chosen in steps: the one given, for a search the first recipe, then the
// first top-level node, and -1 for an empty tree. Only a tree without a phrase sets the whole
// cookbook's count.
void KontrolerDrzewa::PoWczytaniu(const QString& fraza, int wybrany) {
    wczytywanie_ = false;
    fraza_ = fraza;
    przepisow_ = Model().LiczbaPrzepisow();
    if (fraza.isEmpty())
        wszystkich_ = przepisow_;
    const DrzewoPrzepisow& d = Model().Drzewo();
    const auto& glowne = d.Dzieci(DrzewoPrzepisow::Korzen);
    // A search shows its first hit.
    if (wybrany < 0 && !fraza.isEmpty())
        wybrany = PierwszyPrzepis(d, DrzewoPrzepisow::Korzen);
    if (wybrany < 0 && !glowne.empty())
        wybrany = glowne.front();
    // Selecting comes before ZmienionoStan, so its listeners see the new selection.
    Wybierz(wybrany);
    Q_EMIT ZmienionoStan();
}

const DrzewoPrzepisow& KontrolerDrzewa::Drzewo() const {
    return Model().Drzewo();
}

void KontrolerDrzewa::KluczWybranego(QString& klucz, QString& nazwa) const {
    const int w = Wybrany();
    klucz = w < 0 ? QString() : Model().Drzewo().Klucz(w);
    nazwa = w < 0 ? QString() : Model().Drzewo().Tekst(w);
}

QString KontrolerDrzewa::SciezkaRodzica() const {
    // The leading :: reaches the free function; the member of the same name would otherwise hide
    // it.
    return ::SciezkaRodzica(Model().Drzewo(), Wybrany());
}

void KontrolerDrzewa::WczytajWybrany() {
    if (!straznik_.MoznaOpuscic()) {
        PrzywrocWybor();
        // A key selects its row twice (the current row, then the selection): the view may
        // still select the row it moved to. It goes back once more when the view is done,
        // without asking again.
        wracam_ = true;
        // A zero timer fires once control is back in the event loop. Passing this as context drops
        // the call if the controller is destroyed first.
        QTimer::singleShot(0, this, [this] {
            wracam_ = false;
            PrzywrocWybor();
            Q_EMIT ZmienionoStan();
        });
        Q_EMIT ZmienionoStan();
        return;
    }
    // A tree without nodes keeps no selection.
    if (Model().Drzewo().Pusty() && Wybrany() >= 0)
        UstawZaznaczenie(-1);
    const int rodzaj = RodzajWybranego();
    QString klucz;
    QString nazwa;
    KluczWybranego(klucz, nazwa);
    Q_EMIT PokazanoWezel(nazwa, SciezkaRodzica(), rodzaj);
    // Copied before WybranoWezel, because its listeners may change the session's recipe and
    // WrocDoPoprzedniego needs the earlier path.
    const QString poprzedni = sesja_.SciezkaPrzepisu();
    Q_EMIT WybranoWezel(klucz, rodzaj);
    if (rodzaj == WezelPrzepis)
        WrocDoPoprzedniego(klucz, poprzedni);
}

void KontrolerDrzewa::WrocDoPoprzedniego(const QString& klucz, const QString& poprzedni) {
    // Only a file over the size limit: the editor then keeps what was shown instead of an
    // empty, locked page. The session itself holds no recipe after the failed open.
    if (sesja_.Zaladowany() || poprzedni.isEmpty() || poprzedni == klucz)
        return;
    const QFileInfo plik(SciezkaPlikuPrzepisu(klucz, ksiazka_.przepisy));
    if (!plik.isFile() || plik.size() <= NajwiekszyPlikTekstowy)
        return;
    const int wezel = Model().Drzewo().ZnajdzSciezke(poprzedni, WezelPrzepis);
    // This leads back into WczytajWybrany. It does not loop: after the failed open the session
    // path is empty, so the nested call finds no earlier recipe and returns.
    if (wezel >= 0)
        Wybierz(wezel);
}

void KontrolerDrzewa::acDrzewoRozwinExecute() {
    widok_->expandAll();
}

void KontrolerDrzewa::acDrzewoZwinExecute() {
    widok_->collapseAll();
}

void KontrolerDrzewa::KlawiszUsun() {
    const int w = Wybrany();
    if (w < 0)
        return;
    Q_EMIT ZadanoUsuniecia(Model().Drzewo().Rodzaj(w) == WezelKategoria);
}
