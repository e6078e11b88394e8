/*
 * Works the shopping list through the main window and compares three things: the lines shown, the
 * list held in memory and the list read back from its file. The fixture writes recipes, and a
 * saved list if given, before the window appears; its helpers then select, add, type and read as a
 * person would. Amounts are scaled by the portions asked for over the portions of the recipe and
 * summed across recipes. Answers to dialogs and messages are set before the click that asks.
 */
#include "czytanie/DrukIEksport.h"
#include "OknoTestowe.h"
#include "czytanie/DrukowanieStrony.h"
#include "czytanie/ObslugaCzytania.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "html/GenerowanieHtml.h"
#include "kontrolki/NazwyDostepnosci.h"
#include "okno/AkcjeGlowne.h"
#include "okno/TFormGlowny.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/ModelUstawien.h"
#include "zakupy/ListaZakupow.h"
#include "zakupy/OknoListyZakupow.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "OknoProgramu.h"
#include "OknoTestowe.h"
#include "PlikiTestowe.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// For recipe keys, which carry the platform's separator; T is for texts that are shown.
QString K(const char16_t* t) {
    return QDir::toNativeSeparators(T(t));
}

} // namespace

// The shopping list through the main window: recipes added from the tree and from reading
// mode, their portions changed and removed, the list ticked, copied, printed and cleared.
class TestListaZakupow : public QObject {
    Q_OBJECT

private:
    // Ciasta/Placek (for 4), Obiady/Zupa (for 2), Obiady/Herbata (no portions), the window
    // shown on them.
    struct Ksiazka : OknoNaKsiazce {
        // Inside this class the name means this fixture, not the program's own type Ksiazka. The
        // order is fixed: the book's folders first, then the recipes and the saved list, and the
        // window last, as it loads them when shown.
        explicit Ksiazka(const QByteArray& zapisanaLista = {}) {
            Utworz();
            RecipeData placek;
            placek.IlePorcji = QStringLiteral("4 porcje");
            placek.Skladniki = T(u"*2 szklanki mąki\r\n*200 g masła\r\n*sól do smaku");
            Zapisz(K(u"Ciasta/Placek"), placek);
            RecipeData zupa;
            zupa.IlePorcji = QStringLiteral("2");
            // Butter is in kilograms here and in grams in Placek, so a sum of the two must convert
            // the units.
            zupa.Skladniki = T(u"1 szklanka mąki\r\n0,3 kg masła\r\n1 cebula");
            Zapisz(K(u"Obiady/Zupa"), zupa);
            RecipeData herbata;
            // No portions are given, so this recipe can go onto the list only with a factor.
            herbata.Skladniki = T(u"1 łyżeczka cukru\r\nwoda");
            Zapisz(K(u"Obiady/Herbata"), herbata);
            if (!zapisanaLista.isEmpty())
                QVERIFY(ZapiszPlik(ListaZakupow::Plik(KsiazkaOkna()), zapisanaLista));
            QVERIFY(Pokaz());
        }
        static void Zapisz(const QString& klucz, const RecipeData& dane) {
            // The category is a folder, so it has to exist before the recipe's file is written
            // into it.
            QDir().mkpath(QFileInfo(SciezkaPlikuPrzepisu(klucz, KsiazkaOkna().przepisy)).absolutePath());
            QVERIFY(ZapiszPrzepis(klucz, dane, KsiazkaOkna().przepisy));
        }
        OknoListyZakupow& Lista() const { return okno->Zakupy(); }
        // Looks through all descendants of the main window by object name. A wrong name or type
        // gives null and a warning with the name, which explains the crash or failure that
        // follows.
        template <typename W = QWidget> W* Znajdz(const char* nazwa) const {
            auto* w = okno->findChild<W*>(QString::fromLatin1(nazwa));
            if (!w)
                qWarning("nie ma %s", nazwa);
            return w;
        }
        void Wybierz(const QString& klucz) const {
            KontrolerDrzewa& drzewo = okno->Drzewo();
            drzewo.Wybierz(drzewo.Model().Drzewo().ZnajdzSciezke(klucz, WezelPrzepis));
        }
        // Selects the recipe and runs "Dodaj do listy zakupów" as its menu item would.
        void DodajZDrzewa(const QString& klucz) const {
            Wybierz(klucz);
            auto* akcja = Znajdz<QAction>("acDodajDoListyZakupow");
            // Triggering a disabled action does nothing, so without this check the fault would
            // first show up later, as a missing line.
            QVERIFY(akcja->isEnabled());
            akcja->trigger();
        }
        // The shown list, one entry a line: a group as "[name]", a line with "x " when ticked.
        QStringList Widoczna() const {
            // For example "[Ciasta]", "x 200 g masła", "2 szklanki mąki" when the butter is
            // ticked. The order is that of the window, so comparisons also check sorting.
            QStringList t;
            auto* lista = Znajdz<QTreeWidget>("ListaSkladnikowZakupow");
            for (int g = 0; g < lista->topLevelItemCount(); ++g) {
                QTreeWidgetItem* grupa = lista->topLevelItem(g);
                t << QLatin1Char('[') + grupa->text(0) + QLatin1Char(']');
                for (int i = 0; i < grupa->childCount(); ++i)
                    t << (grupa->child(i)->checkState(0) == Qt::Checked ? QStringLiteral("x ")
                                                                         : QString()) +
                             grupa->child(i)->text(0);
            }
            return t;
        }
        QTreeWidgetItem* Wiersz(const QString& tekst) const {
            // The lines are children of the groups, so the search must be recursive. The text has
            // to match whole, without the "x " that Widoczna adds; null when there is no such
            // line.
            const auto znalezione = Znajdz<QTreeWidget>("ListaSkladnikowZakupow")
                                        ->findItems(tekst, Qt::MatchExactly | Qt::MatchRecursive);
            return znalezione.value(0);
        }
        // The box in column 1 of the recipe's row. The common base class is returned because a
        // recipe counted in portions has a QSpinBox, while one counted by a factor shows text such
        // as "×3,00".
        QAbstractSpinBox* Liczba(int wiersz) const {
            return qobject_cast<QAbstractSpinBox*>(
                Znajdz<QTableWidget>("TabelaPrzepisowZakupow")->cellWidget(wiersz, 1));
        }
        // Ctrl+A selects the old content so that the typed text replaces it, and Return ends the
        // editing so that the new value takes effect.
        static void Wpisz(QWidget* pole, const QString& tekst) {
            pole->setFocus();
            QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(pole, tekst);
            QTest::keyClick(pole, Qt::Key_Return);
        }
    };

private Q_SLOTS:
    void DwaPrzepisyIZmianaPorcji() {
        Ksiazka k;
        auto* okno = k.Znajdz("OknoListyZakupow");
        QVERIFY(!okno->isVisible());
        // Only a recipe goes onto the list.
        k.okno->Drzewo().Wybierz(k.okno->Drzewo().Model().Drzewo().ZnajdzSciezke(
            QStringLiteral("Obiady"), WezelKategoria));
        QVERIFY(!k.Znajdz<QAction>("acDodajDoListyZakupow")->isEnabled());

        k.DodajZDrzewa(K(u"Ciasta/Placek"));
        QVERIFY(okno->isVisible());
        k.DodajZDrzewa(K(u"Obiady/Zupa"));
        QCOMPARE(k.Znajdz<QTableWidget>("TabelaPrzepisowZakupow")->rowCount(), 2);
        QCOMPARE(k.Znajdz<QTableWidget>("TabelaPrzepisowZakupow")->item(1, 0)->text(),
                 QStringLiteral("Zupa"));
        // Added from the tree, Placek starts with its own number of portions.
        QCOMPARE(qobject_cast<QSpinBox*>(k.Liczba(0))->value(), 4);
        // 200 g and 0,3 kg give 500 g, 2 and 1 glasses give 3. Shared lines stand in Placek's
        // category, added first; the onion alone is left for Obiady. Salt has no amount, so it is
        // not summed and names its recipe.
        QCOMPARE(k.Widoczna(), (QStringList{T(u"[Ciasta]"), T(u"500 g masła"),
                                            T(u"3 szklanki mąki"), T(u"sól do smaku (Placek)"),
                                            T(u"[Obiady]"), T(u"1 cebula")}));

        // Placek for 8: its amounts double; the sums follow at once.
        Ksiazka::Wpisz(k.Liczba(0), QStringLiteral("8"));
        // Placek's factor is now 8 / 4 = 2: butter 2 × 200 + 300 = 700 g, flour 2 × 2 + 1 = 5
        // glasses. Zupa's share does not change.
        QCOMPARE(k.Widoczna(), (QStringList{T(u"[Ciasta]"), T(u"700 g masła"),
                                            T(u"5 szklanek mąki"), T(u"sól do smaku (Placek)"),
                                            T(u"[Obiady]"), T(u"1 cebula")}));
        ListaZakupow zapisana;
        // Nothing asks for saving here: the change of portions alone must have reached the file.
        QVERIFY(ListaZakupow::Wczytaj(ListaZakupow::Plik(KsiazkaOkna()), zapisana).Udany());
        QCOMPARE(zapisana.Pozycje().size(), std::size_t(2));
        QCOMPARE(zapisana.Pozycje()[0].Liczba, 8.0);

        // Zupa removed by its row's button.
        auto* tabela = k.Znajdz<QTableWidget>("TabelaPrzepisowZakupow");
        QTest::mouseClick(tabela->cellWidget(1, 2), Qt::LeftButton);
        // The row may go only after the click has been dealt with, so the check waits for it.
        QTRY_COMPARE(tabela->rowCount(), 1);
        // Placek alone, still for 8. The group Obiady goes away with its last line.
        QCOMPARE(k.Widoczna(), (QStringList{T(u"[Ciasta]"), T(u"400 g masła"),
                                            T(u"4 szklanki mąki"), T(u"sól do smaku (Placek)")}));
        QVERIFY(ListaZakupow::Wczytaj(ListaZakupow::Plik(KsiazkaOkna()), zapisana).Udany());
        QCOMPARE(zapisana, k.Lista().Lista());
    }

    // Copy puts what is still to buy on the clipboard, a line an item; a tick for what is at
    // home leaves the line out and lasts.
    void KopiowanieIOdhaczanie() {
        Ksiazka k;
        k.DodajZDrzewa(K(u"Ciasta/Placek"));
        // Cleared so that text left from elsewhere cannot pass for the copied list.
        QApplication::clipboard()->clear();
        QTest::mouseClick(k.Znajdz<QPushButton>("BtnKopiujListe"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(),
                 T(u"Ciasta:\n- 200 g masła\n- 2 szklanki mąki\n- sól do smaku (Placek)\n"));

        // Setting the state in code sends the same change signal as a click on the box, so the
        // program learns of the tick.
        k.Wiersz(T(u"sól do smaku (Placek)"))->setCheckState(0, Qt::Checked);
        QTest::mouseClick(k.Znajdz<QPushButton>("BtnKopiujListe"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(),
                 T(u"Ciasta:\n- 200 g masła\n- 2 szklanki mąki\n"));
        // Changing the portions keeps the tick of a line still there.
        k.DodajZDrzewa(K(u"Obiady/Zupa"));
        // The second recipe makes the list be summed anew, with butter and flour changed. The salt
        // line keeps its text, and its tick with it.
        QVERIFY(k.Widoczna().contains(T(u"x sól do smaku (Placek)")));
        ListaZakupow zapisana;
        QVERIFY(ListaZakupow::Wczytaj(ListaZakupow::Plik(KsiazkaOkna()), zapisana).Udany());
        // The tick is in the file too, so it outlasts the window.
        QCOMPARE(zapisana.Odhaczone().size(), 1);
    }

    // In reading mode the recipe goes onto the list with the portions the page shows; one
    // that gives no portions goes with its factor.
    void ZTrybuCzytaniaZPokazanymiPorcjami() {
        Ksiazka k;
        k.Wybierz(K(u"Ciasta/Placek"));
        QTest::mouseClick(k.Znajdz<QToolButton>("BtnPodlgad"), Qt::LeftButton);
        QVERIFY(k.okno->Czytanie().Czytanie());
        auto* porcje = k.Znajdz<QSpinBox>("SpinPorcje");
        // The page with its portions box may appear a little after the click, hence the waiting
        // check.
        QTRY_VERIFY(porcje->isVisible());
        porcje->setValue(6);
        auto* dodaj = k.Znajdz<QToolButton>("btnacDodajDoListyZakupow");
        QVERIFY(dodaj->isVisible());
        QVERIFY(!dodaj->accessibleName().isEmpty());
        QTest::mouseClick(dodaj, Qt::LeftButton);
        // The position is held as portions, marked by true, with the 6 set on the page and not the
        // recipe's 4.
        QCOMPARE(k.Lista().Lista().Pozycje(),
                 (std::vector<PozycjaZakupow>{{K(u"Ciasta/Placek"), true, 6}}));
        // 2 glasses × 6 / 4 = 3.
        QVERIFY(k.Widoczna().contains(T(u"3 szklanki mąki")));

        k.Wybierz(K(u"Obiady/Herbata"));
        k.okno->Czytanie().Podglad(K(u"Obiady/Herbata"));
        auto* mnoznik = k.Znajdz<QLineEdit>("EditMnoznik");
        Ksiazka::Wpisz(mnoznik, QStringLiteral("3"));
        QTest::mouseClick(dodaj, Qt::LeftButton);
        QCOMPARE(k.Lista().Lista().Pozycje().size(), std::size_t(2));
        // False marks the number as a factor: three times the recipe, whatever it yields.
        QCOMPARE(k.Lista().Lista().Pozycje()[1], (PozycjaZakupow{K(u"Obiady/Herbata"), false, 3}));
        QVERIFY(k.Widoczna().contains(T(u"3 łyżeczki cukru")));
        QCOMPARE(k.Liczba(1)->text(), QString::fromUtf16(u"×3,00"));
    }

    // By the shop's aisles, as the settings keep them and as the person arranges them.
    void PorzadekDzialowSklepu() {
        Ksiazka k;
        k.DodajZDrzewa(K(u"Obiady/Zupa"));
        auto* porzadek = k.Znajdz<QComboBox>("CbPorzadekZakupow");
        // Index 1 orders by the shop's aisles and index 0 by the recipes' categories. The choice
        // goes into the settings, not into the list.
        porzadek->setCurrentIndex(1);
        QVERIFY(k.okno->UstawieniaModel().Wartosc().ZakupyWedlugDzialow);
        // The groups follow the order of the aisles, not the alphabet, and 0,3 kg is shown as 300
        // g.
        QCOMPARE(k.Widoczna(), (QStringList{T(u"[Warzywa i owoce]"), T(u"1 cebula"),
                                            T(u"[Nabiał i jajka]"), T(u"300 g masła"),
                                            T(u"[Produkty sypkie]"), T(u"1 szklanka mąki")}));
        QString pokazane;
        // Takes the place of the dialog: it notes the arrangement offered for editing and gives
        // back another. A line is an aisle's name, a colon and the beginning of a word to look
        // for.
        k.Lista().ZapytajODzialy = [&](const QString& dzialy) -> std::optional<QString> {
            pokazane = dzialy;
            return T(u"Tłuszcze: masł\nCebula: cebul");
        };
        QTest::mouseClick(k.Znajdz<QPushButton>("BtnDzialySklepu"), Qt::LeftButton);
        QVERIFY(pokazane.startsWith(T(u"Warzywa i owoce: ")));
        QCOMPARE(k.okno->UstawieniaModel().Wartosc().DzialySklepu, T(u"Tłuszcze: masł\nCebula: cebul"));
        // "masł" finds "masła" and "cebul" finds "cebula". Flour fits neither aisle, so it falls
        // into "Inne" at the end and is not lost.
        QCOMPARE(k.Widoczna(), (QStringList{T(u"[Tłuszcze]"), T(u"300 g masła"), T(u"[Cebula]"),
                                            T(u"1 cebula"), T(u"[Inne]"), T(u"1 szklanka mąki")}));
        porzadek->setCurrentIndex(0);
        QCOMPARE(k.Widoczna().first(), T(u"[Obiady]"));
    }

    // Print goes through the program's print page and the print dialog; clear asks first.
    void DrukIWyczyszczenie() {
        Ksiazka k;
        k.DodajZDrzewa(K(u"Ciasta/Placek"));
        // Ticked as already at home, so the printed page must leave the butter out.
        k.Wiersz(T(u"200 g masła"))->setCheckState(0, Qt::Checked);
        int pytania = 0;
        // Counts the questions and cancels, so nothing goes to a printer. The page is written
        // before the question, which is why it can still be read below.
        k.okno->Czytanie().Drukowanie().Wydruk().ZapytajODruk = [&pytania](QPrinter&) {
            ++pytania;
            return DrukowanieStrony::Odpowiedz::Anuluj;
        };
        QTest::mouseClick(k.Znajdz<QPushButton>("BtnDrukujListe"), Qt::LeftButton);
        QCOMPARE(pytania, 1);
        const QString strona = KsiazkaOkna().wydruk + PlikWydruku;
        const QString html = QString::fromUtf8(CzytajPlik(strona));
        QVERIFY(html.contains(T(u"Lista zakupów")));
        QVERIFY(html.contains(T(u"2 szklanki mąki")));
        QVERIFY(!html.contains(T(u"200 g masła")));

        auto* wyczysc = k.Znajdz<QPushButton>("BtnWyczyscListe");
        // The answer is laid ready before the click, as the message is answered during it. "No"
        // must leave the list as it was.
        k.komunikaty.Odpowiedzi = {mrNo};
        QTest::mouseClick(wyczysc, Qt::LeftButton);
        QCOMPARE(k.komunikaty.Pokazane.size(), 1);
        QCOMPARE(k.Lista().Lista().Pozycje().size(), std::size_t(1));
        k.komunikaty.Odpowiedzi = {mrYes};
        QTest::mouseClick(wyczysc, Qt::LeftButton);
        // After "Yes" the emptiness must show everywhere: in the list, in the rows, in the label
        // for an empty list, in the disabled copy button and in the file.
        QVERIFY(k.Lista().Lista().Pusta());
        QVERIFY(k.Widoczna().isEmpty());
        QVERIFY(k.Znajdz<QLabel>("LbPustaListaZakupow")->isVisible());
        QVERIFY(!k.Znajdz<QPushButton>("BtnKopiujListe")->isEnabled());
        ListaZakupow zapisana;
        QVERIFY(ListaZakupow::Wczytaj(ListaZakupow::Plik(KsiazkaOkna()), zapisana).Udany());
        QVERIFY(zapisana.Pusta());
    }

    // The list of the last run comes back; a recipe gone since is named, not hidden.
    void ListaZPoprzedniegoUruchomienia() {
        ListaZakupow poprzednia;
        // Zupa is for 2, so 4 portions double its single onion to the "2 cebule" looked for below.
        poprzednia.Dodaj({K(u"Obiady/Zupa"), true, 4});
        poprzednia.Dodaj({K(u"Obiady/Nie ma"), false, 1});
        Ksiazka k(poprzednia.DoJson());
        // The position without a recipe is kept as well: loading does not quietly shorten the
        // list.
        QCOMPARE(k.Lista().Lista(), poprzednia);
        k.Znajdz<QAction>("acListaZakupow")->trigger();
        QVERIFY(k.Znajdz("OknoListyZakupow")->isVisible());
        QVERIFY(k.Widoczna().contains(T(u"2 cebule")));
        auto* bledy = k.Znajdz<QLabel>("LbBledyZakupow");
        QVERIFY(bledy->isVisible());
        QVERIFY(bledy->text().contains(K(u"Obiady/Nie ma")));
    }

    // A recipe for 60 added twice at ×100 would pass what the list holds: the second addition
    // is refused with a message, and the list, as shown and as written, reads back whole.
    void GranicaPorcjiPrzyDodawaniu() {
        Ksiazka k;
        RecipeData wielki;
        wielki.IlePorcji = QStringLiteral("60");
        wielki.Skladniki = T(u"1 kg mąki");
        Ksiazka::Zapisz(K(u"Ciasta/Wielki"), wielki);
        // The recipe was written after the window had loaded its tree, so the tree is read again
        // to know it.
        k.okno->Drzewo().WczytajDrzewo(QString());
        // The second argument is a factor: 100 × 60 portions are 6000, which the list still
        // accepts without a message.
        k.Lista().DodajPrzepis(K(u"Ciasta/Wielki"), 100);
        QCOMPARE(k.komunikaty.Pokazane.size(), 0);
        k.Lista().DodajPrzepis(K(u"Ciasta/Wielki"), 100);
        QCOMPARE(k.komunikaty.Pokazane.size(), 1);
        QVERIFY2(k.komunikaty.Pokazane[0].Tekst.contains(QStringLiteral("Wielki")),
                 qPrintable(k.komunikaty.Pokazane[0].Tekst));
        // A second addition would make 12000. It is refused as a whole, so the position stays at
        // 6000 and is not raised part of the way.
        QCOMPARE(k.Lista().Lista().Pozycje(),
                 (std::vector<PozycjaZakupow>{{K(u"Ciasta/Wielki"), true, 6000}}));
        // The row shows what the list holds, not a value cut to the box's range.
        QCOMPARE(qobject_cast<QSpinBox*>(k.Liczba(0))->value(), 6000);
        ListaZakupow zapisana;
        const Wynik w = ListaZakupow::Wczytaj(ListaZakupow::Plik(KsiazkaOkna()), zapisana);
        QVERIFY(w.Udany());
        // Besides success the reader returns a list of errors; it must be empty, so no position
        // was left out or altered in reading.
        QVERIFY(w.Bledy().isEmpty());
        QCOMPARE(zapisana, k.Lista().Lista());
    }

    void UszkodzonaListaOdlozona() {
        // Content that is not JSON: the window still opens, with one message and an empty list.
        Ksiazka k("{ zepsute");
        QCOMPARE(k.komunikaty.Pokazane.size(), 1);
        QVERIFY(k.Lista().Lista().Pusta());
        // The unreadable content is set aside byte for byte under a longer name, so a new list can
        // be saved without destroying it.
        QCOMPARE(CzytajPlik(ListaZakupow::Plik(KsiazkaOkna()) + QStringLiteral(".uszkodzony")),
                 QByteArray("{ zepsute"));
    }

    void NazwyDostepnosci() {
        Ksiazka k;
        k.DodajZDrzewa(K(u"Ciasta/Placek"));
        // One recipe with portions and one without, so that both kinds of number box are among the
        // controls checked.
        k.DodajZDrzewa(K(u"Obiady/Herbata"));
        const auto kontrolki = k.Znajdz("OknoListyZakupow")->findChildren<QWidget*>();
        int sprawdzone = 0;
        for (QWidget* w : kontrolki) {
            // Hidden controls and widgets that JestKontrolka does not count as controls need no
            // name here.
            if (!JestKontrolka(w) || !w->isVisible())
                continue;
            ++sprawdzone;
            QVERIFY2(!w->accessibleName().isEmpty(),
                     qPrintable(w->objectName() + QLatin1Char(' ') +
                                QString::fromLatin1(w->metaObject()->className())));
        }
        // Guards against a loop that passes because it found next to nothing to check.
        QVERIFY(sprawdzone >= 10);
    }
};

QTEST_MAIN(TestListaZakupow)
#include "tst_lista_zakupow.moc"
