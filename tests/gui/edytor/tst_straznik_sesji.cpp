/*
 * Takes one unsaved edit through the guard's MoznaOpuscic for six combinations of question form,
 * answer and save outcome. Every row writes its own recipe under a test root, opens it in a
 * session, changes the ingredients, queues an answer and asks to leave. The guard is built on that
 * same session, so what an answer did is read from the session, from the recorded messages and
 * from the file loaded again. The language has to be set beforehand, because the messages are
 * compared as Polish text.
 */
#include "edytor/StraznikSesji.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SesjaPrzepisu.h"
#include "teksty/TPhraseList.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

const QChar S = QDir::separator();

RecipeData Przepis(const char* skladniki) {
    RecipeData d;
    d.Skladniki = QString::fromUtf8(skladniki);
    d.Tresc = QStringLiteral("Gotować.");
    d.PoziomCeny = 1;
    d.GlownyId = 2;
    return d;
}

} // namespace

// The question before unsaved edits are left, answered every way, with the save after "Tak"
// working or failing.
class TestStraznikSesji : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(WybierzJezyk(QStringLiteral("Polski"))); }
    void cleanupTestCase() { ZwolnijFrazy(); }

    void PytanieOZapis_data() {
        // anulowanie is what MoznaOpuscic is called with and wynik what it must return;
        // zmienionyPo is the session's changed flag afterwards, zapisane whether that call alone
        // put the edit on disk.
        QTest::addColumn<bool>("anulowanie");
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<bool>("zapisNieudany");
        QTest::addColumn<bool>("wynik");
        QTest::addColumn<bool>("zmienionyPo");
        QTest::addColumn<bool>("zapisane");
        QTest::newRow("tak") << false << int(mrYes) << false << true << false << true;
        QTest::newRow("nie") << false << int(mrNo) << false << true << false << false;
        // A "Tak" whose save fails must return false and keep the changed flag, or the edits would
        // be lost on leaving.
        QTest::newRow("tak, zapis nieudany")
            << false << int(mrYes) << true << false << true << false;
        QTest::newRow("zamkniecie: anuluj")
            << true << int(mrCancel) << false << false << true << false;
        QTest::newRow("zamkniecie: nie") << true << int(mrNo) << false << true << false << false;
        QTest::newRow("zamkniecie: tak, zapis nieudany")
            << true << int(mrYes) << true << false << true << false;
    }

    void PytanieOZapis() {
        QFETCH(bool, anulowanie);
        QFETCH(int, odpowiedz);
        QFETCH(bool, zapisNieudany);
        QFETCH(bool, wynik);
        QFETCH(bool, zmienionyPo);
        QFETCH(bool, zapisane);

        PlatformaTestowa p;
        KomunikatyTestowe k;
        const QString folder = p.Korzen() + QStringLiteral("Przepisy") + S;
        QVERIFY(QDir().mkpath(folder + QStringLiteral("Zupy")));
        const QString pomidorowa = QStringLiteral("Zupy") + S + QStringLiteral("Pomidorowa");
        const QString plik = SciezkaPlikuPrzepisu(pomidorowa, folder);
        QVERIFY(ZapiszPrzepis(pomidorowa, Przepis("pomidory"), folder));
        SesjaPrzepisu s;
        s.Folder = folder;
        StraznikSesji straznik(s);
        QVERIFY(s.OtworzPrzepis(pomidorowa) == SesjaPrzepisu::Otwarcie::Otwarty);
        s.ZmienPole(PoleEdytora::Skladniki, QStringLiteral("pomidory\r\nbazylia"));
        // Without pending edits no question comes, so the setup is proved before the answer is
        // queued.
        QVERIFY(s.ZmianyDoZapisu());
        // A folder in the file's place refuses every write, even the superuser's.
        if (zapisNieudany) {
            // The file has to go first: mkdir cannot make a folder where a file of that name
            // stands.
            QFile::remove(plik);
            QDir().mkdir(plik);
        }
        k.Odpowiedzi = {odpowiedz};
        QCOMPARE(straznik.MoznaOpuscic(anulowanie), wynik);
        // Guards the indexing below; an empty list would be read out of range.
        QVERIFY(!k.Pokazane.isEmpty());
        QCOMPARE(k.Pokazane[0].Rodzaj, rkPytanie);
        QCOMPARE(k.Pokazane[0].Tekst,
                 QString::fromUtf16(u"Przepis został zmieniony. Czy chcesz zapisać zmiany?"));
        QCOMPARE(k.Pokazane[0].Tytul, QStringLiteral("Pytanie"));
        QCOMPARE(k.Pokazane[0].Przyciski.size(), anulowanie ? 3 : 2);
        QCOMPARE(s.Zmieniony(), zmienionyPo);
        // The failure was shown; the edits are still there to be saved again.
        QCOMPARE(k.Pokazane.size(), zapisNieudany ? 2 : 1);
        if (zapisNieudany) {
            QCOMPARE(k.Pokazane[1].Rodzaj, rkBlad);
            QCOMPARE(k.Pokazane[1].Tytul, QStringLiteral("Błąd"));
        }
        // Holds in every row: even "Nie" clears only the changed flag and leaves the edited text
        // in the session.
        QCOMPARE(s.Dane().Skladniki, QStringLiteral("pomidory\r\nbazylia"));
        if (zapisNieudany) {
            // With the empty folder gone the path is free again, so the retry shows that the kept
            // edits can still be saved.
            QDir().rmdir(plik);
            QVERIFY(s.ZapiszPrzepis());
            QVERIFY(!s.Zmieniony());
        }
        const WynikWczytania w = WczytajPrzepis(pomidorowa, false, folder);
        QVERIFY(w.Udany());
        // Only the "nie" rows expect the old text: both flags are false, so the right side is
        // true. After "tak" zapisane makes it false, and after a failed save the retry above has
        // already written the edit.
        QCOMPARE(w.Dane.Skladniki == QStringLiteral("pomidory"), !zapisane && !zapisNieudany);

        // Nothing asked without edits.
        if (s.Zmieniony())
            QVERIFY(s.ZapiszPrzepis());
        k.Pokazane.clear();
        QVERIFY(straznik.MoznaOpuscic(true));
        QVERIFY(k.Pokazane.isEmpty());
    }
};

QTEST_MAIN(TestStraznikSesji)
#include "tst_straznik_sesji.moc"
