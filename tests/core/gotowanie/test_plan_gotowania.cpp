/*
 * Follows a recipe's text on its way to a cooking plan. PodzielNaKroki cuts the method into steps
 * with their section, SkladnikiKroku tells which ingredient lines a step mentions, and
 * UlozPlanGotowania joins both with scaled amounts and timers. The first tests check the pieces
 * alone, the last one the joined plan.
 */
#include "gotowanie/KrokiPrzepisu.h"
#include "gotowanie/PlanGotowania.h"
#include "gotowanie/SkladnikiKroku.h"

#include <gtest/gtest.h>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// An empty sekcja means that no heading stands above the step.
struct Krok {
    const char16_t* sekcja;
    const char16_t* tekst;
};

} // namespace

// An empty line changes how plain lines are read: without one, three lines are three steps; with
// one, lines are kept together up to the gap. List items and numbered lines start a step either
// way. Text made of blanks alone gives no steps.
TEST(KrokiPrzepisu, KazdaFormaZnacznikow) {
    const struct {
        const char16_t* tresc;
        std::vector<Krok> kroki;
    } przypadki[] = {
        // A step a line when no empty line parts them.
        {u"Mąkę przesiać.\r\nDodać jajka.\r\nPiec 40 minut.",
         {{u"", u"Mąkę przesiać."}, {u"", u"Dodać jajka."}, {u"", u"Piec 40 minut."}}},
        // Paragraphs, their lines kept together.
        {u"Mąkę przesiać,\ndodać cukier.\n\nWyrobić ciasto\ni odstawić.\n",
         {{u"", u"Mąkę przesiać,\ndodać cukier."}, {u"", u"Wyrobić ciasto\ni odstawić."}}},
        // List items: a step each, without the bullet.
        {u"*Pokroić cebulę\n*Zeszklić ją na maśle",
         {{u"", u"Pokroić cebulę"}, {u"", u"Zeszklić ją na maśle"}}},
        // Numbered lines, the number taken off; a line after one in a paragraph joins it.
        {u"1. Pokroić cebulę.\n2) Zeszklić\nna maśle.\n\n3. Podać.",
         {{u"", u"Pokroić cebulę."}, {u"", u"Zeszklić\nna maśle."}, {u"", u"Podać."}}},
        // Headings title the steps below them and are no steps.
        {u"==Ciasto==\n*Wyrobić\n*Odstawić\n===Krem\nUbić śmietanę",
         {{u"Ciasto", u"Wyrobić"}, {u"Ciasto", u"Odstawić"}, {u"Krem", u"Ubić śmietanę"}}},
        // HTML the user typed is shown, not read out as tags; a photo line joins the step above.
        {u"Gotować <b>20 minut</b> &amp; odcedzić\n[img1]\nPodać",
         {{u"", u"Gotować 20 minut & odcedzić"}, {u"", u"Podać"}}},
        {u"\n\n  \n", {}},
    };
    for (const auto& p : przypadki) {
        const std::vector<KrokPrzepisu> kroki = PodzielNaKroki(T(p.tresc));
        const std::string opis = T(p.tresc).toStdString();
        // The loop below reads both lists by the same index, so their sizes are settled first.
        ASSERT_EQ(kroki.size(), p.kroki.size()) << opis;
        for (std::size_t i = 0; i < kroki.size(); ++i) {
            EXPECT_EQ(kroki[i].Sekcja, T(p.kroki[i].sekcja)) << opis << " krok " << i;
            EXPECT_EQ(kroki[i].Tekst, T(p.kroki[i].tekst)) << opis << " krok " << i;
        }
    }
}

TEST(KrokiPrzepisu, ZnacznikiJakNaStronie) {
    // Supplies the HTML for photo 1 and an empty string for any other number.
    const ElementObrazka zdjecie = [](int numer) {
        return numer == 1 ? QStringLiteral("<img src=\"1.jpg\"/>") : QString();
    };
    const std::vector<KrokPrzepisu> kroki =
        PodzielNaKroki(T(u"Gotować <b>20 minut</b>\n[img1]\n*Podać"), zdjecie);
    ASSERT_EQ(kroki.size(), 2u);
    // Html keeps the tag the user typed and joins the photo line with a line break, whereas Tekst,
    // checked in the test above, drops both the tag and the photo.
    EXPECT_EQ(kroki[0].Html, T(u"Gotować <b>20 minut</b><br/><img src=\"1.jpg\"/>"));
    EXPECT_EQ(kroki[1].Html, T(u"Podać"));
}

TEST(SkladnikiKroku, NazwyWspomnianeWKroku) {
    const QStringList wiersze = {
        T(u"==Ciasto=="),              // 0
        T(u"*2 szklanki mąki pszennej"), // 1
        T(u"*3 jajka"),                // 2
        T(u"*Masło: 200 g"),           // 3
        T(u"*sól, pieprz do smaku"),   // 4
        T(u"*1 duża CEBULA"),          // 5
        T(u"*200 g makaronu"),         // 6
        T(u"*2 ząbki czosnku"),        // 7
    };
    const SkladnikiKroku s(wiersze);
    const struct {
        const char16_t* krok;
        std::vector<int> wiersze;
    } przypadki[] = {
        {u"Wsypać mąkę, wbić jajko i wymieszać.", {1, 2}},
        {u"Rozpuścić masło, dodać cebulę.", {3, 5}},
        {u"Doprawić solą i pieprzem.", {4}},
        {u"Zeszklic cebule", {5}}, // typed without Polish letters
        {u"Ugotować makaron al dente.", {6}},
        {u"Przeciśnięty czosnek dodać na koniec.", {7}},
        {u"Piec 40 minut w dużym piekarniku.", {}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(s.Wspomniane(T(p.krok)), p.wiersze) << T(p.krok).toStdString();
}

TEST(PlanGotowania, SkladnikiKrokuPrzeliczone) {
    RecipeData dane;
    dane.Skladniki = T(u"==Ciasto==\r\n*2 szklanki mąki\r\n*3 jajka\r\n*sól do smaku");
    dane.Tresc = T(u"==Ciasto==\r\n1. Mąkę wymieszać z jajkami.\r\n2. Piec 30-40 min.\r\n"
                   u"==Podanie==\r\n3. Doprawić solą.");
    // The factor 1.5 turns 2 glasses into 3 and 3 eggs into 4,5; salt has no amount and stays as
    // written.
    const PlanGotowania plan = UlozPlanGotowania(dane, 1.5);
    EXPECT_EQ(plan.WierszeSkladnikow(),
              QStringList({T(u"3 szklanki mąki"), T(u"4,5 jajka"), T(u"sól do smaku")}));
    // Skladniki keeps the heading as an entry of its own, so it holds four, while
    // WierszeSkladnikow above leaves the heading out and gives three.
    ASSERT_EQ(plan.Skladniki.size(), 4u);
    EXPECT_TRUE(plan.Skladniki[0].Naglowek);
    EXPECT_EQ(plan.Skladniki[0].Tekst, T(u"Ciasto"));
    ASSERT_EQ(plan.Kroki.size(), 3u);
    // Nr counts from 1, the list index from 0.
    EXPECT_EQ(plan.Kroki[0].Nr, 1);
    // The step's words "Mąkę" and "jajkami" lead to the lines with amounts already scaled.
    EXPECT_EQ(plan.SkladnikiKroku(plan.Kroki[0]),
              QStringList({T(u"3 szklanki mąki"), T(u"4,5 jajka")}));
    EXPECT_TRUE(plan.Kroki[0].Minutniki.empty());
    ASSERT_EQ(plan.Kroki[1].Minutniki.size(), 1u);
    // "30-40 min" is 30 * 60 = 1800 to 40 * 60 = 2400: the portion factor does not stretch times.
    EXPECT_EQ(plan.Kroki[1].Minutniki[0].Sekundy, 1800);
    EXPECT_EQ(plan.Kroki[1].Minutniki[0].DoSekund, 2400);
    // The second heading takes over from Ciasto for the steps below it.
    EXPECT_EQ(plan.Kroki[2].Tresc.Sekcja, T(u"Podanie"));
    EXPECT_EQ(plan.SkladnikiKroku(plan.Kroki[2]), QStringList({T(u"sól do smaku")}));
}
