/*
 * Checks how the quantity in an ingredient line is found, multiplied and written back with the
 * Polish word form that fits the new number. Most tests are tables of line, factor and expected
 * line, which Sprawdz runs through SkalujSkladniki; comparing whole lines also proves that the
 * rest of the text survives. The later tests look at the steps underneath: the split made by
 * WierszSkladnika::Rozbierz, the conversion between units in Jednostka, and the rounding that
 * decides both the digits and the word form. No state is shared between tests.
 */
#include "skalowanie/Jednostka.h"
#include "skalowanie/Odmiana.h"
#include "skalowanie/SkalowaniePrzepisu.h"
#include "skalowanie/WierszSkladnika.h"
#include "skalowanie/ZapisLiczby.h"

#include <gtest/gtest.h>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

struct Przypadek {
    const char16_t* wiersz;
    double czynnik;
    const char16_t* wynik;
};

// doKonca points one past the last row. EXPECT lets the remaining rows run after a failure, and
// the message names the line and the factor.
void Sprawdz(const Przypadek* od, const Przypadek* doKonca) {
    for (const Przypadek* p = od; p != doKonca; ++p)
        EXPECT_EQ(SkalujSkladniki(T(p->wiersz), p->czynnik), T(p->wynik))
            << T(p->wiersz).toStdString() << " ×" << p->czynnik;
}

// The row count is deduced from the array, so a table can grow without a number to keep in step.
// The call inside passes two pointers and therefore picks the overload above, not this template
// again.
template <std::size_t N> void Sprawdz(const Przypadek (&przypadki)[N]) {
    Sprawdz(przypadki, przypadki + N);
}

} // namespace

TEST(SkalowanieWiersza, PrzykladyZeZgloszenia) {
    // The quantity may open the line, follow a list mark or stand after a separator. The noun
    // changes with the result: 12 × 0.25 = 3 turns "jajek" into "jajka", and 0.5 × 2 = 1 turns
    // "szklanki" into "szklanka".
    const Przypadek przypadki[] = {
        {u"2 szklanki mąki", 3, u"6 szklanek mąki"},
        {u"pół szklanki mleka", 2, u"1 szklanka mleka"},
        {u"1 łyżeczka soli", 1.5, u"1,5 łyżeczki soli"},
        {u"* 2-3 ząbki czosnku", 2, u"* 4-6 ząbków czosnku"},
        {u"Masło: 200 g", 0.5, u"Masło: 100 g"},
        {u"12 jajek", 0.25, u"3 jajka"},
        {u"Mąka pszenna – 500 g", 2, u"Mąka pszenna – 1000 g"},
    };
    Sprawdz(przypadki);
}

TEST(SkalowanieWiersza, UlamkiLiczbyISlowa) {
    // Quantities are read as fractions, mixed numbers, single fraction characters, decimals or
    // words, but always written as decimals with a comma: 1/2 × 3 gives "1,5". Results are rounded
    // to two places, so 2 / 3 becomes "0,67". Rounding also matters for ⅓ × 3, which must come out
    // as exactly "1" with the singular noun. List marks and words such as "ok." or "około" stay in
    // front untouched.
    const Przypadek przypadki[] = {
        {u"1/2 szklanki cukru", 3, u"1,5 szklanki cukru"},
        {u"1 1/2 szklanki mąki", 2, u"3 szklanki mąki"},
        {u"1½ szklanki mąki", 2, u"3 szklanki mąki"},
        {u"1 ½ szklanki mąki", 2, u"3 szklanki mąki"},
        {u"½ szklanki mleka", 2, u"1 szklanka mleka"},
        {u"¾ szklanki mleka", 4, u"3 szklanki mleka"},
        {u"⅓ łyżeczki imbiru", 3, u"1 łyżeczka imbiru"},
        {u"⅔ szklanki śmietany", 1.5, u"1 szklanka śmietany"},
        {u"¼ kostki masła", 2, u"0,5 kostki masła"},
        {u"⅛ łyżeczki pieprzu", 8, u"1 łyżeczka pieprzu"},
        {u"1,5 kg ziemniaków", 2, u"3 kg ziemniaków"},
        {u"0.25 l śmietany", 2, u"0,5 l śmietany"},
        {u"2 kg mąki", 1.0 / 3, u"0,67 kg mąki"},
        {u"1 szklanka mąki", 1.0 / 3, u"0,33 szklanki mąki"},
        {u"półtorej szklanki wody", 2, u"3 szklanki wody"},
        {u"Półtora opakowania", 2, u"3 opakowania"},
        {u"PÓŁ kostki drożdży", 3, u"1,5 kostki drożdży"},
        {u"ĆWIERĆ kostki drożdży", 2, u"0,5 kostki drożdży"},
        {u"ćwierć szklanki oleju", 4, u"1 szklanka oleju"},
        {u"ok. 3 szklanki mąki", 2, u"ok. 6 szklanek mąki"},
        {u"około 2 łyżki oleju", 0.5, u"około 1 łyżka oleju"},
        {u"ca 250 g cukru", 2, u"ca 500 g cukru"},
        {u"* ok. pół szklanki", 4, u"* ok. 2 szklanki"},
        {u"• 3 jajka", 2, u"• 6 jajek"},
        {u"– 2 cebule", 0.5, u"– 1 cebula"},
        {u"- 4 ziemniaki", 1.25, u"- 5 ziemniaków"},
    };
    Sprawdz(przypadki);
}

TEST(SkalowanieWiersza, ZakresyZachowujaMyslnik) {
    // Each end is multiplied on its own, while the dash and the spaces around it are copied as
    // they stand: "2 -3" becomes "4 -6". In "1,5-3 łyżki" the noun follows the 3, not the
    // fraction.
    const Przypadek przypadki[] = {
        {u"2 – 3 łyżki cukru", 2, u"4 – 6 łyżek cukru"},
        {u"2–3 jajka", 4, u"8–12 jajek"},
        {u"2 -3 jajka", 2, u"4 -6 jajek"},
        {u"1-1½ szklanki", 2, u"2-3 szklanki"},
        {u"pół - 1 szklanki mleka", 2, u"1 - 2 szklanki mleka"},
        // The upper end decides the form.
        {u"* 1 - 2 ząbki", 0.5, u"* 0,5 - 1 ząbek"},
        {u"1-2 łyżki", 1.5, u"1,5-3 łyżki"},
        {u"Sól: 1-2 szczypty", 2.5, u"Sól: 2,5-5 szczypt"},
        {u"100-150 g sera", 0.5, u"50-75 g sera"},
    };
    Sprawdz(przypadki);
}

TEST(SkalowanieWiersza, IloscPoSeparatorze) {
    // A number that does not directly follow the separator is part of the name, so in "mąka typ
    // 650 - 500 g" only the 500 doubles. In "1 puszka 400 g" only the number of cans grows: 400 g
    // is the size of one can, and scaling both would quadruple the total. "180°C" is not a
    // quantity, because the number runs straight into a sign that is no unit.
    const Przypadek przypadki[] = {
        {u"Cukier - 2 łyżki", 3, u"Cukier - 6 łyżek"},
        {u"* Jajka: 3 sztuki", 2, u"* Jajka: 6 sztuk"},
        {u"- Masło: 200 g", 2, u"- Masło: 400 g"},
        {u"Sos: ok. 100 ml", 3, u"Sos: ok. 300 ml"},
        {u"mąka typ 650 - 500 g", 2, u"mąka typ 650 - 1000 g"},
        {u"Pomidory: 1 puszka 400 g", 2, u"Pomidory: 2 puszki 400 g"},
        // Only the first separator counts, and only a quantity right after it.
        {u"Mąka: tortowa - 500 g", 2, u"Mąka: tortowa - 500 g"},
        {u"Mąka – typ 650", 2, u"Mąka – typ 650"},
        {u"Temperatura: 180°C", 2, u"Temperatura: 180°C"},
        // A quantity at the start wins over one after a separator.
        {u"2 jajka - duże: 3 sztuki", 2, u"4 jajka - duże: 3 sztuki"},
    };
    Sprawdz(przypadki);
}

TEST(SkalowanieWiersza, SkrotySieNieZmieniaja) {
    // Abbreviations have no plural forms, so only the number changes. The spelling is kept as
    // well: "KG" stays in capitals and "250g" gets no space.
    const Przypadek przypadki[] = {
        {u"2 łyżk. cukru", 3, u"6 łyżk. cukru"},
        {u"1 łyż. masła", 2, u"2 łyż. masła"},
        {u"1 łyżecz. soli", 5, u"5 łyżecz. soli"},
        {u"3 szt. jaj", 2, u"6 szt. jaj"},
        {u"1 op. drożdży", 3, u"3 op. drożdży"},
        {u"5 dag sera", 3, u"15 dag sera"},
        {u"10 dkg szynki", 0.5, u"5 dkg szynki"},
        {u"1 kg mąki", 0.25, u"0,25 kg mąki"},
        {u"1 l mleka", 0.5, u"0,5 l mleka"},
        {u"2 KG ziemniaków", 2, u"4 KG ziemniaków"},
        {u"250g masła", 2, u"500g masła"},
        {u"1 Szt. bułki", 2, u"2 Szt. bułki"},
        // "g." at a sentence's end is a gram and its full stop.
        {u"Drożdże: 20 g.", 2, u"Drożdże: 40 g."},
    };
    Sprawdz(przypadki);
}

TEST(SkalowanieWiersza, GramyIMililitryOdDziesieciuCale) {
    // The result decides, not the starting amount: 15 g × 0.5 = 7.5 is below ten and keeps its
    // decimal, while 7 g × 1.5 = 10.5 is rounded to 11. Halves go up, so 12.5 g becomes 13.
    const Przypadek przypadki[] = {
        {u"100 g mąki", 1.0 / 3, u"33 g mąki"},
        {u"250 ml mleka", 1.0 / 3, u"83 ml mleka"},
        {u"15 g drożdży", 0.5, u"7,5 g drożdży"},
        {u"9 ml octu", 1.1, u"9,9 ml octu"},
        {u"7 g soli", 1.5, u"11 g soli"},
        {u"25 g cukru", 0.5, u"13 g cukru"},
        // Only g and ml: other units keep their decimals.
        {u"25 dag cukru", 0.5, u"12,5 dag cukru"},
        {u"15 l wody", 0.9, u"13,5 l wody"},
        {u"15 łyżek", 0.9, u"13,5 łyżki"},
    };
    Sprawdz(przypadki);
}

TEST(SkalowanieWiersza, OdmianaPoLiczbie) {
    // Starting from 1 makes the factor equal to the resulting number. There are four forms: one
    // for 1; one for numbers ending in 2, 3 or 4, except those ending in 12, 13 or 14; one for
    // other whole numbers; and one for fractions. So 22 and 102 take "szklanki", 112 takes
    // "szklanek", and 2.5 takes the fraction form, which for this noun is also "szklanki".
    const Przypadek przypadki[] = {
        {u"2 szklanki", 0.5, u"1 szklanka"},
        {u"1 szklanka", 2, u"2 szklanki"},
        {u"1 szklanka", 3, u"3 szklanki"},
        {u"1 szklanka", 4, u"4 szklanki"},
        {u"1 szklanka", 5, u"5 szklanek"},
        {u"1 szklanka", 11, u"11 szklanek"},
        {u"1 szklanka", 12, u"12 szklanek"},
        {u"1 szklanka", 13, u"13 szklanek"},
        {u"1 szklanka", 14, u"14 szklanek"},
        {u"1 szklanka", 21, u"21 szklanek"},
        {u"1 szklanka", 22, u"22 szklanki"},
        {u"1 szklanka", 24, u"24 szklanki"},
        {u"1 szklanka", 25, u"25 szklanek"},
        {u"1 szklanka", 102, u"102 szklanki"},
        {u"1 szklanka", 112, u"112 szklanek"},
        {u"1 szklanka", 2.5, u"2,5 szklanki"},
        {u"1 szklanka", 0.5, u"0,5 szklanki"},
        {u"1 garść", 2, u"2 garście"},
        {u"1 garść", 5, u"5 garści"},
        {u"1 garść", 1.5, u"1,5 garści"},
        {u"1 ząbek", 0.5, u"0,5 ząbka"},
        {u"1 ząbek", 22, u"22 ząbki"},
        {u"1 plaster boczku", 13, u"13 plastrów boczku"},
        {u"2 plasterki cytryny", 0.5, u"1 plasterek cytryny"},
        {u"1 opakowanie", 5, u"5 opakowań"},
        {u"1 słoik", 0.5, u"0,5 słoika"},
        {u"1 jajko", 3, u"3 jajka"},
        {u"2 jaja", 2.5, u"5 jaj"},
        {u"1 jajo", 0.5, u"0,5 jaja"},
        {u"1 cebula", 2, u"2 cebule"},
        {u"1 cebula", 5, u"5 cebul"},
        {u"1 cebula", 0.5, u"0,5 cebuli"},
        {u"2 ziemniaki", 6, u"12 ziemniaków"},
        {u"1 marchewka", 14, u"14 marchewek"},
        {u"1 pęczek", 3, u"3 pęczki"},
        {u"1 główka", 5, u"5 główek"},
        {u"1 kromka", 2.5, u"2,5 kromki"},
        {u"3 listki laurowe", 1.0 / 3, u"1 listek laurowe"},
        {u"1 filiżanka", 12, u"12 filiżanek"},
        {u"1 kieliszek wódki", 2, u"2 kieliszki wódki"},
        {u"1 kostka", 23, u"23 kostki"},
        {u"1 puszka", 5, u"5 puszek"},
        {u"1 sztuka", 5, u"5 sztuk"},
        {u"1 szczypta", 5, u"5 szczypt"},
        {u"1 łyżeczka", 12, u"12 łyżeczek"},
        // Any form is recognised, not only the one after 1.
        {u"5 szklanek", 0.2, u"1 szklanka"},
        {u"3 ząbków", 2, u"6 ząbków"},
    };
    // Only the unit word is inflected. Words after it are copied, which is why "laurowe" keeps its
    // plural next to "1 listek".
    Sprawdz(przypadki);
}

TEST(SkalowanieWiersza, WielkaLiteraJednostkiZostaje) {
    // The new form takes its case from the old unit word: a capital first letter or capitals
    // throughout. The capital of a number word is not carried over, so "Pół szklanki" becomes "1
    // szklanka".
    const Przypadek przypadki[] = {
        {u"2 Szklanki mąki", 3, u"6 Szklanek mąki"},
        {u"* 1 Łyżka oleju", 2, u"* 2 Łyżki oleju"},
        {u"2 SZKLANKI MĄKI", 3, u"6 SZKLANEK MĄKI"},
        {u"Pół szklanki mleka", 2, u"1 szklanka mleka"},
        {u"1 Ząbek", 5, u"5 Ząbków"},
    };
    Sprawdz(przypadki);
}

TEST(SkalowanieWiersza, WierszeBezIlosciBezZmian) {
    // When a number cannot be read with confidence, the line is returned as it was. "1." and "2)"
    // look like list numbering, "3%" is a property of the milk, "1 000" might be misread as 1, and
    // 1/0 has no value. A unit without a number, as in "szczypta pieprzu", does not count as one
    // of it.
    const Przypadek przypadki[] = {
        {u"sól do smaku", 2, u"sól do smaku"},
        {u"szczypta pieprzu", 2, u"szczypta pieprzu"},
        {u"mąka typ 650", 2, u"mąka typ 650"},
        {u"==Ciasto==", 2, u"==Ciasto=="},
        {u"", 2, u""},
        {u"   ", 2, u"   "},
        {u"* ", 2, u"* "},
        {u"1. 500 g mąki", 2, u"1. 500 g mąki"},
        {u"2) jajka", 2, u"2) jajka"},
        {u"2x mąka", 2, u"2x mąka"},
        {u"3% mleko", 2, u"3% mleko"},
        {u"1 000 g cukru", 2, u"1 000 g cukru"},
        {u"całe jajko", 2, u"całe jajko"},
        {u"półmisek owoców", 2, u"półmisek owoców"},
        {u"1/0 szklanki", 2, u"1/0 szklanki"},
        {u"1234567890 g", 2, u"1234567890 g"},
        {u"<b>2 jajka</b>", 2, u"<b>2 jajka</b>"},
    };
    Sprawdz(przypadki);
}

TEST(SkalowanieWiersza, ResztaWierszaPrzepisanaDokladnie) {
    // A noun that is not a known unit does not block scaling, but it keeps its form: "3 banany"
    // becomes "6 banany". Only the first quantity is changed, so "2 x 200 g" doubles the count and
    // leaves the size alone. Tabs and repeated spaces survive.
    const Przypadek przypadki[] = {
        {u"2 szklanki mąki (typ 650), przesianej", 2, u"4 szklanki mąki (typ 650), przesianej"},
        {u"* 1 puszka pomidorów 400 g", 2, u"* 2 puszki pomidorów 400 g"},
        {u"  *  2   szklanki\tmąki  ", 2, u"  *  4   szklanki\tmąki  "},
        {u"3 banany", 2, u"6 banany"},
        {u"2 x 200 g jogurtu", 2, u"4 x 200 g jogurtu"},
    };
    Sprawdz(przypadki);
}

TEST(SkalowanieWiersza, CalyTekstZeZnakamiKoncaWiersza) {
    // Both kinds of line end, empty lines and a line end after the last line must come back as
    // they were, because the whole ingredients field is rewritten from this result.
    EXPECT_EQ(SkalujSkladniki(T(u"2 jajka\r\nsól\r\n1 szklanka mleka\r\n"), 2),
              T(u"4 jajka\r\nsól\r\n2 szklanki mleka\r\n"));
    EXPECT_EQ(SkalujSkladniki(T(u"2 szklanki\n\n½ łyżeczki"), 3), T(u"6 szklanek\n\n1,5 łyżeczki"));
    // ×1 leaves even the way a number is written ("½", "pół") as it was.
    EXPECT_EQ(SkalujSkladniki(T(u"pół szklanki\r\n1½ łyżki"), 1), T(u"pół szklanki\r\n1½ łyżki"));
}

TEST(SkalowanieWiersza, RozbiorDlaInnychUzyc) {
    // The "\r" is left on purpose: a text split at "\n" hands over such lines, and the character
    // has to land in Reszta to be written back.
    const auto w = WierszSkladnika::Rozbierz(T(u"* ok. 2-3 Ząbki czosnku\r"));
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->Poczatek, T(u"* ok. "));
    EXPECT_EQ(w->TekstIlosci, QStringLiteral("2-3"));
    EXPECT_DOUBLE_EQ(w->Ile.Od, 2);
    // For a range the two ends differ and Zakres is set; the text "2-3" is kept beside the numbers
    // so that the original spelling is not lost.
    EXPECT_DOUBLE_EQ(w->Ile.Do, 3);
    EXPECT_TRUE(w->Ile.Zakres);
    EXPECT_EQ(w->Odstep, QStringLiteral(" "));
    EXPECT_EQ(w->TekstJednostki, T(u"Ząbki"));
    // Miara holds the recognised unit under its base name, while TekstJednostki keeps the word as
    // written, with its form and capital letter.
    EXPECT_EQ(w->Miara.Rodzaj(), RodzajJednostki::Liczona);
    EXPECT_EQ(w->Miara.Nazwa(), T(u"ząbek"));
    EXPECT_EQ(w->Reszta, T(u" czosnku\r"));
    // The pieces follow one another without gaps or overlap: "* ok. ", "2-3", " ", "Ząbki" and "
    // czosnku\r" joined in that order give the input again.
    EXPECT_EQ(w->Oryginal(), T(u"* ok. 2-3 Ząbki czosnku\r"));

    // An unknown noun still gives a valid split, only without a unit. The word then belongs to
    // Reszta, together with the space before it, which with a known unit would go to Odstep.
    const auto bez = WierszSkladnika::Rozbierz(T(u"3 banany"));
    ASSERT_TRUE(bez.has_value());
    EXPECT_FALSE(bez->Miara.Jest());
    EXPECT_EQ(bez->Miara.Rodzaj(), RodzajJednostki::Brak);
    EXPECT_EQ(bez->Reszta, T(u" banany"));

    EXPECT_FALSE(WierszSkladnika::Rozbierz(T(u"sól do smaku")).has_value());
}

TEST(Jednostki, PrzeliczanieMiedzyJednostkami) {
    // An unknown name is recorded as a failure and replaced by "no unit", so building the table
    // goes on. ASSERT could not be used here, because it returns without a value.
    const auto j = [](const char16_t* s) {
        const auto r = Jednostka::Rozpoznaj(QString::fromUtf16(s));
        EXPECT_TRUE(r.has_value()) << QString::fromUtf16(s).toStdString();
        return r.value_or(Jednostka());
    };
    // Weights convert among themselves and so do volumes: 30 dag is 300 g, which is 0.3 kg, and
    // dkg is the same unit as dag. Counted units convert only to themselves, whatever the form or
    // abbreviation, so a glass has no value in millilitres or spoons. Two amounts without a unit
    // match each other, but not grams.
    const struct {
        double ilosc;
        Jednostka z;
        Jednostka na;
        std::optional<double> wynik;
    } przypadki[] = {
        {1.5, j(u"kg"), j(u"g"), 1500},
        {30, j(u"dag"), j(u"kg"), 0.3},
        {30, j(u"dkg"), j(u"dag"), 30},
        {250, j(u"g"), j(u"dkg"), 25},
        {1, j(u"L"), j(u"ml"), 1000},
        {500, j(u"ml"), j(u"l"), 0.5},
        {2, j(u"łyżk."), j(u"łyżki"), 2},
        {2, j(u"łyż."), j(u"Łyżka"), 2},
        {3, j(u"łyżecz."), j(u"łyżeczek"), 3},
        {3, j(u"szt."), j(u"sztuki"), 3},
        {3, j(u"op."), j(u"opakowań"), 3},
        {4, Jednostka(), Jednostka(), 4},
        {100, j(u"g"), j(u"ml"), std::nullopt},
        {1, j(u"szklanka"), j(u"łyżka"), std::nullopt},
        {1, j(u"łyżeczka"), j(u"łyżk."), std::nullopt},
        {1, j(u"szklanka"), j(u"ml"), std::nullopt},
        {100, j(u"g"), Jednostka(), std::nullopt},
    };
    for (const auto& p : przypadki) {
        const auto w = p.z.Przelicz(p.ilosc, p.na);
        // Once this holds, a value in w guarantees one in p.wynik, so both can be dereferenced
        // below.
        ASSERT_EQ(w.has_value(), p.wynik.has_value())
            << p.z.Nazwa().toStdString() << " na " << p.na.Nazwa().toStdString();
        if (w) {
            EXPECT_DOUBLE_EQ(*w, *p.wynik);
        }
    }
    // The full stop is part of an abbreviation: "szt." is known but "szt" is not. An empty text
    // gives no unit at all, which differs from the default Jednostka() used for plain counts.
    EXPECT_FALSE(Jednostka::Rozpoznaj(QStringLiteral("gram")).has_value());
    EXPECT_FALSE(Jednostka::Rozpoznaj(QStringLiteral("szt")).has_value());
    EXPECT_FALSE(Jednostka::Rozpoznaj(QString()).has_value());
}

TEST(Jednostki, ZapisLiczbyIOdmiana) {
    // forma numbers the word forms: 0 after one, 1 after two to four, 2 after many or zero, 3
    // after a fraction. doCalych rounds to whole numbers only from ten upwards, so 10.5 becomes
    // "11" but 9.99 stays.
    const struct {
        double liczba;
        bool doCalych;
        const char* zapis;
        int forma;
    } przypadki[] = {
        {1, false, "1", 0},           {1.5, false, "1,5", 3},         {1.0 / 3, false, "0,33", 3},
        {3, false, "3", 1},           {2.999, false, "3", 1},         {2.004, false, "2", 1},
        {0.004, false, "0", 2},       {10.5, true, "11", 2},          {9.99, true, "9,99", 3},
        {12.3456, false, "12,35", 3}, {1000000, false, "1000000", 2}, {22, false, "22", 1},
        {0.1, false, "0,1", 3},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(ZapiszLiczbe(p.liczba, p.doCalych), QString::fromLatin1(p.zapis)) << p.liczba;
        // The form has to be chosen from the rounded number, or it would not fit the digits shown:
        // 2.999 is written "3" and takes form 1, although unrounded it would count as a fraction
        // and take form 3.
        EXPECT_EQ(FormaPoLiczbie(ZaokraglonaLiczba(p.liczba, p.doCalych)), p.forma) << p.liczba;
    }
}
