/*
 * Checks the name dialog, the about box and the busy notice by finding their controls by object
 * name and driving them with simulated keys and clicks. The Polish phrases are loaded from the
 * source tree before the first case, because the expected captions come from them and a dialog
 * keeps the texts it was built with. KomunikatyTestowe records message boxes and PlatformaTestowa
 * records what would be opened in the system, so a case can also prove that nothing was shown or
 * opened. The addresses in TFormInfo are static and shared by all cases, so a case that changes
 * them puts them back through a scope guard.
 */
#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "Kontrolki.h"
#include "WersjaProgramu.h"
#include "dialogi/TFormInfo.h"
#include "dialogi/TFormNazwa.h"
#include "dialogi/TfrmInfoForm.h"
#include "dialogi/WyswietlaczKomunikatowQt.h"
#include "kontrolki/TGradientPanel.h"
#include "teksty/TPhraseList.h"
#include "wyglad/TZmieniaczKolorow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

namespace {

// The source folder is a literal set at build time, so the path does not depend on the working
// directory. The closing separator lets file names be appended directly.
QString FolderZasobowZrodla() {
    return QDir::toNativeSeparators(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../resources")) +
           QDir::separator();
}

QString WersjaZbudowana() {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(TP_WERSJA_1)
        .arg(TP_WERSJA_2)
        .arg(TP_WERSJA_3)
        .arg(TP_WERSJA_4);
}

// PokazPowiadomienie hands back a handle and not the widget, so the notice is looked up among the
// top-level windows. A hidden one does not count, and the result is null when none is showing.
QWidget* OknoPowiadomienia() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmInfoForm") && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class TestOknaDialogowe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // A failed check in initTestCase makes Qt Test skip all the cases, so none of them runs
        // against missing phrases.
        QVERIFY(WybierzJezykZFolderu(FolderZasobowZrodla(), QStringLiteral("Polski")));
    }
    void cleanupTestCase() { ZwolnijFrazy(); }

    void nazwaWyglad() {
        TFormNazwa okno;
        QCOMPARE(okno.windowTitle(), QStringLiteral("Nazwa"));
        // Higher than designed by one line: the reason a name is refused shows there.
        QCOMPARE(okno.size(), QSize(545, 165));
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Podaj nazwę:"));
        QCOMPARE(Kontrolka<QPushButton>(okno, "BtnOK")->text(), QStringLiteral("OK"));
        QCOMPARE(Kontrolka<QPushButton>(okno, "BtnAnuluj")->text(), QStringLiteral("Anuluj"));
        // The accessible name is the label's text without its colon.
        QCOMPARE(Kontrolka<QLineEdit>(okno, "Nazwa")->accessibleName(),
                 QStringLiteral("Podaj nazwę"));
        QCOMPARE(Kontrolka<QPushButton>(okno, "BtnAnuluj")->accessibleName(),
                 QStringLiteral("Anuluj"));
        // Being the default button is what lets Enter in the field accept the dialog.
        QVERIFY(Kontrolka<QPushButton>(okno, "BtnOK")->isDefault());
        QCOMPARE(Kontrolka<TGradientPanel>(okno, "GradientPanel1")->GradientStartColorChange(), 10);
        QCOMPARE(Kontrolka<TGradientPanel>(okno, "GradientPanel1")->GradientEndColorChange(), -10);
        QCOMPARE(Kontrolka<TGradientPanel>(okno, "pnlDol")->GradientStartColorChange(), 50);
        QCOMPARE(Kontrolka<TGradientPanel>(okno, "pnlDol")->GradientEndColorChange(), -50);
        QCOMPARE(Kontrolka<TGradientPanel>(okno, "pnlDol")->height(), 48);
        // The about box expects the same role for its own pnlDol, so both bottom panels are
        // coloured alike.
        QCOMPARE(ZmieniaczKolorow().RolaKontrolki(Kontrolka<TGradientPanel>(okno, "pnlDol")), 3);

        // Emptied before the window shows, so the text compared at the end is exactly what was
        // typed.
        Kontrolka<QLineEdit>(okno, "Nazwa")->clear();
        okno.show();
        // The application has a focus widget only while one of its windows is active; without this
        // wait focusWidget() could be null.
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QCOMPARE(QApplication::focusWidget(), Kontrolka<QLineEdit>(okno, "Nazwa"));
        // The keys go to whatever holds the focus, which proves that a person can type at once
        // without clicking the field.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Pierogi"));
        QCOMPARE(Kontrolka<QLineEdit>(okno, "Nazwa")->text(), QStringLiteral("Pierogi"));
    }

    // Each row gives the name, the way of answering, whether the dialog stays open, its result and
    // whether a reason is shown. The values must follow the order of the columns. A dialog still
    // open reports 0, the same number as QDialog::Rejected, so "otwarte" is what tells a refusal
    // from a cancelled dialog.
    void nazwaZamykanie_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<bool>("otwarte");
        QTest::addColumn<int>("wynik");
        // 1: the reason shows under the field (no message box).
        QTest::addColumn<int>("komunikaty");
        QTest::newRow("ukośnik") << QStringLiteral("Zupa/krem") << "ok" << true << 0 << 1;
        QTest::newRow("cudzysłów") << QStringLiteral("\"Zupa\"") << "ok" << true << 0 << 1;
        // An empty name is accepted by the dialog itself, without any reason shown.
        QTest::newRow("pusta") << QString() << "ok" << false << int(QDialog::Accepted) << 0;
        // Cancel and Escape must close the dialog even over a name that OK would refuse; otherwise
        // a person would have to correct it just to leave.
        QTest::newRow("dwukropek, anuluj")
            << QStringLiteral("a:b") << "anuluj" << false << int(QDialog::Rejected) << 0;
        QTest::newRow("dwukropek, escape")
            << QStringLiteral("a:b") << "escape" << false << int(QDialog::Rejected) << 0;
        QTest::newRow("spacje wokół")
            << QStringLiteral("  Bigos  ") << "ok" << false << int(QDialog::Accepted) << 0;
        QTest::newRow("znak zapytania, Enter")
            << QStringLiteral("Co na obiad?") << "enter" << false << int(QDialog::Accepted) << 0;
        // The signs ?, < and | are not on the refused list quoted in the reason below, so these
        // names pass.
        QTest::newRow("mniejszy i kreska")
            << QStringLiteral("a<b|c") << "ok" << false << int(QDialog::Accepted) << 0;
        // Enter goes through the same check as a click on OK.
        QTest::newRow("plus, Enter") << QStringLiteral("a+b") << "enter" << true << 0 << 1;
    }
    void nazwaZamykanie() {
        QFETCH(QString, tekst);
        QFETCH(QString, przycisk);
        QFETCH(bool, otwarte);
        QFETCH(int, wynik);
        QFETCH(int, komunikaty);
        // Created before the dialog, so that any message box raised during the case would land in
        // Pokazane.
        KomunikatyTestowe podglad;
        TFormNazwa okno;
        Kontrolka<QLineEdit>(okno, "Nazwa")->setText(tekst);
        // open() returns at once, unlike exec(), so the case can go on to drive the dialog.
        okno.open();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        // Any value other than the three named ones, here "enter", falls through to the last
        // branch.
        if (przycisk == QStringLiteral("ok"))
            QTest::mouseClick(Kontrolka<QPushButton>(okno, "BtnOK"), Qt::LeftButton);
        else if (przycisk == QStringLiteral("anuluj"))
            QTest::mouseClick(Kontrolka<QPushButton>(okno, "BtnAnuluj"), Qt::LeftButton);
        else if (przycisk == QStringLiteral("escape"))
            QTest::keyClick(Kontrolka<QLineEdit>(okno, "Nazwa"), Qt::Key_Escape);
        else
            QTest::keyClick(Kontrolka<QLineEdit>(okno, "Nazwa"), Qt::Key_Return);
        QCOMPARE(okno.isVisible(), otwarte);
        QCOMPARE(okno.result(), wynik);
        // The field keeps what was typed, whatever the answer: "  Bigos  " is accepted with its
        // spaces still in place.
        QCOMPARE(Kontrolka<QLineEdit>(okno, "Nazwa")->text(), tekst);
        QVERIFY(podglad.Pokazane.isEmpty());
        // A child of a hidden dialog is not visible either, so for rows that close the dialog this
        // follows from the closing alone.
        QCOMPARE(Kontrolka<QLabel>(okno, "lbBlad")->isVisible(), komunikaty == 1);
        if (komunikaty) {
            QCOMPARE(Kontrolka<QLabel>(okno, "lbBlad")->text(),
                     QStringLiteral("Nazwa nie może zawierać znaków / \\ + : $ * ; \""));
            // Typing again takes the reason away.
            QTest::keyClick(Kontrolka<QLineEdit>(okno, "Nazwa"), Qt::Key_Backspace);
            // The reason goes away on the edit itself and not on a new check: "Zupa/krem" becomes
            // "Zupa/kre", which still holds the slash.
            QVERIFY(!Kontrolka<QLabel>(okno, "lbBlad")->isVisible());
        }
        okno.hide();
    }

    // The dialog says what it asks for, and refuses what the caller's check refuses while it
    // is still open, the reason under the field; the check gets the name trimmed.
    void nazwaPytanieISprawdzenie() {
        KomunikatyTestowe podglad;
        TFormNazwa okno;
        QStringList sprawdzone;
        // The check returns the reason for a refusal, or an empty string to accept the name. It
        // also logs each name it is given, so the order and the trimming can be compared later.
        okno.Zapytaj(QStringLiteral("Nazwa nowego przepisu"), QStringLiteral("Barszcz"),
                     [&sprawdzone](const QString& nazwa) {
                         sprawdzone << nazwa;
                         return nazwa == QStringLiteral("Barszcz") ? QStringLiteral("Zajęta.")
                                                                   : QString();
                     });
        QCOMPARE(okno.windowTitle(), QStringLiteral("Nazwa nowego przepisu"));
        // The one text given serves as title, accessible name and label, and only the label gets a
        // colon.
        QCOMPARE(Kontrolka<QLabel>(okno, "Label1")->text(),
                 QStringLiteral("Nazwa nowego przepisu:"));
        QCOMPARE(Kontrolka<QLineEdit>(okno, "Nazwa")->accessibleName(),
                 QStringLiteral("Nazwa nowego przepisu"));
        okno.open();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        // The proposed name is submitted untouched, so even the caller's own suggestion goes
        // through the check.
        QTest::keyClick(Kontrolka<QLineEdit>(okno, "Nazwa"), Qt::Key_Return);
        QVERIFY(okno.isVisible());
        QVERIFY(Kontrolka<QLabel>(okno, "lbBlad")->isVisible());
        QCOMPARE(Kontrolka<QLabel>(okno, "lbBlad")->text(), QStringLiteral("Zajęta."));
        // Trimmed, this is "Barszcz" again, so the check refuses it a second time.
        Kontrolka<QLineEdit>(okno, "Nazwa")->setText(QStringLiteral("  Barszcz "));
        QTest::mouseClick(Kontrolka<QPushButton>(okno, "BtnOK"), Qt::LeftButton);
        QVERIFY(okno.isVisible());
        // The letters are added after the trailing space, giving "  Barszcz czerwony", which
        // reaches the check as "Barszcz czerwony".
        QTest::keyClicks(Kontrolka<QLineEdit>(okno, "Nazwa"), QStringLiteral("czerwony"));
        QVERIFY(!Kontrolka<QLabel>(okno, "lbBlad")->isVisible());
        QTest::mouseClick(Kontrolka<QPushButton>(okno, "BtnOK"), Qt::LeftButton);
        QVERIFY(!okno.isVisible());
        QCOMPARE(okno.result(), int(QDialog::Accepted));
        // Three attempts make three entries; typing clears the reason but does not call the check.
        QCOMPARE(sprawdzone, (QStringList{QStringLiteral("Barszcz"), QStringLiteral("Barszcz"),
                                          QStringLiteral("Barszcz czerwony")}));
        QVERIFY(podglad.Pokazane.isEmpty());

        // The next question starts clean.
        okno.Zapytaj(QStringLiteral("Nowa nazwa"), QStringLiteral("Zupy"), {});
        QCOMPARE(okno.windowTitle(), QStringLiteral("Nowa nazwa"));
        QVERIFY(Kontrolka<QLabel>(okno, "lbBlad")->text().isEmpty());
        QCOMPARE(Kontrolka<QLineEdit>(okno, "Nazwa")->text(), QStringLiteral("Zupy"));
    }

    // Names that lead out of the folder or pose as a photo get their own reason.
    void nazwaKropkiIZnacznikZdjecia() {
        // Each pair holds a name and a fragment that its reason must contain. Neither name has a
        // sign from the refused list, so these refusals come from rules of their own.
        for (const auto& [tekst, powod] :
             {std::pair{QStringLiteral(".."), QStringLiteral("„..”")},
              std::pair{QStringLiteral("Zupa_!picId!5"), QStringLiteral("_!picId!")}}) {
            KomunikatyTestowe podglad;
            TFormNazwa okno;
            Kontrolka<QLineEdit>(okno, "Nazwa")->setText(tekst);
            okno.open();
            QVERIFY(QTest::qWaitForWindowActive(&okno));
            QTest::mouseClick(Kontrolka<QPushButton>(okno, "BtnOK"), Qt::LeftButton);
            QVERIFY(okno.isVisible());
            QVERIFY(podglad.Pokazane.isEmpty());
            QVERIFY2(Kontrolka<QLabel>(okno, "lbBlad")->text().contains(powod),
                     qPrintable(Kontrolka<QLabel>(okno, "lbBlad")->text()));
            okno.hide();
        }
    }

    void oProgramieTekstyIWersja() {
        PlatformaTestowa platforma;
        // Addresses of the maker's as a release would carry them.
        const QString strona = TFormInfo::StronaProgramu;
        // Both values are copied before being overwritten, as the guard below has nothing else to
        // restore from.
        const QString kontakt = TFormInfo::AdresKontaktowy;
        TFormInfo::StronaProgramu = QStringLiteral("https://przepisy.tarvel.pl/");
        TFormInfo::AdresKontaktowy = QStringLiteral("kontakt@tarvel.pl");
        // A failing QCOMPARE or QVERIFY returns from the function at once; the guard still runs
        // then and keeps the changed addresses out of later cases.
        const auto przywroc = qScopeGuard([&] {
            TFormInfo::StronaProgramu = strona;
            TFormInfo::AdresKontaktowy = kontakt;
        });
        // Built after the addresses are set, so the texts compared below can include them.
        TFormInfo okno;
        QCOMPARE(okno.windowTitle(), QString::fromUtf16(u"Tarvel Przepisy – O programie"));
        QCOMPARE(Kontrolka<QPushButton>(okno, "btnOprog")->text(), QStringLiteral("O programie"));
        QCOMPARE(Kontrolka<QPushButton>(okno, "btnWsparcie")->text(),
                 QStringLiteral("Wesprzyj program"));
        QCOMPARE(Kontrolka<QPushButton>(okno, "btnOtworzStrone")->text(),
                 QStringLiteral("Odwiedź stronę programu"));
        // The ampersand is part of text(): it marks the letter used with Alt and is not drawn as
        // such.
        QCOMPARE(Kontrolka<QPushButton>(okno, "btnOK")->text(), QStringLiteral("&OK"));
        QCOMPARE(Kontrolka<QLabel>(okno, "lbTitle")->text(),
                 QStringLiteral("Tarvel Przepisy\nKsiążka kucharska na co dzień"));
        QCOMPARE(Kontrolka<QLabel>(okno, "lbAutor")->text(),
                 QStringLiteral("Autor: ") + TFormInfo::Autor);
        QCOMPARE(Kontrolka<QLabel>(okno, "wersja")->text(),
                 QStringLiteral("Wersja: ") + WersjaZbudowana());
        QVERIFY(Kontrolka<QPlainTextEdit>(okno, "memInfo")
                    ->toPlainText()
                    .contains(TFormInfo::AdresKontaktowy));
        QVERIFY(Kontrolka<QPlainTextEdit>(okno, "memInfo")->isReadOnly());
        QCOMPARE(ZmieniaczKolorow().RolaKontrolki(Kontrolka<TGradientPanel>(okno, "pnlDol")), 3);
        QVERIFY(okno.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!Kontrolka<QLabel>(okno, "Image1")->pixmap().isNull());

        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // The two pages are panels that swap places: after each click exactly one of pnlO and
        // pnlDonate may be visible.
        QVERIFY(Kontrolka<TGradientPanel>(okno, "pnlO")->isVisible());
        QVERIFY(!Kontrolka<TGradientPanel>(okno, "pnlDonate")->isVisible());
        QTest::mouseClick(Kontrolka<QPushButton>(okno, "btnWsparcie"), Qt::LeftButton);
        QVERIFY(!Kontrolka<TGradientPanel>(okno, "pnlO")->isVisible());
        QVERIFY(Kontrolka<TGradientPanel>(okno, "pnlDonate")->isVisible());
        QTest::mouseClick(Kontrolka<QPushButton>(okno, "btnOprog"), Qt::LeftButton);
        QVERIFY(Kontrolka<TGradientPanel>(okno, "pnlO")->isVisible());
        QVERIFY(!Kontrolka<TGradientPanel>(okno, "pnlDonate")->isVisible());

        // the program's page and the links go to the system shell
        QTest::mouseClick(Kontrolka<QPushButton>(okno, "btnOtworzStrone"), Qt::LeftButton);
        QTest::mouseClick(Kontrolka<QLabel>(okno, "Label2"), Qt::LeftButton);
        QTest::mouseClick(Kontrolka<QLabel>(okno, "Label4"), Qt::LeftButton);
        // The list keeps the order of the clicks: the page button, Label2 opening its own text,
        // then Label4 opening the contact address with "mailto:" in front.
        QCOMPARE(platforma.Otwarte,
                 (QStringList{TFormInfo::StronaProgramu, Kontrolka<QLabel>(okno, "Label2")->text(),
                              QStringLiteral("mailto:") + TFormInfo::AdresKontaktowy}));
        QTest::mouseClick(Kontrolka<QPushButton>(okno, "btnOK"), Qt::LeftButton);
        QVERIFY(!okno.isVisible());
        QCOMPARE(okno.result(), int(QDialog::Accepted));
        // A release version is no beta.
        QVERIFY(!Kontrolka<QLabel>(okno, "lbWersjaBeta")->isVisibleTo(&okno));
    }

    // Enter and Escape close the box, whichever button has the focus; a link opens only on
    // a click on it: pressed on it and let go elsewhere it stays shut.
    void oProgramieKlawiszeIKlikniecia() {
        PlatformaTestowa platforma;
        const QString strona = TFormInfo::StronaProgramu;
        TFormInfo::StronaProgramu = QStringLiteral("https://przepisy.tarvel.pl/");
        const auto przywroc = qScopeGuard([&] { TFormInfo::StronaProgramu = strona; });
        TFormInfo okno;
        // Three focused buttons times three keys make nine rounds. The box is shown again in each,
        // because the key of the round before closed it.
        for (QPushButton* fokus :
             {Kontrolka<QPushButton>(okno, "btnOtworzStrone"),
              Kontrolka<QPushButton>(okno, "btnOprog"), Kontrolka<QPushButton>(okno, "btnOK")}) {
            for (Qt::Key klawisz : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                okno.show();
                QVERIFY(QTest::qWaitForWindowExposed(&okno));
                fokus->setFocus();
                // The key is sent to the real focus widget, as the keyboard would do, and not
                // straight to the button.
                QTest::keyClick(QApplication::focusWidget(), klawisz);
                QVERIFY2(!okno.isVisible(), qPrintable(fokus->objectName()));
            }
        }
        // One of the focused buttons opens the program's page, so an empty list proves that Enter
        // closed the box without pressing that button.
        QVERIFY(platforma.Otwarte.isEmpty());

        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // The press lands on Label1 but the release 20 pixels outside its corner, and Label2 then
        // gets a release without a press. Neither is a whole click, so nothing may open.
        QTest::mousePress(Kontrolka<QLabel>(okno, "Label1"), Qt::LeftButton);
        QTest::mouseRelease(Kontrolka<QLabel>(okno, "Label1"), Qt::LeftButton, {},
                            QPoint(-20, -20));
        QTest::mouseRelease(Kontrolka<QLabel>(okno, "Label2"), Qt::LeftButton);
        QVERIFY(platforma.Otwarte.isEmpty());
        QTest::mouseClick(Kontrolka<QLabel>(okno, "Label1"), Qt::LeftButton);
        QCOMPARE(platforma.Otwarte, QStringList{TFormInfo::StronaProgramu});
    }

    // The addresses kept for examples lead nowhere and are never shown.
    void oProgramieBezAdresowPrzykladowych() {
        PlatformaTestowa platforma;
        // The first two addresses belong to domains reserved for examples, one of them under a
        // subdomain. The third merely has such a name in the middle of its host, so a plain
        // substring search would reject it wrongly.
        QVERIFY(TFormInfo::AdresZastepczy(QStringLiteral("https://tarvel-przepisy.example.org/")));
        QVERIFY(TFormInfo::AdresZastepczy(QStringLiteral("kontakt@example.com")));
        QVERIFY(!TFormInfo::AdresZastepczy(QStringLiteral("https://example.org.pl/")));
        QVERIFY(!TFormInfo::AdresZastepczy(QStringLiteral("kontakt@tarvel.pl")));
        const QString strona = TFormInfo::StronaProgramu;
        const QString kontakt = TFormInfo::AdresKontaktowy;
        TFormInfo::StronaProgramu = QStringLiteral("https://tarvel-przepisy.example.org/");
        TFormInfo::AdresKontaktowy = QStringLiteral("kontakt@tarvel-przepisy.example.org");
        const auto przywroc = qScopeGuard([&] {
            TFormInfo::StronaProgramu = strona;
            TFormInfo::AdresKontaktowy = kontakt;
        });
        TFormInfo okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // Only labels that would show with the box are read; a hidden one may keep whatever text
        // it has. isVisibleTo() looks at the widget's own state relative to the box.
        for (QWidget* w : okno.findChildren<QWidget*>()) {
            const auto* l = qobject_cast<QLabel*>(w);
            if (w->isVisibleTo(&okno) && l)
                QVERIFY2(!l->text().contains(QStringLiteral("example")), qPrintable(l->text()));
        }
        // With no real page to visit, the button that leads there is hidden too.
        QVERIFY(!Kontrolka<QPushButton>(okno, "btnOtworzStrone")->isVisibleTo(&okno));
        QVERIFY(!Kontrolka<QPlainTextEdit>(okno, "memInfo")
                     ->toPlainText()
                     .contains(QStringLiteral("example")));
    }

    void oProgramieBezPlikuJezyka() {
        // The phrases are dropped just long enough to build the box and loaded again before the
        // first comparison. A failed check below therefore cannot leave the later cases without a
        // language.
        ZwolnijFrazy();
        TFormInfo okno;
        QVERIFY(WybierzJezykZFolderu(FolderZasobowZrodla(), QStringLiteral("Polski")));
        // What remains are the parts that do not come from the language file: the program's name
        // with its dash, "&OK" and the version number after a bare ": ".
        QCOMPARE(okno.windowTitle(), QString::fromUtf16(u"Tarvel Przepisy – "));
        QCOMPARE(Kontrolka<QPushButton>(okno, "btnOprog")->text(), QString());
        QCOMPARE(Kontrolka<QPushButton>(okno, "btnWsparcie")->text(), QString());
        QCOMPARE(Kontrolka<QPushButton>(okno, "btnOtworzStrone")->text(), QString());
        QCOMPARE(Kontrolka<QPushButton>(okno, "btnOK")->text(), QStringLiteral("&OK"));
        QCOMPARE(Kontrolka<QLabel>(okno, "wersja")->text(),
                 QStringLiteral(": ") + WersjaZbudowana());
    }

    void powiadomienieNaCzasPracy() {
        // A local display object is enough here, since the notice is requested from it directly
        // and not through the registered one.
        WyswietlaczKomunikatowQt wyswietlacz;
        QWidget glowne;
        glowne.setGeometry(100, 100, 900, 700);
        glowne.show();
        // PokazPowiadomienie takes no owner, yet the notice is expected over the middle of this
        // window, so the window has to be active before the call.
        QVERIFY(QTest::qWaitForWindowActive(&glowne));
        {
            // The notice lives as long as the handle n: it is open inside this block and must be
            // gone right after the closing brace, with no explicit close.
            const auto n = wyswietlacz.PokazPowiadomienie(QStringLiteral("Przenoszenie"),
                                                          QStringLiteral("Proszę czekać…"));
            QWidget* okno = OknoPowiadomienia();
            QVERIFY(okno);
            QCOMPARE(okno->windowTitle(), QStringLiteral("Przenoszenie"));
            QCOMPARE(okno->findChild<QLabel*>(QStringLiteral("lbMsg"))->text(),
                     QStringLiteral("Proszę czekać…"));
            QCOMPARE(okno->size(), QSize(579, 137));
            QVERIFY(okno->findChild<TGradientPanel*>(QStringLiteral("pnlTlo")));
            QVERIFY(okno->findChild<TGradientPanel*>(QStringLiteral("pnlDol")));
            // The Manhattan length adds the horizontal and vertical offsets: 3 and 3 pixels still
            // pass, 4 and 3 do not.
            QVERIFY(
                (okno->geometry().center() - glowne.frameGeometry().center()).manhattanLength() <=
                6); // frame rounding
        }
        QVERIFY(!OknoPowiadomienia());

        // the owner closing first must not break the job's clean-up
        auto wlasciciel = std::make_unique<QWidget>();
        wlasciciel->show();
        QVERIFY(QTest::qWaitForWindowActive(wlasciciel.get()));
        auto n = wyswietlacz.PokazPowiadomienie(QStringLiteral("a"), QStringLiteral("b"));
        QVERIFY(OknoPowiadomienia());
        // The notice goes down with its owner while n still refers to it, so the reset of n
        // afterwards finds its window already gone.
        wlasciciel.reset();
        QVERIFY(!OknoPowiadomienia());
        n.reset();
    }

    void pokazBezWlasciciela() {
        // Pokaz returns a plain pointer to a window that is already showing. With no owner to
        // delete it, the unique_ptr takes that over.
        std::unique_ptr<TfrmInfoForm> okno(
            TfrmInfoForm::Pokaz(nullptr, QStringLiteral("Zdjęcie"), QStringLiteral("Konwersja")));
        QVERIFY(okno->isVisible());
        QCOMPARE(Kontrolka<QLabel>(okno, "lbMsg")->text(), QStringLiteral("Konwersja"));
    }
};

QTEST_MAIN(TestOknaDialogowe)
#include "tst_okna_dialogowe.moc"
