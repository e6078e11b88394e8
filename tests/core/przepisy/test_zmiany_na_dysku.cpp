/*
 * Checks what an editing session does when the recipe's file is rewritten, touched or deleted on
 * disk between opening and saving. The fixture opens a recipe and edits it in memory; the tests
 * then change the file behind the session's back and compare the reported state, the questions
 * asked before saving, the file and the editor. The answer to a question comes from a fixture
 * field that the callback reads when asked, so a test must set it before saving. A separate table
 * test checks which file names count as conflict copies of sync tools.
 */
#include "przepisy/OznaczeniaWezlow.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SesjaPrzepisu.h"
#include "teksty/TPhraseList.h"
#include "zdjecia/TFoto.h"
#include "zdjecia/TFotosy.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "PlikiTestowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

using Stan = SesjaPrzepisu::StanPliku;
using Decyzja = SesjaPrzepisu::DecyzjaZapisu;

// Only the ingredients vary, so the tests can tell versions of a recipe apart by that one string.
RecipeData Przepis(const char* skladniki) {
    RecipeData d;
    d.Skladniki = QString::fromUtf8(skladniki);
    d.Tresc = QStringLiteral("Gotować.");
    d.GlownyId = -2;
    return d;
}

// Zupy/Rosół opened in the editor and edited ("kura, marchew"); another program may then
// write "kura, seler" into the file or delete it.
class ZapisPoZmianie : public ::testing::Test {
protected:
    // Also called by hand from the table tests, so it has to build the whole starting state in an
    // empty folder. It leaves pytania and decyzja alone; the loops set those themselves.
    void SetUp() override {
        ASSERT_TRUE(WybierzJezyk(QStringLiteral("Polski")));
        folder = p.Korzen() + QStringLiteral("Przepisy/");
        QDir().mkpath(folder + QStringLiteral("Zupy"));
        klucz = QStringLiteral("Zupy/Rosół");
        ASSERT_TRUE(ZapiszPrzepis(klucz, Przepis("kura"), folder));
        s.Folder = folder;
        // Reads decyzja at the moment of the question, not now, and records each state asked
        // about, so a test can check how often it was asked as well as why.
        s.PytajPrzedZapisem = [this](Stan stan) {
            pytania.append(stan);
            return decyzja;
        };
        // The file must be opened before the edit. From here on the disk holds "kura" and the
        // editor "kura, marchew", so a check can tell which of the two survived.
        ASSERT_EQ(s.OtworzPrzepis(klucz).Stan, SesjaPrzepisu::Otwarcie::Otwarty);
        s.ZmienPole(PoleEdytora::Skladniki, QStringLiteral("kura, marchew"));
    }
    void TearDown() override { ZwolnijFrazy(); }

    QString Plik(const QString& k) const { return SciezkaPlikuPrzepisu(k, folder); }
    // Reads the file anew, past the session, so the result does not depend on what the session
    // believes.
    QString NaDysku(const QString& k) const { return WczytajPrzepis(k, false, folder).Dane.Skladniki; }
    // A failed assertion in here leaves only this helper; the test that called it goes on.
    void ZmienNaZewnatrz() {
        // Written as a sync tool does: a new file put in place of the old one.
        ASSERT_TRUE(ZapiszPlikPrzepisu(Plik(klucz), Przepis("kura, seler")).Udany());
    }

    // Declared before the session, so it is built first and destroyed last.
    PlatformaTestowa p;
    KomunikatyTestowe k;
    SesjaPrzepisu s;
    QString folder;
    QString klucz;
    // Cancelling is the default: a test that sets no answer gets its save refused whenever the
    // question comes up.
    Decyzja decyzja = Decyzja::Anuluj;
    QList<Stan> pytania;
};

TEST_F(ZapisPoZmianie, BezZmianyNaDyskuZapisujeBezPytania) {
    EXPECT_EQ(s.SprawdzPlik(), Stan::Zgodny);
    EXPECT_TRUE(s.ZapiszPrzepis().Udany());
    EXPECT_TRUE(pytania.isEmpty());
    EXPECT_EQ(NaDysku(klucz), QStringLiteral("kura, marchew"));
    // The program's own save is no outside change.
    EXPECT_EQ(s.SprawdzPlik(), Stan::Zgodny);
    // A second save shows that the first one refreshed the remembered file state. With the state
    // from opening still in use, the session's own file would look foreign, the question would
    // come and the default answer would refuse the save.
    s.ZmienPole(PoleEdytora::Skladniki, QStringLiteral("kura, pietruszka"));
    EXPECT_TRUE(s.ZapiszPrzepis().Udany());
    EXPECT_TRUE(pytania.isEmpty());
}

TEST_F(ZapisPoZmianie, DotknietyPlikTejSamejTresciNieJestZmiana) {
    // ReadWrite keeps the contents. WriteOnly alone would truncate the file and make this a real
    // change instead of a new modification time.
    QFile f(Plik(klucz));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(3600),
                              QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(s.SprawdzPlik(), Stan::Zgodny);
}

TEST_F(ZapisPoZmianie, ZmianaNaZewnatrzKazdaDecyzja) {
    struct Przypadek {
        Decyzja decyzja;
        bool udany;
        const char* naDysku;    // the original file afterwards
        const char* wEdytorze;  // the editor afterwards
        bool zmieniony;         // the editor's flag afterwards
        bool kopia;             // a copy "Rosół (kopia)" holds the edits
    };
    // Reading from disk counts as success although nothing is written: the edits are dropped, the
    // editor matches the file and its flag clears. Saving a copy leaves the outside "kura, seler"
    // in the original and clears the flag too, as the edits are now in another file.
    const Przypadek przypadki[] = {
        {Decyzja::Anuluj, false, "kura, seler", "kura, marchew", true, false},
        {Decyzja::Nadpisz, true, "kura, marchew", "kura, marchew", false, false},
        {Decyzja::WczytajZDysku, true, "kura, seler", "kura, seler", false, false},
        {Decyzja::ZapiszKopie, true, "kura, seler", "kura, marchew", false, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(static_cast<int>(p.decyzja));
        // The framework has already run SetUp once, so even the first row starts by undoing it.
        // The SetUp of the last row is then matched by the framework's own TearDown.
        TearDown();
        QDir(folder).removeRecursively();
        pytania.clear();
        SetUp();
        ZmienNaZewnatrz();
        decyzja = p.decyzja;
        EXPECT_EQ(s.SprawdzPlik(), Stan::Zmieniony);
        EXPECT_EQ(s.ZapiszPrzepis().Udany(), p.udany);
        // One entry only: SprawdzPlik reports the change without asking, and the save asks once.
        EXPECT_EQ(pytania, QList<Stan>{Stan::Zmieniony});
        EXPECT_EQ(NaDysku(klucz), QString::fromUtf8(p.naDysku));
        EXPECT_EQ(s.Dane().Skladniki, QString::fromUtf8(p.wEdytorze));
        EXPECT_EQ(s.Zmieniony(), p.zmieniony);
        const QString kopia = QStringLiteral("Zupy/Rosół (kopia)");
        EXPECT_EQ(QFile::exists(Plik(kopia)), p.kopia);
        if (p.kopia) {
            EXPECT_EQ(NaDysku(kopia), QStringLiteral("kura, marchew"));
            // The session moves over to the copy, so the original is no longer the file being
            // edited.
            EXPECT_EQ(s.SciezkaPrzepisu(), kopia);
        }
    }
}

TEST_F(ZapisPoZmianie, KopiaNieZastepujeIstniejacej) {
    ASSERT_TRUE(ZapiszPrzepis(QStringLiteral("Zupy/Rosół (kopia)"), Przepis("stara kopia"), folder));
    // Receives the key really used, which differs from the expected one when that name is taken.
    QString nowy;
    ASSERT_TRUE(s.ZapiszKopie(&nowy).Udany());
    EXPECT_NE(nowy, QStringLiteral("Zupy/Rosół (kopia)"));
    EXPECT_TRUE(nowy.startsWith(QStringLiteral("Zupy/Rosół (kopia)")));
    EXPECT_EQ(NaDysku(QStringLiteral("Zupy/Rosół (kopia)")), QStringLiteral("stara kopia"));
    EXPECT_EQ(NaDysku(nowy), QStringLiteral("kura, marchew"));
}

TEST_F(ZapisPoZmianie, ZachowajMojeNadpisujeBezPonownegoPytania) {
    ZmienNaZewnatrz();
    // Takes the file as it now is for known, without loading it: the editor keeps "kura, marchew"
    // and the next save replaces "kura, seler" with no question.
    s.PrzyjmijStanPliku();
    EXPECT_TRUE(s.ZapiszPrzepis().Udany());
    EXPECT_TRUE(pytania.isEmpty());
    EXPECT_EQ(NaDysku(klucz), QStringLiteral("kura, marchew"));
    // Another change after that is asked about again.
    ZmienNaZewnatrz();
    s.ZmienPole(PoleEdytora::Skladniki, QStringLiteral("kura, por"));
    // The answer is still the default cancel, so the save fails. The single entry below also
    // proves that the accepted change before it was never asked about.
    EXPECT_FALSE(s.ZapiszPrzepis().Udany());
    EXPECT_EQ(pytania, QList<Stan>{Stan::Zmieniony});
}

TEST_F(ZapisPoZmianie, UsunietyPlikIFolder) {
    struct Przypadek {
        bool calyFolder;
        Decyzja decyzja;
        bool naStarymMiejscu;
        bool kopiaWKorzeniu; // the folder is gone: the copy goes to the nearest one above
    };
    // Overwriting has to work with the folder gone as well, so the save must create "Zupy" again
    // before it can write the file.
    const Przypadek przypadki[] = {
        {false, Decyzja::Anuluj, false, false},
        {false, Decyzja::Nadpisz, true, false},
        {true, Decyzja::Nadpisz, true, false},
        {true, Decyzja::ZapiszKopie, false, true},
        // Nothing to read from disk: the edits stay.
        {false, Decyzja::WczytajZDysku, false, false},
    };
    for (const Przypadek& p : przypadki) {
        // Adding 10 for the folder rows keeps the two overwrite rows apart in a failure message.
        SCOPED_TRACE(static_cast<int>(p.decyzja) + (p.calyFolder ? 10 : 0));
        TearDown();
        QDir(folder).removeRecursively();
        pytania.clear();
        SetUp();
        if (p.calyFolder)
            ASSERT_TRUE(QDir(folder + QStringLiteral("Zupy")).removeRecursively());
        else
            ASSERT_TRUE(QFile::remove(Plik(klucz)));
        decyzja = p.decyzja;
        EXPECT_EQ(s.SprawdzPlik(), Stan::Usuniety);
        // Success means that the edits reached some file, at the old place or in the copy. For the
        // reading row both flags are false, so the save must report failure.
        EXPECT_EQ(s.ZapiszPrzepis().Udany(), p.naStarymMiejscu || p.kopiaWKorzeniu);
        EXPECT_EQ(pytania, QList<Stan>{Stan::Usuniety});
        EXPECT_EQ(QFile::exists(Plik(klucz)), p.naStarymMiejscu);
        if (p.naStarymMiejscu) {
            EXPECT_EQ(NaDysku(klucz), QStringLiteral("kura, marchew"));
        }
        // The key has no "Zupy/" in front: with that folder deleted, the copy lands directly in
        // the recipe root.
        EXPECT_EQ(QFile::exists(Plik(QStringLiteral("Rosół (kopia)"))), p.kopiaWKorzeniu);
        if (!p.naStarymMiejscu && !p.kopiaWKorzeniu) {
            EXPECT_TRUE(s.Zmieniony());
            EXPECT_EQ(s.Dane().Skladniki, QStringLiteral("kura, marchew"));
        }
    }
}

TEST_F(ZapisPoZmianie, BezPytajacegoNicNieJestNadpisywane) {
    // With nobody to ask, a changed file is treated as if the answer were to cancel: the save
    // fails, and both the outside version and the edits remain.
    s.PytajPrzedZapisem = {};
    ZmienNaZewnatrz();
    EXPECT_FALSE(s.ZapiszPrzepis().Udany());
    EXPECT_EQ(NaDysku(klucz), QStringLiteral("kura, seler"));
    EXPECT_TRUE(s.Zmieniony());
}

TEST_F(ZapisPoZmianie, ZdjeciaDodaneIUsunietePoza) {
    // Photos belong to a recipe by file name: the recipe's path without extension, followed by a
    // suffix with the photo's number.
    const QString baza = folder + klucz;
    ASSERT_TRUE(ZapiszJpeg(baza + QStringLiteral("_!picId!1.jpg"), 40, 30, Qt::blue));
    ASSERT_TRUE(ZapiszJpeg(baza + QStringLiteral("_!picId!2.jpg"), 40, 30, Qt::red));
    s.OdswiezZdjecia();
    ASSERT_EQ(s.Fotosy().Ilosc(), 2);
    // The photo shown goes away outside: it just leaves the strip, without a message.
    ASSERT_TRUE(QFile::remove(baza + QStringLiteral("_!picId!1.jpg")));
    s.OdswiezZdjecia();
    EXPECT_EQ(s.Fotosy().Ilosc(), 1);
    // The remaining photo keeps its file name; nothing is renumbered to close the gap.
    EXPECT_EQ(s.Fotosy().Lista().front()->PlikNaDysku(), baza + QStringLiteral("_!picId!2.jpg"));
    EXPECT_TRUE(k.Pokazane.isEmpty());
    // The edits stay through it.
    EXPECT_TRUE(s.Zmieniony());
    EXPECT_EQ(s.Dane().Skladniki, QStringLiteral("kura, marchew"));
}

TEST(PlikKonfliktu, NazwyNarzedziSynchronizacji) {
    // Each row that is no conflict lacks one thing: the date in the brackets, the marker itself, a
    // name before it, text after it, or the .txt extension. The last row is a copy made by the
    // program, which must not be mistaken for one.
    const struct {
        const char* nazwa;
        bool konflikt;
    } przypadki[] = {
        {"Rosół.sync-conflict-20240101-101010-ABCDEFG.txt", true},
        {"Rosół (conflicted copy 2024-01-01 101010).txt", true},
        {"Rosół (conflicted copy).txt", false},
        {"Rosół.txt", false},
        {".sync-conflict-20240101.txt", false},
        {"Rosół.sync-conflict-.txt", false},
        {"Rosół.sync-conflict-20240101-101010-ABCDEFG.jpg", false},
        {"Rosół (kopia).txt", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(CzyPlikKonfliktu(QString::fromUtf8(p.nazwa)), p.konflikt) << p.nazwa;
}

} // namespace
