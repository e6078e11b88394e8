/*
 * Pins down which names PoprawnaNazwa accepts and what TekstBlednejNazwy says about a refused one.
 * Both tables pair a name with its expected verdict; the second adds a fragment of the message, so
 * a refusal given for the wrong reason fails as well. Called without a name, TekstBlednejNazwy
 * returns the text about forbidden characters, and the other reasons are checked against it.
 */
#include "teksty/PoprawnaNazwa.h"

#include <gtest/gtest.h>

TEST(PoprawnaNazwa, ZnakiZabronioneIDozwolone) {
    struct Przypadek {
        QString nazwa;
        bool poprawna;
    };
    // The last row holds an empty name, which passes: a caller that needs some text has to check
    // for that itself.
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
    // Ties the table to the constant: a ninth forbidden character fails here until the
    // expectations are brought into line.
    EXPECT_EQ(std::char_traits<char16_t>::length(ZnakiZabronioneWNazwie), 8u);
}

TEST(PoprawnaNazwa, TekstKomunikatu) {
    EXPECT_EQ(TytulBlednejNazwy(), QStringLiteral("Błędna nazwa"));
    EXPECT_EQ(TekstBlednejNazwy(),
              QStringLiteral("Nazwa nie może zawierać znaków / \\ + : $ * ; \""));
}

TEST(PoprawnaNazwa, NazwyKtoreWychodzaZFolderuLubUdajaZdjecie) {
    // The picture marker is refused in either letter case and with text after it, while its
    // beginning "_!pic" alone passes.
    const struct {
        QString nazwa;
        bool poprawna;
        const char* powod; // a part of the message shown
    } przypadki[] = {
        {QStringLiteral("."), false, "„.”"},
        {QStringLiteral(".."), false, "„..”"},
        // The caller trims the answer before using it.
        {QStringLiteral(" .. "), false, "„..”"},
        {QStringLiteral("Zupa_!picId!5"), false, "_!picId!"},
        {QStringLiteral("Zupa_!PICID!"), false, "_!picId!"},
        {QStringLiteral("..."), false, "wyłącznie z kropek"},
        {QStringLiteral(". ."), false, "wyłącznie z kropek"},
        {QStringLiteral("...Zupa"), true, ""},
        {QStringLiteral("Zupa.ostra"), true, ""},
        {QStringLiteral("Zupa_!pic"), true, ""},
        // Control characters: a TAB or a line break would break every line that holds the name.
        {QStringLiteral("Zupa\tostra"), false, "sterujących"},
        {QStringLiteral("Zupa\nostra"), false, "sterujących"},
        {QStringLiteral("Zupa\r"), false, "sterujących"},
        {QStringLiteral("\x01Zupa"), false, "sterujących"},
        {QStringLiteral("Zupa\x1f"), false, "sterujących"},
        {QStringLiteral("Zupa\x7f"), false, "sterujących"},
        {QString(QChar(0)) + QStringLiteral("Zupa"), false, "sterujących"},
        {QStringLiteral("Zupa\u00a0ostra"), true, ""},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa.toStdString());
        EXPECT_EQ(PoprawnaNazwa(c.nazwa), c.poprawna);
        // Accepted names carry an empty fragment, and there is no refusal message to compare.
        if (c.poprawna)
            continue;
        const QString tekst = TekstBlednejNazwy(c.nazwa);
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(c.powod))) << tekst.toStdString();
        // A specific reason must not fall back to the general text about forbidden characters.
        EXPECT_NE(tekst, TekstBlednejNazwy());
    }
    // A forbidden character keeps its own message.
    EXPECT_EQ(TekstBlednejNazwy(QStringLiteral("a/..")), TekstBlednejNazwy());
}
