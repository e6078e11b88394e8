/*
 * Runs the `pisownia` command on recipes written to a temporary data folder and checks its exit
 * code, its output and its messages. The fixture writes the recipes anew for each test, and its
 * helper adds the command name and `--dane`, so a test passes just the recipe key. An output line
 * holds a marked word, a tab and suggestions joined by ", ". Exit code 0 means words were marked,
 * 1 that there were none, 2 that the call was wrong.
 */
#include "UruchomPrzepisy.h"

#include "pisownia/SlownikHunspell.h"
#include "przepisy/PlikPrzepisu.h"

#include "PlikiTestowe.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A data folder: "Obiady/Plindze" with typos, "Obiady/Czysty" without, and "plindze" in three
// recipes, so the cookbook's own word is not marked.
class PisowniaCli : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so a machine without the
        // dictionary reports a skip and not a failure.
        if (!SlownikHunspell::Znajdz(SlownikHunspell::FolderySystemowe({})))
            GTEST_SKIP() << "brak słownika pl_PL (pakiet hunspell-pl)";
        ASSERT_TRUE(dane.isValid());
        // `Ugotowac` stands twice in the method. The tag, `[img1]` and the source are here to show
        // that they add no words to the result.
        Zapisz(u"Obiady/Plindze", u"* 1 kg ziemniakow\r\n* 2 łyżki maslo\r\n* <b>boczek</b>",
               u"Ugotowac ziemniaki, zetrzeć. Piec plindze godzine [img1].\r\nUgotowac znowu.",
               u"https://kuchnia.example.pl babcia Zosia");
        Zapisz(u"Obiady/Czysty", u"* 2 jajka\r\n* mąka", u"Wymieszać i upiec plindze.");
        Zapisz(u"Obiady/Plindze babci", u"ziemniaki", u"Jak plindze.");
    }
    void Zapisz(const char16_t* klucz, const char16_t* skladniki, const char16_t* tresc,
                const char16_t* zrodlo = u"") {
        RecipeData d;
        d.Skladniki = T(skladniki);
        d.Tresc = T(tresc);
        d.Zrodlo = T(zrodlo);
        ASSERT_TRUE(ZapiszPlik(dane.path() + QStringLiteral("/Przepisy/") + T(klucz) +
                                   QStringLiteral(".txt"),
                               TrescPlikuPrzepisu(d)));
    }
    WynikPolecenia Uruchom(QStringList argumenty) {
        argumenty.prepend(QStringLiteral("pisownia"));
        argumenty << QStringLiteral("--dane") << dane.path();
        return UruchomPrzepisy(argumenty);
    }

    QTemporaryDir dane;
};

} // namespace

TEST_F(PisowniaCli, KazdyBladRazWKolejnosci) {
    const WynikPolecenia w = Uruchom({QStringLiteral("Obiady/Plindze")});
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    QStringList wiersze = w.Wyjscie.split(QLatin1Char('\n'));
    // The output ends with a newline, so the split leaves an empty last item. Taking it off leaves
    // one item for each marked word.
    ASSERT_EQ(wiersze.takeLast(), QString());
    QStringList slowa;
    for (const QString& wiersz : wiersze) {
        slowa << wiersz.section(QLatin1Char('\t'), 0, 0);
        EXPECT_EQ(wiersz.count(QLatin1Char('\t')), 1) << wiersz.toStdString();
        // At most five suggestions. A word without any would still pass, as splitting an empty
        // string gives one empty part.
        EXPECT_LE(wiersz.section(QLatin1Char('\t'), 1).split(QStringLiteral(", ")).size(), 5);
    }
    // Words from the ingredients come before those of the method, in reading order, and the
    // repeated `Ugotowac` is listed once.
    EXPECT_EQ(slowa, (QStringList{T(u"ziemniakow"), T(u"maslo"), T(u"Ugotowac"), T(u"godzine")}));
    const struct {
        int wiersz;
        const char16_t* pierwsza;
    } propozycje[] = {{0, u"ziemniaków"}, {1, u"masło"}, {2, u"Ugotować"}, {3, u"godzinę"}};
    // The first section call drops the word, the second keeps the first suggestion: "maslo", tab,
    // "masło, ..." gives "masło".
    for (const auto& p : propozycje)
        EXPECT_EQ(wiersze.value(p.wiersz)
                      .section(QLatin1Char('\t'), 1)
                      .section(QStringLiteral(", "), 0, 0),
                  T(p.pierwsza))
            << wiersze.value(p.wiersz).toStdString();

    // The user's dictionary in the data folder is not marked either.
    ASSERT_TRUE(ZapiszPlik(dane.path() + QStringLiteral("/slownik.txt"), "godzine\nUgotowac\n"));
    const WynikPolecenia zeSlownikiem = Uruchom({QStringLiteral("Obiady/Plindze")});
    ASSERT_EQ(zeSlownikiem.Kod, 0);
    // Four words were marked before; the two now in `slownik.txt` drop out, which leaves two
    // lines.
    EXPECT_EQ(zeSlownikiem.Wyjscie.count(QLatin1Char('\n')), 2)
        << zeSlownikiem.Wyjscie.toStdString();
    EXPECT_FALSE(zeSlownikiem.Wyjscie.contains(QStringLiteral("godzine")));
}

TEST_F(PisowniaCli, BezBledowIBledyWywolania) {
    const WynikPolecenia czysty = Uruchom({QStringLiteral("Obiady/Czysty")});
    EXPECT_EQ(czysty.Kod, 1) << czysty.Wyjscie.toStdString();
    EXPECT_TRUE(czysty.Wyjscie.isEmpty());

    // A key that climbs out with ".." gets the same answer as a recipe that does not exist.
    const struct {
        QStringList argumenty;
        const char16_t* komunikat;
    } bledne[] = {
        {{QStringLiteral("Obiady/Nie ma")}, u"nie ma takiego przepisu"},
        {{QStringLiteral("../Obiady/Czysty")}, u"nie ma takiego przepisu"},
        {{}, u"podaj jeden klucz"},
        {{QStringLiteral("Obiady/Czysty"), QStringLiteral("Obiady/Plindze")}, u"podaj jeden klucz"},
    };
    for (const auto& b : bledne) {
        const WynikPolecenia w = Uruchom(b.argumenty);
        EXPECT_EQ(w.Kod, 2) << b.argumenty.join(u' ').toStdString();
        EXPECT_TRUE(w.Wyjscie.isEmpty());
        EXPECT_TRUE(w.Bledy.contains(T(b.komunikat))) << w.Bledy.toStdString();
    }
    const WynikPolecenia pomoc = UruchomPrzepisy({QStringLiteral("--help")});
    EXPECT_EQ(pomoc.Kod, 0);
    EXPECT_TRUE(pomoc.Wyjscie.contains(QStringLiteral("przepisy pisownia KLUCZ [--dane FOLDER]")));
}
