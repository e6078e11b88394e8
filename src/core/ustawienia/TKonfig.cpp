/*
 * Loads the program's settings at start and stores them again as JSON members named by
 * slash-separated paths. Loading tries the configuration file first, then the settings of the
 * older version, and failing both sets up a first start with a centred window and the default
 * styles. Whichever route ran, the two styles are finally matched to the list the caller passed.
 * Styles are stored as positions in that list, so loading and saving must be given the same names
 * in the same order. Saving opens the existing file before changing it, because some members are
 * written only when they differ from their default or are already there.
 */
#include "ustawienia/TKonfig.h"

#include "Platforma.h"
#include "StareUstawienia.h"
#include "teksty/BladOperacji.h"
#include "teksty/TPhraseList.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/ListaStylow.h"
#include "ustawienia/MagazynJson.h"
#include "ustawienia/UstawieniaProgramu.h"
#include "wyglad/TFontTextOut.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

// Looked up in the style list with indexOf, an exact and case-sensitive match, so a renamed style
// must be renamed here too.
const QString StylDrukuDomyslny = QStringLiteral("Druk - Ksiazka (czarno-bialy)");
const QString StylPodgladuDomyslny = QStringLiteral("Podglad - Ksiazka");
constexpr int WysokoscElementuDomyslna = 23;

// A colour is stored as the signed form of its 32 bits, so system colours are negative.
int KolorDoLiczby(TKolor kolor) {
    // The cast keeps the bit pattern: FF00000F becomes -16777201, and LiczbaDoKoloru turns that
    // back into the same colour.
    return static_cast<int>(static_cast<qint32>(kolor));
}
TKolor LiczbaDoKoloru(int liczba) {
    return static_cast<TKolor>(static_cast<qint32>(liczba));
}

QString K(const char* klucz) {
    return QString::fromLatin1(klucz);
}

// Paired by position with Panele and with the array built in Zapisz. A change of order in one of
// the three puts a panel's size under another panel's key.
const std::array<const char*, 3> KluczePaneli = {
    "frmMain/widths/pnlLeft", "frmMain/widths/pnlSklad", "frmMain/heights/pnlPicture"};

// The pointers lead into u itself, so writing through them changes the settings; they are valid
// only as long as u lives.
std::array<int*, 3> Panele(UstawieniaProgramu& u) {
    return {&u.SzerokoscDrzewa, &u.SzerokoscSkladu, &u.WysokoscObrazka};
}

// The style at that place of the list; a place outside it leaves the choice as it is.
void UstawStyl(QString& styl, const QStringList& style, int indeks) {
    if (indeks >= 0 && indeks < style.size())
        styl = style[indeks];
}

// A style name the list does not hold gives way to the list's first entry.
void DopasujStyl(QString& styl, const QStringList& style) {
    if (style.isEmpty())
        return;
    // The list's entry is assigned even when the name was found, so the setting ends up with the
    // list's own spelling. An empty list has no entry to fall back on, which is why it returns
    // earlier.
    const int i = IndeksStylu(style, styl);
    styl = style[i >= 0 ? i : 0];
}

// Turns the probe's exception into a plain no, so that both the start and the saving can treat it
// as a folder without write access.
bool Zapisywalny(const QString& folder) {
    try {
        return CzyFolderZapisywalny(folder);
    } catch (const BladOperacji&) {
        // A folder whose probe names are all taken cannot be trusted with new files.
        return false;
    }
}

// Builds one warning out of two endings. An empty odlozony means the rename failed, and the user
// is told that the settings will not be saved; otherwise the text ends with the name the damaged
// file was given.
OpisBledu OpisUszkodzonego(const QString& plik, const QString& odlozony) {
    QString tekst = QString::fromUtf16(u"Plik ustawień jest uszkodzony i nie da się go "
                                       u"odczytać:\n") +
                    plik + QStringLiteral("\n\n");
    if (odlozony.isEmpty())
        tekst += QString::fromUtf16(u"Program uruchomi się z ustawieniami domyślnymi. Nie udało "
                                    u"się zmienić nazwy uszkodzonego pliku, dlatego ustawienia "
                                    u"nie zostaną zapisane przy zamknięciu programu.");
    else
        tekst += QString::fromUtf16(u"Program uruchomi się z ustawieniami domyślnymi. "
                                    u"Uszkodzony plik zachowano pod nazwą:\n") +
                 odlozony;
    return OpisBledu::ZTekstu(tekst, QString(), rkOstrzezenie);
}

} // namespace

QString TKonfig::PlikKonfiguracji() {
    return FolderDanych + QStringLiteral("TarvelPrzepisy.kfg");
}

bool TKonfig::CzyDaneZapisywalne() {
    return Zapisywalny(FolderDanych) && Zapisywalny(FolderPrzepisow);
}

// Works in a fixed order: the write check, one source of settings, first-start values if no source
// succeeded, then the style match. Problems with the file are collected as notices and do not stop
// the start. Only a missing file leads to the older version's settings; a file that exists but
// cannot be read goes straight to the first-start values.
Wynik TKonfig::Wczytaj(UstawieniaProgramu& u, const QStringList& style,
                     const EkranyOkna& ekrany) {
    Wynik wynik;
    // Set before either source is read, because the older version's settings carry no such value
    // and PrzejmijZRejestru does not touch it.
    u.DodawajGwiazdke = true;
    u.TylkoOdczyt = false;
    if (!CzyDaneZapisywalne()) {
        u.TylkoOdczyt = true;
        wynik.Uwaga(OpisBledu::ZFrazy(QStringLiteral("readOnlyModeIsOn"), {}, rkInfo));
    }

    const QString plik = PlikKonfiguracji();
    bool znaleziony = false;
    if (QFileInfo::exists(plik)) {
        TMagazynJson magazyn;
        try {
            magazyn.Otworz(plik);
            // Read into a copy, so that a damaged file leaves nothing half taken.
            UstawieniaProgramu wczytane = u;
            // Everything read goes into the copy and reaches u only with the assignment below. An
            // exception on the way skips both that and the flag, so u still has the designed state
            // when the first-start branch runs.
            WczytajZPliku(magazyn, wczytane, style, ekrany);
            u = wczytane;
            znaleziony = true;
        } catch (const TMagazynJson::Uszkodzony&) {
            // The user's other settings are gone, but the program starts, and the damaged
            // file is kept for whoever wants to look into it.
            wynik.Uwaga(OpisUszkodzonego(plik, OdlozUszkodzony(plik)));
        } catch (const BladOperacji& e) {
            wynik.Uwaga(e.Opis());
        }
    } else {
        znaleziony = PrzejmijZRejestru(u, style, ekrany);
    }

    // Reached with false both when there were no settings at all and when the file failed to open
    // or read.
    if (!znaleziony) {
        u.Czytanie = false;
        const QRect& ekran = ekrany.Glowny;
        const QRect g = u.Granice;
        // The screen's own origin is added because a main screen need not start at 0. On a screen
        // at x 0 that is 1920 wide, a window 1000 wide gets left edge 460.
        const int lewa = ekran.x() + (ekran.width() - g.width()) / 2;
        const int gora = ekran.y() + (ekran.height() - g.height()) / 2;
        u.Granice = QRect(lewa, gora, g.width(), g.height());
        // A first start reads in the book style and prints in black and white; the list's
        // first entry only stands in when a default style is missing.
        UstawStyl(u.StylDruku, style, int(style.indexOf(StylDrukuDomyslny)));
        UstawStyl(u.StylPodgladu, style, int(style.indexOf(StylPodgladuDomyslny)));
    }
    // Needed after each route: a stored position outside the list leaves the old name in place,
    // and that name may not be in the list either.
    DopasujStyl(u.StylDruku, style);
    DopasujStyl(u.StylPodgladu, style);
    return wynik;
}

// Takes right and bottom before left and top, all as plain int, so swapped arguments would compile
// unnoticed. Both the file and the older version's settings pass through here, which gives them
// the same check against the visible screens.
void TKonfig::ZastosujPolozenie(UstawieniaProgramu& u, const EkranyOkna& ekrany, int prawa,
                                int dol, int lewa, int gora, int stan) {
    // The right and bottom edges are exclusive, x plus width, unlike QRect::right(), which is one
    // less. Edges 100 and 900 therefore give back a width of 800.
    const QRect granice(lewa, gora, prawa - lewa, dol - gora);
    u.Granice = NaWidocznymEkranie(granice, ekrany.Widoczne);
    u.StanOkna = stan;
}

// Returns the bounds unchanged if one single screen shows enough of them, or if no screens are
// known. Otherwise the window is centred on the first screen of the list and shrunk where it is
// larger than that screen.
QRect TKonfig::NaWidocznymEkranie(const QRect& granice, const QList<QRect>& ekrany) {
    if (ekrany.isEmpty())
        return granice;
    // Enough of the window to grab it with the mouse must lie on some screen.
    const int minSzer = qMax(1, qMin(40, granice.width()));
    // A window smaller than 40 needs to be visible only at its full size, and the lower limit of 1
    // keeps an empty rectangle from passing as visible. With 30 of 1000 pixels in sight the window
    // is moved; with 40 it stays.
    const int minWys = qMax(1, qMin(40, granice.height()));
    for (const QRect& ekran : ekrany) {
        const QRect wspolne = granice.intersected(ekran);
        if (wspolne.width() >= minSzer && wspolne.height() >= minWys)
            return granice;
    }
    const QRect& cel = ekrany.first();
    // Each dimension is limited by itself: 2500 x 900 on a 1920 x 1080 screen becomes 1920 x 900.
    const QSize rozmiar = granice.size().boundedTo(cel.size());
    QRect wynik(QPoint(0, 0), rozmiar);
    wynik.moveCenter(cel.center());
    return wynik;
}

// Tries the plain suffix, then the suffix followed by 2, 3 and so on, until a name is free.
// Earlier damaged files are therefore kept, and QFile::rename would refuse to replace one anyway.
QString TKonfig::OdlozUszkodzony(const QString& plik) {
    const QString baza = plik + QStringLiteral(".uszkodzony");
    QString cel = baza;
    for (int n = 2; QFileInfo::exists(cel); ++n)
        cel = baza + QString::number(n);
    return QFile::rename(plik, cel) ? cel : QString();
}

// Fills u from an opened store. Two kinds of fallback are mixed here: position, panel sizes and
// fonts keep what u already had when a member is missing, while most other settings take a fixed
// default. The caller passes a copy, since a failure halfway would leave u partly changed.
void TKonfig::WczytajZPliku(const TMagazynJson& m, UstawieniaProgramu& u,
                           const QStringList& style, const EkranyOkna& ekrany) {
    const QRect g = u.Granice;
    const int prawa = m.Int(K("frmMain/position/right"), g.x() + g.width());
    const int dol = m.Int(K("frmMain/position/bottom"), g.y() + g.height());
    const int lewa = m.Int(K("frmMain/position/left"), g.x());
    const int gora = m.Int(K("frmMain/position/top"), g.y());
    const int stan = m.Int(K("frmMain/position/state"), 0);
    ZastosujPolozenie(u, ekrany, prawa, dol, lewa, gora, stan);

    const std::array<int*, 3> panele = Panele(u);
    for (std::size_t i = 0; i < panele.size(); ++i)
        *panele[i] = m.Int(K(KluczePaneli[i]), *panele[i]);
    // The keys count from 1 and the array from 0, so chSearch1 fills element 0.
    for (int n = 1; n <= 4; ++n)
        u.OpcjeSzukania[std::size_t(n - 1)] =
            m.Bool(K("frmMain/chSearch") + QString::number(n), false);
    u.TekstSzukania = m.Tekst(K("frmMain/SearchText"), QString());
    // Without a stored height the tree keeps the one it has.
    if (m.Jest(K("frmMain/tree/itemheight")))
        u.WysokoscElementuDrzewa = m.Int(K("frmMain/tree/itemheight"), WysokoscElementuDomyslna);
    u.Czytanie = m.Bool(K("frmMain/Preview"), false);
    u.OstatniPrzepis = QDir::toNativeSeparators(m.Tekst(K("frmMain/LastRecipe"), QString()));
    u.PowiekszenieCzytania = m.Int(K("frmMain/zoom"), 100);
    u.FolderEksportu = m.Tekst(K("folders/export"), QString());
    u.FolderZdjec = m.Tekst(K("folders/pictures"), QString());

    WczytajCzcionke(m, QStringLiteral("font1"), u.CzcionkaDrzewa);
    WczytajCzcionke(m, QStringLiteral("font2"), u.CzcionkaPrzepisu);
    // If the default style is not in the list either, indexOf gives -1 and UstawStyl leaves the
    // name as it was; Wczytaj sorts that out afterwards with DopasujStyl.
    UstawStyl(u.StylDruku, style,
              m.Int(K("cssStyles/style1"), int(style.indexOf(StylDrukuDomyslny))));
    UstawStyl(u.StylPodgladu, style,
              m.Int(K("cssStyles/style2"), int(style.indexOf(StylPodgladuDomyslny))));
    u.Kolor[0] = LiczbaDoKoloru(
        m.Int(K("customize/colors/bg1/color"), KolorDoLiczby(KolorRGB(clBtnFace))));
    u.Kolor[1] = LiczbaDoKoloru(
        m.Int(K("customize/colors/distinguish/color"), KolorDoLiczby(KolorRGB(clHighlight))));
    // The file says "default" where the setting says "own colour", hence the negation here and
    // again in Zapisz. A missing member reads as true and so means the default colour.
    u.WlasnyKolor[0] = !m.Bool(K("customize/colors/bg1/default"), true);
    u.WlasnyKolor[1] = !m.Bool(K("customize/colors/distinguish/default"), true);
    u.DodawajGwiazdke = m.Bool(K("import/add_asterisk"), true);
    u.DzialySklepu = m.Tekst(K("shopping/aisles"), DomyslneDzialySklepu());
    u.ZakupyWedlugDzialow = m.Bool(K("shopping/byAisle"), false);
    u.KluczSerwera = m.Tekst(K("server/key"), QString());
    u.SprawdzajPisownie = m.Bool(K("editor/spellCheck"), true);
}

// A missing name, height, colour or character set keeps the value in c. The style does not: it is
// rebuilt from zero, so a missing Bold member makes a bold font plain.
void TKonfig::WczytajCzcionke(const TMagazynJson& m, const QString& nazwa, OpisCzcionki& c) {
    const QString p = QStringLiteral("fonts/") + nazwa + QStringLiteral("/");
    c.Nazwa = m.Tekst(p + K("Name"), c.Nazwa);
    c.Wysokosc = m.Int(p + K("Height"), c.Wysokosc);
    c.Kolor = LiczbaDoKoloru(m.Int(p + K("Color"), KolorDoLiczby(c.Kolor)));
    c.ZestawZnakow = m.Int(p + K("Charset"), c.ZestawZnakow);
    // Only bold and italic are kept; underline and strike-out are dropped.
    c.Styl = 0;
    if (m.Bool(p + K("Style/Bold"), false))
        c.Styl |= fsBold;
    if (m.Bool(p + K("Style/Italic"), false))
        c.Styl |= fsItalic;
}

void TKonfig::ZapiszCzcionke(TMagazynJson& m, const QString& nazwa, const OpisCzcionki& c) {
    const QString p = QStringLiteral("fonts/") + nazwa + QStringLiteral("/");
    m.UstawTekst(p + K("Name"), c.Nazwa);
    m.UstawInt(p + K("Height"), c.Wysokosc);
    m.UstawInt(p + K("Color"), KolorDoLiczby(c.Kolor));
    m.UstawInt(p + K("Charset"), c.ZestawZnakow);
    m.UstawBool(p + K("Style/Bold"), (c.Styl & fsBold) != 0);
    m.UstawBool(p + K("Style/Italic"), (c.Styl & fsItalic) != 0);
}

// Reads the older version's values one by one and leaves a setting alone when its value is
// missing, apart from the window state, the font styles and the two chosen styles, which have
// defaults of their own. Returning true makes Wczytaj skip the first-start values, even if hardly
// anything was found.
bool TKonfig::PrzejmijZRejestru(UstawieniaProgramu& u, const QStringList& style,
                               const EkranyOkna& ekrany) {
    const std::unique_ptr<StareUstawienia> klucz = Platforma::Biezaca().OtworzStareUstawienia();
    if (!klucz)
        return false;
    // A value of the wrong type counts as missing instead of stopping the take-over.
    auto liczba = [&](const char* nazwa) { return klucz->Liczba(K(nazwa)); };

    const QRect g = u.Granice;
    ZastosujPolozenie(u, ekrany, liczba("Right").value_or(g.x() + g.width()),
                      liczba("Bottom").value_or(g.y() + g.height()), liczba("Left").value_or(g.x()),
                      liczba("Top").value_or(g.y()), liczba("State").value_or(0));

    // The older names stand in the order of Panele: tree width, ingredient width, picture height.
    const std::array<const char*, 3> nazwyPaneli = {"Szerokosc1", "Szerokosc2", "Wysokosc1"};
    const std::array<int*, 3> panele = Panele(u);
    for (std::size_t i = 0; i < nazwyPaneli.size(); ++i)
        if (const auto v = liczba(nazwyPaneli[i]))
            *panele[i] = *v;
    for (int n = 1; n <= 4; ++n)
        if (const auto v = klucz->Liczba(QStringLiteral("ChSzuk") + QString::number(n)))
            u.OpcjeSzukania[std::size_t(n - 1)] = *v != 0;
    if (const auto v = klucz->Tekst(K("Szukaj")))
        u.TekstSzukania = *v;

    for (int n = 1; n <= 2; ++n) {
        const QString p = QStringLiteral("font") + QString::number(n) + QStringLiteral("_");
        OpisCzcionki& c = n == 1 ? u.CzcionkaDrzewa : u.CzcionkaPrzepisu;
        if (const auto v = klucz->Tekst(p + K("name")))
            c.Nazwa = *v;
        if (const auto v = klucz->Liczba(p + K("height")))
            c.Wysokosc = *v;
        if (const auto v = klucz->Liczba(p + K("color")))
            c.Kolor = LiczbaDoKoloru(*v);
        if (const auto v = klucz->Liczba(p + K("charset")))
            c.ZestawZnakow = *v;
        c.Styl = 0;
        // The test on v comes first, because reading an empty optional is undefined; a missing
        // value and a stored 0 both leave bold off.
        if (const auto v = klucz->Liczba(p + K("style_bold")); v && *v != 0)
            c.Styl |= fsBold;
        if (const auto v = klucz->Liczba(p + K("style_italic")); v && *v != 0)
            c.Styl |= fsItalic;
    }
    // Its mere presence meant the reading mode was on.
    if (klucz->JestWartosc(K("Podglad")))
        u.Czytanie = true;
    UstawStyl(u.StylDruku, style,
              liczba("Styl1").value_or(int(style.indexOf(StylDrukuDomyslny))));
    UstawStyl(u.StylPodgladu, style,
              liczba("Styl2").value_or(int(style.indexOf(StylPodgladuDomyslny))));

    // A key that cannot be deleted is only taken over again at the next start without a file.
    klucz->Usun();
    return true;
}

// Opens the current file, sets the members and writes the result, so nothing reaches the disk
// before the last step. TylkoOdczyt is left out, because Wczytaj decides it anew from the folders.
Wynik TKonfig::Zapisz(const UstawieniaProgramu& u, const QStringList& style) {
    if (!Zapisywalny(FolderDanych))
        return Wynik::Niewykonany();
    const QString plik = PlikKonfiguracji();
    TMagazynJson m;
    try {
        m.Otworz(plik);
    } catch (const TMagazynJson::Uszkodzony&) {
        // Never write over a file the user may still want back.
        if (OdlozUszkodzony(plik).isEmpty())
            return Wynik::Niewykonany();
        // Starts from an empty store, so the Jest checks below find nothing and the optional
        // members are written only for values that differ from their defaults.
        m = TMagazynJson();
    } catch (const BladOperacji& e) {
        return e.Opis();
    }

    const QRect& g = u.Granice;
    // Stored as exclusive edges, matching the subtraction in ZastosujPolozenie. With
    // QRect::right() the window would lose a pixel of width at each save and load.
    m.UstawInt(K("frmMain/position/right"), g.x() + g.width());
    m.UstawInt(K("frmMain/position/bottom"), g.y() + g.height());
    m.UstawInt(K("frmMain/position/left"), g.x());
    m.UstawInt(K("frmMain/position/top"), g.y());
    // A window minimised at exit opens normally next time.
    m.UstawInt(K("frmMain/position/state"), u.StanOkna == UstawieniaProgramu::Zminimalizowany
                                                 ? int(UstawieniaProgramu::Normalny)
                                                 : u.StanOkna);
    // Holds copies because u is const here, while Panele hands out writable pointers.
    const std::array<int, 3> panele = {u.SzerokoscDrzewa, u.SzerokoscSkladu, u.WysokoscObrazka};
    for (std::size_t i = 0; i < panele.size(); ++i)
        m.UstawInt(K(KluczePaneli[i]), panele[i]);
    for (int n = 1; n <= 4; ++n)
        m.UstawBool(K("frmMain/chSearch") + QString::number(n),
                    u.OpcjeSzukania[std::size_t(n - 1)]);
    m.UstawTekst(K("frmMain/SearchText"), u.TekstSzukania);
    m.UstawBool(K("frmMain/Preview"), u.Czytanie);
    // Written with "/" on every system; a file that never had one stays without.
    if (!u.OstatniPrzepis.isEmpty() || m.Jest(K("frmMain/LastRecipe")))
        m.UstawTekst(K("frmMain/LastRecipe"), QDir::fromNativeSeparators(u.OstatniPrzepis));
    m.UstawInt(K("frmMain/tree/itemheight"), u.WysokoscElementuDrzewa);
    ZapiszCzcionke(m, QStringLiteral("font1"), u.CzcionkaDrzewa);
    ZapiszCzcionke(m, QStringLiteral("font2"), u.CzcionkaPrzepisu);
    // Only the position is stored, not the name, so reordering the list between two runs changes
    // which style is chosen.
    m.UstawInt(K("cssStyles/style1"), IndeksStylu(style, u.StylDruku));
    m.UstawInt(K("cssStyles/style2"), IndeksStylu(style, u.StylPodgladu));
    m.UstawBool(K("customize/colors/bg1/default"), !u.WlasnyKolor[0]);
    m.UstawBool(K("customize/colors/distinguish/default"), !u.WlasnyKolor[1]);
    m.UstawInt(K("customize/colors/bg1/color"), KolorDoLiczby(u.Kolor[0]));
    m.UstawInt(K("customize/colors/distinguish/color"), KolorDoLiczby(u.Kolor[1]));
    m.UstawBool(K("import/add_asterisk"), u.DodawajGwiazdke);
    m.UstawTekst(K("shopping/aisles"), u.DzialySklepu);
    m.UstawBool(K("shopping/byAisle"), u.ZakupyWedlugDzialow);
    // The Jest part lets a cleared value replace an old one. Testing for non-empty text alone
    // would leave the former key in the file, and it would return at the next start.
    if (!u.KluczSerwera.isEmpty() || m.Jest(K("server/key")))
        m.UstawTekst(K("server/key"), u.KluczSerwera);
    // Written once they differ from the start, so a file of defaults keeps its known form.
    if (!u.SprawdzajPisownie || m.Jest(K("editor/spellCheck")))
        m.UstawBool(K("editor/spellCheck"), u.SprawdzajPisownie);
    // With 150 in the file and the zoom set back to 100, the member exists and 100 is written; a
    // file without it stays without it.
    if (u.PowiekszenieCzytania != 100 || m.Jest(K("frmMain/zoom")))
        m.UstawInt(K("frmMain/zoom"), u.PowiekszenieCzytania);
    if (!u.FolderEksportu.isEmpty() || m.Jest(K("folders/export")))
        m.UstawTekst(K("folders/export"), u.FolderEksportu);
    if (!u.FolderZdjec.isEmpty() || m.Jest(K("folders/pictures")))
        m.UstawTekst(K("folders/pictures"), u.FolderZdjec);

    // A failed write is returned as a result rather than thrown, with a sentence for the user put
    // before the error's own text.
    try {
        m.Zapisz(plik);
    } catch (const BladOperacji& e) {
        return OpisBledu::ZTekstu(
            QString::fromUtf16(u"Nie udało się zapisać ustawień programu.\n") + e.Tekst());
    }
    return {};
}
