#pragma once

#include "StareUstawienia.h"
#include "ustawienia/DialogUstawien.h"
#include "ustawienia/OknoUstawien.h"

#include "FolderTestowy.h"

#include <QMap>
#include <QStringList>
#include <QVariant>

#include <array>

// The main window's settings as plain values, with the designed starting state.
class OknoTestowe : public OknoUstawien {
public:
    QRect Normalne{100, 50, 949, 597};
    int Stan = Normalny;
    bool Zminimalizowane = false;
    QRect EkranGlowny{0, 0, 1280, 1024};
    QList<QRect> WszystkieEkrany{{0, 0, 1280, 1024}};
    std::array<int, 3> Panele{305, 254, 230};
    std::array<bool, 4> Opcje{true, true, true, false};
    QString Szukany;
    bool Czytanie = false;
    int ZastosowanWidoku = 0;
    int WysokoscElementu = 25;
    QFont Drzewa;
    QFont Przepisu;
    QString Druku;
    QString Podgladu;
    bool Gwiazdki = true;
    int AnulowanZmian = 0;

    QRect GraniceNormalne() const override { return Normalne; }
    void UstawGraniceNormalne(const QRect& g) override { Normalne = g; }
    QRect Granice() const override { return Normalne; }
    int StanOkna() const override { return Stan; }
    void UstawStanOkna(int s) override { Stan = s; }
    void PokazZminimalizowane() override {
        Zminimalizowane = true;
        Stan = Zminimalizowany;
    }
    QRect Ekran() const override { return EkranGlowny; }
    QList<QRect> Ekrany() const override { return WszystkieEkrany; }
    int RozmiarPanelu(Panel p) const override { return Panele[static_cast<std::size_t>(p)]; }
    void UstawRozmiarPanelu(Panel p, int r) override { Panele[static_cast<std::size_t>(p)] = r; }
    bool OpcjaSzukania(int n) const override { return Opcje[static_cast<std::size_t>(n - 1)]; }
    void UstawOpcjeSzukania(int n, bool w) override { Opcje[static_cast<std::size_t>(n - 1)] = w; }
    QString TekstSzukania() const override { return Szukany; }
    void UstawTekstSzukania(const QString& t) override { Szukany = t; }
    bool CzyCzytanie() const override { return Czytanie; }
    void UstawCzytanie(bool w) override { Czytanie = w; }
    void ZastosujWidok() override { ++ZastosowanWidoku; }
    int WysokoscElementuDrzewa() const override { return WysokoscElementu; }
    void UstawWysokoscElementuDrzewa(int w) override { WysokoscElementu = w; }
    QFont CzcionkaDrzewa() const override { return Drzewa; }
    void UstawCzcionkeDrzewa(const QFont& f) override { Drzewa = f; }
    QFont CzcionkaPrzepisu() const override { return Przepisu; }
    void UstawCzcionkePrzepisu(const QFont& f) override { Przepisu = f; }
    QString StylDruku() const override { return Druku; }
    void UstawStylDruku(const QString& n) override { Druku = n; }
    QString StylPodgladu() const override { return Podgladu; }
    void UstawStylPodgladu(const QString& n) override { Podgladu = n; }
    bool DodawajGwiazdke() const override { return Gwiazdki; }
    void UstawDodawajGwiazdke(bool w) override { Gwiazdki = w; }
    bool ZapytajOZapisPrzepisu() override { return true; }
    void AnulujZmianyPrzepisu() override { ++AnulowanZmian; }
};

// The settings dialog's controls as plain values, with their designed state.
class DialogTestowy : public DialogUstawien {
public:
    std::array<OpisCzcionki, 2> Czcionki{
        OpisCzcionki{QStringLiteral("Tahoma"), -13, clWindowText, 1, 0},
        OpisCzcionki{QStringLiteral("Tahoma"), -13, clWindowText, 1, 0}};
    QStringList Style{QStringLiteral("Druk - Ksiazka (czarno-bialy)"),
                      QStringLiteral("Podglad - Ksiazka"), QStringLiteral("Zielony")};
    int Druku = 0;
    int Podgladu = 1;
    std::array<bool, 2> Wlasne{false, false};
    std::array<TKolor, 2> Kolory{0x00F0F0F0u, 0x00D77800u};
    int PoleWysokosci = 23;
    bool PoleGwiazdki = false;
    QStringList Wywolania;

    OpisCzcionki Czcionka(int n) const override {
        return Czcionki[static_cast<std::size_t>(n - 1)];
    }
    void UstawCzcionke(int n, const OpisCzcionki& c) override {
        Czcionki[static_cast<std::size_t>(n - 1)] = c;
    }
    int IndeksStyluDruku() const override { return Druku; }
    void UstawIndeksStyluDruku(int i) override {
        if (i >= 0 && i < Style.size())
            Druku = i;
    }
    int IndeksStyluPodgladu() const override { return Podgladu; }
    void UstawIndeksStyluPodgladu(int i) override {
        if (i >= 0 && i < Style.size())
            Podgladu = i;
    }
    int IndeksStylu(const QString& n) const override { return static_cast<int>(Style.indexOf(n)); }
    bool WlasnyKolor(int i) const override { return Wlasne[static_cast<std::size_t>(i)]; }
    void UstawWlasnyKolor(int i, bool w) override { Wlasne[static_cast<std::size_t>(i)] = w; }
    TKolor KolorPrzycisku(int i) const override { return Kolory[static_cast<std::size_t>(i)]; }
    void UstawKolorPrzycisku(int i, TKolor k) override { Kolory[static_cast<std::size_t>(i)] = k; }
    int PoleWysokosciElementu() const override { return PoleWysokosci; }
    void UstawPoleWysokosciElementu(int w) override { PoleWysokosci = w; }
    bool PoleDodawajGwiazdke() const override { return PoleGwiazdki; }
    void UstawPoleDodawajGwiazdke(bool w) override { PoleGwiazdki = w; }
    void UstawStanPoczatkowy() override { Wywolania.append(QStringLiteral("UstawStanPoczatkowy")); }
    void Zastosuj(bool przyStarcie) override {
        Wywolania.append(przyStarcie ? QStringLiteral("Zastosuj(start)")
                                     : QStringLiteral("Zastosuj"));
    }
};

// The older version's key as a map of values: qint32 for numbers, QString for strings,
// anything else (QByteArray) for other registry types.
class StareTestowe : public StareUstawienia {
public:
    explicit StareTestowe(QMap<QString, QVariant>& wartosci, bool& usuniety)
        : wartosci_(wartosci), usuniety_(usuniety) {}
    bool JestWartosc(const QString& n) const override { return wartosci_.contains(n); }
    std::optional<qint32> Liczba(const QString& n) const override {
        const QVariant w = wartosci_.value(n);
        if (w.metaType().id() != QMetaType::Int)
            return std::nullopt;
        return w.toInt();
    }
    std::optional<QString> Tekst(const QString& n) const override {
        const QVariant w = wartosci_.value(n);
        if (w.metaType().id() != QMetaType::QString)
            return std::nullopt;
        return w.toString();
    }
    bool Usun() override {
        usuniety_ = true;
        wartosci_.clear();
        return true;
    }

private:
    QMap<QString, QVariant>& wartosci_;
    bool& usuniety_;
};

// A test platform that also has the older version's key, when Klucz is set.
class PlatformaZRejestrem : public PlatformaTestowa {
public:
    std::optional<QMap<QString, QVariant>> Klucz;
    mutable bool Usuniety = false;

    std::unique_ptr<StareUstawienia> OtworzStareUstawienia() const override {
        if (!Klucz || Usuniety)
            return nullptr;
        return std::make_unique<StareTestowe>(const_cast<QMap<QString, QVariant>&>(*Klucz),
                                              Usuniety);
    }
};
