#include "okno/TFormGlowny.h"

#include "kontrolki/IkonyProgramu.h"
#include "kontrolki/Podzial.h"
#include "okno/PolaczeniaOkna.h"
#include "Platforma.h"
#include "czytanie/DrukIEksport.h"
#include "czytanie/ObslugaCzytania.h"
#include "czytanie/PelnyEkran.h"
#include "czytanie/PomocTagow.h"
#include "dialogi/TFormInfo.h"
#include "dialogi/TFormNazwa.h"
#include "dialogi/TfrmUstawienia.h"
#include "drzewo/ImportDoDrzewa.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "drzewo/OdswiezanieDrzewa.h"
#include "drzewo/TTreeHelper.h"
#include "drzewo/WidokDrzewa.h"
#include "edytor/EdytorPrzepisu.h"
#include "edytor/PanelPrzepisu.h"
#include "edytor/StraznikSesji.h"
#include "edytor/ZmianyZewnetrzne.h"
#include "gotowanie/PasekMinutnikow.h"
#include "gotowanie/TrybGotowania.h"
#include "kontrolki/NazwyDostepnosci.h"
#include "kontrolki/PasekPostepu.h"
#include "kontrolki/TGradientPanel.h"
#include "kontrolki/TPercentResizer.h"
#include "kontrolki/ZastosujSchemat.h"
#include "okno/AkcjeGlowne.h"
#include "okno/KlawiaturaOkna.h"
#include "okno/PamiecWyszukiwania.h"
#include "okno/PanelGorny.h"
#include "okno/PanelLewyGlowny.h"
#include "okno/PanelPrawy.h"
#include "okno/PolozenieOkna.h"
#include "okno/StanOkna.h"
#include "okno/WlascicielKsiazki.h"
#include "okno/WyborKsiazki.h"
#include "okno/Wyszukiwanie.h"
#include "pamiec/PamiecSzukania.h"
#include "pisownia/KorektorPisowni.h"
#include "pisownia/PisowniaPol.h"
#include "pisownia/SlownikHunspell.h"
#include "pisownia/SlownikUzytkownika.h"
#include "pisownia/UzupelnianieSkladnikow.h"
#include "obserwacja/ObserwatorKsiazki.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "zakupy/OknoListyZakupow.h"
#include "plan/MagazynPlanu.h"
#include "plan/OknoPlanu.h"
#include "przepisy/RegulyDrzewa.h"
#include "przepisy/SesjaPrzepisu.h"
#include "przepisy/TZaladowane.h"
#include "serwer/OknoSerwera.h"
#include "teksty/BladOperacji.h"
#include "teksty/Komunikaty.h"
#include "teksty/TPhraseList.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/Ksiazka.h"
#include "ustawienia/ListaStylow.h"
#include "ustawienia/ModelUstawien.h"
#include "ustawienia/OtwartaKsiazka.h"
#include "ustawienia/TKonfig.h"
#include "pliki/Porzadki.h"
#include "wyglad/TZmieniaczKolorow.h"
#include "zdjecia/TFoto.h"
#include "zdjecia/TFotosy.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QTextDocument>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString TytulProgramu = QStringLiteral("Tarvel Przepisy");
}

TFormGlowny::TFormGlowny(ModelUstawien& ustawienia, QWidget* rodzic, const QString& dane)
    : QMainWindow(rodzic), ustawienia_(&ustawienia) {
    setObjectName(QStringLiteral("FormGlowny"));
    setWindowTitle(TytulProgramu);
    aclDrzewo_ = new AkcjeGlowne(this);
    ksiazki_ = new OtwartaKsiazka(this);
    wyborKsiazki_ = std::make_unique<WyborKsiazkiDialogiem>();
    UtworzUklad();
    FormCreate(dane);
}

TFormGlowny::~TFormGlowny() {
    ZwolnijFrazy();
}

bool TFormGlowny::Wlasciciel() const {
    return wlasciciel_ && wlasciciel_->Wlasciciel();
}

SesjaPrzepisu& TFormGlowny::Sesja() const {
    return edytor_->Sesja();
}

void TFormGlowny::UtworzUklad() {
    // The recent cookbooks drop down from the toolbar's open button.
    auto* ostatnie = new QMenu(this);
    ostatnie->setObjectName(QStringLiteral("MenuOstatnieKsiazki"));
    ostatnie->setTitle(QString::fromUtf16(u"Ostatnio otwierane książki kucharskie"));
    ostatnie->setAccessibleName(ostatnie->title());
    aclDrzewo_->acOtworzKsiazke->setMenu(ostatnie);
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPixelSize(12);
    setFont(czcionka);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0xF5, 0xCD, 0x83));
    paleta.setColor(QPalette::WindowText, Qt::black);
    setPalette(paleta);

    auto* srodek = new QWidget(this);
    srodek->setObjectName(QStringLiteral("pnlSrodek"));
    pnlGora_ = new PanelGorny(srodek);
    splVDrzewo_ = new QSplitter(Qt::Horizontal, srodek);
    splVDrzewo_->setObjectName(QStringLiteral("splVDrzewo"));
    splVDrzewo_->setHandleWidth(6);
    splVDrzewo_->setChildrenCollapsible(false);
    PanelLewy_ = new PanelLewyGlowny(*aclDrzewo_, splVDrzewo_);
    const AkcjeGlowne& a = *aclDrzewo_;
    PanelPrzepisu_ =
        new PanelPrzepisu({a.acDodajObrazek, a.acUsunObrazek, a.acAkceptujZmiany, a.acAnulujZmiany,
                           a.acEksportujBiezacy, a.acEksportujPdfBiezacy, a.acDrukujBiezacy,
                           a.acUstawObrazekJakoGlowny, a.acWylaczObrazekGlowny, a.acPokazPomoc},
                          {a.acUstawObrazekJakoGlowny, a.acWylaczObrazekGlowny, nullptr,
                           a.acDodajObrazek, a.acUsunObrazek},
                          srodek); // the window's font from the start; the right side takes it in
    PanelPrawy_ = new PanelPrawy(*PanelPrzepisu_, splVDrzewo_);
    edytor_ = new EdytorPrzepisu(*PanelPrzepisu_, this);
    PanelPrawy_->setMinimumWidth(50);
    splVDrzewo_->addWidget(PanelLewy_);
    splVDrzewo_->addWidget(PanelPrawy_);
    splVDrzewo_->setStretchFactor(1, 1);
    splVDrzewo_->setSizes({305, 949 - 305 - 6});
    straznik_ = std::make_unique<StraznikSesji>(edytor_->Sesja());
    Drzewo_ = new KontrolerDrzewa(PanelLewy_->Drzewo(), PanelLewy_->Postep(), edytor_->Sesja(),
                                  *straznik_, this);

    auto* uklad = new QVBoxLayout(srodek);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(pnlGora_);
    uklad->addWidget(splVDrzewo_, 1);
    setCentralWidget(srodek);

    resize(949, 597);
    setMinimumSize(785, 340);

    PanelPrzepisu* edytor = PanelPrzepisu_;
    connect(splVDrzewo_, &QSplitter::splitterMoved, this,
            [this] { PodzialPrzesuniety(PanelLewy_); });
    connect(edytor, &PanelPrzepisu::PrzesunietoSkladniki, this,
            [this, edytor] { PodzialPrzesuniety(&edytor->CzescSkladnikow()); });
    connect(edytor, &PanelPrzepisu::PrzesunietoZdjecie, this,
            [this, edytor] { PodzialPrzesuniety(&edytor->CzescZdjecia()); });
    connect(pnlGora_, &PanelGorny::ZadanoInformacji, this, &TFormGlowny::BtnAboutClick);
    connect(pnlGora_, &PanelGorny::ZadanoUstawien, this, &TFormGlowny::BtnUstawieniaClick);
    // Ctrl+Q closes the window as its close button does, settings saved.
    auto* acZamknij = new QAction(QString::fromUtf16(u"Zamknij program"), this);
    acZamknij->setObjectName(QStringLiteral("acZamknij"));
    acZamknij->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    addAction(acZamknij);
    Wyszukiwanie_ = new Wyszukiwanie(*this, *pnlGora_, PanelLewy_->Postep(), *straznik_, *Drzewo_);
    import_ = new ImportDoDrzewa(*this, *Drzewo_, PanelLewy_->Postep(), *straznik_);
    connect(import_, &ImportDoDrzewa::Rozpoczeto, this, &TFormGlowny::OdswiezAkcje);
    connect(import_, &ImportDoDrzewa::Zakonczono, this, &TFormGlowny::OdswiezAkcje);
    Czytanie_ = new ObslugaCzytania(
        *this, PanelPrawy_->Podglad(), *aclDrzewo_->acDrukujBiezacy,
        {aclDrzewo_->acDodajDoListyZakupow, aclDrzewo_->acDodajDoPlanu, aclDrzewo_->acTrybGotowania}, *straznik_, *ustawienia_);
    Czytanie_->UstawZrodloWezlow(Drzewo_);
    // The progress of printing and of a PDF: a status bar shown only while one runs.
    PasekPostepu& postep = Czytanie_->Drukowanie().Pasek();
    statusBar()->addWidget(&postep, 1);
    statusBar()->setVisible(false);
    connect(&postep, &PasekPostepu::ZmienionoWidocznosc, statusBar(), &QWidget::setVisible);
    edytor_->Sesja().Zaladowane = &Czytanie_->Zaladowane();
    zakupy_ = new OknoListyZakupow(*ustawienia_, this);
    planMagazyn_ = new MagazynPlanu(this);
    plan_ = new OknoPlanu(*planMagazyn_, *ustawienia_, this);
    serwer_ = new OknoSerwera(*ustawienia_, this);
    obserwator_ = new ObserwatorKsiazki(this);
    odswiezanie_ = new OdswiezanieDrzewa(*Drzewo_, *obserwator_, this);
    zmianyZewnetrzne_ = new ZmianyZewnetrzne(edytor_->Sesja(), *obserwator_, *PanelPrzepisu_, this);
    PelnyEkran_ = new PelnyEkran(*this, *Czytanie_, {PanelLewy_, pnlGora_});
    // The timers started in the cooking mode stay in view under the window's panels.
    gotowanie_ = new TrybGotowania(*this);
    uklad->addWidget(gotowanie_->UtworzPasek(srodek));
    korektor_ = new KorektorPisowni(this);
    auto* pisowniaPol = new PisowniaPol(*korektor_, edytor->Kolumny(), edytor->Wiersze(), this);
    connect(pisowniaPol, &PisowniaPol::Blad, this,
            [](const QString& tekst) { PokazBlad(Wynik(OpisBledu::ZTekstu(tekst, QStringLiteral("Błąd")))); });
    uzupelnianie_ = new UzupelnianieSkladnikow(edytor->PoleSkladnikow(), this);
    // The tag list opens beside the editor's texts, the tree left in view.
    edytor->DodajKolumne(Czytanie_->Pomoc().Panel());
    Polacz();
    PolaczOkno({*this, *ustawienia_, *aclDrzewo_, *acZamknij, *pnlGora_, *PanelPrawy_, *Drzewo_,
                *edytor_, *Czytanie_, *import_, *zakupy_, *gotowanie_, *plan_, *planMagazyn_, *serwer_, *ksiazki_,
                [this] { acOtworzKsiazkeExecute(); }});
    new KlawiaturaOkna(*this, *aclDrzewo_, *pnlGora_, *PanelLewy_, *PanelPrawy_, *PanelPrzepisu_);
    UzupelnijNazwyDostepnosci(this);
}

void TFormGlowny::Polacz() {
    // A selection shows in the editor, or as a page in reading mode.
    connect(Drzewo_, &KontrolerDrzewa::WybranoWezel, this,
            [this](const QString& klucz, int rodzaj) {
                if (rodzaj != WezelPrzepis || !Czytanie_->Czytanie())
                    edytor_->PokazWezel(klucz, rodzaj);
                if (!klucz.isEmpty())
                    Czytanie_->Podglad(klucz);
                PokazPrawyPanel();
                OdswiezAkcje();
            });
    connect(Drzewo_, &KontrolerDrzewa::ZmienionoStan, this, &TFormGlowny::OdswiezAkcje);
    connect(&Drzewo_->Model(), &ModelDrzewa::LiczbyZmienione, this, &TFormGlowny::OdswiezAkcje);
    // Back in the editor the selection opens there, unless edits a failed save kept wait.
    connect(Czytanie_, &ObslugaCzytania::Stan, PanelLewy_, &PanelLewyGlowny::UstawStatus);
    connect(gotowanie_, &TrybGotowania::Stan, PanelLewy_, &PanelLewyGlowny::UstawStatus);
    connect(gotowanie_, &TrybGotowania::ZmienionoWlaczenie, this, &TFormGlowny::OdswiezAkcje);
    connect(serwer_, &OknoSerwera::ZmienionoStan, this, &TFormGlowny::OdswiezAkcje);
    connect(serwer_, &OknoSerwera::Odczyt, this, &TFormGlowny::OdswiezAkcje);
    connect(Czytanie_, &ObslugaCzytania::WybierzWezel, Drzewo_, &KontrolerDrzewa::Wybierz);
    connect(Czytanie_, &ObslugaCzytania::ZmienionoTryb, this, [this](bool czytanie) {
        if (!czytanie && !Sesja().Zmieniony()) {
            QString klucz;
            QString nazwa;
            Drzewo_->KluczWybranego(klucz, nazwa);
            edytor_->PokazWezel(klucz, Drzewo_->RodzajWybranego());
        }
        PokazPrawyPanel();
        OdswiezAkcje();
    });
    connect(&Czytanie_->Pomoc(), &PomocTagow::ZmienionoWidocznosc, this,
            &TFormGlowny::OdswiezAkcje);
    connect(edytor_, &EdytorPrzepisu::ZmienionyStan, this, &TFormGlowny::OdswiezAkcje);
    connect(PanelLewy_, &PanelLewyGlowny::OtwieraMenu, this, &TFormGlowny::OdswiezAkcje);
    connect(PanelPrawy_, &PanelPrawy::ZadanoMenu, PanelLewy_, &PanelLewyGlowny::PokazMenu);
    connect(ustawienia_, &ModelUstawien::Zmieniono, this, &TFormGlowny::ZastosujUstawienia);
    // The search cache: its build on the status line, and the recipes the program writes.
    PamiecWyszukiwania& pamiec = Wyszukiwanie_->Pamiec();
    connect(&pamiec, &PamiecWyszukiwania::Postep, PanelLewy_, &PanelLewyGlowny::UstawStatus);
    connect(&pamiec, &PamiecWyszukiwania::Zbudowana, this, &TFormGlowny::OdswiezAkcje);
    connect(&Sesja(), &SesjaPrzepisu::StanZmieniony, this, [this] {
        if (Sesja().Zaladowany() && !Sesja().Zmieniony())
            Wyszukiwanie_->Pamiec().Zapisano(BiezacaKsiazka().przepisy + Sesja().SciezkaPrzepisu() +
                                             QStringLiteral(".txt"));
    });
    connect(zmianyZewnetrzne_, &ZmianyZewnetrzne::Stan, PanelLewy_, &PanelLewyGlowny::UstawStatus);
    // Spelling: the cookbook's words once the cache holds them, words ignored per recipe.
    connect(korektor_, &KorektorPisowni::BrakSlownika, PanelLewy_, &PanelLewyGlowny::UstawStatus);
    connect(&pamiec, &PamiecWyszukiwania::Zbudowana, this,
            [this] { korektor_->UstawSlowaKsiazki(Wyszukiwanie_->Pamiec().Slowa()); });
    connect(korektor_, &KorektorPisowni::SlowaSkladnikow, uzupelnianie_,
            &UzupelnianieSkladnikow::UstawSlowa);
    connect(&Sesja(), &SesjaPrzepisu::PrzepisWczytany, korektor_,
            &KorektorPisowni::ZapomnijIgnorowane);
    // Past the system's limit of watches some folders are compared only when the window
    // comes back to the front; the open recipe is compared then in any case.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive)
            return;
        if (obserwator_->Ograniczony())
            obserwator_->Sprawdz();
        zmianyZewnetrzne_->Sprawdz();
    });
    // The watcher marks in the search cache what it saw touched (files written in place
    // included) as soon as it reads it, so a search checks only the marked paths. Past the
    // system's limit of watches some folders are not seen: the cache then checks every
    // file's state before it answers. A changed folder is not marked as a whole: the cache
    // would list everything below it again, the whole book for the top folder.
    auto oznacz = [this](const QStringList& sciezki) {
        Wyszukiwanie_->Pamiec().OznaczZmienione(sciezki);
    };
    connect(obserwator_, &ObserwatorKsiazki::Poruszenie, this, oznacz);
    connect(obserwator_, &ObserwatorKsiazki::ZmienionePliki, this, oznacz);
    connect(obserwator_, &ObserwatorKsiazki::ZmienionyZasieg, this, [this](bool wszystko) {
        Wyszukiwanie_->Pamiec().UzywajOznaczen(wszystko);
    });
    // The open cookbook: every part that reads it follows, and the toolbar lists the recent.
    connect(ksiazki_, &OtwartaKsiazka::ZmienionoKsiazke, this, &TFormGlowny::RozdajKsiazke);
    connect(ksiazki_, &OtwartaKsiazka::ZmienionoOstatnie, this, &TFormGlowny::WypelnijOstatnie);
}

void TFormGlowny::FormCreate(const QString& dane) {
    WybierzJezyk(QStringLiteral("Polski"));
    Proporcje_ = std::make_unique<TPercentResizer>(this);
    Ksiazka ksiazka;
    if (!dane.isEmpty()) {
        // A cookbook named on the command line must be there; its folders are made as usual.
        const Wynik sprawdzenie = SprawdzFolderKsiazki(dane);
        PokazBlad(sprawdzenie);
        if (!sprawdzenie)
            return;
    }
    const Wynik foldery = dane.isEmpty() ? UstalFoldery(ksiazka) : PrzygotujKsiazke(dane, ksiazka);
    PokazBlad(foldery);
    if (!foldery)
        return;
    ksiazkaUstawien_ = ksiazka;
    // One window owns a cookbook; another on the same one offers to bring it to the front
    // or opens read-only.
    wlasciciel_ = new WlascicielKsiazki(this);
    connect(wlasciciel_, &WlascicielKsiazki::Przywolano, this, [this] {
        if (isMinimized())
            showNormal();
        show();
        raise();
        activateWindow();
    });
    const WlascicielKsiazki::Decyzja decyzja = wlasciciel_->Ustal(ksiazka.dane);
    if (decyzja == WlascicielKsiazki::Decyzja::Przekazano ||
        decyzja == WlascicielKsiazki::Decyzja::Koniec) {
        koniecBezBledu_ = true;
        return;
    }
    ksiazki_->Ustaw(ksiazka);
    // Relative paths the program hands to others resolve against its own folder.
    QDir::setCurrent(Platforma::Biezaca().FolderProgramu());
    Sesja().ZamknijPrzepis();
    PokazInfoDrzewa(int(InfoDrzewa::Brak), QString());

    PanelPrzepisu_->ZarejestrujKolory();
    ZmieniaczKolorow().Zarejestruj(pnlGora_, 4);
    PanelLewy_->ZarejestrujKolory();
    uruchomiony_ = true;
}

void TFormGlowny::showEvent(QShowEvent* zdarzenie) {
    QMainWindow::showEvent(zdarzenie);
    PierwszePokazanie();
    ZastosujTylkoOdczyt();
}

void TFormGlowny::PierwszePokazanie() {
    if (zainicjowany_)
        return;
    ZmieniaczKolorow().Przelicz();
    // Until the settings restore the user's colours, the window wears the default scheme.
    ZastosujDo(this);
    PanelPrzepisu* edytor = PanelPrzepisu_;
    Proporcje_->Add(PanelLewy_, 0);
    Proporcje_->Add(&edytor->CzescZdjecia(), 1);
    Proporcje_->Add(&edytor->CzescSkladnikow(), 0);
    zainicjowany_ = true;
    // The colour scheme follows the settings through the dialog, which paints the windows.
    DialogUstawien();
    Q_EMIT Pokazano();
    const UstawieniaProgramu u = ustawienia_->Wartosc();
    ksiazki_->UstawOstatnie(u.OstatnieKsiazki);
    Sesja().UstawZmieniony(false);
    zakupy_->WczytajListe();
    // The cookbook as a value, made from the data folders here.
    PokazBlad(planMagazyn_->Otworz(BiezacaKsiazka()));
    Drzewo_->WczytajDrzewo(QString());
    // The recipe shown at the last close is shown again, when it is still there.
    if (!u.OstatniPrzepis.isEmpty()) {
        const int ostatni = Drzewo_->Drzewo().ZnajdzSciezke(u.OstatniPrzepis, WezelPrzepis);
        if (ostatni >= 0)
            Drzewo_->Wybierz(ostatni);
    }
    const Ksiazka& ksiazka = BiezacaKsiazka();
    Wyszukiwanie_->Pamiec().Uruchom(ksiazka.przepisy, PamiecSzukania::PlikDlaFolderu(ksiazka.dane));
    korektor_->Uruchom(SlownikHunspell::FolderySystemowe(Platforma::Biezaca().FolderProgramu()),
                       SlownikUzytkownika::PlikWFolderze(ksiazkaUstawien_.dane));
    Proporcje_->RememberAll();
}

void TFormGlowny::resizeEvent(QResizeEvent* zdarzenie) {
    QMainWindow::resizeEvent(zdarzenie);
    if (Proporcje_)
        Proporcje_->ApplyAll();
    OgraniczZdjecie();
}

void TFormGlowny::PodzialPrzesuniety(QWidget* panel) {
    Proporcje_->Remember(panel);
    Proporcje_->ApplyAll();
    OgraniczZdjecie();
}

void TFormGlowny::OgraniczZdjecie() {
    if (!edytorRozmieszczony_)
        return;
    PanelPrzepisu* edytor = PanelPrzepisu_;
    // Sizes settle once the layout has run.
    edytor->layout()->activate();
    edytor->OgraniczZdjecie();
}

void TFormGlowny::UstawDialogi(TFormNazwa* formNazwa, TFormInfo* formInfo) {
    FormNazwa_ = formNazwa;
    Drzewo_->UstawFormNazwa(formNazwa);
    FormInfo_ = formInfo;
}

void TFormGlowny::UstawDialogUstawien(TfrmUstawienia* dialog) {
    dialogUstawien_ = dialog;
    if (dialog) {
        connect(dialog, &TfrmUstawienia::PrzeniesionoDane, aclDrzewo_->acAnulujZmiany,
                &QAction::trigger);
        dialog->UstawKsiazke(BiezacaKsiazka());
    }
}

TfrmUstawienia& TFormGlowny::DialogUstawien() {
    if (dialogUstawien_)
        return *dialogUstawien_;
    if (!wlasnyDialogUstawien_) {
        wlasnyDialogUstawien_ = std::make_unique<TfrmUstawienia>(
            *ustawienia_, *straznik_,
            QList<QWidget*>{static_cast<QWidget*>(this), static_cast<QWidget*>(FormNazwa_),
                            static_cast<QWidget*>(FormInfo_)});
        connect(wlasnyDialogUstawien_.get(), &TfrmUstawienia::PrzeniesionoDane,
                aclDrzewo_->acAnulujZmiany, &QAction::trigger);
        wlasnyDialogUstawien_->UstawKsiazke(BiezacaKsiazka());
    }
    return *wlasnyDialogUstawien_;
}

UstawieniaProgramu TFormGlowny::Ustawienia() const {
    UstawieniaProgramu u = ustawienia_->Wartosc();
    u.Granice = GraniceNormalne(*this);
    u.StanOkna = StanWyswietlania(*this);
    PanelPrzepisu* edytor = PanelPrzepisu_;
    u.SzerokoscDrzewa = PanelLewy_->width();
    // An editor never shown has no real size yet; it will get the remembered one.
    u.SzerokoscSkladu = edytorRozmieszczony_ ? edytor->SzerokoscSkladnikow() : SzerokoscSkladu_;
    u.WysokoscObrazka = edytorRozmieszczony_ ? edytor->WysokoscZdjecia() : WysokoscObrazka_;
    u.OpcjeSzukania = pnlGora_->Opcje();
    u.TekstSzukania = pnlGora_->Fraza();
    u.Czytanie = Czytanie_->Czytanie();
    QString klucz;
    QString nazwa;
    Drzewo_->KluczWybranego(klucz, nazwa);
    // The settings stay with the cookbook the program started with: a recipe of another one
    // would not be found there.
    if (BiezacaKsiazka() == ksiazkaUstawien_)
        u.OstatniPrzepis = Drzewo_->RodzajWybranego() == WezelPrzepis ? klucz : QString();
    u.OstatnieKsiazki = ksiazki_->Ostatnie();
    u.PowiekszenieCzytania = Czytanie_->Powiekszenie();
    u.FolderEksportu = Czytanie_->Drukowanie().FolderEksportu();
    u.FolderZdjec = edytor_->FolderZdjec();
    return u;
}

void TFormGlowny::ZastosujUstawienia(ModelUstawien::Pola co) {
    using P = ModelUstawien::Pole;
    const UstawieniaProgramu& u = ustawienia_->Wartosc();
    if (co.testFlag(P::PolozenieOkna)) {
        UstawGraniceNormalne(*this, u.Granice);
        UstawStanWyswietlania(*this, u.StanOkna);
    }
    if (co.testFlag(P::RozmiaryPaneli)) {
        // Sizes a user left belong to the window size they were left at; the designed ones
        // (nothing stored yet) to the designed window.
        const bool zaprojektowane = u.SzerokoscSkladu == SzerokoscSkladu_ &&
                                    u.WysokoscObrazka == WysokoscObrazka_ &&
                                    !edytorRozmieszczony_;
        if (!zaprojektowane && u.Granice.isValid() && u.StanOkna == UstawieniaProgramu::Normalny)
            rozmiarPaneli_ = u.Granice.size();
        UstawRozmiarPanelu(0, u.SzerokoscDrzewa);
        UstawRozmiarPanelu(1, u.SzerokoscSkladu);
        UstawRozmiarPanelu(2, u.WysokoscObrazka);
    }
    if (co.testFlag(P::Szukanie)) {
        pnlGora_->UstawOpcje(u.OpcjeSzukania);
        pnlGora_->UstawFraze(u.TekstSzukania);
    }
    if (co.testFlag(P::Pisownia))
        korektor_->UstawWlaczone(u.SprawdzajPisownie);
    if (co.testFlag(P::DodawajGwiazdke))
        edytor_->UstawDodawajGwiazdke(u.DodawajGwiazdke);
    if (co.testFlag(P::CzcionkaDrzewa))
        PanelLewy_->Drzewo().UstawCzcionke(DoQFont(u.CzcionkaDrzewa));
    if (co.testFlag(P::CzcionkaPrzepisu))
        PanelPrzepisu_->UstawCzcionkePrzepisu(DoQFont(u.CzcionkaPrzepisu));
    if (co.testFlag(P::WysokoscElementuDrzewa))
        PanelLewy_->Drzewo().UstawWysokoscElementu(u.WysokoscElementuDrzewa);
    if (co.testFlag(P::TylkoOdczyt))
        ZastosujTylkoOdczyt();
    if (co.testFlag(P::PowiekszenieCzytania))
        Czytanie_->UstawPowiekszenie(u.PowiekszenieCzytania);
    if (co.testFlag(P::FolderyDialogow)) {
        Czytanie_->Drukowanie().UstawFolderEksportu(u.FolderEksportu);
        edytor_->UstawFolderZdjec(u.FolderZdjec);
    }
    // Last: entering reading mode shows the page with everything above in place.
    if (co.testFlag(P::Czytanie))
        Czytanie_->UstawCzytanie(u.Czytanie);
}

void TFormGlowny::UstawRozmiarPanelu(int panel, int rozmiar) {
    PanelPrzepisu* edytor = PanelPrzepisu_;
    switch (panel) {
    case 0:
        UstawWSplitterze(splVDrzewo_, 0, rozmiar);
        Proporcje_->Remember(PanelLewy_);
        return;
    case 1:
        SzerokoscSkladu_ = rozmiar;
        if (edytorRozmieszczony_) {
            edytor->UstawSzerokoscSkladnikow(rozmiar);
            Proporcje_->Remember(&edytor->CzescSkladnikow());
        }
        return;
    default:
        WysokoscObrazka_ = rozmiar;
        if (edytorRozmieszczony_) {
            edytor->UstawWysokoscZdjecia(rozmiar);
            Proporcje_->Remember(&edytor->CzescZdjecia());
        }
        return;
    }
}

void TFormGlowny::BtnUstawieniaClick() {
    DialogUstawien().exec();
}

void TFormGlowny::closeEvent(QCloseEvent* zdarzenie) {
    // Closing with unsaved edits asks first; Cancel, or a save that failed, keeps the window
    // open with the edits.
    if (!gotowanie_->MoznaZamknac() || !straznik_->MoznaOpuscic(true)) {
        zdarzenie->ignore();
        return;
    }
    gotowanie_->Wylacz();
    Q_EMIT Zamknieto();
    QMainWindow::closeEvent(zdarzenie);
}

void TFormGlowny::BtnAboutClick() {
    if (FormInfo_)
        FormInfo_->exec();
}

void TFormGlowny::PokazInfoDrzewa(int rodzaj, const QString& tekst) {
    const auto info = static_cast<InfoDrzewa>(rodzaj);
    if (info == InfoDrzewa::Brak) {
        PanelLewy_->PokazInfo(QString());
        Czytanie_->Pomoc().Panel().hide();
    } else if (info == InfoDrzewa::Pomoc) {
        PanelLewy_->PokazInfo(QString());
        // It takes a column of its own beside the texts, as wide as the tree's.
        PanelPrzepisu_->OdslonKolumne(Czytanie_->Pomoc().Panel(),
                                      qBound(200, PanelLewy_->width(), 320));
        Czytanie_->Pomoc().WypelnijPomoc(PomocTagow::TekstPomocy());
    } else {
        Czytanie_->Pomoc().Panel().hide();
        PanelLewy_->PokazInfo(tekst);
    }
}

StanOkna TFormGlowny::Stan() const {
    StanOkna s;
    s.TylkoOdczyt = ustawienia_->Wartosc().TylkoOdczyt;
    s.Czytanie = Czytanie_->Czytanie();
    s.PomocWidoczna = Czytanie_->Pomoc().Widoczna();
    s.UwagaGotowania = gotowanie_->Uwaga();
    s.ImportTrwa = import_->Trwa();
    s.SerwerDziala = serwer_->Dziala();
    s.OdczytSerwera = serwer_->OstatniOdczyt();
    const ModelDrzewa& model = Drzewo_->Model();
    const int w = Drzewo_->Wybrany();
    s.RodzajWybranego = Drzewo_->RodzajWybranego();
    s.Drzewo = ::OdswiezAkcje(model.Drzewo(), w, s.TylkoOdczyt);
    s.Przepisow = model.LiczbaPrzepisow();
    s.Kategorii = model.LiczbaKategorii();
    s.Fraza = Drzewo_->Fraza();
    s.Pominiete = Drzewo_->Pominiete();
    const SesjaPrzepisu& sesja = Sesja();
    s.PrzepisZaladowany = sesja.Zaladowany();
    s.ZmianyDoZapisu = sesja.ZmianyDoZapisu();
    const TFotosy& f = sesja.Fotosy();
    s.Zdjec = f.Ilosc();
    s.ZdjecieWybrane = f.Wybrany() >= 0 && f.Wybrany() < f.Ilosc();
    s.WybraneGlowne =
        s.ZdjecieWybrane && f.CzyGlowne(*f.Lista()[static_cast<std::size_t>(f.Wybrany())]);
    s.JestGlowne = f.GlownyId() >= 0;
    return s;
}

void TFormGlowny::OdswiezAkcje() {
    const StanOkna s = Stan();
    const WidokOkna w = ObliczWidokOkna(s);
    AkcjeGlowne& a = *aclDrzewo_;
    a.acZmienNazwe->setEnabled(w.ZmienNazwe);
    a.acNowyPrzepis->setEnabled(w.NowyPrzepis);
    a.acUsunWybranyPrzepis->setEnabled(w.UsunWybranyPrzepis);
    a.acNowaKategoria->setEnabled(w.NowaKategoria);
    a.acUsunWybranaKategorie->setEnabled(w.UsunWybranaKategorie);
    a.acNowaKategoriaGlowna->setEnabled(w.NowaKategoriaGlowna);
    a.acPrzeniesPoziomWyzej->setEnabled(w.PrzeniesPoziomWyzej);
    a.acDrukujWybrane->setEnabled(w.DrukujWybrane);
    a.acEksportujWybrane->setEnabled(w.EksportujWybrane);
    a.acEksportujPdfWybrane->setEnabled(w.EksportujWybrane);
    a.acDodajObrazek->setEnabled(w.DodajObrazek);
    a.acUsunObrazek->setEnabled(w.UsunObrazek);
    a.acUstawObrazekJakoGlowny->setEnabled(w.UstawObrazekJakoGlowny);
    a.acWylaczObrazekGlowny->setEnabled(w.WylaczObrazekGlowny);
    a.acAkceptujZmiany->setEnabled(w.AkceptujZmiany);
    a.acAnulujZmiany->setEnabled(w.AnulujZmiany);
    a.acImportujPrzepisy->setEnabled(w.Importuj);
    a.acImportujZAdresu->setEnabled(w.Importuj);
    a.acDodajDoListyZakupow->setEnabled(w.DodajDoListyZakupow);
    a.acDodajDoPlanu->setEnabled(w.DodajDoPlanu);
    a.acTrybGotowania->setEnabled(w.TrybGotowania);
    a.acSerwer->setChecked(w.SerwerDziala);
    a.acOtworzKsiazke->setEnabled(w.OtworzKsiazke);
    // What rename does depends on the kind of node.
    if (s.RodzajWybranego >= 0)
        a.acZmienNazwe->setData(s.RodzajWybranego);
    pnlGora_->PokazPrzyciskWidoku(w.PrzyciskWidoku, IkonyProgramu::Nazwana(w.IkonaWidoku));
    PanelLewy_->PokazStatus(w.Status, w.PodpowiedzStatusu);
    PokazInfoDrzewa(int(w.Info), w.TekstInfo);
}

void TFormGlowny::PokazPrawyPanel() {
    const int rodzaj = Drzewo_->RodzajWybranego();
    using Strona = PanelPrawy::Strona;
    if (Czytanie_->Czytanie()) {
        PanelPrawy_->Pokaz(Strona::Czytanie);
        return;
    }
    PanelPrawy_->Pokaz(rodzaj == WezelPrzepis     ? Strona::Przepis
                       : rodzaj == WezelKategoria ? Strona::Kategoria
                                                  : Strona::Puste);
    if (rodzaj == WezelPrzepis && !edytorRozmieszczony_)
        RozmiescEdytor();
}

void TFormGlowny::RozmiescEdytor() {
    // A panel never shown has no real size, so the editor's shares are taken the first time
    // it appears, from the designed sizes.
    edytorRozmieszczony_ = true;
    PanelPrzepisu* edytor = PanelPrzepisu_;
    edytor->layout()->activate();
    // The sizes were kept for the window as it was then; a window grown or shrunk since
    // gives the editor's parts their share of the new size.
    const double wszerz = double(width()) / qMax(1, rozmiarPaneli_.width());
    const double wzwyz = double(height()) / qMax(1, rozmiarPaneli_.height());
    const int sklad = int(SzerokoscSkladu_ * wszerz);
    const int zdjecie = int(WysokoscObrazka_ * wzwyz);
    edytor->RozmiescCzesci(sklad, zdjecie);
    Proporcje_->Remember(&edytor->CzescSkladnikow());
    Proporcje_->Remember(&edytor->CzescZdjecia());
    Proporcje_->ApplyAll();
    edytor->OgraniczZdjecie();
}

void TFormGlowny::ZastosujTylkoOdczyt() {
    const bool tylkoOdczyt = ustawienia_->Wartosc().TylkoOdczyt;
    Drzewo_->UstawTylkoOdczyt(tylkoOdczyt);
    edytor_->ZastosujTylkoOdczyt(tylkoOdczyt);
    PanelLewy_->Drzewo().setDragEnabled(!tylkoOdczyt);
    OdswiezAkcje();
    // Another cookbook may be writable again.
    const QString tytul =
        tylkoOdczyt ? TytulProgramu + QString::fromUtf16(u" – ") + Fraza(QStringLiteral("readOnly"))
                    : TytulProgramu;
    QApplication::setApplicationDisplayName(tytul);
    setWindowTitle(tytul);
}

const Ksiazka& TFormGlowny::BiezacaKsiazka() const {
    return ksiazki_->Wartosc();
}

void TFormGlowny::UstawWyborKsiazki(std::unique_ptr<WyborKsiazki> wybor) {
    wyborKsiazki_ = std::move(wybor);
}

void TFormGlowny::RozdajKsiazke(const Ksiazka& ksiazka) {
    Sesja().Folder = ksiazka.przepisy;
    Drzewo_->UstawKsiazke(ksiazka);
    Czytanie_->Drukowanie().UstawKsiazke(ksiazka);
    zakupy_->UstawKsiazke(ksiazka);
    if (dialogUstawien_)
        dialogUstawien_->UstawKsiazke(ksiazka);
    if (wlasnyDialogUstawien_)
        wlasnyDialogUstawien_->UstawKsiazke(ksiazka);
    // The plan lies in the data root: another cookbook brings its own (read at the first
    // showing for the first one).
    if (zainicjowany_)
        PokazBlad(planMagazyn_->Otworz(ksiazka));
    // Phones read the open cookbook: a server running goes on over the new one.
    if (serwer_->Dziala())
        serwer_->Udostepnij(ksiazka);
}

void TFormGlowny::WypelnijOstatnie(const QStringList& ostatnie) {
    QMenu* menu = aclDrzewo_->acOtworzKsiazke->menu();
    menu->clear();
    const QString otwarta = OtwartaKsiazka::Nazwa(BiezacaKsiazka().dane);
    int numer = 0;
    for (const QString& folder : ostatnie) {
        // A folder's name is the user's: an ampersand in it is no shortcut mark.
        QString tekst = folder;
        tekst.replace(QLatin1Char('&'), QStringLiteral("&&"));
        const bool biezaca = folder == otwarta;
        QAction* a = menu->addAction(biezaca ? tekst + QString::fromUtf16(u" (otwarta)") : tekst);
        a->setObjectName(QStringLiteral("acOstatniaKsiazka%1").arg(++numer));
        a->setEnabled(!biezaca);
        a->setToolTip(folder);
        // Queued: opening rebuilds this menu, the entry included.
        connect(a, &QAction::triggered, this, [this, folder] { OtworzKsiazke(folder); },
                Qt::QueuedConnection);
    }
    menu->addSeparator();
    QAction* inny = menu->addAction(QString::fromUtf16(u"Wybierz inny folder…"));
    inny->setObjectName(QStringLiteral("acWybierzKsiazke"));
    connect(inny, &QAction::triggered, this, &TFormGlowny::acOtworzKsiazkeExecute,
            Qt::QueuedConnection);
}

void TFormGlowny::acOtworzKsiazkeExecute() {
    const QString folder = wyborKsiazki_->Wybierz(this, BiezacaKsiazka().dane);
    if (!folder.isEmpty())
        OtworzKsiazke(folder);
}

bool TFormGlowny::OtworzKsiazke(const QString& folder) {
    if (OtwartaKsiazka::Nazwa(folder) == OtwartaKsiazka::Nazwa(BiezacaKsiazka().dane))
        return true;
    if (import_->Trwa())
        return false;
    if (const Wynik sprawdzenie = SprawdzFolderKsiazki(folder); !sprawdzenie) {
        PokazBlad(sprawdzenie);
        return false;
    }
    // Leaving the cookbook is like closing the window: unsaved edits are asked about first,
    // and "Anuluj" keeps everything as it is.
    if (!gotowanie_->MoznaZamknac() || !straznik_->MoznaOpuscic(true))
        return false;
    auto* wlasciciel = new WlascicielKsiazki(this);
    const WlascicielKsiazki::Decyzja decyzja = wlasciciel->Ustal(folder);
    if (decyzja == WlascicielKsiazki::Decyzja::Przekazano ||
        decyzja == WlascicielKsiazki::Decyzja::Koniec) {
        delete wlasciciel;
        return false;
    }
    Ksiazka ksiazka;
    const Wynik przygotowanie = PrzygotujKsiazke(folder, ksiazka);
    PokazBlad(przygotowanie);
    if (!przygotowanie) {
        delete wlasciciel;
        return false;
    }
    gotowanie_->Wylacz();
    Sesja().ZamknijPrzepis();
    delete wlasciciel_;
    wlasciciel_ = wlasciciel;
    connect(wlasciciel_, &WlascicielKsiazki::Przywolano, this, [this] {
        if (isMinimized())
            showNormal();
        show();
        raise();
        activateWindow();
    });
    if (decyzja == WlascicielKsiazki::Decyzja::Wlasciciel)
        PosprzatajPoAwarii(ksiazka.dane, ksiazka.przepisy);
    ksiazki_->Ustaw(ksiazka);
    // Read-only as at start-up: a cookbook that cannot be written, or one another window owns.
    UstawieniaProgramu u = ustawienia_->Wartosc();
    u.TylkoOdczyt = !TKonfig::CzyDaneZapisywalne(ksiazka) || !wlasciciel_->Wlasciciel();
    if (!TKonfig::CzyDaneZapisywalne(ksiazka))
        PokazBlad(Wynik().Uwaga(OpisBledu::ZFrazy(QStringLiteral("readOnlyModeIsOn"), {}, rkInfo)));
    ustawienia_->Ustaw(u);
    if (zainicjowany_) {
        Czytanie_->Zaladowane().CzyscWszystko();
        Wyszukiwanie_->Pamiec().Przelacz(ksiazka.przepisy,
                                         PamiecSzukania::PlikDlaFolderu(ksiazka.dane));
        Drzewo_->WczytajDrzewo(QString());
    }
    ZastosujTylkoOdczyt();
    return true;
}
