/*
 * Exercises a list of recipes with amounts from filling it to handing its recipes over for the
 * shopping list. Entries come in through Dodaj and UstawLiczbe, which keep amounts in range;
 * DoJson and ZJson turn the list into text and back, Zapisz and Wczytaj do so with a file, and
 * WczytajPrzepisyZakupow looks the keys up in a folder of recipe files. In an entry, true marks an
 * amount in portions and false a factor. A Wynik may succeed and still carry a warning, so tests
 * check Udany and the messages separately. Tests share no state: each builds its own list and,
 * where needed, its own temporary folder.
 */
#include "przepisy/PlikPrzepisu.h"
#include "ustawienia/FolderyDanych.h"
#include "zakupy/BudowaListyZakupow.h"
#include "zakupy/ListaZakupow.h"

#include "PlikiTestowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// Keys in memory use the system's separator, so expected keys must be built the same way; a
// literal "Zupy/Rosół" would not compare equal where the separator is a backslash.
QString K(const char16_t* t) {
    return QDir::toNativeSeparators(T(t));
}

// One entry of each kind, a quotation mark in a key so that JSON has to escape it, a fractional
// factor and one ticked line. Each call builds an equal, fresh list, so tests can compare against
// it after changing their own.
ListaZakupow Przykladowa() {
    ListaZakupow l;
    l.Dodaj({K(u"Zupy/Rosół"), true, 6});
    l.Dodaj({K(u"Ciasta/Placek z \"kruszonką\""), false, 1.5});
    l.Odhacz(QStringLiteral("s|maki|g"), true);
    return l;
}

} // namespace

TEST(ListaZakupow, DodawanieZmianaIUsuwanie) {
    ListaZakupow l;
    EXPECT_TRUE(l.Pusta());
    l.Dodaj({K(u"Zupy/Rosół"), true, 4});
    l.Dodaj({K(u"Ciasta/Placek"), false, 1});
    // The same recipe for the same kind of amount again: added up; otherwise replaced.
    l.Dodaj({K(u"Zupy/Rosół"), true, 2});
    l.Dodaj({K(u"Ciasta/Placek"), true, 8});
    // The repeated soup gives 4 + 2 = 6 portions, while the cake's factor 1 gives way to 8
    // portions, not 9. Both entries keep the place of their first adding.
    const std::vector<PozycjaZakupow> oczekiwane = {{K(u"Zupy/Rosół"), true, 6},
                                                    {K(u"Ciasta/Placek"), true, 8}};
    EXPECT_EQ(l.Pozycje(), oczekiwane);
    // UstawLiczbe sets the amount and adds nothing: 6 becomes 3.
    l.UstawLiczbe(0, 3);
    l.UstawLiczbe(7, 3); // no such entry: nothing happens
    l.Usun(1);
    l.Usun(5);
    EXPECT_EQ(l.Pozycje(), (std::vector<PozycjaZakupow>{{K(u"Zupy/Rosół"), true, 3}}));

    l.Odhacz(QStringLiteral("a"), true);
    l.Odhacz(QStringLiteral("b"), true);
    l.Odhacz(QStringLiteral("a"), false);
    EXPECT_EQ(l.Odhaczone(), QStringList{QStringLiteral("b")});
    // Only ticks named in the argument survive: "b" is not among them and goes, and "c", never
    // ticked, is not ticked by this call.
    l.ZostawOdhaczone({QStringLiteral("c")});
    EXPECT_TRUE(l.Odhaczone().isEmpty());
    l.Odhacz(QStringLiteral("c"), true);
    // The list still holds the soup and the tick "c" here, so this shows that both are emptied.
    l.Wyczysc();
    EXPECT_TRUE(l.Pusta());
    EXPECT_TRUE(l.Odhaczone().isEmpty());
}

// A recipe shown at a factor goes onto the list as the portions that makes, when whole.
TEST(ListaZakupow, PozycjaPokazanegoPrzepisu) {
    // A range counts by its lower number: "4-6 osób" at 0.5 makes 4 × 0.5 = 2 portions. Where the
    // product is not whole (3 × 1.5 = 4.5, 4 × 0.1 = 0.4) or the text has no number, the entry
    // keeps the factor itself, so nothing is rounded.
    const struct {
        const char16_t* porcje;
        double czynnik;
        PozycjaZakupow oczekiwana;
    } przypadki[] = {
        {u"4 porcje", 1, {QStringLiteral("A"), true, 4}},
        {u"4", 1.5, {QStringLiteral("A"), true, 6}},
        {u"4-6 osób", 0.5, {QStringLiteral("A"), true, 2}},
        {u"3", 1.5, {QStringLiteral("A"), false, 1.5}},
        {u"", 2, {QStringLiteral("A"), false, 2}},
        {u"dla całej rodziny", 1, {QStringLiteral("A"), false, 1}},
        {u"4", 0.1, {QStringLiteral("A"), false, 0.1}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PozycjaPrzepisu(QStringLiteral("A"), T(p.porcje), p.czynnik), p.oczekiwana)
            << QString::fromUtf16(p.porcje).toStdString() << " x" << p.czynnik;
}

TEST(ListaZakupow, JsonTamIZPowrotem) {
    const ListaZakupow l = Przykladowa();
    // The text looked for below stops before the "ó", so the check does not depend on how letters
    // outside ASCII are written.
    const QByteArray json = l.DoJson();
    // Keys travel with "/" whatever the system.
    EXPECT_TRUE(json.contains("Zupy/Ros")) << json.constData();
    const std::optional<ListaZakupow> wczytana = ListaZakupow::ZJson(json);
    ASSERT_TRUE(wczytana.has_value());
    EXPECT_EQ(*wczytana, l);
    // An object without any recipes is a valid empty list, unlike empty text or a top-level array,
    // which the next test expects to be refused.
    EXPECT_EQ(ListaZakupow::ZJson("{}"), ListaZakupow());
}

// Damage to the structure refuses the whole text: a wrong top-level type, recipes that are not an
// array, a key that is absent, empty or not text, a closing brace left out. A bad amount beside a
// good key is treated more mildly, as WpisSpozaZakresuPominietyZUwaga shows.
TEST(ListaZakupow, UszkodzonyJsonOdrzucony) {
    const char* przypadki[] = {
        "",
        "nie json",
        "[]",
        R"({"przepisy": {}})",
        R"({"przepisy": [{"porcje": 4}]})",
        R"({"przepisy": [{"klucz": 5, "porcje": 4}]})",
        R"({"przepisy": [{"klucz": "", "porcje": 4}]})",
        R"({"przepisy": [{"klucz": "Zupy/Rosół", "porcje": 4}])",
    };
    for (const char* p : przypadki)
        EXPECT_FALSE(ListaZakupow::ZJson(QByteArray(p)).has_value()) << p;
    // Deep nesting is refused, never recursed into; brackets inside a text do not count.
    EXPECT_FALSE(ListaZakupow::ZJson(QByteArray(200000, '[')).has_value());
    // These brackets are balanced and sit under a name the list does not use, yet depth alone is
    // enough to refuse the text.
    EXPECT_FALSE(
        ListaZakupow::ZJson("{\"x\": " + QByteArray(100000, '[') + QByteArray(100000, ']') + "}")
            .has_value());
    // The key ends with an escaped quotation mark, so whatever counts brackets must follow escapes
    // too, or it would take the text as ended one character early.
    const std::optional<ListaZakupow> nawiasy = ListaZakupow::ZJson(
        "{\"przepisy\": [{\"klucz\": \"[[[[[[[[[[[[[[[[[[[[\\\"\", \"razy\": 2}]}");
    ASSERT_TRUE(nawiasy.has_value());
    EXPECT_EQ(nawiasy->Pozycje().front().Klucz, QStringLiteral("[[[[[[[[[[[[[[[[[[[[\""));
}

// One limit for what the list takes, the file it writes and the file it reads: an amount
// beyond it is refused when added, with a message, and one found in a file costs only its
// own entry.
TEST(ListaZakupow, JednaGranicaDlaDodawaniaZapisuIOdczytu) {
    // The entries of dodawane go in one after another; lista is what must be left and odrzucone
    // how many were refused. The limit applies to the sum: 6000 + 6000 = 12000 is refused and the
    // earlier 6000 stays, while 6000 + 4000 = 10000 just fits. A change of kind is checked on the
    // new amount alone.
    const struct {
        const char* opis;
        std::vector<PozycjaZakupow> dodawane;
        std::vector<PozycjaZakupow> lista;
        int odrzucone;
    } przypadki[] = {
        {"60 porcji ×100 dwa razy",
         {{K(u"Zupy/Rosół"), true, 6000}, {K(u"Zupy/Rosół"), true, 6000}},
         {{K(u"Zupy/Rosół"), true, 6000}},
         1},
        {"do granicy włącznie",
         {{K(u"Zupy/Rosół"), true, 6000}, {K(u"Zupy/Rosół"), true, 4000}},
         {{K(u"Zupy/Rosół"), true, 10000}},
         0},
        {"mnożnik ponad granicę",
         {{K(u"Ciasta/Placek"), false, 100}, {K(u"Ciasta/Placek"), false, 20000}},
         {{K(u"Ciasta/Placek"), false, 100}},
         1},
        {"za dużo od razu", {{K(u"Zupy/Rosół"), true, 10001}}, {}, 1},
        {"inny rodzaj zastępuje, też w granicy",
         {{K(u"Zupy/Rosół"), true, 9000}, {K(u"Zupy/Rosół"), false, 2}},
         {{K(u"Zupy/Rosół"), false, 2}},
         0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ListaZakupow l;
        int odrzucone = 0;
        for (const PozycjaZakupow& d : p.dodawane) {
            const Wynik w = l.Dodaj(d);
            if (!w) {
                ++odrzucone;
                ASSERT_EQ(w.Bledy().size(), 1);
                // The message has to name the recipe by the last part of its key, without the
                // category; the separators are made "/" first so that section can split on any
                // system.
                EXPECT_TRUE(w.Blad().Tekst().contains(QDir::fromNativeSeparators(d.Klucz).section(
                    QLatin1Char('/'), -1)))
                    << w.Blad().Tekst().toStdString();
                // The limit, whatever the blank between its thousands.
                EXPECT_TRUE(w.Blad().Tekst().remove(QChar(0x00A0)).remove(QLatin1Char(' ')).contains(
                    QStringLiteral("10000")))
                    << w.Blad().Tekst().toStdString();
            }
        }
        EXPECT_EQ(odrzucone, p.odrzucone);
        EXPECT_EQ(l.Pozycje(), p.lista);
        // What is written reads back whole.
        QTemporaryDir folder;
        const QString plik = folder.filePath(QStringLiteral("ListaZakupow.json"));
        ASSERT_TRUE(l.Zapisz(plik).Udany());
        ListaZakupow wczytana;
        const Wynik w = ListaZakupow::Wczytaj(plik, wczytana);
        EXPECT_TRUE(w.Udany());
        // Udany would hold even if reading had dropped an entry with a warning, so the absence of
        // messages is what proves that nothing written is out of range for reading.
        EXPECT_TRUE(w.Bledy().isEmpty());
        EXPECT_EQ(wczytana, l);
    }
    ListaZakupow l;
    ASSERT_TRUE(l.Dodaj({K(u"Zupy/Rosół"), true, 4}).Udany());
    // Changing an amount obeys the same limit as adding, and zero is refused as well. A refused
    // change leaves the old amount, here 4.
    EXPECT_FALSE(l.UstawLiczbe(0, 10001).Udany());
    EXPECT_FALSE(l.UstawLiczbe(0, 0).Udany());
    EXPECT_EQ(l.Pozycje().front().Liczba, 4);
    EXPECT_TRUE(l.UstawLiczbe(0, 10000).Udany());
    EXPECT_EQ(l.Pozycje().front().Liczba, 10000);
}

TEST(ListaZakupow, WpisSpozaZakresuPominietyZUwaga) {
    // Too large, negative, zero, text in place of a number, a huge number and null: each has a
    // good key and only the amount is wrong. The field klucz is the part of the name the warning
    // must contain.
    const struct {
        const char* wpis;
        const char* klucz;
    } przypadki[] = {
        {R"({"klucz": "Zupy/Rosół", "porcje": 12000})", "Rosół"},
        {R"({"klucz": "Zupy/Rosół", "porcje": -4})", "Rosół"},
        {R"({"klucz": "Zupy/Rosół", "porcje": 0})", "Rosół"},
        {R"({"klucz": "Zupy/Rosół", "razy": "2"})", "Rosół"},
        {R"({"klucz": "Zupy/Rosół", "razy": 1e300})", "Rosół"},
        {R"({"klucz": "Zupy/Rosół", "porcje": null})", "Rosół"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wpis);
        // The bad entry stands after a good one and before the ticks, so the test shows that
        // reading goes on past it and loses neither.
        const QByteArray json = QByteArray(R"({"przepisy": [{"klucz": "Ciasta/Placek", "porcje": 8}, )") +
                                p.wpis + R"(], "odhaczone": ["s|maki|g"]})";
        QTemporaryDir folder;
        const QString plik = folder.filePath(QStringLiteral("ListaZakupow.json"));
        ASSERT_TRUE(ZapiszPlik(plik, json));
        ListaZakupow l;
        const Wynik w = ListaZakupow::Wczytaj(plik, l);
        EXPECT_TRUE(w.Udany());
        ASSERT_EQ(w.Bledy().size(), 1);
        EXPECT_EQ(w.Blad().Rodzaj, rkOstrzezenie);
        EXPECT_TRUE(w.Blad().Tekst().contains(QString::fromUtf8(p.klucz)));
        EXPECT_EQ(l.Pozycje(), (std::vector<PozycjaZakupow>{{K(u"Ciasta/Placek"), true, 8}}));
        EXPECT_EQ(l.Odhaczone(), QStringList{QStringLiteral("s|maki|g")});
        // The file was not put aside as damaged.
        EXPECT_TRUE(QFileInfo::exists(plik));
        EXPECT_FALSE(QFileInfo::exists(plik + QStringLiteral(".uszkodzony")));
    }
}

TEST(ListaZakupow, PlikWFolderzeDanych) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString plik = folder.filePath(QStringLiteral("ListaZakupow.json"));

    // The list starts filled to show that Wczytaj replaces what it held, even when there is no
    // file to read.
    ListaZakupow l = Przykladowa();
    // No file yet: an empty list and no message.
    Wynik w = ListaZakupow::Wczytaj(plik, l);
    EXPECT_TRUE(w.Udany());
    EXPECT_TRUE(w.Bledy().isEmpty());
    EXPECT_TRUE(l.Pusta());

    ASSERT_TRUE(Przykladowa().Zapisz(plik).Udany());
    EXPECT_TRUE(ListaZakupow::Wczytaj(plik, l).Udany());
    EXPECT_EQ(l, Przykladowa());

    // A damaged file is put aside, never written over; the list starts empty with a notice.
    ASSERT_TRUE(ZapiszPlik(plik, "{\"przepisy\": [zepsute"));
    w = ListaZakupow::Wczytaj(plik, l);
    EXPECT_FALSE(w.Udany());
    ASSERT_EQ(w.Bledy().size(), 1);
    EXPECT_TRUE(w.Blad().Tekst().contains(plik));
    EXPECT_TRUE(l.Pusta());
    // The damaged bytes move unchanged to the new name and the old name becomes free, so a later
    // save cannot destroy them.
    EXPECT_EQ(CzytajPlik(plik + QStringLiteral(".uszkodzony")), "{\"przepisy\": [zepsute");
    EXPECT_FALSE(QFileInfo::exists(plik));

    // A folder that is not there cannot take the file: the failure names it.
    const QString zly = folder.filePath(QStringLiteral("brak/ListaZakupow.json"));
    // Zapisz does not make the absent folder "brak"; it fails and gives the full path.
    w = Przykladowa().Zapisz(zly);
    EXPECT_FALSE(w.Udany());
    EXPECT_TRUE(w.Blad().Tekst().contains(zly));
}

// The recipes come from their files with the factor the entry asks: the portions wanted
// over the recipe's own, or a factor; a missing recipe, or portions asked of a recipe that
// gives none, is left out and named.
TEST(ListaZakupow, PrzepisyZPlikow) {
    QTemporaryDir dane;
    ASSERT_TRUE(dane.isValid());
    const QString przepisy = QDir::toNativeSeparators(dane.path()) + QDir::separator();
    RecipeData rosol;
    rosol.Skladniki = T(u"1 kg kurczaka\r\n2 marchewki");
    rosol.IlePorcji = T(u"4 porcje");
    ASSERT_TRUE(ZapiszPlik(dane.filePath(T(u"Zupy/Rosół.txt")), TrescPlikuPrzepisu(rosol)));
    // This recipe gives no number of portions, so it can be asked for by a factor but not by
    // portions.
    RecipeData placek;
    placek.Skladniki = T(u"500 g mąki");
    ASSERT_TRUE(ZapiszPlik(dane.filePath(T(u"Ciasta/Placek.txt")), TrescPlikuPrzepisu(placek)));

    ListaZakupow l;
    l.Dodaj({K(u"Zupy/Rosół"), true, 6});
    l.Dodaj({K(u"Ciasta/Placek"), false, 2});
    l.Dodaj({K(u"Ciasta/Nie ma"), false, 1});
    // The same key again with another kind of amount: 4 portions replace the factor 2 in place.
    // The list thus has three entries, with the cake still before "Nie ma", and the errors below
    // come in that order.
    l.Dodaj({K(u"Ciasta/Placek"), true, 4});
    PrzepisyZakupow p = WczytajPrzepisyZakupow(l, true, przepisy);
    ASSERT_EQ(p.Przepisy.size(), 1u);
    EXPECT_EQ(p.Przepisy[0].Klucz, K(u"Zupy/Rosół"));
    // 6 portions wanted of a recipe for 4 give 6 / 4 = 1.5.
    EXPECT_DOUBLE_EQ(p.Przepisy[0].Czynnik, 1.5);
    EXPECT_EQ(p.Przepisy[0].Skladniki, rosol.Skladniki);
    // Two recipes failed, so the result is not a success, yet the soup that could be read is still
    // delivered beside the errors.
    EXPECT_FALSE(p.Bledy.Udany());
    ASSERT_EQ(p.Bledy.Bledy().size(), 2);
    EXPECT_TRUE(p.Bledy.Bledy()[0].Tekst().contains(K(u"Ciasta/Placek")));
    EXPECT_TRUE(p.Bledy.Bledy()[0].Tekst().contains(T(u"porcji")));
    EXPECT_TRUE(p.Bledy.Bledy()[1].Tekst().contains(K(u"Ciasta/Nie ma")));

    // The recipe refused above is accepted when asked for by a factor, which is passed on as it
    // is.
    ListaZakupow razy;
    razy.Dodaj({K(u"Ciasta/Placek"), false, 2});
    p = WczytajPrzepisyZakupow(razy, true, przepisy);
    EXPECT_TRUE(p.Bledy.Udany());
    ASSERT_EQ(p.Przepisy.size(), 1u);
    EXPECT_DOUBLE_EQ(p.Przepisy[0].Czynnik, 2);
}
