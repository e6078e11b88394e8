/*
 * Exercises a meal plan from its JSON form up to the store that keeps it in step with a file other
 * devices also change. PlanPosilkow holds the entries and reads or writes them; MagazynPlanu owns
 * an opened plan, saves each change the tests make and merges what it finds on disk; ScalPlany
 * does that merge entry by entry from a common base. Entries are matched by id, so tests note the
 * ids before changing anything. The last test covers week dates and the list of the day's meals.
 */
#include "plan/MagazynPlanu.h"
#include "plan/PlanPosilkow.h"
#include "plan/PosilkiDnia.h"
#include "plan/ScalaniePlanu.h"
#include "plan/TydzienPlanu.h"
#include "ustawienia/Ksiazka.h"

#include "PlikiTestowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// Keys in memory use the system's separators while the tests write '/', so expected keys go
// through here too.
QString K(const char16_t* t) {
    return QDir::toNativeSeparators(T(t));
}

QDate D(const char* t) {
    return QDate::fromString(QString::fromLatin1(t), Qt::ISODate);
}

// The id is left unset, so tests read it back from the plan after Dodaj.
WpisPlanu Wpis(const char* data, const char16_t* posilek, const char16_t* klucz, double porcje) {
    WpisPlanu w;
    w.Data = D(data);
    w.Posilek = T(posilek);
    w.Klucz = K(klucz);
    w.Porcje = porcje;
    return w;
}

// A cookbook in a temporary folder.
struct KsiazkaTestowa {
    // Must stay declared before K, which is initialised from its path; members are built in the
    // order of declaration. The folder is deleted with the struct.
    QTemporaryDir Katalog;
    Ksiazka K = Ksiazka::ZFolderu(Katalog.path());
    KsiazkaTestowa() { QDir().mkpath(K.przepisy); }
};

} // namespace

TEST(PlanPosilkow, ZapisIOdczytZachowujaWpisyINieznanePola) {
    // A newer version's members, in the file and in an entry, and an entry this version
    // cannot read, all survive a round trip.
    const QByteArray plik = QString::fromUtf16(uR"({
      "wersja": 1, "motyw": {"kolor": "zielony"},
      "wpisy": [
        {"id": "a1", "data": "2026-12-23", "posilek": "kolacja", "klucz": "Zupy/Rosół",
         "porcje": 4, "uwaga": "z makaronem", "gosc": "Ala"},
        {"id": "a2", "data": "2026-13-45", "posilek": "obiad", "klucz": "Zupy/Barszcz",
         "porcje": 2},
        {"data": "2026-12-24", "posilek": "obiad", "klucz": "Ryby/Karp", "porcje": 6}
      ]})").toUtf8();
    const std::optional<PlanPosilkow> plan = PlanPosilkow::ZJson(plik);
    ASSERT_TRUE(plan);
    // Three entries in the file but two in the plan: month 13 makes the date of "a2" invalid, and
    // that entry is only carried along.
    ASSERT_EQ(plan->Wpisy().size(), 2U);
    const WpisPlanu& rosol = plan->Wpisy()[0];
    EXPECT_EQ(rosol.Id, QStringLiteral("a1"));
    EXPECT_EQ(rosol.Data, D("2026-12-23"));
    EXPECT_EQ(rosol.Klucz, K(u"Zupy/Rosół"));
    EXPECT_EQ(rosol.Porcje, 4);
    EXPECT_EQ(rosol.Uwaga, T(u"z makaronem"));
    // An entry without an id gets one, the same at every reading.
    const QString idKarpia = plan->Wpisy()[1].Id;
    EXPECT_FALSE(idKarpia.isEmpty());
    // The made-up id cannot be random: two devices reading the same file would give the entry
    // different ids and a merge would take it for two entries.
    EXPECT_EQ(PlanPosilkow::ZJson(plik)->Wpisy()[1].Id, idKarpia);

    const std::optional<PlanPosilkow> znowu = PlanPosilkow::ZJson(plan->DoJson());
    ASSERT_TRUE(znowu);
    EXPECT_EQ(*znowu, *plan);
    const auto json = nlohmann::json::parse(plan->DoJson().toStdString());
    EXPECT_EQ(json["motyw"]["kolor"], "zielony");
    EXPECT_EQ(json["wpisy"][0]["gosc"], "Ala");
    // The file keeps '/' whatever the system, so a plan written on Windows can be read on Linux.
    EXPECT_EQ(json["wpisy"][0]["klucz"], T(u"Zupy/Rosół").toStdString());
    // The unreadable entry goes back as it was.
    bool jestNieczytelny = false;
    for (const auto& w : json["wpisy"])
        jestNieczytelny = jestNieczytelny || w["data"] == "2026-13-45";
    EXPECT_TRUE(jestNieczytelny);

    // Four ways to be unreadable: empty, an array instead of an object, entries that are no array,
    // and broken syntax. Each gives no plan at all rather than an empty one, which a later save
    // would write over the file.
    for (const char* zly : {"", "[]", "{\"wpisy\": 5}", "{nie json"})
        EXPECT_FALSE(PlanPosilkow::ZJson(QByteArray(zly))) << zly;
}

TEST(PlanPosilkow, UszkodzonyPlikOdlozony) {
    KsiazkaTestowa k;
    const QString plik = PlanPosilkow::Plik(k.K);
    ASSERT_TRUE(ZapiszPlik(plik, "{\"wpisy\": [ {\"id\": "));
    PlanPosilkow plan;
    // The plan starts with an entry, so finding it empty below shows that Wczytaj replaces what it
    // was given and does not add to it.
    plan.Dodaj(Wpis("2026-12-21", u"obiad", u"Zupy/Rosół", 4));
    const Wynik w = PlanPosilkow::Wczytaj(plik, plan);
    // Reading succeeds and still carries one message: the program can go on with an empty plan
    // while the user learns where the damaged file went.
    EXPECT_TRUE(w.Udany());
    ASSERT_EQ(w.Bledy().size(), 1);
    EXPECT_TRUE(w.Blad().Tekst().contains(QStringLiteral(".uszkodzony")));
    EXPECT_TRUE(plan.Pusty());
    // The file is moved and not copied, so its name is free for the next save, and the bytes stay
    // unchanged under the new name.
    EXPECT_FALSE(QFileInfo::exists(plik));
    EXPECT_EQ(CzytajPlik(plik + QStringLiteral(".uszkodzony")), QByteArray("{\"wpisy\": [ {\"id\": "));
    // A missing file is just an empty plan.
    EXPECT_TRUE(PlanPosilkow::Wczytaj(plik, plan).Bledy().isEmpty());
}

TEST(PlanPosilkow, PrzemianowanePrzeniesioneIUsunietePrzepisy) {
    KsiazkaTestowa k;
    MagazynPlanu magazyn;
    magazyn.Otworz(k.K);
    ASSERT_TRUE(magazyn.Dodaj(Wpis("2026-12-21", u"obiad", u"Zupy/Rosół", 4)));
    ASSERT_TRUE(magazyn.Dodaj(Wpis("2026-12-22", u"obiad", u"Zupy/Kremy/Dyniowa", 2)));
    ASSERT_TRUE(magazyn.Dodaj(Wpis("2026-12-23", u"kolacja", u"Zupy2/Rosół", 2)));
    // A recipe renamed, then a category moved: entries below follow, a look-alike does not.
    magazyn.ZmienSciezke(K(u"Zupy/Rosół"), K(u"Zupy/Rosół babci"));
    // Builds on the rename above: "Zupy/Rosół" is by now "Zupy/Rosół babci" and becomes
    // "Obiady/Zupy/Rosół babci". The match is on whole path parts, so "Zupy2" is not taken for
    // something under "Zupy".
    magazyn.ZmienSciezke(K(u"Zupy"), K(u"Obiady/Zupy"));
    // Read from disk into a separate plan, which shows that the path changes were saved and not
    // only made in memory.
    PlanPosilkow zDysku;
    ASSERT_TRUE(PlanPosilkow::Wczytaj(magazyn.Plik(), zDysku));
    ASSERT_EQ(zDysku.Wpisy().size(), 3U);
    EXPECT_EQ(zDysku.Wpisy()[0].Klucz, K(u"Obiady/Zupy/Rosół babci"));
    EXPECT_EQ(zDysku.Wpisy()[1].Klucz, K(u"Obiady/Zupy/Kremy/Dyniowa"));
    EXPECT_EQ(zDysku.Wpisy()[2].Klucz, K(u"Zupy2/Rosół"));
    // A recipe deleted: its entry stays (the window and the calendar mark it).
    EXPECT_EQ(zDysku.PozycjeZakupow(D("2026-12-21"), D("2026-12-27")).size(), 3U);
}

TEST(PlanPosilkow, ZmianaZInnegoUrzadzeniaScalonaPoWpisach) {
    KsiazkaTestowa k;
    MagazynPlanu magazyn;
    magazyn.Otworz(k.K);
    ASSERT_TRUE(magazyn.Dodaj(Wpis("2026-12-21", u"obiad", u"Zupy/Rosół", 4)));
    ASSERT_TRUE(magazyn.Dodaj(Wpis("2026-12-22", u"obiad", u"Zupy/Barszcz", 2)));
    ASSERT_TRUE(magazyn.Dodaj(Wpis("2026-12-23", u"obiad", u"Ryby/Karp", 6)));
    // Ids are noted now because positions shift once entries are removed.
    const QString rosol = magazyn.Plan().Wpisy()[0].Id;
    const QString barszcz = magazyn.Plan().Wpisy()[1].Id;
    const QString karp = magazyn.Plan().Wpisy()[2].Id;

    // The other device: Rosół for 8, Karp removed, a new entry.
    PlanPosilkow ich = magazyn.Plan();
    // A copy of the plan keeps the ids, which lets the merge see this as a change of the same
    // entry and not as a new one.
    ich.UstawPorcje(rosol, 8);
    ich.Usun(karp);
    ich.Dodaj(Wpis("2026-12-24", u"kolacja", u"Ryby/Śledź", 3));
    // Written straight to the file, past the store, whose own plan still has Rosół for 4 and Karp
    // in it.
    ASSERT_TRUE(ich.Zapisz(magazyn.Plik()));

    // Meanwhile here, before the watcher has told: Barszcz for 5 and a new entry.
    ASSERT_TRUE(magazyn.UstawPorcje(barszcz, 5));
    ASSERT_TRUE(magazyn.Dodaj(Wpis("2026-12-25", u"obiad", u"Mięsa/Pieczeń", 4)));

    PlanPosilkow naDysku;
    ASSERT_TRUE(PlanPosilkow::Wczytaj(magazyn.Plik(), naDysku));
    EXPECT_EQ(naDysku, magazyn.Plan());
    // Three at first, less Karp, plus one new entry from each side: 3 - 1 + 2 = 4.
    ASSERT_EQ(naDysku.Wpisy().size(), 4U);
    EXPECT_EQ(naDysku.Znajdz(rosol)->Porcje, 8);
    EXPECT_EQ(naDysku.Znajdz(barszcz)->Porcje, 5);
    EXPECT_FALSE(naDysku.Znajdz(karp));
    QStringList klucze;
    for (const WpisPlanu& w : naDysku.Wpisy())
        klucze << QDir::fromNativeSeparators(w.Klucz);
    EXPECT_TRUE(klucze.contains(T(u"Ryby/Śledź")));
    EXPECT_TRUE(klucze.contains(T(u"Mięsa/Pieczeń")));

    // A change seen by the watcher reloads the plan and tells so.
    PlanPosilkow jeszcze = naDysku;
    jeszcze.Usun(rosol);
    ASSERT_TRUE(jeszcze.Zapisz(magazyn.Plik()));
    int zmian = 0;
    // A connection without a receiver object calls the lambda at once, within the emitting call,
    // so the counter can be read right after Sprawdz.
    QObject::connect(&magazyn, &MagazynPlanu::Zmieniono, [&] { ++zmian; });
    EXPECT_TRUE(magazyn.Sprawdz());
    EXPECT_EQ(zmian, 1);
    EXPECT_FALSE(magazyn.Plan().Znajdz(rosol));
    EXPECT_EQ(magazyn.Plan().Wpisy().size(), 3U);
}

TEST(PlanPosilkow, ScalanieGdyObieStronyZmienilyToSamo) {
    PlanPosilkow baza;
    baza.Dodaj(Wpis("2026-12-21", u"obiad", u"Zupy/Rosół", 4));
    baza.Dodaj(Wpis("2026-12-22", u"obiad", u"Zupy/Barszcz", 2));
    const QString a = baza.Wpisy()[0].Id;
    const QString b = baza.Wpisy()[1].Id;
    // One merge case: Nasz and Ich each change their own copy of the base, and PorcjeA is what
    // entry a must have afterwards.
    struct Przypadek {
        const char* Opis;
        std::function<void(PlanPosilkow&)> Nasz;
        std::function<void(PlanPosilkow&)> Ich;
        double PorcjeA; // -1: the entry is gone
    };
    // The lambdas hold a and b by reference, so both strings have to outlive this table.
    const Przypadek przypadki[] = {
        {"obie zmieniły: zostaje nasza", [&](PlanPosilkow& p) { p.UstawPorcje(a, 6); },
         [&](PlanPosilkow& p) { p.UstawPorcje(a, 9); }, 6},
        {"my usunęli, oni zmienili: zostaje zmieniony", [&](PlanPosilkow& p) { p.Usun(a); },
         [&](PlanPosilkow& p) { p.UstawPorcje(a, 9); }, 9},
        {"oni usunęli, my zmienili: zostaje zmieniony",
         [&](PlanPosilkow& p) { p.UstawPorcje(a, 6); }, [&](PlanPosilkow& p) { p.Usun(a); }, 6},
        {"oni usunęli, my nie ruszali: usunięty", [&](PlanPosilkow&) {},
         [&](PlanPosilkow& p) { p.Usun(a); }, -1},
        {"oni przenieśli, my zmienili inny wpis",
         [&](PlanPosilkow& p) { p.UstawPorcje(b, 3); },
         [&](PlanPosilkow& p) { p.Przenies(a, D("2026-12-26"), T(u"kolacja")); }, 4},
    };
    for (const Przypadek& p : przypadki) {
        // Fresh copies for each case, so no change leaks into the next and the ids still match
        // those of the base.
        PlanPosilkow nasz = baza;
        PlanPosilkow ich = baza;
        p.Nasz(nasz);
        p.Ich(ich);
        const PlanPosilkow wynik = ScalPlany(baza, nasz, ich);
        const WpisPlanu* w = wynik.Znajdz(a);
        // The only case where a removal wins, because our side left the entry alone. Against a
        // change on the other side the changed entry is kept, so nobody's edit is lost.
        if (p.PorcjeA < 0) {
            EXPECT_FALSE(w) << p.Opis;
            continue;
        }
        ASSERT_TRUE(w) << p.Opis;
        EXPECT_EQ(w->Porcje, p.PorcjeA) << p.Opis;
        EXPECT_TRUE(wynik.Znajdz(b)) << p.Opis;
    }
    // Their move and our change of another entry both hold.
    PlanPosilkow nasz = baza;
    PlanPosilkow ich = baza;
    nasz.UstawPorcje(b, 3);
    ich.Przenies(a, D("2026-12-26"), T(u"kolacja"));
    // A move changes the date and the meal but not the portions, so the table above could not show
    // it; here the date itself is checked.
    const PlanPosilkow wynik = ScalPlany(baza, nasz, ich);
    EXPECT_EQ(wynik.Znajdz(a)->Data, D("2026-12-26"));
    EXPECT_EQ(wynik.Znajdz(b)->Porcje, 3);
}

TEST(PlanPosilkow, UszkodzonaKopiaZInnegoUrzadzeniaNieKasujePlanu) {
    KsiazkaTestowa k;
    MagazynPlanu magazyn;
    magazyn.Otworz(k.K);
    ASSERT_TRUE(magazyn.Dodaj(Wpis("2026-12-21", u"obiad", u"Zupy/Rosół", 4)));
    ASSERT_TRUE(ZapiszPlik(magazyn.Plik(), "{\"wpisy\": [ ucięte"));
    // The damage is reported, but the plan in memory stays. Taking the broken file for an empty
    // plan would wipe the entries on this device as well.
    const Wynik w = magazyn.Sprawdz();
    ASSERT_FALSE(w.Bledy().isEmpty());
    EXPECT_EQ(magazyn.Plan().Wpisy().size(), 1U);
    PlanPosilkow naDysku;
    // The file reads again with the one entry, so Sprawdz has written the good plan back after
    // setting the damaged copy aside.
    ASSERT_TRUE(PlanPosilkow::Wczytaj(magazyn.Plik(), naDysku));
    EXPECT_EQ(naDysku.Wpisy().size(), 1U);
    EXPECT_TRUE(QFileInfo::exists(magazyn.Plik() + QStringLiteral(".uszkodzony")));
}

TEST(PlanPosilkow, PorcjePozaZakresemOdrzucone) {
    PlanPosilkow plan;
    // NaN compares false with any number, so a check written as "too small or too large" would let
    // it through; the condition has to ask whether the value is in range.
    for (double zle : {0.0, -1.0, 10001.0, std::nan("")})
        EXPECT_FALSE(plan.Dodaj(Wpis("2026-12-21", u"obiad", u"Zupy/Rosół", zle))) << zle;
    EXPECT_TRUE(plan.Pusty());
    ASSERT_TRUE(plan.Dodaj(Wpis("2026-12-21", u"obiad", u"Zupy/Rosół", 4)));
    // A refused change leaves the entry as it was: still 4 portions.
    EXPECT_FALSE(plan.UstawPorcje(plan.Wpisy()[0].Id, 0));
    EXPECT_EQ(plan.Wpisy()[0].Porcje, 4);
}

TEST(TydzienPlanu, DniDatyIPosilki) {
    using namespace TydzienPlanu;
    // Weeks start on Monday: Wednesday the 23rd and Sunday the 27th both give the 21st, and the
    // 21st gives itself.
    EXPECT_EQ(PoczatekTygodnia(D("2026-12-23")), D("2026-12-21"));
    EXPECT_EQ(PoczatekTygodnia(D("2026-12-27")), D("2026-12-21"));
    EXPECT_EQ(PoczatekTygodnia(D("2026-12-21")), D("2026-12-21"));
    EXPECT_EQ(NazwaDnia(D("2026-12-23")), T(u"środa"));
    EXPECT_EQ(NaglowekDnia(D("2026-12-27")), T(u"Niedziela 27.12"));
    // Month and year are written out at both ends when the week crosses them; within one month
    // they appear once, after the range.
    EXPECT_EQ(OpisTygodnia(D("2026-12-28")), T(u"28 grudnia 2026 – 3 stycznia 2027"));
    EXPECT_EQ(OpisTygodnia(D("2026-12-21")), T(u"21–27 grudnia 2026"));
    // 2028 is a leap year and 2027 is not. The other refused texts are real dates in the wrong
    // form: unpadded, in Polish order, or with something after the day.
    EXPECT_TRUE(CzytajDate(QStringLiteral("2028-02-29")));
    for (const char* zla : {"2027-02-29", "2026-1-5", "23.12.2026", "2026-12-23x", ""})
        EXPECT_FALSE(CzytajDate(QString::fromLatin1(zla))) << zla;

    const std::vector<PosilekDnia> posilki =
        CzytajPosilki(T(u"śniadanie 7:30\n\ndrugie śniadanie 10:00\npodwieczorek\nObiad 14:15\n"
                        u"obiad 15:00\nkolacja 25:00"));
    // Six lines have text, and "obiad 15:00" repeats "Obiad" in another case, so five remain and
    // the first one keeps its 14:15.
    ASSERT_EQ(posilki.size(), 5U);
    EXPECT_EQ(posilki[1], (PosilekDnia{T(u"drugie śniadanie"), QTime(10, 0)}));
    // A meal without a time gets 12:00, the same hour the calendar uses for a meal it does not
    // know.
    EXPECT_EQ(posilki[2], (PosilekDnia{T(u"podwieczorek"), QTime(12, 0)}));
    EXPECT_EQ(posilki[3], (PosilekDnia{T(u"Obiad"), QTime(14, 15)}));
    // No valid time: the line is all name.
    EXPECT_EQ(posilki[4].Nazwa, T(u"kolacja 25:00"));
    EXPECT_EQ(IndeksPosilku(posilki, T(u"OBIAD")), 3);
    // The round trip has to hold for "kolacja 25:00" too, whose name looks as if it ended in a
    // time.
    EXPECT_EQ(CzytajPosilki(ZapiszPosilki(posilki)), posilki);
    // An empty text gives three meals instead of none, so the day is never left without a meal to
    // plan.
    EXPECT_EQ(CzytajPosilki(QString()).size(), 3U);
}
