#include "drzewo/ModelDrzewa.h"

#include <QSignalSpy>
#include <QtTest>

// The status line's counts live in the tree model: every node added, removed or replaced
// changes them there, and LiczbyZmienione tells the window.
class TestLiczbyDrzewa : public QObject {
    Q_OBJECT

private:
    static QList<int> Ostatnie(const QSignalSpy& spy) {
        if (spy.isEmpty())
            return {};
        return {spy.last().at(0).toInt(), spy.last().at(1).toInt()};
    }
    static QList<int> Liczby(const ModelDrzewa& m) {
        return {m.LiczbaPrzepisow(), m.LiczbaKategorii()};
    }

private Q_SLOTS:
    void LiczbyPoDodaniuIUsunieciu() {
        // Zupy/{Rosół, Barszcz/{Czerwony, Biały}}, Ciasta/{}
        DrzewoPrzepisow d;
        const int zupy = d.Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Zupy"), WezelKategoria);
        d.Dodaj(zupy, QString::fromUtf16(u"Rosół"), WezelPrzepis);
        const int barszcz = d.Dodaj(zupy, QStringLiteral("Barszcz"), WezelKategoria);
        d.Dodaj(barszcz, QStringLiteral("Czerwony"), WezelPrzepis);
        d.Dodaj(barszcz, QString::fromUtf16(u"Biały"), WezelPrzepis);
        const int ciasta =
            d.Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Ciasta"), WezelKategoria);

        ModelDrzewa m;
        QSignalSpy spy(&m, &ModelDrzewa::LiczbyZmienione);
        m.Ustaw(std::move(d));
        QCOMPARE(Liczby(m), (QList<int>{3, 3}));
        QCOMPARE(Ostatnie(spy), (QList<int>{3, 3}));

        const int placek = m.Dodaj(ciasta, QStringLiteral("Placek"), WezelPrzepis);
        QCOMPARE(Liczby(m), (QList<int>{4, 3}));
        QCOMPARE(Ostatnie(spy), (QList<int>{4, 3}));
        m.Dodaj(ciasta, QStringLiteral("Serniki"), WezelKategoria);
        QCOMPARE(Liczby(m), (QList<int>{4, 4}));

        // A move and a rename change no count and say nothing.
        const int przed = static_cast<int>(spy.count());
        m.Przenies(placek, DrzewoPrzepisow::Korzen);
        m.ZmienTekst(placek, QStringLiteral("Placek drożdżowy"));
        QCOMPARE(spy.count(), przed);

        m.Usun(placek);
        QCOMPARE(Liczby(m), (QList<int>{3, 4}));
        // A category goes with everything below it.
        m.Usun(zupy);
        QCOMPARE(Liczby(m), (QList<int>{0, 2}));
        QCOMPARE(Ostatnie(spy), (QList<int>{0, 2}));
        QCOMPARE(Liczby(m),
                 (QList<int>{m.Drzewo().LiczbaPrzepisow(), m.Drzewo().LiczbaKategorii()}));

        // A new tree replaces the counts.
        m.Ustaw(DrzewoPrzepisow());
        QCOMPARE(Liczby(m), (QList<int>{0, 0}));
        QCOMPARE(Ostatnie(spy), (QList<int>{0, 0}));
    }
};

QTEST_APPLESS_MAIN(TestLiczbyDrzewa)
#include "tst_liczby_drzewa.moc"
