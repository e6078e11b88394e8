/*
 * Switches the main window between editing and a reading page, and keeps the scale and zoom of
 * that page. ZastosujWidok creates the browser on entry and deletes it on leaving; Podglad
 * generates the HTML for an item key, writes it to a file and has the browser show it. The key
 * held in zaladowane_ tells which item is on the page: Podglad skips a key already there, so
 * whoever needs a redraw clears it first. skala_, czynnik_ and kluczSkali_ describe one scale
 * together and have to change together.
 */
#include "czytanie/ObslugaCzytania.h"

#include "Platforma.h"
#include "czytanie/DialogSkladnika.h"
#include "czytanie/DrukIEksport.h"
#include "czytanie/PasekSkali.h"
#include "czytanie/PomocTagow.h"
#include "czytanie/Przegladarka.h"
#include "czytanie/ZrodloWezlow.h"
#include "html/GenerowanieHtml.h"
#include "html/TDruk.h"
#include "okno/AkcjeGlowne.h"
#include "okno/PanelGorny.h"
#include "okno/PanelPrawy.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/StraznikZmian.h"
#include "przepisy/TZaladowane.h"
#include "teksty/BladOperacji.h"
#include "teksty/Komunikaty.h"
#include "teksty/Zasoby.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/ModelUstawien.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

ObslugaCzytania::ObslugaCzytania(QWidget& okno, PanelGorny& gora, PanelLewyGlowny& lewy,
                                 PanelPrawy& prawy, AkcjeGlowne& akcje, StraznikZmian& straznik,
                                 const ModelUstawien& ustawienia)
    : QObject(&okno), okno_(okno), ustawienia_(ustawienia), straznik_(straznik), gora_(gora),
      prawy_(prawy), zaladowane_(std::make_unique<TZaladowane>(this)) {
    setObjectName(QStringLiteral("ObslugaCzytania"));
    drukowanie_ = std::make_unique<DrukIEksport>(okno, akcje, ustawienia);
    pomoc_ = std::make_unique<PomocTagow>(lewy, akcje);
    connect(&ustawienia_, &ModelUstawien::Zmieniono, this, [this](ModelUstawien::Pola co) {
        // An open page shows the new style at once.
        if (co.testFlag(ModelUstawien::Pole::StylPodgladu)) {
            // Without this Podglad would take the unchanged key as already shown and skip the
            // redraw. In editing mode Podglad returns early, as there is no browser.
            zaladowane_->CzyscWPodgladzie();
            const QString klucz = KluczWybranego();
            if (!klucz.isEmpty())
                Podglad(klucz);
        }
    });
    // The layout holds only the scale bar for now; ZastosujWidok adds the browser below it through
    // pnlPodglad->layout().
    auto* uklad = new QVBoxLayout(prawy_.pnlPodglad);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    pasek_ = new PasekSkali(*akcje.acDrukujBiezacy, prawy_.pnlPodglad);
    pasek_->DodajAkcje(*akcje.acDodajDoListyZakupow);
    pasek_->DodajAkcje(*akcje.acDodajDoPlanu);
    pasek_->DodajAkcje(*akcje.acTrybGotowania);
    pasek_->hide();
    uklad->addWidget(pasek_);
    connect(pasek_, &PasekSkali::Zadano, this,
            [this](std::optional<ZadanieSkalowania> z) { UstawSkale(std::move(z)); });
    connect(pasek_, &PasekSkali::BlednyMnoznik, this,
            [](const BladSkalowania& blad) { PokazBlad(OpisBledu::ZTekstu(blad.Tekst())); });
    connect(pasek_, &PasekSkali::WybranoWedlugSkladnika, this,
            &ObslugaCzytania::SkalujWedlugSkladnika);
    ZapytajOSkladnik = [this](const std::vector<WierszZIloscia>& wiersze) {
        return DialogSkladnika::Zapytaj(wiersze, &okno_);
    };
    // Lets printing and export ask for a node's scale, so a recipe read scaled can come out scaled
    // too.
    drukowanie_->SkalaWezla = [this](int wezel) { return SkalaWezla(wezel); };
    connect(drukowanie_.get(), &DrukIEksport::Stan, this, &ObslugaCzytania::Stan);
    // The page's zoom, from the keyboard while reading.
    const auto akcja = [this](const char* nazwa, const QString& tekst,
                              const QList<QKeySequence>& skroty, int kroki) {
        auto* a = new QAction(tekst, &okno_);
        a->setObjectName(QString::fromLatin1(nazwa));
        // The shortcuts are only stored here. ZastosujWidok assigns them to the action on entering
        // reading mode and takes them away on leaving.
        a->setProperty("skroty", QVariant::fromValue(skroty));
        a->setEnabled(false);
        okno_.addAction(a);
        connect(a, &QAction::triggered, this, [this, kroki] {
            if (kroki == 0)
                UstawPowiekszenie(100);
            else
                Powieksz(kroki);
        });
        return a;
    };
    acPowieksz_ = akcja("acPowieksz", QString::fromUtf16(u"Powiększ stronę"),
                        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                        1);
    acPomniejsz_ = akcja("acPomniejsz", QString::fromUtf16(u"Pomniejsz stronę"),
                         {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, -1);
    acPowiekszenieDomyslne_ =
        akcja("acPowiekszenieDomyslne", QString::fromUtf16(u"Strona w zwykłej wielkości"),
              {QKeySequence(Qt::CTRL | Qt::Key_0)}, 0);
    connect(gora_.BtnPodlgad, &QAbstractButton::clicked, this, &ObslugaCzytania::BtnPodlgadClick);
    connect(gora_.BtnPomoc, &QAbstractButton::clicked, this, &ObslugaCzytania::BtnPomocClick);
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
ObslugaCzytania::~ObslugaCzytania() = default;

void ObslugaCzytania::UstawZrodloWezlow(ZrodloWezlow* zrodlo) {
    zrodlo_ = zrodlo;
    drukowanie_->UstawZrodloWezlow(zrodlo);
}

const DrzewoPrzepisow& ObslugaCzytania::Drzewo() const {
    // Callers get a reference, so the empty tree has to outlive the call.
    static const DrzewoPrzepisow pusty;
    return zrodlo_ ? zrodlo_->Drzewo() : pusty;
}

int ObslugaCzytania::WybranyWezel() const {
    return zrodlo_ ? zrodlo_->WybranyWezel() : -1;
}

QString ObslugaCzytania::KluczWybranego() const {
    const int w = WybranyWezel();
    return w >= 0 ? zrodlo_->Drzewo().Klucz(w) : QString();
}

int ObslugaCzytania::WezelKlucza(const QString& klucz) const {
    if (!zrodlo_ || klucz.isEmpty())
        return -1;
    // A category key is the prefix followed by its path, and the prefix is cut off before the
    // search; a key without it is searched whole, as a recipe path.
    if (klucz.startsWith(PrefiksKategorii))
        return zrodlo_->Drzewo().ZnajdzSciezke(klucz.mid(PrefiksKategorii.size()), WezelKategoria);
    return zrodlo_->Drzewo().ZnajdzSciezke(klucz, WezelPrzepis);
}

void ObslugaCzytania::BtnPodlgadClick() {
    pomoc_->PokazPomoc(false);
    UstawCzytanie(!czytanie_);
}

void ObslugaCzytania::UstawCzytanie(bool czytanie) {
    czytanie_ = czytanie;
    ZastosujWidok();
}

void ObslugaCzytania::ZastosujWidok() {
    const QString klucz = KluczWybranego();
    if (czytanie_) {
        // The page shows what is stored, so pending edits are saved (or dropped) first; when
        // they cannot be saved the editor stays, holding them.
        if (!straznik_.MoznaOpuscic()) {
            // The signal goes out although the mode did not change, so that a control already
            // switched to reading can go back.
            czytanie_ = false;
            Q_EMIT ZmienionoTryb(false);
            return;
        }
        prawy_.pnlPodglad->show();
        if (!przegladarka_) {
            przegladarka_ = new Przegladarka(prawy_.pnlPodglad);
            // The browser is new on every entry while powiekszenie_ persists, so the zoom has to
            // be handed over again.
            przegladarka_->UstawPowiekszenie(powiekszenie_ / 100.0);
            connect(przegladarka_, &Przegladarka::Stan, this, &ObslugaCzytania::Stan);
            connect(przegladarka_, &Przegladarka::OtworzWezel, this, [this](const QString& klucz) {
                const int wezel = WezelKlucza(klucz);
                if (wezel >= 0)
                    Q_EMIT WybierzWezel(wezel);
            });
            prawy_.pnlPodglad->layout()->addWidget(przegladarka_);
        }
        if (!klucz.isEmpty())
            Podglad(klucz);
    } else {
        // A null przegladarka_ is how Podglad, UstawSkale and UstawPowiekszenie know that no page
        // is shown. Clearing the key as well lets the next entry draw the same recipe again.
        delete przegladarka_;
        przegladarka_ = nullptr;
        zaladowane_->CzyscWPodgladzie();
        // The editor shows the recipe as written; so does the next reading.
        ZapomnijSkale();
        pasek_->hide();
    }
    // The keys belong to the page only while it is shown; the editor's fields keep theirs.
    for (QAction* a : {acPowieksz_, acPomniejsz_, acPowiekszenieDomyslne_}) {
        a->setShortcuts(czytanie_ ? a->property("skroty").value<QList<QKeySequence>>()
                                  : QList<QKeySequence>());
        a->setEnabled(czytanie_);
    }
    Q_EMIT ZmienionoTryb(czytanie_);
}

namespace {
// The steps of the zoom, in per cent, as browsers take them.
constexpr int StopniePowiekszenia[] = {30, 50, 67, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
} // namespace

// Clamps to 30..300 but does not snap to a step, so 120 stays 120.
void ObslugaCzytania::UstawPowiekszenie(int procent) {
    powiekszenie_ = std::clamp(procent, StopniePowiekszenia[0], std::end(StopniePowiekszenia)[-1]);
    if (przegladarka_)
        przegladarka_->UstawPowiekszenie(powiekszenie_ / 100.0);
}

// Only the sign of kroki matters: the zoom moves to the nearest step on that side. From 120, 1
// leads to 125 and -1 to 110; at 300 or 30 there is no further step and the value stays.
void ObslugaCzytania::Powieksz(int kroki) {
    int procent = powiekszenie_;
    if (kroki > 0) {
        for (int stopien : StopniePowiekszenia)
            if (stopien > procent) {
                procent = stopien;
                break;
            }
    } else {
        for (auto i = std::rbegin(StopniePowiekszenia); i != std::rend(StopniePowiekszenia); ++i)
            if (*i < procent) {
                procent = *i;
                break;
            }
    }
    UstawPowiekszenie(procent);
}

void ObslugaCzytania::Podglad(const QString& klucz) {
    if (!przegladarka_ || !zaladowane_->InnyWPodgladzie(klucz))
        return;
    // A scale belongs to one recipe and is dropped when another key comes. A redraw of the same
    // key, after a style change or from UstawSkale, keeps it.
    if (klucz != kluczSkali_) {
        ZapomnijSkale();
        kluczSkali_ = klucz;
    }
    zaladowane_->UstawWPodgladzie(klucz);
    TDruk& druk = drukowanie_->UstawDruk(1, QString());
    druk.Skala = skala_;
    druk.SpisKategorii = true;
    const QString plik = FolderWydruku + PlikPodgladu;
    const int wezel = WezelKlucza(klucz);
    std::vector<int> wezly;
    if (wezel >= 0)
        wezly.push_back(wezel);
    const Wynik wynik = GenerujHTML(druk, Drzewo(), wezly, false, plik);
    if (!wynik) {
        PokazBlad(wynik);
        // The next request tries again.
        zaladowane_->CzyscWPodgladzie();
        return;
    }
    PokazPasek(klucz);
    przegladarka_->Pokaz(plik);
}

// Reads the recipe from disk again to get its portions. When that fails, or the portions give no
// number, the bar still appears, only without a count; for a category it is hidden.
void ObslugaCzytania::PokazPasek(const QString& klucz) {
    const bool przepis = !klucz.isEmpty() && !klucz.startsWith(PrefiksKategorii);
    std::optional<double> porcje;
    if (przepis) {
        const WynikWczytania wczytany =
            WczytajPrzepis(klucz, ustawienia_.Wartosc().DodawajGwiazdke);
        if (wczytany.Udany())
            porcje = LiczbaPorcji(wczytany.Dane.IlePorcji);
    }
    pasek_->Pokaz(porcje, czynnik_);
    pasek_->setVisible(przepis);
}

// The key and factor are reset each time, but ZmienionoSkale is emitted only when there was a
// scale to drop.
void ObslugaCzytania::ZapomnijSkale() {
    kluczSkali_.clear();
    czynnik_ = 1;
    if (!skala_)
        return;
    skala_.reset();
    Q_EMIT ZmienionoSkale();
}

// The request is worked out in local variables and stored only once it has succeeded, so an early
// return leaves the page and its scale as they were. The PokazPasek calls on failure put the bar
// back to czynnik_.
bool ObslugaCzytania::UstawSkale(std::optional<ZadanieSkalowania> skala) {
    const QString klucz = zaladowane_->WPodgladzie;
    if (!przegladarka_ || klucz.isEmpty() || klucz.startsWith(PrefiksKategorii))
        return false;
    double czynnik = 1;
    if (skala) {
        const WynikWczytania wczytany =
            WczytajPrzepis(klucz, ustawienia_.Wartosc().DodawajGwiazdke);
        if (!wczytany.Udany()) {
            PokazPasek(klucz);
            return false;
        }
        const WynikSkalowania wynik = SkalujPrzepis(wczytany.Dane, *skala);
        if (wynik.Blad) {
            PokazBlad(OpisBledu::ZTekstu(wynik.Blad->Tekst()));
            // The bar goes back to the scale still shown.
            PokazPasek(klucz);
            return false;
        }
        czynnik = wynik.Czynnik;
        // A factor of one is the recipe as written, without a line saying otherwise.
        if (std::abs(czynnik - 1) < 1e-9) {
            // The tolerance absorbs rounding: 1.0000000001 counts as one, while 1.00001 remains a
            // scale.
            skala.reset();
            czynnik = 1;
        }
    }
    // Compared before the move below, which overwrites skala_.
    const bool zmiana = skala != skala_;
    skala_ = std::move(skala);
    czynnik_ = czynnik;
    kluczSkali_ = klucz;
    // The recipe is already on the page, so its key is cleared to force the redraw. The scale
    // members have to be set by now: Podglad passes skala_ to the generator, compares kluczSkali_,
    // and shows czynnik_ on the bar.
    zaladowane_->CzyscWPodgladzie();
    Podglad(klucz);
    if (zmiana)
        Q_EMIT ZmienionoSkale();
    return true;
}

void ObslugaCzytania::SkalujWedlugSkladnika() {
    const QString klucz = zaladowane_->WPodgladzie;
    if (!przegladarka_ || klucz.isEmpty() || klucz.startsWith(PrefiksKategorii))
        return;
    const WynikWczytania wczytany = WczytajPrzepis(klucz, ustawienia_.Wartosc().DodawajGwiazdke);
    if (!wczytany.Udany())
        return;
    const std::vector<WierszZIloscia> wiersze = WierszeZIloscia(wczytany.Dane.Skladniki);
    if (wiersze.empty()) {
        Komunikat(rkInfo, QString::fromUtf16(u"Żaden składnik tego przepisu nie podaje ilości."),
                  QString::fromUtf16(u"Według składnika"));
        return;
    }
    // A cancelled dialog must not reach UstawSkale, where an empty request means "back to as
    // written" and would remove the current scale.
    if (const auto zadanie = ZapytajOSkladnik(wiersze))
        UstawSkale(zadanie);
}

// Gives the scale only for the node whose recipe is on the page; for other nodes there is none, so
// CzynnikWezla returns 1. Negative nodes are refused first because WezelKlucza returns -1 for a
// key it cannot find, and the two would otherwise match.
std::optional<ZadanieSkalowania> ObslugaCzytania::SkalaWezla(int wezel) const {
    if (!czytanie_ || !skala_ || wezel < 0 || zaladowane_->WPodgladzie != kluczSkali_ ||
        WezelKlucza(kluczSkali_) != wezel)
        return std::nullopt;
    return skala_;
}

// Goes through the platform layer rather than przegladarka_, so it does not depend on reading
// mode.
void ObslugaCzytania::BtnPomocClick() {
    Platforma::Biezaca().OtworzWPowloce(FolderZasobow() + QStringLiteral("help") +
                                        QDir::separator() + QStringLiteral("index.html"));
}
