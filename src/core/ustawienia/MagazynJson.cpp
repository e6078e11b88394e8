/*
 * Parses JSON text into an ordered tree, reads and writes scalars in it by slash-separated paths,
 * and turns the tree back into one line of text. Loading runs the text through a SAX handler into
 * a separate value, which replaces the held tree only when the parse has succeeded and the top
 * level is an object. The getters look values up through Znajdz, which changes nothing and returns
 * null for a missing member; the setters go through Miejsce, which creates what is missing. Saving
 * writes the text that Tresc returns.
 */
#include "ustawienia/MagazynJson.h"

#include "teksty/BladOperacji.h"

#include "pliki/ZapisAtomowy.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

using Json = nlohmann::ordered_json;

namespace {

// Empty segments are dropped, so "a//b" and "/a/b/" both give a and b.
QStringList Segmenty(const QString& sciezka) {
    return sciezka.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

std::string Klucz(const QString& segment) {
    return segment.toStdString();
}

// The text a scalar value reads as; empty for objects, arrays and null.
std::optional<QString> TekstWartosci(const Json& w) {
    // A string is taken as it is, because dump would add quotes and escapes to it.
    if (w.is_string())
        return QString::fromStdString(w.get<std::string>());
    // The dumped form of 12 is "12" and of true is "true", which the getters can parse like a
    // stored string.
    if (w.is_number() || w.is_boolean())
        return QString::fromStdString(w.dump());
    return std::nullopt;
}

// Appends to one shared string and calls itself for nested values: {"a":1,"b":[1,2]} comes out as
// { "a" : 1, "b" : [1, 2] }.
void Pisz(const Json& w, std::string& wynik) {
    if (w.is_object()) {
        if (w.empty()) {
            wynik += "{}";
            return;
        }
        wynik += "{ ";
        bool pierwszy = true;
        for (const auto& [nazwa, wartosc] : w.items()) {
            if (!pierwszy)
                wynik += ", ";
            pierwszy = false;
            // The replace handler puts a substitute character for bytes that are not valid UTF-8;
            // the default handler would throw and the settings could not be written.
            wynik += Json(nazwa).dump(-1, ' ', false, Json::error_handler_t::replace);
            wynik += " : ";
            Pisz(wartosc, wynik);
        }
        wynik += " }";
    } else if (w.is_array()) {
        wynik += '[';
        bool pierwszy = true;
        for (const Json& element : w) {
            if (!pierwszy)
                wynik += ", ";
            pierwszy = false;
            Pisz(element, wynik);
        }
        wynik += ']';
    } else {
        wynik += w.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

// Builds the value while parsing, in linear time: a member joins its object at the end
// (the ordered object's own insert looks through every member first), and a repeated name
// replaces the earlier value in its place, as the ordered object does. A value nested
// deeper than NajglebszeZagniezdzenie stops the parse: no settings file needs it, and the
// recursive walks over such a value would run out of stack.
class BudowaJson : public nlohmann::json_sax<Json> {
public:
    explicit BudowaJson(Json& wynik) : wynik_(wynik) {}

    // Why the parse stopped, set by parse_error or Otworz; Wczytaj passes it on in Uszkodzony.
    std::string Blad;

    bool null() override { return Wartosc(Json(nullptr)); }
    bool boolean(bool v) override { return Wartosc(Json(v)); }
    bool number_integer(number_integer_t v) override { return Wartosc(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Wartosc(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return Wartosc(Json(v)); }
    bool string(string_t& v) override { return Wartosc(Json(std::move(v))); }
    bool binary(binary_t& v) override { return Wartosc(Json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return Otworz(Json::object()); }
    bool start_array(std::size_t) override { return Otworz(Json::array()); }
    bool end_object() override { return Zamknij(); }
    bool end_array() override { return Zamknij(); }
    bool key(string_t& nazwa) override {
        // The name waits here until the event of its value arrives and Umiesc uses it.
        klucz_ = std::move(nazwa);
        return true;
    }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        Blad = e.what();
        return false;
    }

private:
    // One open object or array. The pointer leads into the parent's storage and stays valid
    // because the parent gets no new member until this level is closed.
    struct Poziom {
        Json* Wartosc;
        std::unordered_map<std::string, std::size_t> Nazwy; // member name to its place
    };

    // Puts the value where the parse is and returns where it landed.
    Json* Umiesc(Json&& w) {
        if (stos_.empty()) {
            wynik_ = std::move(w);
            return &wynik_;
        }
        Poziom& p = stos_.back();
        if (p.Wartosc->is_array()) {
            p.Wartosc->get_ref<Json::array_t&>().push_back(std::move(w));
            return &p.Wartosc->get_ref<Json::array_t&>().back();
        }
        Json::object_t::Container& czlonki = p.Wartosc->get_ref<Json::object_t&>();
        // A new name is recorded with the index its member is about to get. For
        // {"a":1,"b":2,"a":3} the second a finds index 0, and the result is {"a":3,"b":2}. The map
        // copies klucz_, so it can still be moved into the member below.
        const auto [it, nowy] = p.Nazwy.try_emplace(klucz_, czlonki.size());
        if (!nowy) {
            czlonki[it->second].second = std::move(w);
            return &czlonki[it->second].second;
        }
        czlonki.emplace_back(std::move(klucz_), std::move(w));
        return &czlonki.back().second;
    }
    bool Wartosc(Json&& w) {
        Umiesc(std::move(w));
        return true;
    }
    bool Otworz(Json&& pusty) {
        // With 100 levels open the next one is refused; returning false ends the parse without an
        // exception.
        if (stos_.size() >= TMagazynJson::NajglebszeZagniezdzenie) {
            Blad = "values nested too deeply";
            return false;
        }
        // The empty container goes into its parent first, so its members are then built in their
        // final place and nothing is moved on closing.
        stos_.push_back({Umiesc(std::move(pusty)), {}});
        return true;
    }
    bool Zamknij() {
        stos_.pop_back();
        return true;
    }

    Json& wynik_;
    std::vector<Poziom> stos_;
    std::string klucz_;
};

} // namespace

void TMagazynJson::Otworz(const QString& plik) {
    // Cleared first, so that a missing, unreadable or damaged file leaves no settings from an
    // earlier one.
    dane_ = Json::object();
    if (!QFileInfo::exists(plik))
        return;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        throw BladOperacji(plik + QStringLiteral(": ") + f.errorString());
    Wczytaj(f.readAll());
}

void TMagazynJson::Wczytaj(const QByteArray& tresc) {
    Json nowe;
    BudowaJson budowa(nowe);
    bool udany = false;
    try {
        udany = Json::sax_parse(tresc.constBegin(), tresc.constEnd(), &budowa);
    } catch (const Json::exception& e) {
        throw Uszkodzony(e.what());
    }
    if (!udany)
        throw Uszkodzony(budowa.Blad);
    // Text such as [1, 2] or 5 is valid JSON, but has no members for a path to name.
    if (!nowe.is_object())
        throw Uszkodzony("the top level is not an object");
    // The held tree changes only here; each throw above leaves it as it was.
    dane_ = std::move(nowe);
}

// A scalar or array in the middle of the path counts as missing, just like an absent member.
const Json* TMagazynJson::Znajdz(const QString& sciezka) const {
    const Json* w = &dane_;
    for (const QString& s : Segmenty(sciezka)) {
        if (!w->is_object())
            return nullptr;
        const auto it = w->find(Klucz(s));
        if (it == w->end())
            return nullptr;
        w = &*it;
    }
    return w;
}

Json& TMagazynJson::Miejsce(const QString& sciezka) {
    Json* w = &dane_;
    for (const QString& s : Segmenty(sciezka)) {
        if (!w->is_object())
            *w = Json::object();
        // A missing member is added at the end as null, for the setter to fill: with {"a":5} the
        // path "a/b" gives {"a":{"b":null}} before the assignment.
        w = &(*w)[Klucz(s)];
    }
    return *w;
}

bool TMagazynJson::Jest(const QString& sciezka) const {
    return Znajdz(sciezka) != nullptr;
}

int TMagazynJson::Int(const QString& sciezka, int domyslna) const {
    const Json* w = Znajdz(sciezka);
    if (!w)
        return domyslna;
    if (w->is_number_integer()) {
        const auto v = w->get<std::int64_t>();
        // Above the signed 64-bit maximum v has wrapped round: 18446744073709551615 reads as -1
        // and would pass the range check below.
        if (w->is_number_unsigned() &&
            w->get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return domyslna;
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return domyslna;
        return static_cast<int>(v);
    }
    // The string " 12 " gives 12, while 1.5 and true give the default, since their text is not a
    // whole number.
    const auto tekst = TekstWartosci(*w);
    if (!tekst)
        return domyslna;
    bool ok = false;
    const int v = tekst->trimmed().toInt(&ok);
    return ok ? v : domyslna;
}

bool TMagazynJson::Bool(const QString& sciezka, bool domyslna) const {
    const Json* w = Znajdz(sciezka);
    if (!w)
        return domyslna;
    if (w->is_boolean())
        return w->get<bool>();
    const auto tekst = TekstWartosci(*w);
    if (!tekst)
        return domyslna;
    // The words are tried before numbers, so "TRUE" and "1" both give true, 0 gives false, and
    // "1.5" or other text gives the default.
    const QString t = tekst->trimmed();
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const long long liczba = t.toLongLong(&ok);
    return ok ? liczba != 0 : domyslna;
}

QString TMagazynJson::Tekst(const QString& sciezka, const QString& domyslna) const {
    const Json* w = Znajdz(sciezka);
    if (!w)
        return domyslna;
    return TekstWartosci(*w).value_or(domyslna);
}

void TMagazynJson::UstawInt(const QString& sciezka, int wartosc) {
    Miejsce(sciezka) = wartosc;
}

void TMagazynJson::UstawBool(const QString& sciezka, bool wartosc) {
    Miejsce(sciezka) = wartosc;
}

void TMagazynJson::UstawTekst(const QString& sciezka, const QString& wartosc) {
    Miejsce(sciezka) = wartosc.toStdString();
}

QByteArray TMagazynJson::Tresc() const {
    std::string wynik;
    Pisz(dane_, wynik);
    wynik += "\r\n";
    return QByteArray::fromStdString(wynik);
}

void TMagazynJson::Zapisz(const QString& plik) const {
    ZapisAtomowy f(plik);
    if (!f.open(QIODevice::WriteOnly))
        throw BladOperacji(plik + QStringLiteral(": ") + f.errorString());
    const QByteArray tresc = Tresc();
    // A short write skips the commit and ends in the same exception as a failed one.
    if (f.write(tresc) != tresc.size() || !f.commit())
        throw BladOperacji(plik + QStringLiteral(": ") + f.errorString());
}
