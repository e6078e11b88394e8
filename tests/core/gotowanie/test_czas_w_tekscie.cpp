/*
 * Checks how ZnajdzCzasy picks cooking times out of recipe text and how ZapisCzasu writes seconds
 * in short form. Sprawdz compares the times found in each text with the expected ones, in the
 * order they stand in the text. An empty list means that nothing may be found.
 */
#include "gotowanie/CzasWTekscie.h"

#include <gtest/gtest.h>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A single time has the same value in both numbers; a range has its two ends, so "3–4 minuty" is
// 180 and 240.
struct Czas {
    const char16_t* fraza;
    int sekundy;
    int doSekund;
};

struct Przypadek {
    const char16_t* tekst;
    std::vector<Czas> czasy;
};

void Sprawdz(const std::vector<Przypadek>& przypadki) {
    for (const Przypadek& p : przypadki) {
        const std::vector<CzasWTekscie> znalezione = ZnajdzCzasy(T(p.tekst));
        const std::string opis = T(p.tekst).toStdString();
        // The loop below indexes both lists with one i, so the sizes must agree first. A mismatch
        // leaves Sprawdz and the remaining rows go unchecked.
        ASSERT_EQ(znalezione.size(), p.czasy.size()) << opis;
        for (std::size_t i = 0; i < znalezione.size(); ++i) {
            EXPECT_EQ(znalezione[i].Fraza, T(p.czasy[i].fraza)) << opis;
            EXPECT_EQ(znalezione[i].Sekundy, p.czasy[i].sekundy) << opis;
            EXPECT_EQ(znalezione[i].DoSekund, p.czasy[i].doSekund) << opis;
            // Pozycja must point at the phrase in the text as typed, capitals included: in
            // "GOTOWAĆ 20 MINUT" it is 8.
            EXPECT_EQ(T(p.tekst).mid(znalezione[i].Pozycja, znalezione[i].Fraza.size()),
                      znalezione[i].Fraza)
                << opis;
        }
    }
}

} // namespace

// Neighbouring units add up: "1 godz. 15 min" is 3600 + 900 = 4500. A full stop inside such a
// phrase belongs to it, one after the last unit does not. Comma and dot both mark decimals, and a
// unit without a number counts as one.
TEST(CzasWTekscie, FormyGodzinMinutISekund) {
    Sprawdz({
        {u"Gotować 20 minut.", {{u"20 minut", 1200, 1200}}},
        {u"Smażyć 1 minutę z każdej strony", {{u"1 minutę", 60, 60}}},
        {u"Dusić 3 minuty", {{u"3 minuty", 180, 180}}},
        {u"Piec 25 min.", {{u"25 min", 1500, 1500}}},
        {u"Piec 25min, potem wyjąć", {{u"25min", 1500, 1500}}},
        {u"Gotować 1,5 godziny", {{u"1,5 godziny", 5400, 5400}}},
        {u"Gotować 1.5 h", {{u"1.5 h", 5400, 5400}}},
        {u"Piec 2 h", {{u"2 h", 7200, 7200}}},
        {u"Piec 2h", {{u"2h", 7200, 7200}}},
        {u"Piec 1 godz. 15 min", {{u"1 godz. 15 min", 4500, 4500}}},
        {u"Piec 1 godzinę i 10 minut", {{u"1 godzinę i 10 minut", 4200, 4200}}},
        {u"Miksować 45 sekund", {{u"45 sekund", 45, 45}}},
        {u"Miksować 30 s", {{u"30 s", 30, 30}}},
        {u"Blendować 2 minuty 30 sekund", {{u"2 minuty 30 sekund", 150, 150}}},
        {u"Odstawić na pół godziny", {{u"pół godziny", 1800, 1800}}},
        {u"Odstawić na kwadrans", {{u"kwadrans", 900, 900}}},
        {u"Piec trzy kwadranse", {{u"trzy kwadranse", 2700, 2700}}},
        {u"Gotować półtorej godziny", {{u"półtorej godziny", 5400, 5400}}},
        {u"Gotować dwie minuty", {{u"dwie minuty", 120, 120}}},
        {u"Gotować jeszcze minutę", {{u"minutę", 60, 60}}},
        {u"Po godzinie odlać wodę", {{u"godzinie", 3600, 3600}}},
        {u"po 10 minutach zmniejszyć ogień", {{u"10 minutach", 600, 600}}},
        {u"GOTOWAĆ 20 MINUT", {{u"20 MINUT", 1200, 1200}}},
    });
}

// The unit stands once but applies to both ends: "1-2 godz." is 3600 to 7200. The word "od" stays
// outside the phrase.
TEST(CzasWTekscie, ZakresyIKilkaWJednymKroku) {
    Sprawdz({
        {u"Smażyć 3–4 minuty", {{u"3–4 minuty", 180, 240}}},
        {u"Piec 30-40 min", {{u"30-40 min", 1800, 2400}}},
        {u"Piec 30 - 40 min", {{u"30 - 40 min", 1800, 2400}}},
        {u"Dusić od 20 do 25 minut", {{u"20 do 25 minut", 1200, 1500}}},
        {u"Gotować 1-2 godz.", {{u"1-2 godz.", 3600, 7200}}},
        {u"Podsmażyć 5 minut, dolać wody i dusić 1,5 h, na koniec piec 10–15 min.",
         {{u"5 minut", 300, 300}, {u"1,5 h", 5400, 5400}, {u"10–15 min", 600, 900}}},
    });
}

// "Minimum" begins like a minute and "5-minutowy" holds a number and a unit, yet neither is a
// time. "Kilka minut" gives no number to count, and zero minutes is no time either. The last two
// rows make sure that a temperature or a tin size does not hide the real time after it.
TEST(CzasWTekscie, BliskieCzasomNieSaCzasami) {
    Sprawdz({
        {u"Piec w 180°C", {}},
        {u"Piec w 180 stopniach", {}},
        {u"Blacha 30 x 40 cm", {}},
        {u"Dodać 2 jajka", {}},
        // Days are left out: no timer of days at the stove.
        {u"Marynować 2 dni", {}},
        {u"Dojrzewa 3 doby", {}},
        {u"Zrobione 15.05.2024 o 18:00", {}},
        {u"Powtórzyć 3 razy", {}},
        {u"Dodać 2 szklanki mąki i 5 g soli", {}},
        {u"Kilka minut odczekać", {}},
        {u"Pięciominutowe jajka, 5-minutowy sos", {}},
        {u"Minimum 200 g mąki", {}},
        {u"Gotować 0 minut", {}},
        {u"Piec w 180°C przez 40 min", {{u"40 min", 2400, 2400}}},
        {u"Blacha 20x30 cm, piec 35 minut", {{u"35 minut", 2100, 2100}}},
    });
}

// Units that come to zero are left out: 3600 is "1 h", while 4500 is 3600 + 900 and gives "1 h 15
// min".
TEST(CzasWTekscie, KrotkiZapis) {
    const struct {
        int sekundy;
        const char16_t* zapis;
    } przypadki[] = {
        {1200, u"20 min"}, {4500, u"1 h 15 min"}, {45, u"45 s"}, {3600, u"1 h"}, {150, u"2 min 30 s"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ZapisCzasu(p.sekundy), T(p.zapis)) << p.sekundy;
}
