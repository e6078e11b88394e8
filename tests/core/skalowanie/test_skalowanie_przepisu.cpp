/*
 * Checks the scaling of a whole recipe. A ZadanieSkalowania states the wish as portions, a
 * multiplier or an amount of one ingredient; SkalujPrzepis works out a factor from it and returns
 * a WynikSkalowania with the changed data and a description, or with an error. Further tests cover
 * the steps around that call: reading a portion count from text, listing the lines with a quantity
 * and parsing the option texts. The last test loads a language's phrases and must release them
 * when it ends.
 */
#include "skalowanie/BladSkalowania.h"
#include "skalowanie/SkalowaniePrzepisu.h"
#include "skalowanie/ZadanieSkalowania.h"
#include "teksty/TPhraseList.h"

#include <gtest/gtest.h>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// value() throws for an unknown unit, so a misspelt unit in a table fails its test and does not
// quietly become "no unit".
Jednostka J(const char16_t* s) {
    return Jednostka::Rozpoznaj(QString::fromUtf16(s)).value();
}

// The fields besides the ingredients hold numbers too (40, 180, 2, "300"), so scaling that reaches
// too far shows up. With the default of 4 portions, a wish for 6 gives the factor 1.5.
RecipeData Przepis(const char16_t* skladniki, const char16_t* porcje = u"4 porcje") {
    RecipeData d;
    d.Skladniki = T(skladniki);
    d.Tresc = T(u"Piec 40 minut w 180 stopniach, 2 razy przemieszać.");
    d.IlePorcji = T(porcje);
    d.IleKalorii = QStringLiteral("300");
    d.Zrodlo = QStringLiteral("Babcia");
    d.PoziomCeny = 1;
    return d;
}

} // namespace

TEST(SkalowaniePrzepisu, LiczbaPorcjiZTekstu) {
    // The first number counts, so "4-6 osób" gives 4, and words in front of it, such as "dla" or
    // "ok.", are passed over. The number must be a word of its own: "x2" and "półmisek" give none.
    // Zero also counts as no number, since a factor could not be divided by it.
    const struct {
        const char16_t* tekst;
        std::optional<double> liczba;
    } przypadki[] = {
        {u"4", 4},
        {u"4-6 osób", 4},
        {u"2 porcje", 2},
        {u"dla 6 osób", 6},
        {u"ok. 8 sztuk", 8},
        {u"1,5 blachy", 1.5},
        {u"pół blachy", 0.5},
        {u"", std::nullopt},
        {u"kilka", std::nullopt},
        {u"0", std::nullopt},
        {u"półmisek", std::nullopt},
        {u"x2", std::nullopt},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(LiczbaPorcji(T(p.tekst)), p.liczba) << T(p.tekst).toStdString();
}

TEST(SkalowaniePrzepisu, NaPorcjeSkalujeTylkoSkladniki) {
    const RecipeData d = Przepis(u"2 szklanki mąki\r\n*sól do smaku\r\n3 jajka");
    const WynikSkalowania w = SkalujPrzepis(d, ZadanieSkalowania::Porcje(6));
    // The message is evaluated only when the assertion fails, which is when Blad is there to be
    // read.
    ASSERT_TRUE(w.Udany()) << w.Blad->Tekst().toStdString();
    // 6 / 4 = 1.5, which turns 2 glasses into 3 and 3 eggs into 4.5. The salt line has no quantity
    // and passes through unchanged, as do the line ends.
    EXPECT_DOUBLE_EQ(w.Czynnik, 1.5);
    EXPECT_EQ(w.Dane.Skladniki, T(u"3 szklanki mąki\r\n*sól do smaku\r\n4,5 jajka"));
    EXPECT_EQ(w.Opis, T(u"Przeliczono na 6 porcji (przepis podaje 4)"));
    // Everything but the ingredients stays as read: the method's numbers too.
    RecipeData reszta = w.Dane;
    // Putting the old ingredients back lets one comparison of the whole record cover all the other
    // fields.
    reszta.Skladniki = d.Skladniki;
    EXPECT_EQ(reszta, d);

    // The noun follows the number: "porcję" after 1, "porcje" after 2 and 22, "porcji" after 12
    // although it also ends in 2, and "porcji" after a fraction.
    const struct {
        double porcje;
        const char16_t* opis;
    } opisy[] = {
        {1, u"Przeliczono na 1 porcję (przepis podaje 4)"},
        {2, u"Przeliczono na 2 porcje (przepis podaje 4)"},
        {12, u"Przeliczono na 12 porcji (przepis podaje 4)"},
        {22, u"Przeliczono na 22 porcje (przepis podaje 4)"},
        {2.5, u"Przeliczono na 2,5 porcji (przepis podaje 4)"},
    };
    for (const auto& o : opisy)
        EXPECT_EQ(SkalujPrzepis(d, ZadanieSkalowania::Porcje(o.porcje)).Opis, T(o.opis));

    // For a recipe that states a range, the lower end is the base: 2 / 4 = 0.5, so 2 eggs become
    // 1.
    const WynikSkalowania zakres =
        SkalujPrzepis(Przepis(u"2 jajka", u"4-6 osób"), ZadanieSkalowania::Porcje(2));
    ASSERT_TRUE(zakres.Udany());
    EXPECT_EQ(zakres.Dane.Skladniki, T(u"1 jajko"));
}

TEST(SkalowaniePrzepisu, BezLiczbyPorcjiTylkoInneSposoby) {
    // "dużo" holds no number, so portions have nothing to be divided by. The other two ways do not
    // use the portion count and still work on the same recipe.
    const RecipeData d = Przepis(u"2 szklanki mąki", u"dużo");
    const WynikSkalowania porcje = SkalujPrzepis(d, ZadanieSkalowania::Porcje(6));
    ASSERT_FALSE(porcje.Udany());
    EXPECT_EQ(porcje.Blad->Klucz, QStringLiteral("scl_noPortions"));
    EXPECT_EQ(porcje.Blad->Tekst(), T(u"Przepis nie podaje liczby porcji"));

    const WynikSkalowania razy = SkalujPrzepis(d, ZadanieSkalowania::Mnoznik(1.5));
    ASSERT_TRUE(razy.Udany());
    EXPECT_EQ(razy.Dane.Skladniki, T(u"3 szklanki mąki"));
    EXPECT_EQ(razy.Opis, T(u"Przeliczono ×1,5"));

    // The factor comes from the ingredient line itself: 3 glasses wanted / 2 given = 1.5.
    const WynikSkalowania skladnik =
        SkalujPrzepis(d, ZadanieSkalowania::Skladnik(QStringLiteral("mąki"), 3, J(u"szklanki")));
    ASSERT_TRUE(skladnik.Udany());
    EXPECT_EQ(skladnik.Dane.Skladniki, T(u"3 szklanki mąki"));

    // This recipe does state its portions, so the error is about the request. It has a key of its
    // own, apart from scl_noPortions.
    const WynikSkalowania zero = SkalujPrzepis(Przepis(u"2 jajka"), ZadanieSkalowania::Porcje(0));
    ASSERT_FALSE(zero.Udany());
    EXPECT_EQ(zero.Blad->Klucz, QStringLiteral("scl_badPortions"));
}

TEST(SkalowaniePrzepisu, MnoznikOdJednejDziesiatejDoStu) {
    const RecipeData d = Przepis(u"10 jajek");
    // Both ends of the range are allowed: 0.1 and 100 pass, while 0.09 and 100.5 are refused.
    const struct {
        double czynnik;
        bool udany;
    } przypadki[] = {{0.1, true},    {100, true}, {1, true},  {0.09, false},
                     {100.5, false}, {0, false},  {-2, false}};
    for (const auto& p : przypadki) {
        const WynikSkalowania w = SkalujPrzepis(d, ZadanieSkalowania::Mnoznik(p.czynnik));
        EXPECT_EQ(w.Udany(), p.udany) << p.czynnik;
        if (!w.Udany()) {
            EXPECT_EQ(w.Blad->Klucz, QStringLiteral("scl_badFactor"));
        }
    }
    // Ten eggs keep the results whole at both limits, 1 and 1000, so the word form can be checked
    // along with the number.
    EXPECT_EQ(SkalujPrzepis(d, ZadanieSkalowania::Mnoznik(0.1)).Dane.Skladniki, T(u"1 jajko"));
    EXPECT_EQ(SkalujPrzepis(d, ZadanieSkalowania::Mnoznik(100)).Dane.Skladniki, T(u"1000 jajek"));
}

TEST(SkalowaniePrzepisu, WedlugSkladnika) {
    // SkladnikWWierszu counts these lines from 0, so its row 3 in the table below is "3 jajka" and
    // 9 / 3 gives the factor 3. Inserting a line above it would change that case.
    const RecipeData d = Przepis(u"*500 g mąki pszennej\r\nmąka do podsypania\r\n"
                                 u"Mleko: 250 ml\r\n3 jajka\r\n2-3 ząbki czosnku\r\n"
                                 u"1 łyżka oleju\r\n2 szklanki cukru");
    // The factor is the wanted amount, converted to the line's unit, divided by the line's amount:
    // 0.3 kg is 300 g, and 300 / 500 = 0.6; 100 dkg is 1000 g, and 1000 / 500 = 2. Eggs may be
    // asked for with no unit or with "jajek", because the noun is itself a counted unit.
    const struct {
        ZadanieSkalowania zadanie;
        double czynnik;
    } przypadki[] = {
        // Letter case folded, Polish letters included; the line without a quantity that
        // also matches does not count.
        {ZadanieSkalowania::Skladnik(QStringLiteral("MĄKI"), 300, J(u"g")), 0.6},
        {ZadanieSkalowania::Skladnik(QStringLiteral("mąk"), 0.3, J(u"kg")), 0.6},
        {ZadanieSkalowania::Skladnik(QStringLiteral("pszenn"), 30, J(u"dag")), 0.6},
        {ZadanieSkalowania::Skladnik(QStringLiteral("pszenn"), 100, J(u"dkg")), 2},
        {ZadanieSkalowania::Skladnik(QStringLiteral("mleko"), 0.5, J(u"l")), 2},
        {ZadanieSkalowania::Skladnik(QStringLiteral("MLEKO"), 125, J(u"ml")), 0.5},
        {ZadanieSkalowania::Skladnik(QStringLiteral("jajk"), 6, Jednostka()), 2},
        {ZadanieSkalowania::Skladnik(QStringLiteral("jajk"), 6, J(u"jajek")), 2},
        // A range counts from its lower end.
        {ZadanieSkalowania::Skladnik(QStringLiteral("czosn"), 6, J(u"ząbków")), 3},
        {ZadanieSkalowania::Skladnik(QStringLiteral("oleju"), 2, J(u"łyżk.")), 2},
        {ZadanieSkalowania::Skladnik(QStringLiteral("cukru"), 1, J(u"szklanka")), 0.5},
        {ZadanieSkalowania::SkladnikWWierszu(3, 9, Jednostka()), 3},
    };
    for (const auto& p : przypadki) {
        const WynikSkalowania w = SkalujPrzepis(d, p.zadanie);
        ASSERT_TRUE(w.Udany()) << p.zadanie.Fragment.toStdString() << ": "
                               << w.Blad->Tekst().toStdString();
        EXPECT_DOUBLE_EQ(w.Czynnik, p.czynnik) << p.zadanie.Fragment.toStdString();
    }
    // The factor found from one line is applied to all of them: 250 ml of milk become 150 ml, 3
    // eggs become 1.8, and both ends of the garlic range are multiplied.
    const WynikSkalowania w =
        SkalujPrzepis(d, ZadanieSkalowania::Skladnik(QStringLiteral("mąki"), 300, J(u"g")));
    EXPECT_EQ(w.Opis, T(u"Przeliczono ×0,6"));
    EXPECT_EQ(w.Dane.Skladniki, T(u"*300 g mąki pszennej\r\nmąka do podsypania\r\n"
                                  u"Mleko: 150 ml\r\n1,8 jajka\r\n1,2-1,8 ząbka czosnku\r\n"
                                  u"0,6 łyżki oleju\r\n1,2 szklanki cukru"));
}

TEST(SkalowaniePrzepisu, WedlugSkladnikaBledyNazywajaWiersze) {
    const RecipeData d = Przepis(u"500 g mąki pszennej\r\n100 g mąki ziemniaczanej\r\n"
                                 u"sól do smaku\r\n2 szklanki mleka\r\n0 g cukru");
    // A quantity of zero is treated like a missing one, as the sugar line shows. A bare "300" is
    // not taken to mean grams, and glasses are not converted to millilitres; both end in
    // scl_otherKind. A fragment of spaces only is refused as such and does not match every line.
    const struct {
        ZadanieSkalowania zadanie;
        const char* klucz;
        // nullptr means that the exact wording is not compared, only that there is some.
        const char16_t* tekst;
    } przypadki[] = {
        {ZadanieSkalowania::Skladnik(QStringLiteral("czekolad"), 100, J(u"g")), "scl_noMatch",
         u"Żaden składnik nie pasuje do „czekolad”."},
        {ZadanieSkalowania::Skladnik(QStringLiteral("MĄK"), 100, J(u"g")), "scl_manyMatches",
         u"Do „MĄK” pasuje więcej niż jeden składnik:\n500 g mąki pszennej\n"
         u"100 g mąki ziemniaczanej\nPodaj dłuższy fragment nazwy."},
        {ZadanieSkalowania::Skladnik(QStringLiteral("sól"), 5, J(u"g")), "scl_noQuantity",
         u"Składnik pasujący do „sól” nie podaje ilości:\nsól do smaku"},
        {ZadanieSkalowania::Skladnik(QStringLiteral("cukr"), 5, J(u"g")), "scl_noQuantity",
         u"Składnik pasujący do „cukr” nie podaje ilości:\n0 g cukru"},
        {ZadanieSkalowania::Skladnik(QStringLiteral("pszenn"), 2, J(u"szklanki")), "scl_otherKind",
         u"Ilości „2 szklanki” nie da się przeliczyć na jednostkę składnika:\n500 g mąki pszennej"},
        {ZadanieSkalowania::Skladnik(QStringLiteral("pszenn"), 300, Jednostka()), "scl_otherKind",
         u"Ilości „300” nie da się przeliczyć na jednostkę składnika:\n500 g mąki pszennej"},
        {ZadanieSkalowania::Skladnik(QStringLiteral("mleka"), 200, J(u"ml")), "scl_otherKind",
         u"Ilości „200 ml” nie da się przeliczyć na jednostkę składnika:\n2 szklanki mleka"},
        {ZadanieSkalowania::Skladnik(QStringLiteral("  "), 200, J(u"ml")), "scl_badIngredient",
         nullptr},
        {ZadanieSkalowania::Skladnik(QStringLiteral("mleka"), 0, J(u"ml")), "scl_badAmount",
         nullptr},
        {ZadanieSkalowania::SkladnikWWierszu(2, 1, Jednostka()), "scl_noQuantity", nullptr},
        {ZadanieSkalowania::SkladnikWWierszu(9, 1, Jednostka()), "scl_noMatch", nullptr},
    };
    for (const auto& p : przypadki) {
        const WynikSkalowania w = SkalujPrzepis(d, p.zadanie);
        ASSERT_FALSE(w.Udany()) << p.klucz;
        EXPECT_EQ(w.Blad->Klucz, QString::fromLatin1(p.klucz));
        if (p.tekst) {
            EXPECT_EQ(w.Blad->Tekst(), T(p.tekst)) << p.klucz;
        }
        EXPECT_FALSE(w.Blad->Tekst().isEmpty());
    }
}

TEST(SkalowaniePrzepisu, WierszeDoWyboru) {
    // Numer counts from 0 over all lines, the heading and the salt included, so the two hits are 1
    // and 3 and not 0 and 1. That is the same count SkladnikWWierszu uses, so a chosen line can be
    // passed on directly.
    const auto w = WierszeZIloscia(T(u"==Ciasto==\r\n2 szklanki mąki\r\nsól\r\nMasło: 200 g\r\n"));
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].Numer, 1);
    EXPECT_EQ(w[0].Tekst, T(u"2 szklanki mąki"));
    EXPECT_EQ(w[1].Numer, 3);
    EXPECT_EQ(w[1].Tekst, T(u"Masło: 200 g"));
}

TEST(SkalowaniePrzepisu, OdczytOpcjiPolecenia) {
    // The text has the shape "fragment=amount unit". Spaces around either side are dropped and
    // "250ml" needs none inside. The unit is expected in its base form, so "pół szklanki" yields
    // 0.5 and "szklanka". A missing side, an unknown unit, a range, a zero or a unit without a
    // number is refused.
    const struct {
        const char16_t* tekst;
        bool udany;
        double liczba;
        const char16_t* fragment;
        const char16_t* jednostka;
    } skladniki[] = {
        {u"mąka=300 g", true, 300, u"mąka", u"g"},
        {u" mąka pszenna = 1,5 kg ", true, 1.5, u"mąka pszenna", u"kg"},
        {u"jajk=4", true, 4, u"jajk", u""},
        {u"mleko=pół szklanki", true, 0.5, u"mleko", u"szklanka"},
        {u"mleko=250ml", true, 250, u"mleko", u"ml"},
        {u"mąka", false, 0, u"", u""},
        {u"=300 g", false, 0, u"", u""},
        {u"mąka=", false, 0, u"", u""},
        {u"mąka=300 gramów", false, 0, u"", u""},
        {u"mąka=2-3 g", false, 0, u"", u""},
        {u"mąka=0 g", false, 0, u"", u""},
        {u"mąka=g", false, 0, u"", u""},
    };
    for (const auto& p : skladniki) {
        const OdczytZadania o = CzytajSkladnik(T(p.tekst));
        // Has to stop the test on a mismatch, because the code below reads Zadanie or Blad
        // according to this answer.
        ASSERT_EQ(o.Zadanie.has_value(), p.udany) << T(p.tekst).toStdString();
        if (!o.Zadanie) {
            EXPECT_FALSE(o.Blad.Tekst().isEmpty());
            continue;
        }
        EXPECT_EQ(o.Zadanie->Sposob, ZadanieSkalowania::WedlugSkladnika);
        EXPECT_DOUBLE_EQ(o.Zadanie->Liczba, p.liczba);
        EXPECT_EQ(o.Zadanie->Fragment, T(p.fragment));
        EXPECT_EQ(o.Zadanie->Miara.Nazwa(), T(p.jednostka));
    }
    // A decimal comma, a decimal point and a fraction are all accepted: 3/2 is read as 1.5.
    EXPECT_DOUBLE_EQ(CzytajMnoznik(QStringLiteral("1,5")).Zadanie->Liczba, 1.5);
    EXPECT_DOUBLE_EQ(CzytajMnoznik(QStringLiteral("0.25")).Zadanie->Liczba, 0.25);
    EXPECT_DOUBLE_EQ(CzytajMnoznik(QStringLiteral("3/2")).Zadanie->Liczba, 1.5);
    EXPECT_FALSE(CzytajMnoznik(QStringLiteral("półtora raza")).Zadanie.has_value());
    EXPECT_FALSE(CzytajMnoznik(QStringLiteral("x2")).Zadanie.has_value());
    EXPECT_DOUBLE_EQ(CzytajPorcje(QStringLiteral("6")).Zadanie->Liczba, 6);
    // A zero and a text that is no number end in the same error key.
    EXPECT_EQ(CzytajPorcje(QStringLiteral("0")).Blad.Klucz, QStringLiteral("scl_badPortions"));
    EXPECT_EQ(CzytajPorcje(QStringLiteral("sześć")).Blad.Klucz, QStringLiteral("scl_badPortions"));
}

TEST(SkalowaniePrzepisu, TekstyBledowJakWPlikuJezyka) {
    // The phrases must be loaded before Fraza can be compared with the built-in templates, so a
    // failure here ends the test at once.
    ASSERT_TRUE(WybierzJezyk(QStringLiteral("Polski")));
    for (const QString& klucz : BladSkalowania::Klucze()) {
        const QString zPliku = Fraza(klucz);
        // EXPECT and not ASSERT inside the loop: a return from here would skip ZwolnijFrazy, and
        // the remaining keys would go unchecked.
        EXPECT_FALSE(zPliku.isEmpty()) << klucz.toStdString();
        // The file's text may break lines with "\r\n" where the built-in one has "\n". replace()
        // changes its string in place, hence the copy of the const zPliku.
        EXPECT_EQ(QString(zPliku).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                  BladSkalowania::SzablonWbudowany(klucz))
            << klucz.toStdString();
    }
    ZwolnijFrazy();
}
