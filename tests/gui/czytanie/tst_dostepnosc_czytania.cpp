#include "czytanie/ObslugaCzytania.h"
#include "OknoTestowe.h"
#include "czytanie/Przegladarka.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "okno/TFormGlowny.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "ustawienia/FolderyDanych.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "OknoProgramu.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QtTest>

namespace {

const char* const ZmiennaDostepnosci = "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY";

struct Wezel {
    QAccessible::Role rola;
    QString tekst;
};

// What a screen reader can reach below an accessible object: every node's role with its
// name and value.
void Zbierz(QAccessibleInterface* i, QList<Wezel>& wezly, int glebokosc = 0) {
    if (!i || !i->isValid() || glebokosc > 40)
        return;
    const QString tekst = i->text(QAccessible::Name) + QLatin1Char(' ') + i->text(QAccessible::Value);
    wezly.append({i->role(), tekst.trimmed()});
    for (int n = 0; n < i->childCount(); ++n)
        Zbierz(i->child(n), wezly, glebokosc + 1);
}

bool Zawiera(const QList<Wezel>& wezly, const QString& tekst, QAccessible::Role rola = QAccessible::NoRole) {
    for (const Wezel& w : wezly)
        if (w.tekst.contains(tekst) && (rola == QAccessible::NoRole || w.rola == rola))
            return true;
    return false;
}

} // namespace

// The reading page is on the accessibility tree: a screen reader finds the recipe's name
// as a heading and its ingredient lines as text inside the view named "Podgląd przepisu".
class TestDostepnoscCzytania : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void StronaWDrzewieDostepnosci() {
        PlatformaTestowa platforma;
        KomunikatyTestowe komunikaty;
        Aplikacja program;
        TFormGlowny& okno = program.Okno();
        RecipeData dane;
        dane.Skladniki = QString::fromUtf16(u"*kura\r\n*2 marchewki\r\n*natka pietruszki");
        dane.Tresc = QString::fromUtf16(u"Gotować na małym ogniu trzy godziny.");
        const QString rosol = QStringLiteral("Zupy") + QDir::separator() + QString::fromUtf16(u"Rosół");
        QVERIFY(QDir().mkpath(KsiazkaOkna().przepisy + QStringLiteral("Zupy")));
        QVERIFY(ZapiszPrzepis(rosol, dane, KsiazkaOkna().przepisy));
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        KontrolerDrzewa& drzewo = okno.Drzewo();
        drzewo.Wybierz(drzewo.Model().Drzewo().ZnajdzSciezke(rosol, WezelPrzepis));
        okno.Czytanie().UstawCzytanie(true);
        Przegladarka* widok = okno.Czytanie().PrzegladarkaPodgladu();
        QVERIFY(widok);
        QVERIFY(QTest::qWaitFor([widok] { return widok->Zaladowana(); }, 30000));

        // What an assistive technology does when it connects.
        QAccessible::setActive(true);
        QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(widok);
        QVERIFY(dostep);
        QCOMPARE(dostep->text(QAccessible::Name), QString::fromUtf16(u"Podgląd przepisu"));
        QList<Wezel> wezly;
        const bool znalezione = QTest::qWaitFor(
            [&] {
                wezly.clear();
                Zbierz(dostep, wezly);
                return Zawiera(wezly, QString::fromUtf16(u"Rosół"), QAccessible::Heading) &&
                       Zawiera(wezly, QStringLiteral("2 marchewki")) &&
                       Zawiera(wezly, QString::fromUtf16(u"trzy godziny"));
            },
            30000);
        if (!znalezione)
            for (const Wezel& w : wezly)
                qWarning() << w.rola << w.tekst;
        QVERIFY(znalezione);
        QAccessible::setActive(false);
    }

    // The program turns the page's accessibility on itself, but a value the user set stays.
    void ZmiennaUzytkownikaZostaje() {
        const QByteArray przed = qgetenv(ZmiennaDostepnosci);
        const struct {
            const char* ustawiona; // nullptr: not set
            QByteArray oczekiwana;
        } przypadki[] = {{nullptr, "1"}, {"0", "0"}, {"1", "1"}, {"tak", "tak"}};
        for (const auto& c : przypadki) {
            if (c.ustawiona)
                qputenv(ZmiennaDostepnosci, c.ustawiona);
            else
                qunsetenv(ZmiennaDostepnosci);
            WlaczDostepnoscPodgladu();
            QCOMPARE(qgetenv(ZmiennaDostepnosci), c.oczekiwana);
        }
        qputenv(ZmiennaDostepnosci, przed);
    }
};

int main(int argc, char* argv[]) {
    // As the program does: before the application object and any web view.
    WlaczDostepnoscPodgladu();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication aplikacja(argc, argv);
    TestDostepnoscCzytania test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dostepnosc_czytania.moc"
