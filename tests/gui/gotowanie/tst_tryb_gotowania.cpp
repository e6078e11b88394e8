/*
 * Drives the cooking mode by key presses in the real main window while a recorder takes the
 * desktop's place. Each slot builds its own Ksiazka, which writes a three-step recipe, installs
 * the recorder, shows the window and selects the recipe; the slot checks Gotowa and then calls
 * Otworz before it sends keys to the cooking window. Labels are found by object name. ZapisPulpitu
 * is shared between the slot and the recorder: it keeps the calls in order and holds the answer to
 * the request to keep the screen on.
 */
#include "UslugiPulpitu.h"
#include "OknoTestowe.h"
#include "czytanie/ObslugaCzytania.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "gotowanie/Minutniki.h"
#include "gotowanie/OknoGotowania.h"
#include "gotowanie/PasekMinutnikow.h"
#include "gotowanie/TrybGotowania.h"
#include "kontrolki/NazwyDostepnosci.h"
#include "okno/TFormGlowny.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "ustawienia/FolderyDanych.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "OknoProgramu.h"
#include "OknoTestowe.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// An unreadable file gives a marker text, so a missing file is not taken for an empty one.
QByteArray Bajty(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak pliku>");
}

// What the desktop was asked, in order.
struct ZapisPulpitu {
    QStringList Wywolania;
    // The cookie handed out for a hold; an empty value plays a desktop where nobody answers.
    std::optional<quint32> Odpowiedz = 7;
};

// The object itself is moved into the cooking mode, so the calls are kept in a shared record that
// the slot can still read.
class UslugiTestowe : public UslugiPulpitu {
public:
    explicit UslugiTestowe(std::shared_ptr<ZapisPulpitu> zapis) : zapis_(std::move(zapis)) {}
    std::optional<quint32> WstrzymajWygaszanie(const QString& powod) override {
        zapis_->Wywolania << QStringLiteral("Inhibit ") + powod;
        // Read at the time of the call, so a slot may change the answer after the recorder is
        // installed.
        return zapis_->Odpowiedz;
    }
    void PrzywrocWygaszanie(quint32 c) override {
        zapis_->Wywolania << QStringLiteral("UnInhibit %1").arg(c);
    }
    bool Powiadom(const QString& tytul, const QString& tresc) override {
        zapis_->Wywolania << QStringLiteral("Notify ") + tytul + QStringLiteral(" | ") + tresc;
        return true;
    }

private:
    std::shared_ptr<ZapisPulpitu> zapis_;
};

const QString Krem = QStringLiteral("Zupy/Krem");

} // namespace

// The cooking mode through the real window: F9 on the selected recipe, the keys, a timer
// from the step's text counting to its end, the desktop asked to keep the screen on.
class TestTrybGotowania : public QObject {
    Q_OBJECT

private:
    struct Ksiazka : OknoNaKsiazce {
        std::shared_ptr<ZapisPulpitu> pulpit = std::make_shared<ZapisPulpitu>();
        QByteArray bajty;
        // A failed QVERIFY in the constructor would leave only the constructor and the slot would
        // run on, so the outcomes are gathered here for the slot to check.
        bool Gotowa = false;

        Ksiazka() {
            // The window sets the data folders; the tree is read when it shows.
            Utworz();
            QDir().mkpath(KsiazkaOkna().przepisy + QStringLiteral("Zupy"));
            RecipeData dane;
            dane.IlePorcji = QStringLiteral("4 porcje");
            // Three ingredients under one heading; the heading gets no tick box, so the full list
            // later counts 3.
            dane.Skladniki = T(u"==Zupa==\r\n*2 cebule\r\n*500 g dyni\r\n*Masło: 20 g");
            // The steps name the ingredients in other grammatical forms: "maśle" has to find
            // "Masło" and "dynię" has to find "dyni". Step 2 gives a timer short enough to wait
            // for, step 3 one that is still running when the window closes.
            dane.Tresc = T(u"1. Cebule zeszklić na maśle.\r\n"
                           u"2. Dodać dynię i gotować 2 sekundy.\r\n"
                           u"3. Zmiksować, gotować jeszcze 20 minut i podać.");
            const bool zapisany = static_cast<bool>(ZapiszPrzepis(Krem, dane, KsiazkaOkna().przepisy));
            // Taken right after the save, to show at the end that cooking left the file as it was.
            bajty = Bajty(KsiazkaOkna().przepisy + Krem + QStringLiteral(".txt"));
            // Installed before F9, so the first request for the screen already reaches the
            // recorder.
            okno->Gotowanie().UstawUslugi(std::make_unique<UslugiTestowe>(pulpit));
            okno->resize(900, 600);
            okno->show();
            const bool wystawione = QTest::qWaitForWindowExposed(okno.get());
            KontrolerDrzewa& d = okno->Drzewo();
            // Possible only after the window is shown, since the tree has no recipe to select
            // before it is read.
            d.Wybierz(d.Model().Drzewo().ZnajdzSciezke(Krem, WezelPrzepis));
            Gotowa = zapisany && wystawione && d.RodzajWybranego() == WezelPrzepis;
        }
        OknoGotowania* Widok() const { return okno->Gotowanie().Widok(); }
        // Gives nullptr when the mode is closed or the name is not found; Tekst turns that into
        // "<brak>", so a comparison fails instead of crashing.
        template <typename Rodzaj = QLabel> Rodzaj* W(const char* nazwa) const {
            return Widok() ? Widok()->findChild<Rodzaj*>(QString::fromLatin1(nazwa)) : nullptr;
        }
        QString Tekst(const char* nazwa) const {
            QLabel* l = W(nazwa);
            return l ? l->text() : QStringLiteral("<brak>");
        }
        // F9 goes to the main window, and true means the cooking window exists and is active,
        // ready for Klawisz.
        bool Otworz() {
            QTest::keyClick(okno.get(), Qt::Key_F9);
            return Widok() && QTest::qWaitForWindowActive(Widok());
        }
        // Needs an open cooking window: Widok() is passed on without a check.
        void Klawisz(Qt::Key k) { QTest::keyClick(Widok(), k); }
    };

private Q_SLOTS:
    void F9KlawiszeIMinutnikDoKonca() {
        Ksiazka k;
        QVERIFY(k.Gotowa);
        QAction* akcja = k.okno->findChild<QAction*>(QStringLiteral("acTrybGotowania"));
        QVERIFY(akcja && akcja->isEnabled());
        QCOMPARE(akcja->shortcut(), QKeySequence(Qt::Key_F9));
        // The reading bar offers it.
        QVERIFY(k.okno->findChild<QWidget*>(QStringLiteral("btnacTrybGotowania")));

        QVERIFY(k.Otworz());
        // Opening the cooking mode also turns reading on in the main window.
        QVERIFY(k.okno->Czytanie().Czytanie());
        QVERIFY(k.Widok()->isFullScreen());
        QCOMPARE(k.pulpit->Wywolania, QStringList({T(u"Inhibit Tryb gotowania: przepis na ekranie")}));
        QCOMPARE(k.Tekst("LbPrzepis"), QStringLiteral("Krem"));
        QCOMPARE(k.Tekst("LbPostep"), QStringLiteral("Krok 1 z 3"));
        // The "1." typed in the recipe is not part of the step's text.
        QVERIFY(k.Tekst("LbKrok").startsWith(T(u"Cebule zeszklić na maśle.")));
        QCOMPARE(k.Tekst("LbNastepny"), T(u"Następnie: Dodać dynię i gotować 2 sekundy."));
        // Only what step 1 mentions is listed; the pumpkin waits for step 2.
        QCOMPARE(k.Tekst("LbSkladnikiKroku"), T(u"• 2 cebule\n• Masło: 20 g"));
        QVERIFY(k.W("LbSekcja")->isHidden());
        // The step is said to a screen reader with its place.
        QCOMPARE(k.W("LbKrok")->accessibleName(), QStringLiteral("Krok 1 z 3"));

        // Each row starts where the one before ended, the first from step 1. Right on step 3 and
        // PageUp on step 1 stay put, which covers both ends. The last row must end on step 2,
        // because the checks after the loop read that step.
        const struct {
            Qt::Key klawisz;
            int krok;
        } ruchy[] = {{Qt::Key_Right, 2}, {Qt::Key_Space, 3}, {Qt::Key_Right, 3},
                     {Qt::Key_Left, 2},  {Qt::Key_Home, 1},  {Qt::Key_PageUp, 1},
                     {Qt::Key_End, 3},   {Qt::Key_PageUp, 2}, {Qt::Key_PageDown, 3},
                     {Qt::Key_Left, 2}};
        for (const auto& r : ruchy) {
            k.Klawisz(r.klawisz);
            // Krok() counts from 0, the label from 1.
            QCOMPARE(k.Widok()->Krok() + 1, r.krok);
            QCOMPARE(k.Tekst("LbPostep"), QStringLiteral("Krok %1 z 3").arg(r.krok));
            QCOMPARE(k.W("LbKrok")->accessibleName(), QStringLiteral("Krok %1 z 3").arg(r.krok));
        }
        QCOMPARE(k.W("LbKrok")->accessibleDescription(), T(u"Dodać dynię i gotować 2 sekundy."));
        QCOMPARE(k.Tekst("LbSkladnikiKroku"), T(u"• 500 g dyni"));
        auto* przycisk = k.W<QPushButton>("BtnMinutnik");
        QVERIFY(przycisk);
        QCOMPARE(przycisk->text(), QStringLiteral("Minutnik 2 s"));

        // T starts the step's timer; it counts down in the strip and at zero says so.
        k.Klawisz(Qt::Key_T);
        // The reference is used again after Esc: the timers belong to the mode, not to the window
        // that shows them.
        Minutniki& m = k.okno->Gotowanie().Liczniki();
        QCOMPARE(m.Lista().size(), std::size_t(1));
        auto* pasek = k.Widok()->findChild<PasekMinutnikow*>();
        QVERIFY(pasek && pasek->isVisible());
        QLabel* opis = pasek->findChild<QLabel*>(QStringLiteral("LbMinutnik"));
        QVERIFY(opis);
        // The last digit is left open, as a second may have passed since the key: 0:02 and 0:01
        // both fit.
        QVERIFY2(opis->text().startsWith(T(u"Minutnik 2 s – 0:0")), qPrintable(opis->text()));
        QVERIFY(QTest::qWaitFor([opis] { return opis->text().startsWith(T(u"Czas minął")); }, 8000));
        QCOMPARE(opis->text(), T(u"Czas minął: 2 sekundy (krok 2)"));
        QCOMPARE(k.pulpit->Wywolania.last(), T(u"Notify Czas minął: 2 sekundy | Krem, krok 2"));
        QWidget* ramka = opis->parentWidget();
        // The flash is awaited rather than read once, because the property need not be set at the
        // moment the text changes.
        QVERIFY(QTest::qWaitFor([ramka] { return ramka->property("blysk").toBool(); }, 3000));

        // The whole list a key away, its ticks kept while the mode is open.
        k.Klawisz(Qt::Key_S);
        // The same three pointers are used after the list has been toggled and the step changed,
        // so the boxes must not be rebuilt meanwhile.
        const QList<QCheckBox*> pola = k.Widok()->findChildren<QCheckBox*>(QStringLiteral("PoleSkladnika"));
        QCOMPARE(pola.size(), 3);
        QCOMPARE(pola[1]->text(), QStringLiteral("500 g dyni"));
        QVERIFY(pola[1]->isVisible());
        pola[1]->setChecked(true);
        k.Klawisz(Qt::Key_S);
        k.Klawisz(Qt::Key_Right);
        k.Klawisz(Qt::Key_S);
        QVERIFY(pola[1]->isChecked());

        // Every control has a Polish name for a screen reader.
        for (QWidget* w : k.Widok()->findChildren<QWidget*>())
            if (JestKontrolka(w))
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));

        // Esc leaves; the screen may dim again; the timers stay in the main window.
        k.Klawisz(Qt::Key_Escape);
        QVERIFY(!k.okno->Gotowanie().Wlaczony());
        // 7 is the cookie the recorder gave on opening, so the hold that was taken is the one
        // released.
        QCOMPARE(k.pulpit->Wywolania.last(), QStringLiteral("UnInhibit 7"));
        // The strip is looked for directly under the main window first, then at any depth, where
        // the last one found is taken.
        auto* glowny = k.okno->findChild<PasekMinutnikow*>(QString(), Qt::FindDirectChildrenOnly);
        if (!glowny)
            for (PasekMinutnikow* p : k.okno->findChildren<PasekMinutnikow*>())
                glowny = p;
        QVERIFY(glowny && glowny->isVisible());
        QVERIFY(glowny->findChild<QLabel*>(QStringLiteral("LbMinutnik"))->text().startsWith(T(u"Czas minął")));
        // Closing it takes the strip away.
        glowny->findChild<QPushButton*>(QStringLiteral("BtnAnuluj"))->click();
        QVERIFY(m.Lista().empty());
        QVERIFY(!glowny->isVisible());
        QCOMPARE(Bajty(KsiazkaOkna().przepisy + Krem + QStringLiteral(".txt")), k.bajty);
    }

    // The reading bar's scale carries over into the steps' ingredients.
    void SkalaZPaskaCzytania() {
        Ksiazka k;
        QVERIFY(k.Gotowa);
        k.okno->Czytanie().UstawCzytanie(true);
        // The recipe is for 4 portions, so 8 doubles it: 2 onions become 4 and 20 g of butter 40
        // g.
        QVERIFY(k.okno->Czytanie().UstawSkale(ZadanieSkalowania::Porcje(8)));
        QVERIFY(k.Otworz());
        QCOMPARE(k.Tekst("LbSkladnikiKroku"), T(u"• 4 cebule\n• Masło: 40 g"));
        // F9 pressed in the cooking window closes it, just as Esc does.
        k.Klawisz(Qt::Key_F9);
        QVERIFY(!k.okno->Gotowanie().Wlaczony());
    }

    // Where no service keeps the screen on, the mode says so and works all the same.
    void BezWygaszaczaUwaga() {
        Ksiazka k;
        QVERIFY(k.Gotowa);
        // Has to come before Otworz, because the screen is asked for while the mode opens.
        k.pulpit->Odpowiedz.reset();
        QVERIFY(k.Otworz());
        QLabel* uwaga = k.W("LbUwaga");
        QVERIFY(uwaga && uwaga->isVisible());
        QVERIFY(uwaga->text().startsWith(T(u"Ekran może się wygasić")));
        // The same note is repeated in the main window's status line.
        QCOMPARE(k.okno->findChild<QLabel*>(QStringLiteral("LabelStatus"))->text(), uwaga->text());
        k.Klawisz(Qt::Key_Escape);
        QVERIFY(!k.okno->Gotowanie().Wlaczony());
        // Nothing was held, so nothing is released; the note goes with the mode.
        QCOMPARE(k.pulpit->Wywolania.size(), 1);
        QVERIFY(k.okno->findChild<QLabel*>(QStringLiteral("LabelStatus"))->text().startsWith(T(u"Przepisów: 1")));
    }

    // A running timer is asked about when the program closes; "Nie" keeps it open.
    void ZamkniecieZMinutnikiem() {
        Ksiazka k;
        QVERIFY(k.Gotowa);
        QVERIFY(k.Otworz());
        // The last step's timer runs 20 minutes; the 2 seconds of step 2 could be over before the
        // window is closed.
        k.Klawisz(Qt::Key_End);
        k.Klawisz(Qt::Key_T);
        QCOMPARE(k.okno->Gotowanie().Liczniki().Odliczajace(), 1);
        // Leaving the mode does not stop the timer, so the question below comes from closing the
        // main window.
        k.Klawisz(Qt::Key_Escape);
        k.komunikaty.Odpowiedzi = {mrNo};
        QVERIFY(!k.okno->close());
        QVERIFY(k.okno->isVisible());
        QVERIFY(k.komunikaty.Pokazane.last().Tekst.startsWith(T(u"Minutnik wciąż odlicza")));
        // A new answer is queued for the second attempt; with "Tak" the close goes through
        // although the timer is still counting.
        k.komunikaty.Odpowiedzi = {mrYes};
        QVERIFY(k.okno->close());
    }
};

QTEST_MAIN(TestTrybGotowania)
#include "tst_tryb_gotowania.moc"
