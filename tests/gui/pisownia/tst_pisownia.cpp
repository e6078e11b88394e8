/*
 * Checks the spelling marks and their menu in the recipe's two text fields, and the completion of
 * ingredients, in a whole main window with the system's Polish dictionary. The dictionary, the
 * cookbook's own words and the completer's list each arrive in their own time, so the tests wait
 * with QTRY macros where a result may come late and check at once where it must already hold. Okno
 * opens the recipe and the context menus, and Podkreslone reads the marks from the text layout.
 */
#include "edytor/EdytorPrzepisu.h"
#include "edytor/PanelPrzepisu.h"
#include "okno/PamiecWyszukiwania.h"
#include "pisownia/KorektorPisowni.h"
#include "pisownia/PisowniaPol.h"
#include "pisownia/SlownikHunspell.h"
#include "przepisy/SesjaPrzepisu.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/ModelUstawien.h"

#include "OknoTestowe.h"
#include "PlikiTestowe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

QByteArray Przepis(const char16_t* skladniki, const char16_t* tresc) {
    return PrzepisTestowy(skladniki, tresc);
}

// "plindze" stands in three recipes: the cookbook's own word. "prazuchy" and "kartaczki" in
// one only; "mąka" in four.
std::vector<std::pair<QString, QByteArray>> KsiazkaPisowni() {
    // "prazuchy" stands twice in Placek, in the ingredients and in the method, but that is still
    // one recipe. The tests use it to see a change made in one field reach the other.
    return {
        {T(u"Obiady/Placek.txt"),
         Przepis(u"mąka\r\nziemniaki\r\nprazuchy", u"Ugotowac ziemniaki na plindze.\r\nPodać "
                                                   u"prazuchy i kartaczki.")},
        {T(u"Obiady/Plindze.txt"), Przepis(u"ziemniaki\r\nmąka", u"Upiec plindze.")},
        {T(u"Obiady/Babka.txt"), Przepis(u"mąka\r\nboczek", u"Jak plindze.")},
        {T(u"Ciasta/Drożdżowe.txt"), Przepis(u"mąka\r\nmleko", u"Wyrobić ciasto.")},
    };
}

// True when the first appearance of the word in the field wears the wavy underline.
bool Podkreslone(QPlainTextEdit* pole, const QString& slowo) {
    // A word that is not in the field gives false as well, so a negated check says something only
    // while the text holds the word.
    const int gdzie = pole->toPlainText().indexOf(slowo);
    if (gdzie < 0)
        return false;
    const QTextBlock blok = pole->document()->findBlock(gdzie);
    // Format ranges count from the start of their block. With "Ugotowac ziemniaki na plindze." as
    // the first line, the second block starts at 31; "prazuchy" is found at 37, so it begins at 6
    // within the block.
    const int od = gdzie - blok.position();
    // These formats belong to the layout and not to the document's contents, so they are absent
    // from the text's own character formats. A range has to cover the whole word to count.
    for (const QTextLayout::FormatRange& f : blok.layout()->formats())
        if (f.start <= od && f.start + f.length >= od + slowo.size() &&
            f.format.underlineStyle() == QTextCharFormat::WaveUnderline)
            return true;
    return false;
}

} // namespace

class TestPisowni : public QObject {
    Q_OBJECT

    struct Okno : OknoNaKsiazce {
        Okno() : OknoNaKsiazce(KsiazkaPisowni()) {
            placek = QStringLiteral("Obiady") + QDir::separator() + QStringLiteral("Placek");
            okno->Edytor().OtworzPrzepis(placek);
            // The recipe is opened through the editor and not by selecting it in the tree, so the
            // panels are switched by hand. The fields must be visible to take the focus. A panel
            // that is not found is passed over, but pnlPrawyPrzepis has to exist.
            for (const char* inny : {"pnlPrawyPuste", "pnlPrawyKategoria", "pnlPodglad"})
                if (QWidget* w = Znajdz(inny))
                    w->hide();
            Znajdz("pnlPrawyPrzepis")->show();
            korektor = okno->findChild<KorektorPisowni*>(QStringLiteral("KorektorPisowni"));
            tresc = okno->findChild<QPlainTextEdit*>(QStringLiteral("Tresc"));
            skladniki = okno->findChild<QPlainTextEdit*>(QStringLiteral("Skladniki"));
        }
        // Runs before the base class's destructor, so the window is taken down with no changes
        // left to save.
        ~Okno() { okno->Sesja().UstawZmieniony(false); }
        // The menu of the word's first appearance, opened by a right click on it.
        QMenu* Menu(QPlainTextEdit* pole, const QString& slowo) {
            QTextCursor c(pole->document());
            // One position past the start lies inside the word and not on its edge. A missing word
            // gives -1 and so position 0, the start of the text.
            c.setPosition(pole->toPlainText().indexOf(slowo) + 1);
            const QPoint punkt = pole->cursorRect(c).center();
            // cursorRect answers in the viewport's coordinates, so the event goes to the viewport
            // and not to the field, with the global position worked out from the same point.
            QContextMenuEvent z(QContextMenuEvent::Mouse, punkt,
                                pole->viewport()->mapToGlobal(punkt));
            QApplication::sendEvent(pole->viewport(), &z);
            auto* pol = okno->findChild<PisowniaPol*>(QStringLiteral("PisowniaPol"));
            return pol ? pol->OstatnieMenu() : nullptr;
        }
        QString placek;
        KorektorPisowni* korektor = nullptr;
        QPlainTextEdit* tresc = nullptr;
        QPlainTextEdit* skladniki = nullptr;
    };

private Q_SLOTS:
    void init() {
        // Runs before each test, so on a machine without the dictionary the tests are reported as
        // skipped and not as failed.
        if (!SlownikHunspell::Znajdz(SlownikHunspell::FolderySystemowe({})))
            QSKIP("brak słownika pl_PL (pakiet hunspell-pl)");
    }

    // Marked as soon as the dictionary is in; the cookbook's own word is not; a suggestion
    // from the menu takes the word's place as an edit of the recipe.
    void BledneSlowoIPropozycja() {
        Okno o;
        QVERIFY(o.Wystawione);
        QVERIFY(o.korektor);
        QTRY_VERIFY_WITH_TIMEOUT(o.korektor->MaSlownik(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(Podkreslone(o.tresc, T(u"Ugotowac")), 10000);
        QTRY_VERIFY(Podkreslone(o.skladniki, T(u"prazuchy")));
        // The negated checks come after a mark was seen in each field. Before that they would pass
        // simply because nothing had been checked yet.
        QVERIFY(!Podkreslone(o.tresc, T(u"ziemniaki")));
        QVERIFY(!Podkreslone(o.skladniki, T(u"mąka")));
        // The cookbook's words arrive with the search cache.
        auto* pamiec = o.okno->findChild<PamiecWyszukiwania*>(QStringLiteral("PamiecWyszukiwania"));
        QVERIFY(pamiec);
        QTRY_VERIFY_WITH_TIMEOUT(pamiec->Gotowa(), 20000);
        // Waits once more, as the marks are drawn anew only after the words are in.
        QTRY_VERIFY(!Podkreslone(o.tresc, T(u"plindze")));
        // Underlining is no edit.
        QVERIFY(!o.okno->Sesja().Zmieniony());

        QMenu* menu = o.Menu(o.tresc, T(u"Ugotowac"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        auto* pierwsza = menu->findChild<QAction*>(QStringLiteral("acPropozycja1"));
        QVERIFY(pierwsza);
        QCOMPARE(pierwsza->text(), T(u"Ugotować"));
        QVERIFY(menu->actions().indexOf(pierwsza) == 0);
        int propozycji = 0;
        // The comparison adds 0 or 1, so this counts the suggestions among all the menu's entries.
        for (QAction* a : menu->actions())
            propozycji += a->objectName().startsWith(QStringLiteral("acPropozycja"));
        QVERIFY(propozycji >= 1 && propozycji <= 5);
        QVERIFY(menu->findChild<QAction*>(QStringLiteral("acDodajDoSlownika")));
        QVERIFY(menu->findChild<QAction*>(QStringLiteral("acIgnorujWPrzepisie")));
        pierwsza->trigger();
        menu->close();
        // The rest of the sentence is compared too, so a replacement that took more or less than
        // the word would show.
        QVERIFY(o.tresc->toPlainText().startsWith(T(u"Ugotować ziemniaki na plindze.")));
        QVERIFY(o.okno->Sesja().Zmieniony());
        QTRY_VERIFY(!Podkreslone(o.tresc, T(u"Ugotować")));

        // A correct word's menu is the field's own.
        QMenu* zwykle = o.Menu(o.tresc, T(u"ziemniaki"));
        QVERIFY(zwykle);
        QVERIFY(!zwykle->findChild<QAction*>(QStringLiteral("acPropozycja1")));
        QVERIFY(!zwykle->findChild<QAction*>(QStringLiteral("acDodajDoSlownika")));
        zwykle->close();
    }

    // "Dodaj do słownika" unmarks the word in every field and keeps it in slownik.txt;
    // "Ignoruj w tym przepisie" lasts until another recipe is opened; the setting turns
    // the marks off.
    void SlownikIgnorowanieIUstawienie() {
        Okno o;
        QVERIFY(o.Wystawione);
        QTRY_VERIFY_WITH_TIMEOUT(Podkreslone(o.tresc, T(u"prazuchy")), 20000);
        QTRY_VERIFY(Podkreslone(o.skladniki, T(u"prazuchy")));
        QMenu* menu = o.Menu(o.skladniki, T(u"prazuchy"));
        QVERIFY(menu);
        menu->findChild<QAction*>(QStringLiteral("acDodajDoSlownika"))->trigger();
        menu->close();
        QTRY_VERIFY(!Podkreslone(o.skladniki, T(u"prazuchy")));
        // No waiting here: once the ingredients have lost the mark, the method must have lost it
        // too.
        QVERIFY(!Podkreslone(o.tresc, T(u"prazuchy")));
        QVERIFY(!o.okno->Sesja().Zmieniony());
        QVERIFY(CzytajPlik(KsiazkaOkna().dane + QStringLiteral("slownik.txt")).contains("prazuchy"));

        QVERIFY(Podkreslone(o.tresc, T(u"kartaczki")));
        menu = o.Menu(o.tresc, T(u"kartaczki"));
        QVERIFY(menu);
        menu->findChild<QAction*>(QStringLiteral("acIgnorujWPrzepisie"))->trigger();
        menu->close();
        QTRY_VERIFY(!Podkreslone(o.tresc, T(u"kartaczki")));
        // Babka is opened only to leave Placek. Coming back shows the difference between the two
        // actions: the ignored "kartaczki" is marked again, the added "prazuchy" is not.
        o.okno->Edytor().OtworzPrzepis(QStringLiteral("Obiady") + QDir::separator() +
                                       QStringLiteral("Babka"));
        o.okno->Edytor().OtworzPrzepis(o.placek);
        QTRY_VERIFY(Podkreslone(o.tresc, T(u"kartaczki")));
        QVERIFY(!Podkreslone(o.tresc, T(u"prazuchy")));

        ModelUstawien* model = &o.okno->UstawieniaModel();
        UstawieniaProgramu u = model->Wartosc();
        u.SprawdzajPisownie = false;
        // The settings are changed in a copy and handed back whole. Switching off has to remove
        // the marks within this call, as the next checks do not wait; switching on again may take
        // a while.
        model->Ustaw(u);
        QVERIFY(!Podkreslone(o.tresc, T(u"kartaczki")));
        QVERIFY(!Podkreslone(o.tresc, T(u"Ugotowac")));
        QMenu* bezPisowni = o.Menu(o.tresc, T(u"Ugotowac"));
        QVERIFY(!bezPisowni->findChild<QAction*>(QStringLiteral("acPropozycja1")));
        bezPisowni->close();
        u.SprawdzajPisownie = true;
        model->Ustaw(u);
        QTRY_VERIFY(Podkreslone(o.tresc, T(u"Ugotowac")));
    }

    // Typing "mą" in the ingredients offers "mąka" from the cookbook, putting nothing in;
    // a pick puts the whole word in.
    void PodpowiedzSkladnika() {
        Okno o;
        QVERIFY(o.Wystawione);
        auto* uzupelniacz = o.okno->findChild<QCompleter*>(QStringLiteral("UzupelniaczSkladnikow"));
        QVERIFY(uzupelniacz);
        QTRY_VERIFY_WITH_TIMEOUT(uzupelniacz->model()->rowCount() > 0, 30000);
        // Only a widget in the active window can have the keyboard focus, so this comes before
        // setFocus.
        o.okno->activateWindow();
        o.skladniki->setFocus();
        QTRY_VERIFY(o.skladniki->hasFocus());
        // A new line at the end leaves "mą" as its whole text, with nothing before it to complete.
        o.skladniki->moveCursor(QTextCursor::End);
        QTest::keyClick(o.skladniki, Qt::Key_Return);
        // QTest types ASCII only: "ą" as a keyboard with Polish letters sends it.
        QTest::keyClick(o.skladniki, Qt::Key_M);
        for (QEvent::Type rodzaj : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // The text of the event is what gets inserted; the key code stays that of plain A,
            // with the modifier of the right Alt key.
            QKeyEvent klawisz(rodzaj, Qt::Key_A, Qt::GroupSwitchModifier, T(u"ą"));
            QApplication::sendEvent(o.skladniki, &klawisz);
        }
        QAbstractItemView* lista = uzupelniacz->popup();
        QTRY_VERIFY(lista->isVisible());
        QCOMPARE(lista->model()->index(0, 0).data().toString(), T(u"mąka"));
        QVERIFY(o.skladniki->toPlainText().endsWith(T(u"\nmą")));
        // No row is chosen in advance, which is why Down is needed before Return below: it moves
        // to the first row, "mąka".
        QVERIFY(!lista->currentIndex().isValid());

        QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(lista, Qt::Key_Return);
        QTRY_VERIFY(!lista->isVisible());
        // The line break in the expected ending makes sure that the picked word replaced "mą" and
        // was not added after it.
        QVERIFY(o.skladniki->toPlainText().endsWith(T(u"\nmąka")));
    }
};

QTEST_MAIN(TestPisowni)
#include "tst_pisownia.moc"
