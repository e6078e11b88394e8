/*
 * Drives the main window's search the way a user does: types a phrase, starts the search with
 * Enter or the button, then reads the tree, the status line, the panels and the selection. Each
 * test works on an Okno of its own, holding the same small cookbook, and compares the tree through
 * the text picture that ObrazDrzewa makes of it. The key press or click that starts a search
 * returns when the search is over, so the checks follow without waiting. The last test puts in a
 * slow search function to cancel it halfway.
 */
#include "czytanie/ObslugaCzytania.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "drzewo/WidokDrzewa.h"
#include "edytor/EdytorPrzepisu.h"
#include "okno/TFormGlowny.h"
#include "okno/Wyszukiwanie.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SesjaPrzepisu.h"
#include "przepisy/StraznikZmian.h"
#include "ustawienia/ModelUstawien.h"

#include "KomunikatyTestowe.h"
#include "OknoTestowe.h"

#include <QCheckBox>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <thread>

class TestSzukanieWOknie : public QObject {
    Q_OBJECT

private:
    struct Okno : OknoNaKsiazce {
        Okno() : OknoNaKsiazce(KsiazkaDoSzukania()) {}
        // The selected node's path, "/" between levels.
        QString Wybrany() const {
            // A negative index means that nothing is selected and gives an empty path.
            const KontrolerDrzewa& k = okno->Drzewo();
            return k.Wybrany() < 0 ? QString()
                                   : k.Drzewo().SciezkaWezla(k.Wybrany(), QLatin1Char('/'));
        }
        // The selected row lies within the tree's visible area.
        bool WybranyWidoczny() const {
            const KontrolerDrzewa& k = okno->Drzewo();
            // The rectangle of a row hidden in a closed category is not valid, which is why that
            // is tested first. The row has to fit completely: one cut off at the edge does not
            // count as visible.
            const QRect r = Drzewo()->visualRect(k.Model().Indeks(k.Wybrany()));
            return r.isValid() && Drzewo()->viewport()->rect().contains(r);
        }
        QString Status() const { return Znajdz<QLabel>("LabelStatus")->text(); }
        void Wpisz(const QString& fraza) const {
            QLineEdit* pole = Znajdz<QLineEdit>("EditSzukaj");
            // Clearing the field ends a search that is still in force, so a second Wpisz brings
            // the whole tree back before the new phrase is typed.
            pole->clear();
            // Typed a character at a time, Polish letters too (keyClicks knows only ASCII).
            for (const QChar z : fraza) {
                // The line edit inserts the event's text whatever the key code is. One QChar per
                // event is enough, since each Polish letter is a single UTF-16 unit.
                QKeyEvent wcisniety(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(z));
                QApplication::sendEvent(pole, &wcisniety);
            }
        }
    };

private Q_SLOTS:
    void EnterFiltrujeIRozwijaPokazWszystkieOddajeCalosc() {
        Okno o;
        QVERIFY(o.Wystawione);
        QTest::mouseClick(o.Znajdz<QPushButton>("BtnPokazWszystkie"), Qt::LeftButton);
        QCOMPARE(ObrazDrzewa(o.Drzewo()), ObrazKsiazkiDoSzukania());
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 4, kategorii: 4"));
        QCOMPARE(o.okno->Drzewo().LiczbaWszystkich(), 4);

        // ŁOSOŚ in the method, łosoś in a name and the ingredients: found either way.
        o.Wpisz(QStringLiteral("łosoś"));
        QTest::keyClick(o.Znajdz<QLineEdit>("EditSzukaj"), Qt::Key_Return);
        // In the picture two spaces make one level, "/+" ends an open category and "/" a closed
        // one. Here two recipes remain, Pstrąg and Łosoś z pieca, under two categories, Ryby and
        // Wędzone, which gives the counts 2 and 2 below.
        QCOMPARE(ObrazDrzewa(o.Drzewo()),
                 QStringLiteral("Ryby/+\n  Wędzone/+\n    Pstrąg\n  Łosoś z pieca\n"));
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 2, kategorii: 2"));
        QCOMPARE(o.okno->Drzewo().Fraza(), QStringLiteral("łosoś"));
        QVERIFY(!o.Znajdz<QWidget>("Progres")->isVisible());
        QVERIFY(!o.Znajdz<QWidget>("pnlDrzewoInfo")->isVisible());
        // An override cursor holds for the whole application, so one left behind by the search
        // would stay after it.
        QVERIFY(!QApplication::overrideCursor());
        // The search leaves the count of all recipes alone.
        QCOMPARE(o.okno->Drzewo().LiczbaWszystkich(), 4);

        // The button runs the same search.
        o.Wpisz(QStringLiteral("+dynia"));
        QTest::mouseClick(o.Znajdz<QPushButton>("BtnSzukaj"), Qt::LeftButton);
        QCOMPARE(ObrazDrzewa(o.Drzewo()), QStringLiteral("Zupy/+\n  Krem/+\n    Dyniowy\n"));

        // The whole tree again, the first hit still selected, so its categories stay open.
        QTest::mouseClick(o.Znajdz<QPushButton>("BtnPokazWszystkie"), Qt::LeftButton);
        // Ryby, opened by the first search, is closed again; only the path to the selected Dyniowy
        // is open.
        QCOMPARE(ObrazDrzewa(o.Drzewo()),
                 QString::fromUtf16(u"Ryby/\n  Wędzone/\n    Pstrąg\n  Łosoś z pieca\nZupy/+\n"
                                    u"  Krem/+\n    Dyniowy\n  Barszcz\n"));
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/Krem/Dyniowy"));
        // The button lifts the filter but leaves the typed text, so the field's text and the
        // tree's Fraza() can differ.
        QCOMPARE(o.Znajdz<QLineEdit>("EditSzukaj")->text(), QStringLiteral("+dynia"));
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 4, kategorii: 4"));
        QVERIFY(o.komunikaty.Pokazane.isEmpty());
    }

    // Typed without Polish letters, a phrase finds names and texts written with them; the
    // first recipe found is selected. Emptying the field brings the whole tree back with the
    // selected recipe still selected and in view.
    void BezPolskichZnakowICzyszczeniePola() {
        Okno o;
        QVERIFY(o.Wystawione);
        o.okno->resize(800, 300);
        // "losos" selects Pstrąg and not Łosoś z pieca, although the latter has the word in its
        // name: the first hit in tree order counts, and Wędzone stands before it.
        const struct {
            const char* fraza;
            const char16_t* drzewo;
            const char* wybrany;
        } szukane[] = {
            {"losos", u"Ryby/+\n  Wędzone/+\n    Pstrąg\n  Łosoś z pieca\n",
             "Ryby/Wędzone/Pstrąg"},
            {"PSTRAG", u"Ryby/+\n  Wędzone/+\n    Pstrąg\n", "Ryby/Wędzone/Pstrąg"},
            {"zmiksowac", u"Zupy/+\n  Krem/+\n    Dyniowy\n", "Zupy/Krem/Dyniowy"},
        };
        for (const auto& p : szukane) {
            o.Wpisz(QString::fromUtf8(p.fraza));
            QTest::keyClick(o.Znajdz<QLineEdit>("EditSzukaj"), Qt::Key_Return);
            QCOMPARE(ObrazDrzewa(o.Drzewo()), QString::fromUtf16(p.drzewo));
            QCOMPARE(o.Wybrany(), QString::fromUtf8(p.wybrany));
            QVERIFY(o.Znajdz<QWidget>("pnlPrawyPrzepis")->isVisible());
        }

        o.Wpisz(QStringLiteral("losos"));
        QTest::keyClick(o.Znajdz<QLineEdit>("EditSzukaj"), Qt::Key_Return);
        KontrolerDrzewa& k = o.okno->Drzewo();
        // Picks the second hit, because the first is selected by the search itself and could not
        // show that the user's own choice survives.
        k.Wybierz(k.Drzewo().ZnajdzSciezke(QStringLiteral("Ryby/Łosoś z pieca"), WezelPrzepis));
        // The field's clear button empties it as clear() does.
        o.Znajdz<QLineEdit>("EditSzukaj")->clear();
        QVERIFY(k.Fraza().isEmpty());
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 4, kategorii: 4"));
        QVERIFY(ObrazDrzewa(o.Drzewo()).contains(QStringLiteral("Zupy/")));
        QCOMPARE(o.Wybrany(), QStringLiteral("Ryby/Łosoś z pieca"));
        QVERIFY(o.WybranyWidoczny());
        // The session keeps the path with the platform's separators, while the tree is asked with
        // "/", hence the conversion.
        QCOMPARE(o.okno->Sesja().SciezkaPrzepisu(),
                 QDir::toNativeSeparators(QStringLiteral("Ryby/Łosoś z pieca")));

        // Emptying the field of the whole tree changes nothing.
        k.Wybierz(k.Drzewo().ZnajdzSciezke(QStringLiteral("Zupy/Barszcz"), WezelPrzepis));
        const QString przed = ObrazDrzewa(o.Drzewo());
        // Without Enter the "x" starts no search, so clearing it must neither rebuild the tree nor
        // close or open a category.
        o.Wpisz(QStringLiteral("x"));
        o.Znajdz<QLineEdit>("EditSzukaj")->clear();
        QCOMPARE(ObrazDrzewa(o.Drzewo()), przed);
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/Barszcz"));
        QVERIFY(o.komunikaty.Pokazane.isEmpty());
    }

    void BrakWynikowPokazujeFraze() {
        Okno o;
        QVERIFY(o.Wystawione);
        QTest::mouseClick(o.Znajdz<QPushButton>("BtnPokazWszystkie"), Qt::LeftButton);
        o.Znajdz<QCheckBox>("ChWNazwach")->setChecked(false);
        // Three spaces are a phrase like any other: they are not trimmed and appear unchanged in
        // the panel's text. Key_Enter is the keypad's key, which has to work like Key_Return in
        // the other tests.
        o.Wpisz(QStringLiteral("   "));
        QTest::keyClick(o.Znajdz<QLineEdit>("EditSzukaj"), Qt::Key_Enter);
        QCOMPARE(o.Drzewo()->model()->rowCount(), 0);
        QVERIFY(o.Znajdz<QWidget>("pnlDrzewoInfo")->isVisible());
        QCOMPARE(o.Znajdz<QLabel>("LbDrzewoInfo")->text(),
                 QStringLiteral("Szukano frazy: \n   \n\nBrak wyników wyszukiwania"));
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 0, kategorii: 0"));
        QVERIFY(o.Znajdz<QWidget>("pnlPrawyPuste")->isVisible());
    }

    void NajpierwPytanieOZapis() {
        Okno o;
        QVERIFY(o.Wystawione);
        o.okno->Edytor().OtworzPrzepis(
            QDir::toNativeSeparators(QStringLiteral("Ryby/Łosoś z pieca")));
        // Marks the recipe as changed without touching its text, which is enough to bring up the
        // question.
        o.okno->Sesja().UstawZmieniony(true);
        QVERIFY(o.okno->Sesja().Zmieniony());
        // The answer has to be waiting before Enter is pressed, since the question is asked and
        // answered within that key press. After mrNo the search goes on.
        o.komunikaty.Odpowiedzi = {mrNo};
        o.Wpisz(QStringLiteral("barszcz"));
        QTest::keyClick(o.Znajdz<QLineEdit>("EditSzukaj"), Qt::Key_Return);
        QCOMPARE(o.komunikaty.Pokazane.size(), 1);
        QCOMPARE(o.komunikaty.Pokazane[0].Rodzaj, rkPytanie);
        QCOMPARE(ObrazDrzewa(o.Drzewo()), QStringLiteral("Zupy/+\n  Barszcz\n"));
    }

    // A long search: the window goes on (timers run, the bar moves), Escape cancels and the
    // tree stays as it was.
    void EscapePrzerywaDlugieSzukanie() {
        Okno o;
        QVERIFY(o.Wystawione);
        QTest::mouseClick(o.Znajdz<QPushButton>("BtnPokazWszystkie"), Qt::LeftButton);
        const QString przed = ObrazDrzewa(o.Drzewo());
        o.okno->Drzewo().UstawLiczbeWszystkich(1000);
        o.okno->findChild<Wyszukiwanie*>(QStringLiteral("Wyszukiwanie"))
            ->UstawFunkcjeSzukania(
                [](const QString&, const ZapytanieSzukania&, const OpcjeSzukania& opcje) {
                    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                    for (int n = 1; std::chrono::steady_clock::now() < koniec; ++n) {
                        if (!opcje.Postep(n))
                            return WynikSzukania{{}, 0, 0, true, {}};
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    }
                    return WynikSzukania{};
                });
        auto* pasek = o.Znajdz<QProgressBar>("Progres");
        int widzianych = 0;
        QTimer patrzy;
        connect(&patrzy, &QTimer::timeout, &patrzy, [&] {
            // The counter rises only on a tick that finds the bar visible and at 40 or more. The
            // first such tick sees 0 and goes on; another would make it 2 and fail the comparison
            // with 1, so the bar must be gone by the next tick.
            if (!pasek->isVisible() || pasek->value() < 40 || widzianych++ > 0)
                return;
            // The bar moves in steps of 20, so it may stand at 40 or 60 but not at 41.
            QVERIFY(pasek->value() % 20 == 0);
            QCOMPARE(pasek->maximum(), 1000);
            QVERIFY(QApplication::overrideCursor());
            QTest::keyClick(o.Znajdz<QLineEdit>("EditSzukaj"), Qt::Key_Escape);
        });
        // Has to start before Enter: that key press does not return until the search ends, and the
        // Escape is sent from inside it.
        patrzy.start(10);
        o.Wpisz(QStringLiteral("łosoś"));
        QElapsedTimer czas;
        czas.start();
        QTest::keyClick(o.Znajdz<QLineEdit>("EditSzukaj"), Qt::Key_Return);
        patrzy.stop();
        QCOMPARE(widzianych, 1);
        QVERIFY(czas.elapsed() < 15000);
        QCOMPARE(ObrazDrzewa(o.Drzewo()), przed);
        QVERIFY(!pasek->isVisible());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 4, kategorii: 4"));
        // A cancelled search leaves no phrase behind, so the tree does not count as filtered.
        QVERIFY(o.okno->Drzewo().Fraza().isEmpty());
    }
};

QTEST_MAIN(TestSzukanieWOknie)
#include "tst_szukanie_okno.moc"
