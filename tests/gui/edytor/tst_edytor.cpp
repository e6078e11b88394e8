/*
 * Drives the recipe editor inside the real main window and checks what it shows, when saving is
 * offered and what reaches the files. Tests open recipes by calling the editor directly instead of
 * clicking in the tree, so the fixture arranges the right-hand panels itself. Edits set the
 * session's changed flag, which enables the save and cancel actions and makes leaving or closing
 * ask first. Photos are decoded in the background, so a test has to wait for Gotowe() before it
 * looks at pixels. Message boxes and the picture picker are replaced by queued replies and a
 * callback, which keeps the tests free of real dialogs.
 */
#include "czytanie/ObslugaCzytania.h"
#include "OknoTestowe.h"
#include "drzewo/KontrolerDrzewa.h"
#include "edytor/EdytorPrzepisu.h"
#include "edytor/ListaMiniatur.h"
#include "edytor/PanelPrzepisu.h"
#include "edytor/PoleMiniatury.h"
#include "edytor/PolePoziomu.h"
#include "edytor/WidokZdjecia.h"
#include "okno/AkcjeGlowne.h"
#include "okno/TFormGlowny.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SesjaPrzepisu.h"
#include "przepisy/StraznikZmian.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/ModelUstawien.h"
#include "ustawienia/TKonfig.h"
#include "zdjecia/Obrazki.h"
#include "zdjecia/TFoto.h"
#include "zdjecia/TFotosy.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "OknoProgramu.h"
#include "OknoTestowe.h"
#include "PlikiTestowe.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// Recipe keys are built with the platform's own separator, so the comparisons with the session's
// paths hold on each system.
const QChar S = QDir::separator();

// The key is the path inside the cookbook without an extension; the recipe file and its photos are
// both named from it.
QString Klucz(const char* kategoria, const char* przepis) {
    return QString::fromUtf8(kategoria) + S + QString::fromUtf8(przepis);
}

// Fills the fields the opening test compares. IleKalorii stays empty, which the closing test
// relies on when it types a value there. The second argument is the id of the main photo, not its
// position.
RecipeData Przepis(const char* skladniki, int glowny = -2) {
    RecipeData d;
    d.Skladniki = QString::fromUtf8(skladniki);
    d.Tresc = QStringLiteral("Gotować 20 minut.");
    d.Zrodlo = QStringLiteral("babcia");
    d.IlePorcji = QStringLiteral("4");
    d.PoziomCeny = 0;
    d.GlownyId = glowny;
    return d;
}

// Returns the path it was given, so a picture can be made and put in a list in one expression.
QString Zdjecie(const QString& plik, QColor kolor, int w = 64, int h = 48) {
    ZapiszJpeg(plik, w, h, kolor);
    return plik;
}

// A JPEG stored sideways with the note to turn it upright, as phones write portrait photos.
QByteArray JpegZOrientacja(const QImage& prosto) {
    // A quarter turn anticlockwise lays the upright picture on its side: 300 x 400 is stored as
    // 400 x 300, and only the orientation note tells a reader to turn it back.
    return JpegZObrotem(prosto.transformed(QTransform().rotate(-90)), 95);
}

// The main window on a fresh data folder, with the recipe Zupy/Pomidorowa (photos 0 and 2,
// the main one 2) and Zupy/Rosół (no photos).
struct Okno : OknoNaKsiazce {
    // The order matters. The read-only trap is laid before Utworz(), the recipes and photos are
    // written after it, when KsiazkaOkna() can be asked for the folder, and the window is shown
    // last.
    explicit Okno(bool tylkoOdczyt = false) {
        if (tylkoOdczyt) {
            // A dangling link under the first probe name makes the data root refuse new
            // files, as read-only media do, even for root.
            const QString korzen = p.DaneUzytkownika + QStringLiteral("Tarvel Przepisy/");
            // The folder has to exist already, or the link below would have nowhere to be made.
            QDir().mkpath(korzen + QStringLiteral("Przepisy/Zupy"));
            // The first argument is the target, and nothing here creates it; that is what leaves
            // the link dangling.
            QFile::link(p.Korzen() + QStringLiteral("nie-ma"), korzen + QStringLiteral("chk0.tmp"));
        }
        Utworz();
        QDir().mkpath(KsiazkaOkna().przepisy + QStringLiteral("Zupy"));
        pomidorowa = Klucz("Zupy", "Pomidorowa");
        rosol = Klucz("Zupy", "Rosół");
        ZapiszPrzepis(pomidorowa, Przepis("pomidory", 2), KsiazkaOkna().przepisy);
        ZapiszPrzepis(rosol, Przepis("kura"), KsiazkaOkna().przepisy);
        // The number in the file name is the photo's id. With ids 0 and 2, the photo with id 2
        // stands at position 1, so a mix-up of ids and positions shows up in the tests.
        Zdjecie(Baza(pomidorowa) + QStringLiteral("_!picId!0.jpg"), Qt::red);
        Zdjecie(Baza(pomidorowa) + QStringLiteral("_!picId!2.jpg"), Qt::blue);
        QVERIFY(Pokaz());
        // The right side as the tree shows it for a selected recipe.
        for (const char* inny : {"pnlPrawyPuste", "pnlPrawyKategoria", "pnlPodglad"})
            Znajdz(inny)->hide();
        // Without this the editor's widgets would stay hidden, and the checks of visibility and
        // pixels would fail for a reason unrelated to the editor.
        Znajdz("pnlPrawyPrzepis")->show();
        // Forgets whatever was shown during start-up, so each test counts its messages from zero.
        k.Pokazane.clear();
    }
    ~Okno() {
        // Nothing left to ask about when the test ends.
        okno->Sesja().UstawZmieniony(false);
    }

    // Path without an extension. A photo's file is this plus "_!picId!", its id and ".jpg".
    static QString Baza(const QString& klucz) { return KsiazkaOkna().przepisy + klucz; }
    // Reads the stored recipe again, so a test can compare the file with what the editor shows.
    static WynikWczytania Plik(const QString& klucz) { return WczytajPrzepis(klucz, false, KsiazkaOkna().przepisy); }
    AkcjeGlowne& Akcje() const { return okno->Akcje(); }
    PanelPrzepisu& Panel() const { return okno->Edytor().Panel(); }
    ListaMiniatur* Miniatury() const {
        return Panel().findChild<ListaMiniatur*>(QStringLiteral("ListaMiniatur"));
    }
    // Both the column of thumbnails and the large photo must have finished loading, as they are
    // decoded apart from each other.
    bool Gotowe() const { return Miniatury()->Gotowe() && okno->Edytor().ZdjecieGotowe(); }

    PlatformaTestowa& p = platforma;
    KomunikatyTestowe& k = komunikaty;
    QString pomidorowa;
    QString rosol;
};

} // namespace

class TestEdytor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void OtwarciePokazujePrzepis() {
        Okno o;
        o.okno->Edytor().OtworzPrzepis(o.pomidorowa);
        QVERIFY(o.Znajdz("pnlPrawyPrzepis"));
        QCOMPARE(o.Znajdz<QPlainTextEdit>("Skladniki")->toPlainText(), QStringLiteral("pomidory"));
        QCOMPARE(o.Znajdz<QPlainTextEdit>("Tresc")->toPlainText(),
                 QStringLiteral("Gotować 20 minut."));
        QCOMPARE(o.Znajdz<QLineEdit>("Zrodlo")->text(), QStringLiteral("babcia"));
        QCOMPARE(o.Znajdz<QLineEdit>("IlePorcji")->text(), QStringLiteral("4"));
        QCOMPARE(o.Znajdz<QLabel>("lbNazwa")->text(), QStringLiteral("Pomidorowa"));
        QCOMPARE(o.Znajdz<QLabel>("lbSciezka")->text(), QStringLiteral("Zupy"));
        // A click on the name renames the recipe.
        int zmianNazwy = 0;
        connect(o.Akcje().acZmienNazwe, &QAction::triggered, this, [&] { ++zmianNazwy; });
        // Enabled by hand, because a disabled action ignores being triggered and the click would
        // then count nothing.
        o.Akcje().acZmienNazwe->setEnabled(true);
        QTest::mouseClick(o.Znajdz<QLabel>("lbNazwa"), Qt::LeftButton);
        QCOMPARE(zmianNazwy, 1);
        QCOMPARE(o.okno->Sesja().KatalogPrzepisu(), QStringLiteral("Zupy") + S);
        QVERIFY(!o.Znajdz<QPlainTextEdit>("Tresc")->isReadOnly());
        // Filling the fields from the file must not look like typing, or each opened recipe would
        // ask to be saved.
        QVERIFY(!o.okno->Sesja().Zmieniony());
        QVERIFY(!o.Akcje().acAkceptujZmiany->isEnabled());
        QVERIFY(o.Akcje().acDodajObrazek->isEnabled());

        // The column of thumbnails, the main one selected and shown large.
        QTRY_VERIFY(o.Gotowe());
        const auto& pola = o.Miniatury()->Pola();
        QCOMPARE(pola.size(), size_t{2});
        for (int i = 0; i < 2; ++i) {
            // Boxes are 128 x 100 with a margin of 10 and a step of 110, so they start at y = 10
            // and y = 120, leaving a gap of 10 between them.
            QCOMPARE(pola[static_cast<size_t>(i)]->geometry(), QRect(10, 10 + 110 * i, 128, 100));
            // Position times two gives the id here: the boxes are img0 and img2.
            QCOMPARE(pola[static_cast<size_t>(i)]->accessibleName(),
                     QStringLiteral("img") + QString::number(i * 2));
        }
        // Wybrany() is a position, so the main photo with id 2 is reported as 1.
        QCOMPARE(o.okno->Sesja().Fotosy().Wybrany(), 1);
        auto* zdjecie = o.Znajdz<WidokZdjecia>("Zdjecie");
        QVERIFY(!zdjecie->PokazujeBrak());
        // The photo is 64 x 48, so this is its middle. JPEG does not keep colours exactly, hence a
        // threshold instead of an exact blue.
        QCOMPARE(zdjecie->Obraz().pixelColor(32, 24).blue() > 200, true);
        QCOMPARE(o.Znajdz<QLabel>("lbFotoPodpis")->text(),
                 QString::fromUtf16(u"img2 – zdjęcie główne"));

        // The selected main photo: black and white frame, red dot at the top right.
        QImage pole = pola[1]->grab().toImage();
        // The frame and the dot are painted, not decoded, so their colours can be compared
        // exactly: x = 0 is the outer black line, x = 1 the white one inside it, and (120, 8) lies
        // in the dot. Only the middle of the box shows the photo.
        QCOMPARE(pole.pixelColor(0, 50), QColor(Qt::black));
        QCOMPARE(pole.pixelColor(1, 50), QColor(Qt::white));
        QCOMPARE(pole.pixelColor(120, 8), QColor(Qt::red));
        QCOMPARE(pole.pixelColor(64, 50).blue() > 200, true);

        // A click on a thumbnail shows that photo large.
        QTest::mouseClick(pola[0], Qt::LeftButton);
        // Grabbed again, because the earlier image still shows the old state. The dot stays, since
        // selecting a photo does not make it the main one.
        pole = pola[1]->grab().toImage();
        QCOMPARE(pole.pixelColor(0, 50).blue() > 200, true); // the frame moved on
        QCOMPARE(pole.pixelColor(120, 8), QColor(Qt::red));
        QCOMPARE(o.okno->Sesja().Fotosy().Wybrany(), 0);
        QTRY_VERIFY(o.Gotowe());
        QCOMPARE(zdjecie->Obraz().pixelColor(32, 24).red() > 200, true);
        QCOMPARE(o.Znajdz<QLabel>("lbFotoPodpis")->text(), QStringLiteral("img0"));
        // The large photo keeps its proportions inside its panel.
        const QRect r = zdjecie->ProstokatObrazu();
        // The photo must be as large as it can be, so it touches the panel's edges in at least one
        // direction.
        QVERIFY(r.width() == zdjecie->width() || r.height() == zdjecie->height());
        // Compares the ratio with 64 : 48 by cross-multiplying, which avoids fractions. A width of
        // 500 wants a height of 375, since 500 * 48 = 375 * 64 = 24000; a height of 374 differs by
        // 64 and still passes, so one pixel of rounding is allowed.
        QVERIFY(qAbs(r.width() * 48 - r.height() * 64) <= 64);
        QVERIFY(o.k.Pokazane.isEmpty());
    }

    // Typing into any of the five fields enables save and cancel; saving disables both.
    void PisanieWlaczaZapis() {
        Okno o;
        // Saving is tried both by shortcut and by action. Ctrl+S is pressed in one multi-line
        // field and one single-line field, as each kind of widget handles keys in its own way.
        const struct {
            const char* pole;
            bool ctrlS;
        } pola[] = {{"Skladniki", false},
                    {"Tresc", true},
                    {"Zrodlo", false},
                    {"IlePorcji", false},
                    {"IleKalorii", true}};
        o.okno->activateWindow();
        // Focus and shortcuts work only in an active window, so the typing must not start earlier.
        QVERIFY(QTest::qWaitForWindowActive(o.okno.get()));
        for (const auto& c : pola) {
            // The same recipe is opened again for each field, now holding the letters saved by the
            // earlier rounds.
            o.okno->Edytor().OtworzPrzepis(o.pomidorowa);
            QWidget* w = o.Znajdz(c.pole);
            QVERIFY(!o.Akcje().acAkceptujZmiany->isEnabled());
            w->setFocus();
            QTest::keyClicks(w, QStringLiteral("X"));
            QVERIFY2(o.Akcje().acAkceptujZmiany->isEnabled(), c.pole);
            QVERIFY2(o.Akcje().acAnulujZmiany->isEnabled(), c.pole);
            if (c.ctrlS) {
                QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
            } else
                o.Akcje().acAkceptujZmiany->trigger();
            QVERIFY2(!o.Akcje().acAkceptujZmiany->isEnabled(), c.pole);
            QVERIFY2(!o.Akcje().acAnulujZmiany->isEnabled(), c.pole);
            QVERIFY2(!o.okno->Sesja().Zmieniony(), c.pole);
            // The fields are of two widget classes; the cast gives null for the other class, which
            // selects the right getter.
            const QString tekst = qobject_cast<QLineEdit*>(w)
                                      ? qobject_cast<QLineEdit*>(w)->text()
                                      : qobject_cast<QPlainTextEdit*>(w)->toPlainText();
            QVERIFY2(tekst.contains(QLatin1Char('X')), c.pole);
            const RecipeData zapisane = Okno::Plik(o.pomidorowa).Dane;
            // The letters pile up from round to round in the same file, so the count is "at least
            // one" and not "exactly one".
            QVERIFY2((zapisane.Skladniki + zapisane.Tresc + zapisane.Zrodlo + zapisane.IlePorcji +
                      zapisane.IleKalorii)
                             .count(QLatin1Char('X')) >= 1,
                     c.pole);
        }
        QVERIFY(o.k.Pokazane.isEmpty());
    }

    // Leaving an edited recipe asks once; Yes writes the recipe that was edited.
    void JednoPytaniePrzyOpuszczeniu() {
        Okno o;
        o.okno->Edytor().OtworzPrzepis(o.pomidorowa);
        // Typing starts at the cursor, so it is moved to the end to get "pomidory i bazylia".
        o.Znajdz<QPlainTextEdit>("Skladniki")->moveCursor(QTextCursor::End);
        QTest::keyClicks(o.Znajdz("Skladniki"), QStringLiteral(" i bazylia"));
        o.k.Odpowiedzi = {mrYes};
        // What the tree does on a new selection.
        QVERIFY(o.okno->Straznik().MoznaOpuscic());
        o.okno->Edytor().OtworzPrzepis(o.rosol);
        // The guard asked and saved; opening the next recipe afterwards must not ask a second
        // time.
        QCOMPARE(o.k.Pokazane.size(), 1);
        QCOMPARE(o.k.Pokazane[0].Tekst,
                 QStringLiteral("Przepis został zmieniony. Czy chcesz zapisać zmiany?"));
        // "Anuluj" too: the user may stay with the edits.
        QCOMPARE(o.k.Pokazane[0].Przyciski.size(), 3);
        // Escape counts as cancel, so dismissing the question neither saves nor drops anything.
        QCOMPARE(o.k.Pokazane[0].KodEscape, int(mrCancel));
        // The edits belong in the recipe being left, although another one is loaded by now.
        QCOMPARE(Okno::Plik(o.pomidorowa).Dane.Skladniki, QStringLiteral("pomidory i bazylia"));
        QCOMPARE(Okno::Plik(o.rosol).Dane.Skladniki, QStringLiteral("kura"));
        QCOMPARE(o.Znajdz<QPlainTextEdit>("Skladniki")->toPlainText(), QStringLiteral("kura"));
        QVERIFY(!o.okno->Sesja().Zmieniony());
        // Nothing changed: nothing asked.
        QVERIFY(o.okno->Straznik().MoznaOpuscic());
        QCOMPARE(o.k.Pokazane.size(), 1);
    }

    // After Yes a failed save keeps the edits, the flag and the key; the failure is shown.
    void NieudanyZapisPoTakZostawiaZmiany() {
        Okno o;
        o.okno->Edytor().OtworzPrzepis(o.pomidorowa);
        o.Znajdz<QPlainTextEdit>("Tresc")->moveCursor(QTextCursor::End);
        QTest::keyClicks(o.Znajdz("Tresc"), QStringLiteral(" Posolic."));
        const QString plik = SciezkaPlikuPrzepisu(o.pomidorowa, KsiazkaOkna().przepisy);
        // The file has to go first, because a folder cannot be made under a name still in use.
        QFile::remove(plik);
        QDir().mkdir(plik); // no file can be written in a folder's place
        o.k.Odpowiedzi = {mrYes};
        QVERIFY(!o.okno->Straznik().MoznaOpuscic());
        // First the question, then the error from the save it led to.
        QCOMPARE(o.k.Pokazane.size(), 2);
        QCOMPARE(o.k.Pokazane[1].Rodzaj, rkBlad);
        QVERIFY(o.k.Pokazane[1].Tekst.startsWith(QStringLiteral("Nie udało się zapisać pliku!")));
        QVERIFY(o.okno->Sesja().Zmieniony());
        // The key must survive the failure, otherwise a later save would not know where to write.
        QCOMPARE(o.okno->Sesja().SciezkaPrzepisu(), o.pomidorowa);
        QVERIFY(o.Akcje().acAkceptujZmiany->isEnabled());
        QCOMPARE(o.Znajdz<QPlainTextEdit>("Tresc")->toPlainText(),
                 QStringLiteral("Gotować 20 minut. Posolic."));
        // The tree selects the edited recipe again: the edits are not read over.
        o.okno->Edytor().OtworzPrzepis(o.pomidorowa);
        QVERIFY(o.okno->Sesja().Zmieniony());
        QCOMPARE(o.Znajdz<QPlainTextEdit>("Tresc")->toPlainText(),
                 QStringLiteral("Gotować 20 minut. Posolic."));
        // Once the file can be written again, saving works.
        QDir().rmdir(plik);
        // The second attempt uses the edits still in the editor; nothing is typed again.
        o.Akcje().acAkceptujZmiany->trigger();
        QVERIFY(!o.okno->Sesja().Zmieniony());
        QCOMPARE(Okno::Plik(o.pomidorowa).Dane.Tresc, QStringLiteral("Gotować 20 minut. Posolic."));
    }

    // Takes close() through each reply to the question. Cancel keeps the window, No closes it and
    // leaves the file as it was, and Yes closes it only if the save succeeds.
    void ZamykanieOknaPyta() {
        enum Zapis { Dziala, Zawodzi };
        const struct {
            const char* nazwa;
            int odpowiedz;
            Zapis zapis;
            bool zamkniete;
            bool zapisane;
        } przypadki[] = {
            {"anuluj", mrCancel, Dziala, false, false},
            {"nie", mrNo, Dziala, true, false},
            {"tak", mrYes, Dziala, true, true},
            {"tak, zapis zawodzi", mrYes, Zawodzi, false, false},
        };
        for (const auto& c : przypadki) {
            Okno o;
            o.okno->Edytor().OtworzPrzepis(o.pomidorowa);
            // The field was empty, so the saved value is exactly "350" and can be compared as a
            // whole.
            QTest::keyClicks(o.Znajdz("IleKalorii"), QStringLiteral("350"));
            const QString plik = SciezkaPlikuPrzepisu(o.pomidorowa, KsiazkaOkna().przepisy);
            if (c.zapis == Zawodzi) {
                QFile::remove(plik);
                // A folder in the file's place makes the save fail, as in the test of leaving a
                // recipe.
                QDir().mkdir(plik);
            }
            o.k.Odpowiedzi = {c.odpowiedz};
            // close() returns false when the window refuses to close. The question is put and
            // answered inside this call, so the result is already final.
            QCOMPARE(o.okno->close(), c.zamkniete);
            QVERIFY2(o.okno->isVisible() == !c.zamkniete, c.nazwa);
            QVERIFY2(!o.k.Pokazane.isEmpty(), c.nazwa);
            // The first message is the question in every row; a failed save may add an error after
            // it.
            const OpisKomunikatu& pytanie = o.k.Pokazane[0];
            QCOMPARE(pytanie.Rodzaj, rkPytanie);
            QCOMPARE(pytanie.Tytul, QStringLiteral("Pytanie"));
            QCOMPARE(pytanie.Tekst,
                     QStringLiteral("Przepis został zmieniony. Czy chcesz zapisać zmiany?"));
            QCOMPARE(pytanie.Przyciski.size(), 3);
            QCOMPARE(pytanie.Przyciski[2].Kod, static_cast<int>(mrCancel));
            // Closing with No must clear the flag as well, though nothing was written.
            QVERIFY2(o.okno->Sesja().Zmieniony() == !c.zamkniete, c.nazwa);
            // In the failing row a folder stands where the recipe was, so there is no file to read
            // back.
            if (c.zapis == Dziala)
                QVERIFY2((Okno::Plik(o.pomidorowa).Dane.IleKalorii == QStringLiteral("350")) ==
                             c.zapisane,
                         c.nazwa);
        }
        // Without edits the window closes without a word.
        Okno o;
        o.okno->Edytor().OtworzPrzepis(o.pomidorowa);
        QVERIFY(o.okno->close());
        QVERIFY(o.k.Pokazane.isEmpty());
    }

    // "Wysoki" shows picture 2 and marks the recipe modified; left and right click open the
    // same menu.
    void PoziomKosztuZMenu() {
        Okno o;
        o.okno->Edytor().OtworzPrzepis(o.pomidorowa);
        auto* cena = o.Znajdz<PolePoziomu>("Cena");
        auto* menu = o.Znajdz<QMenu>("PopupIkoCena");
        QVERIFY(cena->isVisible());
        // Levels count from 0: Niski is 0, Średni 1 and Wysoki 2, so the action Cena3 sets level
        // 2.
        QCOMPARE(cena->Poziom(), 0);
        QTest::mouseClick(cena, Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), menu);
        const QList<QAction*> pozycje = menu->actions();
        // A title, a separator and three levels, which puts a level's entry at index 2 plus the
        // level.
        QCOMPARE(pozycje.size(), 5);
        QCOMPARE(pozycje[0]->text(), QStringLiteral("Koszt składników"));
        QVERIFY(pozycje[1]->isSeparator());
        QCOMPARE(pozycje[2]->text(), QStringLiteral("Niski"));
        QCOMPARE(pozycje[3]->text(), QStringLiteral("Średni"));
        QCOMPARE(pozycje[4]->text(), QStringLiteral("Wysoki"));
        QVERIFY(pozycje[2]->isChecked());
        menu->close();
        QTRY_VERIFY(!menu->isVisible());

        // Sent by hand, so the test does not depend on the platform turning a right press into a
        // context-menu event.
        QContextMenuEvent prawy(QContextMenuEvent::Mouse, QPoint(20, 20),
                                cena->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(cena, &prawy);
        QTRY_VERIFY(menu->isVisible());
        o.Znajdz<QAction>("Cena3")->trigger();
        // Triggering an action from code does not close its menu as a click would, so the test
        // closes it.
        menu->close();
        QCOMPARE(cena->Poziom(), 2);
        QCOMPARE(o.okno->Sesja().PoziomCeny(), 2);
        QVERIFY(o.okno->Sesja().Zmieniony());
        QVERIFY(o.Akcje().acAkceptujZmiany->isEnabled());
        // The box shows picture 2 of its list, centred.
        const QImage widok = cena->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage obraz = cena->Obrazek(2).toImage().convertToFormat(QImage::Format_ARGB32);
        // Half of the room left over on each axis: a box 48 wide with a picture 32 wide starts it
        // at x = 8.
        const QPoint lewyGorny((cena->width() - obraz.width()) / 2,
                               (cena->height() - obraz.height()) / 2);
        int porownane = 0;
        // Only fully opaque pixels are compared; through the others the box's background shows.
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if (qAlpha(obraz.pixel(x, y)) == 255) {
                    QCOMPARE(widok.pixel(lewyGorny + QPoint(x, y)), obraz.pixel(x, y));
                    ++porownane;
                }
        // Keeps the loop from passing on a blank picture, where there would be nothing to compare.
        QVERIFY(porownane > 100);
        // The menu shows the level now in force.
        QTest::mouseClick(cena, Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(o.Znajdz<QAction>("Cena3")->isChecked());
        menu->close();

        // From the keyboard too.
        QTest::keyClick(cena, Qt::Key_Space);
        // The box must be usable without a mouse, so Space opens the same menu.
        QTRY_VERIFY(menu->isVisible());
        menu->close();

        // The time menu likewise.
        auto* czas = o.Znajdz<PolePoziomu>("Czas");
        auto* menuCzasu = o.Znajdz<QMenu>("PopupCzas");
        QTest::mouseClick(czas, Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_VERIFY(menuCzasu->isVisible());
        QCOMPARE(menuCzasu->actions()[0]->text(), QStringLiteral("Czas wykonania"));
        QCOMPARE(menuCzasu->actions()[4]->text(), QStringLiteral("Długo"));
        o.Znajdz<QAction>("Czas2")->trigger();
        menuCzasu->close();
        // Czas2 is the second entry, hence level 1.
        QCOMPARE(o.okno->Sesja().PoziomCzasu(), 1);
        o.Akcje().acAkceptujZmiany->trigger();
        // One save stores both levels.
        QCOMPARE(Okno::Plik(o.pomidorowa).Dane.PoziomCeny, 2);
        QCOMPARE(Okno::Plik(o.pomidorowa).Dane.PoziomCzasu, 1);
    }

    void TylkoDoOdczytuIgnorujeWybor() {
        Okno o(true);
        // The test does not set this itself: the program has to find out at start that its data
        // folder refuses new files.
        QVERIFY(o.okno->UstawieniaModel().Wartosc().TylkoOdczyt);
        o.okno->Edytor().OtworzPrzepis(o.pomidorowa);
        QCOMPARE(o.okno->Sesja().SciezkaPrzepisu(), o.pomidorowa);
        // Triggered directly, past the box and its menu, so the refusal must lie behind the action
        // and not only in the widgets.
        o.Znajdz<QAction>("Cena3")->trigger();
        QCOMPARE(o.Znajdz<PolePoziomu>("Cena")->Poziom(), 0);
        QVERIFY(!o.okno->Sesja().Zmieniony());
        QVERIFY(o.Znajdz<QPlainTextEdit>("Skladniki")->isReadOnly());
        // Covers the actions that change photos as well as the save, since photos are written to
        // disk without a save of the recipe.
        for (const char* akcja : {"acDodajObrazek", "acUsunObrazek", "acAkceptujZmiany",
                                  "acUstawObrazekJakoGlowny", "acWylaczObrazekGlowny"})
            QVERIFY2(!o.Znajdz<QAction>(akcja)->isEnabled(), akcja);
        // Closing asks nothing: nothing can have changed.
        QVERIFY(o.okno->close());
    }

    // The first photo added becomes the main one; deleting the last shows the placeholder.
    void DodanieIUsuniecieZdjecia() {
        Okno o;
        o.okno->Edytor().OtworzPrzepis(o.rosol);
        auto* zdjecie = o.Znajdz<WidokZdjecia>("Zdjecie");
        auto* podpis = o.Znajdz<QLabel>("lbFotoPodpis");
        QVERIFY(zdjecie->PokazujeBrak());
        QVERIFY(!o.Akcje().acUsunObrazek->isEnabled());

        // A picture with see-through parts, as a user picks it.
        QImage png(300, 200, QImage::Format_ARGB32);
        // Wholly transparent, so any pixel tested later shows what the conversion puts behind it.
        png.fill(Qt::transparent);
        const QString plik = o.p.Korzen() + QStringLiteral("kura.png");
        QVERIFY(png.save(plik, "png"));
        QString tytul;
        QString filtr;
        // Stands in for the file dialog: it notes the title and the filter and returns its file at
        // once. It refers to local variables, so they must outlive each use of the action.
        o.okno->Edytor().UstawWyborObrazkow([&](QWidget*, const QString& t, const QString& f) {
            tytul = t;
            filtr = f;
            return QStringList{plik};
        });
        o.Akcje().acDodajObrazek->trigger();
        QCOMPARE(tytul, QStringLiteral("Wybierz zdjęcie"));
        QVERIFY(filtr.startsWith(QString::fromUtf16(u"Zdjęcia i obrazy (*.jpg")));
        // The notice was up while the picture was converted, and is gone.
        QCOMPARE(o.k.Powiadomienia.size(), 1);
        QCOMPARE(o.k.Powiadomienia[0].second,
                 QString::fromUtf16(u"Trwa przetwarzanie zdjęcia, proszę czekać…"));
        // Goes back to 0 only if each notice opened during the conversion was closed again.
        QCOMPARE(o.k.OtwartePowiadomienia, 0);
        QCOMPARE(o.okno->Sesja().Fotosy().Ilosc(), 1);
        // The recipe had no main photo, so the first one added takes that place, with id 0.
        QCOMPARE(o.okno->Sesja().Fotosy().GlownyId(), 0);
        QTRY_VERIFY(o.Gotowe());
        QVERIFY(!zdjecie->PokazujeBrak());
        // Transparent parts come out white.
        QCOMPARE(zdjecie->Obraz().pixelColor(150, 100).lightness() > 240, true);
        QCOMPARE(podpis->text(), QString::fromUtf16(u"img0 – zdjęcie główne"));
        QVERIFY(podpis->isVisible());
        QVERIFY(o.Akcje().acUsunObrazek->isEnabled());
        // The file is there without the recipe being saved: adding a photo takes effect on disk at
        // once.
        QVERIFY(QFile::exists(Okno::Baza(o.rosol) + QStringLiteral("_!picId!0.jpg")));

        // The question says No: the photo stays.
        o.k.Odpowiedzi = {mrNo};
        o.Akcje().acUsunObrazek->trigger();
        QCOMPARE(o.okno->Sesja().Fotosy().Ilosc(), 1);
        // The last message, since others may have been recorded earlier in the test.
        QCOMPARE(o.k.Pokazane.last().Tekst,
                 QStringLiteral(
                     "Czy usunąć wybrane zdjęcie tego przepisu? Usunięcie jest nieodwracalne!"));
        o.k.Odpowiedzi = {mrYes};
        o.Akcje().acUsunObrazek->trigger();
        QCOMPARE(o.okno->Sesja().Fotosy().Ilosc(), 0);
        QVERIFY(zdjecie->PokazujeBrak());
        QVERIFY(!podpis->isVisible());
        QVERIFY(!o.Akcje().acUsunObrazek->isEnabled());
        QVERIFY(o.Miniatury()->Pola().empty());
        // Deleting removes the file straight away too, which is why the question says that it
        // cannot be undone.
        QVERIFY(!QFile::exists(Okno::Baza(o.rosol) + QStringLiteral("_!picId!0.jpg")));
    }

    // "Anuluj zmiany" after changing the main photo brings back the stored one.
    void AnulowaniePrzywracaZdjecieGlowne() {
        Okno o;
        o.okno->Edytor().OtworzPrzepis(o.pomidorowa);
        QTRY_VERIFY(o.Gotowe());
        // Selects the photo that is not the main one; the actions work on the selected photo.
        QTest::mouseClick(o.Miniatury()->Pola()[0], Qt::LeftButton);
        QVERIFY(o.Akcje().acUstawObrazekJakoGlowny->isEnabled());
        o.Akcje().acUstawObrazekJakoGlowny->trigger();
        QCOMPARE(o.okno->Sesja().Fotosy().GlownyId(), 0);
        QCOMPARE(o.Znajdz<QLabel>("lbFotoPodpis")->text(),
                 QString::fromUtf16(u"img0 – zdjęcie główne"));
        // Changing the main photo is an edit of the recipe, unlike adding or deleting a file, so
        // it can be cancelled below.
        QVERIFY(o.okno->Sesja().Zmieniony());
        // A right click on a thumbnail selects it and opens the photo menu.
        auto* menu = o.Znajdz<QMenu>("PopupFoto");
        QWidget* drugie = o.Miniatury()->Pola()[1];
        // The press and the context-menu event are sent one after the other, as a platform would
        // deliver them for a real right click.
        QTest::mouseClick(drugie, Qt::RightButton);
        QContextMenuEvent prawy(QContextMenuEvent::Mouse, QPoint(5, 5),
                                drugie->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(drugie, &prawy);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(o.okno->Sesja().Fotosy().Wybrany(), 1);
        const QList<QAction*> pozycje = menu->actions();
        QCOMPARE(pozycje.size(), 5);
        // Compares the action objects themselves, so the menu shares their enabled state with the
        // rest of the window.
        QCOMPARE(pozycje[0], o.Akcje().acUstawObrazekJakoGlowny);
        QCOMPARE(pozycje[1], o.Akcje().acWylaczObrazekGlowny);
        QVERIFY(pozycje[2]->isSeparator());
        QCOMPARE(pozycje[3], o.Akcje().acDodajObrazek);
        QCOMPARE(pozycje[4], o.Akcje().acUsunObrazek);
        menu->close();
        o.Akcje().acAnulujZmiany->trigger();
        QVERIFY(!o.okno->Sesja().Zmieniony());
        // Cancelling brings back main photo id 2 from the file and selects it, at position 1.
        QCOMPARE(o.okno->Sesja().Fotosy().GlownyId(), 2);
        QCOMPARE(o.okno->Sesja().Fotosy().Wybrany(), 1);
        QTRY_VERIFY(o.Gotowe());
        QCOMPARE(o.Znajdz<QLabel>("lbFotoPodpis")->text(),
                 QString::fromUtf16(u"img2 – zdjęcie główne"));

        // No main photo at all.
        o.Akcje().acWylaczObrazekGlowny->trigger();
        // -1 means that the main photo was switched off. The photo stays selected, and its caption
        // loses the "main photo" part.
        QCOMPARE(o.okno->Sesja().Fotosy().GlownyId(), -1);
        QCOMPARE(o.Znajdz<QLabel>("lbFotoPodpis")->text(), QStringLiteral("img2"));
        QVERIFY(o.okno->Sesja().Zmieniony());
    }

    // An old file that cannot be read leaves no recipe loaded and nothing to save.
    void StaryPlikZBledemNieZostawiaPrzepisu() {
        Okno o;
        const QString stary = Klucz("Zupy", "Stara");
        QFile f(SciezkaPlikuPrzepisu(stary, KsiazkaOkna().przepisy));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Written as raw bytes in four parts, split by lines of %#%. The reader cannot accept the
        // last one and has to quote "tanio" in its message.
        f.write("jajka\r\n%#%\r\nsmazyc\r\n%#%\r\nja\r\n%#%\r\ntanio\r\n");
        f.close();
        // A good recipe is opened first, so anything it left in the fields after the failure would
        // be noticed.
        o.okno->Edytor().OtworzPrzepis(o.pomidorowa);
        o.okno->Edytor().OtworzPrzepis(stary);
        QCOMPARE(o.k.Pokazane.size(), 1);
        QCOMPARE(o.k.Pokazane[0].Rodzaj, rkBlad);
        QVERIFY(o.k.Pokazane[0].Tekst.contains(QStringLiteral("tanio")));
        // An empty path is how the session says that no recipe is loaded.
        QVERIFY(o.okno->Sesja().SciezkaPrzepisu().isEmpty());
        for (const char* pole : {"Skladniki", "Tresc"}) {
            QVERIFY2(o.Znajdz<QPlainTextEdit>(pole)->toPlainText().isEmpty(), pole);
            QVERIFY2(o.Znajdz<QPlainTextEdit>(pole)->isReadOnly(), pole);
        }
        for (const char* pole : {"Zrodlo", "IlePorcji", "IleKalorii"}) {
            QVERIFY2(o.Znajdz<QLineEdit>(pole)->text().isEmpty(), pole);
            QVERIFY2(o.Znajdz<QLineEdit>(pole)->isReadOnly(), pole);
        }
        // Asks whether the box would be seen with the window shown, so the state of the window
        // itself does not affect the result.
        QVERIFY(!o.Znajdz<PolePoziomu>("Cena")->isVisibleTo(o.okno.get()));
        QVERIFY(!o.Akcje().acDodajObrazek->isEnabled());
        // Sets the flag by force to show that, with no recipe loaded, it neither enables the save
        // nor leads to a write.
        o.okno->Sesja().UstawZmieniony(true);
        QVERIFY(!o.Akcje().acAkceptujZmiany->isEnabled());
        // With nothing loaded the save succeeds by doing nothing, so it cannot block leaving or
        // closing.
        QVERIFY(o.okno->Sesja().ZapiszPrzepis());
        // The recipe opened before must not be overwritten with the emptied fields.
        QCOMPARE(Okno::Plik(o.pomidorowa).Dane.Skladniki, QStringLiteral("pomidory"));
    }

    // A photo that cannot be decoded shows the placeholder and its box says so.
    void UszkodzoneZdjecie() {
        Okno o;
        QFile f(Okno::Baza(o.rosol) + QStringLiteral("_!picId!0.jpg"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A photo by its name only, so it is listed but decoding it fails.
        f.write("to nie jest JPEG");
        f.close();
        Zdjecie(Okno::Baza(o.rosol) + QStringLiteral("_!picId!1.jpg"), Qt::green);
        o.okno->Edytor().OtworzPrzepis(o.rosol);
        QTRY_VERIFY(o.Gotowe());
        const auto& pola = o.Miniatury()->Pola();
        // The damaged file keeps its box and its position; dropping it would leave the user no way
        // to select and delete it.
        QCOMPARE(pola.size(), size_t{2});
        QVERIFY(pola[0]->Uszkodzone());
        QVERIFY(!pola[1]->Uszkodzone());
        QVERIFY(pola[0]->toolTip().contains(QStringLiteral("nie można odczytać")));
        auto* zdjecie = o.Znajdz<WidokZdjecia>("Zdjecie");
        QVERIFY(zdjecie->PokazujeBrak());
        QVERIFY(o.Znajdz<QLabel>("lbFotoPodpis")->text().contains(QStringLiteral("img0")));
        QVERIFY(o.Znajdz<QLabel>("lbFotoPodpis")
                    ->text()
                    .contains(QStringLiteral("nie można odczytać zdjęcia")));
        // It can still be deleted.
        QVERIFY(o.Akcje().acUsunObrazek->isEnabled());
        // A damaged photo is reported in place, by its box and caption, and not with a message
        // box.
        QVERIFY(o.k.Pokazane.isEmpty());
        QTest::mouseClick(pola[1], Qt::LeftButton);
        QTRY_VERIFY(o.Gotowe());
        QVERIFY(!zdjecie->PokazujeBrak());
        QCOMPARE(o.Znajdz<QLabel>("lbFotoPodpis")->text(), QStringLiteral("img1"));
    }

    // A quick change of recipe never shows the thumbnails of the one left.
    void SzybkaZmianaBezCudzychMiniatur() {
        Okno o;
        // Six large photos take a while to decode, so some are likely still under way when the
        // recipe changes.
        for (int i = 0; i < 6; ++i)
            Zdjecie(Okno::Baza(o.rosol) + QStringLiteral("_!picId!") + QString::number(i) +
                        QStringLiteral(".jpg"),
                    Qt::red, 1280, 1024);
        // The rounds end on Pomidorowa, so only its two photos may be left in the column.
        for (int i = 0; i < 3; ++i) {
            o.okno->Edytor().OtworzPrzepis(o.rosol);
            o.okno->Edytor().OtworzPrzepis(o.pomidorowa);
        }
        QTRY_VERIFY(o.Gotowe());
        QTest::qWait(300); // anything still decoding for the soup left behind comes back
        QCoreApplication::processEvents();
        const auto& pola = o.Miniatury()->Pola();
        QCOMPARE(pola.size(), size_t{2});
        // All the other recipe's photos are red, so one of its thumbnails landing at position 1
        // would show red where blue is expected. Position 0 is red in both recipes; there the file
        // path checked below tells them apart.
        const QColor oczekiwane[] = {Qt::red, Qt::blue};
        for (size_t i = 0; i < 2; ++i) {
            const QImage m = pola[i]->Foto()->Miniatura;
            QVERIFY(!m.isNull());
            // Pomidorowa's photos are 64 x 48: the thumbnail is filled edge to edge across.
            QCOMPARE(m.pixelColor(64, 40).red() > 200, oczekiwane[i] == Qt::red);
            QCOMPARE(m.pixelColor(64, 40).blue() > 200, oczekiwane[i] == Qt::blue);
            QVERIFY(pola[i]->Foto()->Plik.startsWith(Okno::Baza(o.pomidorowa)));
        }
    }

    void UpuszczonyObrazekDodajeZdjecie() {
        Okno o;
        o.okno->Edytor().OtworzPrzepis(o.rosol);
        const QString jpg = Zdjecie(o.p.Korzen() + QStringLiteral("kura.jpg"), Qt::yellow);
        const QString tekst = o.p.Zapisz(QStringLiteral("notatka.txt"), "x");
        QWidget* obszar = o.Znajdz("PanelObrazek");
        QVERIFY(obszar->acceptDrops());
        // Plays a drag in two steps, as Qt does: the drop is sent only if the entry was accepted,
        // and the result is true only if both were. The events keep just a pointer to the data, so
        // it has to live until the second one is handled.
        auto upusc = [&](const QString& plik) {
            QMimeData dane;
            dane.setUrls({QUrl::fromLocalFile(plik)});
            QDragEnterEvent wejscie(QPoint(20, 20), Qt::CopyAction, &dane, Qt::LeftButton, {});
            QApplication::sendEvent(obszar, &wejscie);
            if (!wejscie.isAccepted())
                return false;
            QDropEvent upuszczenie(QPointF(20, 20), Qt::CopyAction, &dane, Qt::LeftButton, {});
            QApplication::sendEvent(obszar, &upuszczenie);
            return upuszczenie.isAccepted();
        };
        QVERIFY(!upusc(tekst));
        QCOMPARE(o.okno->Sesja().Fotosy().Ilosc(), 0);
        QVERIFY(upusc(jpg));
        QCOMPARE(o.okno->Sesja().Fotosy().Ilosc(), 1);
        // A dropped photo follows the same rule as a picked one: the first becomes the main photo.
        QCOMPARE(o.okno->Sesja().Fotosy().GlownyId(), 0);
        QVERIFY(QFile::exists(Okno::Baza(o.rosol) + QStringLiteral("_!picId!0.jpg")));
        // No recipe, no drop.
        o.okno->Sesja().ZamknijPrzepis();
        QVERIFY(!upusc(jpg));
    }

    // Real pictures: a sideways phone photo with its orientation note, a PNG with see-through
    // parts and a large JPEG, all standing upright in the column and large. With
    // TP_OBRAZKI_TESTOWE the pictures of that folder are added too; with TP_ZRZUT the window
    // is saved there as a picture.
    void PrawdziweZdjeciaStojaProsto() {
        Okno o;
        o.okno->resize(1200, 820);
        QImage portret(300, 400, QImage::Format_RGB32);
        portret.fill(Qt::blue);
        // The temporary painter is gone at the end of the statement, so the picture is finished
        // before it is stored.
        QPainter(&portret).fillRect(0, 0, 300, 200, Qt::red); // red on top when upright
        QStringList pliki;
        // The order in the list fixes the positions used below: phone photo 0, PNG 1, large JPEG
        // 2. Pictures from the extra folder come after these.
        const QString telefon = o.p.Zapisz(QStringLiteral("telefon.jpg"), JpegZOrientacja(portret));
        pliki << telefon;
        QImage png(400, 300, QImage::Format_ARGB32);
        png.fill(Qt::transparent);
        QPainter(&png).fillRect(100, 75, 200, 150, Qt::darkGreen);
        pliki << o.p.Korzen() + QStringLiteral("przezroczysty.png");
        QVERIFY(png.save(pliki.last(), "png"));
        pliki << Zdjecie(o.p.Korzen() + QStringLiteral("duzy.jpg"), QColor(0xE0, 0x90, 0x30), 4000,
                         3000);
        // Unset means empty, and then only the three generated pictures are used. Each file in the
        // folder is taken, so each has to be a readable picture or the count below will not match.
        const QString folder = qEnvironmentVariable("TP_OBRAZKI_TESTOWE");
        if (!folder.isEmpty())
            for (const QFileInfo& plik : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
                pliki << plik.absoluteFilePath();
        o.okno->Edytor().UstawWyborObrazkow(
            [&](QWidget*, const QString&, const QString&) { return pliki; });
        o.okno->Edytor().OtworzPrzepis(o.rosol);
        o.Akcje().acDodajObrazek->trigger();
        // One use of the action takes the whole list, not just its first file.
        QCOMPARE(o.okno->Sesja().Fotosy().Ilosc(), pliki.size());
        QVERIFY(o.k.Pokazane.isEmpty());
        // The large one is shrunk to the largest photo size.
        QCOMPARE(QImageReader(o.okno->Sesja().Fotosy().PlikId(2)).size(), QSize(1280, 960));

        // Back to the phone photo, shown large: upright, red above blue.
        o.okno->Sesja().Fotosy().Zaznacz(0);
        QTRY_VERIFY(o.Gotowe());
        const QImage miniatura = o.Miniatury()->Pola()[0]->Foto()->Miniatura;
        // Height is the limit here: 100 / 400 = 0.25 gives 75 x 100, and (128 - 75) / 2 = 26 after
        // rounding down.
        QCOMPARE(ProstokatMiniatury(QSize(300, 400)), QRect(26, 0, 75, 100));
        // Upright, the red half covers rows 0 to 49 and the blue half the rest, so y = 20 and y =
        // 70 lie well inside them. The point (5, 50) is left of x = 26, in the white margin.
        QCOMPARE(miniatura.pixelColor(64, 20).red() > 200, true);
        QCOMPARE(miniatura.pixelColor(64, 70).blue() > 200, true);
        QCOMPARE(miniatura.pixelColor(5, 50), QColor(Qt::white));
        const QImage duze = o.Znajdz<WidokZdjecia>("Zdjecie")->Obraz();
        // Width and height are those of the upright picture, not the 400 x 300 in which it was
        // stored.
        QCOMPARE(duze.size(), QSize(300, 400));
        QCOMPARE(duze.pixelColor(150, 50).red() > 200, true);
        QCOMPARE(duze.pixelColor(150, 350).blue() > 200, true);
        // See-through parts of the PNG are white in the photo.
        const QImage zPng = o.Miniatury()->Pola()[1]->Foto()->Miniatura;
        // Scaled by 0.32, the green area spans about x = 32 to 96, so (10, 10) falls in a
        // see-through part and (64, 50) in the green. Dark green has a green value of 128, which
        // leaves room above the limit of 80.
        QCOMPARE(zPng.pixelColor(10, 10).lightness() > 240, true);
        QCOMPARE(zPng.pixelColor(64, 50).green() > 80 && zPng.pixelColor(64, 50).red() < 60, true);

        const QString zrzut = qEnvironmentVariable("TP_ZRZUT");
        if (!zrzut.isEmpty()) {
            o.Znajdz<QPlainTextEdit>("Tresc")->setPlainText(
                QStringLiteral("Rosół gotować na małym ogniu 3 godziny.\n\n"
                               "Przecedzić, podać z makaronem."));
            // Setting the text marked the recipe as changed; clearing the flag gives a picture of
            // an unedited recipe.
            o.okno->Sesja().UstawZmieniony(false);
            bool podany = false;
            // The function gives 0 for a missing or unreadable number, and the flag tells that
            // apart from a real 0. Here either case selects position 0.
            const int numer = qEnvironmentVariableIntValue("TP_ZRZUT_NUMER", &podany);
            o.okno->Sesja().Fotosy().Zaznacz(podany ? numer : 0);
            QTRY_VERIFY(o.Gotowe());
            QTest::qWait(200);
            // The suffix of the file name decides the picture format, so the variable must hold a
            // full file name.
            QVERIFY(o.okno->grab().save(zrzut));
        }
    }

    // The font and the colour must reach all five text fields, multi-line and single-line alike.
    // The size is compared and not the family, which may be missing on the machine.
    void CzcionkaPrzepisu() {
        Okno o;
        QFont czcionka(QStringLiteral("DejaVu Serif"));
        czcionka.setPixelSize(19);
        o.Panel().UstawCzcionkePrzepisu(czcionka, Qt::darkBlue);
        for (const char* pole : {"Skladniki", "Tresc", "IlePorcji", "IleKalorii", "Zrodlo"}) {
            QCOMPARE(o.Znajdz(pole)->font().pixelSize(), 19);
            QCOMPARE(o.Znajdz(pole)->palette().color(QPalette::Text), QColor(Qt::darkBlue));
        }
    }
};

QTEST_MAIN(TestEdytor)
#include "tst_edytor.moc"
