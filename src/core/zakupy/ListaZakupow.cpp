/*
 * Keeps the recipes chosen for shopping together with the ticked lines, and moves both to and from
 * a JSON file. Amounts pass LiczbaDozwolona when they are added, set, written and read, so one
 * limit holds on all these paths. Changes are prepared in a copy and stored after the check, which
 * leaves the list untouched on refusal. Wczytaj reads the file and hands its bytes to ZJson, while
 * Zapisz writes what DoJson gives. Keys are held with the system's separators in memory and with
 * "/" in the file.
 */
#include "zakupy/ListaZakupow.h"

#include "skalowanie/SkalowaniePrzepisu.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/TKonfig.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using Json = nlohmann::json;

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// Ten significant digits with the Polish decimal comma: 1.5 gives "1,5".
QString Liczba(double x) {
    return QLocale(QLocale::Polish, QLocale::Poland).toString(x, 'g', 10);
}

// The list nests three levels; a file nesting far deeper is no list of ours, and is refused
// before it is parsed, so that no depth of brackets can exhaust the stack.
bool ZaGleboki(const QByteArray& tresc) {
    // Counts brackets in one pass without recursion. Our own file reaches depth 3: the object, the
    // array of recipes, the entry.
    constexpr int Najglebiej = 16;
    int glebokosc = 0;
    bool wTekscie = false;
    for (qsizetype i = 0; i < tresc.size(); ++i) {
        const char z = tresc[i];
        // Brackets inside a string are text and must not count. A backslash skips the character
        // after it, so an escaped quote does not end the string early.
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
        // 4 portions at 1.5 make 6 and are kept as portions; at 1.3 they make 5.2, so the factor
        // 1.3 is kept instead. The tolerance absorbs floating-point error, and a product that
        // rounds to less than 1 also falls back to the factor.
        const double ile = *porcje * czynnik;
        if (std::abs(ile - std::round(ile)) < 1e-9 && std::round(ile) >= 1)
            return {klucz, true, std::round(ile)};
    }
    return {klucz, false, czynnik};
}

// Zero, negative numbers, infinities and NaN are refused; Najwiecej itself is still allowed.
bool ListaZakupow::LiczbaDozwolona(double liczba) {
    return std::isfinite(liczba) && liczba > 0 && liczba <= Najwiecej;
}

namespace {

OpisBledu PozaZakresem(const PozycjaZakupow& p) {
    // The recipe's name is the last part of its key, whichever separator the key uses.
    const QString nazwa = QDir::fromNativeSeparators(p.Klucz).section(QLatin1Char('/'), -1);
    return OpisBledu::ZTekstu(
        (p.NaPorcje ? T(u"Przepis „%1” nie trafił na listę zakupów: lista przyjmuje najwyżej "
                        u"%2 porcji jednego przepisu (byłoby %3).")
                    : T(u"Przepis „%1” nie trafił na listę zakupów: lista przyjmuje mnożnik "
                        u"najwyżej ×%2 (byłoby ×%3)."))
            .arg(nazwa, Liczba(ListaZakupow::Najwiecej), Liczba(p.Liczba)),
        T(u"Lista zakupów"), rkOstrzezenie);
}

} // namespace

Wynik ListaZakupow::Dodaj(const PozycjaZakupow& pozycja) {
    // The sum is built in a copy: 4 portions added to 4 give 8, but a factor added to an entry in
    // portions replaces it, since the two cannot be summed.
    PozycjaZakupow nowa = pozycja;
    auto miejsce = pozycje_.end();
    for (auto it = pozycje_.begin(); it != pozycje_.end(); ++it)
        if (it->Klucz == pozycja.Klucz) {
            if (it->NaPorcje == pozycja.NaPorcje)
                nowa.Liczba += it->Liczba;
            miejsce = it;
            break;
        }
    // The total is checked, not just the addition: 6000 portions on top of 6000 are refused
    // although each alone would pass.
    if (!LiczbaDozwolona(nowa.Liczba))
        return PozaZakresem(nowa);
    if (miejsce != pozycje_.end())
        *miejsce = nowa;
    else
        pozycje_.push_back(nowa);
    return {};
}

// An index past the end changes nothing and returns the same empty result as a successful change.
Wynik ListaZakupow::UstawLiczbe(std::size_t i, double liczba) {
    if (i >= pozycje_.size())
        return {};
    PozycjaZakupow nowa = pozycje_[i];
    nowa.Liczba = liczba;
    if (!LiczbaDozwolona(liczba))
        return PozaZakresem(nowa);
    pozycje_[i] = nowa;
    return {};
}

void ListaZakupow::Usun(std::size_t i) {
    if (i < pozycje_.size())
        pozycje_.erase(pozycje_.begin() + static_cast<std::ptrdiff_t>(i));
}

// The ticks go too, otherwise they would apply to the same lines of the next list.
void ListaZakupow::Wyczysc() {
    pozycje_.clear();
    odhaczone_.clear();
}

void ListaZakupow::Odhacz(const QString& klucz, bool odhaczony) {
    // Removing first keeps a key from being held twice. Ticking a line again moves its key to the
    // end, which counts when two lists are compared.
    odhaczone_.removeAll(klucz);
    if (odhaczony)
        odhaczone_.append(klucz);
}

// Keeps the surviving ticks in their order; an empty klucze drops them all.
void ListaZakupow::ZostawOdhaczone(const QStringList& klucze) {
    QStringList zostaja;
    for (const QString& k : odhaczone_)
        if (klucze.contains(k))
            zostaja.append(k);
    odhaczone_ = zostaja;
}

QString ListaZakupow::Plik(const Ksiazka& ksiazka) {
    // The name is appended directly, so dane has to end with a separator.
    return ksiazka.dane + QStringLiteral("ListaZakupow.json");
}

QByteArray ListaZakupow::DoJson() const {
    Json przepisy = Json::array();
    for (const PozycjaZakupow& p : pozycje_) {
        // What the reader would leave out is never written.
        if (!LiczbaDozwolona(p.Liczba))
            continue;
        Json wpis = Json::object();
        // The same file serves every system: keys with "/" between levels.
        wpis["klucz"] = QDir::fromNativeSeparators(p.Klucz).toStdString();
        // The field's name carries NaPorcje: "porcje" for portions, "razy" for a factor. ZJson
        // tells the two apart by it.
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

std::optional<ListaZakupow> ListaZakupow::ZJson(const QByteArray& tresc, QStringList* pominiete) {
    if (ZaGleboki(tresc))
        return std::nullopt;
    // The last argument turns exceptions off: broken text comes back as a discarded value, tested
    // next.
    const Json dane = Json::parse(tresc.constBegin(), tresc.constEnd(), nullptr, false);
    if (dane.is_discarded() || !dane.is_object())
        return std::nullopt;
    ListaZakupow lista;
    // A missing "przepisy" means no recipes, but one that is not an array, or an entry without a
    // text key, refuses the whole file.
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
            // With both fields present, "porcje" wins and "razy" is not looked at.
            p.NaPorcje = wpis.contains("porcje");
            if (p.Klucz.isEmpty())
                return std::nullopt;
            // An entry with neither field reads as the factor 1. A "porcje" or "razy" that is not
            // a number is caught by the check below.
            const Json& liczba = p.NaPorcje ? wpis["porcje"] : wpis.value("razy", Json(1.0));
            // One entry out of range costs that entry, never the list.
            if (!liczba.is_number() || !LiczbaDozwolona(liczba.get<double>())) {
                if (pominiete)
                    pominiete->append(p.Klucz);
                continue;
            }
            p.Liczba = liczba.get<double>();
            lista.pozycje_.push_back(p);
        }
    }
    // Ticks are read more leniently than recipes: a wrong type here is skipped and the recipes are
    // kept.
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
    // The conditions run in order and stop at the first failure. QSaveFile replaces the old file
    // at commit, so a failure before that leaves the previous list on disk.
    if (!f.open(QIODevice::WriteOnly) || f.write(tresc) != tresc.size() || !f.commit())
        return OpisBledu::ZTekstu(T(u"Nie udało się zapisać listy zakupów.\n") + plik +
                                  QStringLiteral(": ") + f.errorString());
    return {};
}

Wynik ListaZakupow::Wczytaj(const QString& plik, ListaZakupow& lista) {
    // Emptied first, so each early return and each failure below leaves the caller with an empty
    // list, not the old one.
    lista = ListaZakupow();
    QFile f(plik);
    if (!f.exists())
        return {};
    if (!f.open(QIODevice::ReadOnly))
        return OpisBledu::ZTekstu(T(u"Nie udało się wczytać listy zakupów.\n") + plik +
                                  QStringLiteral(": ") + f.errorString());
    // A list is a few recipes; anything far larger is no list of ours.
    const QByteArray tresc = f.read(4 * 1024 * 1024 + 1);
    // Closed before the file may be put aside below, since Windows can refuse to rename an open
    // file.
    f.close();
    std::optional<ListaZakupow> wczytana;
    QStringList pominiete;
    // The read asks for one byte more than the limit, so a file of exactly 4 MiB passes and a
    // larger one shows by its size. It is then treated as damaged, without being parsed.
    if (tresc.size() <= 4 * 1024 * 1024)
        wczytana = ZJson(tresc, &pominiete);
    if (wczytana) {
        lista = *wczytana;
        // Loading still succeeds with entries left out; the notice only travels along with the
        // result.
        Wynik w;
        if (!pominiete.isEmpty())
            w.Uwaga(OpisBledu::ZTekstu(
                T(u"Z listy zakupów w pliku %1 pominięto przepisy z liczbą porcji lub mnożnikiem "
                  u"spoza zakresu (najwyżej %2): %3")
                    .arg(plik, Liczba(Najwiecej), pominiete.join(QStringLiteral(", "))),
                T(u"Lista zakupów"), rkOstrzezenie));
        return w;
    }
    // Kept for the user, never written over.
    const QString odlozony = TKonfig::OdlozUszkodzony(plik);
    return OpisBledu::ZTekstu(
        T(u"Lista zakupów w pliku %1 jest uszkodzona; zaczynamy od pustej listy.%2")
            .arg(plik, odlozony.isEmpty() ? QString()
                                          : T(u"\nUszkodzony plik zachowano jako ") + odlozony),
        QString::fromUtf16(u"Lista zakupów"), rkOstrzezenie);
}
