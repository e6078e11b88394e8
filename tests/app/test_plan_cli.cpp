/*
 * Drives the `plan` command through its subcommands `dodaj`, `pokaz`, `usun`, `zakupy` and `ics`
 * against a temporary data folder. The calls of one test share state through `PlanPosilkow.json`
 * in that folder, so their order matters: what is shown, shopped for or exported is what earlier
 * calls added. Exit code 0 means done, 1 that there was nothing to show, remove or buy, and 2 that
 * the arguments were wrong.
 */
#include "UruchomPrzepisy.h"

#include "przepisy/PlikPrzepisu.h"

#include "PlikiTestowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A data folder with Zupy/Krem (for 2), Ciasta/Placek (for 4) and the settings' meals with
// "podwieczorek" added.
class PlanCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dane.isValid());
        RecipeData krem;
        // For two portions, so a plan entry with another count has to scale these amounts.
        krem.Skladniki = T(u"1 szklanka mąki\r\n1 l mleka\r\n2 cebule");
        krem.IlePorcji = QStringLiteral("2");
        Zapisz(T(u"Przepisy/Zupy/Krem.txt"), TrescPlikuPrzepisu(krem));
        RecipeData placek;
        placek.Skladniki = T(u"*2 szklanki mąki\r\n*Masło: 200 g");
        placek.IlePorcji = T(u"4 porcje");
        Zapisz(T(u"Przepisy/Ciasta/Placek.txt"), TrescPlikuPrzepisu(placek));
        // The doubled backslash puts a JSON `\n` escape in the file, so `meals` is one string of
        // four lines, each a meal's name and its hour. The calendar test relies on the 16:30 given
        // here.
        Zapisz(QStringLiteral("TarvelPrzepisy.kfg"),
               T(u"{ \"plan\" : { \"meals\" : \"śniadanie 8:00\\nobiad 13:00\\n"
                 u"podwieczorek 16:30\\nkolacja 19:00\" } }\r\n")
                   .toUtf8());
    }
    void Zapisz(const QString& wzgledna, const QByteArray& tresc) {
        ASSERT_TRUE(ZapiszPlik(dane.path() + QLatin1Char('/') + wzgledna, tresc));
    }
    // The command has to come first and `--dane` goes last, so tests write just what stands
    // between them. `Plan` goes through here too, which keeps both commands on the same data
    // folder.
    WynikPolecenia Uruchom(const QString& polecenie, QStringList argumenty) {
        argumenty.prepend(polecenie);
        argumenty << QStringLiteral("--dane") << dane.path();
        return UruchomPrzepisy(argumenty);
    }
    WynikPolecenia Plan(const QStringList& argumenty) {
        return Uruchom(QStringLiteral("plan"), argumenty);
    }
    // The raw bytes, so that a test can tell whether a refused call touched the plan at all.
    QByteArray PlikPlanu() const {
        return CzytajPlik(dane.path() + QStringLiteral("/PlanPosilkow.json"));
    }

    QTemporaryDir dane;
};

} // namespace

TEST_F(PlanCli, DodajPokazIUsun) {
    // The number after "=" is the portions for this entry; the recipe itself is for 2. The reply
    // names the weekday and the recipe without its category.
    WynikPolecenia w = Plan({QStringLiteral("dodaj"), QStringLiteral("2026-12-23"),
                             QStringLiteral("kolacja"), QStringLiteral("Zupy/Krem=3")});
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    EXPECT_EQ(w.Wyjscie, T(u"środa 2026-12-23, kolacja: Krem (3 porcje)\n"));
    // Without portions: the recipe's own; a meal as the settings add it, in any case.
    w = Plan({QStringLiteral("dodaj"), QStringLiteral("2026-12-21"), QStringLiteral("Podwieczorek"),
              QStringLiteral("Ciasta/Placek")});
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    // One date, here a Monday, shows the whole week under a heading. The two entries were added in
    // reverse order, Wednesday before Monday, yet come out by date, and a day without entries gets
    // a dash.
    w = Plan({QStringLiteral("pokaz"), QStringLiteral("2026-12-21")});
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    EXPECT_EQ(w.Wyjscie, T(u"Tydzień 21–27 grudnia 2026\n"
                           u"Poniedziałek 21.12\n  podwieczorek: Placek (4 porcje)\n"
                           u"Wtorek 22.12\n  –\n"
                           u"Środa 23.12\n  kolacja: Krem (3 porcje)\n"
                           u"Czwartek 24.12\n  –\nPiątek 25.12\n  –\nSobota 26.12\n  –\n"
                           u"Niedziela 27.12\n  –\n"));
    // A week with nothing planned: exit 1.
    EXPECT_EQ(Plan({QStringLiteral("pokaz"), QStringLiteral("2027-01-04")}).Kod, 1);

    // Removal goes by date, meal and recipe key; the portions given when adding are not needed.
    // The same call again finds nothing, which is exit code 1 and not an error in the arguments.
    w = Plan({QStringLiteral("usun"), QStringLiteral("2026-12-23"), QStringLiteral("kolacja"),
              QStringLiteral("Zupy/Krem")});
    EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    EXPECT_EQ(Plan({QStringLiteral("usun"), QStringLiteral("2026-12-23"),
                    QStringLiteral("kolacja"), QStringLiteral("Zupy/Krem")})
                  .Kod,
              1);
    // Two dates show just those days, both ends included, without the week's heading. Wednesday is
    // empty now that its entry has been removed.
    w = Plan({QStringLiteral("pokaz"), QStringLiteral("2026-12-21"), QStringLiteral("2026-12-23")});
    EXPECT_EQ(w.Wyjscie, T(u"Poniedziałek 21.12\n  podwieczorek: Placek (4 porcje)\n"
                           u"Wtorek 22.12\n  –\nŚroda 23.12\n  –\n"));
}

TEST_F(PlanCli, BledyNazywajaPowodIPlikZostaje) {
    // One valid entry first, so that there is a plan file the refused calls could damage. The
    // check that it is not empty keeps the later comparison from matching nothing with nothing.
    ASSERT_EQ(Plan({QStringLiteral("dodaj"), QStringLiteral("2026-12-23"),
                    QStringLiteral("obiad"), QStringLiteral("Zupy/Krem")})
                  .Kod,
              0);
    const QByteArray przed = PlikPlanu();
    ASSERT_FALSE(przed.isEmpty());
    // Each case breaks one rule: a day that is not in the calendar, a meal missing from the
    // settings, an unknown recipe, zero portions, a date in another notation, a range that ends
    // before it starts, an export without its output file, and an unknown subcommand. The second
    // field is a part of the message that points to the cause.
    const struct {
        QStringList argumenty;
        const char16_t* blad;
    } przypadki[] = {
        {{QStringLiteral("dodaj"), QStringLiteral("2026-02-30"), QStringLiteral("obiad"),
          QStringLiteral("Zupy/Krem")},
         u"2026-02-30"},
        {{QStringLiteral("dodaj"), QStringLiteral("2026-12-23"), QStringLiteral("lunch"),
          QStringLiteral("Zupy/Krem")},
         u"nieznany posiłek: lunch"},
        {{QStringLiteral("dodaj"), QStringLiteral("2026-12-23"), QStringLiteral("obiad"),
          T(u"Zupy/Żurek")},
         u"nie ma takiego przepisu: Zupy/Żurek"},
        {{QStringLiteral("dodaj"), QStringLiteral("2026-12-23"), QStringLiteral("obiad"),
          QStringLiteral("Zupy/Krem=0")},
         u"Zupy/Krem=0"},
        {{QStringLiteral("usun"), QStringLiteral("23.12.2026"), QStringLiteral("obiad"),
          QStringLiteral("Zupy/Krem")},
         u"23.12.2026"},
        {{QStringLiteral("zakupy"), QStringLiteral("2026-12-27"), QStringLiteral("2026-12-21")},
         u"DO"},
        {{QStringLiteral("ics"), QStringLiteral("2026-12-21"), QStringLiteral("2026-12-27")},
         u"-o"},
        {{QStringLiteral("gotuj")}, u"gotuj"},
    };
    for (const auto& p : przypadki) {
        const WynikPolecenia w = Plan(p.argumenty);
        EXPECT_EQ(w.Kod, 2) << p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(w.Bledy.contains(T(p.blad))) << w.Bledy.toStdString();
        // Compared after every case, so the one that changed the plan is named in the failure.
        EXPECT_EQ(PlikPlanu(), przed) << p.argumenty.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(PlanCli, ZakupyJakPolecenieZakupyIKalendarz) {
    // Within 21–27 December this gives 1 + 3 = 4 portions of Krem and 8 of Placek. The entry on
    // the 28th lies just past the range: were it counted, Placek would have 12 portions and the
    // butter would be 600 g.
    for (const char16_t* wpis : {u"2026-12-21 obiad Zupy/Krem=1", u"2026-12-23 kolacja Zupy/Krem=3",
                                 u"2026-12-24 podwieczorek Ciasta/Placek=8",
                                 u"2026-12-28 obiad Ciasta/Placek"}) {
        // Splitting at spaces gives the date, the meal and the key with its portions, so the keys
        // used here must not contain a space.
        QStringList a = T(wpis).split(QLatin1Char(' '));
        a.prepend(QStringLiteral("dodaj"));
        ASSERT_EQ(Plan(a).Kod, 0) << a.join(QLatin1Char(' ')).toStdString();
    }
    for (const QStringList& opcje : {QStringList{}, QStringList{QStringLiteral("--dzialy")}}) {
        const WynikPolecenia zPlanu =
            Plan(QStringList{QStringLiteral("zakupy"), QStringLiteral("2026-12-21"),
                             QStringLiteral("2026-12-27")} +
                 opcje);
        // The same totals given by hand. Equal output shows that the plan adds up portions per
        // recipe and then makes the list as `zakupy` does, with and without `--dzialy`.
        const WynikPolecenia zakupy = Uruchom(
            QStringLiteral("zakupy"),
            QStringList{QStringLiteral("Zupy/Krem=4"), QStringLiteral("Ciasta/Placek=8")} + opcje);
        ASSERT_EQ(zPlanu.Kod, 0) << zPlanu.Bledy.toStdString();
        EXPECT_EQ(zPlanu.Wyjscie, zakupy.Wyjscie);
    }
    // The recipe has 200 g for 4 portions, so 8 portions need 400 g.
    EXPECT_TRUE(Plan({QStringLiteral("zakupy"), QStringLiteral("2026-12-21"),
                      QStringLiteral("2026-12-27")})
                    .Wyjscie.contains(T(u"- Masło: 400 g")));
    EXPECT_EQ(Plan({QStringLiteral("zakupy"), QStringLiteral("2027-01-04"),
                    QStringLiteral("2027-01-10")})
                  .Kod,
              1);

    const QString ics = dane.path() + QStringLiteral("/plan.ics");
    const WynikPolecenia w = Plan({QStringLiteral("ics"), QStringLiteral("2026-12-21"),
                                   QStringLiteral("2026-12-27"), QStringLiteral("-o"), ics});
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    // Read before the second export overwrites the file, as the UID check below needs the first
    // export's bytes.
    const QByteArray tresc = CzytajPlik(ics);
    // One event for each entry in the range; the one on the 28th is left out.
    EXPECT_EQ(tresc.count("BEGIN:VEVENT"), 3);
    // The start joins the entry's date, 24 December, with the 16:30 that the settings give for
    // this meal.
    EXPECT_TRUE(tresc.contains("DTSTART:20261224T163000\r\n"));
    EXPECT_TRUE(tresc.contains("SUMMARY:Placek\r\n"));
    // Exported again: the same events.
    ASSERT_EQ(Plan({QStringLiteral("ics"), QStringLiteral("2026-12-21"),
                    QStringLiteral("2026-12-27"), QStringLiteral("-o"), ics})
                  .Kod,
              0);
    // The lines are from the first export and the file now holds the second. A calendar program
    // tells events apart by UID, so a UID that changed would bring in duplicates on a repeated
    // import.
    for (const QByteArray& wiersz : tresc.split('\n')) {
        if (wiersz.startsWith("UID:")) {
            EXPECT_TRUE(CzytajPlik(ics).contains(wiersz));
        }
    }
}
