#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "drzewo/WidokDrzewa.h"
#include "obserwacja/ObserwatorKsiazki.h"
#include "okno/PamiecWyszukiwania.h"
#include "okno/TFormGlowny.h"
#include "okno/Wyszukiwanie.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SesjaPrzepisu.h"
#include "ustawienia/FolderyDanych.h"

#include "KomunikatyTestowe.h"
#include "OknoTestowe.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>

class TestPisanieSzukania : public QObject {
    Q_OBJECT

private:
    struct Okno : OknoNaKsiazce {
        Okno() : OknoNaKsiazce(KsiazkaDoSzukania()) {}
        Wyszukiwanie& Szukanie() const { return *Znajdz<Wyszukiwanie>("Wyszukiwanie"); }
        void Wpisz(const QString& fraza) const {
            QLineEdit* pole = Znajdz<QLineEdit>("EditSzukaj");
            pole->selectAll();
            // Typed a character at a time, Polish letters too (keyClicks knows only ASCII);
            // the first replaces what the field held.
            for (const QChar z : fraza) {
                QKeyEvent wcisniety(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(z));
                QApplication::sendEvent(pole, &wcisniety);
            }
        }
        // Rewrites a recipe outside the program keeping its size and modification time.
        static void ZmienZZewnatrz(const QString& sciezka, const QByteArray& tresc) {
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(sciezka).constData(), &st), 0);
            QCOMPARE(static_cast<qint64>(st.st_size), static_cast<qint64>(tresc.size()));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            QFile f(sciezka);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(tresc);
            f.close();
            const timespec czasy[2] = {st.st_atim, st.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(sciezka).constData(), czasy, 0), 0);
        }
    };

private Q_SLOTS:
    // A pause after the last key searches the phrase typed; no Enter is needed, and the
    // keys before the pause search nothing.
    void PisanieSzukaBezEnter() {
        Okno o;
        QVERIFY(o.Wystawione);
        QCOMPARE(ObrazDrzewa(o.Drzewo()), ObrazKsiazkiDoSzukania());
        QStringList zapytane;
        o.Szukanie().UstawFunkcjeSzukania(
            [&zapytane](const QString& f, const ZapytanieSzukania& z, const OpcjeSzukania& op) {
                QMetaObject::invokeMethod(qApp, [&zapytane, fraza = z.Fraza] { zapytane << fraza; });
                return SzukajPrzepisow(f, z, op);
            });
        o.Wpisz(QStringLiteral("dyn"));
        QCOMPARE(ObrazDrzewa(o.Drzewo()), ObrazKsiazkiDoSzukania());
        QTRY_COMPARE(ObrazDrzewa(o.Drzewo()), QStringLiteral("Zupy/+\n  Krem/+\n    Dyniowy\n"));
        QCOMPARE(o.okno->Drzewo().Fraza(), QStringLiteral("dyn"));
        o.Wpisz(QString::fromUtf16(u"łosoś"));
        QTRY_COMPARE(ObrazDrzewa(o.Drzewo()),
                     QString::fromUtf16(u"Ryby/+\n  Wędzone/+\n    Pstrąg\n  Łosoś z pieca\n"));
        QTRY_COMPARE(zapytane, QStringList({QStringLiteral("dyn"), QString::fromUtf16(u"łosoś")}));
        QVERIFY(o.komunikaty.Pokazane.isEmpty());
    }

    // A new phrase cancels the search of the one before; only the newer tree is shown.
    void NowaFrazaPrzerywaPoprzednia() {
        Okno o;
        QVERIFY(o.Wystawione);
        std::atomic<bool> trwa = false;
        std::atomic<bool> przerwane = false;
        o.Szukanie().UstawFunkcjeSzukania(
            [&](const QString& f, const ZapytanieSzukania& z, const OpcjeSzukania& op) {
                if (z.Fraza != QStringLiteral("wolno"))
                    return SzukajPrzepisow(f, z, op);
                trwa = true;
                const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                while (std::chrono::steady_clock::now() < koniec) {
                    if (!op.Postep(0)) {
                        przerwane = true;
                        WynikSzukania w;
                        w.Przerwany = true;
                        return w;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                return SzukajPrzepisow(f, z, op);
            });
        o.Wpisz(QStringLiteral("wolno"));
        QTRY_VERIFY(trwa);
        o.Wpisz(QStringLiteral("barszcz"));
        QTRY_COMPARE(ObrazDrzewa(o.Drzewo()), QStringLiteral("Zupy/+\n  Barszcz\n"));
        QTRY_VERIFY(przerwane);
        QTRY_VERIFY(!o.Szukanie().TrwaWTle());
        QCOMPARE(o.okno->Drzewo().Fraza(), QStringLiteral("barszcz"));
    }

    // A field cleared by the program while a typed search runs: its tree is not shown.
    void WyczyszczonePoleOdrzucaWynik() {
        Okno o;
        QVERIFY(o.Wystawione);
        std::atomic<bool> trwa = false;
        o.Szukanie().UstawFunkcjeSzukania(
            [&](const QString& f, const ZapytanieSzukania& z, const OpcjeSzukania& op) {
                trwa = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                return SzukajPrzepisow(f, z, op);
            });
        o.Wpisz(QStringLiteral("barszcz"));
        QTRY_VERIFY(trwa);
        o.Znajdz<QLineEdit>("EditSzukaj")->clear();
        QTRY_VERIFY(!o.Szukanie().TrwaWTle());
        QCOMPARE(ObrazDrzewa(o.Drzewo()), ObrazKsiazkiDoSzukania());
        QVERIFY(o.okno->Drzewo().Fraza().isEmpty());
    }

    // With the cache built, a recipe rewritten outside the program (same size, modification
    // time set back) is found by its new text: by the check of every file, and by the
    // watcher's mark.
    void ZmianaZZewnatrzZnaleziona_data() {
        QTest::addColumn<bool>("oznaczenia");
        QTest::newRow("sprawdzanie wszystkich") << false;
        QTest::newRow("oznaczenia obserwatora") << true;
    }
    void ZmianaZZewnatrzZnaleziona() {
        QFETCH(bool, oznaczenia);
        Okno o;
        QVERIFY(o.Wystawione);
        PamiecWyszukiwania& pamiec = o.Szukanie().Pamiec();
        QTRY_VERIFY_WITH_TIMEOUT(pamiec.Gotowa(), 20000);
        pamiec.UzywajOznaczen(oznaczenia);
        const QString barszcz = KsiazkaOkna().przepisy + QStringLiteral("Zupy/Barszcz.txt");
        Okno::ZmienZZewnatrz(barszcz, PrzepisTestowy(u"buraki", u"Szafranu."));
        if (oznaczenia)
            pamiec.OznaczZmienione({barszcz});
        o.Wpisz(QStringLiteral("szafran"));
        QTRY_COMPARE(ObrazDrzewa(o.Drzewo()), QStringLiteral("Zupy/+\n  Barszcz\n"));
        // The old text is gone from the cache as well.
        o.Wpisz(QString::fromUtf16(u"gotować"));
        QTRY_COMPARE(o.okno->Drzewo().Fraza(), QString::fromUtf16(u"gotować"));
        QCOMPARE(o.Drzewo()->model()->rowCount(), 0);
    }

    // With the real watcher: once the cache is built the window trusts its marks, and a
    // recipe rewritten outside in place (same size, modification time set back) is found by
    // its new text and no longer by its old one, no search checking every file.
    void ObserwatorOznaczaZmianeWMiejscu() {
        Okno o;
        QVERIFY(o.Wystawione);
        PamiecWyszukiwania& pamiec = o.Szukanie().Pamiec();
        QTRY_VERIFY_WITH_TIMEOUT(pamiec.Gotowa(), 20000);
        QVERIFY(pamiec.OznaczeniaZaufane());
        const int sprawdzajacych = pamiec.SprawdzajacychWszystko();
        // Searched once first, so that the old text is what the cache holds.
        o.Wpisz(QString::fromUtf16(u"gotować"));
        QTRY_COMPARE(o.okno->Drzewo().Fraza(), QString::fromUtf16(u"gotować"));
        QCOMPARE(ObrazDrzewa(o.Drzewo()), QStringLiteral("Zupy/+\n  Barszcz\n"));
        Okno::ZmienZZewnatrz(KsiazkaOkna().przepisy + QStringLiteral("Zupy/Barszcz.txt"),
                             PrzepisTestowy(u"buraki", u"Szafranu."));
        o.Wpisz(QStringLiteral("szafran"));
        QTRY_COMPARE(o.okno->Drzewo().Fraza(), QStringLiteral("szafran"));
        QCOMPARE(ObrazDrzewa(o.Drzewo()), QStringLiteral("Zupy/+\n  Barszcz\n"));
        o.Wpisz(QString::fromUtf16(u"gotować"));
        QTRY_COMPARE(o.okno->Drzewo().Fraza(), QString::fromUtf16(u"gotować"));
        QCOMPARE(o.Drzewo()->model()->rowCount(), 0);
        QCOMPARE(pamiec.SprawdzajacychWszystko(), sprawdzajacych);
        QCOMPARE(pamiec.ZOznaczen(), 3);
    }

    // A category made outside while the tree shows a search (so the tree tells the watcher
    // nothing) is watched at once: its new recipe is found, and so is a later change of it
    // written in place.
    void NowaKategoriaZZewnatrzObserwowana() {
        Okno o;
        QVERIFY(o.Wystawione);
        PamiecWyszukiwania& pamiec = o.Szukanie().Pamiec();
        QTRY_VERIFY_WITH_TIMEOUT(pamiec.Gotowa(), 20000);
        QVERIFY(pamiec.OznaczeniaZaufane());
        const int sprawdzajacych = pamiec.SprawdzajacychWszystko();
        o.Wpisz(QStringLiteral("dyn"));
        QTRY_COMPARE(ObrazDrzewa(o.Drzewo()), QStringLiteral("Zupy/+\n  Krem/+\n    Dyniowy\n"));
        const QString nowa = KsiazkaOkna().przepisy + QString::fromUtf16(u"Zupy/Kiszone");
        QVERIFY(QDir().mkdir(nowa));
        const QString kapusniak = nowa + QString::fromUtf16(u"/Kapuśniak.txt");
        // The search selects its first hit, whose file has a watch of its own: the recipe
        // changed is another one.
        for (const auto& [plik, tresc] :
             {std::pair{nowa + QStringLiteral("/Bigos.txt"), PrzepisTestowy(u"kapusta", u"Dusić.")},
              std::pair{kapusniak, PrzepisTestowy(u"kapusta", u"Kisić.")}}) {
            QFile f(plik);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(tresc);
        }
        o.Wpisz(QStringLiteral("kapust"));
        QTRY_COMPARE(o.okno->Drzewo().Fraza(), QStringLiteral("kapust"));
        QCOMPARE(ObrazDrzewa(o.Drzewo()),
                 QString::fromUtf16(u"Zupy/+\n  Kiszone/+\n    Bigos\n    Kapuśniak\n"));
        QCOMPARE(o.okno->Sesja().SciezkaPrzepisu(),
                 QDir::toNativeSeparators(QStringLiteral("Zupy/Kiszone/Bigos")));
        Okno::ZmienZZewnatrz(kapusniak, PrzepisTestowy(u"kapusta", u"Kroić."));
        o.Wpisz(QString::fromUtf16(u"kroić"));
        QTRY_COMPARE(o.okno->Drzewo().Fraza(), QString::fromUtf16(u"kroić"));
        QCOMPARE(ObrazDrzewa(o.Drzewo()), QString::fromUtf16(u"Zupy/+\n  Kiszone/+\n    Kapuśniak\n"));
        o.Wpisz(QString::fromUtf16(u"kisić"));
        QTRY_COMPARE(o.okno->Drzewo().Fraza(), QString::fromUtf16(u"kisić"));
        QCOMPARE(o.Drzewo()->model()->rowCount(), 0);
        QCOMPARE(pamiec.SprawdzajacychWszystko(), sprawdzajacych);
        QCOMPARE(pamiec.ZOznaczen(), 4);
    }

    // Past the limit of watches the window no longer trusts the marks: a search checks every
    // file's state and sees a change in a folder the watcher could not take.
    void PonadLimitemSprawdzaWszystko() {
        Okno o;
        QVERIFY(o.Wystawione);
        PamiecWyszukiwania& pamiec = o.Szukanie().Pamiec();
        QTRY_VERIFY_WITH_TIMEOUT(pamiec.Gotowa(), 20000);
        QVERIFY(pamiec.OznaczeniaZaufane());
        o.Znajdz<ObserwatorKsiazki>("ObserwatorKsiazki")->UstawLimit(0);
        const QString nowa = KsiazkaOkna().przepisy + QStringLiteral("Zupy/Nowe");
        QVERIFY(QDir().mkdir(nowa));
        QTRY_VERIFY(!pamiec.OznaczeniaZaufane());
        const QString zurek = nowa + QString::fromUtf16(u"/Żurek.txt");
        const QString bigos = nowa + QStringLiteral("/Bigos.txt");
        for (const auto& [plik, tresc] : {std::pair{bigos, PrzepisTestowy(u"zakwas", u"Dusić.")},
                                          std::pair{zurek, PrzepisTestowy(u"zakwas", u"Kisić.")}}) {
            QFile f(plik);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(tresc);
        }
        const int sprawdzajacych = pamiec.SprawdzajacychWszystko();
        o.Wpisz(QStringLiteral("zakwas"));
        QTRY_COMPARE(o.okno->Drzewo().Fraza(), QStringLiteral("zakwas"));
        QCOMPARE(ObrazDrzewa(o.Drzewo()),
                 QString::fromUtf16(u"Zupy/+\n  Nowe/+\n    Bigos\n    Żurek\n"));
        Okno::ZmienZZewnatrz(zurek, PrzepisTestowy(u"zakwas", u"Kroić."));
        o.Wpisz(QString::fromUtf16(u"kroić"));
        QTRY_COMPARE(o.okno->Drzewo().Fraza(), QString::fromUtf16(u"kroić"));
        QCOMPARE(ObrazDrzewa(o.Drzewo()), QString::fromUtf16(u"Zupy/+\n  Nowe/+\n    Żurek\n"));
        QCOMPARE(pamiec.SprawdzajacychWszystko(), sprawdzajacych + 2);
    }

    // A recipe the program saves is searched by its new text at once, with no watcher.
    void ZapisanyPrzepisOdRazuWPamieci() {
        Okno o;
        QVERIFY(o.Wystawione);
        PamiecWyszukiwania& pamiec = o.Szukanie().Pamiec();
        QTRY_VERIFY_WITH_TIMEOUT(pamiec.Gotowa(), 20000);
        // Only marks are trusted now, and nothing outside marks anything.
        pamiec.UzywajOznaczen(true);
        SesjaPrzepisu& sesja = o.okno->Sesja();
        QCOMPARE(sesja.OtworzPrzepis(QDir::toNativeSeparators(QStringLiteral("Zupy/Barszcz"))),
                 SesjaPrzepisu::Otwarcie::Otwarty);
        sesja.ZmienPole(PoleEdytora::Tresc, QStringLiteral("Dodać kminku."));
        QVERIFY(sesja.ZapiszPrzepis());
        o.Wpisz(QStringLiteral("kminku"));
        QTRY_COMPARE(ObrazDrzewa(o.Drzewo()), QStringLiteral("Zupy/+\n  Barszcz\n"));
    }
};

QTEST_MAIN(TestPisanieSzukania)
#include "tst_pisanie_szukania.moc"
