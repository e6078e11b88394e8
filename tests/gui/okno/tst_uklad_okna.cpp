#include "czytanie/ObslugaCzytania.h"
#include "OknoTestowe.h"
#include "czytanie/Przegladarka.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "edytor/PanelPrzepisu.h"
#include "okno/TFormGlowny.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "ustawienia/FolderyDanych.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "OknoProgramu.h"
#include "OknoTestowe.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QtTest>

#include <memory>

namespace {

// A recipe with long texts, the main window at the size asked, the recipe selected.
struct Okno : OknoNaKsiazce {
    explicit Okno(QSize rozmiar) { Otworz(rozmiar, true); }
    void Otworz(QSize rozmiar, bool przepis) {
        Utworz();
        if (przepis) {
            QDir().mkpath(KsiazkaOkna().przepisy + QStringLiteral("Zupy"));
            RecipeData dane;
            for (int i = 0; i < 30; ++i) {
                dane.Skladniki += QStringLiteral("*%1 g składnika\r\n").arg(i * 10);
                dane.Tresc += QStringLiteral("Krok %1 przepisu.\r\n").arg(i);
            }
            dane.IlePorcji = QStringLiteral("4");
            dane.IleKalorii = QStringLiteral("ok. 250 kcal");
            QVERIFY(ZapiszPrzepis(QStringLiteral("Zupy/Rosół"), dane, KsiazkaOkna().przepisy));
        }
        // As a user would: the window opens at its own size and is then made larger or
        // smaller, before a recipe is opened.
        QVERIFY(Pokaz());
        if (rozmiar.isValid())
            okno->resize(rozmiar);
        QCoreApplication::processEvents();
        KontrolerDrzewa& d = okno->Drzewo();
        d.Wybierz(d.Model().Drzewo().ZnajdzSciezke(QStringLiteral("Zupy/Rosół"), WezelPrzepis));
        QCoreApplication::processEvents();
    }
    PanelPrzepisu& Edytor() const { return *okno->findChild<PanelPrzepisu*>(); }
    // A part of the editor by its name.
    template <typename T = QWidget> static T* W(const PanelPrzepisu& e, const char* nazwa) {
        return e.findChild<T*>(QString::fromLatin1(nazwa));
    }
    static int Wierszy(const QPlainTextEdit* pole) {
        return pole->viewport()->height() / pole->fontMetrics().lineSpacing();
    }
    // Saved under TP_ZRZUTY, when set, for a look by eye.
    // On a real display (xvfb-run) the screen itself is taken, web page included.
    void Zrzut(const QString& nazwa) const {
        const QString folder = qEnvironmentVariable("TP_ZRZUTY");
        if (folder.isEmpty())
            return;
        QTest::qWait(1500);
        const QPixmap obraz = QGuiApplication::platformName() == QStringLiteral("offscreen")
                                  ? okno->grab()
                                  : okno->screen()->grabWindow(0);
        obraz.save(folder + QLatin1Char('/') + nazwa + QStringLiteral(".png"));
    }
};

} // namespace

class TestUkladOkna : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The editor follows the window: a small window keeps at least 12 lines of ingredients
    // and method, a large one gives the ingredients more width and the photo at most a third
    // of the height; the calories field shows its whole text.
    void EdytorWedlugOkna() {
        struct Przypadek {
            QSize rozmiar;
            const char* nazwa;
        };
        int skladPrzy800 = 0;
        for (const Przypadek& p : {Przypadek{{800, 600}, "edytor-800x600"},
                                   Przypadek{{1600, 1000}, "edytor-1600x1000"}}) {
            Okno o(p.rozmiar);
            PanelPrzepisu& e = o.Edytor();
            QVERIFY(e.isVisible());
            QVERIFY2(Okno::Wierszy(Okno::W<QPlainTextEdit>(e, "Skladniki")) >= 12, p.nazwa);
            QVERIFY2(Okno::Wierszy(Okno::W<QPlainTextEdit>(e, "Tresc")) >= 12, p.nazwa);
            QVERIFY2(Okno::W(e, "PanelObrazek")->height() * 3 <=
                         Okno::W(e, "splHObrazek")->height() + 6,
                     p.nazwa);
            QLineEdit* kalorie = Okno::W<QLineEdit>(e, "IleKalorii");
            QVERIFY2(kalorie->fontMetrics().horizontalAdvance(kalorie->text()) <
                         kalorie->contentsRect().width() - 4,
                     p.nazwa);
            if (p.rozmiar.width() == 800)
                skladPrzy800 = Okno::W(e, "PanelSklad")->width();
            else
                QVERIFY2(Okno::W(e, "PanelSklad")->width() > skladPrzy800 * 3 / 2,
                         qPrintable(QStringLiteral("%1 %2")
                                        .arg(Okno::W(e, "PanelSklad")->width())
                                        .arg(skladPrzy800)));
            o.Zrzut(QString::fromLatin1(p.nazwa));
            if (!qEnvironmentVariableIsEmpty("TP_ZRZUTY")) {
                o.okno->Czytanie().UstawCzytanie(true);
                QVERIFY(QTest::qWaitFor(
                    [&o] {
                        const Przegladarka* w = o.okno->Czytanie().PrzegladarkaPodgladu();
                        return w && w->Zaladowana();
                    },
                    30000));
                o.Zrzut(QString::fromLatin1(p.nazwa).replace(QStringLiteral("edytor"),
                                                             QStringLiteral("czytanie")));
            }
        }
    }

    // Where the user put the splitters stays to the next start.
    void PodzialyZapamietane() {
        Okno o({1200, 800});
        PanelPrzepisu& e = o.Edytor();
        auto* podzial = Okno::W<QSplitter>(e, "splVSkladniki");
        podzial->setSizes({420, podzial->width() - 420 - 6});
        Q_EMIT podzial->splitterMoved(420, 1);
        const int sklad = Okno::W(e, "PanelSklad")->width();
        const int zdjecie = Okno::W(e, "PanelObrazek")->height();
        o.okno->close();
        o.Otworz({1200, 800}, false);
        PanelPrzepisu& po = o.Edytor();
        QVERIFY(qAbs(Okno::W(po, "PanelSklad")->width() - sklad) <= 2);
        QVERIFY(qAbs(Okno::W(po, "PanelObrazek")->height() - zdjecie) <= 2);
    }
};

QTEST_MAIN(TestUkladOkna)
#include "tst_uklad_okna.moc"
