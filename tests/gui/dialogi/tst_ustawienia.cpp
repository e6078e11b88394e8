/*
 * Runs the settings dialog together with a whole main window and checks what each choice does to
 * the windows, the settings model and the files. Each case sets up PlatformaTestowa and
 * KomunikatyTestowe before Program, because the window reads its folders and settings while it is
 * being created. Edits in the dialog show in the windows at once; OK leaves them in the model, and
 * Cancel puts the earlier state back. The dialog's function members replace the colour, font and
 * folder choosers and the ending of the program, so no case waits for a person or stops the test.
 * Building a second Program on the same platform object plays the part of a restart.
 */
#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "Kontrolki.h"
#include "OknoProgramu.h"
#include "PlikiTestowe.h"
#include "czytanie/ObslugaCzytania.h"
#include "dialogi/TfrmUstawienia.h"
#include "drzewo/KontrolerDrzewa.h"
#include "edytor/EdytorPrzepisu.h"
#include "kontrolki/NazwyDostepnosci.h"
#include "okno/PanelGorny.h"
#include "okno/TFormGlowny.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SesjaPrzepisu.h"
#include "przepisy/StraznikZmian.h"
#include "teksty/Formatuj.h"
#include "teksty/TPhraseList.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/MagazynJson.h"
#include "ustawienia/ModelUstawien.h"
#include "ustawienia/TKonfig.h"
#include "wyglad/TFontTextOut.h"
#include "wyglad/TZmieniaczKolorow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include "drzewo/WidokDrzewa.h"
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The program as it starts: the main window with the application's settings dialog.
struct Program {
    // The window comes first, as the dialog is built on its model and its guard. The window is
    // then told about the dialog, so that its settings button has something to open.
    Program() {
        okno.Utworz();
        dialog = std::make_unique<TfrmUstawienia>(okno->UstawieniaModel(), okno->Straznik(),
                                                  QList<QWidget*>{okno.get()}, okno.get());
        okno->UstawDialogUstawien(dialog.get());
        okno->show();
    }
    // The reverse of the constructor: the dialog uses the window's model and guard, so it has to
    // go before the window that owns them.
    ~Program() {
        dialog.reset();
        okno.reset();
    }
    // Searches the dialog first and the main window second, so a name present in both gives the
    // dialog's control. A miss prints the name and returns null; the cases use the result straight
    // away, so they must ask for names that exist.
    template <typename T = QWidget> T* Znajdz(const char* nazwa) const {
        T* w = dialog->findChild<T*>(QString::fromLatin1(nazwa));
        if (!w)
            w = okno->findChild<T*>(QString::fromLatin1(nazwa));
        if (!w)
            qWarning("brak kontrolki %s", nazwa);
        return w;
    }

    OknoProgramu okno;
    std::unique_ptr<TfrmUstawienia> dialog;
};

QByteArray Czytaj(const QString& plik) {
    return CzytajPlik(plik);
}

void Zapisz(const QString& plik, const QByteArray& tresc) {
    ZapiszPlik(plik, tresc);
}

// Reads the palette and not the screen, so a change of scheme can be checked without waiting for a
// repaint.
QColor TloOkna(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}

} // namespace

class TestUstawienia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init before each case. The colour changer is shared by the whole process, so
    // without the reset a colour kept with OK in one case would be the starting colour of the
    // next.
    void init() {
        // Each case starts from the default colour scheme.
        ZmieniaczKolorow().UstawKolorBazowy(0, true, 0);
        // Entry 0 is the window background and entry 1 the highlight, as the colour cases below
        // use them.
        ZmieniaczKolorow().UstawKolorBazowy(1, true, 0);
    }

    void StronyIKontrolki() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        Program p;
        TfrmUstawienia& d = *p.dialog;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.size(), QSize(542, 342));
        QCOMPARE(d.windowTitle(), QStringLiteral("Ustawienia"));
        QCOMPARE(Kontrolka<QTabWidget>(d, "PageControl1")->count(), 4);
        const QStringList strony = {QStringLiteral("Wygląd"), QStringLiteral("Style"),
                                    QStringLiteral("Foldery"), QStringLiteral("Import")};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Kontrolka<QTabWidget>(d, "PageControl1")->tabText(i), strony[i]);
        QCOMPARE(Kontrolka<QTabWidget>(d, "PageControl1")->currentWidget(),
                 Kontrolka<QWidget>(d, "tbCzcionki"));
        QCOMPARE(Kontrolka<QLabel>(d, "lbCzcionka1")->size(), QSize(395, 42));
        QCOMPARE(Kontrolka<QSpinBox>(d, "seDrzewoItemHeight")->minimum(), 9);
        QCOMPARE(Kontrolka<QSpinBox>(d, "seDrzewoItemHeight")->maximum(), 60);
        QCOMPARE(Kontrolka<QLineEdit>(d, "edFolderGlowny")->text(), p.okno->BiezacaKsiazka().dane);
        QVERIFY(Kontrolka<QLineEdit>(d, "edFolderGlowny")->isReadOnly());
        // The colour button is usable only while its check box is ticked; the next two lines check
        // the other half.
        QVERIFY(!Kontrolka<QToolButton>(d, "colbTlo1")->isEnabled());
        Kontrolka<QCheckBox>(d, "cbKolorTla")->setChecked(true);
        QVERIFY(Kontrolka<QToolButton>(d, "colbTlo1")->isEnabled());
        // The import check box shows the store's flag, on by default.
        QVERIFY(Kontrolka<QCheckBox>(d, "chImportDodawajGwiazdke")->isChecked());
        QCOMPARE(Kontrolka<QCheckBox>(d, "chImportDodawajGwiazdke")->accessibleName(),
                 QStringLiteral("Dodawaj gwiazdki jako punkty w każdym wierszu (kompatybilność "
                                "ze starą wersją)"));
        // The label has to be on the page in front before it can be clicked.
        Kontrolka<QTabWidget>(d, "PageControl1")
            ->setCurrentWidget(Kontrolka<QWidget>(d, "tbImport"));
        // The caption is a label separate from the check box, so clicking it must switch the box
        // as well: it was ticked and ends up clear.
        QTest::mouseClick(Kontrolka<QLabel>(d, "lbImportDodawajGwiazdke"), Qt::LeftButton);
        QVERIFY(!Kontrolka<QCheckBox>(d, "chImportDodawajGwiazdke")->isChecked());
        QCOMPARE(Kontrolka<QPushButton>(d, "btnFolderGlownyPrzeniesDomyslne")->text(),
                 QStringLiteral("Przenieś folder w domyślne miejsce"));
        // The shipped styles, sorted, shown with their Polish letters; a first start reads in
        // the book style and prints in black and white.
        QCOMPARE(Kontrolka<QComboBox>(d, "cbStylDruk")->count(), 2);
        // Both lists offer the same two styles: "Druk…" sorts to index 0 and "Podgląd…" to index
        // 1.
        QCOMPARE(Kontrolka<QComboBox>(d, "cbStylPodglad")->itemText(1),
                 QStringLiteral("Podgląd – Książka"));
        QCOMPARE(Kontrolka<QComboBox>(d, "cbStylPodglad")->currentText(),
                 QStringLiteral("Podgląd – Książka"));
        QCOMPARE(Kontrolka<QComboBox>(d, "cbStylDruk")->currentText(),
                 QStringLiteral("Druk – Książka (czarno-biały)"));
        // The model keeps the plain style name, "Podglad - Ksiazka", while the list shows "Podgląd
        // – Książka". The name kept is the one the style file is found by, so the two must not be
        // mixed up.
        QCOMPARE(p.okno->UstawieniaModel().Wartosc().StylPodgladu,
                 QStringLiteral("Podglad - Ksiazka"));
        QCOMPARE(p.okno->UstawieniaModel().Wartosc().StylDruku,
                 QStringLiteral("Druk - Ksiazka (czarno-bialy)"));

        int kontrolek = 0;
        // Goes over all descendants, including those on pages not in front, so a control added
        // without an accessible name fails here under its object name.
        for (QWidget* w : d.findChildren<QWidget*>()) {
            if (!JestKontrolka(w))
                continue;
            ++kontrolek;
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        }
        // A lower bound on the count keeps the loop above from passing simply because it
        // recognised no controls.
        QVERIFY(kontrolek >= 15);
        QCOMPARE(Kontrolka<QSpinBox>(d, "seDrzewoItemHeight")->accessibleName(),
                 QStringLiteral("Rozmiar elementów drzewa"));
        QCOMPARE(Kontrolka<QToolButton>(d, "colbEl")->accessibleName(),
                 QStringLiteral("Wybierz kolor wyróżnienia"));
        QVERIFY(komunikaty.Pokazane.isEmpty());

        Kontrolka<QTabWidget>(d, "PageControl1")
            ->setCurrentWidget(Kontrolka<QWidget>(d, "tbFoldery"));
        Kontrolka<QPushButton>(d, "btnFolderGlownyOtworz")->click();
        // Opening the folder is only recorded by the platform object; no file manager starts.
        QCOMPARE(platforma.Otwarte, QStringList{p.okno->BiezacaKsiazka().dane});
    }

    // Saved maximised, the window opens maximised; a stored 1 opens it minimised.
    void StanOknaZPliku() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        const QString plik =
            platforma.DaneUzytkownika + QStringLiteral("Tarvel Przepisy/TarvelPrzepisy.kfg");
        // Written before the program is created, since the window takes its position from the file
        // at start-up.
        Zapisz(plik, R"({ "frmMain" : { "position" : { "left" : 40, "top" : 30, "right" : 940,
                     "bottom" : 630, "state" : 1 }, "widths" : { "pnlLeft" : 250 } } })");
        {
            Program p;
            // The window system may report the new state only after some events have run, so the
            // condition is polled.
            QTRY_VERIFY(p.okno->windowState() & Qt::WindowMinimized);
            // The size is the difference of the stored edges: 940 - 40 = 900 and 630 - 30 = 600.
            // It is kept even though the window starts minimised.
            QCOMPARE(p.okno->Ustawienia().Granice.size(), QSize(900, 600));
            QCOMPARE(p.okno->Ustawienia().SzerokoscDrzewa, 250);
        }
        // The first program is gone by now, so nothing of it can overwrite this file. This time
        // only the state is given, with no rectangle.
        Zapisz(plik, R"({ "frmMain" : { "position" : { "state" : 2 } } })");
        Program p;
        QTRY_VERIFY(p.okno->isMaximized());
        p.okno->close();
        TMagazynJson zapisany;
        zapisany.Otworz(plik);
        // The fallback of -1 tells a missing entry from a stored state; 2 is the value the file
        // started with.
        QCOMPARE(zapisany.Int(QStringLiteral("frmMain/position/state"), -1), 2);
    }

    void PrzyciskUstawienOtwieraDialog() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        Program p;
        QVERIFY(QTest::qWaitForWindowExposed(p.okno.get()));
        bool widoczny = false;
        // The click on the settings button returns only after the dialog closes, so the look at it
        // and the click on Cancel are queued beforehand and run while it is open. With the dialog
        // as context, the timer is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, p.dialog.get(), [&] {
            widoczny = p.dialog->isVisible();
            Kontrolka<QPushButton>(p.dialog, "BtnAnuluj")->click();
        });
        p.Znajdz<QToolButton>("BtnUstawienia")->click();
        QVERIFY(widoczny);
        QVERIFY(!p.dialog->isVisible());
    }

    // A new colour shows in the windows at once; Cancel puts the old one back, in the
    // windows and in the dialog; OK keeps it.
    void KoloryOdRazuAnulujPrzywraca() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        Program p;
        TfrmUstawienia& d = *p.dialog;
        const TKolor czerwony = KolorZeSkladowych(200, 40, 30);
        // Stands in for the colour chooser, which would wait for a person, and gives the same red
        // each time.
        d.WyborKoloru = [&](TKolor) { return std::optional<TKolor>(czerwony); };
        const TKolor przed = ZmieniaczKolorow().KolorBazowy(0);
        const QColor tloPrzed = TloOkna(p.okno.get());

        d.show();
        Kontrolka<QCheckBox>(d, "cbKolorTla")->setChecked(true);
        Kontrolka<QToolButton>(d, "colbTlo1")->click();
        QCOMPARE(d.KolorPrzycisku(0), czerwony);
        // OK has not been pressed yet: the main window already wears the colour as a preview.
        QCOMPARE(TloOkna(p.okno.get()), DoQColor(czerwony));
        Kontrolka<QPushButton>(d, "BtnAnuluj")->click();
        QVERIFY(!d.isVisible());
        // Cancel has to undo both the shared colour and the palette already applied to the window,
        // so each is compared.
        QCOMPARE(ZmieniaczKolorow().KolorBazowy(0), przed);
        QCOMPARE(TloOkna(p.okno.get()), tloPrzed);
        d.show();
        // Showing the dialog again must also find its controls back in the old state, or a later
        // OK would bring the cancelled colour in.
        QVERIFY(!Kontrolka<QCheckBox>(d, "cbKolorTla")->isChecked());
        QVERIFY(!Kontrolka<QToolButton>(d, "colbTlo1")->isEnabled());

        Kontrolka<QCheckBox>(d, "cbKolorTla")->setChecked(true);
        Kontrolka<QToolButton>(d, "colbTlo1")->click();
        Kontrolka<QPushButton>(d, "BtnOK")->click();
        QCOMPARE(ZmieniaczKolorow().KolorBazowy(0), czerwony);
        QCOMPARE(TloOkna(p.okno.get()), DoQColor(czerwony));
        // The dialog follows the scheme as well as the main window.
        QCOMPARE(TloOkna(&d), DoQColor(czerwony));

        // Unchecking brings the default back at once, the chosen colour kept in the button.
        d.show();
        Kontrolka<QCheckBox>(d, "cbKolorTla")->setChecked(false);
        QCOMPARE(ZmieniaczKolorow().KolorBazowy(0), przed);
        Kontrolka<QPushButton>(d, "BtnOK")->click();
        // OK with the box clear keeps the default colour; the red left in the button must not be
        // applied.
        QCOMPARE(ZmieniaczKolorow().KolorBazowy(0), przed);
        QCOMPARE(d.KolorPrzycisku(0), czerwony);
    }

    // Fonts, the item height and the import option show at once; Cancel, Escape and the
    // window's close button put everything back; OK keeps it.
    void CzcionkiOdRazuAnulujPrzywraca() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        Program p;
        TfrmUstawienia& d = *p.dialog;
        QFont wybrana(QStringLiteral("DejaVu Serif"));
        wybrana.setPixelSize(21);
        wybrana.setItalic(true);
        d.WyborCzcionki = [&](const QFont&) { return std::optional<QFont>(wybrana); };
        QTreeView* drzewo = p.Znajdz<QTreeView>("Drzewo");
        // The same tree as above under its own type, which is needed to read the item height.
        auto* widok = p.Znajdz<WidokDrzewa>("Drzewo");
        const QFont drzewaPrzed = drzewo->font();
        const QFont przepisuPrzed = p.Znajdz("Tresc")->font();
        const int wysokoscPrzed = widok->WysokoscElementu();

        // Three ways of leaving without OK: the button, the key and the window's close. Each must
        // undo the very same edits.
        const std::function<void()> zamkniecia[] = {
            [&] { Kontrolka<QPushButton>(d, "BtnAnuluj")->click(); },
            [&] { QTest::keyClick(&d, Qt::Key_Escape); },
            [&] { d.close(); },
        };
        // Each pass starts from what the one before restored, so something left over after one way
        // of closing would show up in the comparisons of that pass.
        for (const auto& zamknij : zamkniecia) {
            d.show();
            Kontrolka<QToolButton>(d, "BtnCzcionka1")->click();
            Kontrolka<QToolButton>(d, "BtnCzcionka2")->click();
            Kontrolka<QSpinBox>(d, "seDrzewoItemHeight")->setValue(40);
            // The dialog's sample label, the tree and the recipe text must all wear the new font
            // before anything is confirmed.
            QCOMPARE(Kontrolka<QLabel>(d, "lbCzcionka1")->font(), wybrana);
            QCOMPARE(drzewo->font(), wybrana);
            QCOMPARE(p.Znajdz("Tresc")->font(), wybrana);
            QCOMPARE(widok->WysokoscElementu(), 40);
            zamknij();
            QVERIFY(!d.isVisible());
            QCOMPARE(Kontrolka<QLabel>(d, "lbCzcionka1")->font(), drzewaPrzed);
            QCOMPARE(drzewo->font(), drzewaPrzed);
            QCOMPARE(p.Znajdz("Tresc")->font(), przepisuPrzed);
            QCOMPARE(widok->WysokoscElementu(), wysokoscPrzed);
        }

        d.show();
        // Underline and strike-out are set here only to be dropped: the fields checked below must
        // equal the font without them.
        QFont zEfektami = wybrana;
        zEfektami.setUnderline(true);
        zEfektami.setStrikeOut(true);
        d.WyborCzcionki = [&](const QFont&) { return std::optional<QFont>(zEfektami); };
        Kontrolka<QToolButton>(d, "BtnCzcionka2")->click();
        Kontrolka<QSpinBox>(d, "seDrzewoItemHeight")->setValue(40);
        Kontrolka<QCheckBox>(d, "chImportDodawajGwiazdke")->setChecked(false);
        Kontrolka<QPushButton>(d, "BtnOK")->click();
        // The second font button covers all five recipe fields, not just the main text. QFont's
        // comparison includes underline and strike-out, so equality with the plain font shows that
        // neither got through.
        for (const char* pole : {"Skladniki", "Tresc", "IlePorcji", "IleKalorii", "Zrodlo"})
            QVERIFY2(p.Znajdz(pole)->font() == wybrana, pole);
        // The second button must leave the tree's font alone.
        QCOMPARE(drzewo->font(), drzewaPrzed);
        QCOMPARE(p.okno->Ustawienia().WysokoscElementuDrzewa, 40);
        QVERIFY(!p.okno->UstawieniaModel().Wartosc().DodawajGwiazdke);
    }

    // OK without a change hands back the same settings and nothing is announced, also
    // after a restart from the saved file (where the tree font once shrank); Cancel after
    // edits leaves the model as it was; OK after edits keeps exactly what changed.
    void OkBezZmianIAnulujNicNieZmieniaja() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        {
            Program p;
            QFont wybrana(QStringLiteral("DejaVu Sans"));
            // Given in points and not in pixels, so saving and loading has to bring the size
            // through without changing it.
            wybrana.setPointSize(11);
            p.dialog->WyborCzcionki = [&](const QFont&) { return std::optional<QFont>(wybrana); };
            p.dialog->show();
            Kontrolka<QToolButton>(p.dialog, "BtnCzcionka1")->click();
            Kontrolka<QPushButton>(p.dialog, "BtnOK")->click();
            // Closing the window writes the settings, and the program started next reads them.
            p.okno->close();
        }
        Program p;
        QVERIFY(QTest::qWaitForWindowExposed(p.okno.get()));
        TfrmUstawienia& d = *p.dialog;
        ModelUstawien& model = p.okno->UstawieniaModel();
        QTreeView* drzewo = p.Znajdz<QTreeView>("Drzewo");
        const UstawieniaProgramu przed = model.Wartosc();
        const QFont drzewaPrzed = drzewo->font();
        QCOMPARE(drzewaPrzed.family(), QStringLiteral("DejaVu Sans"));
        // Attached only after start-up, so changes announced while the settings were being loaded
        // do not count.
        QSignalSpy zmiany(&model, &ModelUstawien::Zmieniono);
        // Twice, because an error made while copying the font out of the dialog and back could
        // show only on the second pass.
        for (int i = 0; i < 2; ++i) {
            d.show();
            Kontrolka<QPushButton>(d, "BtnOK")->click();
        }
        QCOMPARE(zmiany.count(), 0);
        QVERIFY(model.Wartosc() == przed);
        QCOMPARE(drzewo->font(), drzewaPrzed);
        // QFontInfo gives the size actually used on screen; pixelSize() of a font set in points
        // would just return -1.
        QCOMPARE(QFontInfo(drzewo->font()).pixelSize(), QFontInfo(drzewaPrzed).pixelSize());

        QFont wybrana(QStringLiteral("DejaVu Serif"));
        wybrana.setPixelSize(19);
        d.WyborCzcionki = [&](const QFont&) { return std::optional<QFont>(wybrana); };
        QCOMPARE(Kontrolka<QComboBox>(d, "cbStylPodglad")->currentIndex(), 1);
        d.show();
        Kontrolka<QToolButton>(d, "BtnCzcionka1")->click();
        Kontrolka<QComboBox>(d, "cbStylPodglad")->setCurrentIndex(0);
        Kontrolka<QSpinBox>(d, "seDrzewoItemHeight")->setValue(44);
        Kontrolka<QCheckBox>(d, "chImportDodawajGwiazdke")->setChecked(false);
        // Kopia() is the dialog's set of edited values. It must differ here, or the comparison
        // after Cancel would prove nothing.
        QVERIFY(!(d.Kopia() == przed));
        Kontrolka<QPushButton>(d, "BtnAnuluj")->click();
        QVERIFY(model.Wartosc() == przed);
        QCOMPARE(drzewo->font(), drzewaPrzed);
        QCOMPARE(p.Znajdz<WidokDrzewa>("Drzewo")->WysokoscElementu(), przed.WysokoscElementuDrzewa);

        // The spy is emptied so that announcements from the cancelled round do not mix with those
        // of the OK round.
        zmiany.clear();
        d.show();
        Kontrolka<QToolButton>(d, "BtnCzcionka1")->click();
        Kontrolka<QComboBox>(d, "cbStylPodglad")->setCurrentIndex(0);
        Kontrolka<QSpinBox>(d, "seDrzewoItemHeight")->setValue(44);
        Kontrolka<QPushButton>(d, "BtnOK")->click();
        ModelUstawien::Pola razem;
        // The changes may arrive in one signal or in several, so the sets of fields from all of
        // them are joined before comparing.
        for (const QList<QVariant>& z : zmiany)
            razem |= z[0].value<ModelUstawien::Pola>();
        // Exactly the three edited fields: a missing flag would leave some part of the program out
        // of date, and an extra one would report a change nobody made. The import option was
        // changed only in the cancelled round.
        QCOMPARE(razem, ModelUstawien::Pole::CzcionkaDrzewa | ModelUstawien::Pole::StylPodgladu |
                            ModelUstawien::Pole::WysokoscElementuDrzewa);
        // Index 0 of the preview list is the printing style, as both lists hold all the styles.
        QCOMPARE(model.Wartosc().StylPodgladu, QStringLiteral("Druk - Ksiazka (czarno-bialy)"));
        QCOMPARE(model.Wartosc().WysokoscElementuDrzewa, 44);
        QVERIFY(model.Wartosc().DodawajGwiazdke);
        QCOMPARE(drzewo->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(drzewo->font().pixelSize(), 19);
        QCOMPARE(p.Znajdz<WidokDrzewa>("Drzewo")->WysokoscElementu(), 44);
    }

    // The style picked in a list becomes the name printing and the preview inline.
    void WybranyStylTrafiaDoPodgladu() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        {
            Program p;
            // This first run creates the data folder with the shipped styles, so the user's file
            // can be added beside them.
            p.okno->close();
        }
        // A style the user added beside the shipped ones.
        const QString style =
            Ksiazka::ZFolderu(platforma.DaneUzytkownika + QStringLiteral("Tarvel Przepisy")).style;
        Zapisz(style + QStringLiteral("Zielony.css"), "body { color: green; }");
        {
            Program p;
            TfrmUstawienia& d = *p.dialog;
            QCOMPARE(Kontrolka<QComboBox>(d, "cbStylPodglad")->count(), 3);
            // Sorted by name, the new style comes after the two shipped ones, so its index is 2.
            QCOMPARE(Kontrolka<QComboBox>(d, "cbStylPodglad")->itemText(2),
                     QStringLiteral("Zielony"));
            d.show();
            Kontrolka<QComboBox>(d, "cbStylPodglad")->setCurrentIndex(2);
            Kontrolka<QPushButton>(d, "BtnOK")->click();
            QCOMPARE(p.okno->UstawieniaModel().Wartosc().StylPodgladu, QStringLiteral("Zielony"));
            // The name in the model with ".css" added must lead to the file itself; reading it
            // back proves that the stored name is usable.
            QCOMPARE(Czytaj(style + p.okno->UstawieniaModel().Wartosc().StylPodgladu +
                            QStringLiteral(".css")),
                     QByteArray("body { color: green; }"));
            // Picking a preview style leaves the printing style as it was.
            QCOMPARE(p.okno->UstawieniaModel().Wartosc().StylDruku,
                     QStringLiteral("Druk - Ksiazka (czarno-bialy)"));
            p.okno->close();
        }
        // The choice lasts to the next start.
        Program p;
        QCOMPARE(p.okno->UstawieniaModel().Wartosc().StylPodgladu, QStringLiteral("Zielony"));
        QCOMPARE(Kontrolka<QComboBox>(p.dialog, "cbStylPodglad")->currentText(),
                 QStringLiteral("Zielony"));
    }

    void PrzeniesienieDoNiepustegoFolderuOdmowione() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        Program p;
        TfrmUstawienia& d = *p.dialog;
        int zakonczen = 0;
        // Counts the requests to end the program instead of carrying them out, which would stop
        // the test.
        d.ZakonczProgram = [&] { ++zakonczen; };
        const QString cel = platforma.Korzen() + QStringLiteral("zajety");
        // A single file is enough to make the target count as not empty.
        Zapisz(cel + QStringLiteral("/cos.txt"), "x");
        // For any other starting folder the chooser returns an empty path, so the refusal naming
        // cel would not appear and the case would fail.
        d.WyborFolderu = [&](const QString& start) {
            // The chooser starts in the data root.
            return start == p.okno->BiezacaKsiazka().dane ? cel : QString();
        };
        const QString przed = p.okno->BiezacaKsiazka().dane;
        d.show();
        Kontrolka<QTabWidget>(d, "PageControl1")
            ->setCurrentWidget(Kontrolka<QWidget>(d, "tbFoldery"));
        Kontrolka<QPushButton>(d, "btnFolderGlownyPrzenies")->click();
        QCOMPARE(komunikaty.Pokazane.size(), 1);
        QCOMPARE(komunikaty.Pokazane[0].Rodzaj, rkBlad);
        QCOMPARE(komunikaty.Pokazane[0].Tekst,
                 Formatuj(Fraza(QStringLiteral("dirNotEmpty")), {cel}));
        // The comparison above builds its expected text with the same functions as the program, so
        // a phrase that lost its placeholder would pass there; this line makes sure that the
        // folder is really named.
        QVERIFY(komunikaty.Pokazane[0].Tekst.contains(cel));
        QCOMPARE(p.okno->BiezacaKsiazka().dane, przed);
        QVERIFY(QDir(przed + QStringLiteral("Przepisy")).exists());
        QCOMPARE(zakonczen, 0);

        // The default place holds the data already: the same refusal, before any question.
        komunikaty.Pokazane.clear();
        Kontrolka<QPushButton>(d, "btnFolderGlownyPrzeniesDomyslne")->click();
        QCOMPARE(komunikaty.Pokazane.size(), 1);
        QCOMPARE(komunikaty.Pokazane[0].Tekst,
                 Formatuj(Fraza(QStringLiteral("dirNotEmpty")), {p.okno->BiezacaKsiazka().dane}));
        // Still no request to end the program: a refused move must leave it running with its data
        // in place.
        QCOMPARE(zakonczen, 0);
        // Nothing was moved, so no new place may have been recorded either.
        QVERIFY(!QFile::exists(PlikKonfiguracjiFolderow()));
    }

    void UdanePrzeniesienieKonczyProgram() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        Program p;
        TfrmUstawienia& d = *p.dialog;
        int zakonczen = 0;
        d.ZakonczProgram = [&] { ++zakonczen; };
        const QString stary = p.okno->BiezacaKsiazka().dane;
        // A file with known content, followed through both attempts to see where it ends up.
        Zapisz(p.okno->BiezacaKsiazka().przepisy + QStringLiteral("Zupy/Barszcz.txt"), "barszcz");
        const QString cel = platforma.Korzen() + QStringLiteral("nowe miejsce");
        d.WyborFolderu = [&](const QString&) { return cel; };

        // No: nothing moves.
        komunikaty.Odpowiedzi = {mrNo};
        // The queued mrNo answers the warning shown before the move.
        Kontrolka<QPushButton>(d, "btnFolderGlownyPrzenies")->click();
        QCOMPARE(komunikaty.Pokazane.size(), 1);
        QCOMPARE(komunikaty.Pokazane[0].Rodzaj, rkOstrzezenie);
        QCOMPARE(komunikaty.Pokazane[0].Tytul, Fraza(QStringLiteral("warning")));
        QCOMPARE(komunikaty.Pokazane[0].Tekst,
                 Formatuj(Fraza(QStringLiteral("set_moveFolder_chDirMsg")), {cel}));
        QCOMPARE(zakonczen, 0);
        QVERIFY(QFile::exists(stary + QStringLiteral("Przepisy/Zupy/Barszcz.txt")));

        komunikaty.Pokazane.clear();
        komunikaty.Odpowiedzi = {mrYes};
        Kontrolka<QPushButton>(d, "btnFolderGlownyPrzenies")->click();
        // One request to end, not two: the program has to stop once its data have moved, because
        // it still works with the old paths.
        QCOMPARE(zakonczen, 1);
        QCOMPARE(Czytaj(cel + QStringLiteral("/Przepisy/Zupy/Barszcz.txt")), QByteArray("barszcz"));
        QVERIFY(QDir(cel + QStringLiteral("/Style")).exists());
        // The old folder must be gone whole; a copy left behind would be a second, ageing set of
        // the recipes.
        QVERIFY(!QDir(stary).exists());
        // The new place is recorded in the folder configuration, which lives outside the moved
        // data; otherwise the next start could not find them.
        QVERIFY(Czytaj(PlikKonfiguracjiFolderow()).contains(cel.toUtf8()));
        QCOMPARE(komunikaty.Powiadomienia.size(), 1);
        QCOMPARE(komunikaty.Powiadomienia[0].first,
                 Fraza(QStringLiteral("set_moveFolder_caption")));
        QCOMPARE(komunikaty.Powiadomienia[0].second,
                 Formatuj(Fraza(QStringLiteral("set_moveFolder_msg")), {stary, cel}));
        // The notice shown during the move must be closed by the time the click returns.
        QCOMPARE(komunikaty.OtwartePowiadomienia, 0);
        QCOMPARE(komunikaty.Pokazane.size(), 2);
        // Message 0 is the warning answered with mrYes, and message 1 the closing report.
        QCOMPARE(komunikaty.Pokazane[1].Rodzaj, rkInfo);
        QCOMPARE(komunikaty.Pokazane[1].Tekst, Fraza(QStringLiteral("set_moveFolder_finish")));
        // The next start reads the data from the new place.
        QString zapisany;
        WczytajKonfiguracjeFolderow(zapisany);
        // The chosen path has no separator at its end; the stored one gets it, since file and
        // folder names are appended to it directly.
        QCOMPARE(zapisany, cel + QDir::separator());
    }

    // The program ends after a move: a recipe's unsaved edits are asked about first and travel
    // with the data instead of vanishing.
    void PrzeniesienieZapisujeZmianyPrzepisu() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        Program p;
        // Written in the real recipe format, because this case opens the file in the editor and
        // reads it back.
        Zapisz(p.okno->BiezacaKsiazka().przepisy + QStringLiteral("Zupy/Barszcz.txt"),
               TrescPlikuPrzepisu(RecipeData{}));
        TfrmUstawienia& d = *p.dialog;
        int zakonczen = 0;
        d.ZakonczProgram = [&] { ++zakonczen; };
        // The key is the path below the recipe folder without ".txt", using the platform's own
        // separators.
        const QString klucz = QDir::toNativeSeparators(QStringLiteral("Zupy/Barszcz"));
        p.okno->Edytor().OtworzPrzepis(klucz);
        p.Znajdz<QPlainTextEdit>("Tresc")->setPlainText(QStringLiteral("Gotować z chrzanem."));
        // Without this the question about saving would not come up, and the case would test an
        // ordinary move.
        QVERIFY(p.okno->Sesja().Zmieniony());
        const QString cel = platforma.Korzen() + QStringLiteral("nowe miejsce");
        d.WyborFolderu = [&](const QString&) { return cel; };
        // The answers are taken in order: the first agrees to the move, the second to saving the
        // recipe.
        komunikaty.Odpowiedzi = {mrYes, mrYes};
        Kontrolka<QPushButton>(d, "btnFolderGlownyPrzenies")->click();
        QCOMPARE(zakonczen, 1);
        QCOMPARE(komunikaty.Pokazane[1].Tekst,
                 QString::fromUtf16(u"Przepis został zmieniony. Czy chcesz zapisać zmiany?"));
        // Loaded from the new folder, so this shows both that the edit was saved and that it was
        // saved before the files moved.
        const WynikWczytania w =
            WczytajPlikPrzepisu(cel + QStringLiteral("/Przepisy/Zupy/Barszcz.txt"), false);
        QVERIFY(w.Udany());
        QCOMPARE(w.Dane.Tresc, QStringLiteral("Gotować z chrzanem."));
    }

    // When the new place cannot be recorded, the next start would not find the data: they go
    // back, and the program keeps running.
    void PrzeniesienieBezZapisuPolozeniaCofniete() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        Program p;
        TfrmUstawienia& d = *p.dialog;
        int zakonczen = 0;
        d.ZakonczProgram = [&] { ++zakonczen; };
        const QString stary = p.okno->BiezacaKsiazka().dane;
        Zapisz(p.okno->BiezacaKsiazka().przepisy + QStringLiteral("Barszcz.txt"), "barszcz");
        // The folder-configuration file would have to live below a plain file.
        Zapisz(platforma.Korzen() + QStringLiteral("plik"), "x");
        // Changed only now, after the program has started normally; the move then fails at its
        // last step, when the files are already in the new place.
        platforma.Konfiguracja = platforma.Korzen() + QStringLiteral("plik/konfiguracja/");
        const QString cel = platforma.Korzen() + QStringLiteral("nowe");
        d.WyborFolderu = [&](const QString&) { return cel; };
        komunikaty.Odpowiedzi = {mrYes};
        Kontrolka<QPushButton>(d, "btnFolderGlownyPrzenies")->click();
        QCOMPARE(zakonczen, 0);
        // The running program must go on using the old folder, which has its content again.
        QCOMPARE(p.okno->BiezacaKsiazka().dane, stary);
        QCOMPARE(Czytaj(stary + QStringLiteral("Przepisy/Barszcz.txt")), QByteArray("barszcz"));
        // Only the file is checked here, not whether an empty target folder remains.
        QVERIFY(!QFile::exists(cel + QStringLiteral("/Przepisy/Barszcz.txt")));
        QVERIFY(!komunikaty.Pokazane.isEmpty());
        QCOMPARE(komunikaty.Pokazane.last().Rodzaj, rkBlad);
        // The error has to name the folder where the data are now, which is the old one.
        QVERIFY(komunikaty.Pokazane.last().Tekst.contains(stary));
        // A report of success must not appear anywhere among the messages, not just not at the
        // end.
        for (const OpisKomunikatu& k : komunikaty.Pokazane)
            QVERIFY(k.Tekst != Fraza(QStringLiteral("set_moveFolder_finish")));
    }

    // Ctrl+Q closes the window as its close button does: the settings are written and come
    // back at the next start.
    void CtrlQZapisujeIUstawieniaWracaja() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        const TKolor zielony = KolorZeSkladowych(30, 140, 60);
        QFont czcionka(QStringLiteral("DejaVu Sans Mono"));
        czcionka.setPixelSize(17);
        czcionka.setBold(true);
        {
            Program p;
            QVERIFY(QTest::qWaitForWindowExposed(p.okno.get()));
            TfrmUstawienia& d = *p.dialog;
            d.WyborKoloru = [&](TKolor) { return std::optional<TKolor>(zielony); };
            d.WyborCzcionki = [&](const QFont&) { return std::optional<QFont>(czcionka); };
            d.show();
            Kontrolka<QCheckBox>(d, "cbKolorWyroznienia")->setChecked(true);
            Kontrolka<QToolButton>(d, "colbEl")->click();
            Kontrolka<QToolButton>(d, "BtnCzcionka1")->click();
            Kontrolka<QSpinBox>(d, "seDrzewoItemHeight")->setValue(33);
            Kontrolka<QCheckBox>(d, "chImportDodawajGwiazdke")->setChecked(false);
            Kontrolka<QPushButton>(d, "BtnOK")->click();
            // This check box is in the main window and not in the dialog, so it shows that the
            // window's own state is saved as well.
            p.Znajdz<QCheckBox>("ChWZrodlach")->setChecked(true);
            QAction* zamknij = p.okno->findChild<QAction*>(QStringLiteral("acZamknij"));
            QVERIFY(zamknij);
            QCOMPARE(zamknij->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
            // A shortcut works only in the active window, so the key press has to wait for the
            // activation.
            p.okno->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(p.okno.get()));
            QTest::keyClick(p.okno.get(), Qt::Key_Q, Qt::ControlModifier);
            // Hidden here, before the destructor runs, so it was the shortcut that closed the
            // window.
            QVERIFY(!p.okno->isVisible());
        }
        const Ksiazka ksiazka =
            Ksiazka::ZFolderu(platforma.DaneUzytkownika + QStringLiteral("Tarvel Przepisy"));
        QVERIFY(QFile::exists(TKonfig::PlikKonfiguracji(ksiazka)));
        TMagazynJson plik;
        plik.Otworz(TKonfig::PlikKonfiguracji(ksiazka));
        QCOMPARE(plik.Tekst(QStringLiteral("fonts/font1/Name"), {}),
                 QStringLiteral("DejaVu Sans Mono"));
        // The file stores a size in pixels as a negative height: 17 pixels become -17.
        QCOMPARE(plik.Int(QStringLiteral("fonts/font1/Height"), 0), -17);

        // Puts the shared colours back to their defaults by hand, so the green found below can
        // only have come from the file. Without this it would simply be left over from the first
        // program.
        init();
        Program p;
        QCOMPARE(ZmieniaczKolorow().KolorBazowy(1), zielony);
        // The check box has to follow the loaded colour, or an OK without any change would bring
        // the default back.
        QVERIFY(Kontrolka<QCheckBox>(p.dialog, "cbKolorWyroznienia")->isChecked());
        QTreeView* drzewo = p.Znajdz<QTreeView>("Drzewo");
        QCOMPARE(drzewo->font().family(), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(drzewo->font().pixelSize(), 17);
        QVERIFY(drzewo->font().bold());
        QVERIFY(p.Znajdz<QCheckBox>("ChWZrodlach")->isChecked());
        // The tree item height and the import option take effect at start-up too.
        QCOMPARE(p.okno->Ustawienia().WysokoscElementuDrzewa, 33);
        // The setting was just compared in the stored values; this checks that the tree was really
        // given it.
        QCOMPARE(p.Znajdz<WidokDrzewa>("Drzewo")->WysokoscElementu(), 33);
        QVERIFY(!p.okno->UstawieniaModel().Wartosc().DodawajGwiazdke);
        // Neither the saving nor the second start may raise a message.
        QVERIFY(komunikaty.Pokazane.isEmpty());
    }
};

// Supplies main() with a QApplication; the generated .moc file is included after it because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestUstawienia)
#include "tst_ustawienia.moc"
