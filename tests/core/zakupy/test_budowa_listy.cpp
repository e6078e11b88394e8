#include "zakupy/BudowaListyZakupow.h"
#include "zakupy/DzialySklepu.h"
#include "zakupy/ZapisListyZakupow.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A key with the system's separator: "Ciasta/Placek".
QString K(const char16_t* t) {
    return QDir::toNativeSeparators(T(t));
}

QStringList Teksty(const std::vector<GrupaListy>& grupy) {
    QStringList t;
    for (const GrupaListy& g : grupy)
        for (const WierszListy& w : g.Wiersze)
            t << w.Tekst;
    return t;
}

QStringList Nazwy(const std::vector<GrupaListy>& grupy) {
    QStringList t;
    for (const GrupaListy& g : grupy)
        t << g.Nazwa;
    return t;
}

} // namespace

// Lines naming one ingredient in units of one kind add up across recipes, each recipe scaled
// first; the sum is written as the portions feature writes numbers and unit words.
TEST(BudowaListyZakupow, SumyWKazdymRodzajuJednostki) {
    const struct {
        const char* opis;
        const char16_t* pierwszy;
        const char16_t* drugi;
        double czynnikDrugiego;
        const char16_t* suma;
    } przypadki[] = {
        {"gramy i kilogramy", u"200 g mąki", u"0,3 kg mąki", 1, u"500 g mąki"},
        {"od 1000 g w kilogramach", u"60 dag mąki", u"0,5 kg mąki", 1, u"1,1 kg mąki"},
        {"dekagramy", u"10 dkg cukru", u"5 dag cukru", 1, u"150 g cukru"},
        {"mililitry i litry", u"500 ml mleka", u"0,75 l mleka", 1, u"1,25 l mleka"},
        {"poniżej litra w mililitrach", u"0,2 l wody", u"100 ml wody", 1, u"300 ml wody"},
        {"szklanki", u"2 szklanki mleka", u"1 szklanka mleka", 1, u"3 szklanki mleka"},
        {"pięć i więcej", u"3 jajka", u"2 jajka", 1, u"5 jajek"},
        {"12 to nie 2", u"2 szklanki wody", u"10 szklanek wody", 1, u"12 szklanek wody"},
        {"ułamek", u"1 szklanka wody", u"1 szklanka wody", 0.5, u"1,5 szklanki wody"},
        {"jednostka bez nazwy składnika", u"1 cebula", u"2 cebule", 1, u"3 cebule"},
        {"pół i 1/2", u"pół szklanki mleka", u"1/2 szklanki mleka", 1, u"1 szklanka mleka"},
        {"skrót z wyrazem", u"2 łyżk. oleju", u"1 łyżka oleju", 1, u"3 łyżk. oleju"},
        {"zakresy", u"2-3 ząbki czosnku", u"1 ząbek czosnku", 1, u"3-4 ząbki czosnku"},
        {"czynnik przepisu", u"1 łyżka cukru", u"1 łyżka cukru", 3, u"4 łyżki cukru"},
        {"nazwa przed ilością", u"*Masło: 200 g", u"Masło: 0,1 kg", 1, u"Masło: 300 g"},
        {"wielkość liter", u"100 g MĄKI", u"100 g mąki", 1, u"200 g MĄKI"},
        {"polskie litery", u"100 g mąki", u"100 g maki", 1, u"200 g mąki"},
        {"komentarz w nawiasie", u"200 g mąki (tortowej)", u"* 100 g  mąki ", 1,
         u"300 g mąki"},
        {"liczba bez jednostki", u"2 banany", u"ok. 1 banany", 1, u"3 banany"},
    };
    for (const auto& p : przypadki) {
        const std::vector<GrupaListy> lista = ZbudujListeZakupow(
            {{K(u"Obiady/A"), T(p.pierwszy), 1}, {K(u"Obiady/B"), T(p.drugi), p.czynnikDrugiego}});
        EXPECT_EQ(Teksty(lista), QStringList{T(p.suma)}) << p.opis;
    }
}

// What cannot be added stays as written with its recipe's name: lines without a quantity
// (once a recipe), and one ingredient in units of different kinds. Headings are no
// ingredients.
TEST(BudowaListyZakupow, WierszeNieDoDodania) {
    const std::vector<GrupaListy> lista = ZbudujListeZakupow({
        {K(u"Obiady/Rosół"), T(u"==Zupa==\r\n* sól do smaku\r\n1 szklanka mleka\r\nSól do smaku\r\n"),
         1},
        {K(u"Obiady/Placek"), T(u"sól do smaku\n200 ml mleka\n\n1 szklanka mleka"), 2},
    });
    EXPECT_EQ(Teksty(lista), (QStringList{T(u"3 szklanki mleka (Rosół, Placek)"),
                                          T(u"400 ml mleka (Placek)"),
                                          T(u"sól do smaku (Placek)"),
                                          T(u"sól do smaku (Rosół)")}));

    // Units that name the ingredient ("2 cebule", "3 jajka") are different ingredients.
    EXPECT_EQ(Teksty(ZbudujListeZakupow({{K(u"Obiady/A"), T(u"2 jajka\n1 cebula"), 1},
                                         {K(u"Obiady/B"), T(u"1 jajko\n2 marchewki"), 1}})),
              (QStringList{T(u"1 cebula"), T(u"3 jajka"), T(u"2 marchewki")}));
}

// Groups are the recipes' first-level categories in Polish order, recipes outside any
// category last; lines are in Polish order (ł after l, ż after z); a sum goes to the category
// of the first recipe that has it.
TEST(BudowaListyZakupow, GrupyKategoriiIPolskiPorzadek) {
    const std::vector<GrupaListy> lista = ZbudujListeZakupow({
        {K(u"Zupy/Rybne/Żurek rybny"), T(u"200 g żurawiny\n100 g łososia\n300 g mąki"), 1},
        {K(u"Luźny przepis"), T(u"2 jajka"), 1},
        {K(u"Ciasta/Placek"), T(u"50 g limonek\n1 g ziela\n100 g mąki"), 1},
    });
    EXPECT_EQ(Nazwy(lista), (QStringList{T(u"Ciasta"), T(u"Zupy"), T(u"Bez kategorii")}));
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(Teksty({lista[0]}), (QStringList{T(u"50 g limonek"), T(u"1 g ziela")}));
    EXPECT_EQ(Teksty({lista[1]}),
              (QStringList{T(u"100 g łososia"), T(u"400 g mąki"), T(u"200 g żurawiny")}));
    EXPECT_EQ(Teksty({lista[2]}), QStringList{T(u"2 jajka")});
}

// By the shop's aisles: their order, an ingredient under the aisle with the longest word
// found in its name, the rest under "Inne" at the end; a unit that names the ingredient
// ("2 cebule") finds its aisle by the unit's word.
TEST(BudowaListyZakupow, PorzadekDzialowSklepu) {
    const std::vector<DzialSklepu> dzialy =
        CzytajDzialy(T(u"Warzywa i owoce: cebul, cytryn\nNabiał: mlek, masł\nNapoje: sok\n"));
    const std::vector<GrupaListy> lista = ZbudujListeZakupow(
        {{K(u"Zupy/Krem"), T(u"1 l mleka\n1 kg mąki\nsok z cytryny\n2 cebule\n100 g masła"), 1}},
        PorzadekZakupow::Dzialy, dzialy);
    EXPECT_EQ(Nazwy(lista), (QStringList{T(u"Warzywa i owoce"), T(u"Nabiał"), T(u"Inne")}));
    EXPECT_EQ(Teksty(lista), (QStringList{T(u"2 cebule"), T(u"sok z cytryny (Krem)"),
                                          T(u"100 g masła"), T(u"1 l mleka"), T(u"1 kg mąki")}));
}

TEST(BudowaListyZakupow, CzytanieDzialow) {
    const std::vector<DzialSklepu> dzialy =
        CzytajDzialy(T(u"\n  Pieczywo :  chleb , bułk,, \r\nNabiał: MLEK\n\nRóżne\n: bez nazwy\n"));
    const std::vector<DzialSklepu> oczekiwane = {
        {T(u"Pieczywo"), {T(u"chleb"), T(u"bułk")}},
        {T(u"Nabiał"), {T(u"MLEK")}},
        {T(u"Różne"), {}},
    };
    EXPECT_EQ(dzialy, oczekiwane);
    EXPECT_EQ(DzialSkladnika(dzialy, T(u"mleka 3,2%")), 1);
    EXPECT_EQ(DzialSkladnika(dzialy, T(u"BUŁKI tartej")), 0);
    EXPECT_EQ(DzialSkladnika(dzialy, T(u"ryżu")), -1);

    // The defaults put everyday ingredients where a Polish shop has them.
    const std::vector<DzialSklepu> domyslne = CzytajDzialy(DomyslneDzialySklepu());
    ASSERT_GE(domyslne.size(), 6u);
    const struct {
        const char16_t* skladnik;
        const char16_t* dzial;
    } przypadki[] = {
        {u"cebula", u"Warzywa i owoce"}, {u"ziemniaków", u"Warzywa i owoce"},
        {u"fasoli", u"Warzywa i owoce"}, {u"mąki pszennej", u"Produkty sypkie"},
        {u"masła", u"Nabiał i jajka"},   {u"piersi z kurczaka", u"Mięso i ryby"},
        {u"oliwy", u"Oleje i sosy"},     {u"soli", u"Produkty sypkie"},
    };
    for (const auto& p : przypadki) {
        const int d = DzialSkladnika(domyslne, T(p.skladnik));
        ASSERT_GE(d, 0) << QString::fromUtf16(p.skladnik).toStdString();
        EXPECT_EQ(domyslne[std::size_t(d)].Nazwa, T(p.dzial))
            << QString::fromUtf16(p.skladnik).toStdString();
    }
}

TEST(BudowaListyZakupow, PustaLista) {
    EXPECT_TRUE(ZbudujListeZakupow({}).empty());
    EXPECT_TRUE(ZbudujListeZakupow({{K(u"Zupy/Pusta"), T(u"\r\n==Nic==\r\n  \r\n"), 1}}).empty());
    EXPECT_TRUE(ZbudujListeZakupow({}, PorzadekZakupow::Dzialy,
                                   CzytajDzialy(DomyslneDzialySklepu()))
                    .empty());
    EXPECT_EQ(TekstListyZakupow({}), QString());
}

// Plain text: headed blocks, a line an item, ticked lines and emptied groups left out.
// The printed page never takes a name as markup.
TEST(BudowaListyZakupow, TekstIStronaDoDruku) {
    const std::vector<GrupaListy> grupy = {
        {T(u"Ciasta"), {{T(u"500 g mąki"), QStringLiteral("a")}, {T(u"3 jajka"), QStringLiteral("b")}}},
        {T(u"Zupy"), {{T(u"1 l wody"), QStringLiteral("c")}}},
        {T(u"<b>Inne</b>"), {{T(u"sól & <i>pieprz</i>"), QStringLiteral("d")}}},
    };
    EXPECT_EQ(TekstListyZakupow(grupy),
              T(u"Ciasta:\n- 500 g mąki\n- 3 jajka\n\nZupy:\n- 1 l wody\n\n<b>Inne</b>:\n"
                u"- sól & <i>pieprz</i>\n"));
    EXPECT_EQ(TekstListyZakupow(grupy, {QStringLiteral("b"), QStringLiteral("c")}),
              T(u"Ciasta:\n- 500 g mąki\n\n<b>Inne</b>:\n- sól & <i>pieprz</i>\n"));

    const QString html = HtmlListyZakupow(grupy, {QStringLiteral("a")});
    EXPECT_FALSE(html.contains(T(u"500 g mąki")));
    EXPECT_TRUE(html.contains(T(u"3 jajka")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;Inne&lt;/b&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("sól &amp; &lt;i&gt;pieprz&lt;/i&gt;")));
    EXPECT_FALSE(html.contains(QStringLiteral("<i>")));
}
