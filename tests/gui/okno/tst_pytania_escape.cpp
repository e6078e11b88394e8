/*
 * Puts up the program's real message boxes over a small cookbook on disk and checks that
 * dismissing one changes nothing. Each case builds a fresh window, starts a timer that dismisses
 * whatever message box appears, then does one thing that raises a question: leaving an edited
 * recipe, or deleting something. The texts and buttons the timer collected are compared first,
 * then the window, the tree and the files. The timer has to run before the question is raised,
 * because a modal box can hold up the call that opened it.
 */
#include "dialogi/TFormInfo.h"
#include "OknoTestowe.h"
#include "dialogi/TFormNazwa.h"
#include "dialogi/WyswietlaczKomunikatowQt.h"
#include "czytanie/ObslugaCzytania.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "edytor/EdytorPrzepisu.h"
#include "okno/AkcjeGlowne.h"
#include "okno/TFormGlowny.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SesjaPrzepisu.h"
#include "ustawienia/FolderyDanych.h"

#include "FolderTestowy.h"
#include "OknoProgramu.h"
#include "PlikiTestowe.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Keys and the paths below the recipe folder are both built with this, so where the separator is
// '/' the first recipe is "Zupy/Pomidorowa".
const QChar S = QDir::separator();

RecipeData Przepis(const char* skladniki, int glowny = -1) {
    RecipeData d;
    d.Skladniki = QString::fromUtf8(skladniki);
    d.Tresc = QStringLiteral("Gotować.");
    d.GlownyId = glowny;
    return d;
}

// Every question the real message box puts up is answered the way a person leaves it
// without choosing: Escape, or the title bar's close button.
class OdpowiedzBezWyboru {
public:
    // The box is polled for, since the test's own code may be stuck inside the call that shows it
    // while timers still fire in the box's event loop. The timer goes on after the first answer,
    // so a second question is dismissed and recorded too, and shows up as an extra entry in
    // Teksty.
    explicit OdpowiedzBezWyboru(bool zamknij) {
        zegar_.setInterval(10);
        QObject::connect(&zegar_, &QTimer::timeout, [this, zamknij] {
            // The cast gives null both when nothing modal is open and when the modal widget is
            // some other dialog; a box not yet visible is left for a later tick.
            auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!okno || !okno->isVisible())
                return;
            // Text and buttons are read before the box is dismissed, as it may not outlive that.
            Teksty.append(okno->text());
            QStringList podpisy;
            for (QAbstractButton* b : okno->buttons())
                podpisy.append(b->text());
            // One entry for each box, its captions in the order buttons() gives them, such as
            // "Tak/Nie/Anuluj".
            Przyciski.append(podpisy.join(QLatin1Char('/')));
            if (zamknij)
                okno->close();
            else
                QTest::keyClick(okno, Qt::Key_Escape);
        });
        zegar_.start();
    }
    QStringList Teksty;
    QStringList Przyciski;

private:
    // Declared last, so it is destroyed first and cannot fire into lists that are already gone.
    QTimer zegar_;
};

} // namespace

// Escape or closing a question never goes on: nothing is dropped, overwritten or deleted,
// whichever question the program asks through its real message box.
class TestPytaniaEscape : public QObject {
    Q_OBJECT

    struct Okno {
        // Declaration order matters here: the platform is built before the window and outlives it,
        // and komunikaty exists before the constructor installs it.
        PlatformaTestowa p;
        WyswietlaczKomunikatowQt komunikaty;
        WyswietlaczKomunikatow* poprzedni;
        OknoProgramu okno;
        std::unique_ptr<TFormNazwa> formNazwa;
        std::unique_ptr<TFormInfo> formInfo;
        QString pomidorowa = QStringLiteral("Zupy") + S + QStringLiteral("Pomidorowa");
        QString rosol = QStringLiteral("Zupy") + S + QString::fromUtf16(u"Rosół");

        // Swaps in the real message display and keeps the one it replaces for the destructor to
        // put back. The cookbook holds two recipes and two categories, one of them empty, and the
        // later counts rely on that.
        Okno() : poprzedni(UstawWyswietlaczKomunikatow(&komunikaty)) {
            okno.Utworz();
            formNazwa = std::make_unique<TFormNazwa>(okno.get());
            formInfo = std::make_unique<TFormInfo>(okno.get());
            okno->UstawDialogi(formNazwa.get(), formInfo.get());
            QDir().mkpath(KsiazkaOkna().przepisy + QStringLiteral("Zupy"));
            QDir().mkpath(KsiazkaOkna().przepisy + QStringLiteral("Pusta"));
            ZapiszPrzepis(pomidorowa, Przepis("pomidory", 0), KsiazkaOkna().przepisy);
            ZapiszPrzepis(rosol, Przepis("kura"), KsiazkaOkna().przepisy);
            // The 0 in the name matches the GlownyId of 0 saved with Pomidorowa just above.
            ZapiszJpeg(KsiazkaOkna().przepisy + pomidorowa + QStringLiteral("_!picId!0.jpg"), 64, 48);
            okno->show();
            okno->activateWindow();
            // Key clicks and setFocus() in the cases need the window to be active.
            QVERIFY(QTest::qWaitForWindowActive(okno.get()));
        }
        ~Okno() {
            // The cases end with edits still unsaved; clearing the mark leaves nothing to ask
            // about while the window goes down, when no timer is left to answer.
            okno->Sesja().UstawZmieniony(false);
            // The dialogs were given the window on construction, so they go before it; the old
            // message display returns only once the window is gone.
            formInfo.reset();
            formNazwa.reset();
            okno.reset();
            UstawWyswietlaczKomunikatow(poprzedni);
        }
        KontrolerDrzewa& Drzewo() const { return okno->Drzewo(); }
        void Wybierz(const QString& klucz, int rodzaj) const {
            Drzewo().Wybierz(Drzewo().Model().Drzewo().ZnajdzSciezke(klucz, rodzaj));
        }
        QPlainTextEdit* Skladniki() const {
            return okno->findChild<QPlainTextEdit*>(QStringLiteral("Skladniki"));
        }
        // Pomidorowa open with an edit not yet saved.
        void Edytuj() const {
            // Selecting the recipe opens it; typing at the end turns "pomidory" into "pomidory i
            // bazylia", the text the test later looks for in the editor but not in the file.
            Wybierz(pomidorowa, WezelPrzepis);
            Skladniki()->setFocus();
            Skladniki()->moveCursor(QTextCursor::End);
            QTest::keyClicks(Skladniki(), QStringLiteral(" i bazylia"));
            QVERIFY(okno->Sesja().Zmieniony());
        }
        QString Wybrany() const {
            QString klucz;
            QString nazwa;
            Drzewo().KluczWybranego(klucz, nazwa);
            return klucz;
        }
    };

private Q_SLOTS:
    void EscapeNicNieTraci_data() {
        QTest::addColumn<bool>("zamknij");
        QTest::newRow("Escape") << false;
        QTest::newRow("zamknięcie pytania") << true;
    }

    // Each data row goes through seven windows: four ways of leaving an edited recipe, then three
    // deletions.
    void EscapeNicNieTraci() {
        QFETCH(bool, zamknij);
        const QString takNieAnuluj = QStringLiteral("Tak/Nie/Anuluj");
        const QString zmienione = QString::fromUtf16(u"Przepis został zmieniony. Czy chcesz zapisać zmiany?");

        // Unsaved edits, and how the user would leave them.
        const struct {
            const char* nazwa;
            std::function<void(Okno&)> odejdz;
        } odejscia[] = {
            {"zamknięcie okna (Ctrl+Q)", [](Okno& o) { QTest::keyClick(o.okno.get(), Qt::Key_Q, Qt::ControlModifier); }},
            {"inny przepis w drzewie",
             [](Okno& o) {
                 QWidget* drzewo = o.okno->findChild<QWidget*>(QStringLiteral("Drzewo"));
                 drzewo->setFocus();
                 // Down moves from Pomidorowa to Rosół, the next recipe in the same category.
                 QTest::keyClick(drzewo, Qt::Key_Down);
             }},
            {"szukanie",
             [](Okno& o) {
                 o.okno->findChild<QPushButton*>(QStringLiteral("BtnSzukaj"))->click();
             }},
            {"czytanie (F5)", [](Okno& o) { QTest::keyClick(o.okno.get(), Qt::Key_F5); }},
        };
        for (const auto& c : odejscia) {
            Okno o;
            o.Edytuj();
            // Made after the window, so it is destroyed before it and never polls during the
            // teardown.
            OdpowiedzBezWyboru odpowiedz(zamknij);
            c.odejdz(o);
            // Waits, because the question may come up only after the action has returned.
            QTRY_VERIFY2(!odpowiedz.Teksty.isEmpty(), c.nazwa);
            QVERIFY2(odpowiedz.Teksty == QStringList{zmienione}, qPrintable(odpowiedz.Teksty.join(QLatin1Char('|'))));
            QVERIFY2(odpowiedz.Przyciski == QStringList{takNieAnuluj}, c.nazwa);
            // The user stays where they were, with the edits, and the file is untouched.
            QVERIFY2(o.okno->isVisible(), c.nazwa);
            QVERIFY2(!o.okno->Czytanie().Czytanie(), c.nazwa);
            // Retried, since the selection may already have moved to the other recipe and need a
            // moment to come back.
            QTRY_VERIFY2(o.Wybrany() == o.pomidorowa, c.nazwa);
            QVERIFY2(odpowiedz.Teksty.size() == 1, c.nazwa); // asked once, not again
            QVERIFY2(o.okno->Sesja().Zmieniony(), c.nazwa);
            QVERIFY2(o.Skladniki()->toPlainText() == QStringLiteral("pomidory i bazylia"), c.nazwa);
            // Read back from disk: the file must still say "pomidory", without the typed addition.
            QVERIFY2(WczytajPrzepis(o.pomidorowa, false, KsiazkaOkna().przepisy).Dane.Skladniki == QStringLiteral("pomidory"),
                     c.nazwa);
            QVERIFY2(o.Drzewo().Model().LiczbaPrzepisow() == 2, c.nazwa);
        }

        // Questions before something is deleted: the file or folder stays.
        const struct {
            const char* nazwa;
            std::function<void(Okno&)> usun;
            QString pytanie;
            QString plik; // below the recipe folder
        } usuniecia[] = {
            {"usunięcie przepisu (Del)",
             [](Okno& o) {
                 o.Wybierz(o.rosol, WezelPrzepis);
                 QWidget* drzewo = o.okno->findChild<QWidget*>(QStringLiteral("Drzewo"));
                 drzewo->setFocus();
                 QTest::keyClick(drzewo, Qt::Key_Delete);
             },
             QString::fromUtf16(u"Czy usunąć wybrany przepis? Usunięcie jest nieodwracalne!"),
             QStringLiteral("Zupy") + S + QString::fromUtf16(u"Rosół.txt")},
            {"usunięcie kategorii (Del)",
             [](Okno& o) {
                 // The empty category is the one deleted, so no recipe is involved.
                 o.Wybierz(QStringLiteral("Pusta"), WezelKategoria);
                 QWidget* drzewo = o.okno->findChild<QWidget*>(QStringLiteral("Drzewo"));
                 drzewo->setFocus();
                 QTest::keyClick(drzewo, Qt::Key_Delete);
             },
             QString::fromUtf16(u"Czy usunąć wybraną kategorię? Usunięcie jest nieodwracalne!"),
             QStringLiteral("Pusta")},
            {"usunięcie obrazka",
             [](Okno& o) {
                 o.Wybierz(o.pomidorowa, WezelPrzepis);
                 o.okno->Akcje().acUsunObrazek->trigger();
             },
             QString::fromUtf16(u"Czy usunąć wybrane zdjęcie tego przepisu? Usunięcie jest "
                                u"nieodwracalne!"),
             QStringLiteral("Zupy") + S + QStringLiteral("Pomidorowa_!picId!0.jpg")},
        };
        for (const auto& c : usuniecia) {
            Okno o;
            OdpowiedzBezWyboru odpowiedz(zamknij);
            c.usun(o);
            QTRY_VERIFY2(!odpowiedz.Teksty.isEmpty(), c.nazwa);
            QVERIFY2(odpowiedz.Teksty == QStringList{c.pytanie}, c.nazwa);
            // These questions offer no "Anuluj", so Escape and closing must not count as "Tak".
            QVERIFY2(odpowiedz.Przyciski == QStringList{QStringLiteral("Tak/Nie")}, c.nazwa);
            // QFile::exists() is true for folders as well, so the same check covers the category.
            QVERIFY2(QFile::exists(KsiazkaOkna().przepisy + c.plik), c.nazwa);
            QVERIFY2(o.Drzewo().Model().LiczbaPrzepisow() == 2, c.nazwa);
            QVERIFY2(o.Drzewo().Model().LiczbaKategorii() == 2, c.nazwa);
        }
    }
};

// Supplies main() with a QApplication; the .moc include is needed because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(TestPytaniaEscape)
#include "tst_pytania_escape.moc"
