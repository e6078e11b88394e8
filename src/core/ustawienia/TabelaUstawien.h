#pragma once

#include "ustawienia/PolaUstawien.h"
#include "ustawienia/UstawieniaProgramu.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>
#include <tuple>

class TMagazynJson;
struct EkranyOkna;

// What a setting may need besides the file: a style is kept as its place in the settings
// dialog's list, and bounds that no screen shows are moved onto one.
struct KontekstPliku {
    const QStringList& Style;
    const EkranyOkna& Ekrany;
};

// How one setting is kept in the settings file; without functions it is not kept at all.
template <typename T> struct ZapisPola {
    std::function<void(const TMagazynJson&, T&, const KontekstPliku&)> Wczytaj;
    std::function<void(TMagazynJson&, const T&, const KontekstPliku&)> Zapisz;
};

// One field of UstawieniaProgramu: its name, its change flag and its place in the file.
template <typename T> struct PoleTabeli {
    const char* Nazwa;
    T UstawieniaProgramu::*Pole;
    PoleUstawien Flaga;
    ZapisPola<T> Plik;
};

// The ways settings are kept. A default is what a missing (or unreadable) member gives;
// without one the field keeps what it had, which at start-up is the window's designed state.
namespace zapis {
enum class Kiedy { Zawsze, GdyInnyNizDomyslny };
ZapisPola<int> Liczba(const char* klucz, std::optional<int> domyslna = {},
                      Kiedy kiedy = Kiedy::Zawsze);
// Read only when the member is there; an unreadable one gives the default.
ZapisPola<int> LiczbaGdyJest(const char* klucz, int domyslna);
ZapisPola<bool> Znacznik(const char* klucz, bool domyslna, Kiedy kiedy = Kiedy::Zawsze);
ZapisPola<QString> Tekst(const char* klucz, const QString& domyslny, Kiedy kiedy = Kiedy::Zawsze);
// A key below the recipe folder: "/" in the file on every system, written once there is one.
ZapisPola<QString> KluczPrzepisu(const char* klucz);
// A list kept as one text of lines; written once it has an item.
ZapisPola<QStringList> Wiersze(const char* klucz);
// "right", "bottom", "left" and "top" below the prefix, moved onto a visible screen.
ZapisPola<QRect> Granice(const char* prefiks);
// A window minimised at exit opens normally next time.
ZapisPola<int> StanOkna(const char* klucz);
// The search options as prefix + 1..4.
ZapisPola<std::array<bool, 4>> OpcjeSzukania(const char* prefiks);
// "fonts/" + name + "/": face, height, colour, character set, bold and italic.
ZapisPola<OpisCzcionki> Czcionka(const char* nazwa);
// The place of the style in the list; missing: the place of the named default style.
ZapisPola<QString> Styl(const char* klucz, const QString& domyslny);
// Kept as "default" flags: true when the scheme takes the system's colour.
ZapisPola<std::array<bool, 2>> WlasneKolory(const char* klucz1, const char* klucz2);
ZapisPola<std::array<TKolor, 2>> Kolory(const char* klucz1, TKolor domyslny1, const char* klucz2,
                                        TKolor domyslny2);
} // namespace zapis

// The styles a first start chooses, by name.
QString StylDrukuDomyslny();
QString StylPodgladuDomyslny();
// The style at that place of the list; a place outside it leaves the choice as it is.
void UstawStyl(QString& styl, const QStringList& style, int indeks);
// A colour is kept as the signed form of its 32 bits, so system colours are negative.
int KolorDoLiczby(TKolor kolor);
TKolor LiczbaDoKoloru(int liczba);
// One font below "fonts/" + name + "/"; only bold and italic of its style are kept.
void WczytajCzcionke(const TMagazynJson& magazyn, const QString& nazwa, OpisCzcionki& czcionka);
void ZapiszCzcionke(TMagazynJson& magazyn, const QString& nazwa, const OpisCzcionki& czcionka);

// Every setting, in the order a new file gets them. Comparing, the change flags and the
// file all come from here, so a field cannot be left out of one of them.
inline const auto& TabelaUstawien() {
    using U = UstawieniaProgramu;
    using P = PoleUstawien;
    using zapis::Kiedy;
    static const auto tabela = std::tuple{
        PoleTabeli<QRect>{"Granice", &U::Granice, P::PolozenieOkna,
                          zapis::Granice("frmMain/position")},
        PoleTabeli<int>{"StanOkna", &U::StanOkna, P::PolozenieOkna,
                        zapis::StanOkna("frmMain/position/state")},
        PoleTabeli<int>{"SzerokoscDrzewa", &U::SzerokoscDrzewa, P::RozmiaryPaneli,
                        zapis::Liczba("frmMain/widths/pnlLeft")},
        PoleTabeli<int>{"SzerokoscSkladu", &U::SzerokoscSkladu, P::RozmiaryPaneli,
                        zapis::Liczba("frmMain/widths/pnlSklad")},
        PoleTabeli<int>{"WysokoscObrazka", &U::WysokoscObrazka, P::RozmiaryPaneli,
                        zapis::Liczba("frmMain/heights/pnlPicture")},
        PoleTabeli<std::array<bool, 4>>{"OpcjeSzukania", &U::OpcjeSzukania, P::Szukanie,
                                        zapis::OpcjeSzukania("frmMain/chSearch")},
        PoleTabeli<QString>{"TekstSzukania", &U::TekstSzukania, P::Szukanie,
                            zapis::Tekst("frmMain/SearchText", QString())},
        PoleTabeli<bool>{"Czytanie", &U::Czytanie, P::Czytanie,
                         zapis::Znacznik("frmMain/Preview", false)},
        PoleTabeli<QString>{"OstatniPrzepis", &U::OstatniPrzepis, P::OstatniPrzepis,
                            zapis::KluczPrzepisu("frmMain/LastRecipe")},
        PoleTabeli<int>{"WysokoscElementuDrzewa", &U::WysokoscElementuDrzewa,
                        P::WysokoscElementuDrzewa,
                        zapis::LiczbaGdyJest("frmMain/tree/itemheight", 23)},
        PoleTabeli<OpisCzcionki>{"CzcionkaDrzewa", &U::CzcionkaDrzewa, P::CzcionkaDrzewa,
                                 zapis::Czcionka("font1")},
        PoleTabeli<OpisCzcionki>{"CzcionkaPrzepisu", &U::CzcionkaPrzepisu, P::CzcionkaPrzepisu,
                                 zapis::Czcionka("font2")},
        PoleTabeli<QString>{"StylDruku", &U::StylDruku, P::StylDruku,
                            zapis::Styl("cssStyles/style1", StylDrukuDomyslny())},
        PoleTabeli<QString>{"StylPodgladu", &U::StylPodgladu, P::StylPodgladu,
                            zapis::Styl("cssStyles/style2", StylPodgladuDomyslny())},
        PoleTabeli<std::array<bool, 2>>{
            "WlasnyKolor", &U::WlasnyKolor, P::Kolory,
            zapis::WlasneKolory("customize/colors/bg1/default",
                                "customize/colors/distinguish/default")},
        PoleTabeli<std::array<TKolor, 2>>{
            "Kolor", &U::Kolor, P::Kolory,
            zapis::Kolory("customize/colors/bg1/color", KolorRGB(clBtnFace),
                          "customize/colors/distinguish/color", KolorRGB(clHighlight))},
        PoleTabeli<bool>{"DodawajGwiazdke", &U::DodawajGwiazdke, P::DodawajGwiazdke,
                         zapis::Znacznik("import/add_asterisk", true)},
        PoleTabeli<QString>{"DzialySklepu", &U::DzialySklepu, P::Zakupy,
                            zapis::Tekst("shopping/aisles", DomyslneDzialySklepu())},
        PoleTabeli<bool>{"ZakupyWedlugDzialow", &U::ZakupyWedlugDzialow, P::Zakupy,
                         zapis::Znacznik("shopping/byAisle", false)},
        // Written once they differ from the start, so a file of defaults keeps its known form.
        PoleTabeli<bool>{"SprawdzajPisownie", &U::SprawdzajPisownie, P::Pisownia,
                         zapis::Znacznik("editor/spellCheck", true, Kiedy::GdyInnyNizDomyslny)},
        PoleTabeli<int>{"PowiekszenieCzytania", &U::PowiekszenieCzytania, P::PowiekszenieCzytania,
                        zapis::Liczba("frmMain/zoom", 100, Kiedy::GdyInnyNizDomyslny)},
        PoleTabeli<QString>{"FolderEksportu", &U::FolderEksportu, P::FolderyDialogow,
                            zapis::Tekst("folders/export", QString(), Kiedy::GdyInnyNizDomyslny)},
        PoleTabeli<QString>{"FolderZdjec", &U::FolderZdjec, P::FolderyDialogow,
                            zapis::Tekst("folders/pictures", QString(), Kiedy::GdyInnyNizDomyslny)},
        PoleTabeli<QString>{"PosilkiDnia", &U::PosilkiDnia, P::Posilki,
                            zapis::Tekst("plan/meals", DomyslnePosilkiDnia(),
                                         Kiedy::GdyInnyNizDomyslny)},
        PoleTabeli<QString>{"KluczSerwera", &U::KluczSerwera, P::KluczSerwera,
                            zapis::Tekst("server/key", QString(), Kiedy::GdyInnyNizDomyslny)},
        PoleTabeli<QStringList>{"OstatnieKsiazki", &U::OstatnieKsiazki, P::OstatnieKsiazki,
                                zapis::Wiersze("folders/recentBooks")},
        // Decided at every start from the folders, never kept.
        PoleTabeli<bool>{"TylkoOdczyt", &U::TylkoOdczyt, P::TylkoOdczyt, {}},
    };
    return tabela;
}

// Calls f with every entry of the table, in its order.
template <typename F> void DlaKazdegoPola(F&& f) {
    std::apply([&](const auto&... pole) { (f(pole), ...); }, TabelaUstawien());
}

// The flags of the fields in which two values differ.
PolaUstawien RozniceUstawien(const UstawieniaProgramu& a, const UstawieniaProgramu& b);
// Every flag the table uses.
PolaUstawien WszystkiePolaUstawien();

namespace szczegoly {
// Stands for a value of any type, only where nothing is evaluated.
struct DowolnaWartosc {
    template <typename T> operator T() const;
};
// The number of fields of an aggregate: the most values it can be brace-initialised with.
template <typename S, typename... A> consteval std::size_t LiczbaPol() {
    if constexpr (requires { S{A{}..., DowolnaWartosc{}}; })
        return LiczbaPol<S, A..., DowolnaWartosc>();
    else
        return sizeof...(A);
}
} // namespace szczegoly

// A field added to UstawieniaProgramu without its entry above stops the build here.
static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(TabelaUstawien())>> ==
                  szczegoly::LiczbaPol<UstawieniaProgramu>(),
              "every field of UstawieniaProgramu needs its entry in TabelaUstawien");
