/*
 * Runs the program's zakupy command on a small cookbook in a temporary folder and compares exit
 * code, output and error text. SetUp writes the recipes, Uruchom wraps a test's arguments with the
 * command name and the data folder, and each table pairs arguments with the expected result. A
 * list that succeeds gives code 0 and an empty error text, while a bad request gives code 2 and no
 * output at all.
 */
#include "UruchomPrzepisy.h"

#include "przepisy/PlikPrzepisu.h"

#include "PlikiTestowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A data folder with Ciasta/Placek (for 4), Zupy/Krem (for 2) and Zupy/Bez porcji.
class ZakupyCli : public ::testing::Test {
protected:
    // A fatal failure in here, also one inside Zapisz, keeps the test body from running, so no
    // test works on half a cookbook.
    void SetUp() override {
        ASSERT_TRUE(dane.isValid());
        RecipeData placek;
        // One line of each kind: a heading, a counted amount, a name followed by its amount, and
        // an ingredient without any amount.
        placek.Skladniki = T(u"==Ciasto==\r\n*2 szklanki mąki\r\n*Masło: 200 g\r\n*sól do smaku");
        placek.IlePorcji = T(u"4 porcje");
        Zapisz(T(u"Ciasta/Placek.txt"), TrescPlikuPrzepisu(placek));
        RecipeData krem;
        krem.Skladniki = T(u"1 szklanka mąki\r\n1 l mleka\r\n2 cebule");
        krem.IlePorcji = QStringLiteral("2");
        Zapisz(T(u"Zupy/Krem.txt"), TrescPlikuPrzepisu(krem));
        RecipeData bez;
        bez.Skladniki = T(u"3 jajka");
        Zapisz(T(u"Zupy/Bez porcji.txt"), TrescPlikuPrzepisu(bez));
    }
    void Zapisz(const QString& wzgledna, const QByteArray& tresc) {
        ASSERT_TRUE(ZapiszPlik(dane.path() + QStringLiteral("/Przepisy/") + wzgledna, tresc));
    }
    WynikPolecenia Uruchom(QStringList argumenty) {
        argumenty.prepend(QStringLiteral("zakupy"));
        argumenty << QStringLiteral("--dane") << dane.path();
        return UruchomPrzepisy(argumenty);
    }

    // Google Test builds a new fixture for each test, so a settings file written by one test never
    // reaches another.
    QTemporaryDir dane;
};

} // namespace

TEST_F(ZakupyCli, ListaWBlokach) {
    // Placek is for 4, so =8 doubles it: 400 g of butter and 4 glasses of flour. Krem without a
    // number keeps its own 2 portions and adds 1 glass, which makes the 5 under Ciasta; flour is
    // not repeated under Zupy. Salt has no amount to add up and carries the recipe's name instead.
    // Krem=1 halves everything, and 0,5 l is written as 500 ml.
    const struct {
        QStringList argumenty;
        const char16_t* wyjscie;
    } przypadki[] = {
        {{T(u"Ciasta/Placek=8"), T(u"Zupy/Krem")},
         u"Ciasta:\n- Masło: 400 g\n- 5 szklanek mąki\n- sól do smaku (Placek)\n\n"
         u"Zupy:\n- 2 cebule\n- 1 l mleka\n"},
        {{T(u"Zupy/Krem=1")}, u"Zupy:\n- 1 cebula\n- 0,5 szklanki mąki\n- 500 ml mleka\n"},
        // The same recipe twice is for both portions together.
        {{T(u"Zupy/Krem=1"), T(u"Zupy/Krem=3")}, u"Zupy:\n- 4 cebule\n- 2 szklanki mąki\n- 2 l mleka\n"},
        {{T(u"Zupy/Bez porcji")}, u"Zupy:\n- 3 jajka\n"},
        {{T(u"Zupy/Krem"), QStringLiteral("--dzialy")},
         u"Warzywa i owoce:\n- 2 cebule\n\nNabiał i jajka:\n- 1 l mleka\n\n"
         u"Produkty sypkie:\n- 1 szklanka mąki\n"},
    };
    for (const auto& p : przypadki) {
        const WynikPolecenia w = Uruchom(p.argumenty);
        EXPECT_EQ(w.Kod, 0) << p.argumenty.join(QLatin1Char(' ')).toStdString() << w.Bledy.toStdString();
        EXPECT_EQ(w.Wyjscie, T(p.wyjscie)) << p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(w.Bledy, QString()) << p.argumenty.join(QLatin1Char(' ')).toStdString();
    }
}

// --dzialy follows the aisles the program's settings keep in the data folder.
TEST_F(ZakupyCli, DzialyZUstawienProgramu) {
    // The doubled backslash leaves \n as a JSON escape in the file, and that parts the two aisles.
    // The word pieces after each colon pick the ingredients: "mlek" is found in "mleka" and "mąk"
    // in "mąki". Onions fit neither, so they end up under Inne, after the configured aisles.
    ASSERT_TRUE(ZapiszPlik(dane.path() + QStringLiteral("/TarvelPrzepisy.kfg"),
                           T(u"{ \"shopping\" : { \"aisles\" : \"Mleczne: mlek\\nSypkie: mąk\" } }")
                               .toUtf8()));
    const WynikPolecenia w = Uruchom({T(u"Zupy/Krem"), QStringLiteral("--dzialy")});
    EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    EXPECT_EQ(w.Wyjscie,
              T(u"Mleczne:\n- 1 l mleka\n\nSypkie:\n- 1 szklanka mąki\n\nInne:\n- 2 cebule\n"));
}

TEST_F(ZakupyCli, BledyKonczaKodemDwa) {
    // The first row has a good key before the missing one, so it also proves that no partial list
    // is printed. "Bez porcji" works without a number, but =4 fails because the recipe has no
    // portion count to scale from.
    const struct {
        QStringList argumenty;
        const char16_t* wBledach;
    } przypadki[] = {
        {{T(u"Zupy/Krem"), T(u"Zupy/Nie ma=4")}, u"Nie ma"},
        {{T(u"Zupy/Bez porcji=4")}, u"porcji"},
        {{T(u"Zupy/Krem=zero")}, u"Zupy/Krem=zero"},
        {{T(u"Zupy/Krem=0")}, u"Zupy/Krem=0"},
        {{T(u"../Krem")}, u"../Krem"},
        {{T(u"Zupy/Krem"), QStringLiteral("--porcje")}, u"--porcje"},
        {{}, u"KLUCZ=PORCJE"},
    };
    for (const auto& p : przypadki) {
        const WynikPolecenia w = Uruchom(p.argumenty);
        EXPECT_EQ(w.Kod, 2) << p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(w.Wyjscie, QString()) << p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(w.Bledy.contains(T(p.wBledach))) << w.Bledy.toStdString();
    }
}

TEST_F(ZakupyCli, PomocPoPolsku) {
    // Called directly, because Uruchom would put the zakupy command and --dane around the option.
    const WynikPolecenia w = UruchomPrzepisy({QStringLiteral("--help")});
    EXPECT_EQ(w.Kod, 0);
    EXPECT_TRUE(w.Wyjscie.contains(T(u"przepisy zakupy KLUCZ[=PORCJE]... [--dzialy] [--dane FOLDER]")))
        << w.Wyjscie.toStdString();
    EXPECT_TRUE(w.Wyjscie.contains(T(u"lista zakupów z przepisów")));
}
