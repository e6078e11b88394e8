/*
 * Checks spelling from cutting text into words up to marking and correcting them. Text is split
 * into word positions first, a Hunspell dictionary then judges the words, and Pisownia joins that
 * dictionary with two further sources: words counted across the cookbook and words the user added.
 * Small dictionaries written to temporary folders cover encodings and the case of no dictionary.
 * Tests of real Polish words share one system dictionary, loaded on first use, and skip themselves
 * when it is absent. The last test adds the sources one after another, so its steps depend on
 * their order.
 */
#include "pamiec/PamiecSzukania.h"
#include "pisownia/Pisownia.h"
#include "pisownia/SlowaKsiazki.h"
#include "pisownia/SlowaTekstu.h"
#include "pisownia/SlownikHunspell.h"
#include "pisownia/SlownikUzytkownika.h"
#include "przepisy/PlikPrzepisu.h"

#include "PlikiTestowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <memory>
#include <utility>

namespace {

QString S(const char16_t* t) {
    return QString::fromUtf16(t);
}

// The Polish dictionary the system has; the tests that need it are skipped without it.
std::shared_ptr<const SlownikHunspell> SlownikPolski() {
    // A function static, so the search runs once per process and its result is kept, even when
    // nothing was found. Callers therefore get the same pointer, which a later test compares.
    static std::shared_ptr<const SlownikHunspell> slownik =
        SlownikHunspell::Znajdz(SlownikHunspell::FolderySystemowe({}));
    return slownik;
}

// GTEST_SKIP returns from the function it stands in, so this has to be used directly in a test
// body; inside a helper the test itself would run on.
#define WYMAGA_SLOWNIKA()                                                                          \
    if (!SlownikPolski())                                                                          \
    GTEST_SKIP() << "brak słownika pl_PL (pakiet hunspell-pl)"

// Builds the file content with the program's own writer, so the recipes read back below have the
// real file format and not a copy of it kept here.
QByteArray Przepis(const QString& skladniki, const QString& tresc, const QString& zrodlo = {}) {
    RecipeData d;
    d.Skladniki = skladniki;
    d.Tresc = tresc;
    d.Zrodlo = zrodlo;
    return TrescPlikuPrzepisu(d);
}

} // namespace

TEST(SlowaTekstu, PomijaZnacznikiLiczbyJednostkiAdresyIJednoliterowe) {
    const struct {
        const char16_t* tekst;
        QStringList slowa;
    } przypadki[] = {
        {u"Ugotowac 2 kg ziemniaków", {S(u"Ugotowac"), S(u"ziemniaków")}},
        {u"*3 łyżk. cukru, 200g mąki i 1/2 szklanki mleka",
         {S(u"cukru"), S(u"mąki"), S(u"szklanki"), S(u"mleka")}},
        {u"<b class=\"x\">Mąka</b> &amp; cukier &#261;", {S(u"Mąka"), S(u"cukier")}},
        {u"==Ciasto==\r\n===Krem===\r\n* masło", {S(u"Ciasto"), S(u"Krem"), S(u"masło")}},
        {u"[img2] zdjęcie [img10]", {S(u"zdjęcie")}},
        {u"patrz https://kuchnia.pl/zupa-dnia, www.przepisy.pl lub jan@poczta.pl dziś",
         {S(u"patrz"), S(u"lub"), S(u"dziś")}},
        {u"biało-czerwony, rock'n'roll", {S(u"biało"), S(u"czerwony"), S(u"rock"), S(u"roll")}},
        {u"a w z o, 5 ml, 10 dkg, 2 szt., B12, 2x", {}},
        {u"3 < 5 i tak", {S(u"tak")}},
    };
    // The source text is printed on failure, since the rows have no names of their own.
    for (const auto& p : przypadki)
        EXPECT_EQ(TekstySlow(S(p.tekst)), p.slowa) << QString::fromUtf16(p.tekst).toStdString();

    // Positions as the editor underlines them.
    const QString tekst = S(u"<i>Żurek</i> z jajkiem");
    // Offsets count from the start of the raw text, markup included: "<i>" takes 0 to 2, so
    // "Żurek" starts at 3 with length 5; "</i> z " takes 8 to 14, so "jajkiem" starts at 15 with
    // length 7. The single letter "z" yields no entry.
    const std::vector<SlowoTekstu> slowa = SlowaDoSprawdzenia(tekst);
    // An ASSERT, because the two lines below index the vector and must not run on a shorter one.
    ASSERT_EQ(slowa.size(), 2u);
    EXPECT_EQ(slowa[0], (SlowoTekstu{3, 5}));
    EXPECT_EQ(slowa[1], (SlowoTekstu{15, 7}));
}

// A small dictionary written in either encoding reads the same words.
TEST(SlownikHunspell, KodowanieSlownikaZJegoPlikuAff) {
    // The name in the .aff, and the codec that writes the files.
    const std::pair<const char*, const char*> kodowania[] = {{"UTF-8", "UTF-8"},
                                                             {"ISO8859-2", "ISO-8859-2"}};
    for (const auto& [kodowanie, kodek] : kodowania) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // Both files go through this encoder, so in the second round the Polish letters are single
        // ISO-8859-2 bytes. They read correctly only if the SET line of the .aff is obeyed.
        QStringEncoder koder(kodek);
        ASSERT_TRUE(koder.isValid()) << kodowanie;
        const QString aff = QStringLiteral("SET %1\nTRY aąeęoóiuyzżźsśclłnńmkrtpgbdwhfj\n")
                                .arg(QString::fromLatin1(kodowanie));
        // The first line of a .dic is its word count, here 4, and has to follow the list when a
        // word is added.
        const QString dic = S(u"4\nmąka\nżółtko\nmasło\nUgotować\n");
        ASSERT_TRUE(ZapiszPlik(dir.filePath(QStringLiteral("pl_PL.aff")), koder.encode(aff)));
        ASSERT_TRUE(ZapiszPlik(dir.filePath(QStringLiteral("pl_PL.dic")), koder.encode(dic)));
        // The first folder does not exist: the search has to pass over it and go on to the second.
        const std::shared_ptr<const SlownikHunspell> slownik =
            SlownikHunspell::Znajdz({dir.filePath(QStringLiteral("brak")), dir.path()});
        ASSERT_TRUE(slownik) << kodowanie;
        EXPECT_EQ(slownik->Kodowanie(), QString::fromLatin1(kodowanie));
        EXPECT_TRUE(slownik->Poprawne(S(u"mąka"))) << kodowanie;
        EXPECT_TRUE(slownik->Poprawne(S(u"żółtko"))) << kodowanie;
        EXPECT_FALSE(slownik->Poprawne(S(u"maka"))) << kodowanie;
        // Only membership is checked, as the order of Hunspell's suggestions is not what matters
        // here.
        EXPECT_TRUE(slownik->Propozycje(S(u"mąkka")).contains(S(u"mąka"))) << kodowanie;

        const Pisownia pisownia(slownik);
        // Three letters differ at once (ż, ó, ł), and the result must be exactly this one word,
        // unlike the looser check on suggestions above.
        EXPECT_EQ(pisownia.ZPolskimiLiterami(S(u"zoltko")), QStringList{S(u"żółtko")});
        // value(0) gives an empty string for an empty list, so having no suggestion fails the
        // comparison instead of reading out of range. The capital letter has to survive the
        // correction.
        EXPECT_EQ(pisownia.Propozycje(S(u"Ugotowac")).value(0), S(u"Ugotować")) << kodowanie;
    }
}

TEST(SlownikHunspell, BezSlownikaNicNieJestBledne) {
    QTemporaryDir pusty;
    ASSERT_TRUE(pusty.isValid());
    EXPECT_EQ(SlownikHunspell::Znajdz({pusty.path()}), nullptr);
    // Only the .aff, no .dic: not a dictionary.
    ASSERT_TRUE(ZapiszPlik(pusty.filePath(QStringLiteral("pl_PL.aff")), "SET UTF-8\n"));
    EXPECT_EQ(SlownikHunspell::Znajdz({pusty.path()}), nullptr);

    // A null dictionary is a valid argument: Pisownia then reports no mistakes and offers no
    // suggestions, so a system without the Polish package does not get whole texts underlined.
    const Pisownia pisownia(SlownikHunspell::Znajdz({pusty.path()}));
    EXPECT_FALSE(pisownia.MaSlownik());
    EXPECT_FALSE(pisownia.Bledne(S(u"Ugotowac")));
    EXPECT_TRUE(pisownia.Sprawdz({S(u"Ugotowac maka xyzzy")}).empty());
    EXPECT_TRUE(pisownia.Propozycje(S(u"maka")).isEmpty());
}

TEST(Pisownia, BledyZPolskimiLiteramiIBezNich) {
    WYMAGA_SLOWNIKA();
    // Read once: every window of the program shares it.
    EXPECT_EQ(SlownikHunspell::Znajdz(SlownikHunspell::FolderySystemowe({})), SlownikPolski());
    const Pisownia pisownia(SlownikPolski());
    const struct {
        const char16_t* slowo;
        bool bledne;
        const char16_t* pierwsza; // the first suggestion, when it must be this one
        const char16_t* wsrod;    // or a suggestion among the five
    } przypadki[] = {
        {u"Ugotowac", true, u"Ugotować", nullptr},
        {u"maslo", true, u"masło", nullptr},
        {u"smietane", true, u"śmietanę", nullptr},
        {u"zoltko", true, u"żółtko", nullptr},
        {u"smażyćć", true, nullptr, u"smażyć"},
        {u"cebulla", true, nullptr, u"cebula"},
        {u"Ugotować", false, nullptr, nullptr},
        {u"mąka", false, nullptr, nullptr},
        {u"ziemniaki", false, nullptr, nullptr},
        {u"Żurek", false, nullptr, nullptr},
        // A word of the dictionary, though mostly "mąka" typed without its letter.
        {u"maka", false, u"mąka", nullptr},
    };
    // Being misspelt and having suggestions are checked apart, because "maka" is correct and must
    // still offer "mąka" first. A null column means the row makes no demand there.
    for (const auto& p : przypadki) {
        const QString slowo = S(p.slowo);
        EXPECT_EQ(pisownia.Bledne(slowo), p.bledne) << slowo.toStdString();
        const QStringList propozycje = pisownia.Propozycje(slowo);
        EXPECT_LE(propozycje.size(), 5);
        if (p.pierwsza) {
            EXPECT_EQ(propozycje.value(0), S(p.pierwsza)) << slowo.toStdString();
        }
        if (p.wsrod) {
            EXPECT_TRUE(propozycje.contains(S(p.wsrod)))
                << slowo.toStdString() << ": " << propozycje.join(u',').toStdString();
        }
    }

    // Each misspelt word once, in the order it first appears; markup and numbers left out.
    const std::vector<Pisownia::BladPisowni> bledy =
        pisownia.Sprawdz({S(u"Placek"), S(u"* 2 łyżki maslo\r\n* <b>cukier</b> 200 g"),
                          S(u"Ugotowac ziemniaki. Potem ugotowac maslo [img1].")});
    // "maslo" occurs in the second and third text but is reported once, at its first place.
    // "Ugotowac" and "ugotowac" differ in case and count as two words, which makes three.
    ASSERT_EQ(bledy.size(), 3u);
    EXPECT_EQ(bledy[0].Slowo, S(u"maslo"));
    EXPECT_EQ(bledy[0].Propozycje.value(0), S(u"masło"));
    EXPECT_EQ(bledy[1].Slowo, S(u"Ugotowac"));
    EXPECT_EQ(bledy[2].Slowo, S(u"ugotowac"));
}

TEST(Pisownia, SlowaKsiazkiISlownikUzytkownika) {
    WYMAGA_SLOWNIKA();
    QTemporaryDir dane;
    ASSERT_TRUE(dane.isValid());
    // The trailing slash is needed, as file paths are made by plain concatenation below.
    const QString przepisy = dane.filePath(QStringLiteral("Przepisy")) + QLatin1Char('/');
    // "plindze" in three recipes (once in a name), "szagówki" in two; "mąka" in four,
    // "śmietana" in three.
    const struct {
        const char16_t* plik;
        const char16_t* skladniki;
        const char16_t* tresc;
    } pliki[] = {
        {u"Plindze babci.txt", u"ziemniaki\r\nmąka", u"Piec długo, podać ze śmietaną."},
        {u"Obiady/Plindze z boczkiem.txt", u"ziemniaki\r\nboczek\r\nmąka\r\nśmietana",
         u"Podać plindze."},
        {u"Obiady/Placki.txt", u"ziemniaki\r\nmąka\r\nśmietana", u"Jak PLINDZE, ale szagówki."},
        {u"Obiady/Szagówki.txt", u"mąka", u"Szagówki z mąki."},
    };
    // Counts are of recipes, not occurrences: "Plindze z boczkiem" has the word in its name and
    // its text and adds one. "śmietana" reaches three only through folding, since the first recipe
    // has "śmietaną", which folds to the same "smietana".
    for (const auto& p : pliki)
        ASSERT_TRUE(ZapiszPlik(przepisy + S(p.plik), Przepis(S(p.skladniki), S(p.tresc))));

    // The cache keeps the texts folded; both ways count alike.
    PamiecSzukania pamiec(przepisy, dane.filePath(QStringLiteral("pamiec")));
    // The cache folder is new, so this pass has to come before ZPamieci, which would otherwise
    // have no texts to count.
    ASSERT_TRUE(pamiec.Przejrzyj(przepisy, {}));
    const SlowaKsiazki zPlikow = SlowaKsiazki::ZPlikow(przepisy);
    const SlowaKsiazki zPamieci = SlowaKsiazki::ZPamieci(pamiec);
    for (const SlowaKsiazki* slowa : {&zPlikow, &zPamieci}) {
        EXPECT_EQ(slowa->Przepisow(), 4);
        EXPECT_EQ(slowa->PrzepisowZeSlowem(S(u"Plindze")), 3);
        EXPECT_EQ(slowa->PrzepisowZeSlowem(S(u"szagówki")), 2);
        EXPECT_EQ(slowa->PrzepisowZeSlowem(S(u"MĄKA")), 4);
        const std::vector<SlowaKsiazki::SlowoSkladnikow> skladniki = slowa->SlowaSkladnikow();
        // The most frequent ingredient word comes first: "mąka" is in four ingredient lists,
        // "ziemniaki" in three, "śmietana" in two and "boczek" in one.
        ASSERT_GE(skladniki.size(), 3u);
        EXPECT_EQ(skladniki[0].Zlozone, S(u"maka"));
        EXPECT_EQ(skladniki[0].Przepisow, 4);
        EXPECT_EQ(skladniki[1].Zlozone, S(u"ziemniaki"));
    }
    // Read from the files the ingredients keep their Polish letters.
    EXPECT_EQ(zPlikow.SlowaSkladnikow()[0].Slowo, S(u"mąka"));

    Pisownia pisownia(SlownikPolski());
    // The dictionary must not know the word, or the change of verdict after the next line would
    // prove nothing.
    ASSERT_TRUE(pisownia.Bledne(S(u"plindze")));
    // The counts from the cache are used on purpose: they hold folded words, the harder case for
    // telling "smietana" from "śmietana" below.
    pisownia.UstawSlowaKsiazki(std::make_shared<SlowaKsiazki>(zPamieci));
    EXPECT_FALSE(pisownia.Bledne(S(u"plindze")));
    EXPECT_FALSE(pisownia.Bledne(S(u"Plindze")));
    EXPECT_TRUE(pisownia.Bledne(S(u"szagówki"))); // two recipes only
    // A known word typed without its Polish letters stays marked, however often the
    // cookbook has it.
    EXPECT_TRUE(pisownia.Bledne(S(u"smietana")));
    EXPECT_FALSE(pisownia.Bledne(S(u"śmietana")));

    // The cache's folded words are shown as they are written.
    const struct {
        const char16_t* zlozone;
        const char16_t* pisane;
    } pisownie[] = {{u"maka", u"mąka"},
                    {u"smietana", u"śmietana"},
                    {u"cebula", u"cebula"},
                    {u"ziemniaki", u"ziemniaki"},
                    {u"plindze", u"plindze"}};
    // "maka" is itself a dictionary word, yet the spelling with Polish letters wins. "plindze" is
    // not in the dictionary and comes back unchanged.
    for (const auto& p : pisownie)
        EXPECT_EQ(pisownia.Pisana(S(p.zlozone)), S(p.pisane));

    // The user's dictionary: read, added to, written at once.
    const QString plik = SlownikUzytkownika::PlikWFolderze(dane.path());
    // The escapes are the two UTF-8 bytes of "ó"; the "w" after them is no hex digit, so the
    // second escape ends there. The blank line and the spaces around "kartaczki" must not reach
    // the word list.
    ASSERT_TRUE(ZapiszPlik(plik, "Szag\xc3\xb3wki\n\n  kartaczki \n"));
    SlownikUzytkownika uzytkownika(plik);
    uzytkownika.Wczytaj();
    EXPECT_EQ(uzytkownika.Slowa(), (QStringList{S(u"Szagówki"), S(u"kartaczki")}));
    pisownia.UstawSlowaUzytkownika(uzytkownika.Slowa());
    // Two recipes were too few to accept this word; the user's entry does it alone. Case is
    // ignored both ways: "Szagówki" covers "szagówki", and "kartaczki" covers "Kartaczki".
    EXPECT_FALSE(pisownia.Bledne(S(u"szagówki")));
    EXPECT_FALSE(pisownia.Bledne(S(u"Kartaczki")));
    EXPECT_TRUE(pisownia.Bledne(S(u"pyzyy")));
    ASSERT_TRUE(uzytkownika.Dodaj(S(u"pyzyy")));
    EXPECT_TRUE(uzytkownika.Dodaj(S(u"PYZYY"))); // already there: nothing written twice
    // A second object on the same file sees only what reached the disk, so this proves that Dodaj
    // saved the word without a separate call.
    SlownikUzytkownika ponownie(plik);
    ponownie.Wczytaj();
    EXPECT_EQ(ponownie.Slowa(), (QStringList{S(u"Szagówki"), S(u"kartaczki"), S(u"pyzyy")}));
    EXPECT_TRUE(ponownie.Zawiera(S(u"Pyzyy")));

    // A dictionary that cannot be written says so and keeps what it had.
    SlownikUzytkownika zly(dane.filePath(QStringLiteral("brak/folderu/slownik.txt")));
    // The parent folder is missing, so the write fails. The word must then not stay in memory
    // either, or it would be accepted now and lost at the next start.
    EXPECT_FALSE(zly.Dodaj(S(u"pyzy")));
    EXPECT_FALSE(zly.Zawiera(S(u"pyzy")));
}
