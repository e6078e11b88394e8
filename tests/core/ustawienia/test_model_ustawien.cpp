#include "ustawienia/ModelUstawien.h"
#include "wyglad/TFontTextOut.h"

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
