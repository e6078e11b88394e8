/*
 * Drives the real main window through reading mode, printing, export and the tag help, mostly by
 * clicking buttons and triggering actions. Each test builds its own cookbook on disk with the
 * Ksiazka helper, then checks the rendered page, the written files, the recorded messages and the
 * addresses handed to the system. The dialogs for printing and for choosing a file are replaced by
 * callbacks, so nothing waits for a person. Pages load and answer asynchronously: a test first
 * waits for the page with TekstStrony, and only then queries it with Skrypt.
 */
#include "czytanie/DrukIEksport.h"
#include "czytanie/DrukowanieStrony.h"
#include "czytanie/ObslugaCzytania.h"
#include "czytanie/PomocTagow.h"
#include "czytanie/Przegladarka.h"
#include "czytanie/ZrodloWezlow.h"
#include "dialogi/TfrmUstawienia.h"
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
#include "przepisy/StraznikZmian.h"
#include "przepisy/TZaladowane.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/ModelUstawien.h"
#include "wyglad/TFontTextOut.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "Kontrolki.h"
#include "OknoTestowe.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QtTest>

#include <memory>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

} // namespace

// Qt Test runs the private slots as tests, so the helpers stay in the plain private section, where
// they are not taken for tests.
class TestCzytanie : public QObject {
    Q_OBJECT

private:
    // A cookbook with Zupy/Rosół (main photo 0, photo 2 in the method) and Ciasta/Placek,
    // the main window on it, Rosół selected and open in the editor.
    struct Ksiazka : OknoNaKsiazce {
        // The window keeps a pointer to this source, so a test changes what is being read by
        // setting its selected node, without touching the tree widget.
        DrzewoTestowe zrodlo;
        // Path relative to the recipes folder, without an extension. The same string finds the
        // tree node, opens the editor, names the preview and starts the photo file names.
        QString rosol;
        // How many times the print dialog was shown; the test's answer is "Anuluj".
        int dialogiDruku = 0;

        // The order matters: the window must exist before its callbacks are set, and the recipes
        // and photos must be on disk before the folder is read into the tree.
        Ksiazka() {
            Utworz();
            // The callback stands in for the print dialog. It counts the calls and cancels, so a
            // test can inspect the written page without anything reaching a printer.
            okno->Czytanie().Drukowanie().Wydruk().ZapytajODruk = [this](QPrinter&) {
                ++dialogiDruku;
                return DrukowanieStrony::Odpowiedz::Anuluj;
            };
            RecipeData dane;
            dane.Skladniki = T(u"*kura\r\n*marchew");
            dane.Tresc = T(u"Gotować [img2] bardzo długo.\r\n"
                           u"<a id=\"link\" href=\"https://example.com/rosol\">Więcej</a>");
            dane.PoziomCzasu = 2;
            // Matches the photo file saved below with number 0; photo 2 is reached through the
            // [img2] tag in the text instead.
            dane.GlownyId = 0;
            rosol = QStringLiteral("Zupy") + QDir::separator() + T(u"Rosół");
            QDir().mkpath(KsiazkaOkna().przepisy + QStringLiteral("Zupy"));
            QDir().mkpath(KsiazkaOkna().przepisy + QStringLiteral("Ciasta"));
            ZapiszPrzepis(rosol, dane, KsiazkaOkna().przepisy);
            ZapiszPrzepis(QStringLiteral("Ciasta") + QDir::separator() + QStringLiteral("Placek"),
                          RecipeData{}, KsiazkaOkna().przepisy);
            Zdjecie(KsiazkaOkna().przepisy + rosol + QStringLiteral("_!picId!0.jpg"), Qt::darkYellow);
            Zdjecie(KsiazkaOkna().przepisy + rosol + QStringLiteral("_!picId!2.jpg"), Qt::darkGreen);
            WczytajDrzewo(zrodlo.drzewo, KsiazkaOkna().przepisy);
            // The selection is a node index in this tree, so it can be looked up only after the
            // tree has been loaded.
            zrodlo.wybrany = zrodlo.drzewo.ZnajdzSciezke(rosol, WezelPrzepis);
            okno->Czytanie().UstawZrodloWezlow(&zrodlo);
            QVERIFY(Pokaz());
            // The tree window selects the same recipe, as the right-hand side reads it.
            KontrolerDrzewa& drzewo = okno->Drzewo();
            drzewo.Wybierz(drzewo.Model().Drzewo().ZnajdzSciezke(rosol, WezelPrzepis));
            okno->Edytor().OtworzPrzepis(rosol);
        }
        // The width of 160 is what the page script later reports for both photos, which shows that
        // they were really decoded.
        static void Zdjecie(const QString& plik, QColor kolor) {
            QImage obraz(160, 120, QImage::Format_RGB32);
            obraz.fill(kolor);
            QVERIFY(obraz.save(plik, "jpeg"));
        }
        // Null outside reading mode; the view exists only while a page is being read.
        Przegladarka* Widok() const { return okno->Czytanie().PrzegladarkaPodgladu(); }
    };

    // Waits up to 30 seconds for the page and then up to 10 for its text, because the text arrives
    // through a callback. Both waits keep the event loop running, without which the callback would
    // never come. A missing view gives an empty string, and a page that did not load gives a
    // readable marker that shows up in the failure output.
    static QString TekstStrony(Przegladarka* widok) {
        if (!widok)
            return {};
        if (!QTest::qWaitFor([widok] { return widok->Zaladowana(); }, 30000))
            return QStringLiteral("<strona się nie załadowała>");
        QString tekst;
        bool gotowy = false;
        widok->page()->toPlainText([&](const QString& t) {
            tekst = t;
            gotowy = true;
        });
        if (!QTest::qWaitFor([&] { return gotowy; }, 10000))
            qWarning("strona nie odpowiedziała");
        return tekst;
    }

    // Runs code in the open page and turns the asynchronous answer into a return value. It does
    // not wait for loading, so call TekstStrony first. Without an answer within 10 seconds the
    // result stays an invalid QVariant.
    static QVariant Skrypt(Przegladarka* widok, const QString& kod) {
        QVariant wynik;
        bool gotowy = false;
        // The page's own scripts are off; the program's world still answers the test.
        widok->page()->runJavaScript(kod, QWebEngineScript::ApplicationWorld,
                                     [&](const QVariant& v) {
                                         wynik = v;
                                         gotowy = true;
                                     });
        if (!QTest::qWaitFor([&] { return gotowy; }, 10000))
            qWarning("strona nie odpowiedziała");
        return wynik;
    }

private Q_SLOTS:
    void WejscieWCzytaniePokazujePrzepis() {
        Ksiazka k;
        auto* przycisk = k.Znajdz<QToolButton>("BtnPodlgad");
        QCOMPARE(przycisk->text(), QStringLiteral("Czytanie"));
        // No view may exist before the click, so the one found later was created by entering
        // reading mode.
        QVERIFY(!k.Widok());
        QTest::mouseClick(przycisk, Qt::LeftButton);

        QVERIFY(k.okno->Czytanie().Czytanie());
        // The button names the mode it leads to, not the current one.
        QCOMPARE(przycisk->text(), QStringLiteral("Edycja"));
        QVERIFY(k.Znajdz("pnlPodglad")->isVisible());
        QVERIFY(!k.Znajdz("pnlPrawyPrzepis")->isVisible());
        QVERIFY(k.Widok());
        QCOMPARE(k.Widok()->parentWidget(), k.Znajdz("pnlPodglad"));
        const QString tekst = TekstStrony(k.Widok());
        for (const QString& s : {T(u"Rosół"), T(u"Składniki"), QStringLiteral("marchew"),
                                 T(u"Gotować"), T(u"bardzo długo."), T(u"długo")})
            QVERIFY2(tekst.contains(s, Qt::CaseInsensitive),
                     qPrintable(s + QStringLiteral(" :: ") + tekst));
        // The query part is dropped, because only the file behind the page matters here.
        QCOMPARE(k.Widok()->url().adjusted(QUrl::RemoveQuery),
                 QUrl::fromLocalFile(KsiazkaOkna().wydruk + QStringLiteral("podgladtemp.html")));
        // The key of the item on the page; the same value is passed to Podglad below to ask for
        // the same item again.
        QCOMPARE(k.okno->Czytanie().Zaladowane().WPodgladzie, k.rosol);
        // Both photos come from their file addresses: the main one and the one in the text.
        QCOMPARE(Skrypt(k.Widok(), QStringLiteral("Array.from(document.images).map(i => "
                                                  "i.className + ':' + i.naturalWidth).join()"))
                     .toString(),
                 QStringLiteral("foto:160,fotoTresc:160"));
        QVERIFY(
            !k.Widok()->page()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
        QVERIFY(k.komunikaty.Pokazane.isEmpty());

        // The same item again is not written again.
        QFile::remove(KsiazkaOkna().wydruk + QStringLiteral("podgladtemp.html"));
        k.okno->Czytanie().Podglad(k.rosol);
        QVERIFY(!QFile::exists(KsiazkaOkna().wydruk + QStringLiteral("podgladtemp.html")));
    }

    void KliknietyOdnosnikOtwieraPrzegladarkeSystemu() {
        Ksiazka k;
        k.okno->Czytanie().UstawCzytanie(true);
        QVERIFY(!TekstStrony(k.Widok()).isEmpty());
        // The link is brought into view first: the main photo may push it below the fold.
        Skrypt(k.Widok(), QStringLiteral("document.getElementById('link').scrollIntoView()"));
        // Gives the scroll time to settle, as the position measured next is relative to the
        // visible part of the page.
        QTest::qWait(300);
        // The centre of the link in page view coordinates, used directly as a point in the widget.
        const QVariantList srodek =
            Skrypt(k.Widok(), QStringLiteral("(() => { const r = document.getElementById('link')"
                                             ".getBoundingClientRect(); return [r.x + r.width / 2,"
                                             " r.y + r.height / 2]; })()"))
                .toList();
        QCOMPARE(srodek.size(), 2);
        const QPoint punkt(qRound(srodek[0].toDouble()), qRound(srodek[1].toDouble()));
        // The web view passes its input to an inner widget, which it exposes as the focus proxy. A
        // click sent to the outer view would not reach the page.
        QWidget* cel = k.Widok()->focusProxy() ? k.Widok()->focusProxy() : k.Widok();
        QTest::mouseClick(cel, Qt::LeftButton, {}, punkt);
        // The click is handled asynchronously, so the list may still be empty at first; value(0)
        // then gives an empty string instead of failing.
        QTRY_COMPARE_WITH_TIMEOUT(k.platforma.Otwarte.value(0),
                                  QStringLiteral("https://example.com/rosol"), 10000);
        // Leaves time for a wrong navigation to happen before checking that the preview stayed on
        // its own page.
        QTest::qWait(200);
        QCOMPARE(k.Widok()->url().adjusted(QUrl::RemoveQuery),
                 QUrl::fromLocalFile(KsiazkaOkna().wydruk + QStringLiteral("podgladtemp.html")));
    }

    // A preview style chosen in the settings dialog shows on the open page at once, without
    // selecting anything again.
    void NowyStylPodgladuOdswiezaStrone() {
        Ksiazka k;
        const QString tlo = QStringLiteral("rgb(1, 2, 3)");
        // The style file has to exist before the dialog is built, so that the combo box can offer
        // it.
        QFile css(KsiazkaOkna().style + QStringLiteral("Zielony.css"));
        QVERIFY(css.open(QIODevice::WriteOnly));
        css.write("body { background-color: rgb(1, 2, 3); }");
        css.close();
        TfrmUstawienia dialog(k.okno->UstawieniaModel(), k.okno->Straznik(), {k.okno.get()},
                              k.okno.get());
        // The window has to use this dialog, so that accepting it reaches the open preview.
        k.okno->UstawDialogUstawien(&dialog);
        QTest::mouseClick(k.Znajdz<QToolButton>("BtnPodlgad"), Qt::LeftButton);
        QVERIFY(TekstStrony(k.Widok()).contains(T(u"Rosół")));
        const QString kolor = QStringLiteral("getComputedStyle(document.body).backgroundColor");
        // Makes sure the colour is not there beforehand; otherwise the later check would pass
        // without any change.
        QVERIFY(Skrypt(k.Widok(), kolor).toString() != tlo);

        dialog.show();
        // The list shows the style by its file name without the extension.
        const int zielony =
            Kontrolka<QComboBox>(dialog, "cbStylPodglad")->findText(QStringLiteral("Zielony"));
        QVERIFY(zielony >= 0);
        Kontrolka<QComboBox>(dialog, "cbStylPodglad")->setCurrentIndex(zielony);
        QTest::mouseClick(Kontrolka<QPushButton>(dialog, "BtnOK"), Qt::LeftButton);
        // The script is run again on each try, so it picks up the new style whenever the page has
        // taken it.
        QTRY_COMPARE_WITH_TIMEOUT(Skrypt(k.Widok(), kolor).toString(), tlo, 30000);
        QVERIFY(TekstStrony(k.Widok()).contains(T(u"Rosół")));
        QVERIFY(k.komunikaty.Pokazane.isEmpty());
        // The dialog is a local object and is destroyed before the window, so the window must let
        // go of it first.
        k.okno->UstawDialogUstawien(nullptr);
    }

    // Only web pages and e-mail addresses leave the program, after the status line showed
    // them; "file:", "javascript:" and other schemes are refused with a note there.
    void OdnosnikiInnychRodzajowOdrzucane() {
        Ksiazka k;
        RecipeData dane;
        dane.Tresc = QStringLiteral(
            "<a id=\"plik\" href=\"file:///etc/passwd\">plik</a><br/><br/>"
            "<a id=\"skrypt\" href=\"javascript:alert(1)\">skrypt</a><br/><br/>"
            "<a id=\"inny\" href=\"smb://serwer/udzial\">inny</a><br/><br/>"
            "<a id=\"poczta\" href=\"mailto:kucharz@example.com\">poczta</a><br/><br/>"
            "<a id=\"www\" href=\"http://example.com/zupa\">www</a>");
        // The recipe no longer points at photo 0, which would otherwise take up room above the
        // links.
        dane.GlownyId = -1;
        // The recipe is replaced on disk before reading mode starts, so the page is built from the
        // new text.
        QVERIFY(ZapiszPrzepis(k.rosol, dane, KsiazkaOkna().przepisy));
        QTest::mouseClick(k.Znajdz<QToolButton>("BtnPodlgad"), Qt::LeftButton);
        QVERIFY(TekstStrony(k.Widok()).contains(QStringLiteral("skrypt")));
        auto* stan = k.Znajdz<QLabel>("LabelStatus");
        QVERIFY(stan);
        // Scrolls to a link, hovers over it and then clicks it. The tests below depend on the
        // hover step, since it replaces the previous status text before the click sets a new one.
        const auto kliknij = [&](const QString& id) {
            Skrypt(k.Widok(),
                   QStringLiteral("document.getElementById('%1').scrollIntoView()").arg(id));
            QTest::qWait(200);
            const QVariantList srodek =
                Skrypt(k.Widok(),
                       QStringLiteral("(() => { const r = document.getElementById('%1')"
                                      ".getBoundingClientRect(); return [r.x + r.width / 2,"
                                      " r.y + r.height / 2]; })()")
                           .arg(id))
                    .toList();
            QCOMPARE(srodek.size(), 2);
            const QPoint punkt(qRound(srodek[0].toDouble()), qRound(srodek[1].toDouble()));
            QWidget* cel = k.Widok()->focusProxy() ? k.Widok()->focusProxy() : k.Widok();
            // Pointing at the link first shows its address on the status line.
            QTest::mouseMove(cel, punkt);
            // Waits until the status line holds neither the text about the recipe nor the outcome
            // of an earlier click. Only then can a message seen after the click belong to that
            // click.
            QTRY_VERIFY_WITH_TIMEOUT(!stan->text().startsWith(QStringLiteral("Przepis")) &&
                                         !stan->text().startsWith(T(u"Otwieranie")) &&
                                         !stan->text().startsWith(T(u"Nie otwarto")),
                                     10000);
            QTest::mouseClick(cel, Qt::LeftButton, {}, punkt);
        };
        for (const char* id : {"plik", "skrypt", "inny"}) {
            // The refusal must differ from the text before this click, so the message about the
            // previous link cannot pass for this one.
            const QString poprzedni = stan->text();
            kliknij(QString::fromLatin1(id));
            QTRY_VERIFY2_WITH_TIMEOUT(
                stan->text() != poprzedni && stan->text().startsWith(T(u"Nie otwarto odnośnika")),
                qPrintable(QString::fromLatin1(id) + QLatin1Char(' ') + stan->text()), 10000);
        }
        kliknij(QStringLiteral("poczta"));
        // The mail address must be the first entry, which also shows that none of the three
        // refused links was handed to the system.
        QTRY_COMPARE_WITH_TIMEOUT(k.platforma.Otwarte.value(0),
                                  QStringLiteral("mailto:kucharz@example.com"), 10000);
        QCOMPARE(stan->text(), T(u"Otwieranie odnośnika: mailto:kucharz@example.com"));
        kliknij(QStringLiteral("www"));
        QTRY_COMPARE_WITH_TIMEOUT(k.platforma.Otwarte.value(1),
                                  QStringLiteral("http://example.com/zupa"), 10000);
        // Time for a late request or a navigation to show itself before the final checks.
        QTest::qWait(200);
        // Nothing else went out, and the page still shows the recipe.
        QCOMPARE(k.platforma.Otwarte.size(), 2);
        QCOMPARE(k.Widok()->url().adjusted(QUrl::RemoveQuery),
                 QUrl::fromLocalFile(KsiazkaOkna().wydruk + QStringLiteral("podgladtemp.html")));
    }

    void KategoriaPokazujeSwojNaglowek() {
        Ksiazka k;
        // Selecting in the test's own source is enough, as the preview asks that source for the
        // current node.
        k.zrodlo.wybrany = k.zrodlo.drzewo.ZnajdzSciezke(QStringLiteral("Zupy"), WezelKategoria);
        QTest::mouseClick(k.Znajdz<QToolButton>("BtnPodlgad"), Qt::LeftButton);
        const QString tekst = TekstStrony(k.Widok());
        QVERIFY2(tekst.contains(QStringLiteral("Zupy")), qPrintable(tekst));
        // The recipe is listed by name only, not shown.
        QVERIFY2(!tekst.contains(QStringLiteral("kura")), qPrintable(tekst));
        // The prefix marks a category, so that its key cannot be confused with the key of a recipe
        // at the same path.
        QCOMPARE(k.okno->Czytanie().Zaladowane().WPodgladzie, QStringLiteral("*kat*Zupy"));

        // Selecting another item while reading shows it.
        k.zrodlo.wybrany = k.zrodlo.drzewo.ZnajdzSciezke(
            QStringLiteral("Ciasta") + QDir::separator() + QStringLiteral("Placek"), WezelPrzepis);
        // The source does not announce a changed selection, so the test asks for the key of the
        // new node and shows it itself.
        k.okno->Czytanie().Podglad(k.okno->Czytanie().KluczWybranego());
        QTRY_VERIFY_WITH_TIMEOUT(TekstStrony(k.Widok()).contains(QStringLiteral("Placek")), 30000);
    }

    // A category's page lists what it holds as links; following one selects it in the
    // tree, which shows it. Printed and exported documents have no such list.
    void StronaKategoriiOdsylaDoPrzepisow() {
        Ksiazka k;
        KontrolerDrzewa& drzewo = k.okno->Drzewo();
        // The real tree replaces the test's source here, because following a link has to change
        // the selection in the tree and the page has to follow it.
        k.okno->Czytanie().UstawZrodloWezlow(&drzewo);
        // An empty subfolder gives the category a subcategory to list. It is created before the
        // button is clicked, so that the tree then contains it.
        QDir().mkpath(KsiazkaOkna().przepisy + QStringLiteral("Zupy/Kremy"));
        QTest::mouseClick(k.Znajdz<QPushButton>("BtnPokazWszystkie"), Qt::LeftButton);
        drzewo.Wybierz(drzewo.Drzewo().ZnajdzSciezke(QStringLiteral("Zupy"), WezelKategoria));
        QTest::mouseClick(k.Znajdz<QToolButton>("BtnPodlgad"), Qt::LeftButton);
        QVERIFY(!TekstStrony(k.Widok()).isEmpty());
        // The order counts as well: the subcategory comes before the recipe.
        QCOMPARE(Skrypt(k.Widok(), QStringLiteral("Array.from(document.querySelectorAll("
                                                  "'ul.spis_kategorii a')).map(a => "
                                                  "a.textContent).join('|')"))
                     .toString(),
                 T(u"Kremy|Rosół"));

        // Index 1 is the second link, Rosół. The script both scrolls and measures, so it is run
        // twice: the first run brings the link into view, and after the pause the second returns
        // its settled position.
        const QString kod = QStringLiteral(
            "(() => { const a = document.querySelectorAll('ul.spis_kategorii a')[1];"
            " a.scrollIntoView(); const r = a.getBoundingClientRect();"
            " return [r.x + r.width / 2, r.y + r.height / 2]; })()");
        Skrypt(k.Widok(), kod);
        QTest::qWait(200);
        const QVariantList srodek = Skrypt(k.Widok(), kod).toList();
        QCOMPARE(srodek.size(), 2);
        const QPoint punkt(qRound(srodek[0].toDouble()), qRound(srodek[1].toDouble()));
        QWidget* cel = k.Widok()->focusProxy() ? k.Widok()->focusProxy() : k.Widok();
        QTest::mouseClick(cel, Qt::LeftButton, {}, punkt);
        // The selection changes first and the page follows, so each is waited for separately.
        QTRY_COMPARE_WITH_TIMEOUT(drzewo.Wybrany(),
                                  drzewo.Drzewo().ZnajdzSciezke(k.rosol, WezelPrzepis), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(TekstStrony(k.Widok()).contains(QStringLiteral("kura")), 30000);
        QCOMPARE(k.okno->Czytanie().Zaladowane().WPodgladzie, k.rosol);
        // A link to another item stays inside the program and is not passed to the system browser.
        QVERIFY(k.platforma.Otwarte.isEmpty());

        // Printing the category writes no links.
        drzewo.Wybierz(drzewo.Drzewo().ZnajdzSciezke(QStringLiteral("Zupy"), WezelKategoria));
        k.okno->Akcje().acDrukujWybrane->trigger();
        // Printing writes its page before asking about the printer, so the file is there although
        // the dialog is cancelled.
        QFile wydruk(KsiazkaOkna().wydruk + QStringLiteral("printtemp.html"));
        QVERIFY(wydruk.open(QIODevice::ReadOnly));
        const QByteArray html = wydruk.readAll();
        QVERIFY(html.contains("Zupy"));
        QVERIFY(!html.contains("spis_kategorii"));
        // The form of address used by the links between items; it has a meaning only inside the
        // preview.
        QVERIFY(!html.contains("?wezel="));
    }

    void WyjscieZCzytaniaPokazujeEdytor() {
        Ksiazka k;
        auto* przycisk = k.Znajdz<QToolButton>("BtnPodlgad");
        QTest::mouseClick(przycisk, Qt::LeftButton);
        QVERIFY(!TekstStrony(k.Widok()).isEmpty());
        QTest::mouseClick(przycisk, Qt::LeftButton);

        QVERIFY(!k.okno->Czytanie().Czytanie());
        QVERIFY(!k.Widok());
        // Searches the whole window, so a view that was merely detached from the accessor would
        // still be found.
        QVERIFY(!k.okno->findChild<QWebEngineView*>());
        QCOMPARE(przycisk->text(), QStringLiteral("Czytanie"));
        QVERIFY(!k.Znajdz("pnlPodglad")->isVisible());
        QVERIFY(k.Znajdz("pnlPrawyPrzepis")->isVisible());
        // Reading must not close the recipe: the editor returns with the same one open.
        QCOMPARE(k.okno->Sesja().SciezkaPrzepisu(), k.rosol);
        // An item already in the preview is not written again, so a key left here could keep the
        // next entry from building its page.
        QVERIFY(k.okno->Czytanie().Zaladowane().WPodgladzie.isEmpty());
    }

    void NiezapisaneZmianyPrzetrwajaDrukIEksport() {
        Ksiazka k;
        auto* skladniki = k.okno->findChild<QPlainTextEdit*>(QStringLiteral("Skladniki"));
        // These edits exist only in the editor. Everything below must work from the stored recipe
        // and leave them as they are.
        skladniki->setPlainText(QStringLiteral("zmiany, których jeszcze nie zapisano"));
        k.okno->Sesja().UstawZmieniony(true);

        k.okno->Akcje().acDrukujWybrane->trigger();
        const QString wydruk = KsiazkaOkna().wydruk + QStringLiteral("printtemp.html");
        // The page is written, then the print dialog asks; no other program is started.
        QCOMPARE(k.dialogiDruku, 1);
        QVERIFY(k.platforma.Otwarte.isEmpty());
        QFile f(wydruk);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString dokument = QString::fromUtf8(f.readAll());
        // "kura" comes from the file on disk, while the edited field no longer contains it.
        QVERIFY(dokument.contains(QStringLiteral("<li>kura</li>")));
        // The printed page refers to the photos by their file address instead of carrying copies.
        QVERIFY(dokument.contains(QStringLiteral("src=\"file://")));

        QTemporaryDir cel;
        QString zaproponowany;
        // Replaces the file dialog: it records the suggested name and returns a path in a
        // temporary folder. It stays in place for both exports, so the second one writes to the
        // same path.
        k.okno->Czytanie().Drukowanie().ZapytajOPlik = [&](const QString& p) {
            zaproponowany = p;
            return cel.filePath(T(u"Rosół.html"));
        };
        // The offer to open the folder is declined both times.
        k.komunikaty.Odpowiedzi = {mrNo, mrNo};
        k.okno->Akcje().acEksportujWybrane->trigger();
        QCOMPARE(QFileInfo(zaproponowany).fileName(), T(u"Rosół.html"));
        QVERIFY(QFile::exists(cel.filePath(T(u"Rosół.html"))));
        // Export copies the photos next to the document: the main one and the one used in the
        // text.
        QCOMPARE(QDir(cel.filePath(QStringLiteral("pic_files"))).entryList(QDir::Files).size(), 2);
        // Export does not open what it wrote.
        QVERIFY(k.platforma.Otwarte.isEmpty());

        k.okno->Akcje().acDrukujWszystkie->trigger();
        // One more than after the first print, so printing everything asks exactly once.
        QCOMPARE(k.dialogiDruku, 2);
        k.okno->Akcje().acEksportujWszystkie->trigger();
        // A whole cookbook gets a general name, where a single recipe is offered its own.
        QCOMPARE(QFileInfo(zaproponowany).fileName(), QStringLiteral("Przepisy.html"));

        // After two prints and two exports the field, the modified flag and the open recipe are
        // all unchanged.
        QCOMPARE(skladniki->toPlainText(), QStringLiteral("zmiany, których jeszcze nie zapisano"));
        QVERIFY(k.okno->Sesja().Zmieniony());
        QCOMPARE(k.okno->Sesja().SciezkaPrzepisu(), k.rosol);
        // Only the two notices of the exports, no question about the edits.
        QCOMPARE(k.komunikaty.Pokazane.size(), 2);
        for (const OpisKomunikatu& o : k.komunikaty.Pokazane)
            QCOMPARE(o.Rodzaj, rkInfo);
    }

    // A photo that is not a JPEG image stays out of the export, and the user is told which.
    void EksportPomijaZdjecieKtoreNieJestJpeg() {
        Ksiazka k;
        // Photo 2 is the one used in the text; photo 0 stays valid, so the export still has one
        // picture to copy.
        const QString obcy = KsiazkaOkna().przepisy + k.rosol + QStringLiteral("_!picId!2.jpg");
        QFile::remove(obcy);
        {
            // The inner block closes the file, so its contents are on disk before the export reads
            // them.
            QFile f(obcy);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("haslo=tajne");
        }
        QTemporaryDir cel;
        k.okno->Czytanie().Drukowanie().ZapytajOPlik = [&](const QString&) {
            return cel.filePath(T(u"Rosół.html"));
        };
        k.komunikaty.Odpowiedzi = {mrNo};
        k.okno->Akcje().acEksportujWybrane->trigger();
        QVERIFY(QFile::exists(cel.filePath(T(u"Rosół.html"))));
        // Only photo 0 is copied. The document itself is still written, so one bad photo does not
        // stop the export.
        QCOMPARE(QDir(cel.filePath(QStringLiteral("pic_files"))).entryList(QDir::Files).size(), 1);
        QCOMPARE(k.komunikaty.Pokazane.size(), 1);
        QCOMPARE(k.komunikaty.Pokazane[0].Rodzaj, rkInfo);
        // The message must contain the full path, so that the user can find the file.
        QVERIFY2(k.komunikaty.Pokazane[0].Tekst.contains(obcy),
                 qPrintable(k.komunikaty.Pokazane[0].Tekst));
    }

    // Entering reading mode saves pending edits first; when that save fails the editor stays,
    // holding them, instead of showing the stored page over them.
    void NieudanyZapisZostawiaEdytor() {
        Ksiazka k;
        auto* tresc = k.okno->findChild<QPlainTextEdit*>(QStringLiteral("Tresc"));
        tresc->setPlainText(QStringLiteral("Nowa treść"));
        // Typing alone marks the recipe as modified. This is checked first, because without
        // pending edits no save would be tried.
        QVERIFY(k.okno->Sesja().Zmieniony());
        // The recipe's folder turns into a file: the save cannot be written.
        QVERIFY(QDir(KsiazkaOkna().przepisy + QStringLiteral("Zupy")).removeRecursively());
        // A plain file now has the name of the folder, so neither the folder nor a recipe inside
        // it can be created.
        QFile zawada(KsiazkaOkna().przepisy + QStringLiteral("Zupy"));
        QVERIFY(zawada.open(QIODevice::WriteOnly));
        zawada.close();
        // Yes to the question about saving, so that the save is attempted and fails.
        k.komunikaty.Odpowiedzi = {mrYes};
        QTest::mouseClick(k.Znajdz<QToolButton>("BtnPodlgad"), Qt::LeftButton);
        QVERIFY(k.komunikaty.Pokazane.size() >= 2); // the question, then the failure
        // A refused entry must leave no trace: no view, the editor panel visible, the button text
        // unchanged, and the edits still marked as unsaved.
        QVERIFY(!k.okno->Czytanie().Czytanie());
        QVERIFY(!k.Widok());
        QVERIFY(k.Znajdz("pnlPrawyPrzepis")->isVisible());
        QCOMPARE(k.Znajdz<QToolButton>("BtnPodlgad")->text(), QStringLiteral("Czytanie"));
        QVERIFY(k.okno->Sesja().Zmieniony());
        QCOMPARE(tresc->toPlainText(), QStringLiteral("Nowa treść"));
    }

    void DrukPustejKsiazkiOtwieraPustaStrone() {
        Ksiazka k;
        // Clears the tree after the window has loaded it; -1 then means that no node is selected.
        k.zrodlo.drzewo.Wyczysc();
        k.zrodlo.wybrany = -1;
        k.okno->Akcje().acDrukujWszystkie->trigger();
        const QString wydruk = KsiazkaOkna().wydruk + QStringLiteral("printtemp.html");
        // An empty cookbook is still printed as a valid page, so the dialog asks as usual and no
        // message appears.
        QCOMPARE(k.dialogiDruku, 1);
        QFile f(wydruk);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The body holds nothing but a line break. Checking the end of the file also shows that
        // the document was closed properly.
        QVERIFY(f.readAll().endsWith("</style></head><body>\r\n</body></html>\r\n"));
        QVERIFY(k.komunikaty.Pokazane.isEmpty());
    }

    void PomocTagowObokEdytora() {
        Ksiazka k;
        QWidget* panel = k.Znajdz("pnlDrzewoPomoc");
        QVERIFY(!panel->isVisible());
        k.okno->Akcje().acPokazPomoc->trigger();
        QVERIFY(k.okno->Czytanie().Pomoc().Widoczna());
        QVERIFY(panel->isVisible());
        // Beside the editor's texts, the tree still in view.
        QWidget* drzewo = k.Znajdz("Drzewo");
        QVERIFY(drzewo->isVisible());
        QVERIFY(k.Znajdz("pnlPrawyPrzepis")->isAncestorOf(panel));
        // The two widgets have different parents, so their positions are turned into screen
        // coordinates before the areas are compared.
        const QRect obszarDrzewa(drzewo->mapToGlobal(QPoint(0, 0)), drzewo->size());
        const QRect obszarPomocy(panel->mapToGlobal(QPoint(0, 0)), panel->size());
        QVERIFY(!obszarDrzewa.intersects(obszarPomocy));
        QVERIFY(panel->width() >= 160);
        // The paragraphs are held through a base type, hence the casts below; a null result would
        // mean another kind of element at that place.
        const auto& akapity = k.okno->Czytanie().Pomoc().Tekst().Akapity;
        QCOMPARE(akapity.size(), size_t(29));
        const auto* pierwszy = dynamic_cast<const TAkapit*>(akapity[0].get());
        const auto* drugi = dynamic_cast<const TAkapit*>(akapity[1].get());
        QVERIFY(pierwszy && drugi);
        QCOMPARE(pierwszy->Tekst, T(u"Tagi dostępne w tekście, które na wydruku zostaną zamienione "
                                    u"na właściwe elementy:"));
        // The opening sentence is set larger than the text after it: 18 pixels against 16.
        QCOMPARE(pierwszy->Czcionka.Font.pixelSize(), 18);
        QCOMPARE(pierwszy->OdstepPrzed, 10);
        QCOMPARE(drugi->Czcionka.Font.pixelSize(), 16);
        QCOMPARE(drugi->Czcionka.Font.family(), QStringLiteral("Tahoma"));
        QCOMPARE(dynamic_cast<const TAkapit*>(akapity[28].get())->Tekst,
                 QStringLiteral("*I ostatni"));

        // The paint box grows with the text, so a narrow column scrolls; the wheel scrolls it.
        panel->setFixedWidth(180);
        QWidget* pole = k.Znajdz("pntPomoc");
        // The new height comes with a later layout pass, so it is waited for. The scroll bar has a
        // range only after that.
        QTRY_VERIFY(pole->height() > k.Znajdz("scrPomoc")->height());
        QScrollBar* pasek = k.Znajdz<QScrollArea>("scrPomoc")->verticalScrollBar();
        QCOMPARE(pasek->value(), 0);
        // A delta of -120 is one notch of an ordinary wheel towards the user, and it must move the
        // text by 60 pixels, from 0 to 60.
        QWheelEvent kolko(QPointF(20, 20), pole->mapToGlobal(QPointF(20, 20)), {}, {0, -120},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // The event is delivered before the call returns, so the position can be compared at once.
        QApplication::sendEvent(pole, &kolko);
        QCOMPARE(pasek->value(), 60);

        // The close button must reset both the reported state and the visible panel.
        QTest::mouseClick(k.Znajdz<QToolButton>("btnPomocZamknij"), Qt::LeftButton);
        QVERIFY(!k.okno->Czytanie().Pomoc().Widoczna());
        QVERIFY(!panel->isVisible());

        // Switching the view dismisses it.
        k.okno->Akcje().acPokazPomoc->trigger();
        QVERIFY(panel->isVisible());
        QTest::mouseClick(k.Znajdz<QToolButton>("BtnPodlgad"), Qt::LeftButton);
        QVERIFY(!panel->isVisible());

        // Over an empty cookbook the empty-base text keeps its place.
        k.okno->Drzewo().PokazDrzewo(DrzewoPrzepisow(), QString(), false);
        // The tree was just replaced by an empty one, and with no recipes the action must not open
        // the panel.
        k.okno->Akcje().acPokazPomoc->trigger();
        QVERIFY(!panel->isVisible());
        QVERIFY(k.Znajdz<QLabel>("LbDrzewoInfo")->text().startsWith(T(u"Brak przepisów w bazie.")));
    }

    // The help pages are opened through the platform layer, which records the request here. The
    // test also requires the file to exist, so the program's help folder has to be in place when
    // it runs.
    void PrzyciskPomocOtwieraStronyPomocy() {
        Ksiazka k;
        QTest::mouseClick(k.Znajdz<QToolButton>("BtnPomoc"), Qt::LeftButton);
        QCOMPARE(k.platforma.Otwarte.size(), 1);
        QVERIFY(k.platforma.Otwarte[0].endsWith(QStringLiteral("help") + QDir::separator() +
                                                QStringLiteral("index.html")));
        QVERIFY(QFile::exists(k.platforma.Otwarte[0]));
    }
};

// Written by hand instead of using the Qt Test macro, because an attribute has to be set before
// the application object is created.
int main(int argc, char** argv) {
    // The embedded browser shares its drawing contexts with the window.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The sharing attribute has an effect only if it is set before this object exists, so the two
    // lines must keep their order.
    QApplication aplikacja(argc, argv);
    TestCzytanie test;
    // The result becomes the exit code: zero when no test failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_czytanie.moc"
