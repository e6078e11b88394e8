#include "okno/TFormGlowny.h"

#include "Platforma.h"
#include "czytanie/ObslugaCzytania.h"
#include "czytanie/PomocTagow.h"
#include "dialogi/TFormInfo.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/TTreeHelper.h"
#include "drzewo/WidokDrzewa.h"
#include "edytor/EdytorPrzepisu.h"
#include "edytor/PanelPrzepisu.h"
#include "kontrolki/NazwyDostepnosci.h"
#include "kontrolki/TGradientPanel.h"
#include "kontrolki/TPercentResizer.h"
#include "kontrolki/ZastosujSchemat.h"
#include "okno/AkcjeGlowne.h"
#include "okno/PanelGorny.h"
#include "okno/PanelLewyGlowny.h"
#include "okno/PanelPrawy.h"
#include "okno/UstawieniaOkna.h"
#include "okno/Wyszukiwanie.h"
#include "przepisy/TZaladowane.h"
#include "teksty/Komunikaty.h"
#include "teksty/TPhraseList.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/TKonfig.h"
#include "wyglad/TFontTextOut.h"
#include "wyglad/TZmieniaczKolorow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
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
    Ustawienia_ = std::make_unique<UstawieniaOkna>(*this);
    UtworzUklad();
    FormCreate();
}

TFormGlowny::~TFormGlowny() {
    ZwolnijFrazy();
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
    Drzewo_ = new KontrolerDrzewa(*this, *aclDrzewo_, *PanelLewy_, *PanelPrawy_);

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
    Wyszukiwanie_ = new Wyszukiwanie(*this, *pnlGora_, *PanelLewy_->Progres);
    connect(PanelLewy_->Drzewo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) {
                PanelLewy_->PopupDrzewo->popup(PanelLewy_->Drzewo->viewport()->mapToGlobal(p));
            });
    Czytanie_ = new ObslugaCzytania(*this, *pnlGora_, *PanelLewy_, *PanelPrawy_, *aclDrzewo_);
    Czytanie_->UstawZrodloWezlow(Drzewo_);
    connect(Drzewo_, &KontrolerDrzewa::PodgladWybranego, this, &TFormGlowny::Podglad);
    UzupelnijNazwyDostepnosci(this);
}

void TFormGlowny::ZastosujWidok() {
    Czytanie_->ZastosujWidok();
}

void TFormGlowny::Podglad(const QString& klucz) {
    Czytanie_->Podglad(klucz);
}

void TFormGlowny::PokazPomoc(bool v) {
    Czytanie_->Pomoc().PokazPomoc(v);
}

void TFormGlowny::UstawZrodloWezlow(ZrodloWezlow* zrodlo) {
    Czytanie_->UstawZrodloWezlow(zrodlo);
}

void TFormGlowny::FormCreate() {
    WybierzJezyk(QStringLiteral("Polski"));
    Zaladowane = std::make_unique<TZaladowane>(this);
    Proporcje_ = std::make_unique<TPercentResizer>(this);
    Zainicjowany = false;
    SzukanaFraza.clear();
    const Wynik foldery = UstalFoldery();
    PokazBlad(foldery);
    if (!foldery)
        return;
    FolderZapisuHtml = FolderWydruku;
    // Relative paths the program hands to others resolve against its own folder.
    QDir::setCurrent(Platforma::Biezaca().FolderProgramu());
    PomocTekst = std::make_unique<TFontTextOut>();
    PomocTekst->Czcionka.Font = font();
    PodlaczEdytor();
    TrybCzytania = false;
    PomocWidoczna = false;
    PokazInfoDrzewa(QString(), false);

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
    if (Zainicjowany)
        return;
    ZmieniaczKolorow().Przelicz();
    // Until the settings restore the user's colours, the window wears the default scheme.
    ZastosujDo(this);
    PanelPrzepisu* edytor = PanelPrawy_->pnlPrawyPrzepis;
    Proporcje_->Add(PanelLewy_, 0);
    Proporcje_->Add(edytor->PanelObrazek, 1);
    Proporcje_->Add(edytor->PanelSklad, 0);
    Zainicjowany = true;
    Konfig_ = std::make_unique<TKonfig>();
    Ustawienia_->Wczytaj();
    UstawZmieniony(false);
    WczytajDrzewo(QString(), false, false, false, false);
    Proporcje_->RememberAll();
}

void TFormGlowny::resizeEvent(QResizeEvent* zdarzenie) {
    QMainWindow::resizeEvent(zdarzenie);
    if (Proporcje_)
        Proporcje_->ApplyAll();
}

void TFormGlowny::PodzialPrzesuniety(QWidget* panel) {
    Proporcje_->Remember(panel);
    Proporcje_->ApplyAll();
}

void TFormGlowny::UstawDialogi(TFormNazwa* formNazwa, TFormInfo* formInfo) {
    FormNazwa_ = formNazwa;
    Drzewo_->UstawFormNazwa(formNazwa);
    FormInfo_ = formInfo;
}

void TFormGlowny::UstawDialogUstawien(TfrmUstawienia* dialog) {
    Ustawienia_->UstawDialog(dialog);
}

OknoUstawien& TFormGlowny::Ustawienia() const {
    return *Ustawienia_;
}

void TFormGlowny::BtnUstawieniaClick() {
    Ustawienia_->PokazDialog();
}

void TFormGlowny::closeEvent(QCloseEvent* zdarzenie) {
    Ustawienia_->Zapisz();
    QMainWindow::closeEvent(zdarzenie);
}

void TFormGlowny::BtnAboutClick() {
    if (FormInfo_)
        FormInfo_->exec();
}

void TFormGlowny::WczytajDrzewo(const QString& fraza, bool, bool, bool, bool,
                                FiltrPrzepisow* filtr) {
    // The filter carries the search flags; the tree only keeps what it accepts.
    Drzewo_->WczytajDrzewo(fraza, filtr);
}

void TFormGlowny::PokazInfoDrzewa(const QString& tekst, bool pomoc) {
    if (tekst.isEmpty()) {
        PanelLewy_->pnlDrzewoInfo->hide();
        PanelLewy_->pnlDrzewoPomoc->hide();
    } else if (pomoc) {
        PanelLewy_->pnlDrzewoInfo->hide();
        PanelLewy_->pnlDrzewoPomoc->show();
        PanelLewy_->pnlDrzewoPomoc->raise();
        Czytanie_->Pomoc().WypelnijPomoc(tekst);
    } else {
        PanelLewy_->pnlDrzewoPomoc->hide();
        PanelLewy_->pnlDrzewoInfo->show();
        PanelLewy_->pnlDrzewoInfo->raise();
        PanelLewy_->LbDrzewoInfo->setText(tekst);
    }
}

void TFormGlowny::OdswiezInfo() {
    const QString nl = QStringLiteral("\n");
    if (LiczbaPrzepisow != 0 || LiczbaKategorii != 0) {
        PokazInfoDrzewa(PomocWidoczna ? PomocTagow::TekstPomocy() : QString(), PomocWidoczna);
    } else if (!SzukanaFraza.isEmpty()) {
        PokazInfoDrzewa(QStringLiteral("Szukano frazy: ") + nl + SzukanaFraza + nl + nl +
                            QString::fromUtf16(u"Brak wyników wyszukiwania"),
                        false);
    } else {
        PokazInfoDrzewa(
            QString::fromUtf16(u"Brak przepisów w bazie.") + nl +
                QString::fromUtf16(
                    u"Utwórz nową kategorię główną i w niej nowy przepis by rozpocząć edycję. "
                    u"Użyj przycisków powyżej lub menu podręcznego wciskając w tym miejscu "
                    u"prawy klawisz myszy."),
            false);
    }
    PanelLewy_->LabelStatus->setText(
        QString::fromUtf16(u"Przepisów: ") + QString::number(LiczbaPrzepisow) +
        QStringLiteral(" :: kategorii: ") + QString::number(LiczbaKategorii));
}

void TFormGlowny::PokazPrawyPanel() {
    QString klucz;
    QString nazwa;
    Drzewo_->KluczWybranego(klucz, nazwa);
    int rodzaj = 0;
    if (!klucz.isEmpty()) {
        rodzaj = Drzewo_->PomocnikDrzewa().RodzajWezla(Drzewo_->Wybrany()) == 1 ? 1 : 2;
        if (rodzaj == 2)
            PanelPrawy_->lbWybranaKategoria->setText(nazwa);
    }
    if (TrybCzytania) {
        PanelPrawy_->pnlPrawyPuste->hide();
        PanelPrawy_->pnlPrawyPrzepis->hide();
        PanelPrawy_->pnlPrawyKategoria->hide();
        PanelPrawy_->pnlPodglad->show();
        PanelPrawy_->pnlPodglad->raise();
        return;
    }
    PanelPrawy_->pnlPodglad->hide();
    PanelPrawy_->pnlPrawyPuste->setVisible(rodzaj == 0);
    PanelPrawy_->pnlPrawyPrzepis->setVisible(rodzaj == 1);
    PanelPrawy_->pnlPrawyKategoria->setVisible(rodzaj == 2);
    if (rodzaj == 1 && !edytorRozmieszczony_)
        RozmiescEdytor();
}

void TFormGlowny::RozmiescEdytor() {
    // A panel never shown has no real size, so the editor's shares are taken the first time
    // it appears, from the designed sizes.
    edytorRozmieszczony_ = true;
    PanelPrzepisu* edytor = PanelPrawy_->pnlPrawyPrzepis;
    edytor->layout()->activate();
    const int szerokosc = edytor->splVSkladniki->width();
    edytor->splVSkladniki->setSizes({SzerokoscSkladu_, qMax(10, szerokosc - SzerokoscSkladu_ - 6)});
    const int wysokosc = edytor->splHObrazek->height();
    edytor->splHObrazek->setSizes({qMax(15, wysokosc - WysokoscObrazka_ - 6), WysokoscObrazka_});
    Proporcje_->Remember(edytor->PanelSklad);
    Proporcje_->Remember(edytor->PanelObrazek);
    Proporcje_->ApplyAll();
}

void TFormGlowny::ZastosujTylkoOdczyt() {
    const bool tylkoOdczyt = Konfig_ && Konfig_->TylkoOdczyt;
    edytor_->ZastosujTylkoOdczyt(tylkoOdczyt);
    PanelLewy_->Drzewo->setDragEnabled(!tylkoOdczyt);
    if (!tylkoOdczyt)
        return;
    for (QAction* akcja : aclDrzewo_->Edycyjne())
        if (akcja->isEnabled())
            akcja->setEnabled(false);
    const QString tytul =
        TytulProgramu + QStringLiteral(" :: ") + Fraza(QStringLiteral("readOnly"));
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
