/*
 * Drives the recipe tree's import through the real main window: pages and recipe files come in by
 * drop, by file choice or from a web address, and the tests check the disk, the selection, the
 * open recipe and the messages. Okno lays out the cookbook on disk, creates the window and offers
 * helpers for dragging, dropping and waiting. A typical test attaches a spy to Zakonczono, starts
 * an import, waits for the signal and only then looks at the results. The last tests check the
 * address dialog and the summary text without a window.
 */
#include "dialogi/DialogAdresu.h"
#include "dialogi/TFormNazwa.h"
#include "drzewo/ImportDoDrzewa.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "drzewo/WidokDrzewa.h"
#include "okno/AkcjeGlowne.h"
#include "okno/TFormGlowny.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/SesjaPrzepisu.h"
#include "ustawienia/ModelUstawien.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "Kontrolki.h"
#include "OknoProgramu.h"
#include "OknoTestowe.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QUrl>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// A saved web page with one schema.org recipe, as recipe sites publish them.
QByteArray Strona(const QString& nazwa, const QString& skladnik) {
    // Both arguments go into the JSON unescaped, so they must hold no quotes or backslashes. The
    // result is UTF-8, which the Polish letters in names and steps need.
    return (QStringLiteral("<!DOCTYPE html><html><head><title>Strona</title>"
                           "<script type=\"application/ld+json\">{\"@context\":"
                           "\"https://schema.org\",\"@type\":\"Recipe\",\"name\":\"") +
            nazwa + QStringLiteral("\",\"recipeIngredient\":[\"") + skladnik +
            QStringLiteral("\"],\"recipeInstructions\":\"Gotować.\"}</script></head>"
                           "<body>Przepis</body></html>"))
        .toUtf8();
}

// Two recipes in one file, each between its own MMMMM lines, so one source yields two imports.
// Sweet Tea comes second, and the test that uses this file as its last source expects it to end up
// selected.
const QByteArray MealMaster = "MMMMM----- Recipe via Meal-Master (tm) v8.05\n"
                              " \n"
                              "      Title: Plain Rice\n"
                              "   Servings: 4\n"
                              " \n"
                              "      1 c  Rice\n"
                              " \n"
                              "  Boil the water.\n"
                              " \n"
                              "MMMMM\n"
                              "\n"
                              "MMMMM----- Recipe via Meal-Master (tm) v8.05\n"
                              " \n"
                              "      Title: Sweet Tea\n"
                              " \n"
                              "      1 qt Water\n"
                              " \n"
                              "  Steep.\n"
                              " \n"
                              "MMMMM\n";

// The main window on a small cookbook, with files to import lying outside it.
struct Okno : OknoNaKsiazce {
    explicit Okno(bool tylkoOdczyt = false) {
        // The base's platforma supplies the folders; the import files go outside the cookbook, so
        // they cannot be mistaken for recipes already in it.
        const QString korzen = platforma.DaneUzytkownika + QStringLiteral("Tarvel Przepisy/");
        przepisy = korzen + QStringLiteral("Przepisy/");
        zewnatrz = platforma.Korzen() + QStringLiteral("pobrane/");
        QDir().mkpath(zewnatrz);
        // Two recipes in two categories are the starting point that the status line counts in the
        // tests build on.
        for (const char* p : {"Zupy/Barszcz.txt", "Obiady/Schabowy.txt"}) {
            const QString pelna = przepisy + QString::fromLatin1(p);
            QDir().mkpath(QFileInfo(pelna).absolutePath());
            QFile f(pelna);
            f.open(QIODevice::WriteOnly);
            // The single byte matters: a later test checks that Schabowy.txt still has size 1 to
            // prove that it was not overwritten.
            f.write("x");
        }
        // A dangling link under the first probe name makes the data root refuse new files.
        if (tylkoOdczyt)
            QFile::link(platforma.Korzen() + QStringLiteral("nie-ma"),
                        korzen + QStringLiteral("chk0.tmp"));
        // Everything above must be on disk by now, the dangling link included, so that the window
        // starts on the finished cookbook. The okno pointer is used only after this call.
        Utworz();
        okno->UstawDialogi(new TFormNazwa(okno.get()), nullptr);
        okno->show();
    }
    // Writes a file outside the cookbook and returns its path, ready to pass to an import. The
    // QFile closes when the method returns, so the content is flushed before the caller uses the
    // path. A second call with the same name replaces the file.
    QString Plik(const QString& nazwa, const QByteArray& tresc) const {
        QFile f(zewnatrz + nazwa);
        f.open(QIODevice::WriteOnly);
        f.write(tresc);
        return f.fileName();
    }
    KontrolerDrzewa& k() const { return okno->Drzewo(); }
    WidokDrzewa& widok() const { return k().Widok(); }
    const DrzewoPrzepisow& d() const { return k().Model().Drzewo(); }
    ImportDoDrzewa& import() const { return *okno->findChild<ImportDoDrzewa*>(); }
    // Takes the path with forward slashes and converts it, so tests can write it one way on every
    // platform. Tests look nodes up when they need them rather than keep an index across an
    // import.
    int Wezel(const QString& sciezka, int rodzaj) const {
        return d().ZnajdzSciezke(QDir::toNativeSeparators(sciezka), rodzaj);
    }
    // An empty string means that nothing is selected. The path is joined with '/' on every
    // platform, so it compares directly with literals.
    QString Wybrany() const {
        const int w = k().Wybrany();
        return w < 0 ? QString() : d().SciezkaWezla(w, QLatin1Char('/'));
    }
    // Gives a point on the node's row, in viewport coordinates, for use in drag and drop events.
    // It changes the view on the way: it may expand parents and scroll, so a point taken earlier
    // can be out of date after another call.
    QPoint Punkt(int wezel) const {
        // A row under a collapsed parent has no visible rectangle, so every ancestor is expanded
        // before the position is read.
        const QModelIndex i = k().Model().Indeks(wezel);
        for (QModelIndex r = i.parent(); r.isValid(); r = r.parent())
            widok().expand(r);
        // Scrolling has to come before visualRect, which reports the row's place at the current
        // scroll position.
        widok().scrollTo(i);
        return {60, widok().visualRect(i).center().y()};
    }
    // Files dragged from a file manager over the point; true when the tree takes them.
    bool Przeciagnij(const QStringList& pliki, const QPoint& punkt) const {
        QMimeData dane;
        QList<QUrl> adresy;
        for (const QString& p : pliki)
            adresy << QUrl::fromLocalFile(p);
        dane.setUrls(adresy);
        // sendEvent delivers the event before it returns, so the accepted flags can be read
        // straight afterwards. A refusal at either stage, enter or move, makes the method return
        // false.
        QDragEnterEvent wejscie(punkt, Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widok().viewport(), &wejscie);
        QDragMoveEvent ruch(punkt, Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widok().viewport(), &ruch);
        return wejscie.isAccepted() && ruch.isAccepted();
    }
    // The drag, then the drop, as the window system sends them.
    void Upusc(const QStringList& pliki, const QPoint& punkt) const {
        // A failed QVERIFY leaves only this helper, not the calling test. The drop is then not
        // sent, and the caller's CzekajNaKoniec runs into its time limit.
        QVERIFY(Przeciagnij(pliki, punkt));
        // The drop needs its own data, because the object used for the drag was destroyed when
        // Przeciagnij returned.
        QMimeData dane;
        QList<QUrl> adresy;
        for (const QString& p : pliki)
            adresy << QUrl::fromLocalFile(p);
        dane.setUrls(adresy);
        QDropEvent upuszczenie(punkt, Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widok().viewport(), &upuszczenie);
    }
    // Waits for the running import to end; false when it did not.
    bool CzekajNaKoniec(QSignalSpy& koniec) const {
        // The signal may already have come while the import was being started, and wait() would
        // then sit waiting for another one, so the spy's list is checked first. The spy must
        // therefore exist before the import starts and be cleared before it is used for the next.
        return !koniec.isEmpty() || koniec.wait(10000);
    }
    // Empty when no message was shown, so a comparison fails cleanly instead of reading from an
    // empty list.
    QString Ostatni() const {
        return komunikaty.Pokazane.isEmpty() ? QString() : komunikaty.Pokazane.last().Tekst;
    }

    // Both folder paths end in a slash, and callers append relative names directly.
    QString przepisy;
    QString zewnatrz;
};

} // namespace

// The class has no fields, and each test that needs a window builds its own Okno, so no test
// depends on what another left behind. A slot ending in _data supplies the rows for the slot of
// the same name.
class TestImportDrzewa : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A page dropped from a file manager on a category comes in there and is selected; on a
    // recipe it goes to the recipe's category. What a drop brings that is not a file is left.
    void UpuszczenieStronyNaKategorie() {
        Okno o;
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        // The file name and the recipe's name differ on purpose: the result must be called "Rosół
        // z kury", after the page's recipe, not "Rosół" after the file.
        const QString rosol =
            o.Plik(QStringLiteral("Rosół.html"),
                   Strona(QStringLiteral("Rosół z kury"), QStringLiteral("1 kura")));
        const QPoint zupy = o.Punkt(o.Wezel(QStringLiteral("Zupy"), WezelKategoria));
        QVERIFY(o.Przeciagnij({rosol}, zupy));
        {
            // Plain text carries no URLs, so the drag must be refused already on entering, at the
            // very spot where the file was accepted.
            QMimeData tekst;
            tekst.setText(QStringLiteral("Rosół"));
            QDragEnterEvent wejscie(zupy, Qt::CopyAction, &tekst, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(o.widok().viewport(), &wejscie);
            QVERIFY(!wejscie.isAccepted());
        }
        QSignalSpy koniec(&o.import(), &ImportDoDrzewa::Zakonczono);
        o.Upusc({rosol}, zupy);
        QVERIFY(o.CzekajNaKoniec(koniec));
        // The signal's first argument lists the keys of the imported recipes, written with native
        // separators and without the .txt ending.
        QCOMPARE(koniec.first().first().toStringList(),
                 QStringList{QDir::toNativeSeparators(QStringLiteral("Zupy/Rosół z kury"))});
        QVERIFY(QFileInfo::exists(o.przepisy + QStringLiteral("Zupy/Rosół z kury.txt")));
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/Rosół z kury"));
        // Selecting is not enough: the session must also have opened the new recipe, and the
        // ingredient from the page must show in its editor.
        QCOMPARE(QDir::fromNativeSeparators(o.okno->Sesja().SciezkaPrzepisu()),
                 QStringLiteral("Zupy/Rosół z kury"));
        QVERIFY(o.okno->findChild<QPlainTextEdit*>(QStringLiteral("Skladniki"))
                    ->toPlainText()
                    .contains(QStringLiteral("1 kura")));
        QCOMPARE(o.komunikaty.Pokazane.size(), 1);
        QCOMPARE(o.komunikaty.Pokazane[0].Rodzaj, rkInfo);
        QCOMPARE(o.Ostatni(), QStringLiteral("Zaimportowano 1 przepis."));
        // Two recipes at the start plus one imported make 3; the page went into an existing
        // category, so the categories stay at 2.
        QCOMPARE(o.okno->findChild<QLabel*>(QStringLiteral("LabelStatus"))->text(),
                 QStringLiteral("Przepisów: 3, kategorii: 2"));
        QVERIFY(!o.okno->findChild<QProgressBar*>(QStringLiteral("Progres"))->isVisible());

        // Dropped on a recipe: into that recipe's category.
        const QString gulasz = o.Plik(QStringLiteral("gulasz.html"),
                                      Strona(QStringLiteral("Gulasz"), QStringLiteral("wołowina")));
        // Without this the first import's signal would still be in the spy, and the wait below
        // would return before the second import had ended.
        koniec.clear();
        o.Upusc({gulasz}, o.Punkt(o.Wezel(QStringLiteral("Obiady/Schabowy"), WezelPrzepis)));
        QVERIFY(o.CzekajNaKoniec(koniec));
        QVERIFY(QFileInfo::exists(o.przepisy + QStringLiteral("Obiady/Gulasz.txt")));
        QCOMPARE(o.Wybrany(), QStringLiteral("Obiady/Gulasz"));
    }

    // The action asks for files (here the test's answer), imports them into the selected
    // recipe's category, selects the last one and sums up, naming the file that held none.
    void AkcjaImportuIPodsumowanie() {
        Okno o;
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        // The three sources cover a name already taken, a file without a recipe and a file with
        // two recipes: 1 + 0 + 2 gives the 3 in the summary. The order counts, since the last
        // recipe imported is the one selected.
        const QStringList pliki = {
            o.Plik(QStringLiteral("Schabowy.html"),
                   Strona(QStringLiteral("Schabowy"), QStringLiteral("schab"))),
            o.Plik(QStringLiteral("notatki.txt"), "Kupić mleko.\n"),
            o.Plik(QStringLiteral("klub.mmf"), MealMaster),
        };
        o.k().Wybierz(o.Wezel(QStringLiteral("Obiady/Schabowy"), WezelPrzepis));
        QVERIFY(o.okno->Akcje().acImportujPrzepisy->isEnabled());
        QWidget* rodzicDialogu = nullptr;
        // Replaces the file dialog, so nothing modal opens, and records the parent it would have
        // been given. It refers to local variables, which must live as long as it can be called.
        o.import().UstawWyborPlikow([&](QWidget* rodzic) {
            rodzicDialogu = rodzic;
            return pliki;
        });
        QSignalSpy koniec(&o.import(), &ImportDoDrzewa::Zakonczono);
        // The files are asked for inside trigger() itself, which is why the parent can be checked
        // on the next line without waiting.
        o.okno->Akcje().acImportujPrzepisy->trigger();
        QCOMPARE(rodzicDialogu, o.okno.get());
        QVERIFY(o.CzekajNaKoniec(koniec));
        // A name that is taken gets the numbered variant; nothing is overwritten.
        for (const char* p :
             {"Obiady/Schabowy (2).txt", "Obiady/Plain Rice.txt", "Obiady/Sweet Tea.txt"})
            QVERIFY2(QFileInfo::exists(o.przepisy + QString::fromUtf8(p)), p);
        QCOMPARE(QFileInfo(o.przepisy + QStringLiteral("Obiady/Schabowy.txt")).size(), 1);
        QCOMPARE(o.Wybrany(), QStringLiteral("Obiady/Sweet Tea"));
        QCOMPARE(o.komunikaty.Pokazane.size(), 1);
        // One file left out turns the message into a warning; an import in which every file came
        // in shows rkInfo instead.
        QCOMPARE(o.komunikaty.Pokazane[0].Rodzaj, rkOstrzezenie);
        const QString tekst = o.Ostatni();
        QVERIFY2(
            tekst.startsWith(QStringLiteral("Zaimportowano 3 przepisy.\n\nNie zaimportowano:")),
            qPrintable(tekst));
        QVERIFY2(tekst.contains(QDir::toNativeSeparators(pliki[1])), qPrintable(tekst));
        // Each file left out gets one bullet, so the count proves that only notatki.txt was
        // listed.
        QCOMPARE(tekst.count(QStringLiteral("\n• ")), 1);

        // Nothing selected: the top level. A file with no recipe: nothing comes in.
        o.k().Wybierz(-1);
        o.komunikaty.Pokazane.clear();
        o.import().UstawWyborPlikow([&](QWidget*) { return QStringList{pliki[0], pliki[1]}; });
        koniec.clear();
        o.okno->Akcje().acImportujPrzepisy->trigger();
        QVERIFY(o.CzekajNaKoniec(koniec));
        // The same page came in as "Schabowy (2)" under Obiady, but keeps its plain name here: a
        // name only has to be free within its own category.
        QVERIFY(QFileInfo::exists(o.przepisy + QStringLiteral("Schabowy.txt")));
        QCOMPARE(o.Wybrany(), QStringLiteral("Schabowy"));
        o.komunikaty.Pokazane.clear();
        o.import().UstawWyborPlikow([&](QWidget*) { return QStringList{pliki[1]}; });
        koniec.clear();
        o.okno->Akcje().acImportujPrzepisy->trigger();
        QVERIFY(o.CzekajNaKoniec(koniec));
        QVERIFY(o.Ostatni().startsWith(QString::fromUtf16(u"Nie zaimportowano żadnego przepisu.")));
        // An import that brings nothing in leaves the earlier selection alone.
        QCOMPARE(o.Wybrany(), QStringLiteral("Schabowy"));

        // Cancelled file dialog: nothing happens.
        o.komunikaty.Pokazane.clear();
        o.import().UstawWyborPlikow([](QWidget*) { return QStringList(); });
        o.okno->Akcje().acImportujPrzepisy->trigger();
        // Checked without waiting, because an empty choice must not start an import at all.
        QVERIFY(!o.import().Trwa());
        QVERIFY(o.komunikaty.Pokazane.isEmpty());
    }

    // The link command takes the address from its dialog; a page that cannot be fetched is
    // named in the summary.
    void ImportZAdresu() {
        Okno o;
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        o.k().Wybierz(o.Wezel(QStringLiteral("Zupy"), WezelKategoria));
        // The address is on the local machine, so the test needs no network; it relies on no page
        // being served there.
        const QString adres = QStringLiteral("http://127.0.0.1:9/przepis");
        o.import().UstawPodanieAdresu([&](QWidget*) { return adres; });
        QSignalSpy koniec(&o.import(), &ImportDoDrzewa::Zakonczono);
        o.okno->Akcje().acImportujZAdresu->trigger();
        QVERIFY(o.CzekajNaKoniec(koniec));
        QVERIFY2(o.Ostatni().contains(adres), qPrintable(o.Ostatni()));
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy"));
    }

    // Escape reaches a transfer that waits on a silent server: the import ends at once, not
    // when the transfer's 15 s have run out.
    void EscapePrzerywaPobieranie() {
        // The server listens but never answers, so the client connects and then waits for a reply
        // that does not come. The system picks the port, which the address below reads back.
        QTcpServer cichy;
        QVERIFY(cichy.listen(QHostAddress::LocalHost));
        Okno o;
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        o.k().Wybierz(o.Wezel(QStringLiteral("Zupy"), WezelKategoria));
        const QString adres = QStringLiteral("http://127.0.0.1:%1/przepis").arg(cichy.serverPort());
        o.import().UstawPodanieAdresu([&](QWidget*) { return adres; });
        QSignalSpy koniec(&o.import(), &ImportDoDrzewa::Zakonczono);
        o.okno->Akcje().acImportujZAdresu->trigger();
        // Escape must hit a transfer already under way; pressed before the connection exists, it
        // would test something else.
        QTRY_VERIFY(cichy.hasPendingConnections());
        QVERIFY(o.import().Trwa());
        QElapsedTimer czas;
        // Timing starts just before the key press, so building the window does not count. The 5 s
        // limit lies far enough below the 15 s transfer limit to tell a prompt stop from a
        // timeout.
        czas.start();
        QTest::keyClick(&o.widok(), Qt::Key_Escape);
        QVERIFY(o.CzekajNaKoniec(koniec));
        QVERIFY2(czas.elapsed() < 5000, qPrintable(QString::number(czas.elapsed())));
        QVERIFY2(o.Ostatni().contains(QStringLiteral("Import przerwano")), qPrintable(o.Ostatni()));
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy"));
    }

    // Escape stops the import after the source being read; the recipes before stay, are in the
    // tree and the last of them is selected.
    void PrzerwanieZachowujeZaimportowane() {
        Okno o;
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        const QStringList pliki = {
            o.Plik(QStringLiteral("a.html"),
                   Strona(QStringLiteral("Pierwszy"), QStringLiteral("a"))),
            o.Plik(QStringLiteral("b.html"), Strona(QStringLiteral("Drugi"), QStringLiteral("b"))),
        };
        // The two flags pass control between the import function and the test: czeka says that the
        // import is held, dalej lets it go on. They are atomic because the import function runs on
        // another thread; on this one, its waiting loop would block the test for good.
        std::atomic<bool> czeka = false;
        std::atomic<bool> dalej = false;
        // Wraps the real import and holds it at a known point. The interruption object is left
        // unnamed and not passed on, so Escape can take effect here only through what postep
        // returns.
        o.import().UstawFunkcjeImportu(
            [&](const QStringList& z, const QString& k, const QString& folder,
                const PostepImportu& postep, const PrzerwanieImportu&) {
                return ImportujZrodla(
                    z, k,
                    [&](int gotowe, int wszystkie) {
                        // One source done means that a.html is in and b.html has not been
                        // finished, which is exactly where the test wants Escape to arrive.
                        if (gotowe == 1) {
                            czeka = true;
                            while (!dalej)
                                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                        }
                        // The answer must be handed back unchanged, as it carries the request to
                        // stop to ImportujZrodla.
                        return postep(gotowe, wszystkie);
                    },
                    folder);
            });
        o.import().UstawWyborPlikow([&](QWidget*) { return pliki; });
        o.k().Wybierz(o.Wezel(QStringLiteral("Zupy"), WezelKategoria));
        QSignalSpy koniec(&o.import(), &ImportDoDrzewa::Zakonczono);
        o.okno->Akcje().acImportujPrzepisy->trigger();
        QTRY_VERIFY(czeka);
        QVERIFY(o.import().Trwa());
        QVERIFY(o.okno->findChild<QProgressBar*>(QStringLiteral("Progres"))->isVisible());
        // While it runs the window takes no commands.
        QTest::keyClick(&o.widok(), Qt::Key_Delete);
        QTest::keyClick(&o.widok(), Qt::Key_Escape);
        // Released only after Escape has been sent; the other way round, b.html could be imported
        // before the stop was noticed.
        dalej = true;
        QVERIFY(o.CzekajNaKoniec(koniec));
        QVERIFY(QFileInfo::exists(o.przepisy + QStringLiteral("Zupy/Pierwszy.txt")));
        QVERIFY(!QFileInfo::exists(o.przepisy + QStringLiteral("Zupy/Drugi.txt")));
        // Delete was pressed with Zupy selected, so Barszcz still being on disk shows that the key
        // had no effect during the import.
        QVERIFY(QFileInfo::exists(o.przepisy + QStringLiteral("Zupy/Barszcz.txt")));
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/Pierwszy"));
        QCOMPARE(o.komunikaty.Pokazane.size(), 1);
        QVERIFY2(
            o.Ostatni().startsWith(QStringLiteral("Zaimportowano 1 przepis.\nImport przerwano")),
            qPrintable(o.Ostatni()));
        QVERIFY(!o.okno->findChild<QProgressBar*>(QStringLiteral("Progres"))->isVisible());
    }

    // Unsaved edits are asked about first, as every command that leaves the recipe does; "Tak"
    // saves them before anything comes in.
    void EdycjeSaPytanePrzedImportem() {
        Okno o;
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        const QString plik =
            o.Plik(QStringLiteral("a.html"), Strona(QStringLiteral("Nowy"), QStringLiteral("a")));
        // The selected recipe serves twice: its text is edited below, and its node is the import's
        // target, which puts the new recipe into Zupy.
        o.k().Wybierz(o.Wezel(QStringLiteral("Zupy/Barszcz"), WezelPrzepis));
        auto* tresc = o.okno->findChild<QPlainTextEdit*>(QStringLiteral("Tresc"));
        tresc->setPlainText(QStringLiteral("Buraki gotować długo."));
        QVERIFY(o.okno->Sesja().Zmieniony());
        // Queues the answer before the import starts, since the question comes up while Importuj
        // runs or soon after.
        o.komunikaty.Odpowiedzi = {mrYes};
        QSignalSpy koniec(&o.import(), &ImportDoDrzewa::Zakonczono);
        QVERIFY(o.import().Importuj({plik}, o.k().Wybrany()));
        QVERIFY(o.CzekajNaKoniec(koniec));
        // The question has to be the first message; the import's summary may only follow it.
        QCOMPARE(o.komunikaty.Pokazane[0].Tytul, QStringLiteral("Pytanie"));
        QFile barszcz(o.przepisy + QStringLiteral("Zupy/Barszcz.txt"));
        QVERIFY(barszcz.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(barszcz.readAll()).contains(QStringLiteral("Buraki gotować")));
        QVERIFY(!o.okno->Sesja().Zmieniony());
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/Nowy"));
    }

    // Read-only mode: both actions off, nothing dropped is taken, nothing starts.
    void TrybTylkoDoOdczytu() {
        Okno o(true);
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        // Confirms that the link really brought about read-only mode; otherwise the checks below
        // would not be testing it.
        QVERIFY(o.okno->UstawieniaModel().Wartosc().TylkoOdczyt);
        QVERIFY(!o.okno->Akcje().acImportujPrzepisy->isEnabled());
        QVERIFY(!o.okno->Akcje().acImportujZAdresu->isEnabled());
        const QString plik =
            o.Plik(QStringLiteral("a.html"), Strona(QStringLiteral("Nowy"), QStringLiteral("a")));
        const int zupy = o.Wezel(QStringLiteral("Zupy"), WezelKategoria);
        QVERIFY(!o.Przeciagnij({plik}, o.Punkt(zupy)));
        bool zapytano = false;
        o.import().UstawWyborPlikow([&](QWidget*) {
            zapytano = true;
            return QStringList{plik};
        });
        o.okno->Akcje().acImportujPrzepisy->trigger();
        // A disabled action ignores trigger(), so the line above cannot reach the command. Calling
        // it directly checks that it refuses by itself, before asking for files.
        o.import().acImportujPrzepisyExecute();
        QVERIFY(!zapytano);
        // The lowest entry point must refuse too and report it with false, as drops and other
        // callers do not go through the actions.
        QVERIFY(!o.import().Importuj({plik}, zupy));
        QVERIFY(!QFileInfo::exists(o.przepisy + QStringLiteral("Zupy/Nowy.txt")));
    }

    // Both commands stand in the tree's context menu and on its toolbar.
    void AkcjeWMenuIPasku() {
        Okno o;
        auto* menu = o.okno->findChild<QMenu*>(QStringLiteral("PopupDrzewo"));
        QVERIFY(menu->actions().contains(o.okno->Akcje().acImportujPrzepisy));
        QVERIFY(menu->actions().contains(o.okno->Akcje().acImportujZAdresu));
        auto* pasek = o.okno->findChild<QWidget*>(QStringLiteral("tbLewy"));
        // The buttons are found by "btn" followed by the action's name, so renaming an action
        // breaks this lookup.
        for (const char* nazwa : {"btnacImportujPrzepisy", "btnacImportujZAdresu"}) {
            auto* przycisk = pasek->findChild<QWidget*>(QString::fromLatin1(nazwa));
            QVERIFY2(przycisk, nazwa);
            // accessibleName() returns only a name set explicitly; a button's text or tooltip
            // would not satisfy this.
            QVERIFY2(!przycisk->accessibleName().isEmpty(), nazwa);
        }
    }

    // The address dialog's OK waits for a web address; the field is named by its label.
    void DialogAdresu_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("ok");
        QTest::newRow("pusty") << QString() << false;
        // A scheme with no host after it is not yet an address.
        QTest::newRow("sam schemat") << QStringLiteral("https://") << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://example.com/przepis") << false;
        QTest::newRow("plik") << QStringLiteral("/home/ala/przepis.html") << false;
        QTest::newRow("https ze spacjami")
            << QStringLiteral("  https://example.com/przepis  ") << true;
        // The scheme's letter case must not matter, and a host without a path is enough.
        QTest::newRow("http") << QStringLiteral("HTTP://example.com") << true;
    }
    // Inside this class the slot's name hides the dialog class of the same name, so the dialog is
    // declared with a leading ::.
    void DialogAdresu() {
        QFETCH(QString, tekst);
        QFETCH(bool, ok);
        ::DialogAdresu dialog;
        QCOMPARE(Kontrolka<QLineEdit>(dialog, "EditAdres")->accessibleName(),
                 QStringLiteral("Adres strony z przepisem"));
        Kontrolka<QLineEdit>(dialog, "EditAdres")->setText(tekst);
        // The button follows the text as it changes, so its state is right immediately after
        // setText, with no events to process.
        QCOMPARE(Kontrolka<QPushButton>(dialog, "BtnOK")->isEnabled(), ok);
        // Surrounding spaces are dropped whether or not the address is acceptable.
        QCOMPARE(dialog.Adres(), tekst.trimmed());
    }

    // Dropped on the empty space below the nodes: the top level.
    void UpuszczenieNaPustePole() {
        Okno o;
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        const QString plik =
            o.Plik(QStringLiteral("a.html"), Strona(QStringLiteral("Luzny"), QStringLiteral("a")));
        const QPoint puste(60, o.widok().viewport()->height() - 5);
        // Makes sure that the point really misses every node. If the rows ever filled the view,
        // the test would fail here instead of quietly dropping on a recipe.
        QCOMPARE(o.widok().WezelPod(puste), -1);
        QSignalSpy koniec(&o.import(), &ImportDoDrzewa::Zakonczono);
        o.Upusc({plik}, puste);
        QVERIFY(o.CzekajNaKoniec(koniec));
        QVERIFY(QFileInfo::exists(o.przepisy + QStringLiteral("Luzny.txt")));
        QCOMPARE(o.Wybrany(), QStringLiteral("Luzny"));
    }

    // The count takes the Polish plural form.
    void Podsumowanie_data() {
        // Numbers ending in 2 to 4 take "przepisy", except those ending in 12 to 14: 22 does,
        // while 12 and 114 take "przepisów". Only 1 itself is singular, so 21 also takes
        // "przepisów".
        QTest::addColumn<int>("ile");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("0") << 0 << QString::fromUtf16(u"Nie zaimportowano żadnego przepisu.");
        QTest::newRow("1") << 1 << QStringLiteral("Zaimportowano 1 przepis.");
        QTest::newRow("2") << 2 << QStringLiteral("Zaimportowano 2 przepisy.");
        QTest::newRow("4") << 4 << QStringLiteral("Zaimportowano 4 przepisy.");
        QTest::newRow("5") << 5 << QString::fromUtf16(u"Zaimportowano 5 przepisów.");
        QTest::newRow("12") << 12 << QString::fromUtf16(u"Zaimportowano 12 przepisów.");
        QTest::newRow("21") << 21 << QString::fromUtf16(u"Zaimportowano 21 przepisów.");
        QTest::newRow("22") << 22 << QStringLiteral("Zaimportowano 22 przepisy.");
        QTest::newRow("114") << 114 << QString::fromUtf16(u"Zaimportowano 114 przepisów.");
    }
    void Podsumowanie() {
        QFETCH(int, ile);
        QFETCH(QString, tekst);
        WynikImportu w;
        // The number comes from the length of the key list, so the keys' content is irrelevant;
        // row 5 simply gets "0" to "4".
        for (int i = 0; i < ile; ++i)
            w.Klucze << QString::number(i);
        // With no file left out and false as the second argument, the summary is the bare
        // sentence, so the whole text can be compared.
        QCOMPARE(ImportDoDrzewa::Podsumowanie(w, false), tekst);
    }
};

// QTEST_MAIN creates the application object that the widgets need. The .moc include below it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestImportDrzewa)
#include "tst_import_drzewa.moc"
