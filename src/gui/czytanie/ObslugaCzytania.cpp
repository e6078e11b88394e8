#include "czytanie/ObslugaCzytania.h"

#include "Platforma.h"
#include "czytanie/DrukIEksport.h"
#include "czytanie/PomocTagow.h"
#include "czytanie/Przegladarka.h"
#include "czytanie/ZrodloWezlow.h"
#include "html/GenerowanieHtml.h"
#include "html/TDruk.h"
#include "okno/PanelGorny.h"
#include "okno/PanelPrawy.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/StraznikZmian.h"
#include "przepisy/TZaladowane.h"
#include "teksty/Komunikaty.h"
#include "teksty/Zasoby.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/ModelUstawien.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

ObslugaCzytania::ObslugaCzytania(QWidget& okno, PanelGorny& gora, PanelLewyGlowny& lewy,
                                 PanelPrawy& prawy, AkcjeGlowne& akcje, StraznikZmian& straznik,
                                 const ModelUstawien& ustawienia)
    : QObject(&okno), ustawienia_(ustawienia), straznik_(straznik), gora_(gora), prawy_(prawy),
      zaladowane_(std::make_unique<TZaladowane>(this)) {
    setObjectName(QStringLiteral("ObslugaCzytania"));
    drukowanie_ = std::make_unique<DrukIEksport>(okno, akcje, ustawienia);
    pomoc_ = std::make_unique<PomocTagow>(lewy, akcje);
    connect(&ustawienia_, &ModelUstawien::Zmieniono, this, [this](ModelUstawien::Pola co) {
        // An open page shows the new style at once.
        if (co.testFlag(ModelUstawien::Pole::StylPodgladu)) {
            zaladowane_->CzyscWPodgladzie();
            const QString klucz = KluczWybranego();
            if (!klucz.isEmpty())
                Podglad(klucz);
        }
    });
    auto* uklad = new QVBoxLayout(prawy_.pnlPodglad);
    uklad->setContentsMargins(0, 0, 0, 0);
    connect(gora_.BtnPodlgad, &QAbstractButton::clicked, this, &ObslugaCzytania::BtnPodlgadClick);
    connect(gora_.BtnPomoc, &QAbstractButton::clicked, this, &ObslugaCzytania::BtnPomocClick);
}

ObslugaCzytania::~ObslugaCzytania() = default;

void ObslugaCzytania::UstawZrodloWezlow(ZrodloWezlow* zrodlo) {
    zrodlo_ = zrodlo;
    drukowanie_->UstawZrodloWezlow(zrodlo);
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
            czytanie_ = false;
            Q_EMIT ZmienionoTryb(false);
            return;
        }
        prawy_.pnlPodglad->show();
        if (!przegladarka_) {
            przegladarka_ = new Przegladarka(prawy_.pnlPodglad);
            connect(przegladarka_, &Przegladarka::Stan, this, &ObslugaCzytania::Stan);
            prawy_.pnlPodglad->layout()->addWidget(przegladarka_);
        }
        if (!klucz.isEmpty())
            Podglad(klucz);
    } else {
        delete przegladarka_;
        przegladarka_ = nullptr;
        zaladowane_->CzyscWPodgladzie();
    }
    Q_EMIT ZmienionoTryb(czytanie_);
}

void ObslugaCzytania::Podglad(const QString& klucz) {
    if (!przegladarka_ || !zaladowane_->InnyWPodgladzie(klucz))
        return;
    zaladowane_->UstawWPodgladzie(klucz);
    TDruk& druk = drukowanie_->UstawDruk(1, QString());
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
    przegladarka_->Pokaz(plik);
}

void ObslugaCzytania::BtnPomocClick() {
    Platforma::Biezaca().OtworzWPowloce(FolderZasobow() + QStringLiteral("help") +
                                        QDir::separator() + QStringLiteral("index.html"));
}
