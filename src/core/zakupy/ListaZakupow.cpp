#include "zakupy/ListaZakupow.h"

#include "skalowanie/SkalowaniePrzepisu.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/TKonfig.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using Json = nlohmann::json;

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// Amounts outside these are no sane entry of a hand-edited file.
bool RozsadnaLiczba(double x) {
    return std::isfinite(x) && x > 0 && x <= 10000;
}

// The list nests three levels; a file nesting far deeper is no list of ours, and is refused
// before it is parsed, so that no depth of brackets can exhaust the stack.
bool ZaGleboki(const QByteArray& tresc) {
    constexpr int Najglebiej = 16;
    int glebokosc = 0;
    bool wTekscie = false;
    for (qsizetype i = 0; i < tresc.size(); ++i) {
        const char z = tresc[i];
        if (wTekscie) {
            if (z == '\\')
                ++i;
            else if (z == '"')
                wTekscie = false;
        } else if (z == '"') {
            wTekscie = true;
        } else if (z == '[' || z == '{') {
            if (++glebokosc > Najglebiej)
                return true;
        } else if (z == ']' || z == '}') {
            --glebokosc;
        }
    }
    return false;
}

} // namespace

PozycjaZakupow PozycjaPrzepisu(const QString& klucz, const QString& ilePorcji, double czynnik) {
    if (const std::optional<double> porcje = LiczbaPorcji(ilePorcji)) {
        const double ile = *porcje * czynnik;
        if (std::abs(ile - std::round(ile)) < 1e-9 && std::round(ile) >= 1)
            return {klucz, true, std::round(ile)};
    }
    return {klucz, false, czynnik};
}

void ListaZakupow::Dodaj(const PozycjaZakupow& pozycja) {
    for (PozycjaZakupow& p : pozycje_)
        if (p.Klucz == pozycja.Klucz) {
            if (p.NaPorcje == pozycja.NaPorcje)
                p.Liczba += pozycja.Liczba;
            else
                p = pozycja;
            return;
        }
    pozycje_.push_back(pozycja);
}

void ListaZakupow::UstawLiczbe(std::size_t i, double liczba) {
    if (i < pozycje_.size())
        pozycje_[i].Liczba = liczba;
}

void ListaZakupow::Usun(std::size_t i) {
    if (i < pozycje_.size())
        pozycje_.erase(pozycje_.begin() + static_cast<std::ptrdiff_t>(i));
}

void ListaZakupow::Wyczysc() {
    pozycje_.clear();
    odhaczone_.clear();
}

void ListaZakupow::Odhacz(const QString& klucz, bool odhaczony) {
    odhaczone_.removeAll(klucz);
    if (odhaczony)
        odhaczone_.append(klucz);
}

void ListaZakupow::ZostawOdhaczone(const QStringList& klucze) {
    QStringList zostaja;
    for (const QString& k : odhaczone_)
        if (klucze.contains(k))
            zostaja.append(k);
    odhaczone_ = zostaja;
}

QString ListaZakupow::Plik() {
    return FolderDanych + QStringLiteral("ListaZakupow.json");
}

QByteArray ListaZakupow::DoJson() const {
    Json przepisy = Json::array();
    for (const PozycjaZakupow& p : pozycje_) {
        Json wpis = Json::object();
        // The same file serves every system: keys with "/" between levels.
        wpis["klucz"] = QDir::fromNativeSeparators(p.Klucz).toStdString();
        wpis[p.NaPorcje ? "porcje" : "razy"] = p.Liczba;
        przepisy.push_back(wpis);
    }
    Json odhaczone = Json::array();
    for (const QString& k : odhaczone_)
        odhaczone.push_back(k.toStdString());
    Json dane = Json::object();
    dane["przepisy"] = przepisy;
    dane["odhaczone"] = odhaczone;
    return QByteArray::fromStdString(dane.dump(2) + "\n");
}

std::optional<ListaZakupow> ListaZakupow::ZJson(const QByteArray& tresc) {
    if (ZaGleboki(tresc))
        return std::nullopt;
    const Json dane = Json::parse(tresc.constBegin(), tresc.constEnd(), nullptr, false);
    if (dane.is_discarded() || !dane.is_object())
        return std::nullopt;
    ListaZakupow lista;
    const auto przepisy = dane.find("przepisy");
    if (przepisy != dane.end()) {
        if (!przepisy->is_array())
            return std::nullopt;
        for (const Json& wpis : *przepisy) {
            if (!wpis.is_object() || !wpis.contains("klucz") || !wpis["klucz"].is_string())
                return std::nullopt;
            PozycjaZakupow p;
            p.Klucz = QDir::toNativeSeparators(
                QString::fromStdString(wpis["klucz"].get<std::string>()));
            p.NaPorcje = wpis.contains("porcje");
            const Json& liczba = p.NaPorcje ? wpis["porcje"] : wpis.value("razy", Json(1.0));
            if (!liczba.is_number() || !RozsadnaLiczba(liczba.get<double>()) ||
                p.Klucz.isEmpty())
                return std::nullopt;
            p.Liczba = liczba.get<double>();
            lista.pozycje_.push_back(p);
        }
    }
    const auto odhaczone = dane.find("odhaczone");
    if (odhaczone != dane.end() && odhaczone->is_array())
        for (const Json& k : *odhaczone)
            if (k.is_string())
                lista.odhaczone_.append(QString::fromStdString(k.get<std::string>()));
    return lista;
}

Wynik ListaZakupow::Zapisz(const QString& plik) const {
    QSaveFile f(plik);
    const QByteArray tresc = DoJson();
    if (!f.open(QIODevice::WriteOnly) || f.write(tresc) != tresc.size() || !f.commit())
        return OpisBledu::ZTekstu(T(u"Nie udało się zapisać listy zakupów.\n") + plik +
                                  QStringLiteral(": ") + f.errorString());
    return {};
}

Wynik ListaZakupow::Wczytaj(const QString& plik, ListaZakupow& lista) {
    lista = ListaZakupow();
    QFile f(plik);
    if (!f.exists())
        return {};
    if (!f.open(QIODevice::ReadOnly))
        return OpisBledu::ZTekstu(T(u"Nie udało się wczytać listy zakupów.\n") + plik +
                                  QStringLiteral(": ") + f.errorString());
    // A list is a few recipes; anything far larger is no list of ours.
    const QByteArray tresc = f.read(4 * 1024 * 1024 + 1);
    f.close();
    std::optional<ListaZakupow> wczytana;
    if (tresc.size() <= 4 * 1024 * 1024)
        wczytana = ZJson(tresc);
    if (wczytana) {
        lista = *wczytana;
        return {};
    }
    // Kept for the user, never written over.
    const QString odlozony = TKonfig::OdlozUszkodzony(plik);
    return OpisBledu::ZTekstu(
        T(u"Lista zakupów w pliku %1 jest uszkodzona; zaczynamy od pustej listy.%2")
            .arg(plik, odlozony.isEmpty() ? QString()
                                          : T(u"\nUszkodzony plik zachowano jako ") + odlozony),
        QString::fromUtf16(u"Lista zakupów"), rkOstrzezenie);
}
