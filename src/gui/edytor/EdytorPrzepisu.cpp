/*
 * Carries recipe data between the editor panel's widgets and the editing session. Signals from the
 * session refill the text fields, the level boxes and the photo area, while a changed text goes
 * back through ZmienPole unless wypelnianie_ says the editor itself is writing. Commands check
 * their conditions, ask the session to do the work and hand its result to PokazBlad. The large
 * photo has its own path: the session names a file, a worker thread decodes it, and a watcher
 * brings the image back to the window's thread, with one watcher at most kept at a time. Polacz
 * must run before the first fill, because the filled texts become the baseline that later edits
 * are compared with.
 */
#include "edytor/EdytorPrzepisu.h"

#include "Platforma.h"
#include "edytor/ListaMiniatur.h"
#include "edytor/PanelPrzepisu.h"
#include "edytor/PolePoziomu.h"
#include "edytor/WidokZdjecia.h"
#include "kontrolki/ZastosujSchemat.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/SesjaPrzepisu.h"
#include "teksty/Komunikaty.h"
#include "teksty/TPhraseList.h"
#include "ustawienia/FolderDialogu.h"
#include "zdjecia/Obrazki.h"
#include "zdjecia/TFotosy.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <type_traits>

namespace {

// Runs modally and gives back an empty list when the dialog is cancelled, so callers test just the
// list.
QStringList WybierzWOknie(QWidget* rodzic, const QString& tytul, const QString& filtr,
                          const QString& folder) {
    QFileDialog dialog(rodzic, tytul, folder, filtr);
    dialog.setObjectName(QStringLiteral("DlgOtworzObrazek"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setDefaultSuffix(QStringLiteral("jpg"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

// The file keeps CR LF, the edit box wants plain line breaks.
QString DoPola(const QString& tekst) {
    QString wynik = tekst;
    wynik.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return wynik;
}


} // namespace

EdytorPrzepisu::EdytorPrzepisu(PanelPrzepisu& panel, QWidget* okno)
    : QObject(okno), panel_(panel), okno_(okno), sesja_(new SesjaPrzepisu(this)) {
    // The folder is worked out at each call, not when the chooser is set, so a folder remembered
    // later is where the next dialog starts.
    wybor_ = [this](QWidget* rodzic, const QString& tytul, const QString& filtr) {
        return WybierzWOknie(rodzic, tytul, filtr, FolderNaZdjecia());
    };
    setObjectName(QStringLiteral("EdytorPrzepisu"));
    Polacz();
    // The filters let this object take drops on the photo area and clicks on the name from plain
    // widgets that have no handling of their own.
    panel_.PanelObrazek->installEventFilter(this);
    panel_.lbNazwa->installEventFilter(this);
    panel_.Miniatury->Polacz(sesja_);
    // Called directly here, so the panel matches the session without waiting for PrzepisWczytany.
    WypelnijPola();
    UkryjZdjecie();
}

// The watcher's finished handler uses members of this object, so the watcher goes while they still
// exist.
EdytorPrzepisu::~EdytorPrzepisu() {
    PorzucZdjecie();
}

// Meant to run once, from the constructor. A second run would double the connections, and one edit
// would reach the session twice.
void EdytorPrzepisu::Polacz() {
    SesjaPrzepisu* s = sesja_;
    connect(s, &SesjaPrzepisu::PrzepisWczytany, this, &EdytorPrzepisu::WypelnijPola);
    connect(s, &SesjaPrzepisu::StanZmieniony, this, &EdytorPrzepisu::ZmienionyStan);
    // Only the two boxes are updated. A full WypelnijPola would also move the cursors to the start
    // and reset the undo history of the texts.
    connect(s, &SesjaPrzepisu::PoziomyZmienione, this, [this] {
        panel_.Cena->UstawPoziom(sesja_->PoziomCeny());
        panel_.Czas->UstawPoziom(sesja_->PoziomCzasu());
    });
    connect(s, &SesjaPrzepisu::PokazZdjecie, this, &EdytorPrzepisu::ZdjecieLubBrak);
    TFotosy* f = &s->Fotosy();
    connect(f, &TFotosy::GlownyZmieniony, this, [this] {
        // The caption of the photo on show tells whether it is the main one.
        if (!podpis_.isEmpty()) {
            podpis_ = sesja_->Fotosy().Podpis();
            UstawPodpis();
        }
        Q_EMIT ZmienionyStan();
    });
    connect(f, &TFotosy::WybranyZmieniony, this, &EdytorPrzepisu::ZmienionyStan);
    connect(f, &TFotosy::FotoUsuniete, this, &EdytorPrzepisu::ZmienionyStan);

    // Serves both kinds of field. Their textChanged signals differ in arguments, so the slot takes
    // none and reads the text from the control. Each call makes its own widziany, shared with the
    // slot for as long as the connection lives.
    auto pole = [this](auto* kontrolka, PoleEdytora ktore) {
        // Drawing the spelling's underline tells of a change too, with the same text: only a
        // text other than the one the field last showed is an edit.
        auto widziany = std::make_shared<QString>();
        connect(kontrolka, &std::remove_pointer_t<decltype(kontrolka)>::textChanged, this,
                [this, kontrolka, ktore, widziany] {
                    QString tekst;
                    if constexpr (std::is_same_v<decltype(kontrolka), QPlainTextEdit*>)
                        tekst = kontrolka->toPlainText();
                    else
                        tekst = kontrolka->text();
                    if (tekst == *widziany)
                        return;
                    *widziany = tekst;
                    // Comes after the text has been remembered, so a filled text counts as seen.
                    // If a fill sets "2 jajka" and a later signal brings the same text, the
                    // comparison above stops it; with the two steps swapped, that signal would be
                    // taken for an edit.
                    if (wypelnianie_)
                        return;
                    sesja_->ZmienPole(ktore, tekst);
                });
    };
    pole(panel_.Skladniki, PoleEdytora::Skladniki);
    pole(panel_.Tresc, PoleEdytora::Tresc);
    pole(panel_.Zrodlo, PoleEdytora::Zrodlo);
    pole(panel_.IlePorcji, PoleEdytora::IlePorcji);
    pole(panel_.IleKalorii, PoleEdytora::IleKalorii);

    // The action's data holds the level, counted from 0 while the names count from 1: Cena2
    // carries 1.
    for (QAction* a : {panel_.Cena1, panel_.Cena2, panel_.Cena3})
        connect(a, &QAction::triggered, this,
                [this, a] { sesja_->UstawPoziomCeny(a->data().toInt()); });
    for (QAction* a : {panel_.Czas1, panel_.Czas2, panel_.Czas3})
        connect(a, &QAction::triggered, this,
                [this, a] { sesja_->UstawPoziomCzasu(a->data().toInt()); });
}

void EdytorPrzepisu::acAkceptujZmianyExecute() {
    if (sesja_->ZmianyDoZapisu())
        PokazBlad(sesja_->ZapiszPrzepis());
}

void EdytorPrzepisu::acAnulujZmianyExecute() {
    PokazBlad(sesja_->AnulujZmiany());
}

// The conditions are tested in order, so the question appears only when the session allows the
// removal. An answer other than mrYes leaves the photo alone.
void EdytorPrzepisu::acUsunObrazekExecute() {
    if (!sesja_->MoznaUsunacObrazek() ||
        KomunikatPrzyciski(rkPytanie,
                           QString::fromUtf16(u"Czy usunąć wybrane zdjęcie tego przepisu? "
                                              u"Usunięcie jest nieodwracalne!"),
                           QStringLiteral("Pytanie"), {mrYes, mrNo}) != mrYes)
        return;
    PokazBlad(sesja_->UsunObrazek());
}

void EdytorPrzepisu::acUstawObrazekJakoGlownyExecute() {
    sesja_->UstawObrazekJakoGlowny();
}

void EdytorPrzepisu::acWylaczObrazekGlownyExecute() {
    sesja_->WylaczObrazekGlowny();
}

// The recipe already open is read again if it has nothing to save. A different key is passed on
// even with edits pending; this method neither saves them nor asks about them.
void EdytorPrzepisu::OtworzPrzepis(const QString& klucz) {
    // The recipe being edited selected again (the tree going back to it after a failed
    // save): its unsaved edits stay instead of being read over.
    if (sesja_->ZmianyDoZapisu() && klucz == sesja_->SciezkaPrzepisu())
        return;
    // Copied just before opening, so a changed setting works from the next opening and does not
    // touch the recipe already in the fields.
    sesja_->DodawajGwiazdke = dodawajGwiazdke_;
    PokazBlad(sesja_->OtworzPrzepis(klucz, true, true).Blad);
}

// For a category or no node, nothing is saved here: the session closes the recipe and the changed
// mark is then cleared.
void EdytorPrzepisu::PokazWezel(const QString& klucz, int rodzaj) {
    if (rodzaj == WezelPrzepis) {
        OtworzPrzepis(klucz);
        return;
    }
    sesja_->ZamknijPrzepis();
    sesja_->UstawZmieniony(false);
}

// Also the last step of WypelnijPola, which passes the session's current flag just to have the
// locks worked out again. The fields are locked without a loaded recipe too, even when tylkoOdczyt
// is false.
void EdytorPrzepisu::ZastosujTylkoOdczyt(bool tylkoOdczyt) {
    sesja_->TylkoOdczyt = tylkoOdczyt;
    if (tylkoOdczyt && sesja_->Zmieniony())
        sesja_->UstawZmieniony(false);
    const bool zablokowane = tylkoOdczyt || !sesja_->Zaladowany();
    panel_.Skladniki->setReadOnly(zablokowane);
    panel_.Tresc->setReadOnly(zablokowane);
    panel_.IlePorcji->setReadOnly(zablokowane);
    panel_.IleKalorii->setReadOnly(zablokowane);
    panel_.Zrodlo->setReadOnly(zablokowane);
    // The casts give the list one element type, as the fields are of two classes. It runs after
    // setReadOnly, so ZastosujDoPola meets the fields in their new state.
    for (QWidget* pole : {static_cast<QWidget*>(panel_.Skladniki), static_cast<QWidget*>(panel_.Tresc),
                          static_cast<QWidget*>(panel_.IlePorcji),
                          static_cast<QWidget*>(panel_.IleKalorii),
                          static_cast<QWidget*>(panel_.Zrodlo)})
        ZastosujDoPola(pole);
    panel_.Cena->UstawTylkoOdczyt(zablokowane);
    panel_.Czas->UstawTylkoOdczyt(zablokowane);
    Q_EMIT ZmienionyStan();
}

void EdytorPrzepisu::WypelnijPola() {
    const RecipeData& d = sesja_->Dane();
    // The setters below emit textChanged before they return, so the flag has to cover just these
    // five calls. Without it, opening a recipe would count as editing it.
    wypelnianie_ = true;
    panel_.Skladniki->setPlainText(DoPola(d.Skladniki));
    panel_.Tresc->setPlainText(DoPola(d.Tresc));
    panel_.Zrodlo->setText(d.Zrodlo);
    panel_.IlePorcji->setText(d.IlePorcji);
    panel_.IleKalorii->setText(d.IleKalorii);
    wypelnianie_ = false;
    // A long recipe is to be seen from its first line.
    for (QPlainTextEdit* memo : {panel_.Skladniki, panel_.Tresc}) {
        memo->moveCursor(QTextCursor::Start);
        memo->verticalScrollBar()->setValue(0);
    }
    // setText leaves the cursor at the end, which would show only the tail of a source wider than
    // its field.
    for (QLineEdit* e : {panel_.Zrodlo, panel_.IlePorcji, panel_.IleKalorii})
        e->setCursorPosition(0);
    panel_.Cena->UstawPoziom(d.PoziomCeny);
    panel_.Czas->UstawPoziom(d.PoziomCzasu);
    panel_.Cena->setVisible(sesja_->Zaladowany());
    panel_.Czas->setVisible(sesja_->Zaladowany());
    // Without a recipe the header stays as it is, since the panel's PokazNaglowek may have written
    // a category's name there.
    if (sesja_->Zaladowany())
        PokazNazwe();
    ZastosujTylkoOdczyt(sesja_->TylkoOdczyt);
}

// Splits the path at the system's separator: with "/", "Ciasta/Serniki/Sernik" gives the name
// "Sernik" and the path "Ciasta >> Serniki". A path of one part leaves the upper label empty.
void EdytorPrzepisu::PokazNazwe() {
    QStringList czesci = sesja_->SciezkaPrzepisu().split(QDir::separator());
    panel_.lbNazwa->setText(czesci.takeLast());
    panel_.lbSciezka->setText(czesci.join(QStringLiteral(" >> ")));
    // PokazNaglowek may have left the label in italics after a category.
    QFont f = panel_.lbNazwa->font();
    f.setItalic(false);
    panel_.lbNazwa->setFont(f);
}

void EdytorPrzepisu::acDodajObrazekExecute() {
    if (!sesja_->Zaladowany() || sesja_->TylkoOdczyt)
        return;
    const QStringList pliki =
        wybor_(okno_, Fraza(QStringLiteral("pic_selectPicture")), Fraza(QStringLiteral("pic_filters")));
    // One dialog's files share a folder, so the first is enough. It is remembered before the
    // adding starts, whether or not that succeeds.
    if (!pliki.isEmpty())
        folderObrazkow_ = QDir::toNativeSeparators(QFileInfo(pliki.first()).absolutePath());
    DodajPliki(pliki);
}

QString EdytorPrzepisu::FolderNaZdjecia() const {
    // The program's own folder is the current one, but holds no photos of the user's.
    return FolderPoczatkowyDialogu(folderObrazkow_, Platforma::Biezaca().FolderObrazow(),
                                   {Platforma::Biezaca().FolderProgramu()});
}

// Files are added and reported one by one, so a failure does not keep the following ones from
// being tried.
void EdytorPrzepisu::DodajPliki(const QStringList& pliki) {
    for (const QString& plik : pliki)
        PokazBlad(sesja_->DodajObrazek(plik));
}

// The file is looked for on disk at this moment; one that has gone gives the placeholder and loses
// its caption too.
void EdytorPrzepisu::ZdjecieLubBrak(const QString& plik, const QString& podpis) {
    if (!plik.isEmpty() && QFileInfo::exists(plik))
        PokazZdjecie(plik, podpis);
    else
        UkryjZdjecie();
}

// Deleting the watcher does not stop the worker: the decoding runs to its end and its image is
// dropped. The null pointer is what ZdjecieGotowe reads as ready.
void EdytorPrzepisu::PorzucZdjecie() {
    delete obserwatorZdjecia_;
    obserwatorZdjecia_ = nullptr;
}

// The earlier watcher goes first, so a slow older photo cannot replace this one. The damage mark
// is cleared before UstawPodpis, which would otherwise add the error text to the new caption.
void EdytorPrzepisu::PokazZdjecie(const QString& plik, const QString& podpis) {
    PorzucZdjecie();
    podpis_ = podpis;
    panel_.Zdjecie->Wyczysc();
    uszkodzone_ = false;
    UstawPodpis();
    // Decoded at full size away from the window's thread; a newer photo drops this one.
    obserwatorZdjecia_ = new QFutureWatcher<QImage>(this);
    QFutureWatcher<QImage>* obserwator = obserwatorZdjecia_;
    // The pointer is cleared first, so ZdjecieGotowe is already true while the image is being set.
    // The watcher is still emitting its signal here, hence deleteLater; its result stays readable
    // until the event loop runs again.
    connect(obserwator, &QFutureWatcherBase::finished, this, [this, obserwator] {
        obserwatorZdjecia_ = nullptr;
        obserwator->deleteLater();
        ZdjecieZdekodowane(obserwator->result());
    });
    // Started after the connection is made, so a quick decoding cannot finish unheard. The worker
    // gets its own copy of the path and touches no member.
    obserwator->setFuture(QtConcurrent::run([plik] { return DekodujJpeg(plik); }));
}

void EdytorPrzepisu::ZdjecieZdekodowane(const QImage& obraz) {
    if (!obraz.isNull()) {
        panel_.Zdjecie->UstawObraz(obraz);
        return;
    }
    // A photo that cannot be read shows the placeholder, and says so.
    panel_.Zdjecie->UstawBrak(panel_.ImageBrak->pixmap());
    uszkodzone_ = true;
    UstawPodpis();
}

// A damaged photo with the caption "Tort" reads "Tort – nie można odczytać zdjęcia"; with no
// caption, only the message stands. An empty text hides the label, which would otherwise lie on
// the photo as a bare strip.
void EdytorPrzepisu::UstawPodpis() {
    QString tekst = podpis_;
    if (uszkodzone_)
        tekst = (tekst.isEmpty() ? QString() : tekst + QString::fromUtf16(u" – ")) +
                QString::fromUtf16(u"nie można odczytać zdjęcia");
    panel_.lbFotoPodpis->setText(tekst);
    panel_.lbFotoPodpis->setVisible(!tekst.isEmpty());
}

void EdytorPrzepisu::UkryjZdjecie() {
    PorzucZdjecie();
    // The handler of GlownyZmieniony rebuilds the caption only when podpis_ is not empty, so
    // clearing it keeps a caption from coming back with no photo on show.
    podpis_.clear();
    uszkodzone_ = false;
    panel_.Zdjecie->UstawBrak(panel_.ImageBrak->pixmap());
    panel_.lbFotoPodpis->hide();
}

// Addresses that are not local files give an empty path and drop out. The disk is asked last,
// after the kind of file, and a folder named like a picture fails isFile.
QStringList EdytorPrzepisu::PlikiObrazkow(const QMimeData* dane) {
    QStringList pliki;
    if (!dane || !dane->hasUrls())
        return pliki;
    for (const QUrl& adres : dane->urls()) {
        const QString plik = adres.toLocalFile();
        if (!plik.isEmpty() && RodzajObrazka(plik) != RodzajPlikuObrazka::Nieobslugiwany &&
            QFileInfo(plik).isFile())
            pliki.append(plik);
    }
    return pliki;
}

bool EdytorPrzepisu::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == panel_.lbNazwa && zdarzenie->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(zdarzenie)->button() == Qt::LeftButton) {
        Q_EMIT ZadanoZmianyNazwy();
        return true;
    }
    if (obiekt == panel_.PanelObrazek) {
        const bool przyjmuje = sesja_->Zaladowany() && !sesja_->TylkoOdczyt;
        switch (zdarzenie->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // The enter and move events both derive from QDropEvent, so one cast serves the two
            // cases.
            auto* z = static_cast<QDropEvent*>(zdarzenie);
            if (przyjmuje && !PlikiObrazkow(z->mimeData()).isEmpty())
                z->acceptProposedAction();
            else
                z->ignore();
            // Returned for accepted and refused drags alike, so the panel's own handling cannot
            // change the answer.
            return true;
        }
        case QEvent::Drop: {
            auto* z = static_cast<QDropEvent*>(zdarzenie);
            const QStringList pliki = PlikiObrazkow(z->mimeData());
            if (!przyjmuje || pliki.isEmpty()) {
                z->ignore();
                return true;
            }
            // The drag source gets its answer before the files are added and before any error is
            // shown.
            z->acceptProposedAction();
            DodajPliki(pliki);
            return true;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}
