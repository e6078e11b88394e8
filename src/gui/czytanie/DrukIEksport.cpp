#include "czytanie/DrukIEksport.h"

#include "Platforma.h"
#include "czytanie/ObslugaCzytania.h"
#include "html/GenerowanieHtml.h"
#include "html/TDruk.h"
#include "okno/AkcjeGlowne.h"
#include "okno/TFormGlowny.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "teksty/Komunikaty.h"
#include "ustawienia/FolderyDanych.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The hourglass for a run that keeps the window busy.
class Klepsydra {
public:
    Klepsydra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Klepsydra() { QApplication::restoreOverrideCursor(); }
    Klepsydra(const Klepsydra&) = delete;
    Klepsydra& operator=(const Klepsydra&) = delete;
};

} // namespace

DrukIEksport::DrukIEksport(TFormGlowny& okno, ObslugaCzytania& czytanie, AkcjeGlowne& akcje)
    : okno_(okno), czytanie_(czytanie) {
    setObjectName(QStringLiteral("DrukIEksport"));
    ZapytajOPlik = [this](const QString& p) { return DialogZapisu(p); };
    connect(akcje.acDrukujWybrane, &QAction::triggered, this,
            &DrukIEksport::acDrukujWybraneExecute);
    connect(akcje.acDrukujWszystkie, &QAction::triggered, this,
            &DrukIEksport::acDrukujWszystkieExecute);
    connect(akcje.acDrukujBiezacy, &QAction::triggered, this,
            &DrukIEksport::acDrukujBiezacyExecute);
    connect(akcje.acEksportujWybrane, &QAction::triggered, this,
            &DrukIEksport::acEksportujWybraneExecute);
    connect(akcje.acEksportujWszystkie, &QAction::triggered, this,
            &DrukIEksport::acEksportujWszystkieExecute);
    connect(akcje.acEksportujBiezacy, &QAction::triggered, this,
            &DrukIEksport::acEksportujBiezacyExecute);
}

std::vector<int> DrukIEksport::Wybrane() const {
    const int w = czytanie_.WybranyWezel();
    return w >= 0 ? std::vector<int>{w} : std::vector<int>{};
}

std::vector<int> DrukIEksport::Wszystkie() const {
    return czytanie_.Drzewo().Dzieci(DrzewoPrzepisow::Korzen);
}

void DrukIEksport::acDrukujWybraneExecute() {
    Drukuj(Wybrane());
}

void DrukIEksport::acDrukujWszystkieExecute() {
    Drukuj(Wszystkie());
}

void DrukIEksport::acEksportujWybraneExecute() {
    const int w = czytanie_.WybranyWezel();
    Eksportuj(Wybrane(),
              w >= 0 ? czytanie_.Drzewo().Tekst(w) + QStringLiteral(".html") : proponowany_);
}

void DrukIEksport::acEksportujWszystkieExecute() {
    Eksportuj(Wszystkie(), QStringLiteral("Przepisy.html"));
}

void DrukIEksport::Drukuj(const std::vector<int>& wezly) {
    TDruk& druk = czytanie_.UstawDruk(0, QString());
    const QString plik = FolderWydruku + PlikWydruku;
    bool zapisany = false;
    {
        Klepsydra k;
        zapisany = GenerujHTML(druk, czytanie_.Drzewo(), wezly, true, plik);
    }
    // Printing itself happens in the application that opens the page.
    if (zapisany)
        Platforma::Biezaca().OtworzWPowloce(plik);
}

void DrukIEksport::Eksportuj(const std::vector<int>& wezly, const QString& nazwa) {
    proponowany_ = nazwa;
    const QString plik = ZapytajOPlik(ZakonczUkosnikiem(okno_.FolderZapisuHtml) + nazwa);
    if (plik.isEmpty())
        return;
    const QString pelny = QDir::toNativeSeparators(QFileInfo(plik).absoluteFilePath());
    okno_.FolderZapisuHtml = QDir::toNativeSeparators(QFileInfo(pelny).absolutePath());
    TDruk& druk = czytanie_.UstawDruk(0, FolderObrazkowDla(pelny));
    {
        Klepsydra k;
        if (!GenerujHTML(druk, czytanie_.Drzewo(), wezly, true, pelny))
            return;
    }
    // Photos that are not the cookbook's own JPEG files stay out; the user learns which.
    if (!druk.Pominiete().isEmpty())
        Komunikat(rkInfo,
                  QString::fromUtf16(u"Eksport zapisano bez tych zdjęć (tylko pliki JPEG z folderu "
                                     u"przepisów są kopiowane):\n") +
                      druk.Pominiete().join(QLatin1Char('\n')),
                  QStringLiteral("Eksport"));
}

QString DrukIEksport::DialogZapisu(const QString& proponowany) {
    QFileDialog dlg(&okno_, QStringLiteral("Zapisz jako HTML"), proponowany,
                    QStringLiteral("HTML (*.html)"));
    dlg.setObjectName(QStringLiteral("DlgZapiszHTML"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setDefaultSuffix(QStringLiteral("html"));
    dlg.selectFile(proponowany);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}
