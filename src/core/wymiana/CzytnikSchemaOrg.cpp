/*
 * Extracts schema.org recipes from JSON, given either as a whole file or as the JSON-LD script
 * blocks of an HTML page. Both entry points parse through Parsuj and hand the documents to
 * Przepisy, which first indexes every object with an "@id" and only then searches for recipes,
 * since a reference may point forward or into another block. Texts taken into recipes are charged
 * to one budget per source; when it runs out, the recipe being built is dropped and the search
 * ends. The index holds pointers into the parsed documents, so these must stay alive and unchanged
 * until the search is over.
 */
#include "wymiana/CzytnikSchemaOrg.h"

#include "wymiana/TekstImportu.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <string>
#include <string_view>
#include <algorithm>
#include <unordered_map>

using json = nlohmann::json;

namespace {

const QString BladSkladni =
    QStringLiteral("Dane JSON w %1 są uszkodzone (błąd składni przy znaku %2).");
const QString BladGlebokosci =
    QStringLiteral("Dane JSON w %1 są zagnieżdżone zbyt głęboko (ponad %2 poziomów).");
const QString BrakPrzepisu =
    QStringLiteral("W %1 nie znaleziono przepisu (danych schema.org „Recipe”).");
const QString ZaDuzyPrzepis =
    QStringLiteral("Przepis „%2” w %1 jest za duży: teksty przepisów z jednego źródła mogą mieć "
                   "najwyżej %3 MB. Tego przepisu ani następnych nie zaimportowano.");


QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

bool MaTyp(const json& v, const char* typ);

// Objects with "@id" anywhere in the data, so references can be followed, gathered once.
// References are followed in place, never copied; what the texts made of them may grow to is
// bounded by the budget (a hostile file names one long text a thousand times).
class Odnosniki {
public:
    // Has to see all documents before the first Rozwiaz. The recursion is bounded because Parsuj
    // has already refused data nested too deeply.
    void Zbierz(const json& v) {
        if (v.is_object()) {
            const auto id = v.find("@id");
            // An object holding nothing but "@id" is a reference and is not indexed, so a
            // reference never leads to another one and Rozwiaz needs a single step. emplace keeps
            // the first object when an id repeats.
            if (id != v.end() && id->is_string() && v.size() > 1) {
                mapa_.emplace(id->get<std::string>(), &v);
                if (!witryna_ && MaTyp(v, "WebSite"))
                    witryna_ = &v;
            }
            for (const auto& [k, w] : v.items())
                Zbierz(w);
        } else if (v.is_array()) {
            for (const auto& w : v)
                Zbierz(w);
        }
    }
    // The object a bare {"@id": …} stands for, else the value itself.
    const json& Rozwiaz(const json& v) const {
        // {"@id": "#a"} is replaced by the indexed object "#a"; an object with further members is
        // data in its own right. A reference to an unknown id comes back unchanged, so callers
        // must be ready for a bare object.
        if (v.is_object() && v.size() == 1) {
            const auto id = v.find("@id");
            if (id != v.end() && id->is_string()) {
                const auto it = mapa_.find(id->get_ref<const std::string&>());
                if (it != mapa_.end())
                    return *it->second;
            }
        }
        return v;
    }
    // The first website the data describe (the publisher of recipes that name none).
    const json* Witryna() const { return witryna_; }

    // Charges a text about to be read into a recipe; false (for good) once the texts of the
    // source have outgrown what a recipe file may hold.
    bool Pobierz(std::size_t znaki) const {
        // Once refused, always refused: with 100 left, charges of 60 and 60 fail at the second,
        // and a later 10 fails too although 40 remain. This keeps later, shorter texts from
        // slipping into a recipe that already lacks one.
        if (wyczerpany_ || znaki > budzet_) {
            wyczerpany_ = true;
            return false;
        }
        budzet_ -= znaki;
        return true;
    }
    bool Wyczerpany() const { return wyczerpany_; }

    // A long text of the data as plain text, made once however often it is named (QString
    // shares it); charged at every use.
    QString TekstHtml(const json& v) const {
        // The value must be a string; get_ref throws for any other type.
        const std::string& s = v.get_ref<const std::string&>();
        // Charged before the cache is looked at, so a text named a thousand times costs a thousand
        // times its size.
        if (!Pobierz(s.size()))
            return {};
        // Short texts are cheaper to convert again than to remember. Longer ones are cached by the
        // address of the string in the parsed data, which works only while that data is not
        // modified or moved.
        if (s.size() < 1024)
            return TekstZHtml(Q(s));
        const auto it = teksty_.find(&s);
        if (it != teksty_.end())
            return it->second;
        return teksty_.emplace(&s, TekstZHtml(Q(s))).first->second;
    }

private:
    // Does not own the objects; they belong to the parsed documents.
    std::unordered_map<std::string, const json*> mapa_;
    mutable std::unordered_map<const std::string*, QString> teksty_;
    const json* witryna_ = nullptr;
    // Mutable, like the cache and the flag, because readers hold this object as const while each
    // text they take lowers the budget.
    mutable std::size_t budzet_ = static_cast<std::size_t>(NajwiekszyTekstImportu);
    mutable bool wyczerpany_ = false;
};

// A text of the data, charged to the budget; empty once it is spent.
QString TekstDanych(const json& v, const Odnosniki& odn) {
    const std::string& s = v.get_ref<const std::string&>();
    if (!odn.Pobierz(s.size()))
        return {};
    return Q(s);
}

// "Recipe", "https://schema.org/Recipe", "schema:Recipe": compared at the end, never copied.
bool TypToRecipe(const std::string& typ, std::string_view szukany) {
    if (typ.size() < szukany.size() ||
        typ.compare(typ.size() - szukany.size(), szukany.size(), szukany) != 0)
        return false;
    if (typ.size() == szukany.size())
        return true;
    // The name must be the whole last part: "schema:Recipe" has ":" before it and matches,
    // "MyRecipe" has "y" and does not.
    const char przed = typ[typ.size() - szukany.size() - 1];
    return przed == '/' || przed == ':';
}

// Steps may name one object many times: only the first few types of a list are looked at.
constexpr int NajwiecejTypow = 16;

bool MaTyp(const json& v, const char* typ) {
    if (!v.is_object())
        return false;
    const auto t = v.find("@type");
    if (t == v.end())
        return false;
    if (t->is_string())
        return TypToRecipe(t->get_ref<const std::string&>(), typ);
    // An object may carry several types, such as ["Recipe", "NewsArticle"]; one match among those
    // looked at is enough.
    if (t->is_array()) {
        int ile = 0;
        for (const auto& e : *t) {
            if (++ile > NajwiecejTypow)
                break;
            if (e.is_string() && TypToRecipe(e.get_ref<const std::string&>(), typ))
                return true;
        }
    }
    return false;
}

// A JSON null counts as a missing member, so the callers' fallbacks to another name work for it as
// well. The pointer leads into the parsed data and is not owned by the caller.
const json* Pole(const json& v, const char* nazwa) {
    if (!v.is_object())
        return nullptr;
    const auto it = v.find(nazwa);
    return it == v.end() || it->is_null() ? nullptr : &*it;
}

QString Liczba(const json& v) {
    if (v.is_number_integer())
        return QString::number(v.get<long long>());
    if (v.is_number_unsigned())
        return QString::number(v.get<unsigned long long>());
    // Fifteen significant digits hide binary rounding: 0.1 gives "0.1", and 4.0 gives "4".
    return QString::number(v.get<double>(), 'g', 15);
}

// A value as one plain text: a text, a number, an object's "text", "name" or "@value", or the
// first element of a list.
QString Prosty(const json& v, const Odnosniki& odn, int glebokosc = 0) {
    // Ends chains of references that lead back to themselves; a value nested deeper reads as
    // empty.
    if (glebokosc > 8)
        return {};
    const json& r = odn.Rozwiaz(v);
    if (r.is_string())
        return odn.TekstHtml(r);
    if (r.is_number())
        return Liczba(r);
    if (r.is_array())
        return r.empty() ? QString() : Prosty(r.front(), odn, glebokosc + 1);
    // The first member present decides, even if it yields an empty text. For {"name": ["A", "B"]}
    // the list is reached through "name" and the result is "A".
    if (r.is_object())
        for (const char* klucz : {"text", "name", "@value", "value"})
            if (const json* p = Pole(r, klucz))
                return Prosty(*p, odn, glebokosc + 1);
    return {};
}

QString JedenWiersz(const QString& tekst) {
    return QString(tekst).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

// Numbering a page already gave its steps; the import numbers them itself.
QString BezNumeru(const QString& krok) {
    // A blank must follow the mark: "1. Mix" becomes "Mix", while "1.5 l of water" keeps its
    // number.
    static const QRegularExpression numer(QStringLiteral("^\\d{1,3}[.)]\\s+"));
    return QString(krok).remove(numer);
}

// Flattens instructions of any shape (text, list, step objects, sections) into numbered lines and
// "==" headings. Use one object per recipe, as both the step number and the visit count carry over
// between calls.
class Kroki {
public:
    explicit Kroki(const Odnosniki& odn) : odn_(odn) {}

    void Dodaj(const json& v, int glebokosc = 0) {
        // References may point back at a section: a bound on the work, not only the depth.
        if (glebokosc > NajwiekszaGlebokoscJson || ++odwiedzone_ > 100000)
            return;
        const json& r = odn_.Rozwiaz(v);
        if (r.is_string()) {
            // Each line of a text is a step of its own: "Mix\nBake" becomes "1. Mix" and "2.
            // Bake".
            for (const QString& w : odn_.TekstHtml(r).split(QLatin1Char('\n')))
                Krok(w);
        } else if (r.is_array()) {
            for (const auto& e : r)
                Dodaj(e, glebokosc + 1);
        } else if (MaTyp(r, "HowToSection") || MaTyp(r, "ItemList")) {
            const json* n = Pole(r, "name");
            const QString nazwa = n ? JedenWiersz(Prosty(*n, odn_)) : QString();
            if (!nazwa.isEmpty())
                wiersze_ << QStringLiteral("==") + nazwa;
            // Steps are numbered from 1 within each section, and again from 1 for those that
            // follow it.
            numer_ = 0;
            if (const json* e = Pole(r, "itemListElement"))
                Dodaj(*e, glebokosc + 1);
            numer_ = 0;
        } else if (r.is_object()) {
            // "text" wins over "name", so a step that has both is not listed twice. Only an object
            // with neither is searched for nested steps.
            const json* t = Pole(r, "text");
            if (!t)
                t = Pole(r, "name");
            if (t)
                Dodaj(*t, glebokosc + 1);
            else if (const json* e = Pole(r, "itemListElement"))
                Dodaj(*e, glebokosc + 1);
        }
    }
    QStringList Wiersze() const { return wiersze_; }

private:
    void Krok(const QString& tekst) {
        // Empty lines are skipped before the counter moves, so the numbering has no gaps.
        const QString t = BezNumeru(tekst.simplified());
        if (!t.isEmpty())
            wiersze_ << QString::number(++numer_) + QStringLiteral(". ") + t;
    }

    // Only a reference: the index must outlive this object.
    const Odnosniki& odn_;
    QStringList wiersze_;
    int numer_ = 0;
    int odwiedzone_ = 0;
};

// Commas split categories and keywords, but not ingredients, where "1 onion, chopped" is a single
// entry; those are split at line ends. A null pointer, meaning a missing member, gives an empty
// list.
QStringList Lista(const json* v, const Odnosniki& odn, bool dzielPrzecinki) {
    QStringList wynik;
    if (!v)
        return wynik;
    const json& r = odn.Rozwiaz(*v);
    const auto dodaj = [&](const QString& t) {
        const QStringList czesci =
            dzielPrzecinki ? t.split(QLatin1Char(',')) : t.split(QLatin1Char('\n'));
        for (const QString& c : czesci)
            if (!c.simplified().isEmpty())
                wynik << c.simplified();
    };
    if (r.is_array()) {
        for (const auto& e : r)
            dodaj(Prosty(e, odn));
    } else {
        dodaj(Prosty(r, odn));
    }
    return wynik;
}

QString Obrazek(const json* v, const Odnosniki& odn) {
    if (!v)
        return {};
    const json& r = odn.Rozwiaz(*v);
    if (r.is_string())
        return TekstDanych(r, odn).trimmed();
    // Needs no depth counter: references lead only to objects, where the recursion ends, and the
    // nesting of lists is limited by Parsuj.
    if (r.is_array())
        return r.empty() ? QString() : Obrazek(&r.front(), odn);
    // "@id" comes last: an image given as a bare reference that matches no object can still supply
    // its address that way.
    if (r.is_object())
        for (const char* klucz : {"url", "contentUrl", "@id"})
            if (const json* p = Pole(r, klucz); p && p->is_string())
                return TekstDanych(*p, odn).trimmed();
    return {};
}

// Builds one recipe from its object. The budget may run out at any text on the way and leave later
// ones empty, so the caller must ask Wyczerpany before keeping the result.
PrzepisDoImportu Przepis(const json& p, const Odnosniki& odn, const QString& adresStrony) {
    PrzepisDoImportu wynik;
    wynik.Dane.GlownyId = -2;
    if (const json* n = Pole(p, "name"))
        wynik.Nazwa = JedenWiersz(Prosty(*n, odn));
    else if (const json* h = Pole(p, "headline"))
        wynik.Nazwa = JedenWiersz(Prosty(*h, odn));

    const json* skladniki = Pole(p, "recipeIngredient");
    if (!skladniki)
        skladniki = Pole(p, "ingredients");
    wynik.Dane.Skladniki =
        TekstDoPrzepisu(Lista(skladniki, odn, false).join(QStringLiteral("\r\n")));

    QStringList tresc;
    if (const json* opis = Pole(p, "description")) {
        const QString t = Prosty(*opis, odn);
        if (!t.isEmpty())
            tresc << t << QString();
    }
    Kroki kroki(odn);
    if (const json* k = Pole(p, "recipeInstructions"))
        kroki.Dodaj(*k);
    tresc << kroki.Wiersze();

    QStringList koniec;
    int minuty = -1;
    // cookTime is read only when totalTime is missing, unreadable or zero; "PT0M" gives 0 and so
    // does not count as a known time.
    for (const char* pole : {"totalTime", "cookTime"})
        if (const json* c = Pole(p, pole); c && minuty <= 0)
            minuty = MinutyZCzasuIso(Prosty(*c, odn));
    if (minuty > 0) {
        koniec << QStringLiteral("Czas: ") + OpisCzasu(minuty);
        wynik.Dane.PoziomCzasu = PoziomCzasuZMinut(minuty);
    }
    QStringList kategorie;
    QSet<QString> znane;
    for (const QString& k :
         Lista(Pole(p, "recipeCategory"), odn, true) + Lista(Pole(p, "keywords"), odn, true))
        if (!znane.contains(k.toCaseFolded())) {
            znane.insert(k.toCaseFolded());
            kategorie << k;
        }
    if (!kategorie.isEmpty())
        koniec << QStringLiteral("Kategorie: ") + kategorie.join(QStringLiteral(", "));
    // A description without any steps leaves its separating blank line at the end; it goes first
    // so that exactly one blank line precedes the time and categories.
    while (!tresc.isEmpty() && tresc.last().isEmpty())
        tresc.removeLast();
    if (!koniec.isEmpty() && !tresc.isEmpty())
        tresc << QString();
    tresc << koniec;
    wynik.Dane.Tresc = TekstDoPrzepisu(tresc.join(QStringLiteral("\r\n")));

    if (const json* y = Pole(p, "recipeYield"))
        wynik.Dane.IlePorcji = TekstDoPrzepisu(JedenWiersz(Prosty(*y, odn)));
    if (const json* n = Pole(p, "nutrition"))
        if (const json* k = Pole(odn.Rozwiaz(*n), "calories"))
            wynik.Dane.IleKalorii = TekstDoPrzepisu(JedenWiersz(Prosty(*k, odn)));

    // "Autor, strona, adres".
    QStringList zrodlo;
    if (const json* a = Pole(p, "author"))
        zrodlo << JedenWiersz(Prosty(*a, odn));
    // The site described in the data stands in for a recipe that names no publisher.
    const json* wydawca = Pole(p, "publisher");
    if (!wydawca)
        wydawca = odn.Witryna();
    if (wydawca)
        zrodlo << JedenWiersz(Prosty(*wydawca, odn));
    QString adres;
    if (const json* u = Pole(p, "url"); u && u->is_string())
        adres = TekstDanych(*u, odn).trimmed();
    // The recipe's own address is preferred; that of the page is the fallback.
    if (adres.isEmpty())
        adres = adresStrony;
    zrodlo << JedenWiersz(adres);
    zrodlo.removeAll(QString());
    // An author who is also the publisher is named once.
    zrodlo.removeDuplicates();
    wynik.Dane.Zrodlo = TekstDoPrzepisu(zrodlo.join(QStringLiteral(", ")));

    wynik.Obrazek = Obrazek(Pole(p, "image"), odn);
    if (wynik.Obrazek.isEmpty())
        wynik.Obrazek = Obrazek(Pole(p, "thumbnailUrl"), odn);
    return wynik;
}

// Walks the data for recipes, each met once in the file's order.
class Szukanie {
public:
    Szukanie(const Odnosniki& odn, const QString& zrodlo, const QString& adres, WynikCzytania& w)
        : odn_(odn), zrodlo_(zrodlo), adres_(adres), wynik_(w) {}

    void Szukaj(const json& v, int glebokosc = 0) {
        if (koniec_ || glebokosc > NajwiekszaGlebokoscJson)
            return;
        // A recipe is not searched for further recipes inside it. References are not followed
        // either: the object behind one is met at its own place in the data, so it is not read
        // again wherever it is named.
        if (MaTyp(v, "Recipe")) {
            Dodaj(v);
            return;
        }
        if (v.is_object()) {
            for (const auto& [k, w] : v.items())
                Szukaj(w, glebokosc + 1);
        } else if (v.is_array()) {
            for (const auto& w : v)
                Szukaj(w, glebokosc + 1);
        }
    }

private:
    void Dodaj(const json& v) {
        if (wynik_.Przepisy.size() >= static_cast<std::size_t>(NajwiecejPrzepisowZeZrodla)) {
            wynik_.Bledy << BladImportu{ZaDuzoPrzepisowWZrodle,
                                        {zrodlo_, QString::number(NajwiecejPrzepisowZeZrodla)}};
            koniec_ = true;
            return;
        }
        // The budget can only be judged after the recipe has been read, since reading is what
        // spends it.
        PrzepisDoImportu p = Przepis(v, odn_, adres_);
        if (odn_.Wyczerpany()) {
            // Whatever was cut short is no recipe to keep.
            wynik_.Bledy << BladImportu{ZaDuzyPrzepis,
                                        {zrodlo_, NazwaWKomunikacie(p.Nazwa),
                                         QString::number(NajwiekszyTekstImportu / (1024 * 1024))}};
            koniec_ = true;
            return;
        }
        // The same recipe in two blocks of one page is imported once.
        const QString klucz = p.Nazwa + QChar(0) + p.Dane.Skladniki + QChar(0) + p.Dane.Tresc;
        // The zero characters between the parts keep different recipes from joining into the same
        // key, as "ab" + "c" and "a" + "bc" would.
        if (znane_.contains(klucz))
            return;
        znane_.insert(klucz);
        wynik_.Przepisy.push_back(std::move(p));
    }

    // Shortens the name to 80 characters, because a recipe refused for its size may have a huge
    // one.
    static QString NazwaWKomunikacie(const QString& nazwa) {
        const QString n = nazwa.left(80);
        return n.isEmpty() ? QStringLiteral("bez nazwy") : n;
    }

    // The references are borrowed from Przepisy and its callers, so the object must not outlive
    // that call.
    const Odnosniki& odn_;
    const QString& zrodlo_;
    const QString& adres_;
    WynikCzytania& wynik_;
    QSet<QString> znane_;
    bool koniec_ = false;
};

// Whether a <script> tag's attributes (the text between "<script" and ">") hold
// type="application/ld+json". Read once from left to right as a browser reads attributes: a
// pattern that backtracks would take quadratic time over a page's blanks.
bool TypJsonLd(QStringView a) {
    // Each turn of the loop reads one attribute and moves i past it, so the scan ends after a
    // single pass. Only the start of the value is compared, ignoring case, so
    // "application/ld+json; charset=utf-8" is accepted too.
    const qsizetype n = a.size();
    const auto odstep = [&](qsizetype i) { return i < n && a[i].isSpace(); };
    qsizetype i = 0;
    while (i < n) {
        while (i < n && (a[i].isSpace() || a[i] == u'/'))
            ++i;
        const qsizetype poczatek = i;
        // A name ends at a blank, "/" or "="; a "=" that starts one belongs to it.
        if (i < n && a[i] == u'=')
            ++i;
        while (i < n && !a[i].isSpace() && a[i] != u'/' && a[i] != u'=')
            ++i;
        const QStringView nazwa = a.mid(poczatek, i - poczatek);
        qsizetype j = i;
        while (odstep(j))
            ++j;
        QStringView wartosc;
        if (j < n && a[j] == u'=') {
            ++j;
            while (odstep(j))
                ++j;
            if (j < n && (a[j] == u'"' || a[j] == u'\'')) {
                // Without a closing quote the value runs to the end of the tag, and min keeps i
                // from passing n.
                const qsizetype zamkniecie = a.indexOf(a[j], j + 1);
                const qsizetype koniec = zamkniecie < 0 ? n : zamkniecie;
                wartosc = a.mid(j + 1, koniec - j - 1);
                i = std::min(n, koniec + 1);
            } else {
                qsizetype k = j;
                while (k < n && !a[k].isSpace())
                    ++k;
                wartosc = a.mid(j, k - j);
                i = k;
            }
        } else {
            // An attribute without a value, such as "async"; the blanks after it are already
            // skipped.
            i = j;
        }
        // The first of repeated attributes counts.
        if (nazwa.compare(QLatin1String("type"), Qt::CaseInsensitive) == 0)
            return wartosc.trimmed().startsWith(QLatin1String("application/ld+json"),
                                                Qt::CaseInsensitive);
    }
    return false;
}

// Parses one JSON text; false with the error added when it cannot be read.
bool Parsuj(const QString& tekst, const QString& zrodlo, json& wynik, BledyImportu& bledy) {
    // Measured before parsing, so that neither the parser nor the recursive walks over the result
    // meet data deeper than the limit.
    if (GlebokoscJson(tekst) > NajwiekszaGlebokoscJson) {
        bledy << BladImportu{BladGlebokosci, {zrodlo, QString::number(NajwiekszaGlebokoscJson)}};
        return false;
    }
    try {
        wynik = json::parse(tekst.toStdString());
        return true;
    } catch (const json::parse_error& e) {
        bledy << BladImportu{BladSkladni, {zrodlo, QString::number(e.byte)}};
    } catch (const json::exception&) {
        // parse_error derives from json::exception, so its handler has to stand first; the other
        // exceptions carry no position and show "?".
        bledy << BladImportu{BladSkladni, {zrodlo, QStringLiteral("?")}};
    }
    return false;
}

void Przepisy(const std::vector<json>& dane, const QString& zrodlo, const QString& adres,
              WynikCzytania& wynik) {
    Odnosniki odn;
    for (const json& d : dane)
        odn.Zbierz(d);
    // One search covers all documents, so the recipe limit, the budget and the recognition of
    // repeated recipes apply to the source as a whole and not to each block.
    Szukanie szukanie(odn, zrodlo, adres, wynik);
    for (const json& d : dane)
        szukanie.Szukaj(d);
}

} // namespace

// Counts open brackets outside strings, without checking that the text is valid JSON: {"a": "[["}
// has depth 1. Scanning stops at the first bracket beyond the limit, so the result is then limit +
// 1 and not the true depth.
int GlebokoscJson(const QString& json, int limit) {
    int glebokosc = 0;
    int najwieksza = 0;
    bool wTekscie = false;
    bool ucieczka = false;
    for (QChar z : json) {
        const char16_t c = z.unicode();
        if (wTekscie) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string.
            if (ucieczka)
                ucieczka = false;
            else if (c == u'\\')
                ucieczka = true;
            else if (c == u'"')
                wTekscie = false;
            continue;
        }
        if (c == u'"') {
            wTekscie = true;
        } else if (c == u'[' || c == u'{') {
            najwieksza = std::max(najwieksza, ++glebokosc);
            if (najwieksza > limit)
                return najwieksza;
        } else if (c == u']' || c == u'}') {
            // Surplus closing brackets do not take the count below zero, where they would hide the
            // depth of what follows.
            glebokosc = std::max(0, glebokosc - 1);
        }
    }
    return najwieksza;
}

WynikCzytania CzytajPlikJson(const QString& tekst, const QString& zrodlo,
                             const QString& adresStrony) {
    WynikCzytania wynik;
    json dane;
    // A text that cannot be parsed reports that error alone, without adding that no recipe was
    // found.
    if (!Parsuj(tekst, zrodlo, dane, wynik.Bledy))
        return wynik;
    Przepisy({dane}, zrodlo, adresStrony, wynik);
    if (wynik.Przepisy.empty())
        wynik.Bledy << BladImportu{BrakPrzepisu, {zrodlo}};
    return wynik;
}

WynikCzytania CzytajStroneHtml(const QString& html, const QString& zrodlo,
                               const QString& adresStrony) {
    WynikCzytania wynik;
    // Kept apart from the result, because these errors are reported only if no block yields a
    // recipe.
    BledyImportu bledyBlokow;
    std::vector<json> bloki;
    qsizetype od = 0;
    while (true) {
        const qsizetype znacznik = html.indexOf(QStringLiteral("<script"), od, Qt::CaseInsensitive);
        if (znacznik < 0)
            break;
        const qsizetype koniecZnacznika = html.indexOf(QLatin1Char('>'), znacznik);
        if (koniecZnacznika < 0)
            break;
        const qsizetype poczatek = koniecZnacznika + 1;
        qsizetype koniec = html.indexOf(QStringLiteral("</script"), poczatek, Qt::CaseInsensitive);
        // A script left unclosed extends to the end of the page.
        if (koniec < 0)
            koniec = html.size();
        // Set before the tests below, so each "continue" resumes after this script; otherwise the
        // same tag would be found again without end.
        od = koniec;
        // 7 is the length of "<script": from <script type="x"> this takes the text type="x" with
        // its leading blank, which the next test relies on.
        const QString atrybuty = html.mid(znacznik + 7, koniecZnacznika - znacznik - 7);
        if (!atrybuty.isEmpty() && !atrybuty.front().isSpace())
            continue; // "<scripts>" and the like
        if (!TypJsonLd(atrybuty))
            continue;
        QString blok = html.mid(poczatek, koniec - poczatek).trimmed();
        // Some pages hide the data from old browsers.
        for (const QString& oslona :
             {QStringLiteral("<!--"), QStringLiteral("//<![CDATA["), QStringLiteral("<![CDATA[")})
            if (blok.startsWith(oslona))
                blok = blok.mid(oslona.size());
        for (const QString& oslona :
             {QStringLiteral("-->"), QStringLiteral("//]]>"), QStringLiteral("]]>")})
            if (blok.endsWith(oslona))
                blok.chop(oslona.size());
        json dane;
        if (Parsuj(blok, zrodlo, dane, bledyBlokow))
            bloki.push_back(std::move(dane));
    }
    Przepisy(bloki, zrodlo, adresStrony, wynik);
    if (wynik.Przepisy.empty()) {
        // A broken block matters only when it may have been the recipe.
        wynik.Bledy << bledyBlokow;
        wynik.Bledy << BladImportu{BrakPrzepisu, {zrodlo}};
    }
    return wynik;
}

int MinutyZCzasuIso(const QString& czas) {
    static const QRegularExpression wzor(
        QStringLiteral("^P(?:(\\d{1,5})D)?(?:T(?:(\\d{1,5})H)?(?:(\\d{1,6})M)?(?:(\\d{1,7})(?:[.,]"
                       "\\d+)?S)?)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = wzor.match(czas.trimmed());
    // Every part of the pattern is optional, so "P" and "PT" match as well; the length test
    // refuses them. -1 means unreadable, unlike 0 for a zero duration.
    if (!m.hasMatch() || czas.trimmed().size() < 3)
        return -1;
    // Missing parts count as 0 and seconds round to the nearest minute: "P1DT2H30M" gives 1440 +
    // 120 + 30 = 1590, "PT90S" gives (90 + 30) / 60 = 2 and "PT29S" gives 0.
    const long long minuty = m.captured(1).toLongLong() * 1440 + m.captured(2).toLongLong() * 60 +
                             m.captured(3).toLongLong() + (m.captured(4).toLongLong() + 30) / 60;
    return static_cast<int>(std::min<long long>(minuty, 1000000000));
}

// Leaves out a zero part: 45 gives "45 min", 120 gives "2 h" and 95 gives "1 h 35 min".
QString OpisCzasu(int minuty) {
    const int h = minuty / 60;
    const int m = minuty % 60;
    if (h == 0)
        return QStringLiteral("%1 min").arg(m);
    if (m == 0)
        return QStringLiteral("%1 h").arg(h);
    return QStringLiteral("%1 h %2 min").arg(h).arg(m);
}

// Both ends of the middle level belong to it: 29 gives 0, 30 and 90 give 1, 91 gives 2. An unknown
// time (-1) would come out as 0, so Przepis calls this only for positive minutes.
int PoziomCzasuZMinut(int minuty) {
    return minuty < 30 ? 0 : minuty <= 90 ? 1 : 2;
}
