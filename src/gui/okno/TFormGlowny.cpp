#include "okno/TFormGlowny.h"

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
#include "okno/IkonyProgramu.h"
#include "okno/KlawiaturaOkna.h"
#include "okno/PamiecWyszukiwania.h"
#include "okno/PanelGorny.h"
#include "okno/PanelLewyGlowny.h"
#include "okno/PanelPrawy.h"
#include "okno/PolozenieOkna.h"
#include "okno/StanOkna.h"
#include "okno/WlascicielKsiazki.h"
#include "okno/Wyszukiwanie.h"
#include "pamiec/PamiecSzukania.h"
#include "pisownia/KorektorPisowni.h"
#include "pisownia/PisowniaPol.h"
#include "pisownia/SlownikHunspell.h"
#include "pisownia/SlownikUzytkownika.h"
#include "pisownia/UzupelnianieSkladnikow.h"
#include "obserwacja/ObserwatorKsiazki.h"
#include "pliki/Porzadki.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "zakupy/OknoListyZakupow.h"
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
#include "ustawienia/TKonfig.h"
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

TFormGlowny::TFormGlowny(QWidget* rodzic) : QMainWindow(rodzic) {
    setObjectName(QStringLiteral("FormGlowny"));
    setWindowTitle(TytulProgramu);
    aclDrzewo_ = new AkcjeGlowne(this);
    ustawienia_ = new ModelUstawien(this);
    UtworzUklad();
    FormCreate();
}

TFormGlowny::~TFormGlowny() {
    ZwolnijFrazy();
}

SesjaPrzepisu& TFormGlowny::Sesja() const {
    return edytor_->Sesja();
}

void TFormGlowny::UtworzUklad() {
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
    PanelPrawy_ = new PanelPrawy(*aclDrzewo_, splVDrzewo_);
    edytor_ = new EdytorPrzepisu(*PanelPrawy_->pnlPrawyPrzepis, *aclDrzewo_, this);
    PanelPrawy_->setMinimumWidth(50);
    splVDrzewo_->addWidget(PanelLewy_);
    splVDrzewo_->addWidget(PanelPrawy_);
    splVDrzewo_->setStretchFactor(1, 1);
    splVDrzewo_->setSizes({305, 949 - 305 - 6});
    straznik_ = std::make_unique<StraznikSesji>(edytor_->Sesja());
    Drzewo_ = new KontrolerDrzewa(*aclDrzewo_, *PanelLewy_, *PanelPrawy_, edytor_->Sesja(),
                                  *straznik_, this);

    auto* uklad = new QVBoxLayout(srodek);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(pnlGora_);
    uklad->addWidget(splVDrzewo_, 1);
    setCentralWidget(srodek);

    resize(949, 597);
    setMinimumSize(785, 340);

    PanelLewy_->LbDrzewoInfo->installEventFilter(this);
    PanelPrawy_->LbNicNieWybrano->installEventFilter(this);
    PanelPrzepisu* edytor = PanelPrawy_->pnlPrawyPrzepis;
    connect(splVDrzewo_, &QSplitter::splitterMoved, this,
            [this] { PodzialPrzesuniety(PanelLewy_); });
    connect(edytor->splVSkladniki, &QSplitter::splitterMoved, this,
            [this, edytor] { PodzialPrzesuniety(edytor->PanelSklad); });
    connect(edytor->splHObrazek, &QSplitter::splitterMoved, this,
            [this, edytor] { PodzialPrzesuniety(edytor->PanelObrazek); });
    connect(pnlGora_->BtnAbout, &QAbstractButton::clicked, this, &TFormGlowny::BtnAboutClick);
    connect(pnlGora_->BtnUstawienia, &QAbstractButton::clicked, this,
            &TFormGlowny::BtnUstawieniaClick);
    // Ctrl+Q closes the window as its close button does, settings saved.
    auto* acZamknij = new QAction(QString::fromUtf16(u"Zamknij program"), this);
    acZamknij->setObjectName(QStringLiteral("acZamknij"));
    acZamknij->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    addAction(acZamknij);
    connect(acZamknij, &QAction::triggered, this, &QWidget::close);
    Wyszukiwanie_ = new Wyszukiwanie(*this, *pnlGora_, *PanelLewy_->Progres, *straznik_, *Drzewo_);
    connect(PanelLewy_->Drzewo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) {
                PanelLewy_->PopupDrzewo->popup(PanelLewy_->Drzewo->viewport()->mapToGlobal(p));
            });
    auto* import = new ImportDoDrzewa(*this, *Drzewo_, *PanelLewy_->Progres, *straznik_);
    connect(import, &ImportDoDrzewa::Zakonczono, this, &TFormGlowny::OdswiezAkcje);
    Czytanie_ = new ObslugaCzytania(*this, *pnlGora_, *PanelLewy_, *PanelPrawy_, *aclDrzewo_,
                                    *straznik_, *ustawienia_);
    Czytanie_->UstawZrodloWezlow(Drzewo_);
    // The progress of printing and of a PDF: a status bar shown only while one runs.
    PasekPostepu& postep = Czytanie_->Drukowanie().Pasek();
    statusBar()->addWidget(&postep, 1);
    statusBar()->setVisible(false);
    connect(&postep, &PasekPostepu::ZmienionoWidocznosc, statusBar(), &QWidget::setVisible);
    edytor_->Sesja().Zaladowane = &Czytanie_->Zaladowane();
    zakupy_ = new OknoListyZakupow(*aclDrzewo_, *ustawienia_, this);
    serwer_ = new OknoSerwera(*ustawienia_, this);
    obserwator_ = new ObserwatorKsiazki(this);
    odswiezanie_ = new OdswiezanieDrzewa(*Drzewo_, *obserwator_, this);
    zmianyZewnetrzne_ = new ZmianyZewnetrzne(edytor_->Sesja(), *obserwator_,
                                             *PanelPrawy_->pnlPrawyPrzepis, this);
    PelnyEkran_ = new PelnyEkran(*this, *Czytanie_, {PanelLewy_, pnlGora_});
    // The timers started in the cooking mode stay in view under the window's panels.
    gotowanie_ = new TrybGotowania(*this);
    uklad->addWidget(gotowanie_->UtworzPasek(srodek));
    korektor_ = new KorektorPisowni(this);
    auto* pisowniaPol = new PisowniaPol(*korektor_, {edytor->Skladniki, edytor->Tresc},
                                        {edytor->Zrodlo, edytor->IlePorcji, edytor->IleKalorii},
                                        this);
    connect(pisowniaPol, &PisowniaPol::Blad, this,
            [](const QString& tekst) { PokazBlad(Wynik(OpisBledu::ZTekstu(tekst, QStringLiteral("Błąd")))); });
    uzupelnianie_ = new UzupelnianieSkladnikow(*edytor->Skladniki, this);
    // The tag list opens beside the editor's texts, the tree left in view.
    edytor->splVSkladniki->addWidget(PanelLewy_->pnlDrzewoPomoc);
    edytor->splVSkladniki->setStretchFactor(2, 0);
    Polacz();
    new KlawiaturaOkna(*this, *aclDrzewo_, *pnlGora_, *PanelLewy_, *PanelPrawy_);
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
    connect(Czytanie_, &ObslugaCzytania::Stan, PanelLewy_->LabelStatus, &QLabel::setText);
    connect(aclDrzewo_->acTrybGotowania, &QAction::triggered, this, &TFormGlowny::WlaczGotowanie);
    connect(gotowanie_, &TrybGotowania::Stan, PanelLewy_->LabelStatus, &QLabel::setText);
    connect(gotowanie_, &TrybGotowania::ZmienionoWlaczenie, this, &TFormGlowny::OdswiezAkcje);
    // The window's one place where the data folder becomes the cookbook value.
    connect(aclDrzewo_->acSerwer, &QAction::triggered, this, [this] {
        serwer_->Udostepnij(Ksiazka::ZFolderu(FolderDanych));
        OdswiezAkcje();
    });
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
    connect(PanelLewy_->PopupDrzewo, &QMenu::aboutToShow, this, &TFormGlowny::OdswiezAkcje);
    connect(ustawienia_, &ModelUstawien::Zmieniono, this, &TFormGlowny::ZastosujUstawienia);
    // The shopping list takes the selected recipe at the scale the reading page shows it.
    zakupy_->WybranyPrzepis = [this]() -> std::pair<QString, double> {
        if (Drzewo_->RodzajWybranego() != WezelPrzepis)
            return {};
        QString klucz;
        QString nazwa;
        Drzewo_->KluczWybranego(klucz, nazwa);
        return {klucz, Czytanie_->CzynnikWezla(Drzewo_->Wybrany())};
    };
    zakupy_->Drukuj = [this](const QString& html) { Czytanie_->Drukowanie().DrukujStrone(html); };
    // The search cache: its build on the status line, and the recipes the program writes.
    PamiecWyszukiwania& pamiec = Wyszukiwanie_->Pamiec();
    connect(&pamiec, &PamiecWyszukiwania::Postep, PanelLewy_->LabelStatus, &QLabel::setText);
    connect(&pamiec, &PamiecWyszukiwania::Zbudowana, this, &TFormGlowny::OdswiezAkcje);
    connect(&Sesja(), &SesjaPrzepisu::StanZmieniony, this, [this] {
        if (Sesja().Zaladowany() && !Sesja().Zmieniony())
            Wyszukiwanie_->Pamiec().Zapisano(FolderPrzepisow + Sesja().SciezkaPrzepisu() +
                                             QStringLiteral(".txt"));
    });
    connect(zmianyZewnetrzne_, &ZmianyZewnetrzne::Stan, PanelLewy_->LabelStatus, &QLabel::setText);
    // Spelling: the cookbook's words once the cache holds them, words ignored per recipe.
    connect(korektor_, &KorektorPisowni::BrakSlownika, PanelLewy_->LabelStatus, &QLabel::setText);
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
}

void TFormGlowny::FormCreate() {
    WybierzJezyk(QStringLiteral("Polski"));
    Proporcje_ = std::make_unique<TPercentResizer>(this);
    const Wynik foldery = UstalFoldery();
    PokazBlad(foldery);
    if (!foldery)
        return;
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
    const WlascicielKsiazki::Decyzja decyzja = wlasciciel_->Ustal(FolderDanych);
    if (decyzja == WlascicielKsiazki::Decyzja::Przekazano ||
        decyzja == WlascicielKsiazki::Decyzja::Koniec) {
        koniecBezBledu_ = true;
        return;
    }
    // What a crash left: a move of a recipe with its photos half done, temporary files of
    // saves and write probes in the data root (the recipe folders are tidied by the scan).
    // Only the owner: the other window may be in the middle of a move or a save.
    if (decyzja == WlascicielKsiazki::Decyzja::Wlasciciel) {
        DziennikPrzeniesien::Dokoncz(FolderPrzepisow);
        UsunPorzuconeTymczasowe(FolderDanych);
        UsunPorzuconeProbki(FolderDanych);
        UsunPorzuconeProbki(FolderPrzepisow);
    }
    // Relative paths the program hands to others resolve against its own folder.
    QDir::setCurrent(Platforma::Biezaca().FolderProgramu());
    Sesja().ZamknijPrzepis();
    PokazInfoDrzewa(int(InfoDrzewa::Brak), QString());

    PanelPrzepisu* edytor = PanelPrawy_->pnlPrawyPrzepis;
    TZmieniaczKolorow& schemat = ZmieniaczKolorow();
    schemat.Zarejestruj(edytor->pnlNazwaInside, 1);
    schemat.Zarejestruj(edytor->PanelNazwa, 1);
    schemat.Zarejestruj(pnlGora_, 4);
    schemat.Zarejestruj(PanelLewy_->pnlToolbarLewy, 4);
    schemat.Zarejestruj(edytor->pnlToolbarPrawy, 4);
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
    PanelPrzepisu* edytor = PanelPrawy_->pnlPrawyPrzepis;
    Proporcje_->Add(PanelLewy_, 0);
    Proporcje_->Add(edytor->PanelObrazek, 1);
    Proporcje_->Add(edytor->PanelSklad, 0);
    zainicjowany_ = true;
    // The colour scheme follows the settings through the dialog, which paints the windows.
    DialogUstawien();
    UstawieniaProgramu u = Ustawienia();
    const Wynik wczytanie = TKonfig::Wczytaj(u, ListaStylow(FolderStylow), EkranyKomputera());
    // The cookbook's owner is another window: this one only reads.
    if (wlasciciel_ && !wlasciciel_->Wlasciciel())
        u.TylkoOdczyt = true;
    ustawienia_->UstawWszystko(u);
    PokazBlad(wczytanie);
    Sesja().UstawZmieniony(false);
    zakupy_->WczytajListe();
    Drzewo_->WczytajDrzewo(QString());
    // The recipe shown at the last close is shown again, when it is still there.
    if (!u.OstatniPrzepis.isEmpty()) {
        const int ostatni = Drzewo_->Drzewo().ZnajdzSciezke(u.OstatniPrzepis, WezelPrzepis);
        if (ostatni >= 0)
            Drzewo_->Wybierz(ostatni);
    }
    Wyszukiwanie_->Pamiec().Uruchom(FolderPrzepisow, PamiecSzukania::PlikDlaFolderu(FolderDanych));
    korektor_->Uruchom(SlownikHunspell::FolderySystemowe(Platforma::Biezaca().FolderProgramu()),
                       SlownikUzytkownika::PlikWFolderze(FolderDanych));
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
    PanelPrzepisu* edytor = PanelPrawy_->pnlPrawyPrzepis;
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
    if (dialog)
        dialog->AnulujZmianyPrzepisu = [this] { aclDrzewo_->acAnulujZmiany->trigger(); };
}

TfrmUstawienia& TFormGlowny::DialogUstawien() {
    if (dialogUstawien_)
        return *dialogUstawien_;
    if (!wlasnyDialogUstawien_) {
        wlasnyDialogUstawien_ = std::make_unique<TfrmUstawienia>(
            *ustawienia_, *straznik_,
            QList<QWidget*>{static_cast<QWidget*>(this), static_cast<QWidget*>(FormNazwa_),
                            static_cast<QWidget*>(FormInfo_)});
        wlasnyDialogUstawien_->AnulujZmianyPrzepisu = [this] {
            aclDrzewo_->acAnulujZmiany->trigger();
        };
    }
    return *wlasnyDialogUstawien_;
}

UstawieniaProgramu TFormGlowny::Ustawienia() const {
    UstawieniaProgramu u = ustawienia_->Wartosc();
    u.Granice = GraniceNormalne(*this);
    u.StanOkna = StanWyswietlania(*this);
    PanelPrzepisu* edytor = PanelPrawy_->pnlPrawyPrzepis;
    u.SzerokoscDrzewa = PanelLewy_->width();
    // An editor never shown has no real size yet; it will get the remembered one.
    u.SzerokoscSkladu = edytorRozmieszczony_ ? edytor->PanelSklad->width() : SzerokoscSkladu_;
    u.WysokoscObrazka = edytorRozmieszczony_ ? edytor->PanelObrazek->height() : WysokoscObrazka_;
    const PanelGorny* g = pnlGora_;
    u.OpcjeSzukania = {g->ChWNazwach->isChecked(), g->ChWPrzepisach->isChecked(),
                       g->ChWSkladnikach->isChecked(), g->ChWZrodlach->isChecked()};
    u.TekstSzukania = g->EditSzukaj->text();
    u.Czytanie = Czytanie_->Czytanie();
    QString klucz;
    QString nazwa;
    Drzewo_->KluczWybranego(klucz, nazwa);
    u.OstatniPrzepis = Drzewo_->RodzajWybranego() == WezelPrzepis ? klucz : QString();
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
        const PanelGorny* g = pnlGora_;
        const std::array<QCheckBox*, 4> opcje = {g->ChWNazwach, g->ChWPrzepisach, g->ChWSkladnikach,
                                                 g->ChWZrodlach};
        for (std::size_t i = 0; i < opcje.size(); ++i)
            opcje[i]->setChecked(u.OpcjeSzukania[i]);
        g->EditSzukaj->setText(u.TekstSzukania);
    }
    if (co.testFlag(P::Pisownia))
        korektor_->UstawWlaczone(u.SprawdzajPisownie);
    if (co.testFlag(P::DodawajGwiazdke))
        edytor_->UstawDodawajGwiazdke(u.DodawajGwiazdke);
    if (co.testFlag(P::CzcionkaDrzewa))
        PanelLewy_->Drzewo->UstawCzcionke(DoQFont(u.CzcionkaDrzewa));
    if (co.testFlag(P::CzcionkaPrzepisu))
        PanelPrawy_->pnlPrawyPrzepis->UstawCzcionkePrzepisu(DoQFont(u.CzcionkaPrzepisu));
    if (co.testFlag(P::WysokoscElementuDrzewa))
        PanelLewy_->Drzewo->UstawWysokoscElementu(u.WysokoscElementuDrzewa);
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
    PanelPrzepisu* edytor = PanelPrawy_->pnlPrawyPrzepis;
    switch (panel) {
    case 0:
        UstawWSplitterze(splVDrzewo_, 0, rozmiar);
        Proporcje_->Remember(PanelLewy_);
        return;
    case 1:
        SzerokoscSkladu_ = rozmiar;
        if (edytorRozmieszczony_) {
            UstawWSplitterze(edytor->splVSkladniki, 0, rozmiar);
            Proporcje_->Remember(edytor->PanelSklad);
        }
        return;
    default:
        WysokoscObrazka_ = rozmiar;
        if (edytorRozmieszczony_) {
            UstawWSplitterze(edytor->splHObrazek, 1, rozmiar);
            Proporcje_->Remember(edytor->PanelObrazek);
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
    // A read-only window on another's cookbook leaves the owner's settings alone.
    if (zainicjowany_ && wlasciciel_ && wlasciciel_->Wlasciciel())
        PokazBlad(TKonfig::Zapisz(Ustawienia(), ListaStylow(FolderStylow)));
    QMainWindow::closeEvent(zdarzenie);
}

void TFormGlowny::WlaczGotowanie() {
    if (Drzewo_->RodzajWybranego() != WezelPrzepis)
        return;
    // The page's scale carries over; entering reading mode asks about unsaved edits first.
    if (!Czytanie_->Czytanie()) {
        Czytanie_->UstawCzytanie(true);
        if (!Czytanie_->Czytanie())
            return;
    }
    QString klucz;
    QString nazwa;
    Drzewo_->KluczWybranego(klucz, nazwa);
    const WynikWczytania wczytany = WczytajPrzepis(klucz, ustawienia_->Wartosc().DodawajGwiazdke);
    if (!wczytany.Udany()) {
        PokazBlad(OpisBledu::ZTekstu(wczytany.Tekst));
        return;
    }
    gotowanie_->Wlacz(nazwa, wczytany.Dane, Czytanie_->CzynnikWezla(Drzewo_->Wybrany()),
                      Czytanie_->Powiekszenie());
}

void TFormGlowny::BtnAboutClick() {
    if (FormInfo_)
        FormInfo_->exec();
}

void TFormGlowny::PokazInfoDrzewa(int rodzaj, const QString& tekst) {
    const auto info = static_cast<InfoDrzewa>(rodzaj);
    if (info == InfoDrzewa::Brak) {
        PanelLewy_->pnlDrzewoInfo->hide();
        PanelLewy_->pnlDrzewoPomoc->hide();
    } else if (info == InfoDrzewa::Pomoc) {
        PanelLewy_->pnlDrzewoInfo->hide();
        QWidget* pomoc = PanelLewy_->pnlDrzewoPomoc;
        if (!pomoc->isVisibleTo(PanelPrawy_)) {
            // It takes a column of its own beside the texts, as wide as the tree's.
            QSplitter* podzial = PanelPrawy_->pnlPrawyPrzepis->splVSkladniki;
            pomoc->show();
            QList<int> rozmiary = podzial->sizes();
            if (rozmiary.size() == 3) {
                const int razem = rozmiary[0] + rozmiary[1] + rozmiary[2];
                const int szerokosc = qMax(160, qMin(qBound(200, PanelLewy_->width(), 320), razem / 3));
                // Taken from the method first, the ingredients keeping what they can.
                rozmiary[2] = szerokosc;
                rozmiary[1] = qMax(100, razem - rozmiary[0] - szerokosc);
                rozmiary[0] = qMax(100, razem - rozmiary[1] - szerokosc);
                podzial->setSizes(rozmiary);
            }
        }
        Czytanie_->Pomoc().WypelnijPomoc(PomocTagow::TekstPomocy());
    } else {
        PanelLewy_->pnlDrzewoPomoc->hide();
        PanelLewy_->pnlDrzewoInfo->show();
        PanelLewy_->pnlDrzewoInfo->raise();
        PanelLewy_->LbDrzewoInfo->setText(tekst);
    }
}

StanOkna TFormGlowny::Stan() const {
    StanOkna s;
    s.TylkoOdczyt = ustawienia_->Wartosc().TylkoOdczyt;
    s.Czytanie = Czytanie_->Czytanie();
    s.PomocWidoczna = Czytanie_->Pomoc().Widoczna();
    s.UwagaGotowania = gotowanie_->Uwaga();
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
    const WidokOkna w = ObliczWidokOkna(Stan());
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
    a.acTrybGotowania->setEnabled(w.TrybGotowania);
    a.acSerwer->setChecked(w.SerwerDziala);
    pnlGora_->BtnPodlgad->setText(w.PrzyciskWidoku);
    pnlGora_->BtnPodlgad->setIcon(IkonyProgramu::Nazwana(w.IkonaWidoku));
    PanelLewy_->LabelStatus->setText(w.Status);
    // Folder names are the user's data: never read as markup.
    PanelLewy_->LabelStatus->setToolTip(
        w.PodpowiedzStatusu.isEmpty()
            ? QString()
            : Qt::convertFromPlainText(w.PodpowiedzStatusu, Qt::WhiteSpaceNoWrap));
    PokazInfoDrzewa(int(w.Info), w.TekstInfo);
}

void TFormGlowny::PokazPrawyPanel() {
    const int rodzaj = Drzewo_->RodzajWybranego();
    if (Czytanie_->Czytanie()) {
        PanelPrawy_->pnlPrawyPuste->hide();
        PanelPrawy_->pnlPrawyPrzepis->hide();
        PanelPrawy_->pnlPrawyKategoria->hide();
        PanelPrawy_->pnlPodglad->show();
        PanelPrawy_->pnlPodglad->raise();
        return;
    }
    PanelPrawy_->pnlPodglad->hide();
    PanelPrawy_->pnlPrawyPuste->setVisible(rodzaj < 0);
    PanelPrawy_->pnlPrawyPrzepis->setVisible(rodzaj == WezelPrzepis);
    PanelPrawy_->pnlPrawyKategoria->setVisible(rodzaj == WezelKategoria);
    if (rodzaj == WezelPrzepis && !edytorRozmieszczony_)
        RozmiescEdytor();
}

void TFormGlowny::RozmiescEdytor() {
    // A panel never shown has no real size, so the editor's shares are taken the first time
    // it appears, from the designed sizes.
    edytorRozmieszczony_ = true;
    PanelPrzepisu* edytor = PanelPrawy_->pnlPrawyPrzepis;
    edytor->layout()->activate();
    // The sizes were kept for the window as it was then; a window grown or shrunk since
    // gives the editor's parts their share of the new size.
    const double wszerz = double(width()) / qMax(1, rozmiarPaneli_.width());
    const double wzwyz = double(height()) / qMax(1, rozmiarPaneli_.height());
    const int sklad = int(SzerokoscSkladu_ * wszerz);
    const int zdjecie = int(WysokoscObrazka_ * wzwyz);
    const int szerokosc = edytor->splVSkladniki->width();
    edytor->splVSkladniki->setSizes({sklad, qMax(10, szerokosc - sklad - 6)});
    const int wysokosc = edytor->splHObrazek->height();
    edytor->splHObrazek->setSizes({qMax(15, wysokosc - zdjecie - 6), zdjecie});
    Proporcje_->Remember(edytor->PanelSklad);
    Proporcje_->Remember(edytor->PanelObrazek);
    Proporcje_->ApplyAll();
    edytor->OgraniczZdjecie();
}

void TFormGlowny::ZastosujTylkoOdczyt() {
    const bool tylkoOdczyt = ustawienia_->Wartosc().TylkoOdczyt;
    Drzewo_->UstawTylkoOdczyt(tylkoOdczyt);
    edytor_->ZastosujTylkoOdczyt(tylkoOdczyt);
    PanelLewy_->Drzewo->setDragEnabled(!tylkoOdczyt);
    OdswiezAkcje();
    if (!tylkoOdczyt)
        return;
    const QString tytul =
        TytulProgramu + QString::fromUtf16(u" – ") + Fraza(QStringLiteral("readOnly"));
    QApplication::setApplicationDisplayName(tytul);
    setWindowTitle(tytul);
}

bool TFormGlowny::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::MouseButtonRelease &&
        (obiekt == PanelLewy_->LbDrzewoInfo || obiekt == PanelPrawy_->LbNicNieWybrano)) {
        const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
        if (mysz->button() == Qt::RightButton)
            LbDrzewoInfoMouseUp(static_cast<QWidget*>(obiekt), mysz->position().toPoint());
    }
    return QMainWindow::eventFilter(obiekt, zdarzenie);
}

void TFormGlowny::LbDrzewoInfoMouseUp(QWidget* etykieta, const QPoint& pozycja) {
    PanelLewy_->PopupDrzewo->popup(etykieta->mapToGlobal(pozycja));
}
