/*
 * Holds the planned meals in the order they were added and converts them to and from JSON. ZJson
 * sorts the file's content into readable entries, entries it cannot use and fields it does not
 * know; DoJson puts all three back, so a load and a save lose nothing written by hand or by
 * another program. Wczytaj and Zapisz add the file handling around these two. Portions are checked
 * both on reading and on editing, so each entry's number stays in the allowed range.
 */
#include "plan/PlanPosilkow.h"

#include "plan/TydzienPlanu.h"
#include "pliki/ZapisAtomowy.h"
#include "ustawienia/Ksiazka.h"
#include "ustawienia/TKonfig.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

using Json = nlohmann::json;

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A plan nests three levels; anything far deeper is no plan of ours and is refused before
// it is parsed, so no depth of brackets can exhaust the stack.
bool ZaGleboki(const QByteArray& tresc) {
    constexpr int Najglebiej = 32;
    int glebokosc = 0;
    // Brackets inside a string are text and do not count as depth.
    bool wTekscie = false;
    for (qsizetype i = 0; i < tresc.size(); ++i) {
        const char z = tresc[i];
        if (wTekscie) {
            // The character after a backslash is skipped, so \" does not end the string.
            if (z == '\\')
                ++i;
            else if (z == '"')
                wTekscie = false;
        } else if (z == '"') {
            wTekscie = true;
        } else if (z == '[' || z == '{') {
            // 32 open levels pass, the 33rd is refused.
            if (++glebokosc > Najglebiej)
                return true;
        } else if (z == ']' || z == '}') {
            --glebokosc;
        }
    }
    return false;
}

QString Tekst(const Json& j, const char* nazwa) {
    const auto it = j.find(nazwa);
    return it != j.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                            : QString();
}

// Names listed here are kept out of Inne. A field added to CzytajWpis and DoJson belongs here too,
// or its old value would live on in Inne and return when the field is left out.
const char* const ZnaneWpisu[] = {"id", "data", "posilek", "klucz", "porcje", "uwaga"};
const char* const ZnanePliku[] = {"wersja", "wpisy"};

// An entry needs a readable date, a meal, a key and a number of portions in range; the id and the
// note may be missing. Nothing is repaired: ZJson keeps a refused entry as raw JSON.
std::optional<WpisPlanu> CzytajWpis(const Json& j) {
    if (!j.is_object())
        return std::nullopt;
    WpisPlanu w;
    w.Id = Tekst(j, "id");
    const std::optional<QDate> data = TydzienPlanu::CzytajDate(Tekst(j, "data"));
    w.Posilek = Tekst(j, "posilek").trimmed();
    // In memory keys use the system's separator, which ZmienSciezke relies on; DoJson turns them
    // back to "/".
    w.Klucz = QDir::toNativeSeparators(Tekst(j, "klucz"));
    w.Uwaga = Tekst(j, "uwaga");
    const auto porcje = j.find("porcje");
    if (!data || w.Posilek.isEmpty() || w.Klucz.isEmpty() || porcje == j.end() ||
        !porcje->is_number() || !PlanPosilkow::PorcjeDozwolone(porcje->get<double>()))
        return std::nullopt;
    w.Data = *data;
    w.Porcje = porcje->get<double>();
    Json inne = Json::object();
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::none_of(std::begin(ZnaneWpisu), std::end(ZnaneWpisu),
                         [&](const char* n) { return it.key() == n; }))
            inne[it.key()] = it.value();
    if (!inne.empty())
        w.Inne = inne.dump();
    // A hand-written entry without an id gets one that the same entry always gets.
    if (w.Id.isEmpty())
        w.Id = QUuid::createUuidV5(QUuid(), QString::fromStdString(j.dump()))
                   .toString(QUuid::WithoutBraces);
    return w;
}

} // namespace

bool PlanPosilkow::PorcjeDozwolone(double porcje) {
    // Zero is refused, Najwiecej itself is allowed.
    return std::isfinite(porcje) && porcje > 0 && porcje <= Najwiecej;
}

// The pointer leads into wpisy_ and is good until the next change of the vector.
const WpisPlanu* PlanPosilkow::Znajdz(const QString& id) const {
    for (const WpisPlanu& w : wpisy_)
        if (w.Id == id)
            return &w;
    return nullptr;
}

std::vector<WpisPlanu> PlanPosilkow::Wpisy(const QDate& od, const QDate& doDnia) const {
    std::vector<WpisPlanu> wynik;
    for (const WpisPlanu& w : wpisy_)
        if (w.Data >= od && w.Data <= doDnia)
            wynik.push_back(w);
    // Stable, so entries of one day keep the order they were added in: Tuesday A, Monday B,
    // Tuesday C come out as B, A, C.
    std::stable_sort(wynik.begin(), wynik.end(),
                     [](const WpisPlanu& a, const WpisPlanu& b) { return a.Data < b.Data; });
    return wynik;
}

QString PlanPosilkow::NoweId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

namespace {
OpisBledu ZlePorcje(double porcje) {
    return OpisBledu::ZTekstu(T(u"Liczba porcji musi być większa od zera i nie większa niż %1 "
                                u"(podano %2).")
                                  .arg(PlanPosilkow::Najwiecej)
                                  .arg(porcje),
                              T(u"Plan posiłków"), rkOstrzezenie);
}
} // namespace

Wynik PlanPosilkow::Dodaj(WpisPlanu wpis) {
    if (!PorcjeDozwolone(wpis.Porcje))
        return ZlePorcje(wpis.Porcje);
    // Ids must be unique, since Usun and Przenies stop at the first match.
    if (wpis.Id.isEmpty() || Znajdz(wpis.Id))
        wpis.Id = NoweId();
    wpisy_.push_back(std::move(wpis));
    return {};
}

bool PlanPosilkow::Usun(const QString& id) {
    const auto it =
        std::find_if(wpisy_.begin(), wpisy_.end(), [&](const WpisPlanu& w) { return w.Id == id; });
    if (it == wpisy_.end())
        return false;
    wpisy_.erase(it);
    return true;
}

// An id not in the plan changes nothing and is not an error.
Wynik PlanPosilkow::UstawPorcje(const QString& id, double porcje) {
    if (!PorcjeDozwolone(porcje))
        return ZlePorcje(porcje);
    for (WpisPlanu& w : wpisy_)
        if (w.Id == id)
            w.Porcje = porcje;
    return {};
}

bool PlanPosilkow::Przenies(const QString& id, const QDate& data, const QString& posilek) {
    for (WpisPlanu& w : wpisy_)
        if (w.Id == id) {
            w.Data = data;
            w.Posilek = posilek;
            return true;
        }
    return false;
}

QString PlanPosilkow::Kopiuj(const QString& id, const QDate& data, const QString& posilek) {
    const WpisPlanu* zrodlo = Znajdz(id);
    if (!zrodlo)
        return {};
    // Copied by value before push_back, which may move the vector's storage and leave zrodlo
    // dangling. The note and the unknown fields go along.
    WpisPlanu kopia = *zrodlo;
    kopia.Id = NoweId();
    kopia.Data = data;
    kopia.Posilek = posilek;
    wpisy_.push_back(kopia);
    return kopia.Id;
}

int PlanPosilkow::ZmienSciezke(const QString& stara, const QString& nowa) {
    if (stara.isEmpty())
        return 0;
    // With "Zupy" renamed to "Obiady", the key "Zupy/Rosół" becomes "Obiady/Rosół", while
    // "Zupy2/Rosół" stays: the separator must follow the old path. mid() keeps that separator.
    int zmienione = 0;
    for (WpisPlanu& w : wpisy_) {
        if (w.Klucz == stara)
            w.Klucz = nowa;
        else if (w.Klucz.startsWith(stara + QDir::separator()))
            w.Klucz = nowa + w.Klucz.mid(stara.size());
        else
            continue;
        ++zmienione;
    }
    return zmienione;
}

std::vector<PozycjaZakupow> PlanPosilkow::PozycjeZakupow(const QDate& od,
                                                         const QDate& doDnia) const {
    std::vector<PozycjaZakupow> wynik;
    for (const WpisPlanu& w : Wpisy(od, doDnia))
        wynik.push_back({w.Klucz, true, w.Porcje});
    return wynik;
}

QString PlanPosilkow::Plik(const Ksiazka& ksiazka) {
    // Joined without a separator, so ksiazka.dane must already end with one.
    return ksiazka.dane + QStringLiteral("PlanPosilkow.json");
}

QByteArray PlanPosilkow::DoJson() const {
    // Unknown fields go in first and the known ones over them, so the program's values win on a
    // shared name. The strings parsed here come from dump(), so they are valid JSON.
    Json dane = inne_.empty() ? Json::object() : Json::parse(inne_);
    dane["wersja"] = 1;
    Json wpisy = Json::array();
    for (const WpisPlanu& w : wpisy_) {
        Json j = w.Inne.empty() ? Json::object() : Json::parse(w.Inne);
        j["id"] = w.Id.toStdString();
        j["data"] = TydzienPlanu::ZapisDaty(w.Data).toStdString();
        j["posilek"] = w.Posilek.toStdString();
        // The same file serves every system: keys with "/" between levels.
        j["klucz"] = QDir::fromNativeSeparators(w.Klucz).toStdString();
        j["porcje"] = w.Porcje;
        // An empty note is left out of the file; Tekst reads the missing field back as empty.
        if (!w.Uwaga.isEmpty())
            j["uwaga"] = w.Uwaga.toStdString();
        wpisy.push_back(j);
    }
    // Kept entries follow the readable ones, so a file with a bad entry before a good one is
    // written back in the opposite order.
    for (const std::string& n : nieczytelne_)
        wpisy.push_back(Json::parse(n));
    dane["wpisy"] = wpisy;
    // The same plan always gives the same text, which MagazynPlanu needs when it compares bytes.
    return QByteArray::fromStdString(dane.dump(2) + "\n");
}

std::optional<PlanPosilkow> PlanPosilkow::ZJson(const QByteArray& tresc) {
    if (ZaGleboki(tresc))
        return std::nullopt;
    // The last argument turns exceptions off; a syntax error comes back as a discarded value.
    const Json dane = Json::parse(tresc.constBegin(), tresc.constEnd(), nullptr, false);
    if (dane.is_discarded() || !dane.is_object())
        return std::nullopt;
    PlanPosilkow plan;
    const auto wpisy = dane.find("wpisy");
    // A file without "wpisy" is an empty plan, but "wpisy" of another type refuses the whole file.
    if (wpisy != dane.end()) {
        if (!wpisy->is_array())
            return std::nullopt;
        for (const Json& j : *wpisy) {
            std::optional<WpisPlanu> w = CzytajWpis(j);
            // Of two entries with the same id, the first joins the plan and the second is kept
            // raw, so it still returns to the file.
            if (w && !plan.Znajdz(w->Id))
                plan.wpisy_.push_back(std::move(*w));
            else
                plan.nieczytelne_.push_back(j.dump());
        }
    }
    Json inne = Json::object();
    for (auto it = dane.begin(); it != dane.end(); ++it)
        if (std::none_of(std::begin(ZnanePliku), std::end(ZnanePliku),
                         [&](const char* n) { return it.key() == n; }))
            inne[it.key()] = it.value();
    if (!inne.empty())
        plan.inne_ = inne.dump();
    return plan;
}

Wynik PlanPosilkow::Zapisz(const QString& plik) const {
    QString blad;
    if (!ZapiszAtomowo(plik, DoJson(), &blad))
        return OpisBledu::ZTekstu(T(u"Nie udało się zapisać planu posiłków.\n") + plik +
                                  QStringLiteral(": ") + blad);
    return {};
}

// A missing file is an empty plan without a notice. One that cannot be opened is an error and
// stays where it is; one that opens but holds no plan is put aside.
Wynik PlanPosilkow::Wczytaj(const QString& plik, PlanPosilkow& plan) {
    plan = PlanPosilkow();
    QFile f(plik);
    if (!f.exists())
        return {};
    if (!f.open(QIODevice::ReadOnly))
        return OpisBledu::ZTekstu(T(u"Nie udało się wczytać planu posiłków.\n") + plik +
                                  QStringLiteral(": ") + f.errorString());
    // Years of meals are well below this; anything far larger is no plan of ours.
    constexpr qint64 Najwiekszy = 16 * 1024 * 1024;
    // One byte over the limit is enough to tell that a file is too large without reading the rest.
    // Such a file is not parsed and takes the same path as a damaged one.
    const QByteArray tresc = f.read(Najwiekszy + 1);
    f.close();
    std::optional<PlanPosilkow> wczytany;
    if (tresc.size() <= Najwiekszy)
        wczytany = ZJson(tresc);
    if (wczytany) {
        plan = std::move(*wczytany);
        return {};
    }
    // Kept for the user, never written over.
    const QString odlozony = TKonfig::OdlozUszkodzony(plik);
    Wynik w;
    w.Uwaga(OpisBledu::ZTekstu(
        T(u"Plan posiłków w pliku %1 jest uszkodzony; zaczynamy od pustego planu.%2")
            .arg(plik, odlozony.isEmpty() ? QString()
                                          : T(u"\nUszkodzony plik zachowano jako ") + odlozony),
        T(u"Plan posiłków"), rkOstrzezenie));
    return w;
}
