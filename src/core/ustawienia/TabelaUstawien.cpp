/*
 * Supplies the building blocks of the settings table: each function in zapis returns a pair of
 * functions, one reading a field from the store and one writing it back. The pairs are created
 * once with the table and called later, so they capture their keys and defaults by value and
 * receive the style list and screens through the context. Below them stand the conversions for
 * styles, colours and fonts that the pairs rely on. The last two functions walk the table to
 * compare two sets of settings or to gather the flags.
 */
#include "ustawienia/TabelaUstawien.h"

#include "ustawienia/EkranyOkna.h"
#include "ustawienia/ListaStylow.h"
#include "ustawienia/MagazynJson.h"
#include "wyglad/TFontTextOut.h"

#include <QDir>

namespace zapis {

namespace {

QString K(const char* klucz) {
    return QString::fromLatin1(klucz);
}

} // namespace

// Without a default, a missing member leaves v as it is. Writing then happens whatever kiedy says,
// because a number compared with an empty optional counts as different. The lambdas keep the
// pointer klucz, not a copy of its text, so the key must outlive them, as a string literal does.
ZapisPola<int> Liczba(const char* klucz, std::optional<int> domyslna, Kiedy kiedy) {
    return {[=](const TMagazynJson& m, int& v, const KontekstPliku&) {
                v = m.Int(K(klucz), domyslna.value_or(v));
            },
            [=](TMagazynJson& m, const int& v, const KontekstPliku&) {
                // The Jest test matters when a value returns to its default: with 150 stored and
                // 100 as default, setting 100 must still overwrite the 150.
                if (kiedy == Kiedy::Zawsze || v != domyslna || m.Jest(K(klucz)))
                    m.UstawInt(K(klucz), v);
            }};
}

// The default serves only a member that exists but gives no number; a missing one leaves v
// untouched. Writing has no condition, so after the first save the member is there.
ZapisPola<int> LiczbaGdyJest(const char* klucz, int domyslna) {
    return {[=](const TMagazynJson& m, int& v, const KontekstPliku&) {
                if (m.Jest(K(klucz)))
                    v = m.Int(K(klucz), domyslna);
            },
            [=](TMagazynJson& m, const int& v, const KontekstPliku&) { m.UstawInt(K(klucz), v); }};
}

ZapisPola<bool> Znacznik(const char* klucz, bool domyslna, Kiedy kiedy) {
    return {[=](const TMagazynJson& m, bool& v, const KontekstPliku&) {
                v = m.Bool(K(klucz), domyslna);
            },
            [=](TMagazynJson& m, const bool& v, const KontekstPliku&) {
                if (kiedy == Kiedy::Zawsze || v != domyslna || m.Jest(K(klucz)))
                    m.UstawBool(K(klucz), v);
            }};
}

// The default is copied into both lambdas, so a temporary QString may be passed.
ZapisPola<QString> Tekst(const char* klucz, const QString& domyslny, Kiedy kiedy) {
    return {[=](const TMagazynJson& m, QString& v, const KontekstPliku&) {
                v = m.Tekst(K(klucz), domyslny);
            },
            [=](TMagazynJson& m, const QString& v, const KontekstPliku&) {
                if (kiedy == Kiedy::Zawsze || v != domyslny || m.Jest(K(klucz)))
                    m.UstawTekst(K(klucz), v);
            }};
}

// Native separators are used in memory and "/" in the file, so the two conversions must stay a
// pair. An emptied key is still written over an existing member, or the old recipe would come
// back.
ZapisPola<QString> KluczPrzepisu(const char* klucz) {
    return {[=](const TMagazynJson& m, QString& v, const KontekstPliku&) {
                v = QDir::toNativeSeparators(m.Tekst(K(klucz), QString()));
            },
            [=](TMagazynJson& m, const QString& v, const KontekstPliku&) {
                if (!v.isEmpty() || m.Jest(K(klucz)))
                    m.UstawTekst(K(klucz), QDir::fromNativeSeparators(v));
            }};
}

// Missing edges are filled from the bounds g already has. With g at x 100 and 800 wide and only
// left stored as 200, right falls back to 900 and the width becomes 700. All four edges are read
// before g is replaced, as their fallbacks depend on it.
ZapisPola<QRect> Granice(const char* prefiks) {
    const QString p = K(prefiks) + QLatin1Char('/');
    return {[=](const TMagazynJson& m, QRect& g, const KontekstPliku& k) {
                const int prawa = m.Int(p + K("right"), g.x() + g.width());
                const int dol = m.Int(p + K("bottom"), g.y() + g.height());
                const int lewa = m.Int(p + K("left"), g.x());
                const int gora = m.Int(p + K("top"), g.y());
                g = NaWidocznymEkranie(QRect(lewa, gora, prawa - lewa, dol - gora),
                                       k.Ekrany.Widoczne);
            },
            [=](TMagazynJson& m, const QRect& g, const KontekstPliku&) {
                // The edge is x plus width, one more than QRect::right(), so that right minus left
                // gives the width back on reading.
                m.UstawInt(p + K("right"), g.x() + g.width());
                m.UstawInt(p + K("bottom"), g.y() + g.height());
                m.UstawInt(p + K("left"), g.x());
                m.UstawInt(p + K("top"), g.y());
            }};
}

// A missing state reads as 0 and does not keep what v had.
ZapisPola<int> StanOkna(const char* klucz) {
    return {[=](const TMagazynJson& m, int& v, const KontekstPliku&) { v = m.Int(K(klucz), 0); },
            [=](TMagazynJson& m, const int& v, const KontekstPliku&) {
                m.UstawInt(K(klucz), v == UstawieniaProgramu::Zminimalizowany
                                         ? int(UstawieniaProgramu::Normalny)
                                         : v);
            }};
}

ZapisPola<std::array<bool, 4>> OpcjeSzukania(const char* prefiks) {
    // Turns the array index into the key's number, so index 0 becomes the prefix followed by 1.
    // Both lambdas hold a copy of this helper, which keeps reading and writing on the same keys.
    auto klucz = [=](std::size_t i) { return K(prefiks) + QString::number(i + 1); };
    return {[=](const TMagazynJson& m, std::array<bool, 4>& v, const KontekstPliku&) {
                for (std::size_t i = 0; i < v.size(); ++i)
                    v[i] = m.Bool(klucz(i), false);
            },
            [=](TMagazynJson& m, const std::array<bool, 4>& v, const KontekstPliku&) {
                for (std::size_t i = 0; i < v.size(); ++i)
                    m.UstawBool(klucz(i), v[i]);
            }};
}

ZapisPola<OpisCzcionki> Czcionka(const char* nazwa) {
    return {[=](const TMagazynJson& m, OpisCzcionki& c, const KontekstPliku&) {
                WczytajCzcionke(m, K(nazwa), c);
            },
            [=](TMagazynJson& m, const OpisCzcionki& c, const KontekstPliku&) {
                ZapiszCzcionke(m, K(nazwa), c);
            }};
}

// A position outside the list, including the -1 that indexOf gives for an absent default, leaves v
// unchanged. The context must hold the list in the same order for reading and writing, since the
// name itself is not stored.
ZapisPola<QString> Styl(const char* klucz, const QString& domyslny) {
    return {[=](const TMagazynJson& m, QString& v, const KontekstPliku& k) {
                UstawStyl(v, k.Style, m.Int(K(klucz), int(k.Style.indexOf(domyslny))));
            },
            [=](TMagazynJson& m, const QString& v, const KontekstPliku& k) {
                m.UstawInt(K(klucz), IndeksStylu(k.Style, v));
            }};
}

// The members mean "use the default colour", the opposite of the field, so the value is negated
// both ways; a missing member gives false, no colour of one's own.
ZapisPola<std::array<bool, 2>> WlasneKolory(const char* klucz1, const char* klucz2) {
    return {[=](const TMagazynJson& m, std::array<bool, 2>& v, const KontekstPliku&) {
                v[0] = !m.Bool(K(klucz1), true);
                v[1] = !m.Bool(K(klucz2), true);
            },
            [=](TMagazynJson& m, const std::array<bool, 2>& v, const KontekstPliku&) {
                m.UstawBool(K(klucz1), !v[0]);
                m.UstawBool(K(klucz2), !v[1]);
            }};
}

ZapisPola<std::array<TKolor, 2>> Kolory(const char* klucz1, TKolor domyslny1, const char* klucz2,
                                        TKolor domyslny2) {
    return {[=](const TMagazynJson& m, std::array<TKolor, 2>& v, const KontekstPliku&) {
                v[0] = LiczbaDoKoloru(m.Int(K(klucz1), KolorDoLiczby(domyslny1)));
                v[1] = LiczbaDoKoloru(m.Int(K(klucz2), KolorDoLiczby(domyslny2)));
            },
            [=](TMagazynJson& m, const std::array<TKolor, 2>& v, const KontekstPliku&) {
                m.UstawInt(K(klucz1), KolorDoLiczby(v[0]));
                m.UstawInt(K(klucz2), KolorDoLiczby(v[1]));
            }};
}

} // namespace zapis

// Being a function, it can be called whenever the table is first built, without depending on the
// order in which global objects are initialised.
QString StylDrukuDomyslny() {
    return QStringLiteral("Druk - Ksiazka (czarno-bialy)");
}

QString StylPodgladuDomyslny() {
    return QStringLiteral("Podglad - Ksiazka");
}

void UstawStyl(QString& styl, const QStringList& style, int indeks) {
    if (indeks >= 0 && indeks < style.size())
        styl = style[indeks];
}

int KolorDoLiczby(TKolor kolor) {
    return static_cast<int>(static_cast<qint32>(kolor));
}

TKolor LiczbaDoKoloru(int liczba) {
    return static_cast<TKolor>(static_cast<qint32>(liczba));
}

// Members that are missing keep the values in c, except for bold and italic: the style starts
// again from 0, so without those members the font becomes plain.
void WczytajCzcionke(const TMagazynJson& m, const QString& nazwa, OpisCzcionki& c) {
    const QString p = QStringLiteral("fonts/") + nazwa + QStringLiteral("/");
    c.Nazwa = m.Tekst(p + QStringLiteral("Name"), c.Nazwa);
    c.Wysokosc = m.Int(p + QStringLiteral("Height"), c.Wysokosc);
    c.Kolor = LiczbaDoKoloru(m.Int(p + QStringLiteral("Color"), KolorDoLiczby(c.Kolor)));
    c.ZestawZnakow = m.Int(p + QStringLiteral("Charset"), c.ZestawZnakow);
    // Only bold and italic are kept; underline and strike-out are dropped.
    c.Styl = 0;
    if (m.Bool(p + QStringLiteral("Style/Bold"), false))
        c.Styl |= fsBold;
    if (m.Bool(p + QStringLiteral("Style/Italic"), false))
        c.Styl |= fsItalic;
}

void ZapiszCzcionke(TMagazynJson& m, const QString& nazwa, const OpisCzcionki& c) {
    const QString p = QStringLiteral("fonts/") + nazwa + QStringLiteral("/");
    m.UstawTekst(p + QStringLiteral("Name"), c.Nazwa);
    m.UstawInt(p + QStringLiteral("Height"), c.Wysokosc);
    m.UstawInt(p + QStringLiteral("Color"), KolorDoLiczby(c.Kolor));
    m.UstawInt(p + QStringLiteral("Charset"), c.ZestawZnakow);
    m.UstawBool(p + QStringLiteral("Style/Bold"), (c.Styl & fsBold) != 0);
    m.UstawBool(p + QStringLiteral("Style/Italic"), (c.Styl & fsItalic) != 0);
}

// Compares field by field through the member pointers and joins the flags of those that differ.
// Several fields may share a flag: a change of Granice, of StanOkna or of both yields just
// PolozenieOkna. Fields not kept in the file, such as TylkoOdczyt, are compared as well.
PolaUstawien RozniceUstawien(const UstawieniaProgramu& a, const UstawieniaProgramu& b) {
    PolaUstawien p;
    DlaKazdegoPola([&](const auto& pole) {
        if (!(a.*pole.Pole == b.*pole.Pole))
            p |= pole.Flaga;
    });
    return p;
}

// Gathered from the table, so a flag used by a new entry is included without a change here.
PolaUstawien WszystkiePolaUstawien() {
    PolaUstawien p;
    DlaKazdegoPola([&](const auto& pole) { p |= pole.Flaga; });
    return p;
}
