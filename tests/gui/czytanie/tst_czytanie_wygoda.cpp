/*
 * Drives the main window through reading mode with real key presses and checks what the page
 * shows. KsiazkaTestu builds the window, its settings dialog and two long recipes, then selects
 * the first recipe, so each test starts in the editor with a page to read. The tests switch to
 * reading mode, wait for the web view to load, and only then look at zoom, scroll position, full
 * screen or style. Page loading and page scripts answer asynchronously, so those checks run the
 * event loop until a result or a timeout arrives.
 */
#include "czytanie/ObslugaCzytania.h"
#include "OknoTestowe.h"
#include "czytanie/PelnyEkran.h"
#include "czytanie/Przegladarka.h"
#include "dialogi/TfrmUstawienia.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "okno/TFormGlowny.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/ModelUstawien.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "Kontrolki.h"
#include "OknoProgramu.h"
#include "OknoTestowe.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QToolButton>
#include <QWebEngineScript>
#include <QtTest>

#include <memory>

namespace {

// Two long recipes, the main window with the application's settings dialog, reading mode.
struct KsiazkaTestu : OknoNaKsiazce {
    std::unique_ptr<TfrmUstawienia> dialog;

    KsiazkaTestu() { Otworz(true); }
    // The dialog was built from the window's settings model, guard and pointer, so it has to go
    // before the window does.
    ~KsiazkaTestu() {
        dialog.reset();
        okno.reset();
    }
    // Runs once from the constructor with true, and again with false to act as a second start of
    // the program. The second call writes no recipes and relies on those already in the folder.
    // Both calls end with Zupy/Barszcz selected.
    void Otworz(bool przepisy) {
        // On a second call the dialog still refers to the previous window, so it is dropped before
        // Utworz() makes a new one.
        dialog.reset();
        Utworz();
        dialog = std::make_unique<TfrmUstawienia>(okno->UstawieniaModel(), okno->Straznik(),
                                                  QList<QWidget*>{okno.get()}, okno.get());
        okno->UstawDialogUstawien(dialog.get());
        if (przepisy) {
            QDir().mkpath(KsiazkaOkna().przepisy + QStringLiteral("Zupy"));
            RecipeData dane;
            // 150 lines make a page much taller than the 600 pixel window, so there is something
            // to scroll in StronaOdGory.
            for (int i = 0; i < 150; ++i)
                dane.Tresc += QStringLiteral("Wiersz przepisu numer %1.\r\n").arg(i);
            QVERIFY(ZapiszPrzepis(QStringLiteral("Zupy/Barszcz"), dane, KsiazkaOkna().przepisy));
            QVERIFY(ZapiszPrzepis(QStringLiteral("Zupy/Grochowa"), dane, KsiazkaOkna().przepisy));
        }
        okno->resize(800, 600);
        QVERIFY(Pokaz());
        Wybierz(QStringLiteral("Zupy/Barszcz"));
    }
    void Wybierz(const QString& klucz) {
        KontrolerDrzewa& d = okno->Drzewo();
        d.Wybierz(d.Model().Drzewo().ZnajdzSciezke(klucz, WezelPrzepis));
    }
    Przegladarka* Widok() const { return okno->Czytanie().PrzegladarkaPodgladu(); }
    // Waits up to 30 seconds and returns false on timeout. The view is fetched anew at every poll
    // and may still be null, hence the check before asking it.
    bool Zaladowana() const {
        return QTest::qWaitFor([this] { return Widok() && Widok()->Zaladowana(); }, 30000);
    }
    QAction* Akcja(const char* nazwa) const {
        return okno->findChild<QAction*>(QString::fromLatin1(nazwa));
    }
    // The page's vertical scroll position, as its own script would read it.
    int Przewiniecie() const {
        // A scroll position at or below the top is never reported as -1 here, so that value means
        // the script has not answered yet. The callback sets y while qWaitFor runs the event loop;
        // without an answer in 10 seconds the method returns -1.
        int y = -1;
        Widok()->page()->runJavaScript(QStringLiteral("window.scrollY"),
                                       QWebEngineScript::ApplicationWorld,
                                       [&y](const QVariant& v) { y = v.toInt(); });
        return QTest::qWaitFor([&y] { return y >= 0; }, 10000) ? y : -1;
    }
};

} // namespace

class TestCzytanieWygoda : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Ctrl+plus, Ctrl+minus and Ctrl+0 zoom the page in reading mode only; the zoom lasts
    // to the next start.
    void PowiekszenieZapamietane() {
        KsiazkaTestu k;
        QAction* wiecej = k.Akcja("acPowieksz");
        QAction* mniej = k.Akcja("acPomniejsz");
        QAction* zwykle = k.Akcja("acPowiekszenieDomyslne");
        QVERIFY(wiecej && mniej && zwykle);
        // In the editor the keys do nothing and are left to the fields.
        QVERIFY(!wiecej->isEnabled());
        // An empty shortcut list, and not just a disabled action, is what leaves the key
        // combination to the focused field.
        QVERIFY(wiecej->shortcuts().isEmpty());
        QTest::keyClick(k.okno.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(k.okno->Czytanie().Powiekszenie(), 100);

        k.okno->Czytanie().UstawCzytanie(true);
        QVERIFY(k.Zaladowana());
        QVERIFY(wiecej->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Plus)));
        QCOMPARE(mniej->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QCOMPARE(zwykle->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
        // Two presses go from 100 through 110 to 125, so the steps are not of equal size; one
        // press of minus then returns to 110.
        QTest::keyClick(k.okno.get(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(k.okno.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(k.okno->Czytanie().Powiekszenie(), 125);
        QCOMPARE(k.Widok()->zoomFactor(), 1.25);
        QTest::keyClick(k.okno.get(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(k.okno->Czytanie().Powiekszenie(), 110);
        QTest::keyClick(k.okno.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(k.okno->Czytanie().Powiekszenie(), 100);
        // Twenty presses are more than enough to reach the bottom of the range, where the zoom
        // stays at 30 percent.
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(k.okno.get(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(k.okno->Czytanie().Powiekszenie(), 30);
        // The zoom is held in percent and the view takes a factor, so 150 becomes 1.5 below.
        k.okno->Czytanie().UstawPowiekszenie(150);
        // Another recipe keeps the zoom.
        k.Wybierz(QStringLiteral("Zupy/Grochowa"));
        QVERIFY(k.Zaladowana());
        QCOMPARE(k.Widok()->zoomFactor(), 1.5);

        // Closing the window and building another stands in for a restart. Both the zoom and
        // reading mode are expected back without being set again.
        k.okno->close();
        k.Otworz(false);
        QCOMPARE(k.okno->Czytanie().Powiekszenie(), 150);
        QVERIFY(k.okno->Czytanie().Czytanie());
        QVERIFY(k.Zaladowana());
        QCOMPARE(k.Widok()->zoomFactor(), 1.5);
    }

    // A page opens at its top, even when the one before was read further down.
    void StronaOdGory() {
        KsiazkaTestu k;
        k.okno->Czytanie().UstawCzytanie(true);
        QVERIFY(k.Zaladowana());
        // Barszcz is open at the start, so this order makes every selection a change of page.
        for (const char* klucz : {"Zupy/Grochowa", "Zupy/Barszcz"}) {
            k.Widok()->page()->runJavaScript(QStringLiteral("window.scrollTo(0, 800)"),
                                             QWebEngineScript::ApplicationWorld);
            // Waits until the old page has really moved; otherwise the 0 checked after the
            // selection would prove nothing.
            QTRY_VERIFY_WITH_TIMEOUT(k.Przewiniecie() > 0, 10000);
            k.Wybierz(QString::fromLatin1(klucz));
            QVERIFY(k.Zaladowana());
            QCOMPARE(k.Przewiniecie(), 0);
        }
    }

    // F11 shows the page alone on the whole screen, entering reading mode when needed; Esc
    // leaves it with the tree back.
    void PelnyEkranIEsc() {
        KsiazkaTestu k;
        QWidget* lewy = k.okno->findChild<QWidget*>(QStringLiteral("PanelLewy"));
        QVERIFY(lewy && lewy->isVisible());
        QVERIFY(!k.okno->Czytanie().Czytanie());
        // Pressed while still in the editor, so this one key has to turn on reading mode, hide the
        // left panel and fill the screen.
        QTest::keyClick(k.okno.get(), Qt::Key_F11);
        QVERIFY(k.okno->Czytanie().Czytanie());
        QVERIFY(!lewy->isVisible());
        QVERIFY(k.okno->windowState() & Qt::WindowFullScreen);
        QVERIFY(k.Zaladowana());
        QTest::keyClick(k.okno.get(), Qt::Key_Escape);
        QVERIFY(lewy->isVisible());
        QVERIFY(!(k.okno->windowState() & Qt::WindowFullScreen));
        // Escape undoes the full screen only: reading mode stays on although it was F11 that
        // turned it on.
        QVERIFY(k.okno->Czytanie().Czytanie());
        // Escape outside the full screen is left to others.
        QVERIFY(!k.Akcja("acZakonczPelnyEkran")->isEnabled());
        QVERIFY(k.Akcja("acZakonczPelnyEkran")->shortcut().isEmpty());
    }

    // A style picked in the settings shows on the open page at once; Cancel brings the page
    // back in its style.
    void StylOdRazuNaStronie() {
        KsiazkaTestu k;
        // The colour serves as a marker: its text can be searched for in the generated page to
        // tell which style is in use.
        QFile zielony(KsiazkaOkna().style + QStringLiteral("Zielony.css"));
        QVERIFY(zielony.open(QIODevice::WriteOnly));
        zielony.write("body { color: rgb(0, 128, 0); }");
        zielony.close();
        // The dialog was created before the style file existed, so its list has to be read again
        // to offer it.
        k.dialog->WczytajStyle();
        k.okno->Czytanie().UstawCzytanie(true);
        QVERIFY(k.Zaladowana());
        const QString podglad = KsiazkaOkna().wydruk + QStringLiteral("podgladtemp.html");
        // Reads the generated preview file afresh on each call, so the result follows every
        // rewrite of the page. It gives an empty string when the file cannot be opened.
        const auto strona = [&] {
            QFile f(podglad);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        QVERIFY(!strona().contains(QStringLiteral("rgb(0, 128, 0)")));
        // exec() blocks until the dialog closes, so the steps inside it are queued beforehand and
        // run once its event loop starts. The click on Cancel at the end is what lets exec()
        // return.
        QTimer::singleShot(0, k.dialog.get(), [&] {
            Kontrolka<QComboBox>(k.dialog, "cbStylPodglad")
                ->setCurrentIndex(Kontrolka<QComboBox>(k.dialog, "cbStylPodglad")
                                      ->findText(QStringLiteral("Zielony")));
            QVERIFY(strona().contains(QStringLiteral("rgb(0, 128, 0)")));
            Kontrolka<QPushButton>(k.dialog, "BtnAnuluj")->click();
        });
        k.dialog->exec();
        QVERIFY(!strona().contains(QStringLiteral("rgb(0, 128, 0)")));
        // Cancel must restore the stored setting as well as the page.
        QCOMPARE(k.okno->UstawieniaModel().Wartosc().StylPodgladu,
                 QStringLiteral("Podglad - Ksiazka"));
    }
};

QTEST_MAIN(TestCzytanieWygoda)
#include "tst_czytanie_wygoda.moc"
