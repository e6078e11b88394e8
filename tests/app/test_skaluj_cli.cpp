/*
 * Checks scaling of a recipe's ingredients by the `skaluj` command and by the same options of
 * `html`. There are three ways to give the factor: `--porcje` sets the wanted portions, `--razy`
 * the multiplier, and `--skladnik` the wanted amount of one ingredient. The fixture writes one
 * recipe with a portion count and one without, and keeps the bytes of the first. Each test ends by
 * comparing the file with them, since scaling may change the output but not the recipe.
 */
#include "UruchomPrzepisy.h"

#include "przepisy/PlikPrzepisu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// The marker makes a file that cannot be opened differ from an empty one.
QByteArray Czytaj(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
}

// A data folder with Ciasta/Placek (4 portions) and Ciasta/Bez porcji.
class SkalujCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dane.isValid());
        RecipeData placek;
        // A heading, an amount before the name, an amount after the name and a line without an
        // amount: scaling has to change the middle two and leave the others alone.
        placek.Skladniki = T(u"==Ciasto==\r\n*2 szklanki mąki\r\n*Masło: 200 g\r\n*sól do smaku");
        placek.Tresc = T(u"Piec 40 minut w 180 stopniach.");
        placek.IlePorcji = T(u"4 porcje");
        plikPlacka = Zapisz(QStringLiteral("Ciasta/Placek.txt"), TrescPlikuPrzepisu(placek));
        // No portion count is set, so `--porcje` has nothing to work from, while `--razy` still
        // does.
        RecipeData bez;
        bez.Skladniki = T(u"3 jajka");
        Zapisz(QStringLiteral("Ciasta/Bez porcji.txt"), TrescPlikuPrzepisu(bez));
        bajtyPlacka = Czytaj(plikPlacka);
    }
    // Returns the full path, and therefore uses EXPECT: gtest's ASSERT macros work only in
    // functions that return void. The file is closed on return, so it can be read back at once.
    QString Zapisz(const QString& wzgledna, const QByteArray& tresc) {
        const QString plik = dane.path() + QStringLiteral("/Przepisy/") + wzgledna;
        QDir().mkpath(QFileInfo(plik).absolutePath());
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        return plik;
    }
    // Unlike a helper bound to one command, this expects the command as the first argument, as the
    // tests here run both `skaluj` and `html`.
    WynikPolecenia Uruchom(QStringList argumenty) {
        argumenty << QStringLiteral("--dane") << dane.path();
        return UruchomPrzepisy(argumenty);
    }

    QTemporaryDir dane;
    QString plikPlacka;
    QByteArray bajtyPlacka;
};

const QString Skaluj = QStringLiteral("skaluj");
const QString Placek = QStringLiteral("Ciasta/Placek");

} // namespace

TEST_F(SkalujCli, TrzySposobyWierszPoWierszu) {
    // Factor 1.5, from 4 portions to 6: 2 glasses become 3 and 200 g become 300 g. The lines end
    // with a bare newline, though the recipe file was given CR LF.
    const QString poltora = T(u"==Ciasto==\n*3 szklanki mąki\n*Masło: 300 g\n*sól do smaku\n");
    // Factor 0.5. The unit's grammatical form follows the number: "2 szklanki" turns into "1
    // szklanka".
    const QString polowa = T(u"==Ciasto==\n*1 szklanka mąki\n*Masło: 100 g\n*sól do smaku\n");
    // Options may stand before or after the key, take their value after a space or "=", and accept
    // a comma or a point in decimals. With `--skladnik` the factor is the wanted amount divided by
    // the recipe's: 0,3 kg against 200 g is 1.5, and 1 glass against 2 is 0.5. The ingredient is
    // found whatever its letter case, and in `--skladnik=MĄKI=1 szklanka` the first "=" ends the
    // option's name while the second belongs to the value.
    const struct {
        QStringList argumenty;
        QString wyjscie;
    } przypadki[] = {
        {{Skaluj, Placek, QStringLiteral("--porcje"), QStringLiteral("6")}, poltora},
        {{Skaluj, QStringLiteral("--porcje=2"), Placek}, polowa},
        {{Skaluj, QStringLiteral("--razy"), QStringLiteral("1,5"), Placek}, poltora},
        {{Skaluj, Placek, QStringLiteral("--razy=0.5")}, polowa},
        {{Skaluj, Placek, QStringLiteral("--skladnik"), T(u"masło=0,3 kg")}, poltora},
        {{Skaluj, Placek, T(u"--skladnik=MĄKI=1 szklanka")}, polowa},
        {{Skaluj, Placek, QStringLiteral("--skladnik"), T(u"mąki=1 szklanka")}, polowa},
        {{Skaluj, QStringLiteral("Ciasta/Bez porcji"), QStringLiteral("--razy"),
          QStringLiteral("2")},
         T(u"6 jajek\n")},
    };
    for (const auto& p : przypadki) {
        const WynikPolecenia w = Uruchom(p.argumenty);
        const std::string opis = p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(w.Kod, 0) << opis << ": " << w.Bledy.toStdString();
        EXPECT_EQ(w.Wyjscie, p.wyjscie) << opis;
        // Success leaves the error stream empty, so the list can be piped on without stray
        // messages.
        EXPECT_TRUE(w.Bledy.isEmpty()) << opis;
    }
    EXPECT_EQ(Czytaj(plikPlacka), bajtyPlacka);
}

TEST_F(SkalujCli, BledyNaStandardoweWyjscieBledow) {
    // Code 2 stands for options that are wrong or cannot be applied to this recipe, code 1 for a
    // recipe that is not there, including a key that climbs out with "..". A fragment has to point
    // to one ingredient: "a" fits more than one, so the message lists the lines that match. An
    // amount must also convert to the ingredient's unit, which 200 ml does not for flour measured
    // in glasses.
    const struct {
        QStringList argumenty;
        int kod;
        QString komunikat;
    } przypadki[] = {
        {{Skaluj, QStringLiteral("Ciasta/Bez porcji"), QStringLiteral("--porcje"),
          QStringLiteral("6")},
         2,
         T(u"Przepis nie podaje liczby porcji")},
        {{Skaluj, Placek, QStringLiteral("--razy"), QStringLiteral("0,05")}, 2, T(u"Mnożnik")},
        {{Skaluj, Placek, QStringLiteral("--razy"), QStringLiteral("101")}, 2, T(u"Mnożnik")},
        {{Skaluj, Placek, QStringLiteral("--razy"), QStringLiteral("dwa")}, 2, T(u"Mnożnik")},
        {{Skaluj, Placek, QStringLiteral("--porcje"), QStringLiteral("0")}, 2, T(u"porcji")},
        {{Skaluj, Placek, QStringLiteral("--skladnik"), T(u"czekolada=100 g")},
         2,
         T(u"Żaden składnik nie pasuje do „czekolada”.")},
        {{Skaluj, Placek, QStringLiteral("--skladnik"), T(u"a=100 g")},
         2,
         T(u"*2 szklanki mąki\n*Masło: 200 g")},
        {{Skaluj, Placek, QStringLiteral("--skladnik"), T(u"mąki=200 ml")},
         2,
         T(u"Ilości „200 ml” nie da się przeliczyć na jednostkę składnika:\n*2 szklanki mąki")},
        {{Skaluj, Placek, QStringLiteral("--skladnik"), T(u"mąki 200 g")}, 2, T(u"FRAGMENT=")},
        {{Skaluj, Placek, QStringLiteral("--skladnik"), T(u"mąki=200 gramów")},
         2,
         T(u"200 gramów")},
        {{Skaluj, Placek}, 2, QStringLiteral("--porcje")},
        {{Skaluj, Placek, QStringLiteral("--razy"), QStringLiteral("2"), QStringLiteral("--porcje"),
          QStringLiteral("6")},
         2,
         T(u"tylko jedną")},
        {{Skaluj, Placek, QStringLiteral("--porcje")}, 2, T(u"wymaga wartości")},
        {{Skaluj, QStringLiteral("--razy"), QStringLiteral("2")}, 2, T(u"klucz")},
        {{Skaluj, Placek, Placek, QStringLiteral("--razy"), QStringLiteral("2")}, 2, T(u"klucz")},
        {{Skaluj, QStringLiteral("Ciasta/Brak"), QStringLiteral("--razy"), QStringLiteral("2")},
         1,
         T(u"nie ma takiego przepisu")},
        {{Skaluj, QStringLiteral("../Przepisy/Ciasta/Placek"), QStringLiteral("--razy"),
          QStringLiteral("2")},
         1,
         T(u"nie ma takiego przepisu")},
    };
    for (const auto& p : przypadki) {
        const WynikPolecenia w = Uruchom(p.argumenty);
        const std::string opis = p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(w.Kod, p.kod) << opis;
        // Nothing may reach standard output on failure, so a caller never takes half a list for a
        // result.
        EXPECT_TRUE(w.Wyjscie.isEmpty()) << opis;
        EXPECT_TRUE(w.Bledy.contains(p.komunikat)) << opis << ": " << w.Bledy.toStdString();
    }
    EXPECT_EQ(Czytaj(plikPlacka), bajtyPlacka);
}

TEST_F(SkalujCli, HtmlZOpcjamiSkalowania) {
    // Without a scaling option the page carries no note about it; this is what the cases below are
    // measured against.
    const WynikPolecenia zwykly = Uruchom({QStringLiteral("html"), Placek});
    ASSERT_EQ(zwykly.Kod, 0) << zwykly.Bledy.toStdString();
    EXPECT_FALSE(zwykly.Wyjscie.contains(QStringLiteral("<p class=\"przeliczenie\">")));

    // With `--porcje` the note names the new count and the recipe's own. The other two ways show
    // the factor: 300 g of butter against 200 g gives ×1,5.
    const struct {
        QStringList argumenty;
        QString wiersz;
        QString skladnik;
    } przypadki[] = {
        {{QStringLiteral("html"), Placek, QStringLiteral("--porcje"), QStringLiteral("6")},
         T(u"<h2>Placek</h2><p class=\"przeliczenie\">Przeliczono na 6 porcji (przepis podaje "
           u"4)</p>"),
         T(u"3 szklanki mąki")},
        {{QStringLiteral("html"), QStringLiteral("--razy"), QStringLiteral("0,5"), Placek},
         T(u"<p class=\"przeliczenie\">Przeliczono ×0,5</p>"),
         T(u"1 szklanka mąki")},
        {{QStringLiteral("html"), Placek, QStringLiteral("--skladnik"), T(u"masło=300 g")},
         T(u"<p class=\"przeliczenie\">Przeliczono ×1,5</p>"),
         T(u"Masło: 300 g")},
    };
    for (const auto& p : przypadki) {
        const WynikPolecenia w = Uruchom(p.argumenty);
        const std::string opis = p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(w.Kod, 0) << opis << ": " << w.Bledy.toStdString();
        EXPECT_TRUE(w.Wyjscie.contains(p.wiersz)) << opis;
        EXPECT_TRUE(w.Wyjscie.contains(p.skladnik)) << opis;
        // The method and the portions stay as written.
        EXPECT_TRUE(w.Wyjscie.contains(T(u"Piec 40 minut w 180 stopniach."))) << opis;
        EXPECT_TRUE(w.Wyjscie.contains(T(u"<h4>Liczba porcji:</h4>4 porcje</li>"))) << opis;
        // The note and the new amounts must not add line breaks: the page has exactly three CR LF
        // pairs in each case.
        EXPECT_EQ(w.Wyjscie.count(QStringLiteral("\r\n")), 3) << opis;
    }

    // `html` refuses this for the same reason as `skaluj` and prints no page at all, not even an
    // unscaled one.
    const WynikPolecenia bezPorcji =
        Uruchom({QStringLiteral("html"), QStringLiteral("Ciasta/Bez porcji"),
                 QStringLiteral("--porcje"), QStringLiteral("6")});
    EXPECT_EQ(bezPorcji.Kod, 2);
    EXPECT_TRUE(bezPorcji.Wyjscie.isEmpty());
    EXPECT_TRUE(bezPorcji.Bledy.contains(T(u"Przepis nie podaje liczby porcji")));

    // A valid number, but over the largest multiplier; 101 is already refused above.
    const WynikPolecenia zlaOpcja =
        Uruchom({QStringLiteral("html"), Placek, QStringLiteral("--razy"), QStringLiteral("1000")});
    EXPECT_EQ(zlaOpcja.Kod, 2);
    EXPECT_TRUE(zlaOpcja.Wyjscie.isEmpty());

    // A category has no ingredients to scale: its heading as always.
    const WynikPolecenia kategoria = Uruchom({QStringLiteral("html"), QStringLiteral("*kat*Ciasta"),
                                              QStringLiteral("--razy"), QStringLiteral("2")});
    // The option is accepted and has no effect, so the call still succeeds.
    EXPECT_EQ(kategoria.Kod, 0) << kategoria.Bledy.toStdString();
    EXPECT_TRUE(kategoria.Wyjscie.contains(QStringLiteral("<h1>Ciasta</h1>")));

    EXPECT_EQ(Czytaj(plikPlacka), bajtyPlacka);
}
