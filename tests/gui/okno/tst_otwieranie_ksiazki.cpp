#include "OknoTestowe.h"
#include "PlikiTestowe.h"

#include "okno/AkcjeGlowne.h"
#include "okno/PamiecWyszukiwania.h"
#include "okno/WyborKsiazki.h"
#include "okno/Wyszukiwanie.h"
#include "edytor/EdytorPrzepisu.h"
#include "drzewo/KontrolerDrzewa.h"
#include "pamiec/PamiecSzukania.h"
#include "przepisy/SesjaPrzepisu.h"
#include "ustawienia/OtwartaKsiazka.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// Answers the folder question as the test says, and remembers where it was asked to start.
class WyborTestowy : public WyborKsiazki {
public:
    explicit WyborTestowy(QString& odpowiedz, QString& poczatkowy)
        : odpowiedz_(odpowiedz), poczatkowy_(poczatkowy) {}
    QString Wybierz(QWidget*, const QString& poczatkowy) override {
        poczatkowy_ = poczatkowy;
        return odpowiedz_;
    }

private:
    QString& odpowiedz_;
    QString& poczatkowy_;
};

QString Folder(const OknoNaKsiazce& o, const char* nazwa) {
    return OtwartaKsiazka::Nazwa(o.platforma.Korzen() + QString::fromLatin1(nazwa));
}

QString Dane(const OknoNaKsiazce& o) {
    return OtwartaKsiazka::Nazwa(o.okno->BiezacaKsiazka().dane);
}

const QString Pytanie = QString::fromUtf16(u"Przepis został zmieniony. Czy chcesz zapisać zmiany?");

} // namespace

class TestOtwieranieKsiazki : public QObject {
    Q_OBJECT

private:
    // Cookbook A (one soup) opened as by "--dane A"; cookbook B (the search book) beside it.
    struct Okno : OknoNaKsiazce {
        Okno()
            : OknoNaKsiazce({{QStringLiteral("Zupy/Barszcz.txt"),
                              PrzepisTestowy(u"buraki", u"Gotować.")}},
                            QStringLiteral("A")) {
            for (const auto& [klucz, tresc] : KsiazkaDoSzukania())
                platforma.Zapisz(QStringLiteral("B/Przepisy/") + klucz, tresc);
            okno->UstawWyborKsiazki(std::make_unique<WyborTestowy>(odpowiedz, poczatkowy));
        }
        QAction* Otworz() const { return okno->Akcje().acOtworzKsiazke; }
        void Edytuj(const QString& klucz, const QString& tresc) const {
            okno->Edytor().OtworzPrzepis(QDir::toNativeSeparators(klucz));
            Znajdz<QPlainTextEdit>("Tresc")->setPlainText(tresc);
        }
        QString odpowiedz;
        QString poczatkowy;
    };

private Q_SLOTS:
    // The action and its drop-down as a person finds them on the tree's toolbar.
    void AkcjaNaPasku() {
        Okno o;
        QVERIFY(o.Wystawione);
        QAction* a = o.Otworz();
        QCOMPARE(a->objectName(), QStringLiteral("acOtworzKsiazke"));
        QCOMPARE(a->text(), QString::fromUtf16(u"Otwórz książkę kucharską…"));
        QCOMPARE(a->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QVERIFY(a->isEnabled());
        // No other action of the window takes the key.
        for (QAction* inna : o.okno->findChildren<QAction*>())
            if (inna != a)
                QVERIFY2(inna->shortcut() != a->shortcut(), qPrintable(inna->objectName()));
        auto* przycisk = o.Znajdz<QToolButton>("btnacOtworzKsiazke");
        QVERIFY(przycisk);
        QVERIFY(przycisk->isVisible());
        QCOMPARE(przycisk->accessibleName(), QString::fromUtf16(u"Otwórz książkę kucharską…"));
        QCOMPARE(przycisk->popupMode(), QToolButton::MenuButtonPopup);
        QMenu* menu = a->menu();
        QVERIFY(menu);
        QCOMPARE(menu->accessibleName(), QString::fromUtf16(u"Ostatnio otwierane książki kucharskie"));
        // The open cookbook heads the list, not to be opened again.
        auto* pierwsza = menu->findChild<QAction*>(QStringLiteral("acOstatniaKsiazka1"));
        QVERIFY(pierwsza);
        QVERIFY(pierwsza->text().startsWith(Folder(o, "A")));
        QVERIFY(!pierwsza->isEnabled());
    }

    // "--dane A" shows A; B opened from the toolbar shows B, its search answered from B's
    // cache; edits in A are asked about first, "Anuluj" keeping A with them.
    void OtwarcieDrugiejKsiazki() {
        Okno o;
        QVERIFY(o.Wystawione);
        QCOMPARE(Dane(o), Folder(o, "A"));
        QCOMPARE(ObrazDrzewa(o.Drzewo()), QStringLiteral("Zupy/\n  Barszcz\n"));

        o.Edytuj(QStringLiteral("Zupy/Barszcz"), QStringLiteral("Z chrzanem."));
        QVERIFY(o.okno->Sesja().Zmieniony());
        o.odpowiedz = Folder(o, "B");
        o.komunikaty.Odpowiedzi = {mrCancel};
        o.Otworz()->trigger();
        QCOMPARE(o.poczatkowy, o.okno->BiezacaKsiazka().dane);
        QCOMPARE(o.komunikaty.Pokazane.size(), 1);
        QCOMPARE(o.komunikaty.Pokazane[0].Tekst, Pytanie);
        QCOMPARE(Dane(o), Folder(o, "A"));
        QCOMPARE(ObrazDrzewa(o.Drzewo()), QStringLiteral("Zupy/\n  Barszcz\n"));
        QVERIFY(o.okno->Sesja().Zmieniony());
        QCOMPARE(o.Znajdz<QPlainTextEdit>("Tresc")->toPlainText(), QStringLiteral("Z chrzanem."));

        // "Nie": the edits are dropped and B opens.
        o.komunikaty.Pokazane.clear();
        o.komunikaty.Odpowiedzi = {mrNo};
        o.Otworz()->trigger();
        QCOMPARE(o.komunikaty.Pokazane.size(), 1);
        QCOMPARE(o.komunikaty.Pokazane[0].Tekst, Pytanie);
        QCOMPARE(Dane(o), Folder(o, "B"));
        QCOMPARE(ObrazDrzewa(o.Drzewo()), ObrazKsiazkiDoSzukania());
        QVERIFY(!o.okno->Sesja().Zmieniony());
        QVERIFY(!CzytajPlik(o.platforma.Korzen() + QStringLiteral("A/Przepisy/Zupy/Barszcz.txt"))
                     .contains("chrzanem"));
        QCOMPARE(o.okno->Ksiazki().Ostatnie(), (QStringList{Folder(o, "B"), Folder(o, "A")}));

        // The search reads B, from B's own cache once it is built.
        PamiecWyszukiwania& pamiec = o.Znajdz<Wyszukiwanie>("Wyszukiwanie")->Pamiec();
        QTRY_VERIFY_WITH_TIMEOUT(pamiec.Gotowa(), 20000);
        QVERIFY(QFileInfo::exists(PamiecSzukania::PlikDlaFolderu(o.okno->BiezacaKsiazka().dane)));
        const int zPamieci = pamiec.SprawdzajacychWszystko() + pamiec.ZOznaczen();
        o.Znajdz<QLineEdit>("EditSzukaj")->setText(QStringLiteral("pstrąg"));
        QTest::mouseClick(o.Znajdz<QPushButton>("BtnSzukaj"), Qt::LeftButton);
        QTRY_COMPARE(ObrazDrzewa(o.Drzewo()),
                     QString::fromUtf16(u"Ryby/+\n  Wędzone/+\n    Pstrąg\n"));
        QCOMPARE(pamiec.SprawdzajacychWszystko() + pamiec.ZOznaczen(), zPamieci + 1);
    }

    // "Tak" saves the edits into the cookbook they belong to before the other one opens;
    // A comes back from the drop-down.
    void ZapisPrzedOtwarciemIPowrotZListy() {
        Okno o;
        QVERIFY(o.Wystawione);
        o.odpowiedz = Folder(o, "B");
        o.Otworz()->trigger();
        QCOMPARE(Dane(o), Folder(o, "B"));
        QVERIFY(o.komunikaty.Pokazane.isEmpty());

        o.Edytuj(QStringLiteral("Zupy/Barszcz"), QStringLiteral("Z koprem."));
        o.komunikaty.Odpowiedzi = {mrYes};
        QAction* doA = o.Otworz()->menu()->findChild<QAction*>(QStringLiteral("acOstatniaKsiazka2"));
        QVERIFY(doA);
        QCOMPARE(doA->text(), Folder(o, "A"));
        doA->trigger();
        QTRY_COMPARE(Dane(o), Folder(o, "A"));
        QCOMPARE(o.komunikaty.Pokazane.size(), 1);
        QCOMPARE(o.komunikaty.Pokazane[0].Tekst, Pytanie);
        QCOMPARE(ObrazDrzewa(o.Drzewo()), QStringLiteral("Zupy/\n  Barszcz\n"));
        QVERIFY(CzytajPlik(o.platforma.Korzen() + QStringLiteral("B/Przepisy/Zupy/Barszcz.txt"))
                    .contains("Z koprem."));
        QVERIFY(!CzytajPlik(o.platforma.Korzen() + QStringLiteral("A/Przepisy/Zupy/Barszcz.txt"))
                     .contains("Z koprem."));
        QCOMPARE(o.okno->Ksiazki().Ostatnie(), (QStringList{Folder(o, "A"), Folder(o, "B")}));
    }

    // A folder that is not there is named in an error and the open cookbook stays, as does a
    // file given for a folder.
    void BrakujacyFolderZostawiaKsiazke() {
        Okno o;
        QVERIFY(o.Wystawione);
        o.platforma.Zapisz(QStringLiteral("plik"), "x");
        for (const char* zly : {"nie ma", "plik"}) {
            o.komunikaty.Pokazane.clear();
            o.odpowiedz = Folder(o, zly);
            o.Otworz()->trigger();
            QCOMPARE(o.komunikaty.Pokazane.size(), 1);
            QCOMPARE(o.komunikaty.Pokazane[0].Rodzaj, rkBlad);
            QVERIFY2(o.komunikaty.Pokazane[0].Tekst.contains(Folder(o, zly)),
                     qPrintable(o.komunikaty.Pokazane[0].Tekst));
            QCOMPARE(Dane(o), Folder(o, "A"));
            QCOMPARE(ObrazDrzewa(o.Drzewo()), QStringLiteral("Zupy/\n  Barszcz\n"));
            QCOMPARE(o.okno->Ksiazki().Ostatnie(), QStringList{Folder(o, "A")});
        }
        // Giving up the folder question changes nothing and asks nothing.
        o.komunikaty.Pokazane.clear();
        o.odpowiedz.clear();
        o.Otworz()->trigger();
        QVERIFY(o.komunikaty.Pokazane.isEmpty());
        QCOMPARE(Dane(o), Folder(o, "A"));
    }
};

QTEST_MAIN(TestOtwieranieKsiazki)
#include "tst_otwieranie_ksiazki.moc"
