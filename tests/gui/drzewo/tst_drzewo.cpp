/*
 * Drives the recipe tree through a real main window and checks the tree, the right-hand panels,
 * the messages and the files on disk against one another. Most tests build an Okno, which writes a
 * small cookbook into a test folder before it creates the window, then select nodes, trigger
 * actions or send input events. Name prompts are answered by OdpowiedzNazwa and message boxes by
 * komunikaty.Odpowiedzi, and both have to be set before the command that asks. TylkoDoOdczytu sets
 * up its own window on a read-only data folder, and ModelZgodnyZWidokami runs the model alone
 * under Qt's model tester.
 */
#include "czytanie/ObslugaCzytania.h"
#include "dialogi/TFormInfo.h"
#include "dialogi/TFormNazwa.h"
#include "drzewo/KomendyDrzewa.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "drzewo/TTreeHelper.h"
#include "drzewo/WidokDrzewa.h"
#include "okno/AkcjeGlowne.h"
#include "okno/TFormGlowny.h"
#include "przepisy/PoleceniaDrzewa.h"
#include "przepisy/SesjaPrzepisu.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "przepisy/StraznikZmian.h"
#include "ustawienia/ModelUstawien.h"
#include "ustawienia/TKonfig.h"
#include "wyglad/KoloryFunkcje.h"
#include "wyglad/TZmieniaczKolorow.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "Kontrolki.h"
#include "OknoProgramu.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The window title that tells a question from an error, whose title is "Błąd".
const QString Pytanie = QStringLiteral("Pytanie");

// Also notes which recipe the editor names when each message shows.
class KomunikatyZeSciezka : public KomunikatyTestowe {
public:
    // The path is taken before the base class answers, so it is the state at the moment of asking.
    // A rename or move that asks about pending edits can thus be checked for having changed the
    // path first.
    int Pokaz(const OpisKomunikatu& opis) override {
        Sciezki << (Okno ? QDir::fromNativeSeparators(Okno->Sesja().SciezkaPrzepisu()) : QString());
        return KomunikatyTestowe::Pokaz(opis);
    }
    // Has to point at the current window: a test that creates the window anew sets it again before
    // any message can show. While it is null an empty path is noted.
    TFormGlowny* Okno = nullptr;
    // Paths with "/" whatever the platform, one for each message. Clearing Pokazane does not clear
    // this list, so a test that compares the whole list counts every message since the fixture was
    // built.
    QStringList Sciezki;
};

// The main window on a small cookbook, with the name dialog and scripted messages.
struct Okno {
    // The files and folders are laid down before the window is created, so its first reading of
    // the cookbook finds them. The dialog comes after the window because it takes the window as
    // its parent.
    explicit Okno(const QStringList& pliki, const QStringList& foldery = {}) {
        // Ends in a slash, so the helpers can append a relative name directly.
        przepisy = platforma.DaneUzytkownika + QStringLiteral("Tarvel Przepisy/Przepisy/");
        QDir().mkpath(przepisy);
        // Separate from the files because a folder made through Zapisz would hold something; this
        // is the way to get an empty category.
        for (const QString& f : foldery)
            QDir().mkpath(przepisy + f);
        for (const QString& p : pliki)
            Zapisz(p);
        okno.Utworz();
        formNazwa = new TFormNazwa(okno.get());
        // Given to this one window. A test that calls okno.Utworz() again has a window without
        // this dialog and must not use OdpowiedzNazwa afterwards.
        okno->UstawDialogi(formNazwa, nullptr);
        komunikaty.Okno = okno.get();
        okno->show();
    }
    // Makes the missing folders on the way, so "Zupy/Kremy/Pomidorowa.txt" needs no folder made
    // first. The tree is not told: a file written after the window started exists on disk without
    // a node.
    void Zapisz(const QString& wzgledna) const {
        const QString pelna = przepisy + wzgledna;
        QDir().mkpath(QFileInfo(pelna).absolutePath());
        QFile f(pelna);
        f.open(QIODevice::WriteOnly);
        f.write("x");
    }
    // Looks at the disk, not at the tree, and is true for folders as well as files.
    bool Jest(const QString& wzgledna) const { return QFileInfo::exists(przepisy + wzgledna); }

    KontrolerDrzewa& k() const { return okno->Drzewo(); }
    WidokDrzewa& widok() const { return k().Widok(); }
    const DrzewoPrzepisow& d() const { return k().Model().Drzewo(); }
    AkcjeGlowne& a() const { return okno->Akcje(); }
    // Tests write paths with "/", while the tree is searched with the platform's separator. The
    // kind is part of the search, since a category and a recipe may carry the same path. A path
    // that is not found gives -1, which tests use to check that a node is gone.
    int Wezel(const QString& sciezka, int rodzaj) const {
        return d().ZnajdzSciezke(QDir::toNativeSeparators(sciezka), rodzaj);
    }
    int Kategoria(const QString& sciezka) const { return Wezel(sciezka, WezelKategoria); }
    int Przepis(const QString& sciezka) const { return Wezel(sciezka, WezelPrzepis); }
    // An empty string stands for no selection, so a comparison with a path fails cleanly instead
    // of asking the tree for node -1.
    QString Wybrany() const {
        const int w = k().Wybrany();
        return w < 0 ? QString() : d().SciezkaWezla(w, QLatin1Char('/'));
    }
    // The centre of the node's row in the viewport (its categories opened first).
    QPoint Punkt(int wezel) const {
        const QModelIndex i = k().Model().Indeks(wezel);
        for (QModelIndex r = i.parent(); r.isValid(); r = r.parent())
            widok().expand(r);
        // Has to come before visualRect, which gives the place in the viewport as it is scrolled
        // now.
        widok().scrollTo(i);
        const QRect r = widok().visualRect(i);
        return {150, r.center().y()};
    }
    // Types the name into the name dialog when it opens and presses OK (or Cancel). When
    // the dialog refuses the name and stays open, notes the reason under the field and
    // cancels.
    void OdpowiedzNazwa(const QString& nazwa, bool ok = true) const {
        bladNazwy.clear();
        // The dialog is the timer's context object, so the call is dropped if the dialog is
        // destroyed first.
        QTimer::singleShot(0, formNazwa, [this, nazwa, ok] {
            QVERIFY(formNazwa->isVisible());
            // Read before the new text goes in: this is the name the dialog offered, empty for a
            // new node and the present name for a rename.
            podanaNazwa = Kontrolka<QLineEdit>(formNazwa, "Nazwa")->text();
            pytanie = formNazwa->windowTitle();
            Kontrolka<QLineEdit>(formNazwa, "Nazwa")->setText(nazwa);
            QTest::mouseClick(ok ? Kontrolka<QPushButton>(formNazwa, "BtnOK")
                                 : Kontrolka<QPushButton>(formNazwa, "BtnAnuluj"),
                              Qt::LeftButton);
            // Still visible after the click means the name was refused. Without the Cancel below,
            // the command waiting for the dialog would not return and the test would hang.
            if (formNazwa->isVisible()) {
                // A refusal with no visible reason gets a text of its own, since an empty
                // bladNazwy means that the name was accepted.
                bladNazwy = Kontrolka<QLabel>(formNazwa, "lbBlad")->isVisible()
                                ? Kontrolka<QLabel>(formNazwa, "lbBlad")->text()
                                : QStringLiteral("<bez powodu>");
                QTest::mouseClick(Kontrolka<QPushButton>(formNazwa, "BtnAnuluj"), Qt::LeftButton);
            }
        });
    }
    QString Status() const {
        return okno->findChild<QLabel*>(QStringLiteral("LabelStatus"))->text();
    }
    // True only when the widget and all its parents are shown. A name that no widget carries also
    // gives false, so a negative check depends on the name being spelled exactly.
    bool Widoczny(const char* nazwa) const {
        auto* w = okno->findChild<QWidget*>(QString::fromLatin1(nazwa));
        return w && w->isVisible();
    }
    // Joins the texts of all messages noted since Pokazane was last cleared. Comparing the result
    // with one text therefore also checks that no second message appeared.
    QString Bledy() const {
        QStringList s;
        for (const OpisKomunikatu& o : komunikaty.Pokazane)
            s << o.Tekst;
        return s.join(QLatin1Char('|'));
    }
    // Drag of the selected node over a row, as the window system would send it.
    bool Przeciagnij(const QPoint& punkt) const {
        QMimeData dane;
        dane.setData(WidokDrzewa::TypPrzeciagania, "1");
        QDragEnterEvent wejscie(punkt, Qt::MoveAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widok().viewport(), &wejscie);
        QDragMoveEvent ruch(punkt, Qt::MoveAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widok().viewport(), &ruch);
        return ruch.isAccepted();
    }
    // A right click as the window system delivers it: the press, then the menu request.
    void PrawyKlik(const QPoint& punkt) const {
        QTest::mouseClick(widok().viewport(), Qt::RightButton, {}, punkt);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, punkt,
                               widok().viewport()->mapToGlobal(punkt));
        QApplication::sendEvent(widok().viewport(), &menu);
    }
    // Sends the drop alone, with no enter or move before it. It can thus also be used on a row
    // that refused the drag, to check that the drop itself changes nothing there.
    void Upusc(const QPoint& punkt) const {
        QMimeData dane;
        dane.setData(WidokDrzewa::TypPrzeciagania, "1");
        QDropEvent upuszczenie(punkt, Qt::MoveAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widok().viewport(), &upuszczenie);
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The test platform and the scripted messages exist before the window and outlive it,
    // so a window that is closing still finds its folder and its answers.
    PlatformaTestowa platforma;
    KomunikatyZeSciezka komunikaty;
    QString przepisy;
    OknoProgramu okno;
    TFormNazwa* formNazwa;
    // These three are written from the const helper OdpowiedzNazwa and describe the last name
    // dialog: the text it offered, its title and the reason for a refusal.
    mutable QString podanaNazwa;
    mutable QString pytanie;
    mutable QString bladNazwy;
};

// Nine recipes in five categories, chosen for their names. "zupa" is the beginning of "zupa
// pomidorowa", which must stay untouched when "zupa" is renamed or deleted, and it has a second
// photo with a number in its name. "Zupa.TXT" is not taken as a recipe, "a.txt.txt" is the recipe
// "a.txt", and "ala" and "Łososie" test the sorting.
const QStringList PrzepisyKsiazki = {
    QStringLiteral("Zupy/Kremy/Pomidorowa.txt"),
    QStringLiteral("Zupy/Kremy/Pomidorowa.jpg"),
    QStringLiteral("Zupy/Barszcz.txt"),
    QStringLiteral("Zupy/zupa.txt"),
    QStringLiteral("Zupy/zupa.jpg"),
    QStringLiteral("Zupy/zupa_!picId!2.jpg"),
    QStringLiteral("Zupy/zupa pomidorowa.txt"),
    QStringLiteral("Zupy/zupa pomidorowa.jpg"),
    QStringLiteral("Obiady/Schabowy.txt"),
    QStringLiteral("Luzny.txt"),
    QStringLiteral("Zupy/Zupa.TXT"),
    QStringLiteral("Zupy/a.txt.txt"),
    QStringLiteral("Łososie/Pieczony.txt"),
    QStringLiteral("ala/x.txt"),
};

} // namespace

// Qt Test runs each private slot as a test of its own. Since every test builds its data anew, they
// do not depend on one another's order, and a failed check ends only the test it stands in.
class TestDrzewo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What a fresh start shows, before any command: order, counts, selection, panels and the look
    // of the tree. The folder named "x.txt" checks that a folder is a category whatever its name
    // ends in.
    void DrzewoPoStarcie() {
        Okno o(PrzepisyKsiazki, {QStringLiteral("Puste"), QStringLiteral("x.txt")});
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        // Categories first, in Polish alphabetical order (Ł right after L, letter case
        // aside); Zupa.TXT left out.
        QStringList glowne;
        for (int w : o.d().Dzieci(DrzewoPrzepisow::Korzen))
            glowne << o.d().Tekst(w);
        // "Luzny" stands last although L precedes O, because it is the one recipe at the top level
        // and recipes follow the categories.
        QCOMPARE(glowne, (QStringList{QStringLiteral("ala"), QStringLiteral("Łososie"),
                                      QStringLiteral("Obiady"), QStringLiteral("Puste"),
                                      QStringLiteral("x.txt"), QStringLiteral("Zupy"),
                                      QStringLiteral("Luzny")}));
        // Only the last extension is cut off, so the file a.txt.txt gives a recipe named a.txt.
        QVERIFY(o.Przepis(QStringLiteral("Zupy/a.txt")) >= 0);
        // Nine recipes from the list, without Zupa.TXT and the photos. Seven categories: Zupy,
        // Kremy, Obiady, Łososie and ala from the files, plus the two folders passed in.
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 9, kategorii: 7"));
        // The first node is selected and shown.
        QCOMPARE(o.Wybrany(), QStringLiteral("ala"));
        QVERIFY(o.Widoczny("pnlPrawyKategoria"));
        QCOMPARE(o.okno->findChild<QLabel*>(QStringLiteral("lbWybranaKategoria"))->text(),
                 QStringLiteral("ala"));
        QVERIFY(!o.Widoczny("pnlDrzewoInfo"));
        QCOMPARE(o.widok().indentation(), 19);
        QCOMPARE(o.widok().editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(o.widok().WysokoscElementu(), 25);
        // The designed Arial 16 px gives way at start-up to the settings' tree font, the
        // settings dialog's Tahoma 13 px while no settings file exists.
        QCOMPARE(o.widok().font().pixelSize(), 13);
        QCOMPARE(o.widok().font().family(), QStringLiteral("Tahoma"));
        QVERIFY(o.komunikaty.Pokazane.isEmpty());

        // Rows read as their text, for tips and screen readers alike.
        const QModelIndex pierwszy = o.k().Model().index(0, 0);
        QCOMPARE(pierwszy.data(Qt::ToolTipRole).toString(), QStringLiteral("ala"));
        // Asks through the same interface a screen reader would use; the rows are the children of
        // the view's accessible object.
        QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(&o.widok());
        QVERIFY(dostep);
        QVERIFY(dostep->childCount() > 0);
        // One matching child is enough; other children of the view may have different names.
        bool znaleziony = false;
        for (int i = 0; i < dostep->childCount(); ++i)
            znaleziony |= dostep->child(i)->text(QAccessible::Name) == QStringLiteral("Obiady");
        QVERIFY(znaleziony);
    }

    // Names are user data: a name holding markup is shown as the characters it is, never
    // as bold or italic text. So is every other label that shows what the user brought in.
    void EtykietyPokazujaNazwyJakoTekst() {
        // No "/" in them: that would make folders.
        const QString kat = QStringLiteral("<b>Kat<b>");
        const QString przepis = QStringLiteral("<i>Zupa & <u>x");
        Okno o({kat + QLatin1Char('/') + przepis + QStringLiteral(".txt")});
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        // Finds a label by name and fails the test with that name when it is missing. QVERIFY2
        // returns without a value, which a lambda returning a pointer cannot do, so it sits in an
        // inner one. The inner return does not stop the outer lambda: null can still come back,
        // hence the test for null in the loop below.
        const auto etykieta = [&](const char* nazwa) {
            auto* l = o.okno->findChild<QLabel*>(QString::fromLatin1(nazwa));
            [&] { QVERIFY2(l, nazwa); }();
            return l;
        };
        o.k().Wybierz(o.Kategoria(kat));
        QCOMPARE(etykieta("lbWybranaKategoria")->text(), kat);
        o.k().Wybierz(o.Przepis(kat + QLatin1Char('/') + przepis));
        // Polled for up to the QTRY time limit, so the panel need not be up at the instant of the
        // selection.
        QTRY_VERIFY(o.Widoczny("lbNazwa"));
        QCOMPARE(etykieta("lbNazwa")->text(), przepis);
        QVERIFY(etykieta("lbSciezka")->text().contains(kat));
        // text() gives back the same characters whether or not the label would render them as
        // markup, so the format itself has to be checked on each label.
        for (const char* nazwa : {"lbWybranaKategoria", "lbNazwa", "lbSciezka", "lbFotoPodpis",
                                  "LbDrzewoInfo", "LabelStatus"})
            QVERIFY2(etykieta(nazwa) && etykieta(nazwa)->textFormat() == Qt::PlainText, nazwa);
    }

    // Goes through a click on a recipe, the commands allowed for each sort of node, and finally a
    // click on empty space.
    void WyborPrzepisuIKategorii() {
        Okno o(PrzepisyKsiazki);
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        const int pomidorowa = o.Przepis(QStringLiteral("Zupy/Kremy/Pomidorowa"));
        QTest::mouseClick(o.widok().viewport(), Qt::LeftButton, {}, o.Punkt(pomidorowa));
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/Kremy/Pomidorowa"));
        QVERIFY(o.Widoczny("pnlPrawyPrzepis"));
        QCOMPARE(o.okno->Sesja().SciezkaPrzepisu(),
                 QDir::toNativeSeparators(QStringLiteral("Zupy/Kremy/Pomidorowa")));
        auto* lbNazwa = o.okno->findChild<QLabel*>(QStringLiteral("lbNazwa"));
        QCOMPARE(lbNazwa->text(), QStringLiteral("Pomidorowa"));
        // The same label serves both kinds of node: bold for a recipe, italic for a category, as
        // checked further down.
        QVERIFY(lbNazwa->font().bold() && !lbNazwa->font().italic());
        // The categories alone, without the recipe's own name.
        QCOMPARE(o.okno->findChild<QLabel*>(QStringLiteral("lbSciezka"))->text(),
                 QStringLiteral("Zupy >> Kremy"));
        QVERIFY(o.a().acDrukujWybrane->isEnabled() && o.a().acDodajObrazek->isEnabled());

        // The commands the selection allows, as a person sees them in the context menu.
        struct {
            const char* sciezka;
            // 1 is a recipe and 0 a category. It is used twice: to find the node and to compare
            // with the kind stored in the rename action.
            int rodzaj;
            // The expected state of the commands, in the order of the menu. The last one is true
            // only for nodes at least two levels down in the table's sense: Zupy/Kremy can go to
            // the top level, and Pomidorowa into Zupy, but the recipe Zupy/Barszcz cannot, since
            // that would leave it without a category.
            bool zmien, nowyPrzepis, usunPrzepis, nowaKategoria, usunKategorie, wyzej;
        } przypadki[] = {
            // A recipe in a category allows a new recipe beside it; one at the top level not.
            {"Zupy/Kremy/Pomidorowa", 1, true, true, true, false, false, true},
            {"Zupy/Barszcz", 1, true, true, true, false, false, false},
            {"Luzny", 1, true, false, true, false, false, false},
            {"Zupy", 0, true, true, false, true, true, false},
            {"Zupy/Kremy", 0, true, true, false, true, true, true},
        };
        for (const auto& p : przypadki) {
            o.k().Wybierz(o.Wezel(QString::fromLatin1(p.sciezka), p.rodzaj));
            const QString opis = QString::fromLatin1(p.sciezka);
            QCOMPARE(o.a().acZmienNazwe->isEnabled(), p.zmien);
            QCOMPARE(o.a().acNowyPrzepis->isEnabled(), p.nowyPrzepis);
            QVERIFY2(o.a().acUsunWybranyPrzepis->isEnabled() == p.usunPrzepis, qPrintable(opis));
            QVERIFY2(o.a().acNowaKategoria->isEnabled() == p.nowaKategoria, qPrintable(opis));
            QVERIFY2(o.a().acUsunWybranaKategorie->isEnabled() == p.usunKategorie,
                     qPrintable(opis));
            QVERIFY2(o.a().acPrzeniesPoziomWyzej->isEnabled() == p.wyzej, qPrintable(opis));
            // The rename action carries the kind of the selected node as its data.
            QCOMPARE(o.a().acZmienNazwe->data().toInt(), p.rodzaj);
        }
        QVERIFY(o.a().acNowaKategoriaGlowna->isEnabled());
        // The last case in the table is a category, and the checks from here to the click rely on
        // that; a new case belongs before it.
        auto* kategoria = o.okno->findChild<QLabel*>(QStringLiteral("lbNazwa"));
        QVERIFY(kategoria->font().italic());
        QVERIFY(o.okno->Sesja().SciezkaPrzepisu().isEmpty());

        // A left click on empty space deselects.
        o.k().acDrzewoZwinExecute();
        QTest::mouseClick(o.widok().viewport(), Qt::LeftButton, {},
                          QPoint(150, o.widok().viewport()->height() - 3));
        QCOMPARE(o.k().Wybrany(), -1);
        QVERIFY(o.Widoczny("pnlPrawyPuste"));
        QVERIFY(!o.a().acDrukujWybrane->isEnabled());
        // With nothing selected a new category can still be made, while renaming has nothing to
        // act on.
        QVERIFY(o.a().acNowaKategoria->isEnabled());
        QVERIFY(!o.a().acZmienNazwe->isEnabled());
    }

    // When the pending edits cannot be saved, the selection stays with the recipe holding
    // them and the other node is not opened.
    void NieudanyZapisZostawiaWybor() {
        Okno o(PrzepisyKsiazki);
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        const int pomidorowa = o.Przepis(QStringLiteral("Zupy/Kremy/Pomidorowa"));
        o.k().Wybierz(pomidorowa);
        auto* tresc = o.okno->findChild<QPlainTextEdit*>(QStringLiteral("Tresc"));
        tresc->setPlainText(QStringLiteral("Nowa treść, której nie wolno zgubić"));
        QVERIFY(o.okno->Sesja().Zmieniony());
        // The recipe's folder turns into a file: the save after Yes cannot be written.
        QVERIFY(QDir(o.przepisy + QStringLiteral("Zupy/Kremy")).removeRecursively());
        o.Zapisz(QStringLiteral("Zupy/Kremy"));
        // Yes to the question about saving, so that the write is really tried.
        o.komunikaty.Odpowiedzi = {mrYes};
        const int barszcz = o.Przepis(QStringLiteral("Zupy/Barszcz"));
        QTest::mouseClick(o.widok().viewport(), Qt::LeftButton, {}, o.Punkt(barszcz));
        QVERIFY(o.komunikaty.Pokazane.size() >= 2); // the question, then the failure
        QCOMPARE(o.komunikaty.Pokazane[0].Tytul, Pytanie);
        // The click landed on Barszcz, so the selection has to be held or put back after the
        // failed save.
        QCOMPARE(o.k().Wybrany(), pomidorowa);
        QCOMPARE(QDir::fromNativeSeparators(o.okno->Sesja().SciezkaPrzepisu()),
                 QStringLiteral("Zupy/Kremy/Pomidorowa"));
        QVERIFY(o.okno->Sesja().Zmieniony());
        QCOMPARE(tresc->toPlainText(), QStringLiteral("Nowa treść, której nie wolno zgubić"));
        QVERIFY(o.Widoczny("pnlPrawyPrzepis"));
    }

    // The commands in the menu depend on the selection, so the node under the pointer must be
    // selected before the menu is shown.
    void PrawyKlikWybieraPrzedMenu() {
        Okno o(PrzepisyKsiazki);
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        auto* menu = o.okno->findChild<QMenu*>(QStringLiteral("PopupDrzewo"));
        QStringList kolejnosc;
        // Turned into one line of names with "-" for a separator, so that a wrong order or a
        // missing entry shows at once in the failure text.
        for (QAction* a : menu->actions())
            kolejnosc << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        QCOMPARE(kolejnosc.join(QLatin1Char(' ')),
                 QStringLiteral("acZmienNazwe - acNowyPrzepis acUsunWybranyPrzepis - "
                                "acNowaKategoria acUsunWybranaKategorie - acPrzeniesPoziomWyzej - "
                                "acImportujPrzepisy acImportujZAdresu - acDodajDoListyZakupow "
                                "acDodajDoPlanu"));

        const QPoint barszcz = o.Punkt(o.Przepis(QStringLiteral("Zupy/Barszcz")));
        o.PrawyKlik(barszcz);
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/Barszcz"));
        // The menu may open a little after the event was handled, so it is polled for.
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(o.a().acUsunWybranyPrzepis->isEnabled());
        QVERIFY(o.a().acNowyPrzepis->isEnabled());
        QVERIFY(!o.a().acNowaKategoria->isEnabled());
        menu->close();

        // On empty space: nothing selected, the empty panel, only what needs no selection.
        o.k().acDrzewoZwinExecute();
        o.PrawyKlik(QPoint(150, o.widok().viewport()->height() - 3));
        QCOMPARE(o.k().Wybrany(), -1);
        QVERIFY(o.Widoczny("pnlPrawyPuste"));
        QTRY_VERIFY(menu->isVisible());
        for (QAction* a : {o.a().acZmienNazwe, o.a().acNowyPrzepis, o.a().acUsunWybranyPrzepis,
                           o.a().acUsunWybranaKategorie, o.a().acPrzeniesPoziomWyzej})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(o.a().acNowaKategoria->isEnabled());
        menu->close();
    }

    // Builds a category, a subcategory and a recipe one inside another, then tries names that must
    // be refused. The steps lean on each other: a new node becomes the selected one and so the
    // parent of the next.
    void NowaKategoriaINowyPrzepis() {
        Okno o({QStringLiteral("Zupy/Barszcz.txt")});
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        // A top-level category from anywhere: the selection is dropped first.
        o.OdpowiedzNazwa(QStringLiteral("  Desery  "));
        o.a().acNowaKategoriaGlowna->trigger();
        // The dialog starts empty for a new node, and the spaces around the typed name are cut
        // off: "  Desery  " gives the folder "Desery".
        QCOMPARE(o.podanaNazwa, QString());
        QVERIFY(QFileInfo(o.przepisy + QStringLiteral("Desery")).isDir());
        QCOMPARE(o.Wybrany(), QStringLiteral("Desery"));
        QVERIFY(o.Widoczny("pnlPrawyKategoria"));
        // One recipe, Barszcz, and the two categories Zupy and Desery.
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 1, kategorii: 2"));
        // Desery was added after Zupy yet comes first, so a new node is sorted in at once.
        QCOMPARE(o.d().Tekst(o.d().Dzieci(DrzewoPrzepisow::Korzen).front()),
                 QStringLiteral("Desery"));

        // A subcategory, then a recipe in it: its file exists at once, empty.
        o.OdpowiedzNazwa(QStringLiteral("Ciasta"));
        // Goes into Desery because the step before left that category selected.
        o.a().acNowaKategoria->trigger();
        QCOMPARE(o.Wybrany(), QStringLiteral("Desery/Ciasta"));
        o.OdpowiedzNazwa(QStringLiteral("Sernik"));
        o.a().acNowyPrzepis->trigger();
        QCOMPARE(o.Wybrany(), QStringLiteral("Desery/Ciasta/Sernik"));
        QVERIFY(o.Jest(QStringLiteral("Desery/Ciasta/Sernik.txt")));
        QVERIFY(o.Widoczny("pnlPrawyPrzepis"));
        QCOMPARE(o.okno->Sesja().SciezkaPrzepisu(),
                 QDir::toNativeSeparators(QStringLiteral("Desery/Ciasta/Sernik")));
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 2, kategorii: 3"));
        QVERIFY(o.komunikaty.Pokazane.isEmpty());

        // Refusals, word for word, each leaving the tree as it was. The name dialog says what
        // it asks for and refuses an empty or taken name while still open, the reason under
        // the field.
        o.k().Wybierz(o.Kategoria(QStringLiteral("Desery/Ciasta")));
        // Taken once before the refusals and compared after each, so a node added and left behind
        // by a failed command would show as a difference.
        const int wezlow = o.d().Pojemnosc();
        // Each case gives the command, the typed name, the dialog's title, the error text and
        // where that text appears. " Desery" clashes with Desery once its leading space is cut,
        // and ". ." is refused like "..". The name of 300 letters passes the dialog but exceeds
        // what common file systems take for one name, 255, so it fails later, when the folder is
        // made.
        const struct {
            QAction* akcja;
            QString nazwa;
            QString pytanie;
            QString blad;
            // True when the reason stands under the field of the open dialog; false when the
            // dialog has closed and a message box reports the failure.
            bool wDialogu;
        } odmowy[] = {
            {o.a().acNowyPrzepis, QStringLiteral("   "), QStringLiteral("Nazwa nowego przepisu"),
             TekstyDrzewa::NazwaPusta, true},
            {o.a().acNowyPrzepis, QStringLiteral("Sernik"),
             QStringLiteral("Nazwa nowego przepisu"), TekstyDrzewa::PrzepisIstnieje, true},
            {o.a().acNowaKategoriaGlowna, QStringLiteral(" Desery"),
             QStringLiteral("Nazwa nowej kategorii"), TekstyDrzewa::KategoriaIstnieje, true},
            {o.a().acNowaKategoria, QStringLiteral(".."), QStringLiteral("Nazwa nowej kategorii"),
             TekstyDrzewa::NazwaZKropek, true},
            {o.a().acNowaKategoria, QStringLiteral(". ."), QStringLiteral("Nazwa nowej kategorii"),
             TekstyDrzewa::NazwaZKropek, true},
            // Names the file system refuses: the failure shows and no node is left.
            {o.a().acNowaKategoriaGlowna, QString(300, QLatin1Char('k')),
             QStringLiteral("Nazwa nowej kategorii"), TekstyDrzewa::BladUtworzeniaKategorii,
             false},
        };
        for (const auto& p : odmowy) {
            // Selected anew for each case because the command for a top-level category drops the
            // selection, and the next case needs Ciasta as its parent.
            o.k().Wybierz(o.Kategoria(QStringLiteral("Desery/Ciasta")));
            o.komunikaty.Pokazane.clear();
            o.OdpowiedzNazwa(p.nazwa);
            p.akcja->trigger();
            QCOMPARE(o.pytanie, p.pytanie);
            if (p.wDialogu) {
                QCOMPARE(o.bladNazwy, p.blad);
                QVERIFY(o.komunikaty.Pokazane.isEmpty());
            } else {
                QVERIFY(o.bladNazwy.isEmpty());
                QCOMPARE(o.komunikaty.Pokazane.size(), 1);
                QCOMPARE(o.komunikaty.Pokazane[0].Tekst, p.blad);
                QCOMPARE(o.komunikaty.Pokazane[0].Tytul, QStringLiteral("Błąd"));
                QCOMPARE(o.komunikaty.Pokazane[0].Rodzaj, rkBlad);
            }
            QCOMPARE(o.d().Pojemnosc(), wezlow);
        }
        o.k().Wybierz(o.Kategoria(QStringLiteral("Desery/Ciasta")));
        o.komunikaty.Pokazane.clear();
        // The same limit for a recipe: 300 letters, and ".txt" on top of them. Here the file fails
        // instead of the folder, with its own message.
        o.OdpowiedzNazwa(QString(300, QLatin1Char('p')));
        o.a().acNowyPrzepis->trigger();
        QCOMPARE(o.Bledy(), TekstyDrzewa::BladUtworzeniaPrzepisu);
        QCOMPARE(o.d().Pojemnosc(), wezlow);
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 2, kategorii: 3"));
        // Cancel does nothing at all.
        o.komunikaty.Pokazane.clear();
        // The name is a valid one, so nothing but the Cancel button can be the reason that no file
        // appears.
        o.OdpowiedzNazwa(QStringLiteral("Tort"), false);
        o.a().acNowyPrzepis->trigger();
        QVERIFY(o.komunikaty.Pokazane.isEmpty());
        QVERIFY(!o.Jest(QStringLiteral("Desery/Ciasta/Tort.txt")));

        // With a recipe selected the new recipe goes beside it, into its category.
        o.k().Wybierz(o.Przepis(QStringLiteral("Desery/Ciasta/Sernik")));
        QVERIFY(o.a().acNowyPrzepis->isEnabled());
        o.OdpowiedzNazwa(QStringLiteral("Makowiec"));
        o.a().acNowyPrzepis->trigger();
        QCOMPARE(o.pytanie, QStringLiteral("Nazwa nowego przepisu"));
        QCOMPARE(o.Wybrany(), QStringLiteral("Desery/Ciasta/Makowiec"));
        QVERIFY(o.Jest(QStringLiteral("Desery/Ciasta/Makowiec.txt")));
        QVERIFY(o.komunikaty.Pokazane.isEmpty());
    }

    // Renames recipes by F2, by the action and by a click on the label, then a category by its
    // label. Each step starts from the name the last one left: zupa, Rosół, ROSÓŁ, Krupnik, Żurek.
    void ZmianaNazwy() {
        Okno o(PrzepisyKsiazki);
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        // F2 on a recipe: the dialog holds its name; the file and its own photos follow.
        const int zupa = o.Przepis(QStringLiteral("Zupy/zupa"));
        o.k().Wybierz(zupa);
        o.widok().setFocus();
        o.OdpowiedzNazwa(QStringLiteral("Rosół"));
        QTest::keyClick(&o.widok(), Qt::Key_F2);
        QCOMPARE(o.podanaNazwa, QStringLiteral("zupa"));
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/Rosół"));
        // The photo with "_!picId!2" belongs to the recipe, whereas "zupa pomidorowa" merely
        // begins with the same word. A rename that went by the beginning of the name alone would
        // take that recipe along.
        for (const char* p : {"Zupy/Rosół.txt", "Zupy/Rosół.jpg", "Zupy/Rosół_!picId!2.jpg",
                              "Zupy/zupa pomidorowa.txt", "Zupy/zupa pomidorowa.jpg"})
            QVERIFY2(o.Jest(QString::fromUtf8(p)), p);
        QVERIFY(!o.Jest(QStringLiteral("Zupy/zupa.txt")));
        QCOMPARE(o.okno->Sesja().SciezkaPrzepisu(),
                 QDir::toNativeSeparators(QStringLiteral("Zupy/Rosół")));
        QVERIFY(o.komunikaty.Pokazane.isEmpty());

        // Letter case alone is a rename where the file system tells cases apart.
        o.OdpowiedzNazwa(QStringLiteral("ROSÓŁ"));
        o.a().acZmienNazwe->trigger();
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/ROSÓŁ"));
        QVERIFY(o.Jest(QStringLiteral("Zupy/ROSÓŁ.txt")));

        // Pending edits follow the recipe: the question after the rename saves at the new
        // place and nothing is written at the old one.
        o.okno->Sesja().UstawZmieniony(true);
        o.komunikaty.Odpowiedzi = {mrYes};
        o.OdpowiedzNazwa(QStringLiteral("Krupnik"));
        o.a().acZmienNazwe->trigger();
        QCOMPARE(o.komunikaty.Pokazane.size(), 1);
        QCOMPARE(o.komunikaty.Pokazane[0].Tytul, Pytanie);
        // The path noted when the question showed is already the new one, so the files and the
        // session were changed before the question was asked. No earlier message came up in this
        // test, so the list has one entry.
        QCOMPARE(o.komunikaty.Sciezki, QStringList{QStringLiteral("Zupy/Krupnik")});
        QCOMPARE(o.okno->Sesja().SciezkaPrzepisu(),
                 QDir::toNativeSeparators(QStringLiteral("Zupy/Krupnik")));
        QVERIFY(!o.Jest(QStringLiteral("Zupy/ROSÓŁ.txt")));

        // Refusals: an existing name (in the dialog), a name the file system refuses.
        o.komunikaty.Pokazane.clear();
        o.OdpowiedzNazwa(QStringLiteral("Barszcz"));
        o.a().acZmienNazwe->trigger();
        QCOMPARE(o.pytanie, QStringLiteral("Nowa nazwa"));
        QCOMPARE(o.bladNazwy, TekstyDrzewa::PrzepisIstnieje);
        QVERIFY(o.komunikaty.Pokazane.isEmpty());
        o.komunikaty.Pokazane.clear();
        // Too long for a file name. The dialog lets it through and the rename on disk fails, so
        // the error comes as a message and the old name stays.
        o.OdpowiedzNazwa(QString(300, QLatin1Char('x')));
        o.a().acZmienNazwe->trigger();
        QCOMPARE(o.Bledy(), TekstyDrzewa::BladZmianyPrzepisu);
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/Krupnik"));
        // A click on the recipe's name above the editor asks too.
        o.OdpowiedzNazwa(QStringLiteral("Żurek"));
        // The label offers the current name, like the command: Krupnik, not the name refused just
        // before.
        QTest::mouseClick(o.okno->findChild<QLabel*>(QStringLiteral("lbNazwa")), Qt::LeftButton);
        QCOMPARE(o.podanaNazwa, QStringLiteral("Krupnik"));
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/Żurek"));
        QVERIFY(o.Jest(QStringLiteral("Zupy/Żurek.txt")));

        // A category by a click on its name on the right.
        o.k().Wybierz(o.Przepis(QStringLiteral("Zupy/Kremy/Pomidorowa")));
        o.okno->Sesja().UstawZmieniony(true);
        // No to the question about saving, so leaving Pomidorowa for the category drops its edits
        // and the rename below starts without any.
        o.komunikaty.Odpowiedzi = {mrNo};
        o.k().Wybierz(o.Kategoria(QStringLiteral("Zupy")));
        auto* etykieta = o.okno->findChild<QLabel*>(QStringLiteral("lbWybranaKategoria"));
        o.OdpowiedzNazwa(QStringLiteral("Zupki"));
        QTest::mouseClick(etykieta, Qt::LeftButton);
        QCOMPARE(o.podanaNazwa, QStringLiteral("Zupy"));
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupki"));
        // The folder is renamed with all it holds, and the nodes below get their new paths from
        // the renamed parent.
        QVERIFY(o.Jest(QStringLiteral("Zupki/Kremy/Pomidorowa.txt")));
        QCOMPARE(etykieta->text(), QStringLiteral("Zupki"));
        QVERIFY(o.Kategoria(QStringLiteral("Zupki/Kremy")) >= 0);
        o.komunikaty.Pokazane.clear();
        o.OdpowiedzNazwa(QStringLiteral("Obiady"));
        QTest::mouseClick(etykieta, Qt::LeftButton);
        QCOMPARE(o.bladNazwy, TekstyDrzewa::KategoriaIstnieje);
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupki"));
    }

    // Moves a category up while one of its recipes has unsaved edits, then tests the command that
    // moves the selected node up, both where it is allowed and where it is not.
    void PoprzedniaZmianaPrzepisuIdzieZaPrzeniesionaKategoria() {
        Okno o(PrzepisyKsiazki);
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        // Edits pending in a recipe of the category that moves up are saved at its new place.
        o.k().Wybierz(o.Przepis(QStringLiteral("Zupy/Kremy/Pomidorowa")));
        o.okno->Sesja().UstawZmieniony(true);
        o.komunikaty.Odpowiedzi = {mrYes};
        // Calls the helper directly, with -1 as the target for the top level. The moved category
        // was not the selected node; it becomes selected, which leaves the recipe being edited and
        // so brings up the question.
        o.k().PomocnikDrzewa().PrzeniesWezel(o.Kategoria(QStringLiteral("Zupy/Kremy")), -1);
        // Kremy/Pomidorowa instead of Zupy/Kremy/Pomidorowa: the folder had already moved when the
        // question showed.
        QCOMPARE(o.komunikaty.Sciezki, QStringList{QStringLiteral("Kremy/Pomidorowa")});
        QCOMPARE(o.Wybrany(), QStringLiteral("Kremy"));
        QVERIFY(o.Jest(QStringLiteral("Kremy/Pomidorowa.jpg")));
        QVERIFY(!o.Jest(QStringLiteral("Zupy/Kremy")));
        // The command does the same for the selected category.
        o.k().Wybierz(o.Kategoria(QStringLiteral("Obiady")));
        o.OdpowiedzNazwa(QStringLiteral("Mięsne"));
        // Mięsne is made inside Obiady and is selected at once, so the next command lifts it to
        // the top level.
        o.a().acNowaKategoria->trigger();
        o.a().acPrzeniesPoziomWyzej->trigger();
        QCOMPARE(o.Wybrany(), QStringLiteral("Mięsne"));
        QVERIFY(QFileInfo(o.przepisy + QStringLiteral("Mięsne")).isDir());
        // A recipe right below a top-level category cannot move up.
        o.k().Wybierz(o.Przepis(QStringLiteral("Zupy/Barszcz")));
        QVERIFY(!o.a().acPrzeniesPoziomWyzej->isEnabled());
        // Triggering a disabled QAction does nothing, so the recipe must still be where it was.
        o.a().acPrzeniesPoziomWyzej->trigger();
        QVERIFY(o.Jest(QStringLiteral("Zupy/Barszcz.txt")));
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/Barszcz"));
    }

    // The recipe shown when the window closed is shown again at the next start; one that
    // is gone by then leaves the first node selected.
    void OstatniPrzepisPoPonownymStarcie() {
        Okno o(PrzepisyKsiazki);
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        o.k().Wybierz(o.Przepis(QStringLiteral("Zupy/Kremy/Pomidorowa")));
        QVERIFY(o.okno->close());
        o.okno.Utworz();
        // Has to be set again after every Utworz, since Pokaz reads the session through this
        // pointer and the former window is no longer the current one.
        o.komunikaty.Okno = o.okno.get();
        o.okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/Kremy/Pomidorowa"));
        QCOMPARE(o.okno->Sesja().SciezkaPrzepisu(),
                 QDir::toNativeSeparators(QStringLiteral("Zupy/Kremy/Pomidorowa")));
        QVERIFY(o.Widoczny("pnlPrawyPrzepis"));

        // A category at close: nothing to reopen.
        o.k().Wybierz(o.Kategoria(QStringLiteral("Obiady")));
        QVERIFY(o.okno->close());
        o.okno.Utworz();
        o.komunikaty.Okno = o.okno.get();
        o.okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        // "ala" is the first node in the order of the tree, the selection of a start with nothing
        // to reopen.
        QCOMPARE(o.Wybrany(), QStringLiteral("ala"));

        o.k().Wybierz(o.Przepis(QStringLiteral("Obiady/Schabowy")));
        QVERIFY(o.okno->close());
        // Deleted after the window closed, so the closing window still noted the recipe and the
        // new one has to cope with its absence.
        QVERIFY(QFile::remove(o.przepisy + QStringLiteral("Obiady/Schabowy.txt")));
        o.okno.Utworz();
        o.komunikaty.Okno = o.okno.get();
        o.okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        QCOMPARE(o.Wybrany(), QStringLiteral("ala"));
        QVERIFY(o.komunikaty.Pokazane.isEmpty());
    }

    // Deletes a recipe, a recipe with pending edits, an empty category and a full one. The counts
    // go down step by step, so each status text below rests on the steps before it.
    void Usuwanie() {
        Okno o(PrzepisyKsiazki);
        // The system's trash of this test lies in its own folder.
        const QByteArray xdg = qgetenv("XDG_DATA_HOME");
        // On systems with the freedesktop trash, Qt looks for it under XDG_DATA_HOME. Pointing
        // that into the test folder keeps deleted files out of the user's trash and lets the test
        // find them in Trash/files.
        const QString kosz = o.platforma.DaneUzytkownika + QStringLiteral("xdg/");
        qputenv("XDG_DATA_HOME", kosz.toUtf8());
        // Runs on every way out of the test, including the early return of a failed check, so
        // later tests do not inherit the changed variable.
        const auto przywroc = qScopeGuard([&xdg] { qputenv("XDG_DATA_HOME", xdg); });
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        const int zupa = o.Przepis(QStringLiteral("Zupy/zupa"));
        o.k().Wybierz(zupa);
        // Only the selected recipe goes, not the one whose name it begins.
        o.widok().setFocus();
        // No first, to see that the question alone deletes nothing; the same key with Yes follows.
        o.komunikaty.Odpowiedzi = {mrNo};
        QTest::keyClick(&o.widok(), Qt::Key_Delete);
        QCOMPARE(o.komunikaty.Pokazane.size(), 1);
        QCOMPARE(o.komunikaty.Pokazane[0].Tekst,
                 QStringLiteral("Czy usunąć wybrany przepis? Usunięcie jest nieodwracalne!"));
        QCOMPARE(o.komunikaty.Pokazane[0].Rodzaj, rkOstrzezenie);
        QCOMPARE(o.komunikaty.Pokazane[0].Tytul, Pytanie);
        QVERIFY(o.Jest(QStringLiteral("Zupy/zupa.txt")));

        o.komunikaty.Odpowiedzi = {mrYes};
        QTest::keyClick(&o.widok(), Qt::Key_Delete);
        for (const char* p : {"Zupy/zupa.txt", "Zupy/zupa.jpg", "Zupy/zupa_!picId!2.jpg"})
            QVERIFY2(!o.Jest(QString::fromLatin1(p)), p);
        // All three files of the recipe have to be in the trash, the text as well as both photos,
        // not merely gone from the folder.
        for (const char* p : {"zupa.txt", "zupa.jpg", "zupa_!picId!2.jpg"})
            QVERIFY2(QFileInfo::exists(kosz + QStringLiteral("Trash/files/") + QLatin1String(p)),
                     p);
        for (const char* p : {"Zupy/zupa pomidorowa.txt", "Zupy/zupa pomidorowa.jpg"})
            QVERIFY2(o.Jest(QString::fromLatin1(p)), p);
        QCOMPARE(o.Przepis(QStringLiteral("Zupy/zupa")), -1);
        // After the deletion the selection passes to the category that held the recipe, which the
        // next step relies on.
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy"));
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 8, kategorii: 5"));

        // A category that holds recipes: one question names what goes with it; No keeps all.
        const QString pytanieZupy =
            QStringLiteral("Czy usunąć kategorię „Zupy” razem z 4 przepisami i 2 zdjęciami? "
                           "Wszystko zostanie przeniesione do kosza.");
        o.komunikaty.Pokazane.clear();
        o.komunikaty.Odpowiedzi = {mrNo};
        QTest::keyClick(&o.widok(), Qt::Key_Delete);
        QCOMPARE(o.Bledy(), pytanieZupy);
        QVERIFY(o.Kategoria(QStringLiteral("Zupy")) >= 0);
        QVERIFY(o.Jest(QStringLiteral("Zupy/Kremy/Pomidorowa.jpg")));

        // Edits pending in the recipe being deleted are dropped, not saved back into a file.
        o.k().Wybierz(o.Przepis(QStringLiteral("Zupy/Barszcz")));
        o.okno->Sesja().UstawZmieniony(true);
        o.komunikaty.Pokazane.clear();
        // Two answers are ready but only one message may come. Should a question about saving also
        // appear, it would be answered Yes, and the count and the file check below would show it.
        o.komunikaty.Odpowiedzi = {mrYes, mrYes};
        o.a().acUsunWybranyPrzepis->trigger();
        QCOMPARE(o.komunikaty.Pokazane.size(), 1);
        QVERIFY(!o.Jest(QStringLiteral("Zupy/Barszcz.txt")));
        // The session must let go of the deleted recipe, or its pending edits could still be
        // written to that path.
        QVERIFY(o.okno->Sesja().SciezkaPrzepisu().isEmpty());
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 7, kategorii: 5"));

        // An empty one goes.
        o.OdpowiedzNazwa(QStringLiteral("Nowa"));
        // Zupy is selected again after the deletion, so the new category is made inside it.
        o.a().acNowaKategoria->trigger();
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/Nowa"));
        o.komunikaty.Odpowiedzi = {mrYes};
        o.a().acUsunWybranaKategorie->trigger();
        QVERIFY(!o.Jest(QStringLiteral("Zupy/Nowa")));
        QCOMPARE(o.Kategoria(QStringLiteral("Zupy/Nowa")), -1);
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy"));
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 7, kategorii: 5"));

        // Yes: the whole category goes to the trash at once, with all it holds.
        o.komunikaty.Pokazane.clear();
        o.komunikaty.Odpowiedzi = {mrYes};
        o.a().acUsunWybranaKategorie->trigger();
        // One recipe fewer than in the first question, because Barszcz has been deleted since; the
        // photos are still two.
        QCOMPARE(o.Bledy(), QStringLiteral("Czy usunąć kategorię „Zupy” razem z 3 przepisami i "
                                           "2 zdjęciami? Wszystko zostanie przeniesione do kosza."));
        QVERIFY(!o.Jest(QStringLiteral("Zupy")));
        QCOMPARE(o.Kategoria(QStringLiteral("Zupy")), -1);
        // The folder lies in the trash as a whole, with its subfolder inside, not as single files.
        QVERIFY(QFileInfo::exists(kosz + QStringLiteral("Trash/files/Zupy/Kremy/Pomidorowa.jpg")));
        QVERIFY(QFileInfo::exists(kosz + QStringLiteral("Trash/files/Zupy/zupa pomidorowa.txt")));
        // Seven recipes less the three of Zupy leaves Schabowy, Luzny, Pieczony and x. Five
        // categories less Zupy and Kremy leaves Obiady, Łososie and ala.
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 4, kategorii: 3"));
    }

    // The target of a drop is a category, or for a recipe the category that recipe lies in. The
    // node numbers are taken once and used to the end, since a move changes a node's parent but
    // not its number.
    void PrzeciaganieIUpuszczanie() {
        Okno o(PrzepisyKsiazki);
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        o.k().acDrzewoRozwinExecute();
        const int zupy = o.Kategoria(QStringLiteral("Zupy"));
        const int kremy = o.Kategoria(QStringLiteral("Zupy/Kremy"));
        const int obiady = o.Kategoria(QStringLiteral("Obiady"));
        const int barszcz = o.Przepis(QStringLiteral("Zupy/Barszcz"));
        const int luzny = o.Przepis(QStringLiteral("Luzny"));
        const int schabowy = o.Przepis(QStringLiteral("Obiady/Schabowy"));

        // Refused: into its own descendant, onto the category it is already in.
        o.k().Wybierz(zupy);
        QVERIFY(!o.Przeciagnij(o.Punkt(kremy)));
        o.k().Wybierz(kremy);
        QVERIFY(!o.Przeciagnij(o.Punkt(zupy)));
        // Barszcz lies in Zupy, so dropping Kremy on it would mean Zupy again, where Kremy already
        // is.
        QVERIFY(!o.Przeciagnij(o.Punkt(barszcz)));
        // Dropped although the move was refused: the drop has to check the target for itself.
        o.Upusc(o.Punkt(barszcz));
        QVERIFY(o.Jest(QStringLiteral("Zupy/Kremy/Pomidorowa.txt")));

        // Onto a recipe: into that recipe's category.
        QVERIFY(o.Przeciagnij(o.Punkt(schabowy)));
        o.Upusc(o.Punkt(schabowy));
        QVERIFY(o.Jest(QStringLiteral("Obiady/Kremy/Pomidorowa.jpg")));
        QCOMPARE(o.Wybrany(), QStringLiteral("Obiady/Kremy"));
        QCOMPARE(o.d().Dzieci(obiady).front(), kremy); // categories first

        // Onto a recipe lying directly in the recipe folder: to the top level.
        o.k().Wybierz(barszcz);
        QVERIFY(o.Przeciagnij(o.Punkt(luzny)));
        o.Upusc(o.Punkt(luzny));
        QVERIFY(o.Jest(QStringLiteral("Barszcz.txt")));
        QCOMPARE(o.Wybrany(), QStringLiteral("Barszcz"));
        // The number found when the recipe was in Zupy still names it, now directly under the
        // root.
        QCOMPARE(o.d().Rodzic(barszcz), DrzewoPrzepisow::Korzen);

        // A clash in the target: the error, files and tree as they were.
        o.Zapisz(QStringLiteral("Obiady/Luzny.txt"));
        o.k().Wybierz(luzny);
        QVERIFY(o.Przeciagnij(o.Punkt(obiady)));
        o.Upusc(o.Punkt(obiady));
        QCOMPARE(o.komunikaty.Pokazane.size(), 1);
        QCOMPARE(o.komunikaty.Pokazane[0].Tytul, QStringLiteral("Błąd"));
        // The node must not move ahead of its file: after a failed move both are in their old
        // place.
        QCOMPARE(o.d().Rodzic(luzny), DrzewoPrzepisow::Korzen);
        QVERIFY(o.Jest(QStringLiteral("Luzny.txt")));
    }

    // A drag that rests on a closed category opens it after a while, and a drag that moves on does
    // not.
    void TrzymanieNadZwinietaKategoriaJaOtwiera() {
        Okno o(PrzepisyKsiazki);
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        o.k().acDrzewoZwinExecute();
        const int luzny = o.Przepis(QStringLiteral("Luzny"));
        const int obiady = o.Kategoria(QStringLiteral("Obiady"));
        o.k().Wybierz(luzny);
        // Obiady is a top-level row, so Punkt expands nothing here and the opening seen below is
        // the drag's doing.
        QVERIFY(o.Przeciagnij(o.Punkt(obiady)));
        const QModelIndex i = o.k().Model().Indeks(obiady);
        QVERIFY(!o.widok().isExpanded(i));
        // The helper remembers the node it is waiting over, and goes back to -1 once that node has
        // opened.
        QCOMPARE(o.k().PomocnikDrzewa().WezelNad(), obiady);
        QTest::qWait(500);
        QVERIFY(o.Przeciagnij(o.Punkt(obiady))); // still over it: the timer runs on
        QTRY_VERIFY_WITH_TIMEOUT(o.widok().isExpanded(i), 1500);
        QCOMPARE(o.k().PomocnikDrzewa().WezelNad(), -1);
        // Moving away stops it.
        const int zupy = o.Kategoria(QStringLiteral("Zupy"));
        // Starts the wait over Zupy, and the next move, over a recipe, must end it. Both rows are
        // at the top level, so finding their points opens neither.
        o.Przeciagnij(o.Punkt(zupy));
        o.Przeciagnij(o.Punkt(luzny));
        QTest::qWait(1200);
        QVERIFY(!o.widok().isExpanded(o.k().Model().Indeks(zupy)));
    }

    void RozwinIZwinWszystko() {
        Okno o(PrzepisyKsiazki);
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        const int kremy = o.Kategoria(QStringLiteral("Zupy/Kremy"));
        o.a().acDrzewoRozwin->trigger();
        QVERIFY(o.widok().isExpanded(o.k().Model().Indeks(kremy)));
        o.a().acDrzewoZwin->trigger();
        QVERIFY(!o.widok().isExpanded(o.k().Model().Indeks(kremy)));
        // Collapsing has to reach the inner categories as well as the top ones; otherwise Kremy
        // would appear open as soon as Zupy was opened again.
        QVERIFY(!o.widok().isExpanded(o.k().Model().Indeks(o.Kategoria(QStringLiteral("Zupy")))));
    }

    // Does without the Okno fixture, whose constructor creates the window before a test could
    // place the link. Here the folder is prepared first and the window created afterwards, so it
    // finds the folder read-only at its start.
    void TylkoDoOdczytu() {
        // A dangling link under the data root's probe name makes it refuse new files.
        PlatformaTestowa platforma;
        const QString korzen = platforma.DaneUzytkownika + QStringLiteral("Tarvel Przepisy/");
        QDir().mkpath(korzen + QStringLiteral("Przepisy/Zupy"));
        QFile f(korzen + QStringLiteral("Przepisy/Zupy/Barszcz.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(QFile::link(platforma.Korzen() + QStringLiteral("nie-ma"),
                            korzen + QStringLiteral("chk0.tmp")));
        KomunikatyTestowe komunikaty;
        Aplikacja program;
        TFormGlowny& okno = program.Okno();
        // Declared after the program, so it is destroyed before the window that is its parent. A
        // parent widget deletes the children it still has, which must not happen to an object on
        // the stack.
        TFormNazwa formNazwa(&okno);
        okno.UstawDialogi(&formNazwa, nullptr);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(okno.UstawieniaModel().Wartosc().TylkoOdczyt);
        KontrolerDrzewa& k = okno.Drzewo();
        k.Wybierz(k.Model().Drzewo().ZnajdzSciezke(QStringLiteral("Zupy"), WezelKategoria));
        // With a category selected several of these would otherwise be enabled, so it is the
        // read-only state that turns them off.
        for (QAction* a : okno.Akcje().Edycyjne())
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        komunikaty.Pokazane.clear();
        k.Widok().setFocus();
        QTest::keyClick(&k.Widok(), Qt::Key_F2);
        QTest::keyClick(&k.Widok(), Qt::Key_Delete);
        okno.Akcje().acNowaKategoriaGlowna->trigger();
        // Calls the command itself, past the disabled action, to check that the command refuses on
        // its own. No answer is prepared for the name dialog, as none may open.
        k.Komendy().acNowaKategoriaExecute();
        QVERIFY(!formNazwa.isVisible());
        QVERIFY(komunikaty.Pokazane.isEmpty());
        QVERIFY(QFileInfo::exists(korzen + QStringLiteral("Przepisy/Zupy/Barszcz.txt")));
        QVERIFY(!k.Widok().dragEnabled());
        // Starts as true so that the refusal has to come from Przeciagaj. It is called directly
        // because the view has dragging switched off.
        bool akceptuj = true;
        k.PomocnikDrzewa().Przeciagaj(k.Widok().visualRect(k.Model().index(0, 0)).center(),
                                      akceptuj);
        QVERIFY(!akceptuj);
    }

    // Checks that the bar moves every 20 files while the tree is read, and once more at the end.
    void PasekPostepuCo20Plikow() {
        QStringList pliki;
        for (int i = 0; i < 45; ++i)
            pliki << QStringLiteral("Zupy/Zupa %1.txt").arg(i);
        Okno o(pliki);
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        auto* postep = o.okno->findChild<QProgressBar*>(QStringLiteral("Progres"));
        // A range wider than the number of files, so the positions noted are not clipped by the
        // bar's maximum.
        postep->setRange(0, 1000);
        postep->show();
        QList<int> pozycje;
        // valueChanged comes only when the value differs from the last one, so the list holds the
        // distinct positions in order.
        connect(postep, &QProgressBar::valueChanged, this, [&](int v) { pozycje << v; });
        // The whole cookbook, counted at the first showing, is the bar's end.
        QCOMPARE(o.okno->Drzewo().LiczbaWszystkich(), 45);
        o.okno->Drzewo().WczytajDrzewo(QStringLiteral("Zupa"), nullptr);
        // 45 files give two full steps, 20 and 40, and the remaining five bring the bar to 45.
        QCOMPARE(pozycje, (QList<int>{20, 40, 45}));
        QCOMPARE(o.okno->Drzewo().LicznikPostepu(), 45);
        QCOMPARE(o.okno->Drzewo().Fraza(), QStringLiteral("Zupa"));
    }

    // Every change the commands make keeps the model consistent for any view.
    void ModelZgodnyZWidokami() {
        ModelDrzewa model;
        // Watches the model's signals and checks rows, parents and indexes after each change; a
        // violation fails the test, though no line below mentions it.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Filled by hand, where the last argument is 0 for a category and 1 for a recipe. After
        // the move into the model this object is not to be used, but the node numbers it gave out
        // stay valid there.
        DrzewoPrzepisow d;
        const int zupy = d.Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Zupy"), 0);
        d.Dodaj(zupy, QStringLiteral("Barszcz"), 1);
        const int obiady = d.Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Obiady"), 0);
        d.Sortuj();
        model.Ustaw(std::move(d));
        // A persistent index must follow its node through sorting and moving, which works only if
        // the model tells Qt about every move of a row.
        const QPersistentModelIndex trzymany = model.Indeks(zupy);
        const int kremy = model.Dodaj(zupy, QStringLiteral("Kremy"), 0);
        model.SortujDzieci(zupy);
        // The new category comes before the recipe Barszcz, although B precedes K.
        QCOMPARE(model.index(0, 0, model.Indeks(zupy)).data().toString(), QStringLiteral("Kremy"));
        model.ZmienTekst(zupy, QStringLiteral("Ala"));
        model.SortujDzieci(-1);
        QCOMPARE(trzymany.row(), 0); // Ala now comes before Obiady
        model.Przenies(kremy, obiady);
        model.SortujDzieci(obiady);
        // Again -1 stands for the top level, as it does in SortujDzieci.
        model.Przenies(kremy, -1);
        model.SortujDzieci(-1);
        // Ala, Kremy and Obiady, in that order; the node Ala is the former Zupy.
        QCOMPARE(model.rowCount(), 3);
        model.Usun(zupy);
        // Removal has to make held indexes invalid, so that no view goes on using the row of a
        // deleted node.
        QVERIFY(!trzymany.isValid());
        QCOMPARE(model.rowCount(), 2);
        // Kremy is now in row 0 and Obiady in row 1, so the number still finds its node after the
        // removal.
        QCOMPARE(model.Wezel(model.index(1, 0)), obiady);
    }

    // Checks the painting by single pixels of a picture of the viewport. The places are worked out
    // from the row height and from the indentation of 19 pixels, so a change of either moves them.
    void WygladWiersza() {
        Okno o({QStringLiteral("Zupy/Kremy/Pomidorowa.txt"), QStringLiteral("Zupy/Barszcz.txt"),
                QStringLiteral("Obiady/Schabowy.txt")});
        QVERIFY(QTest::qWaitForWindowExposed(o.okno.get()));
        o.k().acDrzewoRozwinExecute();
        o.k().Wybierz(o.Przepis(QStringLiteral("Zupy/Kremy/Pomidorowa")));
        // Rows in order: Obiady, Schabowy, Zupy, Kremy, Pomidorowa (selected), Barszcz.
        QTest::mouseMove(o.widok().viewport(), QPoint(5, o.widok().viewport()->height() - 2));
        const QImage obraz = o.widok().viewport()->grab().toImage();
        const int h = o.widok().WysokoscElementu();
        // Takes the row's index and the offset within the row: with a height of 25, row 2 and
        // offset 3 read y = 53. This holds while the view is scrolled to the top and one picture
        // pixel is one widget pixel.
        auto piksel = [&](int x, int wiersz, int dy) {
            return ZQColor(QColor(obraz.pixel(x, wiersz * h + dy)));
        };
        const TZmieniaczKolorow& s = ZmieniaczKolorow();
        // A recipe row is a plain fill.
        QCOMPARE(piksel(250, 1, h / 2), KolorRGB(s.Kolor(9)));
        QCOMPARE(piksel(250, 5, h / 2), KolorRGB(s.Kolor(9)));
        // Category rows are gradients darkened by 4 per level; the selected row is Kolor(11).
        const TKolor gora0 = piksel(250, 2, 3);
        const TKolor gora1 = piksel(250, 3, 3);
        QCOMPARE(SkladowaG(gora0) - SkladowaG(gora1), 4);
        QCOMPARE(piksel(250, 2, 0), KolorRGB(s.Kolor(13))); // outer frame: start colour
        QCOMPARE(piksel(250, 4, 0), KolorRGB(s.Kolor(11)));
        // The line of a node with a sibling below runs through its row in $008CABB4.
        QCOMPARE(piksel(9, 2, 1), TKolor(0x008CABB4));
        // Row 1 is Schabowy, a child of Obiady, and the parent's line has to pass through it to
        // reach Zupy.
        QCOMPARE(piksel(9, 1, h / 2), TKolor(0x008CABB4));  // Obiady has Zupy after it
        QVERIFY(piksel(9, 2, h - 3) != TKolor(0x008CABB4)); // Zupy has none: ends halfway
        // The row of Kremy lies below the last top-level node, so the first column is empty there.
        QVERIFY(piksel(9, 3, h / 2) != TKolor(0x008CABB4));
        QCOMPARE(piksel(28, 3, h - 3), TKolor(0x008CABB4)); // Kremy has Barszcz after it
    }
};

// Supplies main with a QApplication and runs the slots of the class. The .moc file has to be
// included below because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestDrzewo)
#include "tst_drzewo.moc"
