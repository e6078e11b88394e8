/*
 * Shows real Qt message boxes through Komunikat and KomunikatPrzyciski and compares title, text,
 * icon, buttons and the returned code. Those calls block until the box closes, so each case first
 * queues a zero-delay timer whose callback runs inside the box's own event loop, reads the box and
 * answers it. One display object, registered before the first case and taken out after the last,
 * serves them all.
 */
#include "dialogi/WyswietlaczKomunikatowQt.h"
#include "teksty/Komunikaty.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// Drives the real message box: what a person sees and what Enter and Escape answer.
class TestKomunikatyQt : public QObject {
    Q_OBJECT

    struct Widok {
        // The fields keep these defaults when the callback finds no message box, so the
        // comparisons then fail on empty values.
        QString tytul;
        QString tekst;
        QMessageBox::Icon ikona = QMessageBox::NoIcon;
        QStringList przyciski;
        QString domyslny;
    };

    // Shows the message and, once it is up, records it and answers with a key.
    static int Pokaz(const std::function<int()>& wywolanie, Qt::Key klawisz, Widok& widok) {
        // Queue the timer before calling wywolanie(): that call returns only after the box is
        // closed. Capturing widok by reference works because the caller's object outlives the
        // blocking call.
        QTimer::singleShot(0, [&widok, klawisz] {
            auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!okno)
                return;
            widok.tytul = okno->windowTitle();
            widok.tekst = okno->text();
            widok.ikona = okno->icon();
            for (QAbstractButton* b : okno->buttons())
                widok.przyciski.append(b->text());
            if (okno->defaultButton())
                widok.domyslny = okno->defaultButton()->text();
            // The key goes last because it closes the box; everything worth recording has been
            // read by then.
            QTest::keyClick(okno, klawisz);
        });
        return wywolanie();
    }

private Q_SLOTS:
    void initTestCase() { UstawWyswietlaczKomunikatow(&wyswietlacz_); }
    // Unregistered while wyswietlacz_ still exists, so no pointer to a destroyed member stays
    // behind.
    void cleanupTestCase() { UstawWyswietlaczKomunikatow(nullptr); }

    void PytanieDomyslnieNie() {
        // Enter takes the default button and Escape the rejecting one; for a plain question both
        // must end in mrNo.
        for (Qt::Key klawisz : {Qt::Key_Return, Qt::Key_Escape}) {
            Widok w;
            const int wynik = Pokaz(
                [] { return Komunikat(rkPytanie, QStringLiteral("Zapisać zmiany?"), QString()); },
                klawisz, w);
            QCOMPARE(wynik, int(mrNo));
            // The call passed an empty title, so this caption comes from the message kind.
            QCOMPARE(w.tytul, QStringLiteral("Pytanie"));
            QCOMPARE(w.tekst, QStringLiteral("Zapisać zmiany?"));
            QCOMPARE(w.ikona, QMessageBox::Question);
            // The extra parentheses keep the preprocessor from splitting the braced list at its
            // comma.
            QCOMPARE(w.przyciski, (QStringList{QStringLiteral("Tak"), QStringLiteral("Nie")}));
            QCOMPARE(w.domyslny, QStringLiteral("Nie"));
        }
    }

    void OstrzezenieZListaTakNie() {
        Widok w;
        int wynik = Pokaz(
            [] {
                return KomunikatPrzyciski(rkOstrzezenie, QStringLiteral("Usunąć przepis?"),
                                          QStringLiteral("Pytanie"), {mrYes, mrNo});
            },
            Qt::Key_Return, w);
        // With an explicit list {mrYes, mrNo} Enter answers mrYes, unlike the plain question
        // above; Escape still answers mrNo.
        QCOMPARE(wynik, int(mrYes));
        QCOMPARE(w.ikona, QMessageBox::Warning);
        QCOMPARE(w.domyslny, QStringLiteral("Tak"));
        Widok w2;
        wynik = Pokaz(
            [] {
                return KomunikatPrzyciski(rkOstrzezenie, QStringLiteral("Usunąć przepis?"),
                                          QStringLiteral("Pytanie"), {mrYes, mrNo});
            },
            Qt::Key_Escape, w2);
        QCOMPARE(wynik, int(mrNo));
    }

    // "Tak / Nie / Anuluj": Escape and the title bar's close button both mean "Anuluj",
    // never "Nie", which would give something up.
    void TakNieAnulujEscapeToAnuluj() {
        const struct {
            const char* nazwa;
            bool zamknij;
        } przypadki[] = {{"Escape", false}, {"zamknięcie okna", true}};
        for (const auto& c : przypadki) {
            QString przyciski;
            // Pokaz can answer only with a key, so this case queues its own callback, which can
            // also close the window.
            QTimer::singleShot(0, [&przyciski, c] {
                auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!okno)
                    return;
                // Each label is followed by a slash, so three buttons give "Tak/Nie/Anuluj/"; one
                // string checks both the set and the order.
                for (QAbstractButton* b : okno->buttons())
                    przyciski += b->text() + QLatin1Char('/');
                if (c.zamknij)
                    okno->close();
                else
                    QTest::keyClick(okno, Qt::Key_Escape);
            });
            const int wynik = KomunikatPrzyciski(
                rkPytanie, QStringLiteral("Przepis został zmieniony. Czy chcesz zapisać zmiany?"),
                QStringLiteral("Pytanie"), {mrYes, mrNo, mrCancel});
            QVERIFY2(wynik == mrCancel, c.nazwa);
            QCOMPARE(przyciski, QStringLiteral("Tak/Nie/Anuluj/"));
        }
    }

    void BladZJednymPrzyciskiem() {
        for (Qt::Key klawisz : {Qt::Key_Return, Qt::Key_Escape}) {
            Widok w;
            const int wynik = Pokaz(
                [] {
                    return Komunikat(rkBlad, QStringLiteral("Nie udało się skopiować obrazka."),
                                     QStringLiteral("Błąd!"));
                },
                klawisz, w);
            // With a single button Escape has nothing else to choose, so both keys return mrOk.
            QCOMPARE(wynik, int(mrOk));
            QCOMPARE(w.tytul, QStringLiteral("Błąd!"));
            QCOMPARE(w.ikona, QMessageBox::Critical);
            QCOMPARE(w.przyciski, QStringList{QStringLiteral("OK")});
        }
    }

    void ObcyKodMaPodpisPlatformy() {
        Widok w;
        const int wynik = Pokaz(
            [] { return KomunikatPrzyciski(rkInfo, QStringLiteral("?"), QString(), {mrAbort}); },
            Qt::Key_Escape, w);
        // The label of mrAbort is checked only for not being empty, as its wording is left to the
        // platform.
        QCOMPARE(wynik, int(mrAbort));
        QCOMPARE(w.tytul, QStringLiteral("Info"));
        QCOMPARE(w.przyciski.size(), 1);
        QVERIFY(!w.przyciski[0].isEmpty());
    }

private:
    WyswietlaczKomunikatowQt wyswietlacz_;
};

// QTEST_MAIN creates the QApplication that widgets need; the .moc include must follow because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestKomunikatyQt)
#include "tst_komunikaty_qt.moc"
