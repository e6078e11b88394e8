/*
 * Drives one recipe editing session through opening, editing, saving, cancelling, renaming and
 * photo changes, and checks both its state and the files on disk. The fixture writes two recipes
 * directly, then gives the session its folder and the shared TZaladowane record before anything is
 * opened. Photos the session asks to show are collected from its signal, so the last entry is what
 * the editor would display, with an empty string for the placeholder. Failures are expected in the
 * returned results, while the list of shown messages stays empty.
 */
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SesjaPrzepisu.h"
#include "przepisy/TZaladowane.h"
#include "teksty/TPhraseList.h"
#include "zdjecia/TFotosy.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "PlikiTestowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

const QChar S = QDir::separator();

// Recipe keys are paths below the recipe folder without an extension, joined with the native
// separator so that they compare equal to the session's own.
QString Klucz(std::initializer_list<const char*> czesci) {
    QStringList l;
    for (const char* c : czesci)
        l.append(QString::fromUtf8(c));
    return l.join(S);
}

QByteArray Bajty(const QString& plik) {
    return CzytajPlik(plik);
}

// The last argument is the number of the main photo, or a negative value: -1 means the user wants
// none, -2 that nothing has been chosen yet, so the first photo to appear becomes the main one.
RecipeData Przepis(const char* skladniki, int cena, int glowny) {
    RecipeData d;
    d.Skladniki = QString::fromUtf8(skladniki);
    d.Tresc = QStringLiteral("Gotować.");
    d.PoziomCeny = cena;
    d.GlownyId = glowny;
    return d;
}

// A cookbook with the soup Zupy/Pomidorowa (two photos, main photo 2) and Zupy/Rosół.
class Sesja : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WybierzJezyk(QStringLiteral("Polski")));
        folder = p.Korzen() + QStringLiteral("Przepisy") + S;
        QDir().mkpath(folder + QStringLiteral("Zupy"));
        pomidorowa = Klucz({"Zupy", "Pomidorowa"});
        rosol = Klucz({"Zupy", "Rosół"});
        ASSERT_TRUE(ZapiszPrzepis(pomidorowa, Przepis("pomidory", 1, 2), folder));
        ASSERT_TRUE(ZapiszPrzepis(rosol, Przepis("kura", 2, -2), folder));
        // The numbers 0 and 2 leave a gap, so a photo's number and its position in the list
        // differ: photo 2 sits at position 1. A mix-up of GlownyId and Wybrany therefore shows.
        Zdjecie(folder + pomidorowa + QStringLiteral("_!picId!0.jpg"));
        Zdjecie(folder + pomidorowa + QStringLiteral("_!picId!2.jpg"));
        s.Folder = folder;
        s.Zaladowane = &zaladowane;
        QObject::connect(&s, &SesjaPrzepisu::PokazZdjecie, &s,
                         [this](const QString& plik, const QString&) { pokazane.append(plik); });
    }
    void TearDown() override { ZwolnijFrazy(); }

    // Returns the path so that the call can stand as an argument. EXPECT is used because a
    // GoogleTest ASSERT works only in functions returning void.
    static QString Zdjecie(const QString& plik) {
        EXPECT_TRUE(ZapiszJpeg(plik, 40, 30, Qt::blue));
        return plik;
    }
    QString Plik(const QString& klucz) const { return SciezkaPlikuPrzepisu(klucz, folder); }

    PlatformaTestowa p;
    KomunikatyTestowe k;
    // Declared before the session, which holds a pointer to it, and so destroyed after it.
    TZaladowane zaladowane{nullptr};
    SesjaPrzepisu s;
    QString folder;
    QString pomidorowa;
    QString rosol;
    QStringList pokazane;
};

} // namespace

TEST_F(Sesja, OtwarciePokazujePrzepisIZdjecieGlowne) {
    ASSERT_EQ(s.OtworzPrzepis(pomidorowa), SesjaPrzepisu::Otwarcie::Otwarty);
    EXPECT_EQ(s.SciezkaPrzepisu(), pomidorowa);
    EXPECT_EQ(s.KatalogPrzepisu(), QStringLiteral("Zupy") + S);
    EXPECT_EQ(s.Dane().Skladniki, QStringLiteral("pomidory"));
    EXPECT_EQ(s.PoziomCeny(), 1);
    EXPECT_FALSE(s.Zmieniony());
    EXPECT_EQ(zaladowane.WEdytorze, pomidorowa);
    ASSERT_EQ(s.Fotosy().Ilosc(), 2);
    EXPECT_EQ(s.Fotosy().GlownyId(), 2);
    EXPECT_EQ(s.Fotosy().Wybrany(), 1);
    EXPECT_EQ(pokazane.last(), folder + pomidorowa + QStringLiteral("_!picId!2.jpg"));

    // A recipe without photos shows the placeholder.
    s.OtworzPrzepis(rosol);
    EXPECT_EQ(s.Fotosy().Ilosc(), 0);
    EXPECT_EQ(pokazane.last(), QString());
    EXPECT_TRUE(k.Pokazane.isEmpty());
}

// Whatever way opening fails, no recipe stays in the editor to be saved over.
TEST_F(Sesja, NieudaneOtwarcieNieZostawiaPrzepisu) {
    // Old files demand whole numbers for the levels.
    p.Zapisz(QStringLiteral("Przepisy/Zupy/Stara.txt"), "jajka\r\n%#%\r\nsmazyc\r\n%#%\r\nja\r\n"
                                                        "%#%\r\ndrogo\r\n");
    // The missing file and the empty key give NieOtwarty without any message. The old file has the
    // word "drogo" where a number is required, which gives Blad and one message quoting it.
    const struct {
        const char* nazwa;
        QString klucz;
        SesjaPrzepisu::Otwarcie wynik;
        int komunikatow;
    } przypadki[] = {
        {"brak pliku", Klucz({"Zupy", "Nie ma"}), SesjaPrzepisu::Otwarcie::NieOtwarty, 0},
        {"zly stary plik", Klucz({"Zupy", "Stara"}), SesjaPrzepisu::Otwarcie::Blad, 1},
        {"pusty klucz", QString(), SesjaPrzepisu::Otwarcie::NieOtwarty, 0},
    };
    const QByteArray przed = Bajty(Plik(pomidorowa));
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        k.Pokazane.clear();
        // Reopening a good recipe in each round gives the failed opening something to clear.
        ASSERT_EQ(s.OtworzPrzepis(pomidorowa), SesjaPrzepisu::Otwarcie::Otwarty);
        s.ZmienPole(PoleEdytora::Skladniki, QStringLiteral("zmienione"));
        // Drops the changed mark but keeps the altered field, so data left over from this recipe
        // would differ from the empty RecipeData expected below.
        s.UstawZmieniony(false);
        const SesjaPrzepisu::WynikOtwarcia otwarcie = s.OtworzPrzepis(c.klucz);
        EXPECT_EQ(otwarcie, c.wynik);
        EXPECT_TRUE(s.SciezkaPrzepisu().isEmpty());
        EXPECT_EQ(s.Dane(), RecipeData());
        EXPECT_EQ(s.Fotosy().Ilosc(), 0);
        EXPECT_EQ(pokazane.last(), QString());
        EXPECT_TRUE(zaladowane.WEdytorze.isEmpty());
        ASSERT_EQ(otwarcie.Blad.Bledy().size(), c.komunikatow);
        // Udany tells only that there were no errors. It is true for a missing file as well, so a
        // caller has to look at the Otwarcie value to know whether a recipe is open.
        EXPECT_EQ(otwarcie.Blad.Udany(), c.komunikatow == 0);
        if (c.komunikatow) {
            EXPECT_EQ(otwarcie.Blad.Blad().Rodzaj, rkBlad);
            EXPECT_EQ(otwarcie.Blad.Blad().Tytul, QStringLiteral("Błąd"));
            EXPECT_TRUE(otwarcie.Blad.Blad().Tekst().contains(QStringLiteral("drogo")));
        }
        // Core only reports; the editor shows it.
        EXPECT_TRUE(k.Pokazane.isEmpty());
        // Typing into the emptied editor can never reach the previous file.
        s.ZmienPole(PoleEdytora::Tresc, QStringLiteral("nowy tekst"));
        EXPECT_FALSE(s.ZmianyDoZapisu());
        // Without an open recipe there is nothing to write, and that counts as success.
        EXPECT_TRUE(s.ZapiszPrzepis());
        EXPECT_EQ(Bajty(Plik(pomidorowa)), przed);
    }
}

TEST_F(Sesja, ZapisIAnulowanie) {
    s.OtworzPrzepis(pomidorowa);
    s.ZmienPole(PoleEdytora::IlePorcji, QStringLiteral("4"));
    s.UstawPoziomCzasu(2);
    EXPECT_TRUE(s.ZmianyDoZapisu());
    ASSERT_TRUE(s.ZapiszPrzepis());
    EXPECT_FALSE(s.Zmieniony());
    WynikWczytania w = WczytajPrzepis(pomidorowa, false, folder);
    EXPECT_EQ(w.Dane.IlePorcji, QStringLiteral("4"));
    EXPECT_EQ(w.Dane.PoziomCzasu, 2);
    // The main photo was not touched in this edit, yet saving must write it back unchanged.
    EXPECT_EQ(w.Dane.GlownyId, 2);

    // Cancel rereads the file and the stored main photo.
    s.Fotosy().Zaznacz(0);
    s.UstawObrazekJakoGlowny();
    EXPECT_EQ(s.Fotosy().GlownyId(), 0);
    s.ZmienPole(PoleEdytora::IlePorcji, QStringLiteral("8"));
    // Marks the recipe as loaded in the preview too. Cancelling has to clear this mark while the
    // editor's own stays.
    zaladowane.UstawWPodgladzie(pomidorowa);
    s.AnulujZmiany();
    EXPECT_FALSE(s.Zmieniony());
    EXPECT_EQ(s.Dane().IlePorcji, QStringLiteral("4"));
    EXPECT_EQ(s.Fotosy().GlownyId(), 2);
    EXPECT_TRUE(zaladowane.WPodgladzie.isEmpty());
    EXPECT_EQ(zaladowane.WEdytorze, pomidorowa);

    // No main photo at all is a choice that is saved too.
    s.WylaczObrazekGlowny();
    EXPECT_TRUE(s.Zmieniony());
    ASSERT_TRUE(s.ZapiszPrzepis());
    w = WczytajPrzepis(pomidorowa, false, folder);
    EXPECT_EQ(w.Dane.GlownyId, -1);
}

TEST_F(Sesja, TylkoDoOdczytuNicNieZmienia) {
    // Set before opening: the recipe still loads, but later edits are dropped without an error and
    // adding a photo returns false.
    s.TylkoOdczyt = true;
    s.OtworzPrzepis(pomidorowa);
    s.ZmienPole(PoleEdytora::Tresc, QStringLiteral("x"));
    s.UstawPoziomCeny(2);
    s.Fotosy().Zaznacz(0);
    s.UstawObrazekJakoGlowny();
    EXPECT_FALSE(s.Zmieniony());
    EXPECT_EQ(s.PoziomCeny(), 1);
    EXPECT_EQ(s.Fotosy().GlownyId(), 2);
    EXPECT_FALSE(s.DodajObrazek(Zdjecie(p.Korzen() + QStringLiteral("nowe.jpg"))));
    EXPECT_EQ(s.Fotosy().Ilosc(), 2);
}

// A renamed category takes the pending edits and the photos along.
TEST_F(Sesja, ZmianaSciezkiZabieraZmiany) {
    s.OtworzPrzepis(pomidorowa);
    s.Fotosy().Zaznacz(0);
    s.ZmienPole(PoleEdytora::Zrodlo, QStringLiteral("babcia"));
    // The disk is changed first and the session told afterwards, because it is then expected to
    // show the photo under the new path.
    ASSERT_TRUE(QDir(folder).rename(QStringLiteral("Zupy"), QStringLiteral("Zupy domowe")));

    s.SciezkaZmieniona(QStringLiteral("Zup"), QStringLiteral("X")); // a prefix, not a folder
    EXPECT_EQ(s.SciezkaPrzepisu(), pomidorowa);
    s.SciezkaZmieniona(QStringLiteral("Zupy"), QStringLiteral("Zupy domowe"));
    const QString nowy = Klucz({"Zupy domowe", "Pomidorowa"});
    EXPECT_EQ(s.SciezkaPrzepisu(), nowy);
    EXPECT_EQ(s.KatalogPrzepisu(), QStringLiteral("Zupy domowe") + S);
    EXPECT_EQ(zaladowane.WEdytorze, nowy);
    EXPECT_TRUE(s.Zmieniony());
    ASSERT_EQ(s.Fotosy().Ilosc(), 2);
    // The selection is a position and the main photo a number; both must survive the change of
    // path.
    EXPECT_EQ(s.Fotosy().Wybrany(), 0);
    EXPECT_EQ(s.Fotosy().GlownyId(), 2);
    EXPECT_EQ(pokazane.last(), folder + nowy + QStringLiteral("_!picId!0.jpg"));

    // The recipe itself renamed.
    ASSERT_TRUE(QFile::rename(Plik(nowy), Plik(Klucz({"Zupy domowe", "Krem"}))));
    // Here the old path is the whole key, not a folder above it. The edit made before both renames
    // is still pending and has to reach Krem.
    s.SciezkaZmieniona(nowy, Klucz({"Zupy domowe", "Krem"}));
    ASSERT_TRUE(s.ZapiszPrzepis());
    EXPECT_EQ(WczytajPrzepis(Klucz({"Zupy domowe", "Krem"}), false, folder).Dane.Zrodlo,
              QStringLiteral("babcia"));
    // Saving must not bring the recipe back under its first name.
    EXPECT_FALSE(QFile::exists(Plik(pomidorowa)));
}

TEST_F(Sesja, ZdjeciaDodaneIUsuniete) {
    s.OtworzPrzepis(rosol);
    const QString obraz = Zdjecie(p.Korzen() + QStringLiteral("kura.jpg"));
    ASSERT_TRUE(s.DodajObrazek(obraz));
    EXPECT_EQ(s.Fotosy().Ilosc(), 1);
    // Rosół was saved with -2, so its first photo, number 0, becomes the main one. The second
    // addition below is selected but does not take over that role.
    EXPECT_EQ(s.Fotosy().GlownyId(), 0);
    EXPECT_EQ(s.Fotosy().Wybrany(), 0);
    const QString pierwsze = folder + rosol + QStringLiteral("_!picId!0.jpg");
    EXPECT_EQ(pokazane.last(), pierwsze);
    ASSERT_TRUE(s.DodajObrazek(obraz));
    EXPECT_EQ(s.Fotosy().GlownyId(), 0);
    EXPECT_EQ(s.Fotosy().Wybrany(), 1);

    // Deleting the last of the list shows the one above it, never the deleted photo. The
    // question before it is the editor's.
    ASSERT_TRUE(s.MoznaUsunacObrazek());
    ASSERT_TRUE(s.UsunObrazek());
    EXPECT_EQ(s.Fotosy().Wybrany(), 0);
    EXPECT_EQ(pokazane.last(), pierwsze);
    ASSERT_TRUE(s.UsunObrazek());
    EXPECT_EQ(s.Fotosy().Ilosc(), 0);
    EXPECT_EQ(pokazane.last(), QString());
    EXPECT_FALSE(QFile::exists(pierwsze));
    EXPECT_FALSE(s.MoznaUsunacObrazek());
    // With no photo left the result is false but holds no errors, which sets "nothing to delete"
    // apart from a failed deletion.
    const Wynik nic = s.UsunObrazek();
    EXPECT_FALSE(nic);
    EXPECT_TRUE(nic.Bledy().isEmpty());
    EXPECT_TRUE(k.Pokazane.isEmpty());
}

TEST_F(Sesja, NowyPrzepis) {
    const QString nowy = Klucz({"Zupy", "Krupnik"});
    ASSERT_TRUE(s.UtworzPrzepis(nowy));
    EXPECT_EQ(s.SciezkaPrzepisu(), nowy);
    EXPECT_EQ(s.Dane().Skladniki, QString());
    const WynikWczytania w = WczytajPrzepis(nowy, false, folder);
    ASSERT_TRUE(w.Udany());
    EXPECT_EQ(w.Dane.GlownyId, -2);
    // A photo added later becomes the main one at the next opening.
    Zdjecie(folder + nowy + QStringLiteral("_!picId!3.jpg"));
    // The photo was put on disk without the session knowing, so it is found on reopening; the
    // stored -2 then turns into 3.
    s.OtworzPrzepis(nowy);
    EXPECT_EQ(s.Fotosy().GlownyId(), 3);
    // A folder in the way: the failure comes back and nothing is opened.
    QDir().mkdir(Plik(Klucz({"Zupy", "Kapuśniak"})));
    const Wynik wynik = s.UtworzPrzepis(Klucz({"Zupy", "Kapuśniak"}));
    ASSERT_FALSE(wynik);
    ASSERT_EQ(wynik.Bledy().size(), 1);
    EXPECT_EQ(wynik.Blad().Tytul, QStringLiteral("Błąd"));
    EXPECT_TRUE(k.Pokazane.isEmpty());
    EXPECT_EQ(s.SciezkaPrzepisu(), nowy);
}
