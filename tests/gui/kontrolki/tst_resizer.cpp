/*
 * Checks a resizer that remembers each widget's share of its parent's width or height and restores
 * that share after the parent changes size. Add and the Remember calls record shares; ApplyAll
 * turns them back into pixels. So each test sizes parent and widget first, records, resizes the
 * parent and only then applies.
 */
#include "kontrolki/TPercentResizer.h"
#include "teksty/BladOperacji.h"

#include <QSplitter>
#include <QtTest>

class TestResizer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void proporcjaPoPowiekszeniu() {
        QWidget okno;
        okno.resize(949, 600);
        auto* lewy = new QWidget(&okno);
        lewy->setObjectName(QStringLiteral("PanelLewy"));
        lewy->resize(305, 600);
        auto* obrazek = new QWidget(&okno);
        obrazek->resize(100, 150);
        TPercentResizer r(&okno);
        r.Add(lewy, 0);
        // The second argument picks the dimension: 0 is width, 1 is height. Here 150 / 600 = 0.25,
        // so a parent 800 high gives 200, and the width stays as it was.
        r.Add(obrazek, 1);
        QCOMPARE(r.Elementy().front()->Ratio, 305.0 / 949.0);

        okno.resize(1200, 800);
        r.ApplyAll();
        QCOMPARE(lewy->width(), 386); // round(1200 * 305 / 949)
        QCOMPARE(lewy->height(), 600);
        QCOMPARE(obrazek->height(), 200);
        QCOMPARE(obrazek->width(), 100);
    }

    void remisyDoParzystej_data() {
        QTest::addColumn<int>("rodzic");
        QTest::addColumn<int>("wynik");
        // Half of 301 is 150.5 and goes down to 150, while half of 303 is 151.5 and goes up to
        // 152: ties go to the even number.
        QTest::newRow("301") << 301 << 150;
        QTest::newRow("303") << 303 << 152;
        QTest::newRow("300") << 300 << 150;
    }
    void remisyDoParzystej() {
        QFETCH(int, rodzic);
        QFETCH(int, wynik);
        QWidget okno;
        okno.resize(200, 100);
        auto* panel = new QWidget(&okno);
        panel->resize(100, 100); // exactly 0.5
        TPercentResizer r;
        r.Add(panel, 0);
        okno.resize(rodzic, 100);
        r.ApplyAll();
        QCOMPARE(panel->width(), wynik);
    }

    void rememberNieznanejIPrzeciagniecie() {
        QWidget okno;
        okno.resize(1000, 500);
        auto* a = new QWidget(&okno);
        a->resize(250, 100);
        auto* b = new QWidget(&okno);
        b->resize(500, 100);
        QWidget obcy(&okno);
        TPercentResizer r;
        r.Add(a, 0);
        r.Add(b, 0);
        r.Remember(&obcy);   // never added: nothing happens
        b->resize(100, 100); // as after a splitter drag
        r.Remember(b);
        okno.resize(2000, 500);
        r.ApplyAll();
        // Remember(b) renewed b alone: a keeps 250 / 1000 and gets 500, b now has 100 / 1000 and
        // gets 200.
        QCOMPARE(a->width(), 500);
        QCOMPARE(b->width(), 200);

        // RememberAll takes over restored sizes
        a->resize(1000, 100);
        // Measured against a parent of 2000: a has 1000 / 2000 and b 200 / 2000, hence 500 and 100
        // after the shrink.
        r.RememberAll();
        okno.resize(1000, 500);
        r.ApplyAll();
        QCOMPARE(a->width(), 500);
        QCOMPARE(b->width(), 100);
    }

    void bladBezRodzica() {
        QWidget sierota;
        sierota.setObjectName(QStringLiteral("PanelSklad"));
        TPercentResizer r;
        try {
            r.Add(&sierota, 0);
            QFAIL("no error");
        } catch (const BladOperacji& b) {
            QCOMPARE(b.Tekst(), QStringLiteral("Component PanelSklad has no parent"));
        }
        // A refused widget must not stay in the list.
        QVERIFY(r.Elementy().empty());
    }

    void rodzicZerowyNieNiszczyProporcji() {
        QWidget okno;
        okno.resize(0, 0);
        auto* panel = new QWidget(&okno);
        panel->resize(120, 40);
        TPercentResizer r;
        r.Add(panel, 0); // no ratio can be recorded
        okno.resize(600, 100);
        r.ApplyAll();
        // With no ratio recorded, ApplyAll leaves the width alone.
        QCOMPARE(panel->width(), 120);

        r.RememberAll(); // 120 / 600
        okno.resize(0, 100);
        r.RememberAll(); // keeps the old share
        r.ApplyAll();
        okno.resize(1200, 100);
        r.ApplyAll();
        // The share of 0.2 outlived both calls at parent width 0: 0.2 * 1200 = 240.
        QCOMPARE(panel->width(), 240);
    }

    void wSplitterzeSasiadPrzejmujeRoznice() {
        QSplitter splitter(Qt::Horizontal);
        auto* lewy = new QWidget;
        auto* prawy = new QWidget;
        // addWidget makes the splitter the parent, so it owns both panes and is also what the
        // share is measured against.
        splitter.addWidget(lewy);
        splitter.addWidget(prawy);
        splitter.resize(400, 100);
        splitter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splitter));
        // The sizes and the handle add up to exactly 400, so the splitter has nothing to
        // redistribute and the left pane's share is 0.25.
        splitter.setSizes({100, 300 - splitter.handleWidth()});
        QCOMPARE(lewy->width(), 100);
        TPercentResizer r;
        r.Add(lewy, 0);
        splitter.resize(800, 100);
        r.ApplyAll();
        QCOMPARE(lewy->width(), 200);
        QCOMPARE(splitter.sizes().value(1), 800 - 200 - splitter.handleWidth());
    }
};

QTEST_MAIN(TestResizer)
#include "tst_resizer.moc"
