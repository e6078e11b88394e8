/*
 * Checks how a message request is turned into a full description, and that calls to show a message
 * go through the installed display. OpiszKomunikat is tested on its own with a table of kinds,
 * titles and button lists. The second test installs KomunikatyTestowe, which answers from a script
 * and records what was shown, and then calls the public functions.
 */
#include "teksty/Komunikaty.h"

#include "KomunikatyTestowe.h"

#include <gtest/gtest.h>

namespace {
// Keeps the order of the buttons, since their order is part of what is compared.
QList<int> Kody(const OpisKomunikatu& o) {
    QList<int> k;
    for (const auto& p : o.Przyciski)
        k.append(p.Kod);
    return k;
}
QStringList Podpisy(const OpisKomunikatu& o) {
    QStringList k;
    for (const auto& p : o.Przyciski)
        k.append(p.Podpis);
    return k;
}
} // namespace

TEST(Komunikaty, RodzajeTytulyIPrzyciski) {
    // The first three fields are the input and the rest is the expected description. An empty
    // title is replaced by one that suits the kind, and the unlisted kind 7 is treated as
    // information. An empty button list becomes OK, or Yes and No for a question. In that
    // filled-in question No is the default, whereas a list given by the caller defaults to its
    // first button. A code with no known caption, such as mrAbort, gets an empty one.
    const struct {
        int rodzaj;
        const char* tytul;
        QList<int> przyciski;
        RodzajKomunikatu oczekiwanyRodzaj;
        const char16_t* oczekiwanyTytul;
        QList<int> oczekiwanePrzyciski;
        QStringList podpisy;
        int domyslny;
        int escape;
    } przypadki[] = {
        {1, "Błąd!", {}, rkBlad, u"Błąd!", {mrOk}, {QStringLiteral("OK")}, mrOk, mrOk},
        {1, "", {}, rkBlad, u"Błąd", {mrOk}, {QStringLiteral("OK")}, mrOk, mrOk},
        {2, "", {}, rkOstrzezenie, u"Ostrzeżenie", {mrOk}, {QStringLiteral("OK")}, mrOk, mrOk},
        {3, "", {}, rkInfo, u"Info", {mrOk}, {QStringLiteral("OK")}, mrOk, mrOk},
        {7, "", {}, rkInfo, u"Info", {mrOk}, {QStringLiteral("OK")}, mrOk, mrOk},
        {0,
         "",
         {},
         rkPytanie,
         u"Pytanie",
         {mrYes, mrNo},
         {QStringLiteral("Tak"), QStringLiteral("Nie")},
         mrNo,
         mrNo},
        {2,
         "Pytanie",
         {mrYes, mrNo},
         rkOstrzezenie,
         u"Pytanie",
         {mrYes, mrNo},
         {QStringLiteral("Tak"), QStringLiteral("Nie")},
         mrYes,
         mrNo},
        {0,
         "",
         {mrYesToAll, mrNoToAll, mrCancel},
         rkPytanie,
         u"Pytanie",
         {mrYesToAll, mrNoToAll, mrCancel},
         {QStringLiteral("Tak na wszystkie"), QStringLiteral("Nie na wszystkie"),
          QStringLiteral("Anuluj")},
         mrYesToAll,
         mrCancel},
        // Escape on "Tak / Nie / Anuluj" must not answer "Nie", which gives the edits up.
        {0,
         "Pytanie",
         {mrYes, mrNo, mrCancel},
         rkPytanie,
         u"Pytanie",
         {mrYes, mrNo, mrCancel},
         {QStringLiteral("Tak"), QStringLiteral("Nie"), QStringLiteral("Anuluj")},
         mrYes,
         mrCancel},
        {2,
         "",
         {mrNo, mrCancel, mrYes},
         rkOstrzezenie,
         u"Ostrzeżenie",
         {mrNo, mrCancel, mrYes},
         {QStringLiteral("Nie"), QStringLiteral("Anuluj"), QStringLiteral("Tak")},
         mrNo,
         mrCancel},
        {1, "", {mrAbort}, rkBlad, u"Błąd", {mrAbort}, {QString()}, mrAbort, mrAbort},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.rodzaj);
        const OpisKomunikatu o =
            OpiszKomunikat(static_cast<std::uint8_t>(c.rodzaj), QStringLiteral("tekst"),
                           QString::fromUtf8(c.tytul), c.przyciski);
        EXPECT_EQ(o.Rodzaj, c.oczekiwanyRodzaj);
        EXPECT_EQ(o.Tytul, QString::fromUtf16(c.oczekiwanyTytul));
        EXPECT_EQ(Kody(o), c.oczekiwanePrzyciski);
        EXPECT_EQ(Podpisy(o), c.podpisy);
        EXPECT_EQ(o.KodDomyslny(), c.domyslny);
        EXPECT_EQ(o.KodEscape, c.escape);
        // Escape picks Cancel if it is offered, otherwise No, otherwise the single button, so in
        // no row may it count as consent.
        EXPECT_NE(o.KodEscape, mrYes);
    }
}

TEST(Komunikaty, WywolaniaPrzechodzaPrzezWyswietlacz) {
    // Has to exist before the first message call, since it supplies the answers and collects the
    // descriptions checked below.
    KomunikatyTestowe komunikaty;
    komunikaty.Odpowiedzi = {mrYes};
    EXPECT_EQ(KomunikatPrzyciski(rkPytanie, QStringLiteral("Zapisać?"), QString(), {mrYes, mrNo}),
              mrYes);
    // Script exhausted: the default button answers.
    EXPECT_EQ(Komunikat(rkBlad, QStringLiteral("Nie udało się skopiować obrazka."),
                        QStringLiteral("Błąd!")),
              mrOk);
    // No buttons are given, so the question gets Yes and No with No as default, and that default
    // is the answer.
    EXPECT_EQ(Komunikat(rkPytanie, QStringLiteral("Usunąć?"), QString()), mrNo);
    ASSERT_EQ(komunikaty.Pokazane.size(), 3);
    EXPECT_EQ(komunikaty.Pokazane[1].Tekst, QStringLiteral("Nie udało się skopiować obrazka."));
    EXPECT_EQ(komunikaty.Pokazane[1].Tytul, QStringLiteral("Błąd!"));
    // The call passed no title, so the recorded one shows that the display receives the completed
    // description.
    EXPECT_EQ(komunikaty.Pokazane[2].Tytul, QStringLiteral("Pytanie"));
}
