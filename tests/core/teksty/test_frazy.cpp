/*
 * Checks how .lng phrase files are read into key and value pairs, how phrases are looked up, and
 * how Formatuj fills their placeholders. Most tests write a small file through PlatformaTestowa,
 * load it into their own TPhraseList and inspect Slownik or Fraza. Two tests instead choose a
 * language for the free functions Fraza and BiezaceFrazy, which share the current phrases, and
 * call ZwolnijFrazy when done with them. The test of the shipped Polish file needs the Lng folder
 * to be present in FolderZasobow.
 */
#include "teksty/Formatuj.h"
#include "teksty/TPhraseList.h"
#include "teksty/Zasoby.h"

#include "FolderTestowy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

// Goes through a real file so that signature handling and line splitting are exercised along with
// the parsing. The result of WczytajPlik is not checked here, so a failed load shows up as an
// empty list in the calling test.
TPhraseList Wczytaj(const PlatformaTestowa& p, const QByteArray& tresc) {
    const QString plik = p.Zapisz(QStringLiteral("test.lng"), tresc);
    TPhraseList lista;
    lista.WczytajPlik(plik);
    return lista;
}

// All three texts are UTF-8. The line is given without its ending, which the loop adds.
struct PrzypadekWiersza {
    const char* wiersz;
    const char* klucz;
    const char* wartosc;
};

} // namespace

TEST(Frazy, WierszeDajaKluczIWartosc) {
    // The first equals sign splits the line, so "a=b=c" gives the value "b=c", and blanks on
    // either side of it are kept. One outer pair of quotes is removed, but a lone quote stays as
    // the value, and inner quotes survive. The two characters \n in the file become a CR LF pair.
    // An empty key is accepted.
    const PrzypadekWiersza przypadki[] = {
        {"abc=def", "abc", "def"},
        {"abc = x", "abc ", " x"},
        {"warning=\"Uwaga\"", "warning", "Uwaga"},
        {"k=\"\"", "k", ""},
        {"k=\"", "k", "\""},
        {"k=\"a\"b\"", "k", "a\"b"},
        {"a=b=c", "a", "b=c"},
        {"=pusty klucz", "", "pusty klucz"},
        {"k=ja\\nty", "k", "ja\r\nty"},
    };
    PlatformaTestowa p;
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.wiersz);
        const TPhraseList lista = Wczytaj(p, QByteArray(c.wiersz) + "\r\n");
        // Stops the test before the indexing below if the line gave no entry.
        ASSERT_EQ(lista.Slownik.size(), 1);
        EXPECT_EQ(lista.Slownik[0].first, QString::fromUtf8(c.klucz));
        EXPECT_EQ(lista.Slownik[0].second, QString::fromUtf8(c.wartosc));
    }
}

TEST(Frazy, PierwszyKluczWygrywaAWielkoscLiterSieLiczy) {
    PlatformaTestowa p;
    const TPhraseList lista =
        Wczytaj(p, "; uwaga\r\n\r\nabo_caption=pierwszy\nabo_caption=drugi\r\n");
    // The comment and the blank line add nothing, while both entries with the same key are stored,
    // hence 2. Lookup returns the earlier one. The sample also ends one line with a bare LF, which
    // must separate lines just as CR LF does.
    EXPECT_EQ(lista.Slownik.size(), 2);
    EXPECT_EQ(lista.Fraza(QStringLiteral("abo_caption")), QStringLiteral("pierwszy"));
    EXPECT_EQ(lista.Fraza(QStringLiteral("ABO_CAPTION")), QString());
    EXPECT_EQ(lista.Fraza(QStringLiteral("brak")), QString());
}

TEST(Frazy, SygnaturaNaPoczatkuPliku) {
    PlatformaTestowa p;
    const QByteArray tresc = "klucz=wartość\r\ndrugi=2\r\n";
    const TPhraseList bez = Wczytaj(p, tresc);
    const TPhraseList zBom = Wczytaj(p, "\xEF\xBB\xBF" + tresc);
    // With the byte-order mark left in place, the first key would start with an invisible
    // character and the two lists would differ.
    EXPECT_EQ(bez.Slownik, zBom.Slownik);
    EXPECT_EQ(zBom.Fraza(QStringLiteral("klucz")), QStringLiteral("wartość"));

    // An XML declaration loses its first four characters and defines nothing without "=".
    const TPhraseList xml = Wczytaj(p, "<?xml version 1.0?>\r\na=1\r\n");
    ASSERT_EQ(xml.Slownik.size(), 1);
    EXPECT_EQ(xml.Fraza(QStringLiteral("a")), QStringLiteral("1"));
    // Dropping the four characters "<?xm" leaves l version="1.0"?>, and the text before its equals
    // sign becomes a key.
    const TPhraseList xmlZRowna = Wczytaj(p, "<?xml version=\"1.0\"?>\r\n");
    ASSERT_EQ(xmlZRowna.Slownik.size(), 1);
    EXPECT_EQ(xmlZRowna.Slownik[0].first, QStringLiteral("l version"));
}

TEST(Frazy, DlugoscSygnatury) {
    // FF FE is two bytes long on its own but four when two zero bytes follow, so the longer form
    // has to be recognised first. The lengths are passed explicitly because a C string would end
    // at the zero bytes. Some literals are split because a hex escape would otherwise take the
    // following letter as another digit.
    const struct {
        QByteArray bajty;
        int dlugosc;
    } przypadki[] = {
        {QByteArray("\xEF\xBB\xBF"
                    "a",
                    4),
         3},
        {QByteArray("\xFE\xFF"
                    "ab",
                    4),
         2},
        {QByteArray("\xFF\xFE\x00\x00", 4), 4},
        {QByteArray("\xFF\xFE"
                    "a",
                    3),
         2},
        {QByteArray("<?xm", 4), 4},
        {QByteArray("abc", 3), 0},
        {QByteArray(), 0},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(TPhraseList::DlugoscSygnatury(c.bajty), c.dlugosc) << c.bajty.toHex().data();
}

TEST(Frazy, BrakPlikuDajePusteFrazy) {
    PlatformaTestowa p;
    EXPECT_FALSE(WybierzJezykZFolderu(p.Korzen(), QStringLiteral("Klingonski")));
    // A failed choice still leaves a phrase list in place, so lookups return empty text instead of
    // needing a null check.
    ASSERT_NE(BiezaceFrazy(), nullptr);
    EXPECT_EQ(Fraza(QStringLiteral("abo_caption")), QString());
    ZwolnijFrazy();

    // A list that had phrases loses them when the next file cannot be read.
    TPhraseList lista = Wczytaj(p, "abo_caption=O programie\r\n");
    ASSERT_EQ(lista.Fraza(QStringLiteral("abo_caption")), QStringLiteral("O programie"));
    EXPECT_FALSE(lista.WczytajPlik(p.Korzen() + QStringLiteral("nie ma.lng")));
    EXPECT_TRUE(lista.Slownik.isEmpty());
}

TEST(Frazy, DostarczonyPlikPolskiMaKazdyKlucz) {
    // The test runs beside the shipped files, as the program does.
    ASSERT_TRUE(QFile::exists(FolderZasobow() + QStringLiteral("Lng/Polski.lng")));
    ASSERT_TRUE(WybierzJezyk(QStringLiteral("Polski")));
    const char* klucze[] = {"abo_caption",
                            "abo_tit",
                            "abo_t1",
                            "abo_t2",
                            "abo_t3",
                            "abo_Visit_site",
                            "Don_title",
                            "Don_t1",
                            "Don_t2",
                            "pic_filters",
                            "pic_selectPicture",
                            "readOnly",
                            "readOnlyModeIsOn",
                            "err_during_save_pic_file",
                            "dirNotEmpty",
                            "set_moveFolder_chDirMsg",
                            "warning",
                            "set_moveFolder_caption",
                            "set_moveFolder_msg",
                            "set_moveFolder_finish",
                            "set_caption",
                            "useWritableTempFolder",
                            "dirNotWritable",
                            "bookMissing",
                            "bookUnreadable",
                            "dirWarningOnDelete",
                            "pic_nowConverting",
                            "pic_unknownFileFormat"};
    // A missing key and an empty value both come back as empty text, and trimming makes a value of
    // blanks fail too.
    for (const char* k : klucze)
        EXPECT_FALSE(Fraza(QString::fromLatin1(k)).trimmed().isEmpty()) << k;
    // Templates take their arguments in the documented order.
    const QString przeniesienie = Formatuj(Fraza(QStringLiteral("set_moveFolder_msg")),
                                           {QStringLiteral("/stary/"), QStringLiteral("/nowy/")});
    EXPECT_LT(przeniesienie.indexOf(QStringLiteral("/stary/")),
              przeniesienie.indexOf(QStringLiteral("/nowy/")));
    ZwolnijFrazy();
}

TEST(Frazy, Formatuj) {
    // Each %s, %S or %d takes the next argument, already given as text. A doubled percent becomes
    // one and uses no argument, a placeholder with no argument left becomes nothing, and a percent
    // at the very end is kept. So "100%% %s" with an empty list gives "100% ", with the blank
    // still there.
    EXPECT_EQ(Formatuj(QStringLiteral("a %s b %s"), {QStringLiteral("1"), QStringLiteral("2")}),
              QStringLiteral("a 1 b 2"));
    EXPECT_EQ(Formatuj(QStringLiteral("%S: %d.%d"),
                       {QStringLiteral("Wersja"), QStringLiteral("1"), QStringLiteral("2")}),
              QStringLiteral("Wersja: 1.2"));
    EXPECT_EQ(Formatuj(QStringLiteral("100%% %s"), {}), QStringLiteral("100% "));
    EXPECT_EQ(Formatuj(QStringLiteral("koniec %"), {}), QStringLiteral("koniec %"));
}
