/*
 * Prints recipes, exports them as HTML and makes PDF books from nodes of the recipe tree. The
 * actions gather the nodes and a file name, then pass them to Drukuj, Eksportuj or EksportujPdf.
 * Printing and HTML export share one builder, which UstawDruk prepares before a run, since the
 * scale and picture folder of the previous run would otherwise remain. A PDF is made by a separate
 * job that reports its progress and its end through signals.
 */
#include "czytanie/DrukIEksport.h"

#include "Platforma.h"
#include "czytanie/DrukowanieStrony.h"
#include "czytanie/ZrodloWezlow.h"
#include "html/GenerowanieHtml.h"
#include "html/TDruk.h"
#include "kontrolki/PasekPostepu.h"
#include "pdf/TworzeniePdf.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "teksty/Komunikaty.h"
#include "ustawienia/FolderDialogu.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/ModelUstawien.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The hourglass for a run that keeps the window busy.
class Klepsydra {
public:
    // Qt keeps override cursors on a stack, so one set needs exactly one restore. The destructor
    // provides it however the scope is left.
    Klepsydra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Klepsydra() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time.
    Klepsydra(const Klepsydra&) = delete;
    Klepsydra& operator=(const Klepsydra&) = delete;
};

} // namespace

// The window and the settings are held by reference and must outlive this object. pasek_ is
// declared before drukowanie_ in the class and so is ready when drukowanie_ receives it.
DrukIEksport::DrukIEksport(QWidget& okno, const ModelUstawien& ustawienia, SkalaWezlow skalaWezla)
    : okno_(okno), ustawienia_(ustawienia), skalaWezla_(std::move(skalaWezla)),
      druk_(std::make_unique<TDruk>(Ksiazka{})), pasek_(new PasekPostepu(&okno)),
      drukowanie_(new DrukowanieStrony(okno, *pasek_, this)) {
    UstawieniaZmienione();
    setObjectName(QStringLiteral("DrukIEksport"));
    ZapytajOPlik = [this](const QString& p) { return DialogZapisu(p); };
    ZapytajOPlikPdf = [this](const QString& p) { return DialogZapisuPdf(p); };
    // The progress line serves printing too, so an interruption can arrive before any PDF job was
    // made; pdf_ is null then.
    connect(pasek_, &PasekPostepu::Przerwano, this, [this] {
        if (pdf_)
            pdf_->Przerwij();
    });
}

DrukIEksport::~DrukIEksport() = default;

void DrukIEksport::UstawieniaZmienione() {
    druk_->StylDruku = ustawienia_.Wartosc().StylDruku;
    druk_->StylPodgladu = ustawienia_.Wartosc().StylPodgladu;
}

TDruk& DrukIEksport::UstawDruk(int rodzajStylu, const QString& folderObrazkow) {
    // The styles are read at every run, so a page redrawn on a change of style has the new
    // one whoever heard of the change first.
    UstawieniaZmienione();
    druk_->RodzajStylu = rodzajStylu;
    druk_->KopiujObrazki = !folderObrazkow.isEmpty();
    druk_->FolderObrazkow = folderObrazkow;
    // Old-format files read as the editor reads them.
    druk_->DodawajGwiazdke = ustawienia_.Wartosc().DodawajGwiazdke;
    // Recipes come out as written unless the caller sets a scale after this call, as Drukuj does.
    druk_->Skala.reset();
    druk_->SpisKategorii = false;
    return *druk_;
}

// Without a source an empty tree is used instead. It is static because a reference to it is
// returned.
const DrzewoPrzepisow& DrukIEksport::Drzewo() const {
    static const DrzewoPrzepisow pusty;
    return zrodlo_ ? zrodlo_->Drzewo() : pusty;
}

int DrukIEksport::WybranyWezel() const {
    return zrodlo_ ? zrodlo_->WybranyWezel() : -1;
}

std::vector<int> DrukIEksport::Wybrane() const {
    const int w = WybranyWezel();
    return w >= 0 ? std::vector<int>{w} : std::vector<int>{};
}

// The whole cookbook is given as the direct children of the root.
std::vector<int> DrukIEksport::Wszystkie() const {
    return Drzewo().Dzieci(DrzewoPrzepisow::Korzen);
}

void DrukIEksport::acDrukujWybraneExecute() {
    const std::vector<int> wezly = Wybrane();
    // A scaled recipe on the reading page prints scaled.
    std::optional<ZadanieSkalowania> skala;
    // With nothing selected the vector is empty and has no front. The scale function may be unset
    // too, and calling an empty std::function throws.
    if (wezly.size() == 1 && skalaWezla_)
        skala = skalaWezla_(wezly.front());
    Drukuj(wezly, skala);
}

void DrukIEksport::acDrukujWszystkieExecute() {
    Drukuj(Wszystkie());
}

void DrukIEksport::acEksportujWybraneExecute() {
    const int w = WybranyWezel();
    // A node "Zupy" proposes "Zupy.html". With nothing selected the name offered last is proposed
    // again, at first "Przepisy.html".
    Eksportuj(Wybrane(), w >= 0 ? Drzewo().Tekst(w) + QStringLiteral(".html") : proponowany_);
}

void DrukIEksport::acEksportujWszystkieExecute() {
    Eksportuj(Wszystkie(), QStringLiteral("Przepisy.html"));
}

void DrukIEksport::Drukuj(const std::vector<int>& wezly, std::optional<ZadanieSkalowania> skala) {
    TDruk& druk = UstawDruk(0, QString());
    // Has to follow UstawDruk, which clears the scale.
    druk.Skala = std::move(skala);
    const QString plik = druk_->KsiazkaDruku().wydruk + PlikWydruku;
    Wynik zapisany;
    {
        // The wait cursor covers only the writing and is gone before a message or the print dialog
        // opens.
        Klepsydra k;
        zapisany = GenerujHTML(druk, Drzewo(), wezly, true, plik);
    }
    PokazBlad(zapisany);
    // The page stays in the print folder for whoever wants it; the print dialog follows.
    if (zapisany)
        drukowanie_->Drukuj(plik, druk_->KsiazkaDruku().przepisy);
}

// A finished job stays in pdf_, so having one is not enough; it must still be running.
bool DrukIEksport::TworzyPdf() const {
    return pdf_ && pdf_->Trwa();
}

void DrukIEksport::acEksportujPdfWybraneExecute() {
    const int w = WybranyWezel();
    EksportujPdf(Wybrane(), w >= 0 ? Drzewo().Tekst(w) + QStringLiteral(".pdf")
                                   : QStringLiteral("Przepisy.pdf"));
}

void DrukIEksport::acEksportujPdfWszystkieExecute() {
    EksportujPdf(Wszystkie(), QStringLiteral("Przepisy.pdf"));
}

void DrukIEksport::EksportujPdf(const std::vector<int>& wezly, const QString& nazwa) {
    // One PDF at a time: assigning a new job to pdf_ below would destroy the one still running.
    if (TworzyPdf()) {
        Komunikat(rkInfo, QString::fromUtf16(u"Poprzedni plik PDF jeszcze powstaje."),
                  QStringLiteral("PDF"));
        return;
    }
    const QString plik = ZapytajOPlikPdf(ZakonczUkosnikiem(FolderNaEksport()) + nazwa);
    if (plik.isEmpty())
        return;
    const QString pelny = QDir::toNativeSeparators(QFileInfo(plik).absoluteFilePath());
    TworzeniePdf::Zadanie z;
    z.Wezly = wezly;
    z.Plik = pelny;
    z.Zrodlo = druk_->KsiazkaDruku();
    z.StylDruku = ustawienia_.Wartosc().StylDruku;
    z.DodawajGwiazdke = ustawienia_.Wartosc().DodawajGwiazdke;
    z.Autor = TworzeniePdf::AutorDomyslny();
    // Replaces the finished job of the previous export. That job is not freed in its own Koniec
    // signal, where the sender would be destroyed while still emitting.
    pdf_ = std::make_unique<TworzeniePdf>(Drzewo(), std::move(z));
    // Both signals are connected before Rozpocznij, so that even a report sent at once is heard.
    connect(pdf_.get(), &TworzeniePdf::Postep, this,
            [this](const QString& opis) { pasek_->Pokaz(opis); });
    // pelny is captured by value, because the job may end after this method has returned.
    connect(pdf_.get(), &TworzeniePdf::Koniec, this, [this, pelny](const Wynik& w) {
        pasek_->Ukryj();
        PokazBlad(w);
        if (!w)
            return;
        // Only a folder an export succeeded in is offered again.
        folderEksportu_ = QDir::toNativeSeparators(QFileInfo(pelny).absolutePath());
        Q_EMIT Stan(QString::fromUtf16(u"Wyeksportowano do pliku „%1”.")
                        .arg(QFileInfo(pelny).fileName()));
    });
    pdf_->Rozpocznij();
}

void DrukIEksport::DrukujStrone(const QString& trescHtml) {
    TDruk& druk = UstawDruk(0, QString());
    const QString plik = druk_->KsiazkaDruku().wydruk + PlikWydruku;
    // The chain stops at the first step that fails, so nothing is appended to a page that did not
    // open. A failure at any of the three steps leads to Porzuc, and nothing is printed.
    const bool zapisany = druk.Rozpocznij(plik) && druk.Dopisz(trescHtml) && druk.Zakoncz();
    if (!zapisany) {
        druk.Porzuc();
        PokazBlad(TDruk::BladZapisu());
        return;
    }
    drukowanie_->Drukuj(plik, druk_->KsiazkaDruku().przepisy);
}

// The builder keeps the cookbook for all the jobs here: the print folder, the recipe folder and
// the source of a PDF are read from it when a run starts.
void DrukIEksport::UstawKsiazke(const Ksiazka& ksiazka) {
    druk_->UstawKsiazke(ksiazka);
}

const Ksiazka& DrukIEksport::KsiazkaDruku() const {
    return druk_->KsiazkaDruku();
}

QString DrukIEksport::FolderNaEksport() const {
    // Never the program's temporary print folder: the user would not find the file again.
    return FolderPoczatkowyDialogu(folderEksportu_, Platforma::Biezaca().FolderDokumentow(),
                                   {druk_->KsiazkaDruku().wydruk});
}

void DrukIEksport::Eksportuj(const std::vector<int>& wezly, const QString& nazwa) {
    // Stored before the question, so Proponowany tells the offered name even after a cancelled
    // dialog.
    proponowany_ = nazwa;
    const QString plik = ZapytajOPlik(ZakonczUkosnikiem(FolderNaEksport()) + nazwa);
    if (plik.isEmpty())
        return;
    const QString pelny = QDir::toNativeSeparators(QFileInfo(plik).absoluteFilePath());
    // The picture folder is derived from the chosen file, so the builder can be set only after the
    // answer.
    TDruk& druk = UstawDruk(0, FolderObrazkowDla(pelny));
    Wynik zapisany;
    {
        Klepsydra k;
        zapisany = GenerujHTML(druk, Drzewo(), wezly, true, pelny);
    }
    PokazBlad(zapisany);
    if (!zapisany)
        return;
    // Only a folder an export succeeded in is offered again.
    const QString folder = QDir::toNativeSeparators(QFileInfo(pelny).absolutePath());
    folderEksportu_ = folder;
    const QString nazwaPliku = QFileInfo(pelny).fileName();
    Q_EMIT Stan(QString::fromUtf16(u"Wyeksportowano do pliku „%1”.").arg(nazwaPliku));
    // Both values go into one arg call, which fills the markers in a single pass. With two chained
    // calls, a file named "a%2.html" would have the folder put into its name.
    QString tekst = QString::fromUtf16(u"Przepisy zapisano w pliku „%1” w folderze:\n%2")
                        .arg(nazwaPliku, folder);
    // Photos that are not the cookbook's own JPEG files stay out; the user learns which.
    if (!druk.Pominiete().isEmpty())
        tekst += QString::fromUtf16(u"\n\nPominięto te zdjęcia (kopiowane są tylko pliki JPEG "
                                    u"z folderu przepisów):\n") +
                 druk.Pominiete().join(QLatin1Char('\n'));
    tekst += QString::fromUtf16(u"\n\nCzy otworzyć ten folder?");
    if (KomunikatPrzyciski(rkInfo, tekst, QStringLiteral("Eksport"), {mrYes, mrNo}) == mrYes)
        Platforma::Biezaca().OtworzWPowloce(folder);
}

QString DrukIEksport::DialogZapisu(const QString& proponowany) {
    QFileDialog dlg(&okno_, QStringLiteral("Zapisz jako HTML"), proponowany,
                    QStringLiteral("HTML (*.html)"));
    dlg.setObjectName(QStringLiteral("DlgZapiszHTML"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    // Completes a name typed without an extension: "Zupy" comes back as "Zupy.html".
    dlg.setDefaultSuffix(QStringLiteral("html"));
    dlg.selectFile(proponowany);
    // Both a cancelled dialog and an empty selection give an empty name, at which Eksportuj stops
    // before writing.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

// Works like DialogZapisu, with the PDF filter and suffix. An empty name makes EksportujPdf return
// before it creates a job, so the previous one stays in place.
QString DrukIEksport::DialogZapisuPdf(const QString& proponowany) {
    QFileDialog dlg(&okno_, QStringLiteral("Eksportuj do PDF"), proponowany,
                    QStringLiteral("Dokument PDF (*.pdf)"));
    dlg.setObjectName(QStringLiteral("DlgZapiszPDF"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setDefaultSuffix(QStringLiteral("pdf"));
    dlg.selectFile(proponowany);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}
