#pragma once

#include "StareUstawienia.h"
#include "ustawienia/TKonfig.h"
#include "ustawienia/UstawieniaProgramu.h"

#include "FolderTestowy.h"

#include <QMap>
#include <QStringList>
#include <QVariant>

#include <array>
#include <cstddef>

// The settings as the main window hands them to the store at start-up: its designed bounds,
// panel sizes and search options, and the fonts the settings dialog starts with.
inline UstawieniaProgramu UstawieniaZaprojektowane() {
    UstawieniaProgramu u;
    u.Granice = QRect(100, 50, 949, 597);
    u.SzerokoscDrzewa = 305;
    u.SzerokoscSkladu = 254;
    u.WysokoscObrazka = 230;
    u.OpcjeSzukania = {true, true, true, false};
    u.Kolor = {0x00F0F0F0u, 0x00D77800u};
    u.StylDruku = QStringLiteral("Druk - Ksiazka (czarno-bialy)");
    u.StylPodgladu = QStringLiteral("Podglad - Ksiazka");
    return u;
}

// The style names the settings dialog lists, in its order.
inline const QStringList StyleTestowe{QStringLiteral("Druk - Ksiazka (czarno-bialy)"),
                                      QStringLiteral("Podglad - Ksiazka"),
                                      QStringLiteral("Zielony")};

// One screen of 1280 by 1024.
inline const EkranyOkna EkranTestowy{{0, 0, 1280, 1024}, {{0, 0, 1280, 1024}}};

// Another value of a setting, of the kind a user could choose: a style another of the list,
// bounds still on the test screen.
inline int InnaWartosc(int v) {
    return v + 7;
}
inline bool InnaWartosc(bool v) {
    return !v;
}
inline QString InnaWartosc(const QString& v) {
    if (const auto i = StyleTestowe.indexOf(v); i >= 0)
        return StyleTestowe[(i + 1) % StyleTestowe.size()];
    return v + QString::fromUtf16(u"/żur");
}
inline QStringList InnaWartosc(QStringList v) {
    v.prepend(QString::fromUtf16(u"/dane/Książka babci"));
    return v;
}
inline QRect InnaWartosc(const QRect& v) {
    return v.translated(10, 20);
}
template <std::size_t N>
std::array<bool, N> InnaWartosc(std::array<bool, N> v) {
    v[N - 1] = !v[N - 1];
    return v;
}
inline std::array<TKolor, 2> InnaWartosc(std::array<TKolor, 2> v) {
    v[1] ^= 0x00102030u;
    return v;
}
inline OpisCzcionki InnaWartosc(OpisCzcionki v) {
    v.Nazwa += QStringLiteral(" Sans");
    v.Wysokosc -= 2;
    return v;
}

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
