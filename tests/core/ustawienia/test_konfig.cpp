/*
 * Checks how TKonfig loads UstawieniaProgramu at start-up and saves them at close. Wczytaj fills
 * the structure it is given from a JSON file in the data folder, or else from the older version's
 * key, and otherwise starts with the designed values. Zapisz writes into the existing document, so
 * members it does not know survive. Tests look at the result from three sides: the loaded
 * structure, the raw bytes of the file, and single keys read through TMagazynJson. Notices travel
 * in the returned Wynik and reach the recorded messages only through PokazBlad.
 */
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/MagazynJson.h"
#include "ustawienia/TabelaUstawien.h"
#include "ustawienia/TKonfig.h"
#include "zakupy/DzialySklepu.h"
#include "wyglad/TFontTextOut.h"

#include "KomunikatyTestowe.h"
#include "UstawieniaTestowe.h"

#include <gtest/gtest.h>

#include <vector>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class KonfigTest : public ::testing::Test {
protected:
    // Making the recipe folder creates the data root above it too. No settings file is written, so
    // each test begins as a first start unless it calls ZapiszPlik.
    void SetUp() override {
        ksiazka = Ksiazka::ZFolderu(platforma.Korzen() + QStringLiteral("dane"));
        QDir().mkpath(ksiazka.przepisy);
    }

    QString Plik() const { return ksiazka.dane + QStringLiteral("TarvelPrzepisy.kfg"); }
    // Replaces the whole file. A failed assertion here leaves only this helper, and the test that
    // called it goes on.
    void ZapiszPlik(const QByteArray& tresc) const {
        QFile f(Plik());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    // A missing file reads as empty, so tests for absence ask QFileInfo::exists instead.
    QByteArray CzytajPlik(const QString& plik) const {
        QFile f(plik);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opens the file anew on each call and so shows what is on disk, independent of anything
    // konfig may hold.
    TMagazynJson Magazyn() const {
        TMagazynJson m;
        m.Otworz(Plik());
        return m;
    }

    // Declared first, so it is constructed before the other members and destroyed after them; the
    // paths built in SetUp come from it.
    PlatformaZRejestrem platforma;
    KomunikatyTestowe komunikaty;
    UstawieniaProgramu u = UstawieniaZaprojektowane();
    TKonfig konfig;
    Ksiazka ksiazka;
};

// The exact bytes saved for the designed settings, including member order, spacing and the final
// line break. Bounds are stored as edges, so right is 100 + 949 = 1049 and bottom 50 + 597 = 647.
// Styles are stored as positions in the list, and colours as decimal numbers: 0x00F0F0F0 becomes
// 15790320.
const QByteArray PlikZDomyslnych =
    "{ \"frmMain\" : { \"position\" : { \"right\" : 1049, \"bottom\" : 647, \"left\" : 100, "
    "\"top\" : 50, \"state\" : 0 }, \"widths\" : { \"pnlLeft\" : 305, \"pnlSklad\" : 254 }, "
    "\"heights\" : { \"pnlPicture\" : 230 }, \"chSearch1\" : true, \"chSearch2\" : true, "
    "\"chSearch3\" : true, \"chSearch4\" : false, \"SearchText\" : \"\", \"Preview\" : false, "
    "\"tree\" : { \"itemheight\" : 25 } }, \"fonts\" : { \"font1\" : { \"Name\" : \"Tahoma\", "
    "\"Height\" : -13, \"Color\" : -2147483640, \"Charset\" : 1, \"Style\" : { \"Bold\" : "
    "false, \"Italic\" : false } }, \"font2\" : { \"Name\" : \"Tahoma\", \"Height\" : -13, "
    "\"Color\" : -2147483640, \"Charset\" : 1, \"Style\" : { \"Bold\" : false, \"Italic\" : "
    "false } } }, \"cssStyles\" : { \"style1\" : 0, \"style2\" : 1 }, \"customize\" : { "
    "\"colors\" : { \"bg1\" : { \"default\" : true, \"color\" : 15790320 }, \"distinguish\" : "
    "{ \"default\" : true, \"color\" : 14120960 } } }, \"import\" : { \"add_asterisk\" : true "
    "}, \"shopping\" : { \"aisles\" : \"" +
    DomyslneDzialySklepu().replace(QLatin1Char('\n'), QStringLiteral("\\n")).toUtf8() +
    "\", \"byAisle\" : false } }\r\n";

} // namespace

// A first start takes the book style for reading and the black-and-white one for printing
// by name, whatever the list's order; a list without them falls back to its first entry.
TEST_F(KonfigTest, PierwszyStartWybieraStyleDomyslnePoNazwie) {
    struct Przypadek {
        QStringList style;
        QString druk, podglad;
    };
    const QString druk = QStringLiteral("Druk - Ksiazka (czarno-bialy)");
    const QString podglad = QStringLiteral("Podglad - Ksiazka");
    const QString zielony = QStringLiteral("Zielony");
    const QString ania = QStringLiteral("Ania");
    // In the second row "Ania" stands first, so choosing by position would give the wrong style.
    // The third row has neither default, and both settings take "Ania".
    for (const Przypadek& p : std::vector<Przypadek>{
             {{druk, podglad, zielony}, druk, podglad},
             {{ania, druk, podglad}, druk, podglad},
             {{ania, zielony}, ania, ania},
         }) {
        // The style names are cleared because the designed settings already contain the expected
        // ones.
        UstawieniaProgramu w = UstawieniaZaprojektowane();
        w.StylDruku.clear();
        w.StylPodgladu.clear();
        konfig.Wczytaj(ksiazka, w, p.style, EkranTestowy);
        EXPECT_EQ(w.StylDruku, p.druk) << p.style.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(w.StylPodgladu, p.podglad) << p.style.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(KonfigTest, PierwszyStartBezPlikuIBezStarychUstawien) {
    // Set against the expected result, so that the reset to false can be seen.
    u.Czytanie = true;
    konfig.Wczytaj(ksiazka, u, StyleTestowe, EkranTestowy);

    EXPECT_FALSE(u.Czytanie);
    // Without stored bounds the window is centred: (1280 - 949) / 2 = 165 from the left and (1024
    // - 597) / 2 = 213 from the top, with integer division.
    EXPECT_EQ(u.Granice, QRect((1280 - 949) / 2, (1024 - 597) / 2, 949, 597));
    // Everything else keeps its designed value.
    UstawieniaProgramu oczekiwane = UstawieniaZaprojektowane();
    // The centred bounds are taken over, so that one comparison of the whole structures covers the
    // remaining settings.
    oczekiwane.Granice = u.Granice;
    EXPECT_EQ(u, oczekiwane);
    EXPECT_EQ(u.StylDruku, StyleTestowe[0]);
    EXPECT_EQ(u.CzcionkaDrzewa.Nazwa, QStringLiteral("Tahoma"));
    EXPECT_EQ(u.WysokoscElementuDrzewa, 25);
    EXPECT_TRUE(u.DodawajGwiazdke);
    // Loading does not create the file; the first save does.
    EXPECT_FALSE(QFileInfo::exists(Plik()));
    EXPECT_TRUE(komunikaty.Pokazane.isEmpty());

    // Back to the designed bounds, since the centred ones would not match the expected bytes.
    u.Granice = QRect(100, 50, 949, 597);
    ASSERT_TRUE(konfig.Zapisz(ksiazka, u, StyleTestowe));
    EXPECT_EQ(CzytajPlik(Plik()), PlikZDomyslnych);
}

TEST_F(KonfigTest, CzesciowyPlikUzupelnionyINieznanyCzlonekZachowany) {
    ZapiszPlik(R"({ "nieznany" : [1, "a"], "frmMain" : { "position" : { "left" : 10, "top" : "20" },
                "chSearch4" : true, "SearchText" : "zupa", "Preview" : true, "tree" : { "itemheight" : 40 },
                "inne" : { } }, "fonts" : { "font2" : { "Name" : "Arial", "Height" : 16,
                "Style" : { "Bold" : true } } }, "cssStyles" : { "style1" : 2, "style2" : 9 },
                "customize" : { "colors" : { "bg1" : { "default" : false, "color" : -2147483633 } } },
                "import" : { "add_asterisk" : false } })");
    // Only left 10 and top 20 are stored, the latter as a string that is still read as a number.
    // The designed right and bottom edges hold, so the window becomes 1049 - 10 = 1039 wide and
    // 647 - 20 = 627 high.
    konfig.Wczytaj(ksiazka, u, StyleTestowe, EkranTestowy);

    // Missing bounds come from the current ones: right = left + width.
    EXPECT_EQ(u.Granice, QRect(10, 20, 100 + 949 - 10, 50 + 597 - 20));
    EXPECT_EQ(u.SzerokoscDrzewa, 305);
    EXPECT_EQ(u.SzerokoscSkladu, 254);
    EXPECT_EQ(u.WysokoscObrazka, 230);
    // Search options missing from an existing file are read as false although they are designed as
    // true, unlike the missing panel sizes above, which keep their values.
    EXPECT_EQ(u.OpcjeSzukania, (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(u.TekstSzukania, QStringLiteral("zupa"));
    EXPECT_TRUE(u.Czytanie);
    EXPECT_EQ(u.CzcionkaDrzewa.Nazwa, QStringLiteral("Tahoma"));
    // Members of a font are filled in one by one: name, height and bold come from the file, colour
    // and character set stay as designed.
    EXPECT_EQ(u.CzcionkaPrzepisu,
              (OpisCzcionki{QStringLiteral("Arial"), 16, clWindowText, 1, fsBold}));
    EXPECT_EQ(u.StylDruku, StyleTestowe[2]);
    EXPECT_EQ(u.StylPodgladu, StyleTestowe[1]); // outside the list: the selection stays
    // The file stores "default" and the setting means the opposite: false in the file is a colour
    // of the user's own.
    EXPECT_TRUE(u.WlasnyKolor[0]);
    EXPECT_FALSE(u.WlasnyKolor[1]);
    EXPECT_EQ(u.Kolor[0], clBtnFace); // a system colour stays one
    // The stored item height and import option take effect at start-up.
    EXPECT_EQ(u.WysokoscElementuDrzewa, 40);
    EXPECT_FALSE(u.DodawajGwiazdke);

    ASSERT_TRUE(konfig.Zapisz(ksiazka, u, StyleTestowe));
    const QByteArray zapisany = CzytajPlik(Plik());
    // Members already present keep their places and missing ones are added after them, so "right"
    // follows "top". The string "20" is written back as a number.
    EXPECT_TRUE(zapisany.startsWith("{ \"nieznany\" : [1, \"a\"], \"frmMain\" : { \"position\" : "
                                    "{ \"left\" : 10, \"top\" : 20, \"right\" : 1049, "))
        << zapisany.constData();
    // An unknown member inside a known object is kept too, and "widths" is added behind it.
    EXPECT_NE(zapisany.indexOf("\"inne\" : {}, \"widths\""), -1) << zapisany.constData();
    const TMagazynJson m = Magazyn();
    for (const char* klucz :
         {"frmMain/position/state", "frmMain/widths/pnlLeft", "frmMain/widths/pnlSklad",
          "frmMain/heights/pnlPicture", "frmMain/chSearch1", "frmMain/chSearch2",
          "frmMain/chSearch3", "frmMain/tree/itemheight", "fonts/font1/Name",
          "fonts/font1/Style/Italic", "fonts/font2/Charset", "fonts/font2/Color",
          "customize/colors/distinguish/default", "customize/colors/distinguish/color"})
        EXPECT_TRUE(m.Jest(QString::fromLatin1(klucz))) << klucz;
    // The system colour is stored as a negative number, just as it was read. The default 0 would
    // give away a missing key.
    EXPECT_EQ(m.Int(QStringLiteral("customize/colors/bg1/color"), 0), -2147483633);
    // The default passed is the opposite of the expected value, so a missing key cannot pass for a
    // stored false.
    EXPECT_FALSE(m.Bool(QStringLiteral("import/add_asterisk"), true));
}

TEST_F(KonfigTest, StanOkna) {
    // Minimised at exit: the next start opens normally.
    u.StanOkna = UstawieniaProgramu::Zminimalizowany;
    ASSERT_TRUE(konfig.Zapisz(ksiazka, u, StyleTestowe));
    // The default -1 tells a missing key from the stored 0 of a normal window.
    EXPECT_EQ(Magazyn().Int(QStringLiteral("frmMain/position/state"), -1), 0);

    u.StanOkna = UstawieniaProgramu::Zmaksymalizowany;
    ASSERT_TRUE(konfig.Zapisz(ksiazka, u, StyleTestowe));
    // A fresh structure, so the maximised state can only come from the file.
    UstawieniaProgramu drugie = UstawieniaZaprojektowane();
    konfig.Wczytaj(ksiazka, drugie, StyleTestowe, EkranTestowy);
    EXPECT_EQ(drugie.StanOkna, UstawieniaProgramu::Zmaksymalizowany);

    // A stored 1 starts the program minimised.
    ZapiszPlik(R"({ "frmMain" : { "position" : { "state" : 1 } } })");
    UstawieniaProgramu trzecie = UstawieniaZaprojektowane();
    konfig.Wczytaj(ksiazka, trzecie, StyleTestowe, EkranTestowy);
    EXPECT_EQ(trzecie.StanOkna, UstawieniaProgramu::Zminimalizowany);
}

TEST_F(KonfigTest, StylCzcionkiInnyNizPogrubienieIKursywaPomijany) {
    // The file has members for bold and italic only, so underline and strike-out are lost on the
    // way. Name, height, colour and character set return unchanged.
    u.CzcionkaDrzewa = {QStringLiteral("Liberation Serif"), -20, 0x00123456, 238,
                        fsBold | fsUnderline | fsStrikeOut};
    u.CzcionkaPrzepisu = {QStringLiteral("Arial"), 11, 0, 0, fsItalic | fsUnderline};
    ASSERT_TRUE(konfig.Zapisz(ksiazka, u, StyleTestowe));
    UstawieniaProgramu drugi = UstawieniaZaprojektowane();
    konfig.Wczytaj(ksiazka, drugi, StyleTestowe, EkranTestowy);
    EXPECT_EQ(drugi.CzcionkaDrzewa,
              (OpisCzcionki{QStringLiteral("Liberation Serif"), -20, 0x00123456, 238, fsBold}));
    EXPECT_EQ(drugi.CzcionkaPrzepisu, (OpisCzcionki{QStringLiteral("Arial"), 11, 0, 0, fsItalic}));
}

TEST_F(KonfigTest, OknoZOdlaczonegoEkranuPrzesunieteNaWidoczny) {
    ZapiszPlik(
        R"({ "frmMain" : { "position" : { "left" : 2000, "top" : 100, "right" : 2800, "bottom" : 700 } } })");
    konfig.Wczytaj(ksiazka, u, StyleTestowe, EkranTestowy);
    // The stored edges give 2800 - 2000 = 800 by 700 - 100 = 600. Only the position changes,
    // because x = 2000 lies beyond the single 1280-pixel screen.
    EXPECT_EQ(u.Granice.size(), QSize(800, 600));
    EXPECT_TRUE(QRect(0, 0, 1280, 1024).contains(u.Granice)) << u.Granice.x();

    // The second screen begins where the first ends and covers x from 1280 to 3199, so a window
    // may lie across both, while one starting at 3300 is out of sight.
    const QList<QRect> dwa = {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}};
    const struct {
        QRect granice;
        bool zostaje;
    } przypadki[] = {
        {{2000, 100, 800, 600}, true},   // on the second screen
        {{1250, 100, 800, 600}, true},   // across both
        {{-790, 100, 800, 600}, false},  // only 10 pixels show
        {{100, -2000, 800, 600}, false}, // above every screen
        {{3300, 0, 800, 600}, false},
    };
    for (const auto& p : przypadki) {
        const QRect wynik = NaWidocznymEkranie(p.granice, dwa);
        EXPECT_EQ(wynik == p.granice, p.zostaje) << p.granice.x() << "," << p.granice.y();
        // Moving a window must not resize it; every row here fits on a screen.
        EXPECT_EQ(wynik.size(), p.granice.size());
    }
    // A window larger than the screen left for it is shrunk to fit.
    EXPECT_EQ(NaWidocznymEkranie({5000, 0, 3000, 2000}, dwa), QRect(0, 0, 1280, 1024));
}

TEST_F(KonfigTest, UszkodzonyPlikOdlozonyIStartZDomyslnymi) {
    // The third nests deeper than any settings file: writing it back ran out of stack.
    const QByteArray glebokie =
        "{ \"frmMain\" : " + QByteArray(60000, '[') + QByteArray(60000, ']') + " }";
    for (const QByteArray& tresc :
         {QByteArray("{ \"frmMain\" : "), QByteArray("[1, 2]"), glebokie}) {
        ZapiszPlik(tresc);
        // Cleared in each round so that index 0 is the message of this round. After the loop it is
        // therefore the message about the third file.
        komunikaty.Pokazane.clear();
        UstawieniaProgramu nowe = UstawieniaZaprojektowane();
        nowe.Czytanie = true;
        // The result counts as successful and still carries a notice, so its truth value alone
        // does not tell that a file was set aside.
        const Wynik wynik = konfig.Wczytaj(ksiazka, nowe, StyleTestowe, EkranTestowy);
        // The start goes on; the notice is the window's to show.
        EXPECT_TRUE(wynik);
        EXPECT_TRUE(komunikaty.Pokazane.isEmpty());
        PokazBlad(wynik);
        ASSERT_EQ(komunikaty.Pokazane.size(), 1);
        EXPECT_EQ(komunikaty.Pokazane[0].Rodzaj, rkOstrzezenie);
        EXPECT_TRUE(komunikaty.Pokazane[0].Tekst.contains(Plik()));
        // Started as on a first start: defaults, reading mode off, window centred.
        EXPECT_FALSE(nowe.Czytanie);
        EXPECT_EQ(nowe.Granice.topLeft(), QPoint((1280 - 949) / 2, (1024 - 597) / 2));
        // The damaged file was renamed, not copied, which leaves the path free for the next save.
        EXPECT_FALSE(QFileInfo::exists(Plik()));
    }
    // The first damaged file keeps the plain name, the next one a numbered one.
    EXPECT_EQ(CzytajPlik(Plik() + QStringLiteral(".uszkodzony")), QByteArray("{ \"frmMain\" : "));
    EXPECT_EQ(CzytajPlik(Plik() + QStringLiteral(".uszkodzony2")), QByteArray("[1, 2]"));
    EXPECT_EQ(CzytajPlik(Plik() + QStringLiteral(".uszkodzony3")), glebokie);
    EXPECT_TRUE(komunikaty.Pokazane[0].Tekst.contains(Plik() + QStringLiteral(".uszkodzony3")));

    // Saving after the damaged files must give the same bytes as after a clean first start.
    u.Granice = QRect(100, 50, 949, 597);
    ASSERT_TRUE(konfig.Zapisz(ksiazka, u, StyleTestowe));
    EXPECT_EQ(CzytajPlik(Plik()), PlikZDomyslnych);

    // A file damaged while the program ran is set aside at close too, never overwritten.
    ZapiszPlik("zepsuty");
    // Saving reads the existing file in order to keep its unknown members, so the damage is found
    // here as well. Three names are taken, and the file gets number 4.
    ASSERT_TRUE(konfig.Zapisz(ksiazka, u, StyleTestowe));
    EXPECT_EQ(CzytajPlik(Plik() + QStringLiteral(".uszkodzony4")), QByteArray("zepsuty"));
    EXPECT_EQ(CzytajPlik(Plik()), PlikZDomyslnych);
}

TEST_F(KonfigTest, PrzejecieStarychUstawien) {
    // No settings file exists, so the older version's key is consulted. Each value is taken on its
    // own, and one missing or of the wrong type does not spoil the others.
    platforma.Klucz = QMap<QString, QVariant>{
        {QStringLiteral("Left"), 30},
        {QStringLiteral("Top"), 40},
        {QStringLiteral("Right"), 830},
        {QStringLiteral("Bottom"), QStringLiteral("640")}, // wrong type: as if missing
        {QStringLiteral("Szerokosc1"), 200},
        {QStringLiteral("Wysokosc1"), QByteArray("\x01\x02")},
        {QStringLiteral("ChSzuk1"), 0},
        {QStringLiteral("ChSzuk4"), 5},
        {QStringLiteral("Szukaj"), QStringLiteral("barszcz")},
        {QStringLiteral("font1_name"), QStringLiteral("Verdana")},
        {QStringLiteral("font1_height"), -15},
        {QStringLiteral("font1_style_italic"), 1},
        {QStringLiteral("font2_name"), 7}, // wrong type
        {QStringLiteral("font2_style_bold"), 1},
        {QStringLiteral("Styl1"), 2},
    };
    // Bold and underline are set beforehand to show that the style is rebuilt from the key, not
    // added to: only italic remains.
    u.CzcionkaDrzewa.Styl = fsBold | fsUnderline;
    konfig.Wczytaj(ksiazka, u, StyleTestowe, EkranTestowy);

    // Once taken over, the old key is deleted, so the next start will not find it again.
    EXPECT_TRUE(platforma.Usuniety);
    // Width is 830 - 30 = 800. Bottom has the wrong type, so the designed edge 647 is used and the
    // height is 647 - 40 = 607.
    EXPECT_EQ(u.Granice, QRect(30, 40, 800, 50 + 597 - 40));
    EXPECT_EQ(u.SzerokoscDrzewa, 200);
    EXPECT_EQ(u.SzerokoscSkladu, 254);
    EXPECT_EQ(u.WysokoscObrazka, 230);
    // A stored 0 is false and 5 counts as true. The two missing options keep their designed true,
    // whereas in the JSON file a missing option is read as false.
    EXPECT_EQ(u.OpcjeSzukania, (std::array<bool, 4>{false, true, true, true}));
    EXPECT_EQ(u.TekstSzukania, QStringLiteral("barszcz"));
    EXPECT_FALSE(u.Czytanie);
    EXPECT_EQ(u.CzcionkaDrzewa,
              (OpisCzcionki{QStringLiteral("Verdana"), -15, clWindowText, 1, fsItalic}));
    EXPECT_EQ(u.CzcionkaPrzepisu,
              (OpisCzcionki{QStringLiteral("Tahoma"), -13, clWindowText, 1, fsBold}));
    EXPECT_EQ(u.StylDruku, StyleTestowe[2]);
    EXPECT_EQ(u.StylPodgladu, StyleTestowe[1]); // missing: the default style's index
    EXPECT_TRUE(komunikaty.Pokazane.isEmpty());
    // Nothing is written until the close.
    EXPECT_FALSE(QFileInfo::exists(Plik()));
}

// The mere presence of "Podglad" turns reading mode on, whatever its type or content, even an
// empty string or 0.
TEST_F(KonfigTest, StaryKluczZSamymPodgladem) {
    for (const QVariant& tresc :
         {QVariant(QStringLiteral("")), QVariant(0), QVariant(QByteArray())}) {
        platforma.Klucz = QMap<QString, QVariant>{{QStringLiteral("Podglad"), tresc}};
        // Both the key and the flag are set again in each round: removal clears the map, and a
        // platform whose flag is still up offers no old settings.
        platforma.Usuniety = false;
        UstawieniaProgramu nowe = UstawieniaZaprojektowane();
        konfig.Wczytaj(ksiazka, nowe, StyleTestowe, EkranTestowy);
        EXPECT_TRUE(nowe.Czytanie);
        EXPECT_TRUE(platforma.Usuniety);
        // Found: the window is not centred, the missing bounds keep the current ones.
        EXPECT_EQ(nowe.Granice, QRect(100, 50, 949, 597));
    }
}

TEST_F(KonfigTest, FolderDanychTylkoDoOdczytu) {
    // Without a data root nothing can be written: the store stays quiet and writes nothing.
    ksiazka = Ksiazka::ZFolderu(platforma.Korzen() + QStringLiteral("nie ma"));
    const Wynik wynik = konfig.Wczytaj(ksiazka, u, StyleTestowe, EkranTestowy);
    EXPECT_TRUE(u.TylkoOdczyt);
    EXPECT_TRUE(komunikaty.Pokazane.isEmpty());
    // The read-only mode is reported as information rather than as an error.
    ASSERT_EQ(wynik.Bledy().size(), 1);
    EXPECT_EQ(wynik.Blad(), OpisBledu::ZFrazy(QStringLiteral("readOnlyModeIsOn"), {}, rkInfo));
    PokazBlad(wynik);
    ASSERT_EQ(komunikaty.Pokazane.size(), 1);
    EXPECT_EQ(komunikaty.Pokazane[0].Rodzaj, rkInfo);
    // The mode was set in u by loading, and saving reports failure without creating anything.
    EXPECT_FALSE(konfig.Zapisz(ksiazka, u, StyleTestowe));
    EXPECT_FALSE(QFileInfo::exists(Plik()));
}

// Every setting survives a close and the next start unchanged.
TEST_F(KonfigTest, UstawieniaPrzezPlikWracajaRowne) {
    // Every value assigned below differs from the designed one, so a setting that is not restored
    // shows up in the comparison.
    UstawieniaProgramu zapisane = UstawieniaZaprojektowane();
    zapisane.Granice = QRect(33, 44, 700, 500);
    zapisane.StanOkna = UstawieniaProgramu::Zmaksymalizowany;
    zapisane.SzerokoscDrzewa = 280;
    zapisane.SzerokoscSkladu = 301;
    zapisane.WysokoscObrazka = 177;
    zapisane.OpcjeSzukania = {false, true, false, true};
    // Quotation marks and letters outside ASCII have to pass through the JSON escaping and
    // encoding.
    zapisane.TekstSzukania = QStringLiteral("żurek \"z\" jajkiem");
    zapisane.Czytanie = true;
    zapisane.WysokoscElementuDrzewa = 31;
    zapisane.CzcionkaDrzewa = {QStringLiteral("DejaVu Sans"), -17, 0x00112233, 238, fsBold};
    zapisane.CzcionkaPrzepisu = {QStringLiteral("Łódź Serif"), 12, clWindowText, 0, fsItalic};
    zapisane.StylDruku = StyleTestowe[2];
    zapisane.StylPodgladu = StyleTestowe[0];
    zapisane.WlasnyKolor = {true, false};
    zapisane.Kolor = {0x00203040u, clHighlight};
    zapisane.DodawajGwiazdke = false;
    // The list of shop sections spans lines, so a line break must survive inside a JSON string.
    zapisane.DzialySklepu = QString::fromUtf16(u"Pieczywo: chleb, bułk\nNabiał: \"mleko\"");
    zapisane.ZakupyWedlugDzialow = true;
    ASSERT_TRUE(konfig.Zapisz(ksiazka, zapisane, StyleTestowe));

    UstawieniaProgramu wczytane = UstawieniaZaprojektowane();
    const Wynik wynik = konfig.Wczytaj(ksiazka, wczytane, StyleTestowe, EkranTestowy);
    EXPECT_TRUE(wynik.Bledy().isEmpty());
    EXPECT_EQ(wczytane, zapisane);
    EXPECT_EQ(wczytane.TekstSzukania, zapisane.TekstSzukania);
    EXPECT_EQ(wczytane.CzcionkaPrzepisu, zapisane.CzcionkaPrzepisu);
}

// The file saved from the designed settings has no "editor/spellCheck" member, and loading without
// it leaves checking on. Switching it off therefore has to write the key.
TEST_F(KonfigTest, PisowniaWylaczonaZostajeWylaczona) {
    u.SprawdzajPisownie = false;
    ASSERT_TRUE(konfig.Zapisz(ksiazka, u, StyleTestowe));
    EXPECT_FALSE(Magazyn().Bool(QStringLiteral("editor/spellCheck"), true));
    UstawieniaProgramu drugie = UstawieniaZaprojektowane();
    konfig.Wczytaj(ksiazka, drugie, StyleTestowe, EkranTestowy);
    EXPECT_FALSE(drugie.SprawdzajPisownie);
    // Switched on again, the stored key says so.
    drugie.SprawdzajPisownie = true;
    ASSERT_TRUE(konfig.Zapisz(ksiazka, drugie, StyleTestowe));
    // The default false proves that the key is present and true, not simply dropped.
    EXPECT_TRUE(Magazyn().Bool(QStringLiteral("editor/spellCheck"), false));
}

// Each kept field changed alone comes back from the file; one read but never written, or
// written under a name it is not read from, would come back as it was designed.
TEST_F(KonfigTest, KazdePoleWracaZPlikuSamo) {
    int kept = 0;
    // The lambda runs for each entry of the settings table, whose types differ; pole.Pole is a
    // pointer to the member of UstawieniaProgramu.
    DlaKazdegoPola([&](const auto& pole) {
        // Entries without a save function are not kept in the file. The return leaves this one
        // field, not the loop.
        if (!pole.Plik.Zapisz)
            return;
        SCOPED_TRACE(pole.Nazwa);
        ++kept;
        // Saving merges into an existing file, so the value changed for the previous field must
        // not remain there.
        QFile::remove(Plik());
        UstawieniaProgramu zapisane = UstawieniaZaprojektowane();
        // The overload of InnaWartosc is picked by the type of the field, so a field of a new type
        // needs one of its own.
        zapisane.*pole.Pole = InnaWartosc(zapisane.*pole.Pole);
        ASSERT_TRUE(konfig.Zapisz(ksiazka, zapisane, StyleTestowe));
        UstawieniaProgramu wczytane = UstawieniaZaprojektowane();
        const Wynik wynik = konfig.Wczytaj(ksiazka, wczytane, StyleTestowe, EkranTestowy);
        EXPECT_TRUE(wynik.Bledy().isEmpty());
        EXPECT_EQ(wczytane.*pole.Pole, zapisane.*pole.Pole);
        // Beyond the field itself, the whole structure must match: changing one setting may not
        // disturb another.
        EXPECT_EQ(wczytane, zapisane);
    });
    // Only the read-only mode is decided at every start instead.
    EXPECT_EQ(kept, int(std::tuple_size_v<std::remove_cvref_t<decltype(TabelaUstawien())>>) - 1);
}
