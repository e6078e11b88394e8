#include "wymiana/CzytnikSchemaOrg.h"

#include "wymiana/TekstImportu.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <string>
#include <unordered_map>

using json = nlohmann::json;

namespace {

const QString BladSkladni =
    QStringLiteral("Dane JSON w %1 są uszkodzone (błąd składni przy znaku %2).");
const QString BladGlebokosci =
    QStringLiteral("Dane JSON w %1 są zagnieżdżone zbyt głęboko (ponad %2 poziomów).");
const QString BrakPrzepisu =
    QStringLiteral("W %1 nie znaleziono przepisu (danych schema.org „Recipe”).");

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Objects with "@id" anywhere in the data, so references can be followed.
class Odnosniki {
public:
    void Zbierz(const json& v) {
        if (v.is_object()) {
            const auto id = v.find("@id");
            if (id != v.end() && id->is_string() && v.size() > 1)
                mapa_.emplace(id->get<std::string>(), &v);
            for (const auto& [k, w] : v.items())
                Zbierz(w);
        } else if (v.is_array()) {
            for (const auto& w : v)
                Zbierz(w);
        }
    }
    // The object a bare {"@id": …} stands for, else the value itself.
    const json& Rozwiaz(const json& v) const {
        if (v.is_object() && v.size() == 1) {
            const auto id = v.find("@id");
            if (id != v.end() && id->is_string()) {
                const auto it = mapa_.find(id->get<std::string>());
                if (it != mapa_.end())
                    return *it->second;
            }
        }
        return v;
    }
    const json* ZTypem(const char* typ) const;

private:
    std::unordered_map<std::string, const json*> mapa_;
};

bool TypToRecipe(const QString& typ, const char* szukany) {
    const QString s = QString::fromLatin1(szukany);
    return typ == s || typ.endsWith(QLatin1Char('/') + s) || typ.endsWith(QLatin1Char(':') + s);
}

bool MaTyp(const json& v, const char* typ) {
    if (!v.is_object())
        return false;
    const auto t = v.find("@type");
    if (t == v.end())
        return false;
    if (t->is_string())
        return TypToRecipe(Q(t->get<std::string>()), typ);
    if (t->is_array())
        for (const auto& e : *t)
            if (e.is_string() && TypToRecipe(Q(e.get<std::string>()), typ))
                return true;
    return false;
}

const json* Odnosniki::ZTypem(const char* typ) const {
    for (const auto& [id, v] : mapa_)
        if (MaTyp(*v, typ))
            return v;
    return nullptr;
}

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
    return QString::number(v.get<double>(), 'g', 15);
}

// A value as one plain text: a text, a number, an object's "text", "name" or "@value", or the
// first element of a list.
QString Prosty(const json& v, const Odnosniki& odn, int glebokosc = 0) {
    if (glebokosc > 8)
        return {};
    const json& r = odn.Rozwiaz(v);
    if (r.is_string())
        return TekstZHtml(Q(r.get<std::string>()));
    if (r.is_number())
        return Liczba(r);
    if (r.is_array())
        return r.empty() ? QString() : Prosty(r.front(), odn, glebokosc + 1);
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
    static const QRegularExpression numer(QStringLiteral("^\\d{1,3}[.)]\\s+"));
    return QString(krok).remove(numer);
}

class Kroki {
public:
    explicit Kroki(const Odnosniki& odn) : odn_(odn) {}

    void Dodaj(const json& v, int glebokosc = 0) {
        // References may point back at a section: a bound on the work, not only the depth.
        if (glebokosc > NajwiekszaGlebokoscJson || ++odwiedzone_ > 100000)
            return;
        const json& r = odn_.Rozwiaz(v);
        if (r.is_string()) {
            for (const QString& w : TekstZHtml(Q(r.get<std::string>())).split(QLatin1Char('\n')))
                Krok(w);
        } else if (r.is_array()) {
            for (const auto& e : r)
                Dodaj(e, glebokosc + 1);
        } else if (MaTyp(r, "HowToSection") || MaTyp(r, "ItemList")) {
            const QString nazwa = JedenWiersz(Prosty(r.value("name", json()), odn_));
            if (!nazwa.isEmpty())
                wiersze_ << QStringLiteral("==") + nazwa;
            numer_ = 0;
            if (const json* e = Pole(r, "itemListElement"))
                Dodaj(*e, glebokosc + 1);
            numer_ = 0;
        } else if (r.is_object()) {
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
        const QString t = BezNumeru(tekst.simplified());
        if (!t.isEmpty())
            wiersze_ << QString::number(++numer_) + QStringLiteral(". ") + t;
    }

    const Odnosniki& odn_;
    QStringList wiersze_;
    int numer_ = 0;
    int odwiedzone_ = 0;
};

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
        return Q(r.get<std::string>()).trimmed();
    if (r.is_array())
        return r.empty() ? QString() : Obrazek(&r.front(), odn);
    if (r.is_object())
        for (const char* klucz : {"url", "contentUrl", "@id"})
            if (const json* p = Pole(r, klucz); p && p->is_string())
                return Q(p->get<std::string>()).trimmed();
    return {};
}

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
    const json* wydawca = Pole(p, "publisher");
    if (!wydawca)
        wydawca = odn.ZTypem("WebSite");
    if (wydawca)
        zrodlo << JedenWiersz(Prosty(*wydawca, odn));
    QString adres;
    if (const json* u = Pole(p, "url"); u && u->is_string())
        adres = Q(u->get<std::string>()).trimmed();
    if (adres.isEmpty())
        adres = adresStrony;
    zrodlo << JedenWiersz(adres);
    zrodlo.removeAll(QString());
    zrodlo.removeDuplicates();
    wynik.Dane.Zrodlo = TekstDoPrzepisu(zrodlo.join(QStringLiteral(", ")));

    wynik.Obrazek = Obrazek(Pole(p, "image"), odn);
    if (wynik.Obrazek.isEmpty())
        wynik.Obrazek = Obrazek(Pole(p, "thumbnailUrl"), odn);
    return wynik;
}

void SzukajPrzepisow(const json& v, const Odnosniki& odn, const QString& adres,
                     std::vector<PrzepisDoImportu>& wynik, QSet<QString>& znane,
                     int glebokosc = 0) {
    if (glebokosc > NajwiekszaGlebokoscJson)
        return;
    if (MaTyp(v, "Recipe")) {
        PrzepisDoImportu p = Przepis(v, odn, adres);
        // The same recipe in two blocks of one page is imported once.
        const QString klucz = p.Nazwa + QChar(0) + p.Dane.Skladniki + QChar(0) + p.Dane.Tresc;
        if (znane.contains(klucz))
            return;
        znane.insert(klucz);
        wynik.push_back(std::move(p));
        return;
    }
    if (v.is_object()) {
        for (const auto& [k, w] : v.items())
            SzukajPrzepisow(w, odn, adres, wynik, znane, glebokosc + 1);
    } else if (v.is_array()) {
        for (const auto& w : v)
            SzukajPrzepisow(w, odn, adres, wynik, znane, glebokosc + 1);
    }
}

// Parses one JSON text; false with the error added when it cannot be read.
bool Parsuj(const QString& tekst, const QString& zrodlo, json& wynik, BledyImportu& bledy) {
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
        bledy << BladImportu{BladSkladni, {zrodlo, QStringLiteral("?")}};
    }
    return false;
}

void Przepisy(const std::vector<json>& dane, const QString& adres, WynikCzytania& wynik) {
    Odnosniki odn;
    for (const json& d : dane)
        odn.Zbierz(d);
    QSet<QString> znane;
    for (const json& d : dane)
        SzukajPrzepisow(d, odn, adres, wynik.Przepisy, znane);
}

} // namespace

int GlebokoscJson(const QString& json, int limit) {
    int glebokosc = 0;
    int najwieksza = 0;
    bool wTekscie = false;
    bool ucieczka = false;
    for (QChar z : json) {
        const char16_t c = z.unicode();
        if (wTekscie) {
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
            glebokosc = std::max(0, glebokosc - 1);
        }
    }
    return najwieksza;
}

WynikCzytania CzytajPlikJson(const QString& tekst, const QString& zrodlo,
                             const QString& adresStrony) {
    WynikCzytania wynik;
    json dane;
    if (!Parsuj(tekst, zrodlo, dane, wynik.Bledy))
        return wynik;
    Przepisy({dane}, adresStrony, wynik);
    if (wynik.Przepisy.empty())
        wynik.Bledy << BladImportu{BrakPrzepisu, {zrodlo}};
    return wynik;
}

WynikCzytania CzytajStroneHtml(const QString& html, const QString& zrodlo,
                               const QString& adresStrony) {
    static const QRegularExpression typ(
        QStringLiteral("\\btype\\s*=\\s*[\"']?\\s*application/ld\\+json"),
        QRegularExpression::CaseInsensitiveOption);
    WynikCzytania wynik;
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
        if (koniec < 0)
            koniec = html.size();
        od = koniec;
        const QString atrybuty = html.mid(znacznik + 7, koniecZnacznika - znacznik - 7);
        if (!atrybuty.isEmpty() && !atrybuty.front().isSpace())
            continue; // "<scripts>" and the like
        if (!typ.match(atrybuty).hasMatch())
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
    Przepisy(bloki, adresStrony, wynik);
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
    if (!m.hasMatch() || czas.trimmed().size() < 3)
        return -1;
    const long long minuty = m.captured(1).toLongLong() * 1440 + m.captured(2).toLongLong() * 60 +
                             m.captured(3).toLongLong() + (m.captured(4).toLongLong() + 30) / 60;
    return static_cast<int>(std::min<long long>(minuty, 1000000000));
}

QString OpisCzasu(int minuty) {
    const int h = minuty / 60;
    const int m = minuty % 60;
    if (h == 0)
        return QStringLiteral("%1 min").arg(m);
    if (m == 0)
        return QStringLiteral("%1 h").arg(h);
    return QStringLiteral("%1 h %2 min").arg(h).arg(m);
}

int PoziomCzasuZMinut(int minuty) {
    return minuty < 30 ? 0 : minuty <= 90 ? 1 : 2;
}
