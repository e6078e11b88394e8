/*
 * Checks a panel that paints a vertical gradient and a double frame, and the colour scheme laid
 * over a whole dialog. The early tests compare the computed start and end colours after setter
 * calls. The painting tests grab the widget into an image and read single pixels. The last test
 * builds a dialog of mixed controls, applies the scheme once and compares each palette with the
 * scheme's numbered shades. The tests share a global table of system colours, which is restored
 * before each one.
 */
#include "kontrolki/TGradientPanel.h"
#include "kontrolki/ZastosujSchemat.h"
#include "wyglad/TZmieniaczKolorow.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

TKolor Szary(int v) {
    return KolorZeSkladowych(v, v, v);
}
// Takes image coordinates, which equal widget coordinates only while the grab has a device pixel
// ratio of 1.
TKolor Piksel(const QImage& obraz, int x, int y) {
    return ZQColor(obraz.pixelColor(x, y));
}
// The Active group is named outright because the dialog under test is never shown, so its current
// group should not decide the result.
TKolor KolorRoli(const QWidget* w, QPalette::ColorRole rola) {
    return ZQColor(w->palette().color(QPalette::Active, rola));
}

} // namespace

class TestGradientPanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs init before each test function. Without it the button face of 100 set in
    // kolorySledzaTlo would leak into later tests that count on the default 240.
    void init() { PrzywrocDomyslneKolorySystemowe(); }

    void wartosciPoczatkowe() {
        TGradientPanel panel;
        QVERIFY(panel.DefaultDrawing());
        QVERIFY(panel.GradientAutoColor());
        QCOMPARE(panel.GradientStartColorChange(), 50);
        QCOMPARE(panel.GradientEndColorChange(), -50);
        QVERIFY(panel.Frame());
        QCOMPARE(panel.FrameSpace(), 1);
        QCOMPARE(panel.FrameStyle(), fstDobuleOpaque);
        QCOMPARE(panel.FrameLightenLevel(), -20);
        QVERIFY(!panel.TransparentForMouse());
        QCOMPARE(panel.Color(), clBtnFace);
        // button face 240 of the default table: 240 + 50 stops at 254
        QCOMPARE(panel.ComputedStartColor(), Szary(254));
        // 240 - 50 = 190; the end change is negative, so the gradient darkens downwards.
        QCOMPARE(panel.ComputedEndColor(), Szary(190));
    }

    void kolorySledzaTlo() {
        TGradientPanel panel;
        panel.SetColor(Szary(200));
        QCOMPARE(panel.ComputedStartColor(), Szary(250));
        QCOMPARE(panel.ComputedEndColor(), Szary(150));
        panel.SetGradientStartColorChange(60);
        // 200 + 60 = 260, which is over the limit and stops at 254.
        QCOMPARE(panel.ComputedStartColor(), Szary(254));

        // a system colour is resolved to its current value
        UstawKolorSystemowy(kolorPrzyciskTlo, Szary(100));
        // The start change is still 60 and the end change still -50, so a face of 100 gives 160
        // and 50.
        panel.SetColor(clBtnFace);
        QCOMPARE(panel.ComputedStartColor(), Szary(160));
        QCOMPARE(panel.ComputedEndColor(), Szary(50));
    }

    void regulySetterow() {
        TGradientPanel panel;
        panel.SetGradientStartColor(0x112233);
        QVERIFY(!panel.GradientAutoColor());
        QCOMPARE(panel.ComputedStartColor(), TKolor(0x112233));
        // One explicit colour turns the automatic colours off for both ends, so the end falls back
        // to its own stored colour, black until it is set.
        QCOMPARE(panel.ComputedEndColor(), clCzarny);

        // 300 is stored as 255 and switches the automatic colours back on
        panel.SetGradientStartColorChange(300);
        QCOMPARE(panel.GradientStartColorChange(), 255);
        QVERIFY(panel.GradientAutoColor());

        // 300 again differs from the stored 255, so it acts again
        panel.SetGradientAutoColor(false);
        panel.SetGradientStartColorChange(300);
        QVERIFY(panel.GradientAutoColor());
        QCOMPARE(panel.GradientStartColorChange(), 255);

        // the stored value itself changes nothing
        panel.SetGradientAutoColor(false);
        panel.SetGradientStartColorChange(255);
        QVERIFY(!panel.GradientAutoColor());

        // The lower limit mirrors the upper one: -300 is stored as -255. Automatic colours are off
        // at this point, so the check after it shows that the end setter turns them on too.
        panel.SetGradientEndColorChange(-300);
        QCOMPARE(panel.GradientEndColorChange(), -255);
        QVERIFY(panel.GradientAutoColor());

        // a design that sets explicit colours and then automatic colours ends automatic
        TGradientPanel zProjektu;
        // The order matters: each explicit colour switches the automatic mode off, so
        // GradientAutoColor has to be set last to win. The properties are set by name, through the
        // meta-object.
        zProjektu.setProperty("GradientStartColor", 0x0000FFu);
        zProjektu.setProperty("GradientEndColor", 0x00FF00u);
        zProjektu.setProperty("GradientAutoColor", true);
        QVERIFY(zProjektu.GradientAutoColor());
        QCOMPARE(zProjektu.ComputedStartColor(), Szary(254));
        // The enum property accepts a plain int. fstLighter differs from the default style, so the
        // check proves that the value arrived.
        zProjektu.setProperty("FrameStyle", int(fstLighter));
        QCOMPARE(zProjektu.FrameStyle(), fstLighter);
    }

    void malowanieWierszamiIRamka() {
        TGradientPanel panel;
        panel.resize(40, 20);
        panel.SetColor(Szary(200));
        const QImage obraz = panel.grab().toImage();
        // One colour for each of the 20 rows, so an index into the vector is also the pixel's y.
        const std::vector<TKolor> wiersze = KoloryGradientu(Szary(250), Szary(150), 0, 20);
        // These three points avoid the frame: x = 0 lies outside it, and (20, 10) lies inside both
        // outlines.
        QCOMPARE(Piksel(obraz, 0, 0), wiersze[0]);
        QCOMPARE(Piksel(obraz, 20, 10), wiersze[10]);
        QCOMPARE(Piksel(obraz, 0, 19), wiersze[19]);
        QCOMPARE(Piksel(obraz, 1, 1), Szary(250)); // outer outline: start colour
        QCOMPARE(Piksel(obraz, 2, 2), Szary(150)); // inner outline: end colour

        panel.SetFrame(false);
        // With the frame off, the same pixel shows the gradient's second row again.
        QCOMPARE(Piksel(panel.grab().toImage(), 1, 1), wiersze[1]);
    }

    void bezDomyslnegoRysowaniaTylkoOnPaint() {
        QWidget tlo;
        tlo.resize(50, 30);
        tlo.setAutoFillBackground(true);
        QPalette paleta = tlo.palette();
        // The panel covers this blue parent completely, so blue can show up only where the panel
        // paints nothing.
        paleta.setColor(QPalette::Window, QColor(0, 0, 255));
        tlo.setPalette(paleta);
        auto* panel = new TGradientPanel(&tlo);
        panel->setGeometry(0, 0, 50, 30);
        panel->SetColor(Szary(200));
        int wywolania = 0;
        panel->OnPaint = [&](TGradientPanel* nadawca, QPainter& p) {
            // A failed QCOMPARE returns from the lambda alone; the test is marked as failed but
            // runs on to its next line.
            QCOMPARE(nadawca, panel);
            ++wywolania;
            // A single pixel is filled, so the other sampled point still shows what lies beneath
            // the handler's drawing.
            p.fillRect(QRect(10, 10, 1, 1), QColor(255, 0, 0));
        };
        QImage obraz = tlo.grab().toImage();
        QCOMPARE(Piksel(obraz, 10, 10), KolorZeSkladowych(255, 0, 0));
        QCOMPARE(Piksel(obraz, 20, 0), Szary(250)); // OnPaint draws over the gradient
        QVERIFY(wywolania > 0);

        panel->SetDefaultDrawing(false);
        obraz = tlo.grab().toImage();
        QCOMPARE(Piksel(obraz, 10, 10), KolorZeSkladowych(255, 0, 0));
        QCOMPARE(Piksel(obraz, 20, 0), KolorZeSkladowych(0, 0, 255)); // nothing of its own
    }

    void przezroczystyDlaMyszy() {
        QWidget okno;
        okno.resize(100, 100);
        auto* panel = new TGradientPanel(&okno);
        panel->setGeometry(0, 0, 100, 100);
        QCOMPARE(okno.childAt(50, 50), panel);
        panel->SetTransparentForMouse(true);
        QVERIFY(panel->TransparentForMouse());
        // childAt passes over widgets that are transparent for the mouse, and no other child lies
        // at this point, so the result is null.
        QCOMPARE(okno.childAt(50, 50), nullptr);
    }

    void schematNaOknie() {
        TZmieniaczKolorow z;
        z.UstawKolorBazowy(0, false, Szary(150));
        z.UstawKolorBazowy(1, false, KolorZeSkladowych(0, 120, 215));
        // Comes after both base colours and before ZastosujDo, so that the widgets and the
        // comparisons below use the same shades.
        z.Przelicz();

        QDialog okno;
        auto* uklad = new QVBoxLayout(&okno);
        auto* naOknie = new QLabel(QStringLiteral("okno"), &okno);
        QPalette wlasna = naOknie->palette();
        // A text colour the label already has as its own; the scheme must leave it alone, unlike
        // that of naZwyklym.
        wlasna.setColor(QPalette::WindowText, QColor(1, 2, 3));
        naOknie->setPalette(wlasna);
        auto* zwykly = new QFrame(&okno);
        auto* naZwyklym = new QLabel(QStringLiteral("panel"), zwykly);
        auto* pole = new QLineEdit(zwykly);
        auto* liczba = new QSpinBox(zwykly);
        auto* przycisk = new QPushButton(QStringLiteral("OK"), zwykly);
        // Read before the scheme is applied, to show afterwards that the button's face was not
        // touched.
        const QColor kolorPrzycisku = przycisk->palette().color(QPalette::Button);
        auto* dol = new TGradientPanel(&okno);
        dol->setObjectName(QStringLiteral("pnlDol"));
        z.Zarejestruj(dol, 3);
        auto* naDole = new QCheckBox(QStringLiteral("dół"), dol);
        auto* podzial = new QSplitter(&okno);
        auto* drzewo = new QTreeWidget(podzial);
        // A second pane is needed to get a usable handle: handle(1) sits between panes 0 and 1,
        // while handle(0) is always hidden.
        podzial->addWidget(new QFrame);
        for (QWidget* w : std::initializer_list<QWidget*>{naOknie, zwykly, dol, podzial})
            uklad->addWidget(w);

        ZastosujDo(z, &okno);

        QCOMPARE(KolorRoli(&okno, QPalette::Window), z.Kolor(2));
        QCOMPARE(KolorRoli(naOknie, QPalette::WindowText), KolorZeSkladowych(1, 2, 3));
        QCOMPARE(KolorRoli(zwykly, QPalette::Window), z.Kolor(2));
        // Without this flag a child frame would not fill itself with its own Window colour.
        QVERIFY(zwykly->autoFillBackground());
        QCOMPARE(KolorRoli(naZwyklym, QPalette::WindowText), z.Kolor(3));
        // Compared through Color(), the value from which the gradient is computed, not through the
        // palette. Text on this panel takes shade 7, where the plain frame's label takes 3.
        QCOMPARE(dol->Color(), z.Kolor(6));
        QCOMPARE(KolorRoli(naDole, QPalette::WindowText), z.Kolor(7));
        for (QWidget* w : std::initializer_list<QWidget*>{pole, liczba}) {
            QCOMPARE(KolorRoli(w, QPalette::Base), z.Kolor(9));
            QCOMPARE(KolorRoli(w, QPalette::Text), z.Kolor(10));
        }
        QCOMPARE(KolorRoli(drzewo, QPalette::Base), z.Kolor(9));
        QCOMPARE(KolorRoli(drzewo, QPalette::Text), z.Kolor(10));
        QCOMPARE(KolorRoli(drzewo, QPalette::Highlight), z.Kolor(11));
        QCOMPARE(KolorRoli(podzial->handle(1), QPalette::Window), z.Kolor(8));
        QCOMPARE(przycisk->palette().color(QPalette::Button), kolorPrzycisku);
        // the shades must differ for the checks above to mean anything
        QVERIFY(z.Kolor(6) != z.Kolor(2) && z.Kolor(7) != z.Kolor(3));
        QVERIFY(z.Kolor(9) != z.Kolor(2));
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included below it
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestGradientPanel)
#include "tst_gradient_panel.moc"
