/*
 * Drives the main window's weekly meal plan with synthetic Qt events, then compares the cells'
 * texts, the plan's entries and the files written. Each test starts on a fresh book of recipes
 * held by OknoNaKsiazce. Questions to the user are answered by lambdas put into the plan window's
 * ZapytajO… hooks, which must be set before the click or key that asks. The long first test is one
 * chain: the shopping list at its end depends on the portions, copies and deletions made before
 * it.
 */
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "drzewo/WidokDrzewa.h"
#include "okno/AkcjeGlowne.h"
#include "okno/TFormGlowny.h"
#include "plan/KomorkaPlanu.h"
#include "plan/MagazynPlanu.h"
#include "plan/OknoPlanu.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SesjaPrzepisu.h"
#include "zakupy/OknoListyZakupow.h"

#include "OknoTestowe.h"
#include "PlikiTestowe.h"

#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// The bytes come from the program's own writer, so a change of the recipe format reaches these
// tests by itself. The portions stay free text: "2" and "4 porcje" are both used below.
QByteArray Przepis(const char16_t* skladniki, const char16_t* porcje) {
    RecipeData d;
    d.Skladniki = T(skladniki);
    d.IlePorcji = T(porcje);
    d.Tresc = QStringLiteral("Gotować.");
    return TrescPlikuPrzepisu(d);
}

// A Monday, so addDays(n) matches the first number in the cell names: addDays(5) is Saturday,
// KomorkaPlanu_5_x.
const QDate Poniedzialek(2026, 12, 21);

// Drops the data on the cell as a drag from elsewhere ends there; Ctrl held for a copy.
bool Upusc(KomorkaPlanu* komorka, QMimeData* dane, Qt::DropActions akcje,
           Qt::KeyboardModifiers klawisze = Qt::NoModifier) {
    // An item view takes its drags on the viewport, so the point is in the viewport's coordinates
    // and the events go there, not to the cell itself.
    const QPoint punkt = komorka->viewport()->rect().center();
    QDragEnterEvent wejscie(punkt, akcje, dane, Qt::LeftButton, klawisze);
    QApplication::sendEvent(komorka->viewport(), &wejscie);
    // A refusal on entering or moving ends the attempt, as no drop would follow it. False
    // therefore means refused at one of the three stages.
    if (!wejscie.isAccepted())
        return false;
    QDragMoveEvent ruch(punkt, akcje, dane, Qt::LeftButton, klawisze);
    QApplication::sendEvent(komorka->viewport(), &ruch);
    if (!ruch.isAccepted())
        return false;
    // The event does not own the data: the caller keeps it, may use it for another drop and
    // deletes it.
    QDropEvent upuszczenie(QPointF(punkt), akcje, dane, Qt::LeftButton, klawisze);
    QApplication::sendEvent(komorka->viewport(), &upuszczenie);
    return upuszczenie.isAccepted();
}

// The rows in the order shown; an empty cell gives an empty list.
QStringList Teksty(const QListWidget* lista) {
    QStringList t;
    for (int i = 0; i < lista->count(); ++i)
        t << lista->item(i)->text();
    return t;
}

} // namespace

// The meal plan through the main window: a recipe dragged from the tree into a day's meal,
// its portions changed, moved, copied and removed, its recipe opened, the week's shopping
// list and the printed page.
class TestPlanPosilkow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void TydzienOdDrzewaDoListyZakupow();
    void UsunietyPrzepisOznaczonyIDrukNaJednejStronie();
};

void TestPlanPosilkow::TydzienOdDrzewaDoListyZakupow() {
    // The amounts are picked so that the later factors, 3 for Krem and 2 for Placek, give whole
    // sums, and so that flour is in both recipes.
    OknoNaKsiazce k({{QStringLiteral("Zupy/Krem.txt"),
                      Przepis(u"1 szklanka mąki\r\n1 l mleka\r\n2 cebule", u"2")},
                     {QStringLiteral("Ciasta/Placek.txt"),
                      Przepis(u"*2 szklanki mąki\r\n*Masło: 200 g", u"4 porcje")}});
    // A failed check leaves the test here, before anything is done on a window that was not shown.
    QVERIFY(k.Wystawione);
    TFormGlowny& okno = *k.okno;
    OknoPlanu& plan = okno.Plan();
    // The action on the tree's toolbar opens the window.
    QAction* akcja = k.Znajdz<QAction>("acPlanPosilkow");
    QVERIFY(akcja);
    QVERIFY(k.Znajdz<QWidget>("tbLewy")->findChild<QWidget*>(QStringLiteral("btnacPlanPosilkow")));
    akcja->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&plan));
    // Given the Wednesday, the plan must still show the whole week from Monday to Sunday.
    plan.PokazTydzien(Poniedzialek.addDays(2));
    QCOMPARE(plan.findChild<QLabel*>(QStringLiteral("LbTydzien"))->text(),
             T(u"21–27 grudnia 2026"));

    // Wednesday's dinner: the third day, the third meal of the settings ("kolacja").
    auto* sroda = plan.findChild<KomorkaPlanu*>(QStringLiteral("KomorkaPlanu_2_2"));
    QVERIFY(sroda);
    QCOMPARE(sroda->accessibleName(), T(u"środa 23.12, kolacja"));
    // The tree's own drag data of the recipe's node.
    const DrzewoPrzepisow& drzewo = okno.Drzewo().Model().Drzewo();
    // Recipe keys carry the platform's own separator, so the path is converted before the lookup.
    const int krem = drzewo.ZnajdzSciezke(QDir::toNativeSeparators(T(u"Zupy/Krem")), WezelPrzepis);
    QVERIFY(krem >= 0);
    auto* zDrzewa = new QMimeData;
    // The drag data is the node's number in this tree as decimal text, so it means something only
    // as long as the tree is not loaded anew.
    zDrzewa->setData(WidokDrzewa::TypPrzeciagania, QByteArray::number(krem));
    QVERIFY(Upusc(sroda, zDrzewa, Qt::MoveAction));
    // A category is not taken.
    auto* kategoria = new QMimeData;
    kategoria->setData(WidokDrzewa::TypPrzeciagania,
                       QByteArray::number(drzewo.ZnajdzSciezke(QStringLiteral("Zupy"), WezelKategoria)));
    // The format and the kind of number are the same as for the recipe, so the refusal has to come
    // from what the node is.
    QVERIFY(!Upusc(sroda, kategoria, Qt::MoveAction));
    delete zDrzewa;
    delete kategoria;
    QCOMPARE(Teksty(sroda), QStringList{T(u"Krem (2)")});

    // Its portions: chosen in the cell, Enter, the new number.
    plan.ZapytajOPorcje = [](const QString& nazwa, double porcje) -> std::optional<double> {
        // Answers 6 only when asked about Krem with its present 2 portions. Other arguments give
        // no answer, the cell stays at 2 and the comparison below fails.
        return nazwa == QStringLiteral("Krem") && porcje == 2 ? std::optional<double>(6)
                                                              : std::nullopt;
    };
    sroda->setFocus();
    sroda->setCurrentRow(0);
    // Enter concerns the current row, hence the focus and the row set just before.
    QTest::keyClick(sroda, Qt::Key_Return);
    QCOMPARE(Teksty(sroda), QStringList{T(u"Krem (6)")});
    // Read from the disk with the window still open: a change of portions is written at once, not
    // on closing.
    QVERIFY(CzytajPlik(okno.PlanPosilkow().Plik()).contains("\"porcje\": 6"));

    // Copied to Thursday's dinner with Ctrl, the copy moved on to Friday, then deleted.
    const QString id = sroda->item(0)->data(KomorkaPlanu::RolaId).toString();
    auto* czwartek = plan.findChild<KomorkaPlanu*>(QStringLiteral("KomorkaPlanu_3_2"));
    auto* piatek = plan.findChild<KomorkaPlanu*>(QStringLiteral("KomorkaPlanu_4_2"));
    auto* wpis = new QMimeData;
    wpis->setData(KomorkaPlanu::TypWpisu, id.toUtf8());
    // Both actions are offered and Ctrl decides for the copy, so Wednesday keeps its entry.
    QVERIFY(Upusc(czwartek, wpis, Qt::MoveAction | Qt::CopyAction, Qt::ControlModifier));
    QCOMPARE(Teksty(czwartek), QStringList{T(u"Krem (6)")});
    QCOMPARE(Teksty(sroda), QStringList{T(u"Krem (6)")});
    // The copy has an id of its own, read from Thursday's cell; the variable id still means
    // Wednesday's entry. Setting the same format again replaces the earlier value.
    wpis->setData(KomorkaPlanu::TypWpisu,
                  czwartek->item(0)->data(KomorkaPlanu::RolaId).toString().toUtf8());
    // The same actions without Ctrl make a move, so Thursday is left empty.
    QVERIFY(Upusc(piatek, wpis, Qt::MoveAction | Qt::CopyAction));
    delete wpis;
    QVERIFY(Teksty(czwartek).isEmpty());
    QCOMPARE(Teksty(piatek), QStringList{T(u"Krem (6)")});
    piatek->setFocus();
    piatek->setCurrentRow(0);
    QTest::keyClick(piatek, Qt::Key_Delete);
    QVERIFY(Teksty(piatek).isEmpty());
    // Counted in the plan itself, not in the cells: Wednesday's Krem for 6 is what remains.
    QCOMPARE(okno.PlanPosilkow().Plan().Wpisy().size(), std::size_t(1));

    // "Dodaj do planu…" on the selected recipe, the portions offered its own.
    okno.Drzewo().Wybierz(drzewo.ZnajdzSciezke(QDir::toNativeSeparators(T(u"Ciasta/Placek")),
                                               WezelPrzepis));
    QAction* dodaj = k.Znajdz<QAction>("acDodajDoPlanu");
    QVERIFY(dodaj->isEnabled());
    QVERIFY(k.Znajdz<QMenu>("PopupDrzewo")->actions().contains(dodaj));
    double zaproponowane = 0;
    // Keeps the number offered, which must be the 4 read out of "4 porcje", and answers with
    // another, 8, to show that the answer is what counts. Saturday and "obiad", the second meal,
    // lead to the cell KomorkaPlanu_5_1.
    plan.ZapytajODodanie = [&](const QString&, double porcje, const std::vector<PosilekDnia>&,
                               const QDate&) -> std::optional<WyborDodania> {
        zaproponowane = porcje;
        return WyborDodania{Poniedzialek.addDays(5), T(u"obiad"), 8};
    };
    dodaj->trigger();
    QCOMPARE(zaproponowane, 4.0);
    QCOMPARE(Teksty(plan.findChild<KomorkaPlanu*>(QStringLiteral("KomorkaPlanu_5_1"))),
             QStringList{T(u"Placek (8)")});

    // Double-click opens the entry's recipe in the window, as the tree would.
    QSignalSpy otwarcie(&plan, &OknoPlanu::OtworzPrzepis);
    const QRect wiersz = sroda->visualItemRect(sroda->item(0));
    plan.activateWindow();
    // An item view reports a double click only on the row it last saw pressed, so a plain click
    // goes first.
    QTest::mouseClick(sroda->viewport(), Qt::LeftButton, Qt::NoModifier, wiersz.center());
    QTest::mouseDClick(sroda->viewport(), Qt::LeftButton, Qt::NoModifier, wiersz.center());
    QCOMPARE(otwarcie.count(), 1);
    QString klucz;
    QString nazwa;
    // Placek was selected in the tree by the step before, so finding Krem here proves that the
    // double click changed the selection.
    okno.Drzewo().KluczWybranego(klucz, nazwa);
    QCOMPARE(klucz, QDir::toNativeSeparators(T(u"Zupy/Krem")));

    // The week onto the shopping list: Krem for 6 (three times the recipe), Placek for 8.
    plan.ZapytajODni = [](const QString&, const QDate& od, const QDate& doDnia) {
        return std::optional<std::pair<QDate, QDate>>({od, doDnia});
    };
    QTest::mouseClick(plan.findChild<QPushButton*>(QStringLiteral("BtnListaZPlanu")),
                      Qt::LeftButton);
    OknoListyZakupow& zakupy = okno.Zakupy();
    QVERIFY(zakupy.isVisible());
    auto* lista = zakupy.findChild<QTreeWidget*>(QStringLiteral("ListaSkladnikowZakupow"));
    QStringList linie;
    // Walks the groups as well as the lines under them, so the checks below do not depend on the
    // grouping.
    for (QTreeWidgetItemIterator it(lista); *it; ++it)
        linie << (*it)->text(0);
    // Krem: 6 / 2 = 3, so 1 l becomes 3 l and 2 onions become 6. Placek: 8 / 4 = 2, so 200 g
    // become 400 g. The noun changes with the number, "cebule" to "cebul".
    for (const char16_t* suma : {u"3 l mleka", u"6 cebul", u"Masło: 400 g"})
        QVERIFY2(linie.contains(T(suma)), qPrintable(linie.join(QLatin1Char('|'))));
    // Flour of both recipes in one line: 3 + 4 glasses.
    QVERIFY2(linie.contains(T(u"7 szklanek mąki")), qPrintable(linie.join(QLatin1Char('|'))));

    // Every control speaks Polish to a screen reader.
    for (QWidget* w : plan.findChildren<QWidget*>())
        if (qobject_cast<QPushButton*>(w) || qobject_cast<KomorkaPlanu*>(w))
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));

    // A picture of the plan is saved only when the variable names a file for it; an ordinary run
    // writes none.
    if (const QString zrzut = qEnvironmentVariable("TP_ZRZUT_PLANU"); !zrzut.isEmpty())
        plan.grab().save(zrzut);
}

// Entries refer to recipes by key, so the test looks at what becomes of them when the recipe's
// file vanishes and when its key changes.
void TestPlanPosilkow::UsunietyPrzepisOznaczonyIDrukNaJednejStronie() {
    OknoNaKsiazce k({{QStringLiteral("Zupy/Krem.txt"), Przepis(u"1 l mleka", u"2")},
                     {QStringLiteral("Zupy/Barszcz.txt"), Przepis(u"1 kg buraków", u"4")}});
    QVERIFY(k.Wystawione);
    OknoPlanu& plan = k.okno->Plan();
    plan.PokazTydzien(Poniedzialek);
    // Dodaj puts the entry in without asking. The order of adding is the order in the cell, and
    // Krem becomes entry 0, which is checked further down.
    for (const char16_t* przepis : {u"Zupy/Krem", u"Zupy/Barszcz"})
        plan.Dodaj(QDir::toNativeSeparators(T(przepis)), Poniedzialek, T(u"obiad"), 2);
    // The recipe's file gone: its entry stays, marked.
    const QString plik = SciezkaPlikuPrzepisu(QDir::toNativeSeparators(T(u"Zupy/Barszcz")),
                                              k.okno->PlanPosilkow().KsiazkaPlanu().przepisy);
    // The file is removed behind the program's back; showing the week again is what brings the
    // mark into the cell.
    QVERIFY(QFile::remove(plik));
    plan.PokazTydzien(Poniedzialek);
    QCOMPARE(Teksty(plan.findChild<KomorkaPlanu*>(QStringLiteral("KomorkaPlanu_0_1"))),
             (QStringList{T(u"Krem (2)"), T(u"Barszcz (2) – przepis usunięty")}));

    // A new recipe name in the tree: the entry follows it.
    k.okno->Sesja().SciezkaZmieniona(QDir::toNativeSeparators(T(u"Zupy/Krem")),
                                     QDir::toNativeSeparators(T(u"Zupy/Krem z dyni")));
    QCOMPARE(k.okno->PlanPosilkow().Plan().Wpisy()[0].Klucz,
             QDir::toNativeSeparators(T(u"Zupy/Krem z dyni")));

    // The week on one page of a PDF.
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("plan.pdf"));
    bool zapytano = false;
    // Stands in for the print dialog: it turns the printer to a PDF file and returns true to let
    // the printing go on. The flag tells a missing question from a failed print.
    plan.ZapytajODruk = [&](QPrinter& drukarka) {
        zapytano = true;
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setOutputFileName(pdf);
        return true;
    };
    QTest::mouseClick(plan.findChild<QPushButton*>(QStringLiteral("BtnDrukujPlan")),
                      Qt::LeftButton);
    QVERIFY(zapytano);
    const QByteArray bajty = CzytajPlik(pdf);
    QVERIFY(bajty.startsWith("%PDF"));
    // Counts page objects: "/Type /Page" followed by anything but "s", since "/Type /Pages" is the
    // node that holds them together. Latin-1 gives one character for each byte, so the binary
    // parts of the file do no harm to the search.
    QCOMPARE(QString::fromLatin1(bajty).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))),
             1);
}

QTEST_MAIN(TestPlanPosilkow)
#include "tst_plan_posilkow.moc"
