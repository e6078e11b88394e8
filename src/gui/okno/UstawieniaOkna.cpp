/*
 * Lets the settings store read and set the main window's state through the OknoUstawien interface,
 * with the widgets and the window's own fields holding the values. Loading and saving pass this
 * object and the dialog to the store and report the outcome. Fonts are read back from the widgets
 * that show them, the styles are held both by the window and by the reading handler's print
 * object, and the star option lives in the store itself. Only the tree's row height is kept here.
 */
#include "okno/UstawieniaOkna.h"

#include "czytanie/ObslugaCzytania.h"
#include "drzewo/WidokDrzewa.h"
#include "html/TDruk.h"
#include "przepisy/TZaladowane.h"
#include "teksty/Komunikaty.h"

#include "dialogi/TFormInfo.h"
#include "dialogi/TFormNazwa.h"
#include "dialogi/TfrmUstawienia.h"
#include "edytor/PanelPrzepisu.h"
#include "kontrolki/TPercentResizer.h"
#include "okno/AkcjeGlowne.h"
#include "okno/PanelGorny.h"
#include "okno/PanelLewyGlowny.h"
#include "okno/PanelPrawy.h"
#include "okno/TFormGlowny.h"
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
    // Exactly two panes are needed, since 1 - indeks names the neighbour only for indexes 0 and 1;
    // other splitters stay as they are.
    QList<int> rozmiary = splitter->sizes();
    if (rozmiary.size() != 2)
        return;
    // The neighbour gets what is left of the total: from 150 and 450, a size of 250 at index 1
    // gives 350 and 250. A size above the total leaves it 0, never a negative number.
    const int razem = rozmiary[0] + rozmiary[1];
    rozmiary[indeks] = rozmiar;
    rozmiary[1 - indeks] = qMax(0, razem - rozmiar);
    splitter->setSizes(rozmiary);
}

} // namespace

UstawieniaOkna::UstawieniaOkna(TFormGlowny& okno) : okno_(okno) {}

UstawieniaOkna::~UstawieniaOkna() = default;

// Prefers the dialog set from outside and makes its own only when there is none, once, at the
// first call. The form pointers are copied into the list then, so those forms should exist by that
// time.
TfrmUstawienia& UstawieniaOkna::Dialog() {
    if (dialog_)
        return *dialog_;
    if (!wlasnyDialog_)
        wlasnyDialog_ = std::make_unique<TfrmUstawienia>(
            *this,
            QList<QWidget*>{static_cast<QWidget*>(&okno_), static_cast<QWidget*>(okno_.FormNazwa_),
                            static_cast<QWidget*>(okno_.FormInfo_)});
    return *wlasnyDialog_;
}

// The store must already exist. Loading needs the dialog too, so the first load may be what
// creates it.
void UstawieniaOkna::Wczytaj() {
    PokazBlad(okno_.Konfig_->Wczytaj(*this, Dialog()));
}

// Does nothing when the window has no store.
void UstawieniaOkna::Zapisz() {
    if (okno_.Konfig_)
        PokazBlad(okno_.Konfig_->Zapisz(*this, Dialog()));
}

void UstawieniaOkna::PokazDialog() {
    Dialog().exec();
}

// Gives the bounds to return to from the maximized state; an invalid rectangle from Qt is replaced
// by the current geometry.
QRect UstawieniaOkna::GraniceNormalne() const {
    const QRect normalne = okno_.normalGeometry();
    return normalne.isValid() ? normalne : okno_.geometry();
}

// A maximized or full-screen window ends in the same state as before, with new bounds waiting
// behind it.
void UstawieniaOkna::UstawGraniceNormalne(const QRect& granice) {
    if (okno_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // Restoring brings the window back to these bounds.
        const Qt::WindowStates stan = okno_.windowState();
        // The state is dropped before the geometry is set and restored after it; set while
        // maximized, the rectangle would not reliably become the normal bounds.
        okno_.setWindowState(Qt::WindowNoState);
        okno_.setGeometry(granice);
        okno_.setWindowState(stan);
        return;
    }
    okno_.setGeometry(granice);
}

QRect UstawieniaOkna::Granice() const {
    return okno_.geometry();
}

// A window can be minimized and maximized at once, so the minimized test has to come first. Full
// screen is reported as Normalny.
int UstawieniaOkna::StanOkna() const {
    if (okno_.isMinimized())
        return Zminimalizowany;
    if (okno_.isMaximized())
        return Zmaksymalizowany;
    return Normalny;
}

// Only maximizing is told apart here; Zminimalizowany also ends as a normal window, since
// PokazZminimalizowane does the minimizing.
void UstawieniaOkna::UstawStanOkna(int stan) {
    okno_.setWindowState(stan == Zmaksymalizowany ? Qt::WindowMaximized : Qt::WindowNoState);
}

void UstawieniaOkna::PokazZminimalizowane() {
    okno_.show();
    okno_.setWindowState(Qt::WindowMinimized);
}

QRect UstawieniaOkna::Ekran() const {
    const QScreen* ekran = QGuiApplication::primaryScreen();
    return ekran ? ekran->geometry() : QRect();
}

// Available areas leave out taskbars and the like, whereas Ekran gives the full primary screen.
QList<QRect> UstawieniaOkna::Ekrany() const {
    QList<QRect> wynik;
    for (const QScreen* ekran : QGuiApplication::screens())
        wynik.append(ekran->availableGeometry());
    return wynik;
}

// Width for the left and ingredient panels, height for the picture panel; a value outside the
// three cases gives 0.
int UstawieniaOkna::RozmiarPanelu(Panel panel) const {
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

void UstawieniaOkna::UstawRozmiarPanelu(Panel panel, int rozmiar) {
    PanelPrzepisu* edytor = okno_.PanelPrawy_->pnlPrawyPrzepis;
    switch (panel) {
    case PanelLewy:
        UstawWSplitterze(okno_.splVDrzewo_, 0, rozmiar);
        // Called once the splitter has its new sizes, so the remembered panel is the resized one.
        okno_.Proporcje_->Remember(okno_.PanelLewy_);
        return;
    case PanelSklad:
        // The field is set in both cases. Before the editor is laid out it is the only record of
        // the size, and RozmiarPanelu returns it.
        okno_.SzerokoscSkladu_ = rozmiar;
        if (okno_.edytorRozmieszczony_) {
            UstawWSplitterze(edytor->splVSkladniki, 0, rozmiar);
            okno_.Proporcje_->Remember(edytor->PanelSklad);
        }
        return;
    case PanelObrazek:
        okno_.WysokoscObrazka_ = rozmiar;
        if (okno_.edytorRozmieszczony_) {
            // Index 1, because the picture panel is the lower pane, or second one, of this
            // splitter.
            UstawWSplitterze(edytor->splHObrazek, 1, rozmiar);
            okno_.Proporcje_->Remember(edytor->PanelObrazek);
        }
        return;
    }
}

// numer counts from 1: 1 reads ChWNazwach and 4 reads ChWZrodlach. Anything outside 1 to 4 makes
// at() throw std::out_of_range.
bool UstawieniaOkna::OpcjaSzukania(int numer) const {
    const PanelGorny* g = okno_.pnlGora_;
    const std::array<QCheckBox*, 4> opcje = {g->ChWNazwach, g->ChWPrzepisach, g->ChWSkladnikach,
                                             g->ChWZrodlach};
    return opcje.at(std::size_t(numer - 1))->isChecked();
}

// The list must stay in the same order as in OpcjaSzukania, so that a number means the same box
// when read and when set.
void UstawieniaOkna::UstawOpcjeSzukania(int numer, bool wlaczona) {
    const PanelGorny* g = okno_.pnlGora_;
    const std::array<QCheckBox*, 4> opcje = {g->ChWNazwach, g->ChWPrzepisach, g->ChWSkladnikach,
                                             g->ChWZrodlach};
    opcje.at(std::size_t(numer - 1))->setChecked(wlaczona);
}

QString UstawieniaOkna::TekstSzukania() const {
    return okno_.pnlGora_->EditSzukaj->text();
}

void UstawieniaOkna::UstawTekstSzukania(const QString& tekst) {
    okno_.pnlGora_->EditSzukaj->setText(tekst);
}

bool UstawieniaOkna::CzyCzytanie() const {
    return okno_.CzyCzytanie();
}

// Passed straight to the window, which also answers CzyCzytanie; nothing is noted in this object.
void UstawieniaOkna::UstawCzytanie(bool wlaczone) {
    okno_.UstawCzytanie(wlaczone);
}

void UstawieniaOkna::ZastosujWidok() {
    okno_.ZastosujWidok();
}

int UstawieniaOkna::WysokoscElementuDrzewa() const {
    return wysokoscElementu_;
}

void UstawieniaOkna::UstawWysokoscElementuDrzewa(int wysokosc) {
    // Kept because the getter answers from this field and does not ask the tree.
    wysokoscElementu_ = wysokosc;
    okno_.PanelLewy_->Drzewo->UstawWysokoscElementu(wysokosc);
}

// The tree's own font is the stored value, so there is no second copy to keep in step.
QFont UstawieniaOkna::CzcionkaDrzewa() const {
    return okno_.PanelLewy_->Drzewo->font();
}

void UstawieniaOkna::UstawCzcionkeDrzewa(const QFont& czcionka) {
    okno_.PanelLewy_->Drzewo->UstawCzcionke(czcionka);
}

QFont UstawieniaOkna::CzcionkaPrzepisu() const {
    return okno_.PanelPrawy_->pnlPrawyPrzepis->Tresc->font();
}

void UstawieniaOkna::UstawCzcionkePrzepisu(const QFont& czcionka) {
    okno_.PanelPrawy_->pnlPrawyPrzepis->UstawCzcionkePrzepisu(czcionka);
}

QString UstawieniaOkna::StylDruku() const {
    return okno_.StylDruku;
}

// The name is held in two places and both are set together: StylDruku() reads the window's copy,
// while the print object has its own.
void UstawieniaOkna::UstawStylDruku(const QString& nazwa) {
    okno_.StylDruku = nazwa;
    okno_.Czytanie().Druk().StylDruku = nazwa;
}

QString UstawieniaOkna::StylPodgladu() const {
    return okno_.StylPodgladu;
}

// The comparison has to come before the assignment, otherwise the names would always match and
// CzyscWPodgladzie would never run. Setting the same name again clears nothing.
void UstawieniaOkna::UstawStylPodgladu(const QString& nazwa) {
    if (nazwa != okno_.StylPodgladu)
        okno_.Zaladowane->CzyscWPodgladzie(); // the next preview shows the new style
    okno_.StylPodgladu = nazwa;
    okno_.Czytanie().Druk().StylPodgladu = nazwa;
}

// With no store the answer is true.
bool UstawieniaOkna::DodawajGwiazdke() const {
    return okno_.Konfig_ ? okno_.Konfig_->DodawajGwiazdke : true;
}

// The store holds the only copy, so without one the call has no effect.
void UstawieniaOkna::UstawDodawajGwiazdke(bool wlaczona) {
    if (okno_.Konfig_)
        okno_.Konfig_->DodawajGwiazdke = wlaczona;
}

bool UstawieniaOkna::ZapytajOZapisPrzepisu() {
    return okno_.ZapytajOZapis();
}

// Triggers the window's action, so its connected slots do the work.
void UstawieniaOkna::AnulujZmianyPrzepisu() {
    okno_.Akcje().acAnulujZmiany->trigger();
}
