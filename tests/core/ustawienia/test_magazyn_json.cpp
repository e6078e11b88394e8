/*
 * Checks a JSON settings store whose values are reached by slash-separated paths: typed reads with
 * a fallback, writes that build the objects on the way, a fixed one-line layout, and the refusal
 * of damaged input. Most tests load text with Wczytaj and compare single values or the whole of
 * Tresc. Where the round trip matters, a second store is fed the first one's output or file, so
 * nothing can come from the first one's memory.
 */
#include "ustawienia/MagazynJson.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

TEST(MagazynJson, WartosciInnegoTypuZamienianeZTekstu) {
    TMagazynJson m;
    m.Wczytaj(R"({ "a" : { "liczba" : 12, "tekstLiczba" : "34", "tekst" : "abc",
                  "prawda" : true, "tekstPrawda" : "TRUE", "ulamek" : 1.5,
                  "tablica" : [1], "pusty" : null, "duza" : 99999999999 }, "b" : 7 })");
    // Each row is read by all three getters, whatever type the JSON holds. The fallbacks are -1,
    // false and "?", so a row shows which conversions succeed: 99999999999 does not fit an int and
    // yields -1, yet it is still true as a bool and keeps its digits as text.
    const struct {
        const char* sciezka;
        int liczba;
        bool logiczna;
        QString tekst;
    } przypadki[] = {
        {"a/liczba", 12, true, QStringLiteral("12")},
        {"a/tekstLiczba", 34, true, QStringLiteral("34")},
        {"a/tekst", -1, false, QStringLiteral("abc")},
        {"a/prawda", -1, true, QStringLiteral("true")},
        {"a/tekstPrawda", -1, true, QStringLiteral("TRUE")},
        {"a/ulamek", -1, false, QStringLiteral("1.5")},
        {"a/tablica", -1, false, QStringLiteral("?")},
        {"a/pusty", -1, false, QStringLiteral("?")},
        {"a/duza", -1, true, QStringLiteral("99999999999")},
        {"a/brak", -1, false, QStringLiteral("?")},
        // A path through a member that is not an object finds nothing.
        {"b/c", -1, false, QStringLiteral("?")},
        {"A/liczba", -1, false, QStringLiteral("?")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sciezka);
        const QString s = QString::fromLatin1(p.sciezka);
        EXPECT_EQ(m.Int(s, -1), p.liczba);
        EXPECT_EQ(m.Bool(s, false), p.logiczna);
        EXPECT_EQ(m.Tekst(s, QStringLiteral("?")), p.tekst);
    }
}

TEST(MagazynJson, UkladJednegoWierszaINieznaneCzlonkiNaMiejscu) {
    TMagazynJson m;
    m.Wczytaj(R"({"x":{"nieznany":[1,2,{"g":"h"}],"y":"stary"},"pusty":{},"z":1})");
    // The text mixes characters that need escaping (quote, backslash, tab) with ones that must
    // pass unescaped (the slash and the Polish letters).
    m.UstawTekst(QStringLiteral("x/y"), QString::fromUtf8("zażółć \"cudzysłów\" \\ / \t"));
    m.UstawInt(QStringLiteral("z/nowy"), -5); // a number in the way becomes an object
    m.UstawBool(QStringLiteral("x/w/g"), true);
    // Existing members keep their places and new ones go last in their object: "w" follows "y",
    // while "z" stays after "pusty" although its value changed type. The text ends with CR LF, and
    // an empty object has no inner space.
    const QByteArray oczekiwane =
        "{ \"x\" : { \"nieznany\" : [1, 2, { \"g\" : \"h\" }], \"y\" : "
        "\"za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 "
        "\\\"cudzys\xc5\x82\xc3\xb3w\\\" \\\\ / \\t\", \"w\" : { \"g\" : true } }, \"pusty\" : {}, "
        "\"z\" : { \"nowy\" : -5 } }\r\n";
    EXPECT_EQ(m.Tresc(), oczekiwane);

    // What is written reads back the same, text byte for byte.
    TMagazynJson drugi;
    drugi.Wczytaj(m.Tresc());
    EXPECT_EQ(drugi.Tresc(), oczekiwane);
    EXPECT_EQ(drugi.Tekst(QStringLiteral("x/y"), {}),
              QString::fromUtf8("zażółć \"cudzysłów\" \\ / \t"));

    TMagazynJson pusty;
    EXPECT_EQ(pusty.Tresc(), QByteArray("{}\r\n"));
}

TEST(MagazynJson, UszkodzonyPlikZglaszany) {
    // The root must be one complete object; valid JSON with an array, a string or a number at the
    // root is refused just like broken text.
    for (const char* tresc : {"", "nie json", "[1, 2]", "\"tekst\"", "{ \"a\" : 1 ", "12"}) {
        SCOPED_TRACE(tresc);
        TMagazynJson m;
        EXPECT_THROW(m.Wczytaj(QByteArray(tresc)), TMagazynJson::Uszkodzony);
    }
}

TEST(MagazynJson, BrakPlikuToPustyObiektAZapisTworzyPlik) {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("a.kfg"));
    TMagazynJson m;
    // Nothing has created the file in the fresh directory yet, so opening it must neither throw
    // nor leave the store unusable.
    m.Otworz(plik);
    EXPECT_EQ(m.Tresc(), QByteArray("{}\r\n"));
    m.UstawInt(QStringLiteral("a/b"), 3);
    m.Zapisz(plik);
    TMagazynJson drugi;
    drugi.Otworz(plik);
    EXPECT_EQ(drugi.Int(QStringLiteral("a/b"), 0), 3);
}

namespace {

// The outer object counts as the first level, hence poziomy - 1 brackets: 3 levels give { "a" :
// [[]] }.
QByteArray Zagniezdzone(int poziomy, char otwarcie, char zamkniecie) {
    return "{ \"a\" : " + QByteArray(poziomy - 1, otwarcie) + QByteArray(poziomy - 1, zamkniecie) +
           " }";
}

} // namespace

// Values nested deeper than the limit are a damaged file (writing one ran out of stack at
// 60,000 levels, reading at 300,000); up to the limit they are kept and written back.
TEST(MagazynJson, GlebokieZagniezdzenieToUszkodzonyPlik) {
    const int granica = static_cast<int>(TMagazynJson::NajglebszeZagniezdzenie);
    for (const char* para : {"[]", "{}"}) {
        const auto poziomy = [&](int n) {
            if (para[0] == '[')
                return Zagniezdzone(n, '[', ']');
            QByteArray t;
            for (int i = 0; i < n; ++i)
                t += "{ \"a\" : ";
            // The last opening is 8 characters long and gives way to the innermost {}, which is a
            // level itself. For n = 3 two openings remain, then {} and two closing braces.
            return t.chopped(8) + "{}" + QByteArray(n - 1, '}');
        };
        // One level over pins the exact boundary; the large depths show that the refusal comes
        // before the stack runs out.
        for (int n : {granica + 1, 60000, 300000}) {
            SCOPED_TRACE(n);
            TMagazynJson m;
            EXPECT_THROW(m.Wczytaj(poziomy(n)), TMagazynJson::Uszkodzony);
        }
        TMagazynJson m;
        ASSERT_NO_THROW(m.Wczytaj(poziomy(granica)));
        TMagazynJson drugi;
        // Output written at the limit must itself stay within the limit when read again.
        ASSERT_NO_THROW(drugi.Wczytaj(m.Tresc()));
        EXPECT_EQ(drugi.Tresc(), m.Tresc());
    }
}

// Many members read in one pass (each one was compared with all before it), keep their
// order, and a repeated name keeps the first place with the last value.
TEST(MagazynJson, WieleCzlonkowIPowtorzoneNazwy) {
    // The repeats stand apart from their first occurrence, "x" at the root and "p" in a nested
    // object, so both levels must find the earlier member and overwrite it there.
    QByteArray tresc = "{ \"x\" : 1, \"y\" : { \"p\" : 1, \"q\" : 2, \"p\" : 3 }, \"x\" : 2";
    const int ile = 400000;
    for (int i = 0; i < ile; ++i)
        tresc += ", \"k" + QByteArray::number(i) + "\" : " + QByteArray::number(i);
    tresc += " }";
    TMagazynJson m;
    ASSERT_NO_THROW(m.Wczytaj(tresc));
    EXPECT_EQ(m.Int(QStringLiteral("x"), 0), 2);
    EXPECT_EQ(m.Int(QStringLiteral("k399999"), 0), 399999);
    EXPECT_EQ(m.Int(QStringLiteral("y/p"), 0), 3);
    const QByteArray zapisane = m.Tresc();
    EXPECT_TRUE(zapisane.startsWith("{ \"x\" : 2, \"y\" : { \"p\" : 3, \"q\" : 2 }, \"k0\" : 0, "));
    EXPECT_TRUE(zapisane.endsWith("\"k399999\" : 399999 }\r\n"));
}
