/*
 * Checks how a fifteen-entry colour scheme is derived from two base colours and how a control's
 * registered role changes which entry it gets. Except for the last test, each builds its own
 * TZmieniaczKolorow, sets bases or registers controls, and reads the results back. The entries
 * stay zero until Przelicz runs, so tests that compare shades must call it first. Default bases
 * come from a system table shared by the process, which the fixture resets around each test.
 */
#include "wyglad/TZmieniaczKolorow.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <QObject>

#include <array>
#include <memory>

namespace {

class SchematKolorow : public ::testing::Test {
protected:
    // Resetting on entry too covers a table left changed by a test outside this fixture.
    void SetUp() override { PrzywrocDomyslneKolorySystemowe(); }
    void TearDown() override { PrzywrocDomyslneKolorySystemowe(); }
};

using Pietnascie = std::array<TKolor, 15>;

Pietnascie Kolory(const TZmieniaczKolorow& z) {
    Pietnascie wynik{};
    for (int i = 0; i < 15; ++i)
        wynik[static_cast<std::size_t>(i)] = z.Kolor(i);
    return wynik;
}

} // namespace

TEST_F(SchematKolorow, DomyslneBazyIKoloryPrzedPrzeliczeniem) {
    TZmieniaczKolorow z;
    EXPECT_EQ(z.KolorBazowy(0), 0xF0F0F0u); // button face of the default table
    // Red is the lowest byte: 0xD77800 is red 0, green 0x78 = 120, blue 0xD7 = 215.
    EXPECT_EQ(z.KolorBazowy(1), 0xD77800u); // highlight
    EXPECT_EQ(Kolory(z), Pietnascie{});
    z.UstawKolorBazowy(0, false, 0x123456);
    EXPECT_EQ(z.KolorBazowy(0), 0x123456u);
    z.UstawKolorBazowy(0, true, 0x123456); // the default flag wins over the colour
    EXPECT_EQ(z.KolorBazowy(0), 0xF0F0F0u);
}

TEST_F(SchematKolorow, PietnascieKolorowDlaJasnegoICzarnegoTla) {
    struct Przypadek {
        const char* nazwa;
        TKolor tlo;
        Pietnascie kolory;
    };
    const TKolor wyroznienie = KolorZeSkladowych(0, 120, 215);
    // The expected shades can be worked out by hand. Entries 6 and 8 are 70% and 50% of the
    // background, 168 and 120 from 240. Entry 13 is 80% background plus 20% highlight, so green on
    // the light one is 192 + 24 = 216. Entry 14 is 60% of the text colour plus 40% highlight, so
    // green on black is 153 + 48 = 201.
    const Przypadek przypadki[] = {
        {"jasne",
         KolorZeSkladowych(240, 240, 240),
         {KolorZeSkladowych(254, 254, 254), clCzarny, KolorZeSkladowych(240, 240, 240), clCzarny,
          KolorZeSkladowych(0, 96, 172), clBialy, KolorZeSkladowych(168, 168, 168), clCzarny,
          KolorZeSkladowych(120, 120, 120), KolorZeSkladowych(254, 254, 254), clCzarny, wyroznienie,
          clBialy, KolorZeSkladowych(192, 216, 235), KolorZeSkladowych(0, 48, 86)}},
        {"czarne",
         clCzarny,
         {clCzarny, clBialy, clCzarny, clBialy, KolorZeSkladowych(0, 96, 172), clBialy, clCzarny,
          clBialy, clCzarny, clCzarny, clBialy, wyroznienie, clBialy, KolorZeSkladowych(0, 24, 43),
          KolorZeSkladowych(153, 201, 239)}},
    };
    for (const Przypadek& p : przypadki) {
        TZmieniaczKolorow z;
        z.UstawKolorBazowy(0, false, p.tlo);
        z.UstawKolorBazowy(1, false, wyroznienie);
        z.Przelicz();
        const Pietnascie wynik = Kolory(z);
        for (std::size_t i = 0; i < 15; ++i)
            EXPECT_EQ(wynik[i], p.kolory[i]) << p.nazwa << " K" << i << std::hex << " " << wynik[i];
    }
}

TEST_F(SchematKolorow, KolorDlaWedlugRoli) {
    TZmieniaczKolorow z;
    // Without this call all entries would be zero and the comparisons below would pass whichever
    // index was chosen.
    z.Przelicz();
    QObject r1, r2, r3, r4, bez;
    z.Zarejestruj(&r1, 1);
    z.Zarejestruj(&r2, 2);
    z.Zarejestruj(&r3, 3);
    z.Zarejestruj(&r4, 4);
    struct Przypadek {
        const QObject* kontrolka;
        int indeks;
        int oczekiwanyIndeks;
    };
    // Role decides only what indexes 2 and 3 turn into: 4 and 5 for roles 1 and 2, 6 and 7 for
    // role 3, 0 and 1 for role 4. Other indexes, an unregistered control and a null pointer keep
    // the index asked for.
    const Przypadek przypadki[] = {
        {&r1, 2, 4}, {&r1, 3, 5}, {&r2, 2, 4}, {&r2, 3, 5},     {&r3, 2, 6},
        {&r3, 3, 7}, {&r4, 2, 0}, {&r4, 3, 1}, {&bez, 2, 2},    {&bez, 3, 3},
        {&r3, 9, 9}, {&r4, 0, 0}, {&r1, 8, 8}, {nullptr, 3, 3},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(z.KolorDla(p.kontrolka, p.indeks), z.Kolor(p.oczekiwanyIndeks))
            << p.indeks << " -> " << p.oczekiwanyIndeks;
    // the cases above must tell the shades apart
    EXPECT_NE(z.Kolor(4), z.Kolor(2));
    EXPECT_NE(z.Kolor(6), z.Kolor(2));
    EXPECT_NE(z.Kolor(0), z.Kolor(2));
}

TEST_F(SchematKolorow, PierwszaRejestracjaWygrywa) {
    TZmieniaczKolorow z;
    QObject panel;
    z.Zarejestruj(&panel, 3);
    z.Zarejestruj(&panel, 4);
    // Both registrations are stored, hence two entries for one control; the lookup takes the first
    // match, so the role stays 3.
    EXPECT_EQ(z.Wyroznione.size(), 2);
    EXPECT_EQ(z.RolaKontrolki(&panel), 3);

    // a destroyed control no longer matches, so a new one at the same address starts clean
    auto znikajacy = std::make_unique<QObject>();
    z.Zarejestruj(znikajacy.get(), 4);
    EXPECT_EQ(z.RolaKontrolki(znikajacy.get()), 4);
    znikajacy.reset();
    EXPECT_TRUE(z.Wyroznione.back().Obiekt.isNull());
    QObject nowy;
    EXPECT_EQ(z.RolaKontrolki(&nowy), 0);
}

TEST_F(SchematKolorow, ZlyIdKoloru) {
    TZmieniaczKolorow z;
    // Base ids are 0 and 1 and scheme entries 0 to 14, so each pair of bad ids lies just outside
    // its range. ADD_FAILURE is reached only when the call returns without throwing.
    for (int indeks : {-1, 2})
        try {
            z.UstawKolorBazowy(indeks, false, 0);
            ADD_FAILURE() << indeks;
        } catch (const std::out_of_range& b) {
            EXPECT_EQ(QString::fromUtf8(b.what()), QStringLiteral("Zły ID koloru"));
        }
    for (int indeks : {-1, 15})
        try {
            z.UstawKolor(indeks, 0);
            ADD_FAILURE() << indeks;
        } catch (const std::out_of_range& b) {
            EXPECT_EQ(QString::fromUtf8(b.what()), QStringLiteral("Zły ID koloru"));
        }
    EXPECT_THROW(z.Kolor(15), std::out_of_range);
    EXPECT_THROW(z.KolorBazowy(2), std::out_of_range);
    z.UstawKolor(14, 0x010203);
    EXPECT_EQ(z.Kolor(14), 0x010203u);
}

TEST_F(SchematKolorow, JedenZmieniaczProgramu) {
    EXPECT_EQ(&ZmieniaczKolorow(), &ZmieniaczKolorow());
}
