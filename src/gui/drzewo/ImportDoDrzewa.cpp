/*
 * Runs a recipe import on a worker thread and merges the result into the tree. Importuj checks
 * that it may start, locks the window's input and starts the worker; progress comes back as queued
 * calls, and the watcher's finished signal leads to Zakoncz, which unlocks the window, adds the
 * recipes and reports. The flag przerwij_ is how the window's side asks the worker to stop.
 * Whatever Importuj sets up (event filter, cursor, progress bar, trwa_) Zakoncz has to undo.
 */
#include "drzewo/ImportDoDrzewa.h"

#include "dialogi/DialogAdresu.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "drzewo/TTreeHelper.h"
#include "drzewo/WidokDrzewa.h"
#include "kontrolki/ZdarzenieUzytkownika.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/StraznikZmian.h"
#include "teksty/Komunikaty.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QProgressBar>
#include <QtConcurrent>

namespace {

const QString TytulImportu = QString::fromUtf16(u"Import przepisów");

// "1 przepis", "2 przepisy", "5 przepisów", "22 przepisy", "112 przepisów".
QString LiczbaPrzepisow(qsizetype n) {
    // The last digit picks the form, except for 12 to 14: 22 has units 2 and gives "przepisy",
    // while 112 has units 2 but n % 100 = 12 and gives "przepisów".
    const qsizetype jednosci = n % 10;
    const qsizetype dziesiatki = n % 100;
    const char16_t* forma = u"przepisów";
    if (n == 1)
        forma = u"przepis";
    else if (jednosci >= 2 && jednosci <= 4 && (dziesiatki < 12 || dziesiatki > 14))
        forma = u"przepisy";
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf16(forma);
}

QStringList WybierzPliki(QWidget* rodzic) {
    const QString filtry = QString::fromUtf16(u"Przepisy (*.html *.htm *.json *.mmf *.mm *.txt);;"
                                              u"Strony internetowe (*.html *.htm);;"
                                              u"Pliki JSON (*.json);;"
                                              u"MealMaster (*.mmf *.mm *.txt);;"
                                              u"Wszystkie pliki (*)");
    return QFileDialog::getOpenFileNames(rodzic, QString::fromUtf16(u"Importuj przepisy"),
                                         QDir::homePath(), filtry);
}

QString PodajAdres(QWidget* rodzic) {
    DialogAdresu dialog(rodzic);
    return dialog.exec() == QDialog::Accepted ? dialog.Adres() : QString();
}

} // namespace

ImportDoDrzewa::ImportDoDrzewa(QWidget& okno, KontrolerDrzewa& drzewo, QProgressBar& postep,
                               StraznikZmian& straznik)
    : QObject(&okno), okno_(okno), drzewo_(drzewo), postep_(postep), straznik_(straznik),
      funkcja_([](const QStringList& z, const QString& k, const QString& f,
                  const PostepImportu& p, const PrzerwanieImportu& przerwanie) {
          // The folder and the progress callback change places here: FunkcjaImportu takes the
          // folder first, ImportujZrodla the progress.
          return ImportujZrodla(z, k, p, f, przerwanie);
      }),
      wyborPlikow_(WybierzPliki), podanieAdresu_(PodajAdres),
      przerwij_(std::make_shared<std::atomic<bool>>(false)) {
    setObjectName(QStringLiteral("ImportDoDrzewa"));
    connect(&obserwator_, &QFutureWatcher<WynikImportu>::finished, this, &ImportDoDrzewa::Zakoncz);
    WidokDrzewa& widok = drzewo.Widok();
    widok_ = &widok;
    // The view calls back into this object through the hook, which is why the destructor sets it
    // to nullptr.
    widok.UstawZgodeNaPliki(this);
    // After the drop has ended: the question about unsaved edits is no place for a drag.
    connect(
        &widok, &WidokDrzewa::UpuszczonoPliki, this,
        [this](const QStringList& pliki, int wezel) { Importuj(pliki, wezel); },
        Qt::QueuedConnection);
}

ImportDoDrzewa::~ImportDoDrzewa() {
    if (widok_)
        widok_->UstawZgodeNaPliki(nullptr);
    if (trwa_)
        qApp->removeEventFilter(this);
    *przerwij_ = true;
    // The stop flag has to be raised before this wait, or the wait could last until all sources
    // were read.
    obserwator_.waitForFinished();
}

// Trwa() stays true from the worker's return until Zakoncz clears trwa_, so a second import cannot
// replace kategoria_ while the first still needs it.
bool ImportDoDrzewa::Wolno() const {
    // An import has a place to go whatever is selected; only read-only mode refuses it.
    return !Trwa() && !drzewo_.TylkoOdczyt();
}

void ImportDoDrzewa::acImportujPrzepisyExecute() {
    if (!Wolno())
        return;
    // Read before the dialog opens, so the target is the node selected when the command was given.
    const int wezel = drzewo_.Wybrany();
    const QStringList pliki = wyborPlikow_(&okno_);
    if (!pliki.isEmpty())
        Importuj(pliki, wezel);
}

void ImportDoDrzewa::acImportujZAdresuExecute() {
    if (!Wolno())
        return;
    const int wezel = drzewo_.Wybrany();
    const QString adres = podanieAdresu_(&okno_);
    if (!adres.isEmpty())
        Importuj({adres}, wezel);
}

bool ImportDoDrzewa::Importuj(const QStringList& zrodla, int wezel) {
    // Wolno is asked again because the event loop has run since the earlier check, in the dialog
    // or before the queued drop arrived.
    if (zrodla.isEmpty() || !Wolno())
        return false;
    const DrzewoPrzepisow& d = drzewo_.Model().Drzewo();
    if (wezel >= 0 && d.Rodzaj(wezel) != WezelKategoria)
        wezel = d.Rodzic(wezel);
    // The user may stay with the edits; the selection moves to the new recipe afterwards.
    if (!straznik_.MoznaOpuscic())
        return false;
    // Kept as a path, not a node number, because the tree may change during the import; Zakoncz
    // looks the category up again.
    kategoria_ = drzewo_.PomocnikDrzewa().SciezkaWezla(wezel);
    trwa_ = true;
    *przerwij_ = false;
    // Until the import ends the window only paints; Escape (seen by eventFilter) stops it.
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    postep_.setRange(0, static_cast<int>(zrodla.size()));
    postep_.setValue(0);
    postep_.show();
    // Sent before the worker starts, so directly connected listeners have stood back before
    // anything is written.
    Q_EMIT Rozpoczeto();
    // The worker gets its own copies and does not read this object's members from the other
    // thread.
    const auto przerwij = przerwij_;
    const FunkcjaImportu funkcja = funkcja_;
    const QString kategoria = kategoria_;
    const QString folder = drzewo_.FolderPrzepisow();
    QPointer<ImportDoDrzewa> ja(this);
    obserwator_.setFuture(QtConcurrent::run([=] {
        // Called on the worker's thread. Widgets may be touched only on the window's thread, so
        // the bar is updated through a queued call; the returned false tells the import to stop.
        const PostepImportu postep = [=](int gotowe, int wszystkie) {
            QMetaObject::invokeMethod(
                ja,
                [=] {
                    if (ja)
                        ja->PokazPostep(gotowe, wszystkie);
                },
                Qt::QueuedConnection);
            return !*przerwij;
        };
        return funkcja(zrodla, kategoria, folder, postep, [=] { return przerwij->load(); });
    }));
    return true;
}

void ImportDoDrzewa::Przerwij() {
    if (Trwa())
        *przerwij_ = true;
}

// A queued report can still arrive after Zakoncz has hidden the bar; trwa_ filters it out.
void ImportDoDrzewa::PokazPostep(int gotowe, int wszystkie) {
    if (!trwa_)
        return;
    postep_.setRange(0, wszystkie);
    postep_.setValue(gotowe);
}

// Input is unlocked first: with the event filter still in place the user could not answer the
// summary message.
void ImportDoDrzewa::Zakoncz() {
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    postep_.hide();
    trwa_ = false;
    const WynikImportu wynik = obserwator_.result();
    const bool przerwany = *przerwij_;

    // The new recipes join the tree as a new recipe does: the tree keeps what is open.
    ModelDrzewa& model = drzewo_.Model();
    // An empty path means the top level. A category that has vanished meanwhile fails the test
    // below: nothing is added to the tree, but the summary still appears.
    int kategoria = DrzewoPrzepisow::Korzen;
    if (!kategoria_.isEmpty())
        kategoria = model.Drzewo().ZnajdzSciezke(kategoria_, WezelKategoria);
    int ostatni = -1;
    if (kategoria >= 0 || kategoria_.isEmpty()) {
        for (const QString& klucz : wynik.Klucze) {
            // The watcher may have shown it already, while the import ran.
            const QString nazwa = klucz.section(QDir::separator(), -1);
            const int jest = model.Drzewo().ZnajdzDziecko(kategoria, nazwa, WezelPrzepis);
            ostatni = jest >= 0 ? jest : model.Dodaj(kategoria, nazwa, WezelPrzepis);
        }
        // One sort after all additions is enough. ostatni is used again after it, so SortujDzieci
        // must leave node numbers unchanged.
        if (ostatni >= 0)
            model.SortujDzieci(kategoria);
    }
    if (ostatni >= 0)
        drzewo_.Wybierz(ostatni);
    Komunikat(wynik.Bledy.isEmpty() && !przerwany ? rkInfo : rkOstrzezenie,
              Podsumowanie(wynik, przerwany), TytulImportu);
    // Sent even with no keys, so that whatever paused at Rozpoczeto can go on.
    Q_EMIT Zakonczono(wynik.Klucze);
}

// The parts are independent: two keys and one error give "Zaimportowano 2 przepisy.", a blank
// line, "Nie zaimportowano:" and one bullet. The note about stopping comes between them when it
// applies.
QString ImportDoDrzewa::Podsumowanie(const WynikImportu& wynik, bool przerwany) {
    QString tekst = wynik.Klucze.isEmpty()
                        ? QString::fromUtf16(u"Nie zaimportowano żadnego przepisu.")
                        : QStringLiteral("Zaimportowano ") + LiczbaPrzepisow(wynik.Klucze.size()) +
                              QLatin1Char('.');
    if (przerwany)
        tekst += QString::fromUtf16(u"\nImport przerwano; przepisy zaimportowane wcześniej "
                                    u"pozostają w książce.");
    if (!wynik.Bledy.isEmpty()) {
        tekst += QString::fromUtf16(u"\n\nNie zaimportowano:");
        for (const BladImportu& b : wynik.Bledy)
            tekst += QStringLiteral("\n• ") + b.Tekst();
    }
    return tekst;
}

// Installed on the application, so it sees the events of every object on the window's thread,
// dialogs included. Escape is tested before the general rule at the end, which would otherwise
// swallow it without stopping the import.
bool ImportDoDrzewa::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (!trwa_)
        return QObject::eventFilter(obiekt, zdarzenie);
    if (zdarzenie->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(zdarzenie)->key() == Qt::Key_Escape) {
        *przerwij_ = true;
        return true;
    }
    // Closing the window stops the import; the window waits for the source being read.
    if (zdarzenie->type() == QEvent::Close && obiekt == &okno_)
        *przerwij_ = true;
    // True swallows the event. ZdarzenieUzytkownika must stay false for the events that carry
    // queued calls, or neither the progress nor Zakoncz would get through.
    return ZdarzenieUzytkownika(zdarzenie->type());
}
