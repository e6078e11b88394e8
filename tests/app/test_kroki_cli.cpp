/*
 * Checks the kroki verb, which prints a recipe as JSON with its steps, their ingredients and
 * timers, with amounts scaled by --porcje or --razy. SetUp writes two recipe files into a
 * temporary data folder, and Uruchom adds the verb and --dane around a test's own arguments. One
 * test compares the complete output text, the others single fields, exit codes and messages. The
 * bytes of Krem are kept from before the run and compared afterwards, to show that neither scaling
 * nor a refused call changes the file.
 */
#include "UruchomPrzepisy.h"

#include "przepisy/PlikPrzepisu.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A file that cannot be opened gives the marker text, so it differs from an empty file in a
// comparison.
QByteArray Czytaj(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
}

// A data folder with Zupy/Krem (4 portions, two sections) and Zupy/Bez porcji.
class KrokiCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dane.isValid());
        RecipeData krem;
        // The asterisks belong to the stored text and are gone from the JSON expected below.
        // Likewise a ==heading== becomes the sekcja of the steps after it, and the typed step
        // numbers are dropped from tekst.
        krem.Skladniki = T(u"*2 cebule\r\n*500 g dyni\r\n*sól do smaku");
        krem.Tresc = T(u"==Zupa==\r\n1. Cebule zeszklić, 3–4 minuty.\r\n"
                       u"2. Dodać dynię i gotować 20 minut.\r\n==Podanie==\r\n3. Doprawić solą.");
        krem.IlePorcji = T(u"4 porcje");
        plikKremu = Zapisz(QStringLiteral("Zupy/Krem.txt"), TrescPlikuPrzepisu(krem));
        // IlePorcji is left unset on purpose: the tests rely on it for a null porcje and for the
        // refusal of --porcje.
        RecipeData bez;
        bez.Skladniki = T(u"3 jajka");
        bez.Tresc = T(u"Jajka gotować 10 min.");
        Zapisz(QStringLiteral("Zupy/Bez porcji.txt"), TrescPlikuPrzepisu(bez));
        bajtyKremu = Czytaj(plikKremu);
    }
    QString Zapisz(const QString& wzgledna, const QByteArray& tresc) {
        const QString plik = dane.path() + QStringLiteral("/Przepisy/") + wzgledna;
        // QFile does not create missing folders, so the category has to be made first.
        QDir().mkpath(QFileInfo(plik).absolutePath());
        QFile f(plik);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do not
        // compile in a method that returns one.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        return plik;
    }
    WynikPolecenia Uruchom(QStringList argumenty) {
        // The verb goes to the front whatever the test passes, so a table row may start with an
        // option or be empty.
        argumenty.prepend(QStringLiteral("kroki"));
        argumenty << QStringLiteral("--dane") << dane.path();
        return UruchomPrzepisy(argumenty);
    }

    QTemporaryDir dane;
    QString plikKremu;
    QByteArray bajtyKremu;
};

} // namespace

TEST_F(KrokiCli, PrzepisJakoJson) {
    const WynikPolecenia w =
        Uruchom({QStringLiteral("Zupy/Krem"), QStringLiteral("--porcje"), QStringLiteral("6")});
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    // Going from 4 portions to 6 multiplies by 1.5: 2 onions become 3 and 500 g becomes 750 g,
    // while salt has no amount and stays. Times do not scale: 3–4 minutes is 180 to 240 seconds,
    // and a single time such as 20 minutes has 1200 at both ends. ordered_json keeps the keys as
    // written here, which the text comparison below depends on; plain json would sort them.
    const nlohmann::ordered_json oczekiwany = nlohmann::ordered_json::parse(R"({
      "przepis": "Krem", "porcje": 6,
      "skladniki": ["3 cebule", "750 g dyni", "sól do smaku"],
      "kroki": [
        {"nr": 1, "sekcja": "Zupa", "tekst": "Cebule zeszklić, 3–4 minuty.",
         "skladniki": ["3 cebule"],
         "minutniki": [{"fraza": "3–4 minuty", "sekundy": 180, "do_sekund": 240}]},
        {"nr": 2, "sekcja": "Zupa", "tekst": "Dodać dynię i gotować 20 minut.",
         "skladniki": ["750 g dyni"],
         "minutniki": [{"fraza": "20 minut", "sekundy": 1200, "do_sekund": 1200}]},
        {"nr": 3, "sekcja": "Podanie", "tekst": "Doprawić solą.", "skladniki": ["sól do smaku"],
         "minutniki": []}
      ]})");
    // The same keys in the same order, as a script reading it by eye expects.
    EXPECT_EQ(w.Wyjscie.toStdString(), oczekiwany.dump(2) + "\n");
    EXPECT_EQ(Czytaj(plikKremu), bajtyKremu);
}

TEST_F(KrokiCli, PorcjeIMnoznik) {
    // The rows vary how the factor is given: comma or dot, after = or as the next argument, before
    // or after the key. For Krem, 1,5 makes 4 portions 6 and 2 onions 3, and 0.5 makes them 2 and
    // 1, with the noun's form following the number. Without a portion count porcje stays null, yet
    // 3 eggs doubled are still 6.
    const struct {
        QStringList argumenty;
        const char* porcje; // as JSON
        const char* pierwszy;
    } przypadki[] = {
        {{QStringLiteral("Zupy/Krem")}, "4", "2 cebule"},
        {{QStringLiteral("Zupy/Krem"), QStringLiteral("--razy=1,5")}, "6", "3 cebule"},
        {{QStringLiteral("--razy"), QStringLiteral("0.5"), QStringLiteral("Zupy/Krem")}, "2", "1 cebula"},
        {{QStringLiteral("Zupy/Bez porcji"), QStringLiteral("--razy"), QStringLiteral("2")}, "null",
         "6 jajek"},
    };
    for (const auto& p : przypadki) {
        const WynikPolecenia w = Uruchom(p.argumenty);
        ASSERT_EQ(w.Kod, 0) << p.argumenty.join(QLatin1Char(' ')).toStdString() << w.Bledy.toStdString();
        const nlohmann::json j = nlohmann::json::parse(w.Wyjscie.toStdString());
        // Dumping the value back to JSON text lets a number and null be compared in the same way.
        EXPECT_EQ(j["porcje"].dump(), p.porcje) << p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(j["skladniki"][0], p.pierwszy) << p.argumenty.join(QLatin1Char(' ')).toStdString();
    }
    const nlohmann::json bez = nlohmann::json::parse(
        Uruchom({QStringLiteral("Zupy/Bez porcji")}).Wyjscie.toStdString());
    // Stops the test before the indexing below, since nlohmann does not check an index into a
    // const array.
    ASSERT_EQ(bez["kroki"].size(), 1u);
    // A recipe without headings has a null sekcja, and the timer's phrase is quoted as the recipe
    // writes it.
    EXPECT_EQ(bez["kroki"][0]["sekcja"], nullptr);
    EXPECT_EQ(bez["kroki"][0]["minutniki"][0]["fraza"], "10 min");
}

TEST_F(KrokiCli, KodyWyjsciaIBledy) {
    // Code 1 is kept for a recipe that does not exist; the other rows are wrong calls with code 2.
    // Asking for both --porcje and --razy is refused although either one alone is valid.
    const struct {
        QStringList argumenty;
        int kod;
        const char16_t* blad;
    } przypadki[] = {
        {{QStringLiteral("Zupy/Nie ma")}, 1, u"nie ma takiego przepisu"},
        {{QStringLiteral("Zupy/Bez porcji"), QStringLiteral("--porcje"), QStringLiteral("2")}, 2,
         u"porcji"},
        {{QStringLiteral("Zupy/Krem"), QStringLiteral("--razy"), QStringLiteral("abc")}, 2, u""},
        {{QStringLiteral("Zupy/Krem"), QStringLiteral("--porcje")}, 2, u"wymaga wartości"},
        {{QStringLiteral("Zupy/Krem"), QStringLiteral("--porcje=2"), QStringLiteral("--razy=2")},
         2, u"tylko jedną"},
        {{QStringLiteral("Zupy/Krem"), T(u"--skladnik=dyni=1 kg")}, 2, u"--porcje, --razy"},
        {{}, 2, u"podaj jeden klucz"},
    };
    for (const auto& p : przypadki) {
        const WynikPolecenia w = Uruchom(p.argumenty);
        EXPECT_EQ(w.Kod, p.kod) << p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(w.Wyjscie.isEmpty()) << p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(w.Bledy.isEmpty());
        EXPECT_TRUE(w.Bledy.contains(T(p.blad))) << w.Bledy.toStdString();
    }
    EXPECT_EQ(Czytaj(plikKremu), bajtyKremu);
}

TEST_F(KrokiCli, PomocPoPolsku) {
    // Calls UruchomPrzepisy directly, because the fixture's Uruchom would put the verb kroki in
    // front.
    const WynikPolecenia w = UruchomPrzepisy({QStringLiteral("--help")});
    EXPECT_EQ(w.Kod, 0);
    EXPECT_TRUE(w.Wyjscie.contains(
        QStringLiteral("przepisy kroki KLUCZ [--porcje N | --razy X] [--dane FOLDER]")));
}
