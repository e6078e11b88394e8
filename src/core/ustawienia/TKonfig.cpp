#include "ustawienia/TKonfig.h"

#include "Platforma.h"
#include "StareUstawienia.h"
#include "teksty/BladOperacji.h"
#include "teksty/TPhraseList.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/ListaStylow.h"
#include "ustawienia/MagazynJson.h"
#include "ustawienia/TabelaUstawien.h"
#include "ustawienia/UstawieniaProgramu.h"
#include "wyglad/TFontTextOut.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

QString K(const char* klucz) {
    return QString::fromLatin1(klucz);
}

// A style name the list does not hold gives way to the list's first entry.
void DopasujStyl(QString& styl, const QStringList& style) {
    if (style.isEmpty())
        return;
    const int i = IndeksStylu(style, styl);
    styl = style[i >= 0 ? i : 0];
}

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

bool TKonfig::CzyDaneZapisywalne() {
    return Zapisywalny(FolderDanych) && Zapisywalny(FolderPrzepisow);
}

Wynik TKonfig::Wczytaj(UstawieniaProgramu& u, const QStringList& style, const EkranyOkna& ekrany) {
    Wynik wynik;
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

    if (!znaleziony) {
        u.Czytanie = false;
        const QRect& ekran = ekrany.Glowny;
        const QRect g = u.Granice;
        const int lewa = ekran.x() + (ekran.width() - g.width()) / 2;
        const int gora = ekran.y() + (ekran.height() - g.height()) / 2;
        u.Granice = QRect(lewa, gora, g.width(), g.height());
        // A first start reads in the book style and prints in black and white; the list's
        // first entry only stands in when a default style is missing.
        UstawStyl(u.StylDruku, style, int(style.indexOf(StylDrukuDomyslny())));
        UstawStyl(u.StylPodgladu, style, int(style.indexOf(StylPodgladuDomyslny())));
    }
    DopasujStyl(u.StylDruku, style);
    DopasujStyl(u.StylPodgladu, style);
    return wynik;
}

QString TKonfig::OdlozUszkodzony(const QString& plik) {
    const QString baza = plik + QStringLiteral(".uszkodzony");
    QString cel = baza;
    for (int n = 2; QFileInfo::exists(cel); ++n)
        cel = baza + QString::number(n);
    return QFile::rename(plik, cel) ? cel : QString();
}

void TKonfig::WczytajZPliku(const TMagazynJson& m, UstawieniaProgramu& u, const QStringList& style,
                            const EkranyOkna& ekrany) {
    const KontekstPliku kontekst{style, ekrany};
    DlaKazdegoPola([&](const auto& pole) {
        if (pole.Plik.Wczytaj)
            pole.Plik.Wczytaj(m, u.*pole.Pole, kontekst);
    });
}

bool TKonfig::PrzejmijZRejestru(UstawieniaProgramu& u, const QStringList& style,
                                const EkranyOkna& ekrany) {
    const std::unique_ptr<StareUstawienia> klucz = Platforma::Biezaca().OtworzStareUstawienia();
    if (!klucz)
        return false;
    // A value of the wrong type counts as missing instead of stopping the take-over.
    auto liczba = [&](const char* nazwa) { return klucz->Liczba(K(nazwa)); };

    const QRect g = u.Granice;
    const int prawa = liczba("Right").value_or(g.x() + g.width());
    const int dol = liczba("Bottom").value_or(g.y() + g.height());
    const int lewa = liczba("Left").value_or(g.x());
    const int gora = liczba("Top").value_or(g.y());
    u.Granice = NaWidocznymEkranie(QRect(lewa, gora, prawa - lewa, dol - gora), ekrany.Widoczne);
    u.StanOkna = liczba("State").value_or(0);

    const std::array<const char*, 3> nazwyPaneli = {"Szerokosc1", "Szerokosc2", "Wysokosc1"};
    const std::array<int*, 3> panele = {&u.SzerokoscDrzewa, &u.SzerokoscSkladu, &u.WysokoscObrazka};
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
        if (const auto v = klucz->Liczba(p + K("style_bold")); v && *v != 0)
            c.Styl |= fsBold;
        if (const auto v = klucz->Liczba(p + K("style_italic")); v && *v != 0)
            c.Styl |= fsItalic;
    }
    // Its mere presence meant the reading mode was on.
    if (klucz->JestWartosc(K("Podglad")))
        u.Czytanie = true;
    UstawStyl(u.StylDruku, style,
              liczba("Styl1").value_or(int(style.indexOf(StylDrukuDomyslny()))));
    UstawStyl(u.StylPodgladu, style,
              liczba("Styl2").value_or(int(style.indexOf(StylPodgladuDomyslny()))));

    // A key that cannot be deleted is only taken over again at the next start without a file.
    klucz->Usun();
    return true;
}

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
        m = TMagazynJson();
    } catch (const BladOperacji& e) {
        return e.Opis();
    }

    const EkranyOkna bezEkranow;
    const KontekstPliku kontekst{style, bezEkranow};
    DlaKazdegoPola([&](const auto& pole) {
        if (pole.Plik.Zapisz)
            pole.Plik.Zapisz(m, u.*pole.Pole, kontekst);
    });

    try {
        m.Zapisz(plik);
    } catch (const BladOperacji& e) {
        return OpisBledu::ZTekstu(
            QString::fromUtf16(u"Nie udało się zapisać ustawień programu.\n") + e.Tekst());
    }
    return {};
}
