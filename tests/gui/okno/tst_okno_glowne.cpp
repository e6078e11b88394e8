/*
 * Drives the cookbook's main window end to end through Qt Test: it starts the window on a
 * throwaway book, then checks what the user would see and which messages were shown. A test that
 * needs a window builds an OknoNaKsiazce, prepares files, folders or queued answers through its
 * platforma and komunikaty, and only then calls Utworz(), because start-up reads that state. After
 * that it reaches controls by object name and drives the tree, editor, session and actions
 * directly. Recipes are written straight to disk, so a test that wants them in the tree reloads it
 * or runs a search. Messages are collected in a list instead of waiting for a person, which lets
 * tests count them.
 */
#include "GlebokieFoldery.h"
#include "OknoTestowe.h"
#include "dialogi/TFormInfo.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "drzewo/WidokDrzewa.h"
#include "edytor/EdytorPrzepisu.h"
#include "kontrolki/NazwyDostepnosci.h"
#include "okno/AkcjeGlowne.h"
#include "okno/TFormGlowny.h"
#include "okno/WlascicielKsiazki.h"
#include "pliki/BlokadaKsiazki.h"
#include "pliki/Porzadki.h"
#include "przepisy/CzytnikWierszy.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SesjaPrzepisu.h"
#include "przepisy/StraznikZmian.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/ModelUstawien.h"
#include "ustawienia/TKonfig.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "OknoProgramu.h"
#include "OknoTestowe.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The private helpers look up controls, and the private slots are the tests, which Qt Test calls
// one by one. No state is kept in the class: a test makes its own book and window as locals, so
// tests don't depend on the order they run in.
class TestOknoGlowne : public QObject {
    Q_OBJECT

private:
    // Searches the whole tree of children, so nesting doesn't matter, and matches both the object
    // name and the type T. Callers mostly use the result without checking it, so the warning is
    // what names the missing control when a rename in the window breaks a test.
    template <typename T = QWidget> static T* Znajdz(QWidget* okno, const char* nazwa) {
        T* w = okno->findChild<T*>(QString::fromLatin1(nazwa));
        if (!w)
            qWarning("brak kontrolki %s", nazwa);
        return w;
    }

    // isVisible() is true only when the window and the panels around the control are shown too, so
    // call this after show(). A missing control also gives false, which means a check that
    // something is hidden depends on the name being spelled right.
    static bool Widoczny(QWidget* okno, const char* nazwa) {
        QWidget* w = Znajdz(okno, nazwa);
        return w && w->isVisible();
    }

private Q_SLOTS:
    void PustaKsiazkaPoStarcie() {
        OknoNaKsiazce ksiazka;
        // The window exists only from here on, so okno may be dereferenced only after this call,
        // while platforma and komunikaty can be used before it.
        ksiazka.Utworz();
        PlatformaTestowa& platforma = ksiazka.platforma;
        KomunikatyTestowe& komunikaty = ksiazka.komunikaty;
        TFormGlowny& okno = *ksiazka.okno;
        QVERIFY(okno.Uruchomiony());
        okno.show();
        // Waiting for the exposed window lets the layout settle first; the visibility and pixel
        // checks below would otherwise run against sizes not yet worked out.
        QVERIFY(QTest::qWaitForWindowExposed(&okno));

        QCOMPARE(okno.windowTitle(), QStringLiteral("Tarvel Przepisy"));
        // The counts come from an empty book, so this also shows that nothing was put into the
        // recipe folder on first start.
        QCOMPARE(Znajdz<QLabel>(&okno, "LabelStatus")->text(),
                 QStringLiteral("Przepisów: 0, kategorii: 0"));
        QVERIFY(Widoczny(&okno, "pnlDrzewoInfo"));
        QVERIFY(!Widoczny(&okno, "pnlDrzewoPomoc"));
        QVERIFY(Znajdz<QLabel>(&okno, "LbDrzewoInfo")
                    ->text()
                    .startsWith(QStringLiteral("Brak przepisów w bazie.\nUtwórz nową kategorię")));
        QVERIFY(Widoczny(&okno, "pnlPrawyPuste"));
        QCOMPARE(Znajdz<QLabel>(&okno, "LbNicNieWybrano")->text(),
                 QStringLiteral("Nie wybrano żadnej kategorii ani przepisu."));
        // Of the right-hand pages only pnlPrawyPuste may show while nothing is selected. The name
        // is passed as the failure message, so a failing loop says which control it was.
        for (const char* ukryty : {"pnlPrawyKategoria", "pnlPrawyPrzepis", "pnlPodglad", "Progres"})
            QVERIFY2(!Widoczny(&okno, ukryty), ukryty);
        for (const char* widoczny :
             {"pnlGora", "PanelLewy", "pnlToolbarLewy", "tbLewy", "PanelStatus", "splVDrzewo",
              "BtnPodlgad", "EditSzukaj", "BtnSzukaj", "BtnPokazWszystkie", "ChWNazwach",
              "ChWPrzepisach", "ChWSkladnikach", "ChWZrodlach", "BtnUstawienia", "BtnPomoc",
              "BtnAbout"})
            QVERIFY2(Widoczny(&okno, widoczny), widoczny);
        // Exact pixels of the starting layout. ProporcjeLewejKolumny begins from the same 305, so
        // a change of the default width has to be made in both tests.
        QCOMPARE(Znajdz(&okno, "pnlGora")->height(), 63);
        QCOMPARE(Znajdz(&okno, "PanelLewy")->width(), 305);
        QVERIFY(komunikaty.Pokazane.isEmpty());
        QVERIFY(!okno.UstawieniaModel().Wartosc().TylkoOdczyt);

        // The data root was laid out for a new user.
        const QString korzen = platforma.DaneUzytkownika + QStringLiteral("Tarvel Przepisy/");
        for (const char* folder : {"Przepisy", "Style", "Print"})
            QVERIFY2(QDir(korzen + QLatin1String(folder)).exists(), folder);
        QVERIFY(QFile::exists(korzen + QStringLiteral("Style/Podglad - Ksiazka.css")));
    }

    // A screen reader finds every control by words, never by a code name.
    void KazdaKontrolkaMaNazweDostepnosci() {
        OknoNaKsiazce ksiazka;
        ksiazka.Utworz();
        TFormGlowny& okno = *ksiazka.okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        int kontrolek = 0;
        for (QWidget* w : okno.findChildren<QWidget*>()) {
            // findChildren returns every nested widget, including panels and Qt's own internal
            // parts. JestKontrolka picks those that need a name, and the rest are passed over.
            if (!JestKontrolka(w))
                continue;
            ++kontrolek;
            const QString nazwa = w->accessibleName();
            QVERIFY2(!nazwa.isEmpty(),
                     qPrintable(w->objectName() + QStringLiteral(" ") +
                                QString::fromLatin1(w->metaObject()->className())));
            // Actions have object names such as acNowyPrzepis. A spoken name beginning with "ac"
            // means that code name reached the user in place of words.
            QVERIFY2(!nazwa.startsWith(QStringLiteral("ac")), qPrintable(nazwa));
        }
        // Keeps the loop from passing with nothing checked: if JestKontrolka began to reject
        // nearly everything, no name would be tested and only this count would fail.
        QVERIFY(kontrolek > 30);
        const QList<std::pair<const char*, QString>> oczekiwane = {
            {"Drzewo", QStringLiteral("Drzewo przepisów")},
            {"EditSzukaj", QStringLiteral("Szukaj w przepisach")},
            {"IlePorcji", QStringLiteral("Liczba porcji")},
            {"IleKalorii", QStringLiteral("Liczba kalorii")},
            {"Zrodlo", QStringLiteral("Źródło/autor")},
            {"Skladniki", QStringLiteral("Składniki")},
            {"Tresc", QStringLiteral("Przepis")},
            {"ChWZrodlach", QStringLiteral("w źródłach")},
            {"btnPomocZamknij", QStringLiteral("Zamknij")},
        };
        for (const auto& [obiekt, nazwa] : oczekiwane)
            QCOMPARE(Znajdz(&okno, obiekt)->accessibleName(), nazwa);
        // Toolbar buttons speak their action's words.
        for (QToolButton* b : okno.findChildren<QToolButton*>())
            if (b->defaultAction() &&
                b->defaultAction()->objectName() == QStringLiteral("acEksportujBiezacy"))
                QCOMPARE(b->accessibleName(), QStringLiteral("Zapisz jako HTML wybrany przepis"));
    }

    void AkcjeZPodpisamiIObrazkami() {
        OknoNaKsiazce ksiazka;
        ksiazka.Utworz();
        TFormGlowny& okno = *ksiazka.okno;
        // One row per action: object name, label, start of the tooltip and picture index. A row
        // with -1 expects IndeksObrazka to give no index, yet the icon check below still applies
        // to it, so such an action needs a picture all the same.
        const struct {
            const char* nazwa;
            const char* podpis;
            const char* podpowiedz;
            int obrazek;
        } akcje[] = {
            {"acZmienNazwe", "Zmień nazwę", "Zmień nazwę", 14},
            {"acNowyPrzepis", "Utwórz nowy przepis", "Utwórz nowy przepis", 1},
            {"acUsunWybranyPrzepis", "Usuń wybrany przepis", "Usuń wybrany przepis", 11},
            {"acNowaKategoria", "Utwórz nową kategorię", "Utwórz nową kategorię", 9},
            {"acUsunWybranaKategorie", "Usuń wybraną kategorię (musi być pusta!)",
             "Usuń wybraną kategorię (musi być pusta!)", 10},
            {"acNowaKategoriaGlowna", "Utwórz nową kategorię główną",
             "Utwórz nową kategorię główną", 16},
            {"acPrzeniesPoziomWyzej", "Przenieś element poziom wyżej",
             "Przenieś element poziom wyżej", 15},
            {"acDrzewoRozwin", "Rozwiń całe drzewo", "Rozwiń całe drzewo", 5},
            {"acDrzewoZwin", "Zwiń całe drzewo", "Zwiń całe drzewo", 6},
            {"acDrukujWybrane", "Drukuj wybraną gałąź/przepis", "Drukuj wybraną gałąź/przepis", 3},
            {"acDrukujWszystkie", "Drukuj wszystkie przepisy", "Drukuj wszystkie przepisy", 4},
            {"acDrukujBiezacy", "Drukuj wybrany przepis", "Drukuj wybrany przepis", 4},
            {"acEksportujWybrane", "Zapisz jako HTML wybraną gałąź/przepis",
             "Zapisz jako HTML wybraną gałąź/przepis", 12},
            {"acEksportujWszystkie", "Zapisz jako HTML wszystkie przepisy",
             "Zapisz jako HTML wszystkie przepisy", 13},
            {"acEksportujBiezacy", "Zapisz jako HTML wybrany przepis",
             "Zapisz jako HTML wybrany przepis", 13},
            {"acEksportujPdfWybrane", "Eksportuj do PDF wybraną gałąź/przepis…",
             "Eksportuj do PDF wybraną gałąź/przepis…", 12},
            {"acEksportujPdfWszystkie", "Eksportuj do PDF wszystkie przepisy…",
             "Eksportuj do PDF wszystkie przepisy (książka ze spisem treści)…", 13},
            {"acEksportujPdfBiezacy", "Eksportuj do PDF wybrany przepis…",
             "Eksportuj do PDF wybrany przepis…", 13},
            {"acDodajObrazek", "Dodaj zdjęcie", "Dodaj zdjęcie", 0},
            {"acUsunObrazek", "Usuń zdjęcie", "Usuń zdjęcie", 2},
            {"acAkceptujZmiany", "Zapisz zmiany", "Zapisz zmiany", 7},
            {"acAnulujZmiany", "Anuluj zmiany", "Anuluj zmiany", 8},
            {"acUstawObrazekJakoGlowny", "Ustaw jako zdjęcie główne",
             "Ustaw wybrane zdjęcie jako główne", 17},
            {"acWylaczObrazekGlowny", "Wyłącz zdjęcie główne", "Wyłącz zdjęcie główne", 18},
            {"acPokazPomoc", "Lista tagów w tekście", "Lista tagów w tekście", 19},
            {"acImportujPrzepisy", "Importuj przepisy…",
             "Importuj przepisy z plików (strony internetowe, JSON, MealMaster)", 20},
            {"acImportujZAdresu", "Importuj z adresu…", "Importuj przepis ze strony internetowej",
             21},
            {"acDodajDoListyZakupow", "Dodaj do listy zakupów",
             "Dodaj wybrany przepis (z pokazaną liczbą porcji) do listy zakupów", -1},
            {"acListaZakupow", "Lista zakupów", "Pokaż listę zakupów z wybranych przepisów", -1},
            {"acPlanPosilkow", "Plan posiłków", "Plan posiłków na tydzień", -1},
            {"acDodajDoPlanu", "Dodaj do planu…", "Dodaj wybrany przepis do planu posiłków", -1},
            {"acTrybGotowania", "Tryb gotowania",
             "Tryb gotowania: przepis krok po kroku na całym ekranie, z minutnikami", -1},
            {"acOtworzKsiazke", "Otwórz książkę kucharską…",
             "Otwórz książkę kucharską z innego folderu danych", -1},
            {"acSerwer", "Udostępnij w sieci domowej…",
             "Udostępnij książkę telefonom w sieci domowej (kod QR do sparowania)", -1},
        };
        // Ties the table to the window: an action added to or removed from AkcjeGlowne without a
        // matching row fails here, before the rows are compared.
        QCOMPARE(okno.Akcje().Wszystkie().size(), static_cast<qsizetype>(std::size(akcje)));
        for (const auto& a : akcje) {
            auto* akcja = okno.findChild<QAction*>(QString::fromLatin1(a.nazwa));
            QVERIFY2(akcja, a.nazwa);
            QCOMPARE(akcja->text(), QString::fromUtf8(a.podpis));
            // Only the beginning is compared, so a tooltip may carry further text after these
            // words. The label above must match in full.
            QVERIFY2(akcja->toolTip().startsWith(QString::fromUtf8(a.podpowiedz)), a.nazwa);
            QCOMPARE(AkcjeGlowne::IndeksObrazka(akcja), a.obrazek);
            QVERIFY2(!akcja->icon().isNull(), a.nazwa);
        }
        // Each toolbar carries its actions as buttons.
        QCOMPARE(
            okno.findChild<QWidget*>(QStringLiteral("tbLewy"))->findChildren<QToolButton*>().size(),
            20);
        QCOMPARE(okno.findChild<QWidget*>(QStringLiteral("tbPrawy"))
                     ->findChildren<QToolButton*>()
                     .size(),
                 10);
    }

    void TrybTylkoDoOdczytu() {
        OknoNaKsiazce ksiazka;
        PlatformaTestowa& platforma = ksiazka.platforma;
        KomunikatyTestowe& komunikaty = ksiazka.komunikaty;
        // A dangling link under the first probe name makes the data root refuse new files,
        // as read-only media do, even for root.
        const QString korzen = platforma.DaneUzytkownika + QStringLiteral("Tarvel Przepisy/");
        // The folder has to exist before a link can be put in it, and both must be in place before
        // Utworz(), when the window decides whether it may write.
        QDir().mkpath(korzen);
        // QFile::link takes the target first and the link's name second. The target is
        // deliberately never created, which leaves the link dangling.
        QVERIFY(QFile::link(platforma.Korzen() + QStringLiteral("nie-ma"),
                            korzen + QStringLiteral("chk0.tmp")));

        ksiazka.Utworz();
        TFormGlowny& okno = *ksiazka.okno;
        QVERIFY(okno.Uruchomiony());
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(okno.UstawieniaModel().Wartosc().TylkoOdczyt);
        // The user is told once, by a plain information message; the size is checked again after
        // the second show() to prove that it isn't repeated.
        QCOMPARE(komunikaty.Pokazane.size(), 1);
        QCOMPARE(komunikaty.Pokazane[0].Rodzaj, rkInfo);
        QCOMPARE(komunikaty.Pokazane[0].Tytul, QStringLiteral("Info"));
        QVERIFY(komunikaty.Pokazane[0].Tekst.contains(QStringLiteral("tylko do odczytu")));
        QCOMPARE(okno.windowTitle(), QString::fromUtf16(u"Tarvel Przepisy – tylko do odczytu"));

        // Edycyjne() lists the actions that change the book. Expanding the tree changes nothing on
        // disk, so acDrzewoRozwin must stay enabled: read-only mode isn't the same as switching
        // everything off.
        for (QAction* a : okno.Akcje().Edycyjne())
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(okno.Akcje().acDrzewoRozwin->isEnabled());
        QVERIFY(Znajdz<QPlainTextEdit>(&okno, "Skladniki")->isReadOnly());
        QVERIFY(Znajdz<QPlainTextEdit>(&okno, "Tresc")->isReadOnly());
        for (const char* pole : {"IlePorcji", "IleKalorii", "Zrodlo"})
            QVERIFY2(Znajdz<QLineEdit>(&okno, pole)->isReadOnly(), pole);
        QVERIFY(!Znajdz<QTreeView>(&okno, "Drzewo")->dragEnabled());

        // The modified flag never turns on, whatever the editor reports.
        QVERIFY(ZapiszPrzepis(QStringLiteral("Pomidorowa"), RecipeData(), KsiazkaOkna().przepisy));
        // The recipe was written behind the window's back, so the tree has to be read again before
        // the path can be found in it. Writing works here because the link blocks just the one
        // probe name, not the folder.
        okno.Drzewo().WczytajDrzewo(QString());
        okno.Drzewo().Wybierz(okno.Drzewo().Model().Drzewo().ZnajdzSciezke(
            QStringLiteral("Pomidorowa"), WezelPrzepis));
        // Selecting the node is enough to open the recipe in the session. The checks that follow
        // need an open recipe, otherwise the save action would be disabled for want of anything to
        // save.
        QCOMPARE(okno.Sesja().SciezkaPrzepisu(), QStringLiteral("Pomidorowa"));
        // The fields look read-only: not in the colour of a field one types into (the search
        // field's); and the cost and time boxes open no menu.
        const QColor pisane =
            Znajdz<QLineEdit>(&okno, "EditSzukaj")->palette().color(QPalette::Base);
        for (const char* pole : {"Skladniki", "Tresc", "IlePorcji", "IleKalorii", "Zrodlo"})
            QVERIFY2(Znajdz<QWidget>(&okno, pole)->palette().color(QPalette::Base) != pisane,
                     pole);
        // Both the mouse and the space key are tried, since either could open the menu. All menus
        // of the window are then checked, so it doesn't matter which one would have appeared.
        for (const char* pole : {"Cena", "Czas"}) {
            auto* poziom = Znajdz<QWidget>(&okno, pole);
            QVERIFY(poziom->isVisible());
            QTest::mouseClick(poziom, Qt::LeftButton);
            QTest::keyClick(poziom, Qt::Key_Space);
            for (QMenu* m : okno.findChildren<QMenu*>())
                QVERIFY2(!m->isVisible(), qPrintable(m->objectName()));
        }
        // The session itself refuses the flag. Without that, a stray change signal from a field
        // could offer to save into a book that can't be written.
        okno.Sesja().UstawZmieniony(true);
        QVERIFY(!okno.Sesja().Zmieniony());
        QVERIFY(!okno.Akcje().acAkceptujZmiany->isEnabled());

        // A later show repeats only the read-only rules, not the one-time set-up.
        QSignalSpy ustawienia(&okno.UstawieniaModel(), &ModelUstawien::Zmieniono);
        // Enabled by hand so that the next show() has something to undo; if the action were still
        // disabled, the last check would pass even when show() did nothing.
        okno.Akcje().acNowyPrzepis->setEnabled(true);
        okno.hide();
        okno.show();
        QCOMPARE(ustawienia.count(), 0);
        QCOMPARE(komunikaty.Pokazane.size(), 1);
        QVERIFY(!okno.Akcje().acNowyPrzepis->isEnabled());
    }

    // A cookbook another program holds: the window asks, and opens read-only (without
    // touching the owner's journal) or hands over to the owner's window and ends.
    void DrugieOknoNaTejSamejKsiazce() {
        // The lock must name a process that is really running, so a harmless one is started to
        // play the owner. Its 60 seconds have to outlast all three cases. On an early return from
        // a failed check, the QProcess destructor kills it.
        QProcess inny;
        inny.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(inny.waitForStarted());
        // Pairs the answer given to the question with whether the window goes on to run. Just the
        // read-only answer keeps it running; the other two end the program without an error.
        const struct {
            const char* opis;
            int odpowiedz;
            bool uruchomiony;
        } przypadki[] = {
            {"tylko do odczytu", WlascicielKsiazki::OdpTylkoOdczyt, true},
            {"pokaż tamto okno", WlascicielKsiazki::OdpPokaz, false},
            {"zakończ", WlascicielKsiazki::OdpZakoncz, false},
        };
        for (const auto& p : przypadki) {
            OknoNaKsiazce ksiazka;
            PlatformaTestowa& platforma = ksiazka.platforma;
            KomunikatyTestowe& komunikaty = ksiazka.komunikaty;
            const QString korzen = platforma.DaneUzytkownika + QStringLiteral("Tarvel Przepisy/");
            QDir().mkpath(korzen + QStringLiteral("Przepisy/Zupy"));
            // The path is asked of BlokadaKsiazki instead of being spelled out, so the test writes
            // its lock exactly where the window looks for it. Its folder may not exist yet, hence
            // the mkpath below.
            const QString blokada = BlokadaKsiazki::Plik(korzen);
            QDir().mkpath(QFileInfo(blokada).absolutePath());
            {
                // The inner block closes the file, and so flushes it, before the window reads it.
                // The lock holds three lines: process number, program name and host name, for
                // example 4321, sleep and the machine's name. All three describe the live process
                // on this machine.
                QFile f(blokada);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(QByteArray::number(inny.processId()) + "\nsleep\n" +
                        QSysInfo::machineHostName().toUtf8() + '\n');
            }
            // A move the owner is in the middle of.
            const QString dziennik = DziennikPrzeniesien::StaryPlik(korzen + QStringLiteral("Przepisy/"));
            {
                // Only the journal's header line is written. That is enough for the file to exist,
                // and its survival is what gets checked later.
                QFile f(dziennik);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("TarvelPrzepisy przenoszenie 1\n");
            }
            // The answer must be queued before Utworz(), because the question is asked while the
            // window is being set up and the result is already read on the next lines.
            komunikaty.Odpowiedzi = {p.odpowiedz};
            ksiazka.Utworz();
            TFormGlowny& okno = *ksiazka.okno;
            QVERIFY2(okno.Uruchomiony() == p.uruchomiony, p.opis);
            // The two flags are opposites here: a window that doesn't run because the user chose
            // so ends without an error. A start that fails is a different case, tested in
            // BrakZapisywalnegoFolderuWydrukuKonczyProgram.
            QVERIFY2(okno.KoniecBezBledu() == !p.uruchomiony, p.opis);
            QVERIFY2(!komunikaty.Pokazane.isEmpty(), p.opis);
            const OpisKomunikatu& pytanie = komunikaty.Pokazane.front();
            // The question names the owner by its process number, which shows that the lock file
            // was read and not merely found.
            QVERIFY2(pytanie.Tekst.contains(QString::number(inny.processId())), qPrintable(pytanie.Tekst));
            QCOMPARE(pytanie.Przyciski.size(), 3);
            QCOMPARE(pytanie.Przyciski[1].Podpis, QString::fromUtf16(u"Otwórz tylko do odczytu"));
            // Whatever the answer, both files belong to the other program. Finishing or deleting
            // its journal could spoil a move in progress, and removing its lock would let a
            // further program take the book as owner.
            QVERIFY2(QFile::exists(dziennik), p.opis);
            QVERIFY2(QFile::exists(blokada), p.opis);
            // For the other two answers the window never started, so there is nothing more to show
            // or check.
            if (!p.uruchomiony)
                continue;
            okno.show();
            QVERIFY(QTest::qWaitForWindowExposed(&okno));
            QVERIFY(okno.UstawieniaModel().Wartosc().TylkoOdczyt);
            QCOMPARE(okno.windowTitle(), QString::fromUtf16(u"Tarvel Przepisy – tylko do odczytu"));
            for (QAction* a : okno.Akcje().Edycyjne())
                QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
            // Closed before the settings file is looked for, so that anything written on closing
            // would be caught as well.
            okno.close();
            // The owner's settings are left alone.
            QVERIFY(!QFile::exists(TKonfig::PlikKonfiguracji(KsiazkaOkna())));
        }
        inny.kill();
        inny.waitForFinished();
    }

    // The owner's window comes to the front when a later program asks it to.
    void WlascicielPrzywolany() {
        PlatformaTestowa platforma;
        QTemporaryDir dane;
        WlascicielKsiazki wlasciciel;
        // The first to claim a folder becomes its owner, and the object must stay alive for the
        // rest of the test to answer the call.
        QCOMPARE(wlasciciel.Ustal(dane.path()), WlascicielKsiazki::Decyzja::Wlasciciel);
        // The spy is set up before the call so that the signal can't slip past it. The call and
        // its arrival are separate steps: wait() runs the event loop, for up to five seconds,
        // until the owner notices the request.
        QSignalSpy przywolano(&wlasciciel, &WlascicielKsiazki::Przywolano);
        QVERIFY(WlascicielKsiazki::Przywolaj(dane.path()));
        QVERIFY(przywolano.wait(5000));
        // A folder nobody has claimed has no window to bring forward, so the call must report
        // failure.
        QTemporaryDir inne;
        QVERIFY(!WlascicielKsiazki::Przywolaj(inne.path()));
    }

    void FlagaZmianyWlaczaZapis() {
        OknoNaKsiazce ksiazka;
        ksiazka.Utworz();
        TFormGlowny& okno = *ksiazka.okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // Saving and cancelling need two things at once: the modified flag and an open recipe. The
        // test sets the flag without a recipe, then with one, then clears it, and the two actions
        // must follow together.
        QAction* zapisz = okno.Akcje().acAkceptujZmiany;
        QAction* anuluj = okno.Akcje().acAnulujZmiany;
        QVERIFY(!zapisz->isEnabled());
        okno.Sesja().UstawZmieniony(true); // no recipe in the editor: nothing to save
        QVERIFY(okno.Sesja().Zmieniony());
        QVERIFY(!zapisz->isEnabled() && !anuluj->isEnabled());
        QVERIFY(ZapiszPrzepis(QStringLiteral("Pomidorowa"), RecipeData(), KsiazkaOkna().przepisy));
        // Opened by path straight in the editor, so the tree needn't be reloaded to know about the
        // new file.
        okno.Edytor().OtworzPrzepis(QStringLiteral("Pomidorowa"));
        okno.Sesja().UstawZmieniony(true);
        QVERIFY(zapisz->isEnabled() && anuluj->isEnabled());
        okno.Sesja().UstawZmieniony(false);
        QVERIFY(!okno.Sesja().Zmieniony());
        QVERIFY(!zapisz->isEnabled() && !anuluj->isEnabled());
    }

    void BrakWynikowWyszukiwania() {
        OknoNaKsiazce ksiazka;
        ksiazka.Utworz();
        TFormGlowny& okno = *ksiazka.okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // An empty tree with a phrase is handed over directly, so the message is tested without
        // running a search. The phrase is what makes the panel speak of no results instead of an
        // empty book.
        okno.Drzewo().PokazDrzewo(DrzewoPrzepisow(), QStringLiteral("pierogi"), true);
        QCOMPARE(Znajdz<QLabel>(&okno, "LbDrzewoInfo")->text(),
                 QStringLiteral("Szukano frazy: \npierogi\n\nBrak wyników wyszukiwania"));
        QVERIFY(Widoczny(&okno, "pnlDrzewoInfo"));

        // With something in the tree the info panel gives way to the tree.
        okno.Drzewo().Model().Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Zupy"),
                                    WezelKategoria);
        // Only the model was changed, with no reload, so the panel and the status line have to
        // follow the model's own changes.
        QVERIFY(!Widoczny(&okno, "pnlDrzewoInfo"));
        QCOMPARE(Znajdz<QLabel>(&okno, "LabelStatus")->text(),
                 QStringLiteral("Przepisów: 0, kategorii: 1"));
    }

    // Categories nested beyond the longest path the system takes can't be read: the status
    // line says how many folders were left out and its tooltip names them, for the scan at
    // start and for the tree the search builds.
    void PominieteFolderyNaPaskuStanu() {
        OknoNaKsiazce ksiazka;
        ksiazka.Utworz();
        KomunikatyTestowe& komunikaty = ksiazka.komunikaty;
        TFormGlowny& okno = *ksiazka.okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(ZapiszPrzepis(QStringLiteral("Pomidorowa"), RecipeData(), KsiazkaOkna().przepisy));
        // Sixty levels of 100 letters and a slash make 60 × 101 = 6,060 bytes. The name is plain
        // ASCII, so bytes and letters are the same count.
        const QByteArray nazwa(100, 'k');
        const QByteArray folder = QFile::encodeName(KsiazkaOkna().przepisy);
        // The folders are made one at a time relative to an open descriptor. A call given the
        // whole path would be refused once it passed the system's limit, so the depth can't be
        // reached by mkpath.
        int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(fd >= 0);
        for (int i = 0; i < 60; ++i) { // about 6,000 bytes, beyond the 4,096 of a path
            QCOMPARE(::mkdirat(fd, nazwa.constData(), 0700), 0);
            // The child is opened before the parent is closed, because it can be named only
            // relative to the parent. At most two descriptors are open at once, however deep the
            // chain goes.
            const int nastepny = ::openat(fd, nazwa.constData(), O_RDONLY | O_DIRECTORY);
            ::close(fd);
            QVERIFY(nastepny >= 0);
            fd = nastepny;
        }
        ::close(fd);
        // A failed check returns from the test at once, so the removal is tied to the scope. Being
        // declared after ksiazka, the guard runs before the book is torn down, and it goes by
        // descriptors because removal by full path would meet the same limit.
        auto sprzatanie = qScopeGuard([&folder, &nazwa] {
            const int korzen = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
            UsunPrzezDeskryptory(korzen, nazwa.constData());
            ::close(korzen);
        });

        auto* status = Znajdz<QLabel>(&okno, "LabelStatus");
        const QString uwaga = QStringLiteral(", pominięto folderów: 1");
        okno.Drzewo().WczytajDrzewo(QString());
        // Sixty nested folders give one entry: the scan stops at the first it can't read and never
        // learns of those below it.
        QCOMPARE(okno.Drzewo().Pominiete().size(), 1);
        const QString pominiety = okno.Drzewo().Pominiete().front();
        QVERIFY(pominiety.startsWith(KsiazkaOkna().przepisy));
        // Proves that length was the reason. At 101 bytes a level, a path over 4,000 bytes is some
        // forty levels deep, close to the limit and not an early failure near the top.
        QVERIFY(QFile::encodeName(pominiety).size() > 4000);
        QVERIFY2(status->text().endsWith(uwaga), qPrintable(status->text()));
        QVERIFY(status->toolTip().contains(QStringLiteral("zbyt długa ścieżka lub brak dostępu")));
        // Only the first 400 characters are looked for, which leaves the tooltip free to shorten a
        // path thousands of characters long.
        QVERIFY(status->toolTip().contains(QString(pominiety).left(400)));

        // The search's tree carries its own list of skipped folders.
        Znajdz<QLineEdit>(&okno, "EditSzukaj")->setText(QStringLiteral("Pomidorowa"));
        // The real button is clicked so that the search builds its own tree from disk. It must
        // find the same unreadable folder, not lose the list or add to the one from the previous
        // scan.
        QTest::mouseClick(Znajdz(&okno, "BtnSzukaj"), Qt::LeftButton);
        QCOMPARE(okno.Drzewo().Fraza(), QStringLiteral("Pomidorowa"));
        QCOMPARE(okno.Drzewo().Pominiete(), QStringList{pominiety});
        QVERIFY2(status->text().endsWith(uwaga), qPrintable(status->text()));

        // With the deep folders gone the note goes too.
        sprzatanie.dismiss();
        // Does the guard's work early, now that the guard has been dismissed; the folders have to
        // be gone before the tree is read again.
        const int korzen = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
        UsunPrzezDeskryptory(korzen, nazwa.constData());
        ::close(korzen);
        QTest::mouseClick(Znajdz(&okno, "BtnPokazWszystkie"), Qt::LeftButton);
        QVERIFY(okno.Drzewo().Pominiete().isEmpty());
        // The whole text is compared, not just its end, so no trace of the note may remain beside
        // the counts.
        QCOMPARE(status->text(), QStringLiteral("Przepisów: 1, kategorii: 0"));
        QVERIFY(status->toolTip().isEmpty());
        // Skipped folders are reported in the status line alone; throughout the test no message
        // box may have interrupted the user.
        QVERIFY(komunikaty.Pokazane.isEmpty());
    }

    // A recipe file over the size limit is an error naming the file; the selection and the
    // editor go back to the recipe shown before, not to an empty, locked page.
    void ZaDuzyPrzepisWracaDoPoprzedniego() {
        OknoNaKsiazce ksiazka;
        ksiazka.Utworz();
        KomunikatyTestowe& komunikaty = ksiazka.komunikaty;
        TFormGlowny& okno = *ksiazka.okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        const QString zupy = QStringLiteral("Zupy") + QDir::separator();
        // The category is a folder on disk and a recipe's path is relative to the recipe folder,
        // with the system's separator between the parts.
        QVERIFY(QDir(KsiazkaOkna().przepisy).mkpath(QStringLiteral("Zupy")));
        RecipeData dane;
        dane.Skladniki = QStringLiteral("pomidory");
        QVERIFY(ZapiszPrzepis(zupy + QStringLiteral("Pomidorowa"), dane, KsiazkaOkna().przepisy));
        QVERIFY(ZapiszPrzepis(zupy + QStringLiteral("Wielka"), RecipeData(), KsiazkaOkna().przepisy));
        {
            // Saved first as an ordinary recipe so that it has a valid name and place, then
            // stretched to one byte over the limit, the smallest size that must be refused.
            QFile wielka(SciezkaPlikuPrzepisu(zupy + QStringLiteral("Wielka"), KsiazkaOkna().przepisy));
            QVERIFY(wielka.resize(NajwiekszyPlikTekstowy + 1));
        }
        okno.Drzewo().WczytajDrzewo(QString());
        // A reference to the controller's own tree. The node numbers taken from it are good only
        // until the next reload, so everything on disk is prepared before WczytajDrzewo.
        const DrzewoPrzepisow& d = okno.Drzewo().Drzewo();
        const int pomidorowa = d.ZnajdzSciezke(zupy + QStringLiteral("Pomidorowa"), WezelPrzepis);
        const int wielkaWezel = d.ZnajdzSciezke(zupy + QStringLiteral("Wielka"), WezelPrzepis);
        QVERIFY(pomidorowa >= 0 && wielkaWezel >= 0);
        // Goes through the view's selection model, as a click or an arrow key would, so the window
        // reacts to a change of selection and has to undo it by itself.
        auto wybierz = [&okno](int wezel) {
            okno.Drzewo().Widok().selectionModel()->setCurrentIndex(
                okno.Drzewo().Model().Indeks(wezel), QItemSelectionModel::ClearAndSelect);
        };
        auto* skladniki = Znajdz<QPlainTextEdit>(&okno, "Skladniki");
        // A good recipe must be open first, or there would be nothing to go back to. Its
        // ingredients are the mark by which the editor's content is recognised later.
        wybierz(pomidorowa);
        QCOMPARE(skladniki->toPlainText(), QStringLiteral("pomidory"));
        QVERIFY(komunikaty.Pokazane.isEmpty());

        wybierz(wielkaWezel);
        // Exactly one message: going back to the earlier node is itself a change of selection and
        // mustn't raise a second error.
        QCOMPARE(komunikaty.Pokazane.size(), 1);
        QVERIFY2(komunikaty.Pokazane[0].Tekst.contains(QStringLiteral("Wielka")),
                 qPrintable(komunikaty.Pokazane[0].Tekst));
        // The tree, the session, the text and the heading are checked separately, since any of
        // them could stay behind on the refused recipe. The field must also be editable again.
        QCOMPARE(okno.Drzewo().Wybrany(), pomidorowa);
        QCOMPARE(okno.Sesja().SciezkaPrzepisu(), zupy + QStringLiteral("Pomidorowa"));
        QCOMPARE(skladniki->toPlainText(), QStringLiteral("pomidory"));
        QVERIFY(!skladniki->isReadOnly());
        QCOMPARE(Znajdz<QLabel>(&okno, "lbNazwa")->text(), QStringLiteral("Pomidorowa"));
    }

    void PrawyKlikNaInfoOtwieraMenu() {
        OknoNaKsiazce ksiazka;
        ksiazka.Utworz();
        TFormGlowny& okno = *ksiazka.okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        auto* menu = Znajdz<QMenu>(&okno, "PopupDrzewo");
        auto* info = Znajdz<QLabel>(&okno, "LbDrzewoInfo");
        // The left click comes first to show that the menu belongs to the right button and not to
        // any click on the label.
        QTest::mouseClick(info, Qt::LeftButton);
        QVERIFY(!menu->isVisible());
        QTest::mouseClick(info, Qt::RightButton);
        // Retried for a while, because the menu may appear only after the click has been handled
        // and the event loop has run.
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(menu->actions().contains(okno.Akcje().acNowyPrzepis));
        menu->close();
    }

    void ProporcjeLewejKolumny() {
        OknoNaKsiazce ksiazka;
        ksiazka.Utworz();
        TFormGlowny& okno = *ksiazka.okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QWidget* lewy = Znajdz(&okno, "PanelLewy");
        QCOMPARE(lewy->width(), 305);
        // The left column keeps its share of the window's width: 1200 × 305 / 949 = 385.7, so 386.
        // Going back to 949 must give 305 again, so rounding may not add up over resizes.
        okno.resize(1200, 597);
        QTRY_COMPARE(lewy->width(), 386); // 305 / 949 of 1200, rounded
        okno.resize(949, 597);
        QTRY_COMPARE(lewy->width(), 305);

        // Dragging the splitter sets a new share that later resizes keep.
        auto* podzial = Znajdz<QSplitter>(&okno, "splVDrzewo");
        // The two sizes and 6 pixels for the handle make up the full width: 400 + 543 + 6 = 949.
        podzial->setSizes({400, 949 - 400 - 6});
        // setSizes() doesn't send splitterMoved, which Qt sends when the user drags the handle, so
        // the test sends it itself. The arguments are the new position and the handle's index.
        Q_EMIT podzial->splitterMoved(400, 1);
        // Twice 949, so the new share of 400 must come out as exactly 800. With the old share it
        // would be 610.
        okno.resize(1898, 597);
        QTRY_COMPARE(lewy->width(), 800);
    }

    void PrzyciskOProgramiePokazujeOkno() {
        OknoNaKsiazce ksiazka;
        ksiazka.Utworz();
        TFormGlowny& okno = *ksiazka.okno;
        // Declared after ksiazka and therefore destroyed before the window that is given its
        // address.
        TFormInfo formInfo(&okno);
        okno.UstawDialogi(nullptr, &formInfo);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QString pokazany;
        // Queued before the click because the modal dialog holds up mouseClick until it is closed.
        // The timer fires inside the dialog's own event loop, notes its name and closes it;
        // without this the test would never get past the click.
        QTimer::singleShot(0, [&] {
            if (QWidget* modalne = QApplication::activeModalWidget()) {
                pokazany = modalne->objectName();
                modalne->close();
            }
        });
        QTest::mouseClick(Znajdz<QToolButton>(&okno, "BtnAbout"), Qt::LeftButton);
        QCOMPARE(pokazany, formInfo.objectName());
        // Two empty names would also be equal, so this rules out the case where no dialog opened
        // or the dialog has no name.
        QVERIFY(!pokazany.isEmpty());
    }

    void BrakZapisywalnegoFolderuWydrukuKonczyProgram() {
        OknoNaKsiazce ksiazka;
        PlatformaTestowa& platforma = ksiazka.platforma;
        KomunikatyTestowe& komunikaty = ksiazka.komunikaty;
        // Both places for print files are blocked by plain files: Print is a file where a folder
        // is needed, and the temporary path leads through a file as if it were a folder. No
        // permissions are involved, so it works for root too.
        platforma.Zapisz(QStringLiteral("plik"), "x");
        platforma.Zapisz(QStringLiteral("dane/Tarvel Przepisy/Print"), "plik zamiast folderu");
        platforma.Tymczasowy = platforma.Korzen() + QStringLiteral("plik/");
        ksiazka.Utworz();
        TFormGlowny& okno = *ksiazka.okno;
        // The window object exists but reports that it didn't start, so it is never shown here.
        // The single error must name the temporary folder, the last place tried, so that the user
        // knows what to put right.
        QVERIFY(!okno.Uruchomiony());
        QCOMPARE(komunikaty.Pokazane.size(), 1);
        QCOMPARE(komunikaty.Pokazane[0].Rodzaj, rkBlad);
        QVERIFY(komunikaty.Pokazane[0].Tekst.contains(platforma.Tymczasowy));
    }
};

// Supplies main() with a QApplication, which widgets need, and runs the test slots. The moc file
// is included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestOknoGlowne)
#include "tst_okno_glowne.moc"
