/*
 * Connects the settings store to the live window: loading and saving pass this object and the
 * dialog to the store, which sees the window through the OknoUstawien interface. Bounds, panel
 * sizes and search fields are read from and written to the widgets, while fonts, print styles, row
 * height and the star option go through the settings model, one field at a time. Reading mode
 * takes two steps: UstawCzytanie only notes it and ZastosujWidok enters it. Panel sizes set before
 * the editor is laid out wait in fields of the window.
 */
#include "okno/TFormGlownyUstawienia.h"

#include "czytanie/ObslugaCzytania.h"
#include "dialogi/TFormInfo.h"
#include "dialogi/TFormNazwa.h"
#include "dialogi/TfrmUstawienia.h"
#include "drzewo/WidokDrzewa.h"
#include "edytor/PanelPrzepisu.h"
#include "kontrolki/TPercentResizer.h"
#include "okno/AkcjeGlowne.h"
#include "okno/PanelGorny.h"
#include "okno/PanelLewyGlowny.h"
#include "okno/PanelPrawy.h"
#include "przepisy/StraznikZmian.h"
#include "teksty/Komunikaty.h"
#include "ustawienia/ModelUstawien.h"
#include "ustawienia/TKonfig.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>

#include <array>

namespace {

// Gives the panel the size along its splitter, the neighbour taking the rest.
void UstawWSplitterze(QSplitter* splitter, int indeks, int rozmiar) {
    // The neighbour is found as 1 - indeks, which works only with exactly two panes, so any other
    // splitter is left alone.
    QList<int> rozmiary = splitter->sizes();
    if (rozmiary.size() != 2)
        return;
    // The total stays the same: with panes of 200 and 600, asking for 300 at index 0 gives 300 and
    // 500. Asking for 900 gives 900 and 0, and QSplitter then scales the sizes to the room it has.
    const int razem = rozmiary[0] + rozmiary[1];
    rozmiary[indeks] = rozmiar;
    rozmiary[1 - indeks] = qMax(0, razem - rozmiar);
    splitter->setSizes(rozmiary);
}

// One field of the settings changed, the others kept.
template <typename F> void Zmien(ModelUstawien& model, F zmiana) {
    // The change is made on a copy and handed back whole through Ustaw, so zmiana must take the
    // struct by reference or its edit is lost.
    UstawieniaProgramu u = model.Wartosc();
    zmiana(u);
    model.Ustaw(u);
}

} // namespace

TFormGlowny::UstawieniaOkna::UstawieniaOkna(TFormGlowny& okno) : okno_(okno) {}

TFormGlowny::UstawieniaOkna::~UstawieniaOkna() = default;

// A dialog given through UstawDialog wins; otherwise one is made at the first call and kept for
// later ones. Its widget list takes the values of FormNazwa_ and FormInfo_ at that moment, so a
// form created afterwards would not be in it.
TfrmUstawienia& TFormGlowny::UstawieniaOkna::Dialog() {
    if (dialog_)
        return *dialog_;
    if (!wlasnyDialog_)
        wlasnyDialog_ = std::make_unique<TfrmUstawienia>(
            *this,
            QList<QWidget*>{static_cast<QWidget*>(&okno_), static_cast<QWidget*>(okno_.FormNazwa_),
                            static_cast<QWidget*>(okno_.FormInfo_)});
    return *wlasnyDialog_;
}

// Needs Konfig_ to be set. Dialog() may create the dialog here, long before the user opens it.
void TFormGlowny::UstawieniaOkna::Wczytaj() {
    // The result is held back and reported last, so the two flags reach the model even when the
    // load fails.
    const Wynik wczytanie = okno_.Konfig_->Wczytaj(*this, Dialog());
    // The store decides these two while loading.
    Zmien(*okno_.ustawienia_, [this](UstawieniaProgramu& u) {
        u.TylkoOdczyt = okno_.Konfig_->TylkoOdczyt;
        u.DodawajGwiazdke = okno_.Konfig_->DodawajGwiazdke;
    });
    PokazBlad(wczytanie);
}

// Without a store nothing is saved and nothing is reported.
void TFormGlowny::UstawieniaOkna::Zapisz() {
    if (okno_.Konfig_)
        PokazBlad(okno_.Konfig_->Zapisz(*this, Dialog()));
}

void TFormGlowny::UstawieniaOkna::PokazDialog() {
    Dialog().exec();
}

// The bounds the window has when neither maximized nor full screen. While Qt has no valid normal
// geometry to give, the current one stands in.
QRect TFormGlowny::UstawieniaOkna::GraniceNormalne() const {
    const QRect normalne = okno_.normalGeometry();
    return normalne.isValid() ? normalne : okno_.geometry();
}

// Sets the bounds for the normal state without changing the state the window is in.
void TFormGlowny::UstawieniaOkna::UstawGraniceNormalne(const QRect& granice) {
    if (okno_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // Restoring brings the window back to these bounds.
        const Qt::WindowStates stan = okno_.windowState();
        // The order matters: the geometry has to be set while the window is in the normal state to
        // become its normal bounds. The saved flags are put back as a whole afterwards.
        okno_.setWindowState(Qt::WindowNoState);
        okno_.setGeometry(granice);
        okno_.setWindowState(stan);
        return;
    }
    okno_.setGeometry(granice);
}

QRect TFormGlowny::UstawieniaOkna::Granice() const {
    return okno_.geometry();
}

// Minimized is tested first, because a window minimized while maximized carries both flags and
// would otherwise be reported as maximized. A full-screen window counts as normal.
int TFormGlowny::UstawieniaOkna::StanOkna() const {
    if (okno_.isMinimized())
        return Zminimalizowany;
    if (okno_.isMaximized())
        return Zmaksymalizowany;
    return Normalny;
}

// Any value other than Zmaksymalizowany, Zminimalizowany included, gives a normal window;
// minimizing has its own method, PokazZminimalizowane.
void TFormGlowny::UstawieniaOkna::UstawStanOkna(int stan) {
    okno_.setWindowState(stan == Zmaksymalizowany ? Qt::WindowMaximized : Qt::WindowNoState);
}

void TFormGlowny::UstawieniaOkna::PokazZminimalizowane() {
    okno_.show();
    okno_.setWindowState(Qt::WindowMinimized);
}

// The whole primary screen, or a null rectangle when there is none; Ekrany gives the available
// areas instead, without the space taken by taskbars.
QRect TFormGlowny::UstawieniaOkna::Ekran() const {
    const QScreen* ekran = QGuiApplication::primaryScreen();
    return ekran ? ekran->geometry() : QRect();
}

QList<QRect> TFormGlowny::UstawieniaOkna::Ekrany() const {
    QList<QRect> wynik;
    for (const QScreen* ekran : QGuiApplication::screens())
        wynik.append(ekran->availableGeometry());
    return wynik;
}

// The left and ingredient panels are measured by width and the picture panel by height, matching
// the direction in which UstawRozmiarPanelu moves each splitter.
int TFormGlowny::UstawieniaOkna::RozmiarPanelu(Panel panel) const {
    PanelPrzepisu* edytor = okno_.PanelPrawy_->pnlPrawyPrzepis;
    switch (panel) {
    case PanelLewy:
        return okno_.PanelLewy_->width();
    case PanelSklad:
        // An editor never shown has no real size yet; it will get the remembered one.
        return okno_.edytorRozmieszczony_ ? edytor->PanelSklad->width() : okno_.SzerokoscSkladu_;
    case PanelObrazek:
        return okno_.edytorRozmieszczony_ ? edytor->PanelObrazek->height() : okno_.WysokoscObrazka_;
    }
    return 0;
}

void TFormGlowny::UstawieniaOkna::UstawRozmiarPanelu(Panel panel, int rozmiar) {
    PanelPrzepisu* edytor = okno_.PanelPrawy_->pnlPrawyPrzepis;
    switch (panel) {
    case PanelLewy:
        UstawWSplitterze(okno_.splVDrzewo_, 0, rozmiar);
        // Remember follows the splitter change, so that it meets the new size and not the old one.
        okno_.Proporcje_->Remember(okno_.PanelLewy_);
        return;
    case PanelSklad:
        // Kept even while the editor is not laid out: the splitter is then left alone and
        // RozmiarPanelu answers with this number.
        okno_.SzerokoscSkladu_ = rozmiar;
        if (okno_.edytorRozmieszczony_) {
            UstawWSplitterze(edytor->splVSkladniki, 0, rozmiar);
            okno_.Proporcje_->Remember(edytor->PanelSklad);
        }
        return;
    case PanelObrazek:
        okno_.WysokoscObrazka_ = rozmiar;
        if (okno_.edytorRozmieszczony_) {
            // The picture panel is the second pane of its splitter, hence index 1 where the other
            // panels use 0.
            UstawWSplitterze(edytor->splHObrazek, 1, rozmiar);
            okno_.Proporcje_->Remember(edytor->PanelObrazek);
        }
        return;
    }
}

// Options are numbered from 1 to 4: number 3 reads index 2, ChWSkladnikach. Number 0 becomes a
// huge index after the cast, so at() throws std::out_of_range for it just as for 5.
bool TFormGlowny::UstawieniaOkna::OpcjaSzukania(int numer) const {
    const PanelGorny* g = okno_.pnlGora_;
    const std::array<QCheckBox*, 4> opcje = {g->ChWNazwach, g->ChWPrzepisach, g->ChWSkladnikach,
                                             g->ChWZrodlach};
    return opcje.at(std::size_t(numer - 1))->isChecked();
}

// Uses the numbering of OpcjaSzukania; the two lists must keep the same order, or a saved option
// would come back on another box.
void TFormGlowny::UstawieniaOkna::UstawOpcjeSzukania(int numer, bool wlaczona) {
    const PanelGorny* g = okno_.pnlGora_;
    const std::array<QCheckBox*, 4> opcje = {g->ChWNazwach, g->ChWPrzepisach, g->ChWSkladnikach,
                                             g->ChWZrodlach};
    opcje.at(std::size_t(numer - 1))->setChecked(wlaczona);
}

QString TFormGlowny::UstawieniaOkna::TekstSzukania() const {
    return okno_.pnlGora_->EditSzukaj->text();
}

void TFormGlowny::UstawieniaOkna::UstawTekstSzukania(const QString& tekst) {
    okno_.pnlGora_->EditSzukaj->setText(tekst);
}

bool TFormGlowny::UstawieniaOkna::CzyCzytanie() const {
    return okno_.Czytanie_->Czytanie();
}

// Changes nothing on the screen; until ZastosujWidok runs, CzyCzytanie goes on reporting the mode
// in force.
void TFormGlowny::UstawieniaOkna::UstawCzytanie(bool wlaczone) {
    czytanie_ = wlaczone;
}

// Applies the last value given to UstawCzytanie, or leaves reading mode when none was given, so it
// has to come after that call.
void TFormGlowny::UstawieniaOkna::ZastosujWidok() {
    okno_.Czytanie_->UstawCzytanie(czytanie_);
}

int TFormGlowny::UstawieniaOkna::WysokoscElementuDrzewa() const {
    return okno_.ustawienia_->Wartosc().WysokoscElementuDrzewa;
}

void TFormGlowny::UstawieniaOkna::UstawWysokoscElementuDrzewa(int wysokosc) {
    // The model is written as well as the view, because WysokoscElementuDrzewa reads the height
    // back from the model.
    Zmien(*okno_.ustawienia_,
          [wysokosc](UstawieniaProgramu& u) { u.WysokoscElementuDrzewa = wysokosc; });
    // The view takes it even when it is the one it had.
    okno_.PanelLewy_->Drzewo->UstawWysokoscElementu(wysokosc);
}

QFont TFormGlowny::UstawieniaOkna::CzcionkaDrzewa() const {
    return okno_.ustawienia_->Wartosc().CzcionkaDrzewa;
}

// Only the model is written here; unlike the row height, the font is not passed to the tree
// directly.
void TFormGlowny::UstawieniaOkna::UstawCzcionkeDrzewa(const QFont& czcionka) {
    Zmien(*okno_.ustawienia_, [&czcionka](UstawieniaProgramu& u) { u.CzcionkaDrzewa = czcionka; });
}

QFont TFormGlowny::UstawieniaOkna::CzcionkaPrzepisu() const {
    return okno_.ustawienia_->Wartosc().CzcionkaPrzepisu;
}

void TFormGlowny::UstawieniaOkna::UstawCzcionkePrzepisu(const QFont& czcionka) {
    Zmien(*okno_.ustawienia_,
          [&czcionka](UstawieniaProgramu& u) { u.CzcionkaPrzepisu = czcionka; });
}

QString TFormGlowny::UstawieniaOkna::StylDruku() const {
    return okno_.ustawienia_->Wartosc().StylDruku;
}

void TFormGlowny::UstawieniaOkna::UstawStylDruku(const QString& nazwa) {
    Zmien(*okno_.ustawienia_, [&nazwa](UstawieniaProgramu& u) { u.StylDruku = nazwa; });
}

QString TFormGlowny::UstawieniaOkna::StylPodgladu() const {
    return okno_.ustawienia_->Wartosc().StylPodgladu;
}

void TFormGlowny::UstawieniaOkna::UstawStylPodgladu(const QString& nazwa) {
    Zmien(*okno_.ustawienia_, [&nazwa](UstawieniaProgramu& u) { u.StylPodgladu = nazwa; });
}

bool TFormGlowny::UstawieniaOkna::DodawajGwiazdke() const {
    return okno_.ustawienia_->Wartosc().DodawajGwiazdke;
}

void TFormGlowny::UstawieniaOkna::UstawDodawajGwiazdke(bool wlaczona) {
    // The store writes its own copy at the close.
    if (okno_.Konfig_)
        okno_.Konfig_->DodawajGwiazdke = wlaczona;
    // The getter reads the model, so it is changed along with the store's copy, and also when
    // there is no store.
    Zmien(*okno_.ustawienia_, [wlaczona](UstawieniaProgramu& u) { u.DodawajGwiazdke = wlaczona; });
}

bool TFormGlowny::UstawieniaOkna::ZapytajOZapisPrzepisu() {
    return okno_.straznik_->MoznaOpuscic();
}

// Goes through the action, so that whatever is connected to it runs just as when the user picks
// it.
void TFormGlowny::UstawieniaOkna::AnulujZmianyPrzepisu() {
    okno_.aclDrzewo_->acAnulujZmiany->trigger();
}
