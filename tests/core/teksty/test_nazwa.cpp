#include "teksty/PoprawnaNazwa.h"

#include <gtest/gtest.h>

TEST(PoprawnaNazwa, ZnakiZabronioneIDozwolone) {
    struct Przypadek {
        QString nazwa;
        bool poprawna;
    };
    const Przypadek przypadki[] = {
        {QStringLiteral("a/b"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("a+b"), false},
        {QStringLiteral("a:b"), false},
        {QStringLiteral("a$b"), false},
        {QStringLiteral("a*b"), false},
        {QStringLiteral("a;b"), false},
        {QStringLiteral("a\"b"), false},
        {QStringLiteral("/"), false},
        {QStringLiteral("Zupa\""), false},
        // only the eight listed characters are refused
        {QStringLiteral("Co?"), true},
        {QStringLiteral("a<b"), true},
        {QStringLiteral("a|b"), true},
        {QStringLiteral("  Żurek z jajkiem  "), true},
        {QString(), true},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(PoprawnaNazwa(p.nazwa), p.poprawna) << p.nazwa.toStdString();
    EXPECT_EQ(std::char_traits<char16_t>::length(ZnakiZabronioneWNazwie), 8u);
}

TEST(PoprawnaNazwa, TekstKomunikatu) {
    EXPECT_EQ(TytulBlednejNazwy(), QStringLiteral("Błędna nazwa"));
    EXPECT_EQ(TekstBlednejNazwy(),
              QStringLiteral("Nazwa nie może zawierać znaków / \\ + : $ * ; \""));
}
