/*
 * Checks how a recipe page is recalculated for other portions, a factor or the amount of one
 * ingredient, and that the recipe as written comes back afterwards. Tests build a fixture holding
 * a small cookbook and an open window, act on the bar with simulated keys and clicks, then read
 * the text back from the embedded browser. The page loads and answers asynchronously, so reading
 * it also serves as the wait between steps. The current scale, the bar's fields, the page and the
 * printed file are compared with one another, and the recipe file's bytes are compared where
 * scaling must leave no trace on disk.
 */
#include "czytanie/DialogSkladnika.h"
#include "czytanie/DrukIEksport.h"
#include "czytanie/DrukowanieStrony.h"
#include "czytanie/ObslugaCzytania.h"
#include "czytanie/PasekSkali.h"
#include "czytanie/Przegladarka.h"
#include "czytanie/ZrodloWezlow.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "edytor/EdytorPrzepisu.h"
#include "edytor/PanelPrzepisu.h"
#include "okno/AkcjeGlowne.h"
#include "okno/TFormGlowny.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SesjaPrzepisu.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "ustawienia/FolderyDanych.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "Kontrolki.h"
#include "OknoTestowe.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Turns a UTF-16 literal into a QString, reading up to its terminating zero, so Polish letters do
// not depend on the source file's encoding.
QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A file that cannot be opened gives a marker text instead of empty bytes, so a check of its
// contents fails with a readable reason.
QByteArray Bajty(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak pliku>");
}

} // namespace

// The scale bar over a recipe page in reading mode, driven through the main window.
class TestSkalaCzytania : public QObject {
    Q_OBJECT

private:
    // Ciasta/Placek (for 4), Ciasta/Bułki (portions without a number) and Ciasta/Herbata (no
    // quantities), the main window on them, Placek selected and reading mode on.
    struct Ksiazka : OknoNaKsiazce {
        // Handed to the reading part by address as its source of nodes. Its tree is filled from
        // the same folder as the cookbook, apart from the tree the window shows.
        DrzewoTestowe zrodlo;
        QString placek = QStringLiteral("Ciasta") + QDir::separator() + QStringLiteral("Placek");
        QString bulki = QStringLiteral("Ciasta") + QDir::separator() + T(u"Bułki");
        // How many times the print dialog was shown; the test's answer is "Anuluj".
        int dialogiDruku = 0;

        // The order matters: recipes are written to disk first, the trees are read from there, and
        // reading mode is switched on last, with a recipe already selected and opened.
        Ksiazka() {
            Utworz();
            // Replaces the question before anything can be printed, so no test stops at a real
            // print dialog. Cancelling still leaves the written page behind for a test to read.
            okno->Czytanie().Drukowanie().Wydruk().ZapytajODruk = [this](QPrinter&) {
                ++dialogiDruku;
                return DrukowanieStrony::Odpowiedz::Anuluj;
            };
            QDir().mkpath(KsiazkaOkna().przepisy + QStringLiteral("Ciasta"));
            RecipeData dane;
            // Four portions make round results: for 6 the factor is 6 / 4 = 1.5, which turns 2
            // glasses into 3, 1 teaspoon into 1.5 and 200 g into 300 g. The salt line has no
            // quantity and must stay as it is.
            dane.IlePorcji = QStringLiteral("4 osoby");
            dane.Skladniki = T(u"*2 szklanki mąki\r\n*1 łyżeczka soli\r\n*Masło: 200 g\r\n"
                               u"*sól do smaku");
            // The numbers here are time and temperature, so scaling must leave them alone.
            dane.Tresc = T(u"Piec 40 minut w 180 stopniach.");
            QVERIFY(ZapiszPrzepis(placek, dane, KsiazkaOkna().przepisy));
            RecipeData bez;
            // Text without a number gives nothing to count portions from, which leaves the factor
            // as the field to scale by.
            bez.IlePorcji = T(u"na blachę");
            bez.Skladniki = T(u"*3 jajka\r\n*500 g mąki");
            QVERIFY(ZapiszPrzepis(bulki, bez, KsiazkaOkna().przepisy));
            RecipeData herbata;
            herbata.Skladniki = T(u"*woda\r\n*cukier do smaku");
            QVERIFY(ZapiszPrzepis(
                QStringLiteral("Ciasta") + QDir::separator() + QStringLiteral("Herbata"), herbata, KsiazkaOkna().przepisy));
            // Reads the folder, so the recipes above have to be saved by now.
            WczytajDrzewo(zrodlo.drzewo, KsiazkaOkna().przepisy);
            okno->Czytanie().UstawZrodloWezlow(&zrodlo);
            QVERIFY(Pokaz());
            Wybierz(placek);
            okno->Edytor().OtworzPrzepis(placek);
            // The button toggles reading mode: this click turns it on, and another one later in a
            // test turns it off.
            QTest::mouseClick(Znajdz<QToolButton>("BtnPodlgad"), Qt::LeftButton);
            QVERIFY(okno->Czytanie().Czytanie());
        }
        // Selects the recipe in the tree window, as a click would.
        void Wybierz(const QString& klucz) {
            // The key is looked up in both trees, since the node found in one is not the node of
            // the other.
            zrodlo.wybrany = zrodlo.drzewo.ZnajdzSciezke(klucz, WezelPrzepis);
            KontrolerDrzewa& drzewo = okno->Drzewo();
            drzewo.Wybierz(drzewo.Model().Drzewo().ZnajdzSciezke(klucz, WezelPrzepis));
            // Comes after both selections, because the key passed on is taken from the current
            // one.
            okno->Czytanie().Podglad(okno->Czytanie().KluczWybranego());
        }
        QString Strona() const { return TekstStrony(okno->Czytanie().PrzegladarkaPodgladu()); }
        // Types into a field and presses Enter, as a person does.
        static void Wpisz(QWidget* pole, const QString& tekst) {
            // Selecting all and deleting first makes the typed text replace the old value. With an
            // empty text the field is left empty and Enter confirms that.
            QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(pole, Qt::Key_Delete);
            QTest::keyClicks(pole, tekst);
            QTest::keyClick(pole, Qt::Key_Return);
        }
    };

    // Gives the page's plain text once it has loaded. Without a view the result is empty; a page
    // not loaded within 30 seconds gives a marker text that then shows up in the failed check.
    static QString TekstStrony(Przegladarka* widok) {
        if (!widok)
            return {};
        if (!QTest::qWaitFor([widok] { return widok->Zaladowana(); }, 30000))
            return QStringLiteral("<strona się nie załadowała>");
        QString tekst;
        bool gotowy = false;
        // The browser hands the text over later, through the callback, so the flag tells an answer
        // that is empty from one that has not come yet.
        widok->page()->toPlainText([&](const QString& t) {
            tekst = t;
            gotowy = true;
        });
        // Waiting this way keeps the event loop running, which the callback needs in order to
        // arrive. After 10 seconds a warning is logged and the text stays empty.
        if (!QTest::qWaitFor([&] { return gotowy; }, 10000))
            qWarning("strona nie odpowiedziała");
        return tekst;
    }

    // Checks that the page holds every text and none of the others.
    static void Sprawdz(const QString& strona, const QStringList& sa, const QStringList& nie) {
        // The whole page is added to the message, so a failure shows what was there instead of the
        // expected text.
        for (const QString& s : sa)
            QVERIFY2(strona.contains(s), qPrintable(s + QStringLiteral(" :: ") + strona));
        for (const QString& s : nie)
            QVERIFY2(!strona.contains(s), qPrintable(s + QStringLiteral(" :: ") + strona));
    }

private Q_SLOTS:
    // Takes the portions from 4 to 6, then 7, then back to 4, checking that the page, the factor
    // field and the reset button follow. The file's bytes are taken before and compared at the
    // end, as scaling must not be saved.
    void PorcjePrzeliczajaStrone() {
        Ksiazka k;
        const QString plik = SciezkaPlikuPrzepisu(k.placek, KsiazkaOkna().przepisy);
        const QByteArray przed = Bajty(plik);
        auto* pasek = k.Znajdz("PasekSkali");
        auto* porcje = k.Znajdz<QSpinBox>("SpinPorcje");
        auto* mnoznik = k.Znajdz<QLineEdit>("EditMnoznik");
        // The pointers are used directly from here on, so a missing control must end the test now.
        QVERIFY(pasek && porcje && mnoznik);
        Sprawdz(k.Strona(), {T(u"2 szklanki mąki"), QStringLiteral("Masło: 200 g")},
                {QStringLiteral("Przeliczono")});
        QVERIFY(pasek->isVisible());
        QVERIFY(porcje->isVisible());
        QCOMPARE(porcje->value(), 4);
        QCOMPARE(mnoznik->text(), QStringLiteral("1"));
        // With nothing scaled there is nothing to go back to, so the button starts disabled.
        QVERIFY(!k.Znajdz<QPushButton>("BtnJakWPrzepisie")->isEnabled());
        // The bar's controls carry the names a screen reader says.
        for (const auto& [nazwa, dostepna] :
             {std::pair{"SpinPorcje", QStringLiteral("Porcje")},
              std::pair{"EditMnoznik", T(u"Mnożnik")},
              std::pair{"BtnWedlugSkladnika", T(u"Według składnika…")},
              std::pair{"BtnJakWPrzepisie", QStringLiteral("Jak w przepisie")},
              std::pair{"BtnDrukujPrzepis", QStringLiteral("Drukuj wybrany przepis")}})
            QCOMPARE(k.Znajdz(nazwa)->accessibleName(), dostepna);

        // Created after the page has been shown, so it counts just the changes made from here on.
        QSignalSpy zmiany(&k.okno->Czytanie(), &ObslugaCzytania::ZmienionoSkale);
        Ksiazka::Wpisz(porcje, QStringLiteral("6"));
        Sprawdz(k.Strona(),
                {T(u"3 szklanki mąki"), T(u"1,5 łyżeczki soli"), QStringLiteral("Masło: 300 g"),
                 T(u"sól do smaku"), QStringLiteral("Przeliczono na 6 porcji (przepis podaje 4)"),
                 QStringLiteral("Piec 40 minut w 180 stopniach.")},
                {T(u"2 szklanki mąki")});
        // Clearing the field, typing and pressing Enter must together count as one change, not one
        // for each key.
        QCOMPARE(zmiany.size(), 1);
        QCOMPARE(k.okno->Czytanie().Skala(), ZadanieSkalowania::Porcje(6));
        // The factor field follows the portions, 6 / 4 = 1.5, and is written with a decimal comma.
        QCOMPARE(mnoznik->text(), QStringLiteral("1,5"));
        QVERIFY(k.Znajdz<QPushButton>("BtnJakWPrzepisie")->isEnabled());

        // The arrow keys redraw at once.
        QTest::keyClick(porcje, Qt::Key_Up);
        // 7 / 4 = 1.75, so 2 glasses become 3.5 and 200 g becomes 350 g. The result is counted
        // from the recipe's own amounts, not from those shown for 6.
        QCOMPARE(porcje->value(), 7);
        Sprawdz(k.Strona(),
                {QStringLiteral("Przeliczono na 7 porcji (przepis podaje 4)"),
                 T(u"3,5 szklanki mąki"), QStringLiteral("Masło: 350 g")},
                {});
        // Back at the recipe's own number: as written, without the line.
        Ksiazka::Wpisz(porcje, QStringLiteral("4"));
        Sprawdz(k.Strona(), {T(u"2 szklanki mąki")}, {QStringLiteral("Przeliczono")});
        // The recipe's own number means no scale at all, not a scale with factor 1.
        QVERIFY(!k.okno->Czytanie().Skala());
        QVERIFY(k.komunikaty.Pokazane.isEmpty());
        QCOMPARE(Bajty(plik), przed);
    }

    // Covers the factor field: a good value, values it refuses, a recipe without a number of
    // portions, and an emptied field.
    void MnoznikIJegoBledy() {
        Ksiazka k;
        auto* mnoznik = k.Znajdz<QLineEdit>("EditMnoznik");
        QVERIFY(!k.Strona().isEmpty());
        Ksiazka::Wpisz(mnoznik, QStringLiteral("1,5"));
        Sprawdz(k.Strona(), {T(u"3 szklanki mąki"), T(u"Przeliczono ×1,5")},
                {T(u"2 szklanki mąki")});
        // The portions follow the factor, 4 × 1.5 = 6, although the page names the factor and not
        // the portions, as that is how the scale was given.
        QCOMPARE(k.Znajdz<QSpinBox>("SpinPorcje")->value(), 6);

        // What cannot be a factor is said, and the page keeps its scale.
        struct Przypadek {
            QString wpisany;
            QString komunikat;
        };
        // One text that is not a number, one value above the upper limit of 100 and one below the
        // lower limit of 0.1.
        for (const Przypadek& p :
             {Przypadek{QStringLiteral("dwa"), T(u"Mnożnik musi być liczbą od 0,1 do 100: dwa")},
              Przypadek{QStringLiteral("200"), T(u"Mnożnik musi być liczbą od 0,1 do 100: 200")},
              Przypadek{QStringLiteral("0,01"),
                        T(u"Mnożnik musi być liczbą od 0,1 do 100: 0,01")}}) {
            // Cleared on each pass, so the single message counted below belongs to this input.
            k.komunikaty.Pokazane.clear();
            Ksiazka::Wpisz(mnoznik, p.wpisany);
            QCOMPARE(k.komunikaty.Pokazane.size(), 1);
            QCOMPARE(k.komunikaty.Pokazane[0].Tekst, p.komunikat);
            QCOMPARE(k.komunikaty.Pokazane[0].Rodzaj, rkBlad);
            // The refused text is replaced by the factor still in force.
            QCOMPARE(mnoznik->text(), QStringLiteral("1,5"));
            QCOMPARE(k.okno->Czytanie().Skala(), ZadanieSkalowania::Mnoznik(1.5));
            Sprawdz(k.Strona(), {T(u"Przeliczono ×1,5")}, {});
        }

        // A recipe without a number of portions has no spin box; the factor still works.
        k.Wybierz(k.bulki);
        // Choosing another recipe has dropped the factor 1.5 left by the loop.
        Sprawdz(k.Strona(), {QStringLiteral("3 jajka")}, {QStringLiteral("Przeliczono")});
        QVERIFY(!k.Znajdz("SpinPorcje")->isVisible());
        QVERIFY(k.Znajdz("PasekSkali")->isVisible());
        Ksiazka::Wpisz(mnoznik, QStringLiteral("4"));
        // 3 × 4 = 12 also changes the form of the noun, from "jajka" to "jajek", while 500 g
        // becomes 2000 g without a change of unit.
        Sprawdz(k.Strona(), {QStringLiteral("12 jajek"), T(u"2000 g mąki"), T(u"Przeliczono ×4")},
                {});
        // An emptied field is the recipe as written.
        Ksiazka::Wpisz(mnoznik, QString());
        Sprawdz(k.Strona(), {QStringLiteral("3 jajka")}, {QStringLiteral("Przeliczono")});
        QCOMPARE(mnoznik->text(), QStringLiteral("1"));
        // This is still the message from the loop's last pass; neither the factor 4 nor the
        // emptied field has added another.
        QCOMPARE(k.komunikaty.Pokazane.size(), 1);
    }

    // Replaces the dialog's question with a handler that opens the real dialog, tries its OK
    // button in incomplete states and then fills it in. The locals are captured by reference: the
    // test sets the ingredient and amount before a click and reads the findings after it.
    void WedlugSkladnika() {
        Ksiazka k;
        QVERIFY(!k.Strona().isEmpty());
        QStringList podane;
        QString szukany;
        QString ilosc;
        // These flags start with the value that fails the checks below, so a handler that was not
        // called cannot pass unnoticed.
        bool okBezIlosci = true;
        bool okBezWyboru = true;
        bool pierwszyWybrany = false;
        // The test answers the dialog itself, picking the line that names the ingredient.
        k.okno->Czytanie().ZapytajOSkladnik = [&](const std::vector<WierszZIloscia>& wiersze) {
            DialogSkladnika dialog(wiersze, k.okno.get());
            // Shown without a loop of its own, so the handler can work the controls and return
            // straight away.
            dialog.show();
            podane.clear();
            for (int i = 0; i < Kontrolka<QListWidget>(dialog, "ListaSkladnikow")->count(); ++i)
                podane << Kontrolka<QListWidget>(dialog, "ListaSkladnikow")->item(i)->text();
            // The dialog should open with its first line selected, and with that line alone.
            pierwszyWybrany =
                Kontrolka<QListWidget>(dialog, "ListaSkladnikow")->selectedItems() ==
                QList<QListWidgetItem*>{Kontrolka<QListWidget>(dialog, "ListaSkladnikow")->item(0)};
            // A line that is only current, not chosen, does not count.
            Kontrolka<QListWidget>(dialog, "ListaSkladnikow")->clearSelection();
            QTest::keyClicks(Kontrolka<QLineEdit>(dialog, "EditPosiadanaIlosc"), ilosc);
            // The amount is filled in but no line is selected, so OK is expected to be disabled.
            okBezWyboru = Kontrolka<QPushButton>(dialog, "BtnOK")->isEnabled();
            // Picks the line by its text, not its position. Were several to match, the last would
            // stay current.
            for (int i = 0; i < Kontrolka<QListWidget>(dialog, "ListaSkladnikow")->count(); ++i)
                if (Kontrolka<QListWidget>(dialog, "ListaSkladnikow")
                        ->item(i)
                        ->text()
                        .contains(szukany))
                    Kontrolka<QListWidget>(dialog, "ListaSkladnikow")->setCurrentRow(i);
            Kontrolka<QLineEdit>(dialog, "EditPosiadanaIlosc")->clear();
            // The opposite case: a line is chosen, but the text holds no amount, so OK should be
            // disabled again.
            QTest::keyClicks(Kontrolka<QLineEdit>(dialog, "EditPosiadanaIlosc"),
                             QStringLiteral("sporo"));
            okBezIlosci = Kontrolka<QPushButton>(dialog, "BtnOK")->isEnabled();
            Kontrolka<QLineEdit>(dialog, "EditPosiadanaIlosc")->clear();
            QTest::keyClicks(Kontrolka<QLineEdit>(dialog, "EditPosiadanaIlosc"), ilosc);
            // Answers as a person could: with the dialog's request if OK can be pressed, otherwise
            // with no value.
            return Kontrolka<QPushButton>(dialog, "BtnOK")->isEnabled() ? dialog.Zadanie()
                                                                        : std::nullopt;
        };
        auto* przycisk = k.Znajdz<QPushButton>("BtnWedlugSkladnika");

        szukany = T(u"Masło");
        // Given in another unit than the recipe's on purpose: 0.3 kg is 300 g, and 300 / 200 gives
        // the factor 1.5.
        ilosc = QStringLiteral("0,3 kg");
        QTest::mouseClick(przycisk, Qt::LeftButton);
        // Only the lines with a quantity are offered.
        QCOMPARE(podane, QStringList({T(u"*2 szklanki mąki"), T(u"*1 łyżeczka soli"),
                                      QStringLiteral("*Masło: 200 g")}));
        QVERIFY(!okBezIlosci);
        QVERIFY(!okBezWyboru);
        QVERIFY(pierwszyWybrany);
        Sprawdz(k.Strona(),
                {QStringLiteral("Masło: 300 g"), T(u"3 szklanki mąki"), T(u"Przeliczono ×1,5")},
                {});
        QCOMPARE(k.Znajdz<QLineEdit>("EditMnoznik")->text(), QStringLiteral("1,5"));
        QVERIFY(k.komunikaty.Pokazane.isEmpty());

        // Grams of flour measured in glasses cannot be converted: said, and nothing changes.
        szukany = T(u"mąki");
        ilosc = QStringLiteral("300 g");
        QTest::mouseClick(przycisk, Qt::LeftButton);
        QCOMPARE(k.komunikaty.Pokazane.size(), 1);
        // The message has to quote the line that could not be converted.
        QVERIFY2(k.komunikaty.Pokazane[0].Tekst.contains(T(u"2 szklanki mąki")),
                 qPrintable(k.komunikaty.Pokazane[0].Tekst));
        QVERIFY(k.komunikaty.Pokazane[0].Tekst.contains(T(u"nie da się przeliczyć")));
        // The scale from the butter is still in force, and it remembers that it came from an
        // ingredient, although the factor field shows just 1,5.
        QCOMPARE(k.okno->Czytanie().Skala()->Sposob, ZadanieSkalowania::WedlugSkladnika);
        Sprawdz(k.Strona(), {T(u"Przeliczono ×1,5")}, {});

        // A recipe without quantities has nothing to pick: said, without the dialog.
        k.komunikaty.Pokazane.clear();
        // Emptied so that finding it still empty afterwards proves the handler was not called.
        podane.clear();
        k.Wybierz(QStringLiteral("Ciasta") + QDir::separator() + QStringLiteral("Herbata"));
        // Reading the page waits until the newly chosen recipe has loaded, before the button is
        // pressed.
        QVERIFY(k.Strona().contains(QStringLiteral("woda")));
        QTest::mouseClick(przycisk, Qt::LeftButton);
        QCOMPARE(k.komunikaty.Pokazane.size(), 1);
        QCOMPARE(k.komunikaty.Pokazane[0].Tekst,
                 T(u"Żaden składnik tego przepisu nie podaje ilości."));
        QVERIFY(podane.isEmpty());
        // The scale taken from the butter ended with the change of recipe, and the refused request
        // has set no new one.
        QVERIFY(!k.okno->Czytanie().Skala());

        // "Jak w przepisie" goes back to the recipe as written.
        k.Wybierz(k.placek);
        // Sets the scale directly, without the bar, and the true result means it was accepted.
        // Without it the button would be disabled and the click would do nothing.
        QVERIFY(k.okno->Czytanie().UstawSkale(ZadanieSkalowania::Mnoznik(1.5)));
        QTest::mouseClick(k.Znajdz<QPushButton>("BtnJakWPrzepisie"), Qt::LeftButton);
        Sprawdz(k.Strona(), {T(u"2 szklanki mąki")}, {QStringLiteral("Przeliczono")});
        QVERIFY(!k.okno->Czytanie().Skala());
    }

    // A scale belongs to the recipe on view: choosing another one or leaving reading mode ends it,
    // and coming back does not restore it.
    void InnyPrzepisWracaDoPrzepisu() {
        Ksiazka k;
        QVERIFY(!k.Strona().isEmpty());
        QVERIFY(k.okno->Czytanie().UstawSkale(ZadanieSkalowania::Mnoznik(2)));
        Sprawdz(k.Strona(), {T(u"4 szklanki mąki"), T(u"Przeliczono ×2")}, {});
        // Started after the factor 2 was set, so the one signal expected below is the reset caused
        // by the change of recipe.
        QSignalSpy zmiany(&k.okno->Czytanie(), &ObslugaCzytania::ZmienionoSkale);

        k.Wybierz(k.bulki);
        Sprawdz(k.Strona(), {QStringLiteral("3 jajka")}, {QStringLiteral("Przeliczono")});
        QVERIFY(!k.okno->Czytanie().Skala());
        QCOMPARE(zmiany.size(), 1);
        QCOMPARE(k.Znajdz<QLineEdit>("EditMnoznik")->text(), QStringLiteral("1"));

        k.Wybierz(k.placek);
        Sprawdz(k.Strona(), {T(u"2 szklanki mąki")}, {QStringLiteral("Przeliczono")});
        QCOMPARE(k.Znajdz<QSpinBox>("SpinPorcje")->value(), 4);

        // Leaving reading mode forgets the scale too: the editor shows the recipe as written.
        QVERIFY(k.okno->Czytanie().UstawSkale(ZadanieSkalowania::Porcje(8)));
        QTest::mouseClick(k.Znajdz<QToolButton>("BtnPodlgad"), Qt::LeftButton);
        QVERIFY(!k.okno->Czytanie().Skala());
        // Turning reading mode on again must draw the page from the recipe as written.
        QTest::mouseClick(k.Znajdz<QToolButton>("BtnPodlgad"), Qt::LeftButton);
        Sprawdz(k.Strona(), {T(u"2 szklanki mąki")}, {QStringLiteral("Przeliczono")});
        QCOMPARE(k.Znajdz<QSpinBox>("SpinPorcje")->value(), 4);
    }

    // Prints in three situations: from the scaled page, the whole cookbook while that page is
    // still scaled, and the current recipe from the editor. The first alone may carry the
    // recalculated amounts.
    void DrukWidocznegoPrzepisuJestPrzeliczony() {
        Ksiazka k;
        const QString plik = SciezkaPlikuPrzepisu(k.placek, KsiazkaOkna().przepisy);
        const QByteArray przed = Bajty(plik);
        // The printed page goes to this same file each time, so it has to be read again after
        // every print.
        const QString wydruk = KsiazkaOkna().wydruk + QStringLiteral("printtemp.html");
        QVERIFY(!k.Strona().isEmpty());
        Ksiazka::Wpisz(k.Znajdz<QSpinBox>("SpinPorcje"), QStringLiteral("6"));
        // Waits for the recalculated page, so the button is pressed with 6 portions already on
        // view.
        QVERIFY(k.Strona().contains(T(u"3 szklanki mąki")));

        // The bar's print button prints what the page shows.
        QTest::mouseClick(k.Znajdz<QToolButton>("BtnDrukujPrzepis"), Qt::LeftButton);
        // The dialog came up once and was cancelled, yet the page had been written by then and can
        // be checked.
        QCOMPARE(k.dialogiDruku, 1);
        QVERIFY(k.platforma.Otwarte.isEmpty());
        const QString druk = QString::fromUtf8(Bajty(wydruk));
        Sprawdz(druk,
                {T(u"<li>3 szklanki mąki</li>"),
                 QStringLiteral("<p class=\"przeliczenie\">Przeliczono na 6 porcji (przepis "
                                "podaje 4)</p>")},
                {T(u"2 szklanki mąki")});
        // The whole cookbook prints as written.
        k.okno->Akcje().acDrukujWszystkie->trigger();
        Sprawdz(QString::fromUtf8(Bajty(wydruk)), {T(u"<li>2 szklanki mąki</li>")},
                {QStringLiteral("Przeliczono")});
        // The page stays scaled.
        QVERIFY(k.Strona().contains(QStringLiteral("Przeliczono na 6 porcji")));

        // Back in the editor the recipe is as written, unmodified, and prints so.
        QTest::mouseClick(k.Znajdz<QToolButton>("BtnPodlgad"), Qt::LeftButton);
        QVERIFY(!k.okno->Czytanie().Czytanie());
        // Retried for a while, because the editor's field may be filled some time after the click.
        QTRY_VERIFY(k.okno->findChild<QPlainTextEdit*>(QStringLiteral("Skladniki"))
                        ->toPlainText()
                        .contains(T(u"*2 szklanki mąki")));
        // Passing through a scaled view must not count as an edit, or the recalculated amounts
        // could end up being saved.
        QVERIFY(!k.okno->Sesja().Zmieniony());
        k.okno->Akcje().acDrukujBiezacy->trigger();
        Sprawdz(QString::fromUtf8(Bajty(wydruk)), {T(u"<li>2 szklanki mąki</li>")},
                {QStringLiteral("Przeliczono")});
        QVERIFY(k.komunikaty.Pokazane.isEmpty());
        QCOMPARE(Bajty(plik), przed);
    }
};

// Written out instead of using QTEST_MAIN, because this attribute has to be set before the
// application object is created.
int main(int argc, char** argv) {
    // The embedded browser shares its drawing contexts with the window.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication aplikacja(argc, argv);
    TestSkalaCzytania test;
    // The number of failed tests becomes the exit code, so zero means that they passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_skala_czytania.moc"
