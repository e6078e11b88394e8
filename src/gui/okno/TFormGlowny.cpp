#include "okno/TFormGlowny.h"

#include "Platforma.h"
#include "dialogi/TFormInfo.h"
#include "edytor/PanelPrzepisu.h"
#include "kontrolki/NazwyDostepnosci.h"
#include "kontrolki/TGradientPanel.h"
#include "kontrolki/TPercentResizer.h"
#include "kontrolki/ZastosujSchemat.h"
#include "okno/AkcjeGlowne.h"
#include "okno/PanelGorny.h"
#include "okno/PanelLewyGlowny.h"
#include "okno/PanelPrawy.h"
#include "okno/Wyszukiwanie.h"
#include "przepisy/TZaladowane.h"
#include "teksty/TPhraseList.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/TKonfig.h"
#include "wyglad/TFontTextOut.h"
#include "wyglad/TZmieniaczKolorow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const QString TytulProgramu = QStringLiteral("Tarvel Przepisy");
}

TFormGlowny::TFormGlowny(QWidget* rodzic) : QMainWindow(rodzic) {
    setObjectName(QStringLiteral("FormGlowny"));
    setWindowTitle(TytulProgramu);
    aclDrzewo_ = new AkcjeGlowne(this);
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
    PanelPrawy_->setMinimumWidth(50);
    splVDrzewo_->addWidget(PanelLewy_);
    splVDrzewo_->addWidget(PanelPrawy_);
    splVDrzewo_->setStretchFactor(1, 1);
    splVDrzewo_->setSizes({305, 949 - 305 - 6});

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
    Wyszukiwanie_ = new Wyszukiwanie(*this, *pnlGora_, *PanelLewy_->Progres);
    connect(PanelLewy_->Drzewo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) {
                PanelLewy_->PopupDrzewo->popup(PanelLewy_->Drzewo->viewport()->mapToGlobal(p));
            });
    UzupelnijNazwyDostepnosci(this);
}

void TFormGlowny::FormCreate() {
    WybierzJezyk(QStringLiteral("Polski"));
    Zaladowane = std::make_unique<TZaladowane>(this);
    Proporcje_ = std::make_unique<TPercentResizer>(this);
    Zainicjowany = false;
    SzukanaFraza.clear();
    if (!UstalFoldery())
        return;
    FolderZapisuHtml = FolderWydruku;
    // Relative paths the program hands to others resolve against its own folder.
    QDir::setCurrent(Platforma::Biezaca().FolderProgramu());
    PomocTekst = std::make_unique<TFontTextOut>();
    PomocTekst->Czcionka.Font = font();
    Zmieniony = false;
    SciezkaPrzepisu.clear();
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
    Konfig_->Wczytaj();
    UstawZmieniony(false);
    OdswiezInfo();
    PokazPrawyPanel();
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
    FormInfo_ = formInfo;
}

void TFormGlowny::BtnAboutClick() {
    if (FormInfo_)
        FormInfo_->exec();
}

void TFormGlowny::UstawZmieniony(bool v) {
    if (Konfig_ && Konfig_->TylkoOdczyt) {
        Zmieniony = false;
        return;
    }
    Zmieniony = v;
    const bool zapis = v && !SciezkaPrzepisu.isEmpty();
    aclDrzewo_->acAkceptujZmiany->setEnabled(zapis);
    aclDrzewo_->acAnulujZmiany->setEnabled(zapis);
}

void TFormGlowny::PokazInfoDrzewa(const QString& tekst, bool pomoc) {
    if (tekst.isEmpty()) {
        PanelLewy_->pnlDrzewoInfo->hide();
        PanelLewy_->pnlDrzewoPomoc->hide();
    } else if (pomoc) {
        PanelLewy_->pnlDrzewoInfo->hide();
        PanelLewy_->pnlDrzewoPomoc->show();
        PanelLewy_->pnlDrzewoPomoc->raise();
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
        PokazInfoDrzewa(QString(), false);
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
    QTreeWidget* drzewo = PanelLewy_->Drzewo;
    QTreeWidgetItem* wybrany = drzewo->topLevelItemCount() > 0 ? drzewo->currentItem() : nullptr;
    int rodzaj = 0;
    if (wybrany) {
        rodzaj = wybrany->data(0, Qt::UserRole).toInt() == 1 ? 1 : 2;
        if (rodzaj == 2)
            PanelPrawy_->lbWybranaKategoria->setText(wybrany->text(0));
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
    edytor->splVSkladniki->setSizes({254, qMax(10, szerokosc - 254 - 6)});
    const int wysokosc = edytor->splHObrazek->height();
    edytor->splHObrazek->setSizes({qMax(15, wysokosc - 230 - 6), 230});
    Proporcje_->Remember(edytor->PanelSklad);
    Proporcje_->Remember(edytor->PanelObrazek);
    Proporcje_->ApplyAll();
}

void TFormGlowny::ZastosujTylkoOdczyt() {
    const bool tylkoOdczyt = Konfig_ && Konfig_->TylkoOdczyt;
    PanelPrzepisu* e = PanelPrawy_->pnlPrawyPrzepis;
    e->Skladniki->setReadOnly(tylkoOdczyt);
    e->Tresc->setReadOnly(tylkoOdczyt);
    e->IlePorcji->setReadOnly(tylkoOdczyt);
    e->IleKalorii->setReadOnly(tylkoOdczyt);
    e->Zrodlo->setReadOnly(tylkoOdczyt);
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
