#include "ustawienia/ModelUstawien.h"
#include "ustawienia/TabelaUstawien.h"
#include "wyglad/TFontTextOut.h"

#include "UstawieniaTestowe.h"

#include <gtest/gtest.h>

#include <QList>

#include <functional>

namespace {

using P = ModelUstawien::Pole;

struct Nasluch {
    explicit Nasluch(ModelUstawien& model) {
        QObject::connect(&model, &ModelUstawien::Zmieniono,
                         [this](ModelUstawien::Pola co) { Sygnaly.append(co); });
    }
    QList<ModelUstawien::Pola> Sygnaly;
};

} // namespace

// Every field of the value reaches the model's signal under its own name, and only there.
TEST(ModelUstawien, JedenSygnalZDokladnieZmienionymiPolami) {
    const struct {
        const char* opis;
        std::function<void(UstawieniaProgramu&)> zmiana;
        ModelUstawien::Pola co;
    } przypadki[] = {
        {"styl druku", [](auto& u) { u.StylDruku = QStringLiteral("Inny"); }, P::StylDruku},
        {"styl podglądu", [](auto& u) { u.StylPodgladu = QStringLiteral("Inny"); },
         P::StylPodgladu},
        {"gwiazdki", [](auto& u) { u.DodawajGwiazdke = false; }, P::DodawajGwiazdke},
        {"tylko odczyt", [](auto& u) { u.TylkoOdczyt = true; }, P::TylkoOdczyt},
        {"wysokość", [](auto& u) { u.WysokoscElementuDrzewa = 40; }, P::WysokoscElementuDrzewa},
        {"czcionka drzewa", [](auto& u) { u.CzcionkaDrzewa.Styl = fsBold; }, P::CzcionkaDrzewa},
        {"kolor czcionki przepisu", [](auto& u) { u.CzcionkaPrzepisu.Kolor = 0x123456; },
         P::CzcionkaPrzepisu},
        {"własny kolor", [](auto& u) { u.WlasnyKolor[1] = true; }, P::Kolory},
        {"kolor", [](auto& u) { u.Kolor[0] = 0x00102030; }, P::Kolory},
        {"granice", [](auto& u) { u.Granice = QRect(1, 2, 3, 4); }, P::PolozenieOkna},
        {"stan okna", [](auto& u) { u.StanOkna = UstawieniaProgramu::Zmaksymalizowany; },
         P::PolozenieOkna},
        {"obrazek", [](auto& u) { u.WysokoscObrazka = 99; }, P::RozmiaryPaneli},
        {"opcja szukania", [](auto& u) { u.OpcjeSzukania[3] = true; }, P::Szukanie},
        {"tekst szukania", [](auto& u) { u.TekstSzukania = QStringLiteral("żur"); }, P::Szukanie},
        {"czytanie", [](auto& u) { u.Czytanie = true; }, P::Czytanie},
        {"działy sklepu", [](auto& u) { u.DzialySklepu = QStringLiteral("Chleb: chleb"); },
         P::Zakupy},
        {"porządek zakupów", [](auto& u) { u.ZakupyWedlugDzialow = true; }, P::Zakupy},
        {"pisownia", [](auto& u) { u.SprawdzajPisownie = false; }, P::Pisownia},
        {"dwa naraz",
         [](auto& u) {
             u.StylPodgladu = QStringLiteral("Inny");
             u.CzcionkaDrzewa.Nazwa = QStringLiteral("Arial");
         },
         P::StylPodgladu | P::CzcionkaDrzewa},
    };
    for (const auto& p : przypadki) {
        ModelUstawien model;
        Nasluch nasluch(model);
        UstawieniaProgramu nowe = model.Wartosc();
        p.zmiana(nowe);
        ASSERT_FALSE(nowe == model.Wartosc()) << p.opis;
        model.Ustaw(nowe);
        ASSERT_EQ(nasluch.Sygnaly.size(), 1) << p.opis;
        EXPECT_EQ(nasluch.Sygnaly[0], p.co) << p.opis;
        EXPECT_EQ(model.Wartosc(), nowe) << p.opis;

        // The same value again changes nothing and says nothing.
        model.Ustaw(nowe);
        EXPECT_EQ(nasluch.Sygnaly.size(), 1) << p.opis;
    }
}

// The start-up load names every field, even when nothing differs from the designed value.
TEST(ModelUstawien, WczytaneNazywajaWszystkiePola) {
    ModelUstawien model;
    Nasluch nasluch(model);
    model.UstawWszystko(model.Wartosc());
    ASSERT_EQ(nasluch.Sygnaly.size(), 1);
    for (const P pole : {P::StylDruku, P::CzcionkaPrzepisu, P::Kolory, P::PolozenieOkna,
                         P::RozmiaryPaneli, P::Szukanie, P::Czytanie, P::TylkoOdczyt, P::Zakupy,
                         P::Pisownia})
        EXPECT_TRUE(nasluch.Sygnaly[0].testFlag(pole));
}

// Each field changed alone reaches the signal under the flag the table gives it, and that
// flag names no other kind of change: a field without a flag of its own would be lost.
TEST(ModelUstawien, KazdePoleZmienioneSamoMaSwojaFlage) {
    QList<ModelUstawien::Pola> flagi;
    DlaKazdegoPola([&](const auto& pole) {
        SCOPED_TRACE(pole.Nazwa);
        ModelUstawien model;
        model.UstawWszystko(UstawieniaZaprojektowane());
        Nasluch nasluch(model);
        UstawieniaProgramu nowe = model.Wartosc();
        nowe.*pole.Pole = InnaWartosc(nowe.*pole.Pole);
        model.Ustaw(nowe);
        ASSERT_EQ(nasluch.Sygnaly.size(), 1);
        EXPECT_EQ(nasluch.Sygnaly[0], ModelUstawien::Pola(pole.Flaga));
        EXPECT_EQ(model.Wartosc(), nowe);
        // One flag, one bit.
        EXPECT_EQ(qPopulationCount(uint(nasluch.Sygnaly[0].toInt())), 1u);
        flagi.append(pole.Flaga);
    });
    ASSERT_FALSE(flagi.isEmpty());

    // The start-up load names every flag that some field carries.
    ModelUstawien model;
    Nasluch nasluch(model);
    model.UstawWszystko(model.Wartosc());
    ASSERT_EQ(nasluch.Sygnaly.size(), 1);
    for (const ModelUstawien::Pola f : flagi)
        EXPECT_TRUE(nasluch.Sygnaly[0] & f);
}

// The recipe shown at close is a change of its own: the window hands it over at the close.
TEST(ModelUstawien, OstatniPrzepisSamZmieniony) {
    ModelUstawien model;
    Nasluch nasluch(model);
    UstawieniaProgramu nowe = model.Wartosc();
    nowe.OstatniPrzepis = QStringLiteral("Zupy/Barszcz");
    model.Ustaw(nowe);
    ASSERT_EQ(nasluch.Sygnaly.size(), 1);
    EXPECT_EQ(nasluch.Sygnaly[0], ModelUstawien::Pola(ModelUstawien::Pole::OstatniPrzepis));
    EXPECT_EQ(model.Wartosc().OstatniPrzepis, QStringLiteral("Zupy/Barszcz"));
}

namespace {
struct TrzyPola {
    QString a;
    std::array<bool, 4> b{};
    OpisCzcionki c;
};
struct ZagniezdzonePole {
    TrzyPola t;
    int n = 0;
};
} // namespace

// The count that keeps the table whole counts the fields, arrays and nested values as one.
TEST(ModelUstawien, LiczbaPolStruktury) {
    static_assert(szczegoly::LiczbaPol<TrzyPola>() == 3);
    static_assert(szczegoly::LiczbaPol<ZagniezdzonePole>() == 2);
    EXPECT_EQ(std::tuple_size_v<std::remove_cvref_t<decltype(TabelaUstawien())>>,
              szczegoly::LiczbaPol<UstawieniaProgramu>());
}
