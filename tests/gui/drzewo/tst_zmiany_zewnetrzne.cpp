/*
 * Checks how the running program copes when recipe files are written or deleted behind its back. A
 * test opens its own window, selects a recipe, changes files directly on disk and then polls the
 * tree, the editor and the status line until the watcher's news has arrived. Unedited recipes
 * simply follow the disk, while edited ones are kept and lead to a bar or a question. Two tests
 * act without waiting for the watcher, so the save or delete command itself has to notice the
 * change. Replies to message boxes are queued before the action that asks, and the recorded
 * messages are counted afterwards.
 */
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "drzewo/WidokDrzewa.h"
#include "okno/AkcjeGlowne.h"
#include "okno/TFormGlowny.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SesjaPrzepisu.h"
#include "ustawienia/FolderyDanych.h"

#include "KomunikatyTestowe.h"
#include "OknoTestowe.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// Only the ingredients differ from one test recipe to another, so that field alone tells which
// version of a file is being looked at.
RecipeData Przepis(const char* skladniki) {
    RecipeData d;
    d.Skladniki = QString::fromUtf8(skladniki);
    d.Tresc = QStringLiteral("Gotować.");
    d.GlownyId = -2;
    return d;
}

// Another program's write: a whole new file put in place, as sync tools do.
void ZapiszNaZewnatrz(const QString& klucz, const char* skladniki) {
    // Writes past the session and the window, so the program can learn of it only from the disk. A
    // QVERIFY that fails here returns from this helper alone: the failure is recorded, but the
    // calling test runs on.
    QVERIFY(ZapiszPlikPrzepisu(SciezkaPlikuPrzepisu(klucz, KsiazkaOkna().przepisy), Przepis(skladniki)).Udany());
}

} // namespace

// Changes other programs make in the cookbook, seen through the real window with its real
// watcher on a temporary cookbook: Zupy/{Barszcz, Pomidorowa, Rosół}, Ciasta/{Placek}.
class TestZmianyZewnetrzne : public QObject {
    Q_OBJECT

private:
    // The helpers read the live window or the disk on every call and keep nothing, which is what
    // lets the QTRY macros poll them.
    struct Okno : OknoNaKsiazce {
        Okno() : OknoNaKsiazce(Pliki()) {}
        // Static, because it is called while the base class is still being built. The ingredients
        // of a recipe are its own key, so "Zupy/Rosół" in the editor proves that this very recipe
        // was loaded.
        static std::vector<std::pair<QString, QByteArray>> Pliki() {
            std::vector<std::pair<QString, QByteArray>> pliki;
            for (const char* k : {"Zupy/Barszcz", "Zupy/Pomidorowa", "Zupy/Rosół", "Ciasta/Placek"})
                pliki.emplace_back(QString::fromUtf8(k) + QStringLiteral(".txt"),
                                   TrescPlikuPrzepisu(Przepis(k)));
            return pliki;
        }
        const DrzewoPrzepisow& D() const { return okno->Drzewo().Drzewo(); }
        // Gives -1 for a path not in the tree, so tests wait for ">= 0" when a recipe should
        // appear and for -1 when it should go. Categories are found only when WezelKategoria is
        // passed. Ask again after a refresh instead of keeping the number.
        int Wezel(const QString& sciezka, int rodzaj = WezelPrzepis) const {
            return D().ZnajdzSciezke(sciezka, rodzaj);
        }
        // A click on the row.
        void Wybierz(const QString& sciezka) const {
            // The whole change of selection happens inside this call, with the questions about
            // unsaved edits, so their replies must be queued beforehand.
            okno->Drzewo().Widok().selectionModel()->setCurrentIndex(
                okno->Drzewo().Model().Indeks(Wezel(sciezka)), QItemSelectionModel::ClearAndSelect);
        }
        // Empty when nothing is selected, so a lost selection fails the comparison instead of
        // looking up a negative node.
        QString Wybrany() const {
            const int w = okno->Drzewo().Wybrany();
            return w < 0 ? QString() : D().SciezkaWezla(w, QDir::separator());
        }
        QString Status() const { return Znajdz<QLabel>("LabelStatus")->text(); }
        QPlainTextEdit* Skladniki() const { return Znajdz<QPlainTextEdit>("Skladniki"); }
        bool PasekWidoczny() const { return Znajdz("PasekZmianZewnetrznych")->isVisible(); }
        // Reads the file afresh, past the editor and the session, to tell what was really written.
        QString NaDysku(const QString& klucz) const {
            return WczytajPrzepis(klucz, false, KsiazkaOkna().przepisy).Dane.Skladniki;
        }
    };

private Q_SLOTS:
    // One window goes through all the steps, so the counts build on each other: 4 recipes, 6 with
    // Żurek and Kisiel, still 6 once Budyń has come and Pomidorowa has gone, then 3 without Żurek,
    // Rosół and Placek.
    void PrzepisyDodaneIUsunietePoza() {
        Okno o;
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 4, kategorii: 2"));
        // Opened first, because a tree rebuilt from scratch would come back with the branch closed
        // and the later check would catch it.
        o.okno->Drzewo().Widok().expand(o.okno->Drzewo().Model().Indeks(o.Wezel(QStringLiteral("Zupy"), WezelKategoria)));
        o.Wybierz(QStringLiteral("Zupy/Pomidorowa"));
        QCOMPARE(o.Skladniki()->toPlainText(), QStringLiteral("Zupy/Pomidorowa"));

        // A new recipe and a new category with a recipe in it.
        ZapiszNaZewnatrz(QStringLiteral("Zupy/Żurek"), "zakwas");
        QVERIFY(QDir(KsiazkaOkna().przepisy).mkpath(QStringLiteral("Desery")));
        ZapiszNaZewnatrz(QStringLiteral("Desery/Kisiel"), "skrobia");
        QTRY_VERIFY_WITH_TIMEOUT(o.Wezel(QStringLiteral("Desery/Kisiel")) >= 0, 3000);
        // The two folders may be reported at different moments, so each new recipe has its own
        // wait, and the counts are compared only after both.
        QTRY_VERIFY(o.Wezel(QStringLiteral("Zupy/Żurek")) >= 0);
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 6, kategorii: 3"));
        // The selection, the open branch and the editor stay as they were.
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/Pomidorowa"));
        QVERIFY(o.okno->Drzewo().Widok().isExpanded(
            o.okno->Drzewo().Model().Indeks(o.Wezel(QStringLiteral("Zupy"), WezelKategoria))));
        // In the tree's order among its siblings.
        const int zupy = o.Wezel(QStringLiteral("Zupy"), WezelKategoria);
        // Ż sorts after B, P and R, so the newcomer has to be the last child of Zupy.
        QCOMPARE(o.D().Tekst(o.D().Dzieci(zupy).back()), QStringLiteral("Żurek"));
        // A category made outside is watched as well.
        ZapiszNaZewnatrz(QStringLiteral("Desery/Budyń"), "mleko");
        // Kisiel may have been found when the new folder was first read; a second file written
        // later shows that the folder itself is being watched.
        QTRY_VERIFY_WITH_TIMEOUT(o.Wezel(QStringLiteral("Desery/Budyń")) >= 0, 3000);

        // The open recipe deleted outside (unedited): its row goes, the next one is selected
        // and shown.
        QVERIFY(QFile::remove(SciezkaPlikuPrzepisu(QStringLiteral("Zupy/Pomidorowa"), KsiazkaOkna().przepisy)));
        QTRY_COMPARE_WITH_TIMEOUT(o.Wezel(QStringLiteral("Zupy/Pomidorowa")), -1, 3000);
        // Compared without waiting: by the time the row is gone the selection must have moved. The
        // order was Barszcz, Pomidorowa, Rosół, Żurek, so Rosół is next.
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/Rosół"));
        QCOMPARE(o.Skladniki()->toPlainText(), QStringLiteral("Zupy/Rosół"));
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 6, kategorii: 3"));

        // The last one in its category: the one before it.
        QVERIFY(QFile::remove(SciezkaPlikuPrzepisu(QStringLiteral("Zupy/Żurek"), KsiazkaOkna().przepisy)));
        // Żurek goes first, so Rosół has no sibling after it and the selection must fall back to
        // Barszcz.
        QVERIFY(QFile::remove(SciezkaPlikuPrzepisu(QStringLiteral("Zupy/Rosół"), KsiazkaOkna().przepisy)));
        QTRY_COMPARE_WITH_TIMEOUT(o.Wezel(QStringLiteral("Zupy/Rosół")), -1, 3000);
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/Barszcz"));
        // A whole category removed: its parent (the top level) is the nearest that stays.
        o.Wybierz(QStringLiteral("Ciasta/Placek"));
        QVERIFY(QDir(KsiazkaOkna().przepisy + QStringLiteral("Ciasta")).removeRecursively());
        QTRY_COMPARE_WITH_TIMEOUT(o.Wezel(QStringLiteral("Ciasta"), WezelKategoria), -1, 3000);
        // Either remaining category is accepted; what matters is that the selection lands on a
        // top-level one.
        QVERIFY(o.Wybrany() == QStringLiteral("Desery") || o.Wybrany() == QStringLiteral("Zupy"));
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 3, kategorii: 2"));
        // Nothing was edited, so none of these changes may raise a message.
        QVERIFY(o.komunikaty.Pokazane.isEmpty());
    }

    void OtwartyPrzepisWczytanyPonownie() {
        Okno o;
        o.Wybierz(QStringLiteral("Zupy/Rosół"));
        ZapiszNaZewnatrz(QStringLiteral("Zupy/Rosół"), "kura, seler");
        QTRY_COMPARE_WITH_TIMEOUT(o.Skladniki()->toPlainText(), QStringLiteral("kura, seler"), 3000);
        QVERIFY(o.Status().contains(QStringLiteral("wczytano go ponownie")));
        // Filling the editor with the new text must not count as an edit by the user.
        QVERIFY(!o.okno->Sesja().Zmieniony());
        QVERIFY(!o.PasekWidoczny());
        QVERIFY(o.komunikaty.Pokazane.isEmpty());
    }

    // The edits survive each of the bar's three ways; only an answered question drops them.
    void ZmienionyPrzepisZEdycjamiPokazujePasek() {
        // Each row gives a button, the queued replies, then the expected editor text, file text
        // and selection. A refused reload changes nothing, an accepted one drops the edits,
        // keeping mine overwrites the file at the next save, and a copy leaves the outside version
        // under the old name.
        const struct {
            const char* przycisk;
            QList<int> odpowiedzi;
            const char* wEdytorze;
            const char* naDysku;
            const char* wybrany;
        } przypadki[] = {
            {"btnWczytajZDysku", {mrNo}, "kura, marchew", "kura, seler", "Zupy/Rosół"},
            {"btnWczytajZDysku", {mrYes}, "kura, seler", "kura, seler", "Zupy/Rosół"},
            {"btnZachowajMoje", {mrYes}, "kura, marchew", "kura, marchew", "Zupy/Rosół"},
            {"btnZapiszKopie", {}, "kura, marchew", "kura, seler", "Zupy/Rosół (kopia)"},
        };
        for (const auto& p : przypadki) {
            // A new window and cookbook for each row, since the rows change the files and the
            // selection.
            Okno o;
            o.Wybierz(QStringLiteral("Zupy/Rosół"));
            o.Skladniki()->setPlainText(QStringLiteral("kura, marchew"));
            // The edit must be registered before the outside write; without it the recipe would be
            // reloaded silently and no bar would show.
            QVERIFY(o.okno->Sesja().Zmieniony());
            ZapiszNaZewnatrz(QStringLiteral("Zupy/Rosół"), "kura, seler");
            QTRY_VERIFY_WITH_TIMEOUT(o.PasekWidoczny(), 3000);
            QCOMPARE(o.Znajdz<QLabel>("lbZmianaZewnetrzna")->text(),
                     QStringLiteral("Przepis został zmieniony poza programem"));
            // Showing the bar alone must leave the typed text untouched.
            QCOMPARE(o.Skladniki()->toPlainText(), QStringLiteral("kura, marchew"));
            for (const char* b : {"btnWczytajZDysku", "btnZachowajMoje", "btnZapiszKopie"})
                QVERIFY2(!o.Znajdz(b)->accessibleName().isEmpty(), b);

            o.komunikaty.Odpowiedzi = p.odpowiedzi;
            o.Znajdz<QPushButton>(p.przycisk)->click();
            // "Zachowaj moje" and "Wczytaj z dysku" ask first.
            QCOMPARE(o.komunikaty.Pokazane.size(), p.odpowiedzi.size());
            // The save follows the button separately. The second count of messages shows that the
            // save does not repeat a question already answered.
            if (std::string(p.przycisk) == "btnZachowajMoje")
                o.okno->Akcje().acAkceptujZmiany->trigger();
            QCOMPARE(o.komunikaty.Pokazane.size(), p.odpowiedzi.size());
            QTRY_COMPARE(o.Wybrany(), QString::fromUtf8(p.wybrany));
            QCOMPARE(o.Skladniki()->toPlainText(), QString::fromUtf8(p.wEdytorze));
            QCOMPARE(o.NaDysku(QStringLiteral("Zupy/Rosół")), QString::fromUtf8(p.naDysku));
            // True only for the row answered with No; in the others the conflict is settled and
            // the bar goes.
            QCOMPARE(o.PasekWidoczny(), p.odpowiedzi == QList<int>{mrNo});
            if (std::string(p.przycisk) == "btnZapiszKopie") {
                QCOMPARE(o.NaDysku(QStringLiteral("Zupy/Rosół (kopia)")), QStringLiteral("kura, marchew"));
                QVERIFY(!o.okno->Sesja().Zmieniony());
            }
        }
    }

    // The command follows the outside write with no wait in between, so the comparison with the
    // disk has to happen in the save.
    void ZapisPoZmianieNaZewnatrzPyta() {
        Okno o;
        o.Wybierz(QStringLiteral("Zupy/Rosół"));
        o.Skladniki()->setPlainText(QStringLiteral("kura, marchew"));
        // Saved before the watcher had a chance to tell: the save itself compares.
        ZapiszNaZewnatrz(QStringLiteral("Zupy/Rosół"), "kura, seler");
        o.komunikaty.Odpowiedzi = {mrCancel};
        o.okno->Akcje().acAkceptujZmiany->trigger();
        QCOMPARE(o.komunikaty.Pokazane.size(), 1);
        // This reference is good only until another message is recorded, so everything is read
        // from it before the next action.
        const OpisKomunikatu& pytanie = o.komunikaty.Pokazane.front();
        QVERIFY2(pytanie.Tekst.contains(QStringLiteral("zmieniony poza programem")), qPrintable(pytanie.Tekst));
        QStringList podpisy;
        for (const auto& b : pytanie.Przyciski)
            podpisy.append(b.Podpis);
        QCOMPARE(podpisy, (QStringList{QStringLiteral("Wczytaj z dysku"), QStringLiteral("Zachowaj moje"),
                                       QStringLiteral("Zapisz jako kopię"), QStringLiteral("Anuluj")}));
        QCOMPARE(o.NaDysku(QStringLiteral("Zupy/Rosół")), QStringLiteral("kura, seler"));
        QVERIFY(o.okno->Sesja().Zmieniony());
        QCOMPARE(o.Skladniki()->toPlainText(), QStringLiteral("kura, marchew"));

        // Leaving the recipe: "save?" yes, then the same question; "Zachowaj moje" writes.
        o.komunikaty.Odpowiedzi = {mrYes, mrYes};
        o.Wybierz(QStringLiteral("Zupy/Barszcz"));
        QCOMPARE(o.komunikaty.Pokazane.size(), 3);
        QCOMPARE(o.NaDysku(QStringLiteral("Zupy/Rosół")), QStringLiteral("kura, marchew"));
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/Barszcz"));
    }

    void UsunietyPrzepisZEdycjamiZostaje() {
        Okno o;
        o.Wybierz(QStringLiteral("Zupy/Rosół"));
        o.Skladniki()->setPlainText(QStringLiteral("kura, marchew"));
        QVERIFY(QDir(KsiazkaOkna().przepisy + QStringLiteral("Zupy")).removeRecursively());
        QTRY_VERIFY_WITH_TIMEOUT(o.PasekWidoczny(), 3000);
        QCOMPARE(o.Znajdz<QLabel>("lbZmianaZewnetrzna")->text(),
                 QStringLiteral("Przepis został usunięty poza programem"));
        // The file is gone, so there is nothing to load.
        QVERIFY(!o.Znajdz("btnWczytajZDysku")->isVisible());
        // Its row stays while the edits wait; the other recipes of the folder go.
        QTRY_COMPARE_WITH_TIMEOUT(o.Wezel(QStringLiteral("Zupy/Barszcz")), -1, 3000);
        // Checked after Barszcz has vanished, so the refresh of the tree has already run and
        // spared this row.
        QVERIFY(o.Wezel(QStringLiteral("Zupy/Rosół")) >= 0);
        QCOMPARE(o.Wybrany(), QStringLiteral("Zupy/Rosół"));
        // Saved to the old place after the question: the folder is made again.
        o.komunikaty.Odpowiedzi = {mrYes};
        o.okno->Akcje().acAkceptujZmiany->trigger();
        QCOMPARE(o.komunikaty.Pokazane.size(), 1);
        QVERIFY(o.komunikaty.Pokazane.front().Tekst.contains(QStringLiteral("usunięty")));
        QCOMPARE(o.NaDysku(QStringLiteral("Zupy/Rosół")), QStringLiteral("kura, marchew"));
        QVERIFY(!o.okno->Sesja().Zmieniony());
    }

    void PolecenieNaWezleUsunietymPoza() {
        Okno o;
        o.Wybierz(QStringLiteral("Ciasta/Placek"));
        o.komunikaty.Odpowiedzi = {mrYes};
        // Gone before the watcher told the tree.
        QVERIFY(QFile::remove(SciezkaPlikuPrzepisu(QStringLiteral("Ciasta/Placek"), KsiazkaOkna().przepisy)));
        o.okno->Akcje().acUsunWybranyPrzepis->trigger();
        // The single message is the notice that the recipe is gone, so the usual question before
        // deleting was not put.
        QCOMPARE(o.komunikaty.Pokazane.size(), 1);
        QCOMPARE(o.komunikaty.Pokazane.front().Tekst,
                 QStringLiteral("Przepis „Placek” nie istnieje już na dysku"));
        // Its branch is read again at once.
        QCOMPARE(o.Wezel(QStringLiteral("Ciasta/Placek")), -1);
        QCOMPARE(o.Status(), QStringLiteral("Przepisów: 3, kategorii: 2"));
    }

    void PlikKonfliktuZZnakiem() {
        Okno o;
        // The key keeps the raw file name. The note about the conflict is added only to the text
        // the model displays, so lookups by path go on working.
        const QString konflikt = QStringLiteral("Zupy/Rosół.sync-conflict-20240101-101010-ABCDEFG");
        ZapiszNaZewnatrz(konflikt, "kura, pieprz");
        QTRY_VERIFY_WITH_TIMEOUT(o.Wezel(konflikt) >= 0, 3000);
        const QModelIndex i = o.okno->Drzewo().Model().Indeks(o.Wezel(konflikt));
        QCOMPARE(i.data().toString(),
                 QStringLiteral("Rosół.sync-conflict-20240101-101010-ABCDEFG (konflikt synchronizacji)"));
        // It opens as any recipe, to be merged by hand.
        o.Wybierz(konflikt);
        QCOMPARE(o.Skladniki()->toPlainText(), QStringLiteral("kura, pieprz"));
        QVERIFY(!o.Skladniki()->isReadOnly());
    }
};

// Supplies main() with a QApplication and runs the private slots as tests. The .moc file is
// included below because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestZmianyZewnetrzne)
#include "tst_zmiany_zewnetrzne.moc"
