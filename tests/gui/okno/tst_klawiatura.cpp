#include "czytanie/ObslugaCzytania.h"
#include "OknoTestowe.h"
#include "czytanie/Przegladarka.h"
#include "dialogi/TFormInfo.h"
#include "dialogi/TFormNazwa.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "drzewo/WidokDrzewa.h"
#include "edytor/ListaMiniatur.h"
#include "okno/AkcjeGlowne.h"
#include "okno/TFormGlowny.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SesjaPrzepisu.h"
#include "ustawienia/FolderyDanych.h"
#include "zdjecia/TFotosy.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "OknoProgramu.h"
#include "OknoTestowe.h"
#include "PlikiTestowe.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

const QChar S = QDir::separator();

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// The main window on a fresh data folder, active, with the application's name dialog.
// With przepisy: Zupy/Pomidorowa (three photos) and Zupy/Rosół, and the category Ciasta.
struct Okno : OknoNaKsiazce {
    PlatformaTestowa& p = platforma;
    KomunikatyTestowe& k = komunikaty;
    std::unique_ptr<TFormNazwa> formNazwa;
    std::unique_ptr<TFormInfo> formInfo;
    QString pomidorowa = QStringLiteral("Zupy") + S + QStringLiteral("Pomidorowa");

    explicit Okno(bool przepisy = true) {
        Utworz();
        formNazwa = std::make_unique<TFormNazwa>(okno.get());
        formInfo = std::make_unique<TFormInfo>(okno.get());
        okno->UstawDialogi(formNazwa.get(), formInfo.get());
        if (przepisy) {
            QDir().mkpath(KsiazkaOkna().przepisy + QStringLiteral("Zupy"));
            QDir().mkpath(KsiazkaOkna().przepisy + QStringLiteral("Ciasta"));
            RecipeData d;
            d.Skladniki = QStringLiteral("pomidory");
            d.GlownyId = 0;
            ZapiszPrzepis(pomidorowa, d, KsiazkaOkna().przepisy);
            ZapiszPrzepis(QStringLiteral("Zupy") + S + T(u"Rosół"), RecipeData{}, KsiazkaOkna().przepisy);
            for (int i = 0; i < 3; ++i)
                ZapiszJpeg(KsiazkaOkna().przepisy + pomidorowa + QStringLiteral("_!picId!") +
                               QString::number(i) + QStringLiteral(".jpg"),
                           64, 48, QColor::fromHsv(i * 100, 200, 200));
        }
        okno->show();
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    }
    ~Okno() { okno->Sesja().UstawZmieniony(false); }

    template <typename W = QWidget> W* Znajdz(const char* nazwa) const {
        W* w = okno->findChild<W*>(QString::fromLatin1(nazwa));
        if (!w)
            qWarning("brak %s", nazwa);
        return w;
    }
    QAction* Akcja(const char* nazwa) const { return Znajdz<QAction>(nazwa); }
    KontrolerDrzewa& Drzewo() const { return okno->Drzewo(); }
    void Wybierz(const QString& klucz, int rodzaj) const {
        Drzewo().Wybierz(Drzewo().Model().Drzewo().ZnajdzSciezke(klucz, rodzaj));
    }
    QString Fokus() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) const {
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w ? w : okno.get(), klawisz, mod);
    }
    // Typed key by key; Polish letters come as the keyboard sends them, as text.
    void Pisz(const QString& tekst) const {
        for (QChar z : tekst) {
            QWidget* w = QApplication::focusWidget();
            if (z.unicode() < 128)
                QTest::keyClick(w, char(z.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(z), Qt::NoModifier);
        }
    }
    // After a dialog: the offscreen platform has no window manager to hand the activation
    // back, so the test does what it would.
    void PoDialogu() const {
        okno->windowHandle()->requestActivate();
        QTRY_VERIFY(QApplication::activeWindow() == okno.get());
    }
};

// Answers the name dialog from the keyboard once it is up: the name typed, then Enter.
void PodajNazwe(const QString& nazwa) {
    QTimer::singleShot(0, [nazwa] {
        QTRY_VERIFY(qobject_cast<TFormNazwa*>(QApplication::activeModalWidget()));
        QWidget* dialog = QApplication::activeModalWidget();
        QTest::keyClicks(dialog->focusWidget(), nazwa);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
}

} // namespace

class TestKlawiatura : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each command's key, shown in its hint (and so in menus), and working where it should.
    void SkrotyPolecen() {
        Okno o;
        const struct {
            const char* akcja;
            QKeySequence klawisze;
            bool tylkoDrzewo;
        } akcje[] = {
            {"acNowyPrzepis", QKeySequence(Qt::CTRL | Qt::Key_N), false},
            {"acNowaKategoria", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), false},
            {"acZmienNazwe", QKeySequence(Qt::Key_F2), true},
            {"acUsunWybranyPrzepis", QKeySequence(Qt::Key_Delete), true},
            {"acUsunWybranaKategorie", QKeySequence(Qt::Key_Delete), true},
            {"acAkceptujZmiany", QKeySequence(Qt::CTRL | Qt::Key_S), false},
            {"acDrukujBiezacy", QKeySequence(Qt::CTRL | Qt::Key_P), false},
            {"acEksportujBiezacy", QKeySequence(Qt::CTRL | Qt::Key_E), false},
            {"acZnajdz", QKeySequence(Qt::CTRL | Qt::Key_F), false},
            {"acZmienWidok", QKeySequence(Qt::Key_F5), false},
            {"acPomoc", QKeySequence(Qt::Key_F1), false},
            {"acUstawienia", QKeySequence(Qt::CTRL | Qt::Key_Comma), false},
        };
        for (const auto& c : akcje) {
            QAction* a = o.Akcja(c.akcja);
            QVERIFY2(a, c.akcja);
            QVERIFY2(a->shortcut() == c.klawisze, c.akcja);
            QVERIFY2((a->shortcutContext() == Qt::WidgetShortcut) == c.tylkoDrzewo, c.akcja);
        }
        // The hints say the key, for the toolbar buttons and the top bar.
        const QString ctrlN = QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText);
        QCOMPARE(o.Akcja("acNowyPrzepis")->toolTip(),
                 T(u"Utwórz nowy przepis (") + ctrlN + QLatin1Char(')'));
        QVERIFY(o.Znajdz("btnacAkceptujZmiany")->toolTip().endsWith(
            QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText) + QLatin1Char(')')));
        const struct {
            const char* przycisk;
            const char* klawisz;
        } przyciski[] = {{"BtnPodlgad", "(F5)"}, {"BtnPomoc", "(F1)"}};
        for (const auto& c : przyciski)
            QVERIFY2(o.Znajdz(c.przycisk)->toolTip().endsWith(QLatin1String(c.klawisz)), c.przycisk);

        // F2 and Delete in a text field edit the text; in the tree they rename and delete.
        o.Wybierz(o.pomidorowa, WezelPrzepis);
        QSignalSpy zmienNazwe(o.Akcja("acZmienNazwe"), &QAction::triggered);
        QSignalSpy usun(o.Akcja("acUsunWybranyPrzepis"), &QAction::triggered);
        auto* skladniki = o.Znajdz<QPlainTextEdit>("Skladniki");
        skladniki->setFocus();
        skladniki->moveCursor(QTextCursor::Start);
        o.Klawisz(Qt::Key_F2);
        o.Klawisz(Qt::Key_Delete);
        QCOMPARE(zmienNazwe.count(), 0);
        QCOMPARE(usun.count(), 0);
        QCOMPARE(skladniki->toPlainText(), QStringLiteral("omidory"));
        QVERIFY(o.k.Pokazane.isEmpty());
        o.Akcja("acAnulujZmiany")->trigger();
        o.Znajdz("Drzewo")->setFocus();
        o.k.Odpowiedzi = {mrNo};
        o.Klawisz(Qt::Key_Delete);
        QCOMPARE(usun.count(), 1);
        QCOMPARE(o.k.Pokazane.size(), 1);
        QVERIFY(QFile::exists(SciezkaPlikuPrzepisu(o.pomidorowa, KsiazkaOkna().przepisy)));
        // Ctrl+S saves wherever the focus is.
        skladniki->setFocus();
        skladniki->moveCursor(QTextCursor::End);
        o.Pisz(QStringLiteral(" i bazylia"));
        o.Znajdz("Zrodlo")->setFocus();
        o.Klawisz(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!o.okno->Sesja().Zmieniony());
        QCOMPARE(WczytajPrzepis(o.pomidorowa, false, KsiazkaOkna().przepisy).Dane.Skladniki,
                 QStringLiteral("pomidory i bazylia"));
    }

    // Tab goes round the window as the screen reads, never typing into the text columns.
    void KolejnoscTab() {
        Okno o;
        o.Wybierz(o.pomidorowa, WezelPrzepis);
        QTRY_VERIFY(o.Znajdz<ListaMiniatur>("ListaMiniatur")->Gotowe());
        o.Znajdz("Drzewo")->setFocus();
        QStringList droga;
        for (int i = 0; i < 60; ++i) {
            o.Klawisz(Qt::Key_Tab);
            droga.append(o.Fokus());
            if (o.Fokus() == QStringLiteral("Drzewo"))
                break;
        }
        QCOMPARE(droga.value(0), QStringLiteral("EditSzukaj"));
        // The editor, top to bottom, then the photos, then back to the tree.
        const QStringList koniec = {QStringLiteral("Czas"),       QStringLiteral("Cena"),
                                    QStringLiteral("Skladniki"),  QStringLiteral("Tresc"),
                                    QStringLiteral("IlePorcji"),  QStringLiteral("IleKalorii"),
                                    QStringLiteral("Zrodlo"),     QStringLiteral("ListaMiniatur"),
                                    QStringLiteral("Drzewo")};
        QCOMPARE(droga.mid(droga.size() - koniec.size()), koniec);
        const qsizetype szukaj = droga.indexOf(QStringLiteral("BtnSzukaj"));
        const qsizetype pasek = droga.indexOf(QStringLiteral("btnacNowaKategoriaGlowna"));
        QVERIFY(szukaj > 0 && pasek > szukaj && pasek < droga.indexOf(QStringLiteral("Czas")));
        // Backwards from the tree: the photos, then the last field.
        o.Klawisz(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(o.Fokus(), QStringLiteral("ListaMiniatur"));
        o.Klawisz(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(o.Fokus(), QStringLiteral("Zrodlo"));
        QCOMPARE(o.okno->Sesja().Zmieniony(), false);

        // Tab in the two columns moves on; Ctrl+Tab types a tab.
        const struct {
            const char* pole;
            const char* nastepne;
        } kolumny[] = {{"Skladniki", "Tresc"}, {"Tresc", "IlePorcji"}};
        for (const auto& c : kolumny) {
            auto* pole = o.Znajdz<QPlainTextEdit>(c.pole);
            pole->setFocus();
            const QString przed = pole->toPlainText();
            o.Klawisz(Qt::Key_Tab);
            QVERIFY2(o.Fokus() == QLatin1String(c.nastepne), c.pole);
            QVERIFY2(pole->toPlainText() == przed, c.pole);
            pole->setFocus();
            pole->moveCursor(QTextCursor::End);
            o.Klawisz(Qt::Key_Tab, Qt::ControlModifier);
            QVERIFY2(o.Fokus() == QLatin1String(c.pole), c.pole);
            QVERIFY2(pole->toPlainText() == przed + QLatin1Char('\t'), c.pole);
        }
    }

    // Ctrl+F to the search field; Escape there clears it and goes back to the tree. Enter in
    // the tree opens a category or closes it, and takes a recipe to the editor.
    void SzukanieIEnterWDrzewie() {
        Okno o;
        o.Wybierz(o.pomidorowa, WezelPrzepis);
        o.Znajdz("Skladniki")->setFocus();
        o.Klawisz(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(o.Fokus(), QStringLiteral("EditSzukaj"));
        o.Pisz(QStringLiteral("kura"));
        o.Klawisz(Qt::Key_Escape);
        QCOMPARE(o.Znajdz<QLineEdit>("EditSzukaj")->text(), QString());
        QCOMPARE(o.Fokus(), QStringLiteral("Drzewo"));

        auto* drzewo = o.Znajdz<WidokDrzewa>("Drzewo");
        o.Wybierz(QStringLiteral("Zupy"), WezelKategoria);
        drzewo->setFocus();
        const QModelIndex zupy = drzewo->currentIndex();
        const bool rozwinieta = drzewo->isExpanded(zupy);
        o.Klawisz(Qt::Key_Return);
        QCOMPARE(drzewo->isExpanded(zupy), !rozwinieta);
        o.Klawisz(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(drzewo->isExpanded(zupy), rozwinieta);
        QCOMPARE(o.Fokus(), QStringLiteral("Drzewo"));
        o.Wybierz(o.pomidorowa, WezelPrzepis);
        drzewo->setFocus();
        o.Klawisz(Qt::Key_Return);
        QCOMPARE(o.Fokus(), QStringLiteral("Skladniki"));
        QVERIFY(!o.okno->Sesja().Zmieniony());
    }

    // The photo column: arrows move the frame, Enter shows that photo large, the Menu key
    // and Shift+F10 open its menu; the tree's menu opens from the keyboard too.
    void MiniaturyIMenuZKlawiatury() {
        Okno o;
        o.Wybierz(o.pomidorowa, WezelPrzepis);
        auto* lista = o.Znajdz<ListaMiniatur>("ListaMiniatur");
        QTRY_VERIFY(lista->Gotowe());
        const TFotosy& fotosy = o.okno->Sesja().Fotosy();
        QCOMPARE(fotosy.Ilosc(), 3);
        lista->setFocus(Qt::TabFocusReason);
        QCOMPARE(lista->Biezacy(), fotosy.Wybrany());
        const struct {
            Qt::Key klawisz;
            int biezacy;
            int wybrany; // the photo shown large afterwards
        } kroki[] = {
            {Qt::Key_Home, 0, 0},  {Qt::Key_Down, 1, 0},  {Qt::Key_Down, 2, 0},
            {Qt::Key_Down, 2, 0},  {Qt::Key_Return, 2, 2}, {Qt::Key_Up, 1, 2},
            {Qt::Key_Space, 1, 1}, {Qt::Key_End, 2, 1},
        };
        for (const auto& c : kroki) {
            o.Klawisz(c.klawisz);
            QCOMPARE(lista->Biezacy(), c.biezacy);
            QCOMPARE(fotosy.Wybrany(), c.wybrany);
        }
        QVERIFY(lista->accessibleDescription().startsWith(QStringLiteral("img")));

        auto* menuFoto = o.Znajdz<QMenu>("PopupFoto");
        o.Klawisz(Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menuFoto->isVisible());
        QCOMPARE(fotosy.Wybrany(), 2); // the menu's commands act on the framed photo
        menuFoto->close();
        lista->setFocus();
        o.Klawisz(Qt::Key_Up);
        // The Menu key reaches a control as this event, from the platform.
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(5, 5), lista->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(lista, &menu);
        QTRY_VERIFY(menuFoto->isVisible());
        QCOMPARE(fotosy.Wybrany(), 1);
        menuFoto->close();

        auto* drzewo = o.Znajdz<WidokDrzewa>("Drzewo");
        auto* menuDrzewa = o.Znajdz<QMenu>("PopupDrzewo");
        drzewo->setFocus();
        o.Klawisz(Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menuDrzewa->isVisible());
        // Under the selected row.
        const QRect wiersz = drzewo->visualRect(drzewo->currentIndex());
        QVERIFY(qAbs(menuDrzewa->pos().y() -
                     drzewo->viewport()->mapToGlobal(wiersz.bottomLeft()).y()) < 4);
        QCOMPARE(menuDrzewa->actions().first()->shortcut(), QKeySequence(Qt::Key_F2));
        menuDrzewa->close();
        QApplication::sendEvent(drzewo, &menu);
        QTRY_VERIFY(menuDrzewa->isVisible());
        menuDrzewa->close();
        // Where the platform leaves the Menu key a plain key, the window opens the menu.
        drzewo->setFocus();
        o.Klawisz(Qt::Key_Menu);
        QTRY_VERIFY(menuDrzewa->isVisible());
        menuDrzewa->close();
    }

    // A whole session without the mouse: a category, a recipe in it, its ingredients and
    // method, saved, found by search, read, and back to editing.
    void SesjaBezMyszy() {
        Okno o(false);
        QVERIFY(o.Drzewo().Model().Drzewo().Pusty());
        o.Znajdz("Drzewo")->setFocus();

        PodajNazwe(QStringLiteral("Zupy"));
        o.Klawisz(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(QDir(KsiazkaOkna().przepisy + QStringLiteral("Zupy")).exists());
        QCOMPARE(o.Drzewo().RodzajWybranego(), int(WezelKategoria));
        o.PoDialogu();
        QCOMPARE(o.Fokus(), QStringLiteral("Drzewo"));

        PodajNazwe(QStringLiteral("Barszcz"));
        o.Klawisz(Qt::Key_N, Qt::ControlModifier);
        const QString barszcz = QStringLiteral("Zupy") + S + QStringLiteral("Barszcz");
        QTRY_VERIFY(QFile::exists(SciezkaPlikuPrzepisu(barszcz, KsiazkaOkna().przepisy)));
        QCOMPARE(o.okno->Sesja().SciezkaPrzepisu(), barszcz);
        o.PoDialogu();
        QCOMPARE(o.Fokus(), QStringLiteral("Drzewo"));
        o.Klawisz(Qt::Key_Return);
        QCOMPARE(o.Fokus(), QStringLiteral("Skladniki"));
        o.Pisz(QStringLiteral("buraki"));
        o.Klawisz(Qt::Key_Return);
        o.Pisz(QStringLiteral("czosnek"));
        o.Klawisz(Qt::Key_Tab);
        QCOMPARE(o.Fokus(), QStringLiteral("Tresc"));
        o.Pisz(T(u"Gotować godzinę."));
        o.Klawisz(Qt::Key_S, Qt::ControlModifier);
        const RecipeData zapisany = WczytajPrzepis(barszcz, false, KsiazkaOkna().przepisy).Dane;
        QCOMPARE(zapisany.Skladniki, QStringLiteral("buraki\r\nczosnek"));
        QCOMPARE(zapisany.Tresc, T(u"Gotować godzinę."));
        QVERIFY(o.k.Pokazane.isEmpty());

        o.Klawisz(Qt::Key_F, Qt::ControlModifier);
        o.Pisz(QStringLiteral("czosnek"));
        o.Klawisz(Qt::Key_Return);
        QTRY_COMPARE(o.Drzewo().Fraza(), QStringLiteral("czosnek"));
        QCOMPARE(o.Drzewo().Model().LiczbaPrzepisow(), 1);
        // Back to the tree, down from the category to the recipe found.
        o.Klawisz(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(o.Fokus(), QStringLiteral("Drzewo"));
        o.Klawisz(Qt::Key_Down);
        QCOMPARE(o.okno->Sesja().SciezkaPrzepisu(), barszcz);

        o.Klawisz(Qt::Key_F5);
        QVERIFY(o.okno->Czytanie().Czytanie());
        Przegladarka* strona = o.okno->Czytanie().PrzegladarkaPodgladu();
        QVERIFY(strona);
        QVERIFY(QTest::qWaitFor([strona] { return strona->Zaladowana(); }, 30000));
        // Enter takes the recipe's page the focus; the window's keys still work there.
        o.Znajdz("Drzewo")->setFocus();
        o.Klawisz(Qt::Key_Return);
        QVERIFY(strona->isAncestorOf(QApplication::focusWidget()));
        o.Klawisz(Qt::Key_F5);
        QVERIFY(!o.okno->Czytanie().Czytanie());
        QVERIFY(o.Znajdz("pnlPrawyPrzepis")->isVisible());
        QCOMPARE(o.Znajdz<QPlainTextEdit>("Skladniki")->toPlainText(),
                 QStringLiteral("buraki\nczosnek"));
        QVERIFY(o.k.Pokazane.isEmpty());
    }
};

QTEST_MAIN(TestKlawiatura)
#include "tst_klawiatura.moc"
