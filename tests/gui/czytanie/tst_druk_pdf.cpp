/*
 * Tests printing and PDF export from the main window, from the menu action to the finished file.
 * The questions a user would answer in a dialog are callbacks, which each test replaces before
 * triggering an action. The work then goes on after the trigger returns: printing ends with the
 * Zakonczono signal, PDF export when TworzyPdf() turns false. Results are read back with the
 * pdfinfo and pdftotext tools, which must be installed for the page and text checks. One further
 * test checks the print engine's request filter on its own, with a table of addresses and no
 * window.
 */
#include "czytanie/DrukIEksport.h"
#include "czytanie/DrukowanieStrony.h"
#include "czytanie/ObslugaCzytania.h"
#include "czytanie/ZrodloWezlow.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "edytor/EdytorPrzepisu.h"
#include "edytor/PanelPrzepisu.h"
#include "okno/AkcjeGlowne.h"
#include "okno/TFormGlowny.h"
#include "pdf/ZaporaWydruku.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SesjaPrzepisu.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "ustawienia/FolderyDanych.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "OknoTestowe.h"
#include "PlikiTestowe.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// What pdftotext or pdfinfo print for a file; empty when the tool fails.
QString Poppler(const QString& narzedzie, const QStringList& argumenty) {
    QProcess p;
    p.start(narzedzie, argumenty);
    // waitForFinished also returns false when the program could not be started, so a missing tool,
    // a run over 60 seconds and a non-zero exit code all give an empty string.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the number from the "Pages:" line of pdfinfo, so "Pages:   3" gives 3. A file that is
// missing or unreadable gives 0, which PrzerwanyDrukNicNieDrukuje uses as its sign that nothing
// was printed.
int Stron(const QString& pdf) {
    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

// Each test that needs a window builds its own Ksiazka, so replaced callbacks and unsaved edits do
// not carry over from one test to the next.
class TestDrukPdf : public QObject {
    Q_OBJECT

private:
    // Zupy/Rosół (with its main photo) and Ciasta/Placek, the window on them, Rosół open in
    // the editor with edits not yet saved.
    struct Ksiazka : OknoNaKsiazce {
        DrzewoTestowe zrodlo;
        // Joined with the platform's separator because the same string is used to save the recipe,
        // find it in the tree and compare it with the session's path.
        QString rosol = QStringLiteral("Zupy") + QDir::separator() + T(u"Rosół");
        QTemporaryDir cel;

        Ksiazka() {
            Utworz();
            RecipeData dane;
            dane.Skladniki = QStringLiteral("*kura\r\n*marchew");
            dane.Tresc = T(u"Gotować długo.");
            // Main photo number 0 matches the file saved below with the suffix "_!picId!0.jpg";
            // the two numbers have to change together.
            dane.GlownyId = 0;
            QDir().mkpath(KsiazkaOkna().przepisy + QStringLiteral("Zupy"));
            QDir().mkpath(KsiazkaOkna().przepisy + QStringLiteral("Ciasta"));
            QVERIFY(ZapiszPrzepis(rosol, dane, KsiazkaOkna().przepisy));
            RecipeData placek;
            placek.Skladniki = T(u"*mąka");
            QVERIFY(ZapiszPrzepis(QStringLiteral("Ciasta") + QDir::separator() +
                                      QStringLiteral("Placek"),
                                  placek, KsiazkaOkna().przepisy));
            QVERIFY(ZapiszJpeg(KsiazkaOkna().przepisy + rosol + QStringLiteral("_!picId!0.jpg"), 200,
                               150, Qt::darkGreen));
            // The tree is read from disk, so this has to come after the recipes are written. Rosół
            // is the selected node here and is also selected in the window's own tree below, so
            // both agree on what "selected" means.
            WczytajDrzewo(zrodlo.drzewo, KsiazkaOkna().przepisy);
            zrodlo.wybrany = zrodlo.drzewo.ZnajdzSciezke(rosol, WezelPrzepis);
            okno->Czytanie().UstawZrodloWezlow(&zrodlo);
            QVERIFY(Pokaz());
            KontrolerDrzewa& drzewo = okno->Drzewo();
            drzewo.Wybierz(drzewo.Model().Drzewo().ZnajdzSciezke(rosol, WezelPrzepis));
            okno->Edytor().OtworzPrzepis(rosol);
            // This text differs from the saved ingredients, kura and marchew. An output with
            // "kura" and without "niezapisane" therefore came from the file on disk and not from
            // the editor.
            Skladniki()->setPlainText(QStringLiteral("niezapisane"));
            okno->Sesja().UstawZmieniony(true);
        }
        QPlainTextEdit* Skladniki() const {
            return okno->findChild<QPlainTextEdit*>(QStringLiteral("Skladniki"));
        }
        DrukIEksport& Druk() const { return okno->Czytanie().Drukowanie(); }
        QWidget* Pasek() const { return okno->findChild<QWidget*>(QStringLiteral("pnlPostep")); }
        // The editor and its pending edits are as they were.
        void SprawdzEdytor() const {
            QCOMPARE(Skladniki()->toPlainText(), QStringLiteral("niezapisane"));
            QVERIFY(okno->Sesja().Zmieniony());
            QCOMPARE(okno->Sesja().SciezkaPrzepisu(), rosol);
        }
    };

private Q_SLOTS:
    // The print dialog is asked (answered here: print to a PDF file), the pages go to the
    // printer with the progress line in the status bar, and the line goes away at the end.
    // What the print engine may load, request by request: the document itself, the recipe
    // folder's photos (links resolved) and the program's own files; nothing else.
    void ZaporaWydrukuDopuszczaTylkoSwoje() {
        using R = QWebEngineUrlRequestInfo;
        QTemporaryDir dir;
        const QString d = dir.path() + QLatin1Char('/');
        const QString przepisy = d + QStringLiteral("Przepisy/");
        const QString zasoby = d + QStringLiteral("zasoby/");
        const QString dokument = d + QStringLiteral("Print/printtemp.html");
        // The files are really created, so a refusal below comes from the rules and not from a
        // missing file. The one exception is brak.jpg, which is left out on purpose for the last
        // row.
        for (const QString& plik : {przepisy + QStringLiteral("Zupy/Rosół.jpg"), zasoby + QStringLiteral("styl.css"),
                                    d + QStringLiteral("tajne.txt"), d + QStringLiteral("obcy.jpg"), dokument,
                                    d + QStringLiteral("Print/inny.html")})
            QVERIFY(ZapiszPlik(plik, "x"));
        // The link lies inside the recipe folder but its target lies outside, so a check of the
        // address alone would let it through.
        QVERIFY(QFile::link(d + QStringLiteral("obcy.jpg"), przepisy + QStringLiteral("Zupy/link.jpg")));
        const auto plik = [](const QString& sciezka) { return QUrl::fromLocalFile(sciezka); };
        // Each row is an address, the kind of request and the expected verdict. The kind matters
        // as much as the place: Rosół.jpg is allowed as an image but refused as a frame or an
        // object. In the row with "..", Przepisy/Zupy/../../obcy.jpg comes out beside the recipe
        // folder, so it is refused although the address begins with that folder.
        const struct {
            const char* opis;
            QUrl adres;
            R::ResourceType rodzaj;
            bool dozwolone;
        } przypadki[] = {
            {"sam dokument", plik(dokument), R::ResourceTypeMainFrame, true},
            {"inny dokument", plik(d + QStringLiteral("Print/inny.html")), R::ResourceTypeMainFrame, false},
            {"zdjęcie książki", plik(przepisy + QStringLiteral("Zupy/Rosół.jpg")), R::ResourceTypeImage, true},
            {"zdjęcie przez dowiązanie na zewnątrz", plik(przepisy + QStringLiteral("Zupy/link.jpg")),
             R::ResourceTypeImage, false},
            {"obrazek spoza książki", plik(d + QStringLiteral("obcy.jpg")), R::ResourceTypeImage, false},
            {"w górę z folderu przepisów", QUrl(QStringLiteral("file://") + przepisy + QStringLiteral("Zupy/../../obcy.jpg")),
             R::ResourceTypeImage, false},
            {"ramka z plikiem", plik(d + QStringLiteral("tajne.txt")), R::ResourceTypeSubFrame, false},
            {"ramka z plikiem książki", plik(przepisy + QStringLiteral("Zupy/Rosół.jpg")), R::ResourceTypeSubFrame, false},
            {"obiekt", plik(przepisy + QStringLiteral("Zupy/Rosół.jpg")), R::ResourceTypeObject, false},
            {"styl spoza programu", plik(d + QStringLiteral("tajne.txt")), R::ResourceTypeStylesheet, false},
            {"styl programu", plik(zasoby + QStringLiteral("styl.css")), R::ResourceTypeStylesheet, true},
            {"zasób wkompilowany", QUrl(QStringLiteral("qrc:/program/pl.tarvel.Przepisy.svg")), R::ResourceTypeImage, true},
            {"obrazek w adresie data", QUrl(QStringLiteral("data:image/png;base64,iVBORw0KGgo=")), R::ResourceTypeImage, true},
            {"adres w sieci", QUrl(QStringLiteral("https://example.com/a.jpg")), R::ResourceTypeImage, false},
            {"plik, którego nie ma", plik(przepisy + QStringLiteral("Zupy/brak.jpg")), R::ResourceTypeImage, false},
        };
        // The row's description is the failure message, which tells which case broke the loop.
        for (const auto& p : przypadki)
            QVERIFY2(ZaporaWydruku::Dozwolone(p.adres, p.rodzaj, dokument, przepisy, zasoby) == p.dozwolone,
                     p.opis);
    }

    void DrukPrzezDialogDoPliku() {
        Ksiazka k;
        const QString plik = k.cel.filePath(QStringLiteral("wydruk.pdf"));
        int pytania = 0;
        // Stands in for the print dialog. It gets the printer by reference, so sending the output
        // to a PDF file here decides where the pages go once Drukuj is returned.
        k.Druk().Wydruk().ZapytajODruk = [&](QPrinter& d) {
            ++pytania;
            d.setOutputFormat(QPrinter::PdfFormat);
            d.setOutputFileName(plik);
            return DrukowanieStrony::Odpowiedz::Drukuj;
        };
        // The spy has to exist before the action is triggered, or an early signal would be missed.
        QSignalSpy koniec(&k.Druk().Wydruk(), &DrukowanieStrony::Zakonczono);
        QVERIFY(!k.okno->statusBar()->isVisible());
        k.okno->Akcje().acDrukujWybrane->trigger();
        // The question is asked within the trigger itself, so no waiting is needed here; the pages
        // follow later, with the progress line visible meanwhile.
        QCOMPARE(pytania, 1);
        QVERIFY(k.okno->statusBar()->isVisible());
        QVERIFY(k.Pasek()->isVisible());
        QVERIFY(k.Pasek()->findChild<QLabel*>(QStringLiteral("lbPostep"))->text().startsWith(
            QStringLiteral("Drukowanie")));
        QTRY_COMPARE_WITH_TIMEOUT(koniec.size(), 1, 60000);
        // The signal's first argument is true for a completed print and false for an interrupted
        // one, as PrzerwanyDrukNicNieDrukuje expects.
        QCOMPARE(koniec[0][0].toBool(), true);
        QVERIFY(!k.okno->statusBar()->isVisible());
        QVERIFY(Stron(plik) >= 1);
        QVERIFY(k.platforma.Otwarte.isEmpty());
        QVERIFY(k.komunikaty.Pokazane.isEmpty());
        k.SprawdzEdytor();
    }

    // "Przerwij" on the progress line stops the print: nothing reaches the printer.
    void PrzerwanyDrukNicNieDrukuje() {
        Ksiazka k;
        const QString plik = k.cel.filePath(QStringLiteral("przerwany.pdf"));
        k.Druk().Wydruk().ZapytajODruk = [&](QPrinter& d) {
            d.setOutputFormat(QPrinter::PdfFormat);
            d.setOutputFileName(plik);
            return DrukowanieStrony::Odpowiedz::Drukuj;
        };
        QSignalSpy koniec(&k.Druk().Wydruk(), &DrukowanieStrony::Zakonczono);
        k.okno->Akcje().acDrukujWszystkie->trigger();
        auto* przerwij = k.Pasek()->findChild<QPushButton*>(QStringLiteral("btnPrzerwij"));
        QCOMPARE(przerwij->accessibleName(), QStringLiteral("Przerwij"));
        // The click follows the trigger with no wait between them, so it lands while the print is
        // still being prepared. The end is reported during the click, which is why the signal
        // count is compared at once.
        QTest::mouseClick(przerwij, Qt::LeftButton);
        QCOMPARE(koniec.size(), 1);
        QCOMPARE(koniec[0][0].toBool(), false);
        QVERIFY(!k.okno->statusBar()->isVisible());
        QTest::qWait(1500); // a late answer of the engine must not print after all
        QCOMPARE(Stron(plik), 0);
        QVERIFY(k.komunikaty.Pokazane.isEmpty());
    }

    // "Podgląd" in the dialog: the preview paints every page of the laid-out document.
    void PodgladRysujeStrony() {
        Ksiazka k;
        const QString plik = k.cel.filePath(QStringLiteral("podglad.pdf"));
        k.Druk().Wydruk().ZapytajODruk = [](QPrinter&) {
            return DrukowanieStrony::Odpowiedz::Podglad;
        };
        int podgladow = 0;
        // Replaces the preview window: the pages are painted by RysujStrony on a second printer
        // that writes a PDF, so they can be counted afterwards. The printer passed in is not used.
        k.Druk().Wydruk().PokazPodglad = [&](QPrinter&) {
            ++podgladow;
            QPrinter ekran(QPrinter::ScreenResolution);
            ekran.setOutputFormat(QPrinter::PdfFormat);
            ekran.setOutputFileName(plik);
            k.Druk().Wydruk().RysujStrony(&ekran);
        };
        QSignalSpy koniec(&k.Druk().Wydruk(), &DrukowanieStrony::Zakonczono);
        k.okno->Akcje().acDrukujWszystkie->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(koniec.size(), 1, 60000);
        // The preview has to be opened exactly once, and before the end is reported.
        QCOMPARE(podgladow, 1);
        QVERIFY(Stron(plik) >= 2); // each top-level category on a page of its own
    }

    // The PDF commands propose the node's name, make the file in the background and leave
    // the editor alone; the whole cookbook is a book with contents.
    void EksportPdfZOkna() {
        Ksiazka k;
        QString zaproponowany;
        // The callback captures this variable by reference, so assigning a new path later changes
        // its answer without replacing the callback.
        QString odpowiedz = k.cel.filePath(T(u"Rosół.pdf"));
        k.Druk().ZapytajOPlikPdf = [&](const QString& p) {
            zaproponowany = p;
            return odpowiedz;
        };
        QVERIFY(k.okno->Akcje().acEksportujPdfWybrane->isEnabled());
        k.okno->Akcje().acEksportujPdfWybrane->trigger();
        QCOMPARE(QFileInfo(zaproponowany).fileName(), T(u"Rosół.pdf"));
        QVERIFY(k.Pasek()->isVisible());
        // The progress line was visible right after the trigger, so the export runs in the
        // background; this polls until it is over, for at most a minute.
        QTRY_VERIFY_WITH_TIMEOUT(!k.Druk().TworzyPdf(), 60000);
        QVERIFY(!k.Pasek()->isVisible());
        // The "-" argument makes pdftotext write to standard output, where Poppler() collects it.
        const QString tekst = Poppler(QStringLiteral("pdftotext"), {odpowiedz, QStringLiteral("-")});
        QVERIFY2(tekst.contains(QStringLiteral("kura")), qPrintable(tekst));
        QVERIFY(!tekst.contains(QStringLiteral("niezapisane")));

        // From here the second export writes to another file, so the first one cannot be mistaken
        // for its result.
        odpowiedz = k.cel.filePath(QStringLiteral("Przepisy.pdf"));
        k.okno->Akcje().acEksportujPdfWszystkie->trigger();
        QCOMPARE(QFileInfo(zaproponowany).fileName(), QStringLiteral("Przepisy.pdf"));
        // The dialog starts where the last PDF went.
        QCOMPARE(QFileInfo(zaproponowany).absolutePath(), QFileInfo(k.cel.path()).absoluteFilePath());
        QTRY_VERIFY_WITH_TIMEOUT(!k.Druk().TworzyPdf(), 60000);
        const QString ksiazka =
            Poppler(QStringLiteral("pdftotext"), {odpowiedz, QStringLiteral("-")});
        QVERIFY(ksiazka.contains(T(u"Spis treści")));
        // The two are Rosół and Placek, the recipes written by Ksiazka; adding one there changes
        // this number.
        QVERIFY(ksiazka.contains(T(u"Liczba przepisów: 2")));
        QVERIFY(k.komunikaty.Pokazane.isEmpty());
        k.SprawdzEdytor();
    }

    // Stopped: no file; a folder that is not there: a message naming the file and why.
    void EksportPdfPrzerwanyIBledny() {
        Ksiazka k;
        const QString przerwany = k.cel.filePath(QStringLiteral("przerwany.pdf"));
        k.Druk().ZapytajOPlikPdf = [&](const QString&) { return przerwany; };
        k.okno->Akcje().acEksportujPdfWszystkie->trigger();
        // Confirms that the export is under way, so that the click below interrupts real work.
        QVERIFY(k.Druk().TworzyPdf());
        QTest::mouseClick(k.Pasek()->findChild<QPushButton*>(QStringLiteral("btnPrzerwij")),
                          Qt::LeftButton);
        // Interrupting takes effect within the click, so the state is checked without waiting.
        QVERIFY(!k.Druk().TworzyPdf());
        QVERIFY(!k.Pasek()->isVisible());
        // Leaves time for a late result of the stopped work to appear; without the pause, the
        // check for the file could pass too early.
        QTest::qWait(1500);
        QVERIFY(!QFileInfo::exists(przerwany));
        QVERIFY(k.komunikaty.Pokazane.isEmpty());

        // The folder nie-ma is never created, so the file cannot be written there.
        const QString zly = k.cel.filePath(QStringLiteral("nie-ma/k.pdf"));
        k.Druk().ZapytajOPlikPdf = [&](const QString&) { return zly; };
        k.okno->Akcje().acEksportujPdfWszystkie->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!k.Druk().TworzyPdf(), 60000);
        // Exactly one message is expected in the whole test, since the interrupted export above
        // showed none.
        QCOMPARE(k.komunikaty.Pokazane.size(), 1);
        QCOMPARE(k.komunikaty.Pokazane[0].Rodzaj, rkBlad);
        // The path is converted because the message shows it with the platform's own separators.
        QVERIFY2(k.komunikaty.Pokazane[0].Tekst.contains(QDir::toNativeSeparators(zly)) &&
                     k.komunikaty.Pokazane[0].Tekst.contains(QStringLiteral("folder nie istnieje")),
                 qPrintable(k.komunikaty.Pokazane[0].Tekst));
        k.SprawdzEdytor();
    }
};

int main(int argc, char** argv) {
    // The embedded browser shares its drawing contexts with the window.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Qt requires the attribute above to be set before the application object exists, which is why
    // this test has its own main() in place of QTEST_MAIN.
    QApplication aplikacja(argc, argv);
    TestDrukPdf test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_druk_pdf.moc"
