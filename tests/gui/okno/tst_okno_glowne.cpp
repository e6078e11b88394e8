#include "dialogi/TFormInfo.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "edytor/EdytorPrzepisu.h"
#include "kontrolki/NazwyDostepnosci.h"
#include "okno/AkcjeGlowne.h"
#include "okno/TFormGlowny.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SesjaPrzepisu.h"
#include "przepisy/StraznikZmian.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/ModelUstawien.h"
#include "ustawienia/TKonfig.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <memory>

class TestOknoGlowne : public QObject {
    Q_OBJECT

private:
    template <typename T = QWidget> static T* Znajdz(QWidget* okno, const char* nazwa) {
        T* w = okno->findChild<T*>(QString::fromLatin1(nazwa));
        if (!w)
            qWarning("brak kontrolki %s", nazwa);
        return w;
    }

    static bool Widoczny(QWidget* okno, const char* nazwa) {
        QWidget* w = Znajdz(okno, nazwa);
        return w && w->isVisible();
    }

private Q_SLOTS:
    void PustaKsiazkaPoStarcie() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        TFormGlowny okno;
        QVERIFY(okno.Uruchomiony());
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));

        QCOMPARE(okno.windowTitle(), QStringLiteral("Tarvel Przepisy"));
        QCOMPARE(Znajdz<QLabel>(&okno, "LabelStatus")->text(),
                 QStringLiteral("Przepisów: 0 :: kategorii: 0"));
        QVERIFY(Widoczny(&okno, "pnlDrzewoInfo"));
        QVERIFY(!Widoczny(&okno, "pnlDrzewoPomoc"));
        QVERIFY(Znajdz<QLabel>(&okno, "LbDrzewoInfo")
                    ->text()
                    .startsWith(QStringLiteral("Brak przepisów w bazie.\nUtwórz nową kategorię")));
        QVERIFY(Widoczny(&okno, "pnlPrawyPuste"));
        QCOMPARE(Znajdz<QLabel>(&okno, "LbNicNieWybrano")->text(),
                 QStringLiteral("Nie wybrano żadnej kategorii ani przepisu."));
        for (const char* ukryty : {"pnlPrawyKategoria", "pnlPrawyPrzepis", "pnlPodglad", "Progres"})
            QVERIFY2(!Widoczny(&okno, ukryty), ukryty);
        for (const char* widoczny :
             {"pnlGora", "PanelLewy", "pnlToolbarLewy", "tbLewy", "PanelStatus", "splVDrzewo",
              "BtnPodlgad", "EditSzukaj", "BtnSzukaj", "BtnPokazWszystkie", "ChWNazwach",
              "ChWPrzepisach", "ChWSkladnikach", "ChWZrodlach", "BtnUstawienia", "BtnPomoc",
              "BtnAbout"})
            QVERIFY2(Widoczny(&okno, widoczny), widoczny);
        QCOMPARE(Znajdz(&okno, "pnlGora")->height(), 63);
        QCOMPARE(Znajdz(&okno, "PanelLewy")->width(), 305);
        QVERIFY(komunikaty.Pokazane.isEmpty());
        QVERIFY(!okno.UstawieniaModel().Wartosc().TylkoOdczyt);

        // The data root was laid out for a new user.
        const QString korzen = platforma.DaneUzytkownika + QStringLiteral("Tarvel Przepisy/");
        for (const char* folder : {"Przepisy", "Style", "Print"})
            QVERIFY2(QDir(korzen + QLatin1String(folder)).exists(), folder);
        QVERIFY(QFile::exists(korzen + QStringLiteral("Style/Podglad - Ksiazka.css")));
    }

    // A screen reader finds every control by words, never by a code name.
    void KazdaKontrolkaMaNazweDostepnosci() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        TFormGlowny okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        int kontrolek = 0;
        for (QWidget* w : okno.findChildren<QWidget*>()) {
            if (!JestKontrolka(w))
                continue;
            ++kontrolek;
            const QString nazwa = w->accessibleName();
            QVERIFY2(!nazwa.isEmpty(),
                     qPrintable(w->objectName() + QStringLiteral(" ") +
                                QString::fromLatin1(w->metaObject()->className())));
            QVERIFY2(!nazwa.startsWith(QStringLiteral("ac")), qPrintable(nazwa));
        }
        QVERIFY(kontrolek > 30);
        const QList<std::pair<const char*, QString>> oczekiwane = {
            {"Drzewo", QStringLiteral("Drzewo przepisów")},
            {"EditSzukaj", QStringLiteral("Szukaj w przepisach")},
            {"IlePorcji", QStringLiteral("Liczba porcji")},
            {"IleKalorii", QStringLiteral("Ilość kalorii")},
            {"Zrodlo", QStringLiteral("Źródło/autor")},
            {"Skladniki", QStringLiteral("Składniki")},
            {"Tresc", QStringLiteral("Przepis")},
            {"ChWZrodlach", QStringLiteral("w źródłach")},
            {"btnPomocZamknij", QStringLiteral("Zamknij")},
        };
        for (const auto& [obiekt, nazwa] : oczekiwane)
            QCOMPARE(Znajdz(&okno, obiekt)->accessibleName(), nazwa);
        // Toolbar buttons speak their action's words.
        for (QToolButton* b : okno.findChildren<QToolButton*>())
            if (b->defaultAction() &&
                b->defaultAction()->objectName() == QStringLiteral("acEksportujBiezacy"))
                QCOMPARE(b->accessibleName(), QStringLiteral("Zapisz jako HTML wybrany przepis"));
    }

    void AkcjeZPodpisamiIObrazkami() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        TFormGlowny okno;
        const struct {
            const char* nazwa;
            const char* podpis;
            const char* podpowiedz;
            int obrazek;
        } akcje[] = {
            {"acZmienNazwe", "Zmień nazwę", "Zmień nazwę", 14},
            {"acNowyPrzepis", "Utwórz nowy przepis", "Utwórz nowy przepis", 1},
            {"acUsunWybranyPrzepis", "Usuń wybrany przepis", "Usuń wybrany przepis", 11},
            {"acNowaKategoria", "Utwórz nową kategorię", "Utwórz nową kategorię", 9},
            {"acUsunWybranaKategorie", "Usuń wybraną kategorię (musi być pusta!)",
             "Usuń wybraną kategorię (musi być pusta!)", 10},
            {"acNowaKategoriaGlowna", "Utwórz nową kategorię główną",
             "Utwórz nową kategorię główną", 16},
            {"acPrzeniesPoziomWyzej", "Przenieś element poziom wyżej",
             "Przenieś element poziom wyżej", 15},
            {"acDrzewoRozwin", "Rozwiń całe drzewo", "Rozwiń całe drzewo", 5},
            {"acDrzewoZwin", "Zwiń całe drzewo", "Zwiń całe drzewo", 6},
            {"acDrukujWybrane", "Drukuj wybraną gałąź/przepis", "Drukuj wybraną gałąź/przepis", 3},
            {"acDrukujWszystkie", "Drukuj wszystkie przepisy", "Drukuj wszystkie przepisy", 4},
            {"acDrukujBiezacy", "Drukuj wybrany przepis", "Drukuj wybrany przepis", 4},
            {"acEksportujWybrane", "Zapisz jako HTML wybraną gałąź/przepis",
             "Zapisz jako HTML wybraną gałąź/przepis", 12},
            {"acEksportujWszystkie", "Zapisz jako HTML wszystkie przepisy",
             "Zapisz jako HTML wszystkie przepisy", 13},
            {"acEksportujBiezacy", "Zapisz jako HTML wybrany przepis",
             "Zapisz jako HTML wybrany przepis", 13},
            {"acDodajObrazek", "Dodaj obrazek", "Dodaj obrazek", 0},
            {"acUsunObrazek", "Usuń obrazek", "Usuń obrazek", 2},
            {"acAkceptujZmiany", "Zapisz zmiany", "Zapisz zmiany", 7},
            {"acAnulujZmiany", "Anuluj zmiany", "Anuluj zmiany", 8},
            {"acUstawObrazekJakoGlowny", "Ustaw jako obrazek główny",
             "Ustaw wybrany obrazek jako główny", 17},
            {"acWylaczObrazekGlowny", "Wyłącz obrazek główny", "Wyłącz obrazek główny", 18},
            {"acPokazPomoc", "Lista tagów w tekście", "Lista tagów w tekście", 19},
            {"acImportujPrzepisy", "Importuj przepisy…",
             "Importuj przepisy z plików (strony internetowe, JSON, MealMaster)", 20},
            {"acImportujZAdresu", "Importuj z adresu…", "Importuj przepis ze strony internetowej",
             21},
        };
        QCOMPARE(okno.Akcje().Wszystkie().size(), static_cast<qsizetype>(std::size(akcje)));
        for (const auto& a : akcje) {
            auto* akcja = okno.findChild<QAction*>(QString::fromLatin1(a.nazwa));
            QVERIFY2(akcja, a.nazwa);
            QCOMPARE(akcja->text(), QString::fromUtf8(a.podpis));
            QVERIFY2(akcja->toolTip().startsWith(QString::fromUtf8(a.podpowiedz)), a.nazwa);
            QCOMPARE(AkcjeGlowne::IndeksObrazka(akcja), a.obrazek);
            QVERIFY2(!akcja->icon().isNull(), a.nazwa);
        }
        // Each toolbar carries its actions as buttons.
        QCOMPARE(
            okno.findChild<QWidget*>(QStringLiteral("tbLewy"))->findChildren<QToolButton*>().size(),
            14);
        QCOMPARE(okno.findChild<QWidget*>(QStringLiteral("tbPrawy"))
                     ->findChildren<QToolButton*>()
                     .size(),
                 9);
    }

    void TrybTylkoDoOdczytu() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        // A dangling link under the first probe name makes the data root refuse new files,
        // as read-only media do, even for root.
        const QString korzen = platforma.DaneUzytkownika + QStringLiteral("Tarvel Przepisy/");
        QDir().mkpath(korzen);
        QVERIFY(QFile::link(platforma.Korzen() + QStringLiteral("nie-ma"),
                            korzen + QStringLiteral("chk0.tmp")));

        TFormGlowny okno;
        QVERIFY(okno.Uruchomiony());
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(okno.UstawieniaModel().Wartosc().TylkoOdczyt);
        QCOMPARE(komunikaty.Pokazane.size(), 1);
        QCOMPARE(komunikaty.Pokazane[0].Rodzaj, rkInfo);
        QCOMPARE(komunikaty.Pokazane[0].Tytul, QStringLiteral("Info"));
        QVERIFY(komunikaty.Pokazane[0].Tekst.contains(QStringLiteral("tylko do odczytu")));
        QCOMPARE(okno.windowTitle(), QStringLiteral("Tarvel Przepisy :: tylko do odczytu"));

        for (QAction* a : okno.Akcje().Edycyjne())
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(okno.Akcje().acDrzewoRozwin->isEnabled());
        QVERIFY(Znajdz<QPlainTextEdit>(&okno, "Skladniki")->isReadOnly());
        QVERIFY(Znajdz<QPlainTextEdit>(&okno, "Tresc")->isReadOnly());
        for (const char* pole : {"IlePorcji", "IleKalorii", "Zrodlo"})
            QVERIFY2(Znajdz<QLineEdit>(&okno, pole)->isReadOnly(), pole);
        QVERIFY(!Znajdz<QTreeView>(&okno, "Drzewo")->dragEnabled());

        // The modified flag never turns on, whatever the editor reports.
        QVERIFY(ZapiszPrzepis(QStringLiteral("Pomidorowa"), RecipeData()));
        okno.Edytor().OtworzPrzepis(QStringLiteral("Pomidorowa"));
        QCOMPARE(okno.Sesja().SciezkaPrzepisu(), QStringLiteral("Pomidorowa"));
        okno.Sesja().UstawZmieniony(true);
        QVERIFY(!okno.Sesja().Zmieniony());
        QVERIFY(!okno.Akcje().acAkceptujZmiany->isEnabled());

        // A later show repeats only the read-only rules, not the one-time set-up.
        QSignalSpy ustawienia(&okno.UstawieniaModel(), &ModelUstawien::Zmieniono);
        okno.Akcje().acNowyPrzepis->setEnabled(true);
        okno.hide();
        okno.show();
        QCOMPARE(ustawienia.count(), 0);
        QCOMPARE(komunikaty.Pokazane.size(), 1);
        QVERIFY(!okno.Akcje().acNowyPrzepis->isEnabled());
    }

    void FlagaZmianyWlaczaZapis() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        TFormGlowny okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QAction* zapisz = okno.Akcje().acAkceptujZmiany;
        QAction* anuluj = okno.Akcje().acAnulujZmiany;
        QVERIFY(!zapisz->isEnabled());
        okno.Sesja().UstawZmieniony(true); // no recipe in the editor: nothing to save
        QVERIFY(okno.Sesja().Zmieniony());
        QVERIFY(!zapisz->isEnabled() && !anuluj->isEnabled());
        QVERIFY(ZapiszPrzepis(QStringLiteral("Pomidorowa"), RecipeData()));
        okno.Edytor().OtworzPrzepis(QStringLiteral("Pomidorowa"));
        okno.Sesja().UstawZmieniony(true);
        QVERIFY(zapisz->isEnabled() && anuluj->isEnabled());
        okno.Sesja().UstawZmieniony(false);
        QVERIFY(!okno.Sesja().Zmieniony());
        QVERIFY(!zapisz->isEnabled() && !anuluj->isEnabled());
    }

    void BrakWynikowWyszukiwania() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        TFormGlowny okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        okno.Drzewo().PokazDrzewo(DrzewoPrzepisow(), QStringLiteral("pierogi"), true);
        QCOMPARE(Znajdz<QLabel>(&okno, "LbDrzewoInfo")->text(),
                 QStringLiteral("Szukano frazy: \npierogi\n\nBrak wyników wyszukiwania"));
        QVERIFY(Widoczny(&okno, "pnlDrzewoInfo"));

        // With something in the tree the info panel gives way to the tree.
        okno.Drzewo().Model().Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Zupy"),
                                    WezelKategoria);
        QVERIFY(!Widoczny(&okno, "pnlDrzewoInfo"));
        QCOMPARE(Znajdz<QLabel>(&okno, "LabelStatus")->text(),
                 QStringLiteral("Przepisów: 0 :: kategorii: 1"));
    }

    void PrawyKlikNaInfoOtwieraMenu() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        TFormGlowny okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        auto* menu = Znajdz<QMenu>(&okno, "PopupDrzewo");
        auto* info = Znajdz<QLabel>(&okno, "LbDrzewoInfo");
        QTest::mouseClick(info, Qt::LeftButton);
        QVERIFY(!menu->isVisible());
        QTest::mouseClick(info, Qt::RightButton);
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(menu->actions().contains(okno.Akcje().acNowyPrzepis));
        menu->close();
    }

    void ProporcjeLewejKolumny() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        TFormGlowny okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QWidget* lewy = Znajdz(&okno, "PanelLewy");
        QCOMPARE(lewy->width(), 305);
        okno.resize(1200, 597);
        QTRY_COMPARE(lewy->width(), 386); // 305 / 949 of 1200, rounded
        okno.resize(949, 597);
        QTRY_COMPARE(lewy->width(), 305);

        // Dragging the splitter sets a new share that later resizes keep.
        auto* podzial = Znajdz<QSplitter>(&okno, "splVDrzewo");
        podzial->setSizes({400, 949 - 400 - 6});
        Q_EMIT podzial->splitterMoved(400, 1);
        okno.resize(1898, 597);
        QTRY_COMPARE(lewy->width(), 800);
    }

    void PrzyciskOProgramiePokazujeOkno() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        TFormGlowny okno;
        TFormInfo formInfo(&okno);
        okno.UstawDialogi(nullptr, &formInfo);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QString pokazany;
        QTimer::singleShot(0, [&] {
            if (QWidget* modalne = QApplication::activeModalWidget()) {
                pokazany = modalne->objectName();
                modalne->close();
            }
        });
        QTest::mouseClick(Znajdz<QToolButton>(&okno, "BtnAbout"), Qt::LeftButton);
        QCOMPARE(pokazany, formInfo.objectName());
        QVERIFY(!pokazany.isEmpty());
    }

    void BrakZapisywalnegoFolderuWydrukuKonczyProgram() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        platforma.Zapisz(QStringLiteral("plik"), "x");
        platforma.Zapisz(QStringLiteral("dane/Tarvel Przepisy/Print"), "plik zamiast folderu");
        platforma.Tymczasowy = platforma.Korzen() + QStringLiteral("plik/");
        TFormGlowny okno;
        QVERIFY(!okno.Uruchomiony());
        QCOMPARE(komunikaty.Pokazane.size(), 1);
        QCOMPARE(komunikaty.Pokazane[0].Rodzaj, rkBlad);
        QVERIFY(komunikaty.Pokazane[0].Tekst.contains(platforma.Tymczasowy));
    }
};

QTEST_MAIN(TestOknoGlowne)
#include "tst_okno_glowne.moc"
