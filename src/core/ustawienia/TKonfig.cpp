#include "ustawienia/TKonfig.h"

#include "Platforma.h"
#include "StareUstawienia.h"
#include "teksty/BladOperacji.h"
#include "teksty/TPhraseList.h"
#include "ustawienia/DialogUstawien.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/MagazynJson.h"
#include "ustawienia/OknoUstawien.h"
#include "wyglad/TFontTextOut.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

const QString StylDrukuDomyslny = QStringLiteral("Druk - Ksiazka (czarno-bialy)");
const QString StylPodgladuDomyslny = QStringLiteral("Podglad - Ksiazka");
constexpr int WysokoscElementuDomyslna = 23;

// A colour is stored as the signed form of its 32 bits, so system colours are negative.
int KolorDoLiczby(TKolor kolor) {
    return static_cast<int>(static_cast<qint32>(kolor));
}
TKolor LiczbaDoKoloru(int liczba) {
    return static_cast<TKolor>(static_cast<qint32>(liczba));
}

QString K(const char* klucz) {
    return QString::fromLatin1(klucz);
}

const std::array<OknoUstawien::Panel, 3> Panele = {
    OknoUstawien::PanelLewy, OknoUstawien::PanelSklad, OknoUstawien::PanelObrazek};
const std::array<const char*, 3> KluczePaneli = {
    "frmMain/widths/pnlLeft", "frmMain/widths/pnlSklad", "frmMain/heights/pnlPicture"};

bool Zapisywalny(const QString& folder) {
    try {
        return CzyFolderZapisywalny(folder);
    } catch (const BladOperacji&) {
        // A folder whose probe names are all taken cannot be trusted with new files.
        return false;
    }
}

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

void TKonfig::UstawDomyslne() {
    DodawajGwiazdke = true;
    TylkoOdczyt = false;
}

bool TKonfig::CzyDaneZapisywalne() {
    return Zapisywalny(FolderDanych) && Zapisywalny(FolderPrzepisow);
}

Wynik TKonfig::Wczytaj(OknoUstawien& okno, DialogUstawien& dialog) {
    Wynik wynik;
    UstawDomyslne();
    if (!CzyDaneZapisywalne()) {
        TylkoOdczyt = true;
        wynik.Uwaga(OpisBledu::ZFrazy(QStringLiteral("readOnlyModeIsOn"), {}, rkInfo));
    }

    const QString plik = PlikKonfiguracji();
    bool znaleziony = false;
    bool zapisanaWysokosc = false;
    bool zapisanyImport = false;
    if (QFileInfo::exists(plik)) {
        TMagazynJson magazyn;
        try {
            magazyn.Otworz(plik);
            WczytajZPliku(magazyn, okno, dialog);
            znaleziony = true;
            zapisanaWysokosc = magazyn.Jest(K("frmMain/tree/itemheight"));
            zapisanyImport = magazyn.Jest(K("import/add_asterisk"));
        } catch (const TMagazynJson::Uszkodzony&) {
            // The user's other settings are gone, but the program starts, and the damaged
            // file is kept for whoever wants to look into it.
            wynik.Uwaga(OpisUszkodzonego(plik, OdlozUszkodzony(plik)));
        } catch (const BladOperacji& e) {
            wynik.Uwaga(e.Opis());
        }
    } else {
        znaleziony = PrzejmijZRejestru(okno, dialog);
    }

    if (!znaleziony) {
        okno.UstawCzytanie(false);
        const QRect ekran = okno.Ekran();
        const QRect g = okno.Granice();
        const int lewa = ekran.x() + (ekran.width() - g.width()) / 2;
        const int gora = ekran.y() + (ekran.height() - g.height()) / 2;
        okno.UstawGraniceNormalne(QRect(lewa, gora, g.width(), g.height()));
    }

    dialog.UstawStanPoczatkowy();
    dialog.Zastosuj(true);
    // A stored tree item height and import option last: they take effect at start-up.
    if (zapisanaWysokosc)
        okno.UstawWysokoscElementuDrzewa(dialog.PoleWysokosciElementu());
    if (zapisanyImport)
        DodawajGwiazdke = dialog.PoleDodawajGwiazdke();
    okno.ZastosujWidok();
    return wynik;
}

void TKonfig::ZastosujPolozenie(OknoUstawien& okno, int prawa, int dol, int lewa, int gora,
                                int stan) {
    const QRect granice(lewa, gora, prawa - lewa, dol - gora);
    okno.UstawGraniceNormalne(NaWidocznymEkranie(granice, okno.Ekrany()));
    if (stan == OknoUstawien::Zminimalizowany)
        okno.PokazZminimalizowane();
    else
        okno.UstawStanOkna(stan);
}

QRect TKonfig::NaWidocznymEkranie(const QRect& granice, const QList<QRect>& ekrany) {
    if (ekrany.isEmpty())
        return granice;
    // Enough of the window to grab it with the mouse must lie on some screen.
    const int minSzer = qMax(1, qMin(40, granice.width()));
    const int minWys = qMax(1, qMin(40, granice.height()));
    for (const QRect& ekran : ekrany) {
        const QRect wspolne = granice.intersected(ekran);
        if (wspolne.width() >= minSzer && wspolne.height() >= minWys)
            return granice;
    }
    const QRect& cel = ekrany.first();
    const QSize rozmiar = granice.size().boundedTo(cel.size());
    QRect wynik(QPoint(0, 0), rozmiar);
    wynik.moveCenter(cel.center());
    return wynik;
}

QString TKonfig::OdlozUszkodzony(const QString& plik) {
    const QString baza = plik + QStringLiteral(".uszkodzony");
    QString cel = baza;
    for (int n = 2; QFileInfo::exists(cel); ++n)
        cel = baza + QString::number(n);
    return QFile::rename(plik, cel) ? cel : QString();
}

void TKonfig::WczytajZPliku(const TMagazynJson& m, OknoUstawien& okno, DialogUstawien& dialog) {
    const QRect g = okno.Granice();
    const int prawa = m.Int(K("frmMain/position/right"), g.x() + g.width());
    const int dol = m.Int(K("frmMain/position/bottom"), g.y() + g.height());
    const int lewa = m.Int(K("frmMain/position/left"), g.x());
    const int gora = m.Int(K("frmMain/position/top"), g.y());
    const int stan = m.Int(K("frmMain/position/state"), 0);
    ZastosujPolozenie(okno, prawa, dol, lewa, gora, stan);

    for (std::size_t i = 0; i < Panele.size(); ++i)
        okno.UstawRozmiarPanelu(Panele[i],
                                m.Int(K(KluczePaneli[i]), okno.RozmiarPanelu(Panele[i])));
    for (int n = 1; n <= 4; ++n)
        okno.UstawOpcjeSzukania(n, m.Bool(K("frmMain/chSearch") + QString::number(n), false));
    okno.UstawTekstSzukania(m.Tekst(K("frmMain/SearchText"), QString()));
    dialog.UstawPoleWysokosciElementu(
        m.Int(K("frmMain/tree/itemheight"), WysokoscElementuDomyslna));
    okno.UstawCzytanie(m.Bool(K("frmMain/Preview"), false));

    for (int n = 1; n <= 2; ++n) {
        OpisCzcionki czcionka = dialog.Czcionka(n);
        WczytajCzcionke(m, QStringLiteral("font") + QString::number(n), czcionka);
        dialog.UstawCzcionke(n, czcionka);
    }
    dialog.UstawIndeksStyluDruku(
        m.Int(K("cssStyles/style1"), dialog.IndeksStylu(StylDrukuDomyslny)));
    dialog.UstawIndeksStyluPodgladu(
        m.Int(K("cssStyles/style2"), dialog.IndeksStylu(StylPodgladuDomyslny)));
    dialog.UstawKolorPrzycisku(0, LiczbaDoKoloru(m.Int(K("customize/colors/bg1/color"),
                                                       KolorDoLiczby(KolorRGB(clBtnFace)))));
    dialog.UstawKolorPrzycisku(1, LiczbaDoKoloru(m.Int(K("customize/colors/distinguish/color"),
                                                       KolorDoLiczby(KolorRGB(clHighlight)))));
    dialog.UstawWlasnyKolor(0, !m.Bool(K("customize/colors/bg1/default"), true));
    dialog.UstawWlasnyKolor(1, !m.Bool(K("customize/colors/distinguish/default"), true));
    dialog.UstawPoleDodawajGwiazdke(m.Bool(K("import/add_asterisk"), true));
}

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

bool TKonfig::PrzejmijZRejestru(OknoUstawien& okno, DialogUstawien& dialog) {
    const std::unique_ptr<StareUstawienia> klucz = Platforma::Biezaca().OtworzStareUstawienia();
    if (!klucz)
        return false;
    // A value of the wrong type counts as missing instead of stopping the take-over.
    auto liczba = [&](const char* nazwa) { return klucz->Liczba(K(nazwa)); };

    const QRect g = okno.Granice();
    ZastosujPolozenie(okno, liczba("Right").value_or(g.x() + g.width()),
                      liczba("Bottom").value_or(g.y() + g.height()), liczba("Left").value_or(g.x()),
                      liczba("Top").value_or(g.y()), liczba("State").value_or(0));

    const std::array<const char*, 3> panele = {"Szerokosc1", "Szerokosc2", "Wysokosc1"};
    for (std::size_t i = 0; i < panele.size(); ++i)
        if (const auto v = liczba(panele[i]))
            okno.UstawRozmiarPanelu(Panele[i], *v);
    for (int n = 1; n <= 4; ++n)
        if (const auto v = klucz->Liczba(QStringLiteral("ChSzuk") + QString::number(n)))
            okno.UstawOpcjeSzukania(n, *v != 0);
    if (const auto v = klucz->Tekst(K("Szukaj")))
        okno.UstawTekstSzukania(*v);

    for (int n = 1; n <= 2; ++n) {
        const QString p = QStringLiteral("font") + QString::number(n) + QStringLiteral("_");
        OpisCzcionki c = dialog.Czcionka(n);
        if (const auto v = klucz->Tekst(p + K("name")))
            c.Nazwa = *v;
        if (const auto v = klucz->Liczba(p + K("height")))
            c.Wysokosc = *v;
        if (const auto v = klucz->Liczba(p + K("color")))
            c.Kolor = LiczbaDoKoloru(*v);
        if (const auto v = klucz->Liczba(p + K("charset")))
            c.ZestawZnakow = *v;
        c.Styl = 0;
        if (const auto v = klucz->Liczba(p + K("style_bold")); v && *v != 0)
            c.Styl |= fsBold;
        if (const auto v = klucz->Liczba(p + K("style_italic")); v && *v != 0)
            c.Styl |= fsItalic;
        dialog.UstawCzcionke(n, c);
    }
    // Its mere presence meant the reading mode was on.
    if (klucz->JestWartosc(K("Podglad")))
        okno.UstawCzytanie(true);
    dialog.UstawIndeksStyluDruku(liczba("Styl1").value_or(dialog.IndeksStylu(StylDrukuDomyslny)));
    dialog.UstawIndeksStyluPodgladu(
        liczba("Styl2").value_or(dialog.IndeksStylu(StylPodgladuDomyslny)));

    // A key that cannot be deleted is only taken over again at the next start without a file.
    klucz->Usun();
    return true;
}

Wynik TKonfig::Zapisz(const OknoUstawien& okno, const DialogUstawien& dialog) const {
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
        m = TMagazynJson();
    } catch (const BladOperacji& e) {
        return e.Opis();
    }

    const QRect g = okno.GraniceNormalne();
    m.UstawInt(K("frmMain/position/right"), g.x() + g.width());
    m.UstawInt(K("frmMain/position/bottom"), g.y() + g.height());
    m.UstawInt(K("frmMain/position/left"), g.x());
    m.UstawInt(K("frmMain/position/top"), g.y());
    const int stan = okno.StanOkna();
    // A window minimised at exit opens normally next time.
    m.UstawInt(K("frmMain/position/state"),
               stan == OknoUstawien::Zminimalizowany ? OknoUstawien::Normalny : stan);
    for (std::size_t i = 0; i < Panele.size(); ++i)
        m.UstawInt(K(KluczePaneli[i]), okno.RozmiarPanelu(Panele[i]));
    for (int n = 1; n <= 4; ++n)
        m.UstawBool(K("frmMain/chSearch") + QString::number(n), okno.OpcjaSzukania(n));
    m.UstawTekst(K("frmMain/SearchText"), okno.TekstSzukania());
    m.UstawBool(K("frmMain/Preview"), okno.CzyCzytanie());
    m.UstawInt(K("frmMain/tree/itemheight"), okno.WysokoscElementuDrzewa());
    ZapiszCzcionke(m, QStringLiteral("font1"), dialog.Czcionka(1));
    ZapiszCzcionke(m, QStringLiteral("font2"), dialog.Czcionka(2));
    m.UstawInt(K("cssStyles/style1"), dialog.IndeksStyluDruku());
    m.UstawInt(K("cssStyles/style2"), dialog.IndeksStyluPodgladu());
    m.UstawBool(K("customize/colors/bg1/default"), !dialog.WlasnyKolor(0));
    m.UstawBool(K("customize/colors/distinguish/default"), !dialog.WlasnyKolor(1));
    m.UstawInt(K("customize/colors/bg1/color"), KolorDoLiczby(dialog.KolorPrzycisku(0)));
    m.UstawInt(K("customize/colors/distinguish/color"), KolorDoLiczby(dialog.KolorPrzycisku(1)));
    m.UstawBool(K("import/add_asterisk"), DodawajGwiazdke);

    try {
        m.Zapisz(plik);
    } catch (const BladOperacji& e) {
        return OpisBledu::ZTekstu(
            QString::fromUtf16(u"Nie udało się zapisać ustawień programu.\n") + e.Tekst());
    }
    return {};
}
