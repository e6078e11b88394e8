/*
 * Runs the `szukaj` command on four small recipes and checks which keys it prints, one per line,
 * and in what order. The recipes share some words between names, ingredients, methods and sources,
 * so each option that limits the search gives a different list. Exit code 0 means something was
 * found, 1 that nothing was, and 2 that the call itself was wrong.
 */
#include "UruchomPrzepisy.h"

#include "przepisy/PlikPrzepisu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class SzukajCli : public ::testing::Test {
protected:
    void SetUp() override {
        // The same fish is in this recipe's ingredients and in another's name, and its inflected
        // form is in the method alone, which lets the tests tell the searched fields apart.
        Przepis(u"Zupy/Zupa rybna", u"łosoś\r\ncebula", u"Gotować ŁOSOSIA.", u"Makłowicz");
        Przepis(u"Zupy/Krem/Dyniowy", u"dynia\r\ncebula", u"Zmiksować.", u"");
        Przepis(u"Ryby/ŁOSOŚ pieczony", u"ŁOSOŚ\r\ncytryna", u"Piec.", u"");
        Przepis(u"ala", u"jajka", u"Ugotować.", u"");
    }

    void Przepis(const char16_t* klucz, const char16_t* skladniki, const char16_t* tresc,
                 const char16_t* zrodlo) {
        RecipeData d;
        d.Skladniki = QString::fromUtf16(skladniki);
        d.Tresc = QString::fromUtf16(tresc);
        d.Zrodlo = QString::fromUtf16(zrodlo);
        const QString pelna = dane_.path() + QStringLiteral("/Przepisy/") +
                              QString::fromUtf16(klucz) + QStringLiteral(".txt");
        // Everything before the last slash is the folder. For `ala`, which has no category, that
        // is `Przepisy` itself.
        QDir().mkpath(pelna.left(pelna.lastIndexOf(QLatin1Char('/'))));
        QFile f(pelna);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TrescPlikuPrzepisu(d));
    }

    // The phrase and options go between the command name and `--dane`, so a test with an empty
    // list calls the command without a phrase.
    WynikPolecenia Szukaj(QStringList argumenty) {
        argumenty.prepend(QStringLiteral("szukaj"));
        argumenty << QStringLiteral("--dane") << dane_.path();
        return UruchomPrzepisy(argumenty);
    }

    QTemporaryDir dane_;
};

} // namespace

TEST_F(SzukajCli, KluczeWKolejnosciDrzewa) {
    // The order is that of the tree, with folders before recipes: `Krem` precedes `Zupa rybna`,
    // and `ala` at the top level comes last. Sources are searched only with `--zrodla`. Letter
    // case does not matter, words marked "+" must all occur, and a quoted phrase matches across a
    // line break between ingredients. Searching names for "txt" finds all four, though no key
    // contains it, so the file extension counts as part of the name. A blank phrase finds nothing
    // and is no error.
    const struct {
        QStringList argumenty;
        int kod;
        const char16_t* wyjscie;
    } przypadki[] = {
        // Without options: names, methods and ingredients, as the window starts.
        {{QStringLiteral("łosoś")}, 0, u"Ryby/ŁOSOŚ pieczony\nZupy/Zupa rybna\n"},
        {{QStringLiteral("cebula")}, 0, u"Zupy/Krem/Dyniowy\nZupy/Zupa rybna\n"},
        {{QStringLiteral("Makłowicz")}, 1, u""},
        {{QStringLiteral("MAKŁOWICZ"), QStringLiteral("--zrodla")}, 0, u"Zupy/Zupa rybna\n"},
        {{QStringLiteral("łosoś"), QStringLiteral("--nazwy")}, 0, u"Ryby/ŁOSOŚ pieczony\n"},
        {{QStringLiteral("ŁOSOSIA"), QStringLiteral("--przepisy")}, 0, u"Zupy/Zupa rybna\n"},
        {{QStringLiteral("+cebula +dynia"), QStringLiteral("--skladniki")},
         0,
         u"Zupy/Krem/Dyniowy\n"},
        {{QStringLiteral("\"łosoś cebula\""), QStringLiteral("--skladniki")},
         0,
         u"Zupy/Zupa rybna\n"},
        {{QStringLiteral("txt"), QStringLiteral("--nazwy")},
         0,
         u"Ryby/ŁOSOŚ pieczony\nZupy/Krem/Dyniowy\nZupy/Zupa rybna\nala\n"},
        {{QStringLiteral("--"), QStringLiteral("--nazwy")}, 1, u""},
        {{QStringLiteral("   ")}, 1, u""},
    };
    for (const auto& p : przypadki) {
        const WynikPolecenia w = Szukaj(p.argumenty);
        const std::string opis = p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(w.Kod, p.kod) << opis << w.Bledy.toStdString();
        EXPECT_EQ(w.Wyjscie.toStdString(), QString::fromUtf16(p.wyjscie).toStdString()) << opis;
        // Finding nothing is reported by the exit code alone, without a message.
        EXPECT_TRUE(w.Bledy.isEmpty()) << opis;
    }
}

TEST_F(SzukajCli, Bledy) {
    // No phrase, two phrases, and an option the command does not know.
    const QStringList przypadki[] = {
        {},
        {QStringLiteral("a"), QStringLiteral("b")},
        {QStringLiteral("a"), QStringLiteral("--wszedzie")},
    };
    for (const QStringList& argumenty : przypadki) {
        const WynikPolecenia w = Szukaj(argumenty);
        EXPECT_EQ(w.Kod, 2) << argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(w.Wyjscie.isEmpty());
        EXPECT_TRUE(w.Bledy.startsWith(QStringLiteral("przepisy szukaj: ")));
    }
    // Called directly, because the helper would add the existing data folder. A missing folder is
    // an error, code 2, and not an empty result.
    const WynikPolecenia brak =
        UruchomPrzepisy({QStringLiteral("szukaj"), QStringLiteral("a"), QStringLiteral("--dane"),
                         dane_.path() + QStringLiteral("/brak")});
    EXPECT_EQ(brak.Kod, 2);
    EXPECT_TRUE(UruchomPrzepisy({QStringLiteral("--help")})
                    .Wyjscie.contains(QStringLiteral("przepisy szukaj FRAZA [--nazwy]")));
}
