#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "szukanie/FiltrSzukania.h"
#include "szukanie/SekcjePliku.h"
#include "szukanie/SzukaniePrzepisow.h"
#include "szukanie/WarunekSzukania.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

QByteArray V2(const QString& skladniki, const QString& tresc, const QString& zrodlo = {},
              const QString& porcje = {}) {
    RecipeData d;
    d.Skladniki = skladniki;
    d.Tresc = tresc;
    d.Zrodlo = zrodlo;
    d.IlePorcji = porcje;
    return TrescPlikuPrzepisu(d);
}

QString S(const char16_t* t) {
    return QString::fromUtf16(t);
}

class KsiazkaDoSzukania : public ::testing::Test {
protected:
    void SetUp() override {
        Plik(u"Zupy/Zupa pomidorowa.txt", V2(S(u"pomidory\r\nbulion"), S(u"Gotować.")));
        Plik(u"Zupy/ZUPA.txt", V2(S(u"woda"), S(u"Zagotować wodę.")));
        Plik(u"Zupy/Krem/Krem z dyni.txt", V2(S(u"dynia\r\ncebula"), S(u"Zmiksować.")));
        Plik(u"Mięsa/Kurczak.txt", V2(S(u"kurczak\r\ncebula\r\nczosnek"),
                                      S(u"Upiec.\r\nPodawać jako pieczony\r\nkurczak.")));
        Plik(u"Mięsa/Pieczeń.txt",
             V2(S(u"wieprzowina\r\nczosnek"), S(u"Pieczony kurczak to nie jest."), S(u"Babcia")));
        Plik(u"Ryby/Łosoś z pieca.txt", V2(S(u"ŁOSOŚ\r\ncytryna"), S(u"Łosoś piec 20 minut."),
                                           S(u"Robert Makłowicz"), S(u"kardamon")));
        Plik(u"Ryby/Śledź.txt", V2(S(u"śledź"), S(u"Podawać z łososiem wędzonym i cebulą.")));
        // An old-format file in the ANSI code page: "Łosoś" and "Kiełbasa".
        Plik(u"Ryby/Stary.txt",
             QByteArray("Kie\xb3"
                        "basa\r\n%#%\r\n\xa3oso\x9c w sosie\r\n%#%\r\nKsi\xb9\xbfka\r\n"
                        "%#%\r\n1\r\n"));
        Folder(u"Puste");
    }

    void Plik(const char16_t* wzgledna, const QByteArray& tresc) {
        const QString pelna = Folder() + S(wzgledna);
        QDir().mkpath(pelna.left(pelna.lastIndexOf(QLatin1Char('/'))));
        QFile f(pelna);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    void Folder(const char16_t* wzgledna) { QDir().mkpath(Folder() + S(wzgledna)); }
    QString Folder() const { return dir_.path() + QStringLiteral("/Przepisy/"); }

    // The keys of the recipes kept, in the tree's order, "/" between levels.
    static QString Klucze(const DrzewoPrzepisow& d, int rodzic = DrzewoPrzepisow::Korzen) {
        QString s;
        for (int w : d.Dzieci(rodzic)) {
            if (d.Rodzaj(w) == WezelPrzepis)
                s += d.SciezkaWezla(w, QLatin1Char('/')) + QLatin1Char(';');
            else
                s += Klucze(d, w);
        }
        return s;
    }

    // The parallel search and the scan with the filter must keep the same tree.
    std::string Szukaj(const ZapytanieSzukania& z) {
        const WynikSzukania w = SzukajPrzepisow(Folder(), z, {2, {}});
        EXPECT_FALSE(w.Przerwany);
        DrzewoPrzepisow przezFiltr;
        FiltrSzukania filtr(z);
        const WynikSkanu skan = WczytajDrzewo(przezFiltr, Folder(), {&filtr, {}});
        EXPECT_EQ(Klucze(przezFiltr), Klucze(w.Drzewo)) << z.Fraza.toStdString();
        EXPECT_EQ(skan.LiczbaPrzepisow, w.LiczbaPrzepisow);
        EXPECT_EQ(skan.LiczbaKategorii, w.LiczbaKategorii);
        return Klucze(w.Drzewo).toStdString();
    }

    QTemporaryDir dir_;
};

ZapytanieSzukania Z(const char16_t* fraza, bool nazwy, bool przepisy, bool skladniki, bool zrodla) {
    return {S(fraza), nazwy, przepisy, skladniki, zrodla};
}

} // namespace

TEST_F(KsiazkaDoSzukania, PrzypadkiSkladni) {
    const struct {
        ZapytanieSzukania zapytanie;
        const char16_t* klucze;
    } przypadki[] = {
        // Names: the whole phrase in any case; the extension takes part.
        {Z(u"zupa", true, false, false, false), u"Zupy/ZUPA;Zupy/Zupa pomidorowa;"},
        {Z(u"ZUPA P", true, false, false, false), u"Zupy/Zupa pomidorowa;"},
        {Z(u"txt", true, false, false, false),
         u"Mięsa/Kurczak;Mięsa/Pieczeń;Ryby/Łosoś z pieca;Ryby/Stary;Ryby/Śledź;"
         u"Zupy/Krem/Krem z dyni;Zupy/ZUPA;Zupy/Zupa pomidorowa;"},
        {Z(u"łosoś", true, false, false, false), u"Ryby/Łosoś z pieca;"},
        // Both required, or either ("cebula" also finds "cebulą": diacritics aside).
        {Z(u"+cebula +czosnek", false, true, true, false), u"Mięsa/Kurczak;"},
        {Z(u"cebula czosnek", false, true, true, false),
         u"Mięsa/Kurczak;Mięsa/Pieczeń;Ryby/Śledź;Zupy/Krem/Krem z dyni;"},
        {Z(u"cebul", false, true, true, false), u"Mięsa/Kurczak;Ryby/Śledź;Zupy/Krem/Krem z dyni;"},
        // Required terms make the optional ones irrelevant.
        {Z(u"woda +czosnek", false, true, true, false), u"Mięsa/Kurczak;Mięsa/Pieczeń;"},
        // A quoted piece with its blank, also across the end of a line.
        {Z(u"\"pieczony kurczak\"", false, true, false, false), u"Mięsa/Kurczak;Mięsa/Pieczeń;"},
        {Z(u"\"jako pieczony kurczak.\"", false, true, false, false), u"Mięsa/Kurczak;"},
        {Z(u"\"pieczony  kurczak\"", false, true, false, false), u""},
        // A word only in the source, and one after it (portions) that is never searched.
        {Z(u"makłowicz", false, true, true, false), u""},
        {Z(u"makłowicz", false, true, true, true), u"Ryby/Łosoś z pieca;"},
        {Z(u"kardamon", false, true, true, true), u""},
        // Each section by its own box.
        {Z(u"cytryna", false, true, false, true), u""},
        {Z(u"cytryna", false, false, true, false), u"Ryby/Łosoś z pieca;"},
        // Case folded in every letter: ŁOSOŚ finds łosoś, łosoś finds ŁOSOŚ (and, diacritics
        // aside, "łososiem" too).
        {Z(u"ŁOSOŚ", false, true, false, false), u"Ryby/Łosoś z pieca;Ryby/Stary;Ryby/Śledź;"},
        {Z(u"łosoś", false, false, true, false), u"Ryby/Łosoś z pieca;"},
        {Z(u"ŁOSOSIEM WĘDZONYM", false, true, false, false), u"Ryby/Śledź;"},
        // Typed without Polish diacritics, in names and in every section, old format too.
        {Z(u"losos z", true, false, false, false), u"Ryby/Łosoś z pieca;"},
        {Z(u"SLEDZ", true, false, false, false), u"Ryby/Śledź;"},
        {Z(u"losos", false, true, false, false), u"Ryby/Łosoś z pieca;Ryby/Stary;Ryby/Śledź;"},
        {Z(u"\"lososiem wedzonym\"", false, true, false, false), u"Ryby/Śledź;"},
        {Z(u"+maklowicz +losos", false, true, true, true), u"Ryby/Łosoś z pieca;"},
        {Z(u"kielbasa", false, false, true, false), u"Ryby/Stary;"},
        {Z(u"ksiazka", false, false, false, true), u"Ryby/Stary;"},
        // The old format: ingredients, method and source in the ANSI code page.
        {Z(u"KIEŁBASA", false, false, true, false), u"Ryby/Stary;"},
        {Z(u"książka", false, false, false, true), u"Ryby/Stary;"},
        // Blanks only, quotes only, a trailing required plus: nothing matches.
        {Z(u"   ", false, true, true, true), u""},
        {Z(u"\"\"", false, true, true, true), u""},
        {Z(u"cebula +", false, true, true, true), u""},
        // Names unticked and no content box: nothing to search.
        {Z(u"zupa", false, false, false, false), u""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Szukaj(p.zapytanie), S(p.klucze).toStdString())
            << p.zapytanie.Fraza.toStdString();
}

TEST_F(KsiazkaDoSzukania, PustaFrazaDajeCaleDrzewo) {
    const WynikSzukania w = SzukajPrzepisow(Folder(), Z(u"", true, true, true, false));
    EXPECT_EQ(w.LiczbaPrzepisow, 8);
    // The empty category stays when nothing is filtered.
    EXPECT_EQ(w.LiczbaKategorii, 5);
    EXPECT_EQ(w.Drzewo.Tekst(w.Drzewo.Dzieci(DrzewoPrzepisow::Korzen).front()), S(u"Mięsa"));
}

TEST_F(KsiazkaDoSzukania, KategorieBezWynikuZnikaja) {
    const WynikSzukania w = SzukajPrzepisow(Folder(), Z(u"dynia", false, false, true, false));
    EXPECT_EQ(Klucze(w.Drzewo), S(u"Zupy/Krem/Krem z dyni;"));
    EXPECT_EQ(w.LiczbaPrzepisow, 1);
    EXPECT_EQ(w.LiczbaKategorii, 2);
}

// Things that are not recipes must not stop, hang or crash the search.
TEST_F(KsiazkaDoSzukania, ZleWejscie) {
    const QString f = Folder() + QStringLiteral("Inne/");
    QDir().mkpath(f);
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(f + QStringLiteral("kolejka kardamon.txt")).constData(), 0600),
        0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), f + QStringLiteral("zero.txt")));
    ASSERT_TRUE(QFile::link(f + QStringLiteral("nie ma"), f + QStringLiteral("zerwany.txt")));
    QByteArray binarny;
    for (int i = 0; i < 4096; ++i)
        binarny += static_cast<char>((i * 37) % 256);
    Plik(u"Inne/binarny.txt", binarny);
    Plik(u"Inne/binarny z kardamonem.txt", binarny + "\nkardamon\n" + binarny);
    // The word lies across the end of the first piece read.
    QByteArray duzy = V2(QString(), QString(70000, QLatin1Char('a')) + QStringLiteral(" kardamon"));
    Plik(u"Inne/duzy.txt", duzy);
    Plik(u"Inne/pusty.txt", {});

    EXPECT_EQ(Szukaj(Z(u"kardamon", false, true, true, true)),
              "Inne/binarny z kardamonem;Inne/duzy;");
    // Found by name, the pipe is never opened.
    EXPECT_EQ(Szukaj(Z(u"kolejka", true, true, true, true)), "Inne/kolejka kardamon;");
    EXPECT_FALSE(SzukajWPliku(f + QStringLiteral("zero.txt"), S(u"a"), true, true, true));
    EXPECT_FALSE(SzukajWPliku(f + QStringLiteral("zerwany.txt"), S(u"a"), true, true, true));
    EXPECT_FALSE(SzukajWPliku(f + QStringLiteral("brak.txt"), S(u"a"), true, true, true));
    EXPECT_FALSE(SzukajWPliku(f, S(u"a"), true, true, true));

    // A phrase of ten thousand characters: one long word, and many short ones.
    EXPECT_EQ(Szukaj({QString(10000, QLatin1Char('x')), true, true, true, true}), "");
    QString slowa;
    for (int i = 0; i < 2000; ++i)
        slowa += QStringLiteral("q%1 ").arg(i);
    EXPECT_EQ(Szukaj({slowa + QStringLiteral("dynia"), true, true, true, true}),
              "Zupy/Krem/Krem z dyni;");
}

TEST_F(KsiazkaDoSzukania, PostepIPrzerwanie) {
    std::vector<int> zgloszone;
    OpcjeSzukania opcje{2, [&](int n) {
                            zgloszone.push_back(n);
                            return true;
                        }};
    WynikSzukania w = SzukajPrzepisow(Folder(), Z(u"cebula", false, true, true, false), opcje);
    ASSERT_FALSE(zgloszone.empty());
    EXPECT_EQ(zgloszone.back(), 8);
    EXPECT_TRUE(std::is_sorted(zgloszone.begin(), zgloszone.end()));

    int wywolan = 0;
    opcje.Postep = [&](int) { return ++wywolan < 3; };
    w = SzukajPrzepisow(Folder(), Z(u"cebula", false, true, true, false), opcje);
    EXPECT_TRUE(w.Przerwany);
    EXPECT_TRUE(w.Drzewo.Pusty());
    EXPECT_EQ(w.LiczbaPrzepisow, 0);
}

TEST(SekcjePliku, PodzialJakCzytnik) {
    const WybraneSekcje wszystkie;
    const struct {
        QByteArray plik;
        const char* skladniki;
        const char* tresc;
        const char* zrodlo;
    } przypadki[] = {
        {V2(S(u"  Mąka \r\n\r\nJAJA"), S(u"Piec"), S(u"Ktoś")), "maka  jaja ", "piec ", "ktos "},
        // A repeated marker stays text; another marker switches; lines before any marker and
        // after the source section are not searched.
        {"{#{Tarvel przepisy. Recipe file/v2.0}#}\r\nwstęp\r\n{#{recipe}#}\r\na\r\n"
         " {#{recipe}#} \r\nb\r\n{#{ingredients}#}\r\nc\r\n{#{source}#}\r\nd\r\n{#{cost}#}\r\n"
         "e\r\n{#{recipe}#}\r\nf\r\n",
         "c ", "a {#{recipe}#} b ", "d "},
        // Sections in another order, no end marker, lone CR and LF line ends.
        {"{#{Tarvel przepisy. Recipe file/v2.0}#}\n{#{source}#}\rx\n{#{eof}#}\ny", "", "", "x "},
        // A byte-order mark before the header makes it the old format.
        {"\xef\xbb\xbf{#{Tarvel przepisy. Recipe file/v2.0}#}\r\n{#{recipe}#}\r\nz\r\n",
         "\xc4\x8f\xc2\xbbz{#{tarvel przepisy. recipe file/v2.0}#} {#{recipe}#} z ", "", ""},
        // Only lines equal to a marker after trimming are markers, case and all.
        {"{#{Tarvel przepisy. Recipe file/v2.0}#}\r\n{#{recipe}#}\r\n{#{Recipe}#}\r\n"
         "{#{recipe}#}x\r\n{#{recipe} #}\r\n\t{#{source}#}\t\r\nz\r\n {#{time}#}\r\nt\r\n"
         "{#{ingredients}#}\r\ni\r\n",
         "", "{#{recipe}#} {#{recipe}#}x {#{recipe} #} ", "z "},
        {"{#{Tarvel przepisy. Recipe file/v2.0}#}\r\n{#{ingredients}#}\r\na\r\n"
         "{#{Tarvel przepisy. Recipe file/v2.0}#}\r\nb\r\n{#{mainPhotoId}#}\r\nc\r\n"
         "{#{calories}#}\r\n{#{portions}#}\r\n{#{source}#}\r\nd\r\n",
         "a ", "", "d "},
        {"a\r\n %#% \r\nb\r\nc\r\n%#%\r\nd\r\n%#%\r\ne\r\n", "a ", "b c ", "d "},
        {"a\tb\x01"
         "c\x0b\x0c"
         "d\r\n%#%",
         "a\tb\x01"
         "c\x0b\x0c"
         "d ",
         "", ""},
        {"", "", "", ""},
    };
    for (const auto& p : przypadki) {
        SekcjeDoSzukania s;
        EXPECT_EQ(PodzielNaSekcje(p.plik, true, wszystkie, s), StanPodzialu::Gotowy);
        EXPECT_EQ(s.Skladniki, p.skladniki) << p.plik.toStdString();
        EXPECT_EQ(s.Tresc, p.tresc) << p.plik.toStdString();
        EXPECT_EQ(s.Zrodlo, p.zrodlo) << p.plik.toStdString();
    }

    // Cut short before the source section is over, the bytes are not enough.
    const QByteArray plik = V2(S(u"a"), S(u"b"), S(u"c"));
    SekcjeDoSzukania s;
    EXPECT_EQ(PodzielNaSekcje(plik.left(plik.indexOf("{#{cost}#}") - 1), false, wszystkie, s),
              StanPodzialu::PotrzebaWiecej);
    EXPECT_EQ(PodzielNaSekcje(plik.left(plik.indexOf("{#{cost}#}") + 12), false, wszystkie, s),
              StanPodzialu::Gotowy);
    EXPECT_EQ(s.Zrodlo, "c ");
    // Unwanted sections are left empty.
    EXPECT_EQ(PodzielNaSekcje(plik, true, {false, true, false}, s), StanPodzialu::Gotowy);
    EXPECT_EQ(s.Skladniki, "");
    EXPECT_EQ(s.Tresc, "b ");
}

// Most files are settled by a look at their raw bytes; where a letter folds into plain
// letters (ſ, ß, ligatures) or the file is of the old format, the full way decides.
TEST(SzybkiPrzeglad, TaSamaDecyzja) {
    const struct {
        const char16_t* fraza;
        QByteArray plik;
        bool pasuje;
    } przypadki[] = {
        {u"kardamon", V2(S(u"Kardamonowy"), S(u"")), true},
        {u"kardamon", V2(S(u"kardamo n"), S(u"")), false},
        {u"salata", V2(S(u"ſałata"), S(u"")), true},
        {u"salata", V2(S(u"ſalada"), S(u"")), false},
        // Polish letters fold into plain ones: the raw bytes alone cannot settle these.
        {u"rosol", V2(S(u"Rosół z kury"), S(u"")), true},
        {u"+zurek +kielbasa", V2(S(u"ŻUREK"), S(u"kiełbasa – biała")), true},
        {u"+zurek +kielbasa", V2(S(u"ŻUREK"), S(u"kabanos")), false},
        {u"zolc", V2(S(u"żółtko"), S(u"")), false},
        {u"sałata", V2(S(u"ſAŁATA"), S(u"")), true},
        {u"strasse", V2(S(u"Straße"), S(u"")), true},
        {u"filet", V2(S(u"ﬁlet"), S(u"")), true},
        {u"kelvin", V2(S(u"Kelvin"), S(u"")), true},
        {u"kardamin", V2(S(u"Przyprawa: KARDAMıN i inne"), S(u"")), true},
        {u"kardamin", V2(S(u"Przyprawa: KARDAMİN i inne"), S(u"")), false},
        {u"ań", V2(S(u"PAŃ"), S(u"")), true},
        // Broken bytes become U+FFFD and leave the letters after them alone.
        {u"stop",
         QByteArray("{#{Tarvel przepisy. Recipe file/v2.0}#}\r\n{#{recipe}#}\r\n"
                    "\xc5Stop\xe2\x82\r\n"),
         true},
        {u"ab",
         QByteArray("{#{Tarvel przepisy. Recipe file/v2.0}#}\r\n{#{recipe}#}\r\n"
                    "x\xc5"
                    "AB\x80\r\n"),
         true},
        {u"+cebula +sos", V2(S(u"cebula"), S(u"SOS")), true},
        {u"+cebula +sos", V2(S(u"cebula"), S(u"")), false},
        // Outside the searched sections, the raw bytes hold the word, the sections do not.
        {u"kardamon", V2(S(u""), S(u""), S(u""), S(u"kardamon")), false},
        {u"\"a b\"", V2(S(u"a\r\nb"), S(u"")), true},
        {u"zupa", QByteArray("ZUPA\r\n%#%\r\n"), true},
        {u"zupa", QByteArray("Z\xdfUPA\r\n%#%\r\n"), false},
    };
    for (const auto& p : przypadki) {
        const WarunekSzukania w({S(p.fraza), false, true, true, true});
        SekcjeDoSzukania s;
        PodzielNaSekcje(p.plik, true, {}, s);
        StanPodzialu stan;
        EXPECT_EQ(w.BajtyPasuja(p.plik, true, stan), p.pasuje) << S(p.fraza).toStdString();
        EXPECT_EQ(w.SekcjePasuja(s), p.pasuje) << S(p.fraza).toStdString();
    }
}
