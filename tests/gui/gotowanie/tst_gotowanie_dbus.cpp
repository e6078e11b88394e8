/*
 * Runs the cooking mode against a separate service process on the session bus and checks what
 * reached it. Usluga starts the process and collects the lines it prints; the test presses keys in
 * the real window and waits for the matching line. The order of the slots matters: the first needs
 * a bus on which the process has not been started yet, the second starts it.
 */
#include "UslugiPulpitu.h"
#include "OknoTestowe.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "gotowanie/OknoGotowania.h"
#include "gotowanie/TrybGotowania.h"
#include "okno/TFormGlowny.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "ustawienia/FolderyDanych.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "OknoProgramu.h"
#include "OknoTestowe.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// The stand-in services, started on the test's session bus; what they were called with.
class Usluga {
public:
    // True only once the service has reported its names registered. A program that does not start,
    // or that prints an error line instead, ends in false after the ten seconds of Czekaj.
    bool Uruchom() {
        proces_.setProgram(QStringLiteral(TP_USLUGA_PULPITU));
        // Only the error channel is passed on; standard output stays on the pipe, where Czekaj
        // reads it.
        proces_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proces_.start();
        return Czekaj(QStringLiteral("gotowa"));
    }
    // The service sits in an event loop and would not end by itself; waiting lets it finish before
    // the QProcess is destroyed.
    ~Usluga() {
        proces_.kill();
        proces_.waitForFinished();
    }
    // Waits for a line that starts so; true when it came.
    bool Czekaj(const QString& poczatek) {
        // qWaitFor keeps events running, so the window's timers go on while the line is awaited.
        return QTest::qWaitFor(
            [&] {
                // Lines are added and never removed, so one that arrived during an earlier wait is
                // still found.
                while (proces_.canReadLine())
                    wiersze_ << QString::fromUtf8(proces_.readLine()).trimmed();
                for (const QString& w : wiersze_)
                    if (w.startsWith(poczatek))
                        return true;
                return false;
            },
            10000);
    }
    // Gives the first match. The prefix "Inhibit" does not catch "UnInhibit 41", since that line
    // starts differently.
    QString Wiersz(const QString& poczatek) const {
        for (const QString& w : wiersze_)
            if (w.startsWith(poczatek))
                return w;
        return {};
    }

private:
    QProcess proces_;
    QStringList wiersze_;
};

} // namespace

// The cooking mode and the desktop's real services over a session bus (ctest runs this
// under dbus-run-session): the screen held and released, the notice at a timer's end.
class TestGotowanieDBus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // A skip here skips every slot of the class.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("bez magistrali sesji (uruchamiane przez dbus-run-session)");
    }

    // Before the services are there nobody answers, and the mode says so.
    void BezUslugNicNieOdpowiada() {
        const std::unique_ptr<UslugiPulpitu> u = UslugiPulpituSystemowe();
        QVERIFY(!u->WstrzymajWygaszanie(QStringLiteral("test")).has_value());
    }

    void WstrzymaniePowiadomienieZwolnienie() {
        // Declared before the window, so it is destroyed after it and is still there while the
        // window goes.
        Usluga usluga;
        QVERIFY(usluga.Uruchom());
        OknoNaKsiazce ksiazka;
        ksiazka.Utworz();
        TFormGlowny& okno = *ksiazka.okno;
        QDir().mkpath(KsiazkaOkna().przepisy + QStringLiteral("Zupy"));
        RecipeData dane;
        dane.Skladniki = T(u"1 l wody");
        // The step names one second, which keeps the wait for the timer's notice short.
        dane.Tresc = T(u"Zagotować wodę, gotować 1 sekundę.\r\nPodać.");
        QVERIFY(ZapiszPrzepis(QStringLiteral("Zupy/Woda"), dane, KsiazkaOkna().przepisy));
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        KontrolerDrzewa& d = okno.Drzewo();
        d.Wybierz(d.Model().Drzewo().ZnajdzSciezke(QStringLiteral("Zupy/Woda"), WezelPrzepis));

        QTest::keyClick(&okno, Qt::Key_F9);
        OknoGotowania* widok = okno.Gotowanie().Widok();
        QVERIFY(widok);
        QVERIFY(usluga.Czekaj(QStringLiteral("Inhibit")));
        QCOMPARE(usluga.Wiersz(QStringLiteral("Inhibit")),
                 T(u"Inhibit Tarvel Przepisy|Tryb gotowania: przepis na ekranie"));
        QVERIFY(widok->findChild<QLabel*>(QStringLiteral("LbUwaga"))->isHidden());

        QVERIFY(QTest::qWaitForWindowActive(widok));
        QTest::keyClick(widok, Qt::Key_T);
        QVERIFY(usluga.Czekaj(QStringLiteral("Notify")));
        // The fields are program, title, text and category, in the order the service prints them.
        QCOMPARE(usluga.Wiersz(QStringLiteral("Notify")),
                 T(u"Notify Tarvel Przepisy|Czas minął: 1 sekundę|Woda, krok 1|alarm"));

        QTest::keyClick(widok, Qt::Key_Escape);
        QVERIFY(!okno.Gotowanie().Wlaczony());
        QVERIFY(usluga.Czekaj(QStringLiteral("UnInhibit")));
        // The service counts up from 40, so 41 shows that the mode gave back the very cookie it
        // was handed.
        QCOMPARE(usluga.Wiersz(QStringLiteral("UnInhibit")), QStringLiteral("UnInhibit 41"));
    }
};

QTEST_MAIN(TestGotowanieDBus)
#include "tst_gotowanie_dbus.moc"
