#include "czytanie/ObslugaCzytania.h"

#include "Platforma.h"
#include "czytanie/DrukIEksport.h"
#include "czytanie/PomocTagow.h"
#include "czytanie/Przegladarka.h"
#include "czytanie/ZrodloWezlow.h"
#include "html/GenerowanieHtml.h"
#include "html/TDruk.h"
#include "okno/IkonyProgramu.h"
#include "okno/PanelGorny.h"
#include "okno/PanelPrawy.h"
#include "okno/TFormGlowny.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/TZaladowane.h"
#include "teksty/Zasoby.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/TKonfig.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

ObslugaCzytania::ObslugaCzytania(TFormGlowny& okno, PanelGorny& gora, PanelLewyGlowny& lewy,
                                 PanelPrawy& prawy, AkcjeGlowne& akcje)
    : QObject(&okno), okno_(okno), gora_(gora), prawy_(prawy), druk_(std::make_unique<TDruk>()) {
    setObjectName(QStringLiteral("ObslugaCzytania"));
    drukowanie_ = std::make_unique<DrukIEksport>(okno, *this, akcje);
    pomoc_ = std::make_unique<PomocTagow>(okno, lewy, akcje);
    auto* uklad = new QVBoxLayout(prawy_.pnlPodglad);
    uklad->setContentsMargins(0, 0, 0, 0);
    connect(gora_.BtnPodlgad, &QAbstractButton::clicked, this, &ObslugaCzytania::BtnPodlgadClick);
    connect(gora_.BtnPomoc, &QAbstractButton::clicked, this, &ObslugaCzytania::BtnPomocClick);
}

ObslugaCzytania::~ObslugaCzytania() = default;

void ObslugaCzytania::UstawZrodloWezlow(ZrodloWezlow* zrodlo) {
    zrodlo_ = zrodlo;
}

const DrzewoPrzepisow& ObslugaCzytania::Drzewo() const {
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
    if (klucz.startsWith(PrefiksKategorii))
        return zrodlo_->Drzewo().ZnajdzSciezke(klucz.mid(PrefiksKategorii.size()), WezelKategoria);
    return zrodlo_->Drzewo().ZnajdzSciezke(klucz, WezelPrzepis);
}

void ObslugaCzytania::BtnPodlgadClick() {
    okno_.TrybCzytania = !okno_.TrybCzytania;
    okno_.PokazPomoc(false);
    ZastosujWidok();
}

void ObslugaCzytania::ZastosujWidok() {
    const QString klucz = KluczWybranego();
    if (okno_.TrybCzytania) {
        // The page shows what is stored, so pending edits are saved (or dropped) first; when
        // they cannot be saved the editor stays, holding them.
        if (!okno_.ZapytajOZapis()) {
            okno_.TrybCzytania = false;
            OdswiezPrzyciskWidoku();
            okno_.PokazPrawyPanel();
            return;
        }
        prawy_.pnlPodglad->show();
        if (!przegladarka_) {
            przegladarka_ = new Przegladarka(prawy_.pnlPodglad);
            if (auto* stan = okno_.findChild<QLabel*>(QStringLiteral("LabelStatus")))
                connect(przegladarka_, &Przegladarka::Stan, stan, &QLabel::setText);
            prawy_.pnlPodglad->layout()->addWidget(przegladarka_);
        }
        if (!klucz.isEmpty())
            Podglad(klucz);
    } else {
        delete przegladarka_;
        przegladarka_ = nullptr;
        okno_.Zaladowane->CzyscWPodgladzie();
        // Edits a failed save kept stay in the editor; otherwise the selection opens there.
        if (!okno_.Zmieniony()) {
            if (!klucz.isEmpty() && !klucz.startsWith(PrefiksKategorii))
                okno_.OtworzPrzepis(klucz);
            else
                okno_.ZamknijPrzepis();
        }
    }
    OdswiezPrzyciskWidoku();
    okno_.PokazPrawyPanel();
}

void ObslugaCzytania::OdswiezPrzyciskWidoku() {
    QToolButton* b = gora_.BtnPodlgad;
    b->setText(okno_.TrybCzytania ? QStringLiteral("Edycja") : QStringLiteral("Czytanie"));
    b->setIcon(IkonyProgramu::Nazwana(okno_.TrybCzytania ? QStringLiteral("gora_edycja")
                                                         : QStringLiteral("gora_czytanie")));
}

void ObslugaCzytania::Podglad(const QString& klucz) {
    if (!przegladarka_ || !okno_.Zaladowane->InnyWPodgladzie(klucz))
        return;
    okno_.Zaladowane->UstawWPodgladzie(klucz);
    UstawDruk(1, QString());
    const QString plik = FolderWydruku + PlikPodgladu;
    const int wezel = WezelKlucza(klucz);
    std::vector<int> wezly;
    if (wezel >= 0)
        wezly.push_back(wezel);
    if (!GenerujHTML(*druk_, Drzewo(), wezly, false, plik)) {
        // Shown already; the next request tries again.
        okno_.Zaladowane->CzyscWPodgladzie();
        return;
    }
    przegladarka_->Pokaz(plik);
}

TDruk& ObslugaCzytania::UstawDruk(int rodzajStylu, const QString& folderObrazkow) {
    druk_->RodzajStylu = rodzajStylu;
    druk_->KopiujObrazki = !folderObrazkow.isEmpty();
    druk_->FolderObrazkow = folderObrazkow;
    // Old-format files read as the editor reads them.
    druk_->DodawajGwiazdke = !okno_.Konfig() || okno_.Konfig()->DodawajGwiazdke;
    return *druk_;
}

void ObslugaCzytania::BtnPomocClick() {
    Platforma::Biezaca().OtworzWPowloce(FolderZasobow() + QStringLiteral("help") +
                                        QDir::separator() + QStringLiteral("index.html"));
}
