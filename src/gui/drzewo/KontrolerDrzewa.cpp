#include "drzewo/KontrolerDrzewa.h"

#include "drzewo/KomendyDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "drzewo/TTreeHelper.h"
#include "drzewo/WidokDrzewa.h"
#include "edytor/PanelPrzepisu.h"
#include "edytor/PolePoziomu.h"
#include "okno/AkcjeGlowne.h"
#include "okno/PanelLewyGlowny.h"
#include "okno/PanelPrawy.h"
#include "okno/TFormGlowny.h"
#include "przepisy/RegulyDrzewa.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/TKonfig.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>

KontrolerDrzewa::KontrolerDrzewa(TFormGlowny& okno, AkcjeGlowne& akcje, PanelLewyGlowny& lewy,
                                 PanelPrawy& prawy)
    : QObject(&okno), okno_(okno), akcje_(akcje), lewy_(lewy), prawy_(prawy), widok_(lewy.Drzewo) {
    pomocnik_ = std::make_unique<TTreeHelper>(*this);
    komendy_ = std::make_unique<KomendyDrzewa>(*this);

    connect(widok_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &KontrolerDrzewa::DrzewoSelectionChanged);
    connect(widok_, &WidokDrzewa::PrawyKlik, this, &KontrolerDrzewa::DrzewoPrawyKlik);
    connect(widok_, &WidokDrzewa::KlawiszZmienNazwe, this,
            [this] { UruchomJesliWolno(akcje_.acZmienNazwe); });
    connect(widok_, &WidokDrzewa::KlawiszUsun, this, &KontrolerDrzewa::KlawiszUsun);
    connect(lewy_.PopupDrzewo, &QMenu::aboutToShow, this, &KontrolerDrzewa::OdswiezAkcje);
    connect(akcje_.acDrzewoRozwin, &QAction::triggered, this,
            &KontrolerDrzewa::acDrzewoRozwinExecute);
    connect(akcje_.acDrzewoZwin, &QAction::triggered, this, &KontrolerDrzewa::acDrzewoZwinExecute);
    prawy_.lbWybranaKategoria->installEventFilter(this);
}

KontrolerDrzewa::~KontrolerDrzewa() = default;

ModelDrzewa& KontrolerDrzewa::Model() const {
    return *widok_->Model();
}

void KontrolerDrzewa::UstawFormNazwa(TFormNazwa* formNazwa) {
    formNazwa_ = formNazwa;
}

bool KontrolerDrzewa::TylkoOdczyt() const {
    return okno_.Konfig() && okno_.Konfig()->TylkoOdczyt;
}

int KontrolerDrzewa::Wybrany() const {
    return widok_->WezelWybrany();
}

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

void KontrolerDrzewa::Wybierz(int wezel) {
    UstawZaznaczenie(wezel);
    WczytajWybrany();
    OdswiezAkcje();
}

void KontrolerDrzewa::DrzewoSelectionChanged() {
    if (wstrzymaj_)
        return;
    WczytajWybrany();
    OdswiezAkcje();
}

void KontrolerDrzewa::PrzywrocWybor() {
    const int wezel = okno_.SciezkaPrzepisu().isEmpty()
                          ? -1
                          : Model().Drzewo().ZnajdzSciezke(okno_.SciezkaPrzepisu(), WezelPrzepis);
    UstawZaznaczenie(wezel);
}

void KontrolerDrzewa::DrzewoPrawyKlik(int wezel) {
    if (wezel != Wybrany() || wezel < 0)
        Wybierz(wezel);
}

void KontrolerDrzewa::WczytajDrzewo(const QString& fraza, FiltrPrzepisow* filtr) {
    UstawZaznaczenie(-1);
    okno_.ZapytajOZapis();
    okno_.LiczbaPrzepisow = 0;
    okno_.LiczbaKategorii = 0;
    okno_.SzukanaFraza = fraza;
    if (fraza.isEmpty())
        okno_.LiczbaWszystkich = 0;
    okno_.LicznikPostepu = 0;

    OpcjeSkanu opcje;
    opcje.Filtr = filtr;
    QProgressBar* postep = lewy_.Progres;
    opcje.Postep = [this, postep](int) {
        // Every file counts; the bar is drawn only every 20 of them to keep the scan fast.
        if (postep->isVisible()) {
            const int n = ++okno_.LicznikPostepu;
            if (n % 20 == 0 || n == okno_.LiczbaWszystkich) {
                postep->setValue(n);
                postep->repaint();
            }
        }
        return true;
    };
    const WynikSkanu wynik = Model().Wczytaj(FolderPrzepisow, opcje);
    okno_.LiczbaPrzepisow = wynik.LiczbaPrzepisow;
    okno_.LiczbaKategorii = wynik.LiczbaKategorii;
    if (fraza.isEmpty())
        okno_.LiczbaWszystkich = okno_.LiczbaPrzepisow;

    const auto& glowne = Model().Drzewo().Dzieci(DrzewoPrzepisow::Korzen);
    Wybierz(glowne.empty() ? -1 : glowne.front());
    okno_.OdswiezInfo();
}

void KontrolerDrzewa::PokazDrzewo(DrzewoPrzepisow drzewo, const QString& fraza, bool rozwin) {
    UstawZaznaczenie(-1);
    okno_.ZapytajOZapis();
    okno_.SzukanaFraza = fraza;
    okno_.LiczbaPrzepisow = drzewo.LiczbaPrzepisow();
    okno_.LiczbaKategorii = drzewo.LiczbaKategorii();
    if (fraza.isEmpty())
        okno_.LiczbaWszystkich = okno_.LiczbaPrzepisow;
    Model().Ustaw(std::move(drzewo));
    if (rozwin)
        acDrzewoRozwinExecute();
    const auto& glowne = Model().Drzewo().Dzieci(DrzewoPrzepisow::Korzen);
    Wybierz(glowne.empty() ? -1 : glowne.front());
    okno_.OdswiezInfo();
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
    return ::SciezkaRodzica(Model().Drzewo(), Wybrany());
}

void KontrolerDrzewa::WczytajWybrany() {
    if (!okno_.ZapytajOZapis()) {
        PrzywrocWybor();
        OdswiezAkcje();
        return;
    }
    PanelPrzepisu* e = prawy_.pnlPrawyPrzepis;
    const int w = Wybrany();
    QString klucz;
    QString nazwa;
    KluczWybranego(klucz, nazwa);
    QFont pogrubiona = e->lbNazwa->font();
    pogrubiona.setBold(true);
    pogrubiona.setItalic(w >= 0 && Model().Drzewo().Rodzaj(w) == WezelKategoria);
    if (w >= 0 && Model().Drzewo().Rodzaj(w) == WezelPrzepis) {
        e->lbNazwa->setText(nazwa);
        e->lbSciezka->setText(SciezkaRodzica());
        e->lbNazwa->setFont(pogrubiona);
        if (okno_.TrybCzytania)
            Q_EMIT PodgladWybranego(klucz);
        else
            okno_.OtworzPrzepis(klucz);
        akcje_.acDodajObrazek->setEnabled(true);
        e->Cena->show();
        e->Czas->show();
    } else {
        okno_.ZamknijPrzepis();
        e->lbNazwa->setText(nazwa);
        e->lbSciezka->setText(SciezkaRodzica());
        if (w >= 0) {
            e->lbNazwa->setFont(pogrubiona);
            if (okno_.TrybCzytania)
                Q_EMIT PodgladWybranego(klucz);
        }
        akcje_.acUsunObrazek->setEnabled(false);
        akcje_.acDodajObrazek->setEnabled(false);
        okno_.UstawZmieniony(false);
        e->Cena->hide();
        e->Czas->hide();
    }
    akcje_.acDrukujWybrane->setEnabled(w >= 0);
    akcje_.acEksportujWybrane->setEnabled(w >= 0);
    okno_.PokazPrawyPanel();
    okno_.ZastosujTylkoOdczyt();
}

void KontrolerDrzewa::OdswiezAkcje() {
    if (Model().Drzewo().Pusty() && Wybrany() >= 0)
        UstawZaznaczenie(-1);
    const int w = Wybrany();
    const StanAkcjiDrzewa s = ::OdswiezAkcje(Model().Drzewo(), w, TylkoOdczyt());
    akcje_.acZmienNazwe->setEnabled(s.ZmienNazwe);
    if (s.ZmienNazwe)
        akcje_.acZmienNazwe->setData(Model().Drzewo().Rodzaj(w));
    akcje_.acNowyPrzepis->setEnabled(s.NowyPrzepis);
    akcje_.acUsunWybranyPrzepis->setEnabled(s.UsunWybranyPrzepis);
    akcje_.acNowaKategoria->setEnabled(s.NowaKategoria);
    akcje_.acUsunWybranaKategorie->setEnabled(s.UsunWybranaKategorie);
    akcje_.acPrzeniesPoziomWyzej->setEnabled(s.PrzeniesPoziomWyzej);
    okno_.ZastosujTylkoOdczyt();
}

void KontrolerDrzewa::acDrzewoRozwinExecute() {
    widok_->expandAll();
}

void KontrolerDrzewa::acDrzewoZwinExecute() {
    widok_->collapseAll();
}

void KontrolerDrzewa::UruchomJesliWolno(QAction* akcja) {
    if (akcja->isEnabled())
        akcja->trigger();
}

void KontrolerDrzewa::KlawiszUsun() {
    const int w = Wybrany();
    if (w < 0)
        return;
    UruchomJesliWolno(Model().Drzewo().Rodzaj(w) == WezelKategoria ? akcje_.acUsunWybranaKategorie
                                                                   : akcje_.acUsunWybranyPrzepis);
}

bool KontrolerDrzewa::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(zdarzenie)->button() == Qt::LeftButton &&
        obiekt == prawy_.lbWybranaKategoria)
        UruchomJesliWolno(akcje_.acZmienNazwe);
    return QObject::eventFilter(obiekt, zdarzenie);
}
