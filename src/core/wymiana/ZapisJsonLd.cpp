#include "wymiana/ZapisJsonLd.h"

#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/PrzenoszeniePlikow.h"
#include "wymiana/StrumienJsonLd.h"
#include "wymiana/TekstImportu.h"
#include "zdjecia/NazwyZdjec.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <array>
#include <vector>

using json = nlohmann::json;

namespace {

std::string S(const QString& t) {
    return t.toStdString();
}

// The plain lines of a recipe text: bullets and step numbers the import would add again are
// taken off, empty lines dropped.
QStringList Wiersze(const QString& tekst) {
    static const QRegularExpression znaczki(QStringLiteral("^(\\*+\\s*|\\d{1,3}[.)]\\s+)"));
    QStringList wynik;
    for (QString w : TekstZPrzepisu(tekst).split(QLatin1Char('\n'))) {
        w = w.trimmed();
        if (!w.startsWith(QStringLiteral("==")))
            w.remove(znaczki);
        if (!w.trimmed().isEmpty())
            wynik << w.trimmed();
    }
    return wynik;
}

QString Naglowek(const QString& wiersz) {
    QString t = wiersz;
    while (t.startsWith(QLatin1Char('=')))
        t.remove(0, 1);
    return t.trimmed();
}

json Krok(const QString& tekst) {
    return json{{"@type", "HowToStep"}, {"text", S(tekst)}};
}

void DodajWezel(const DrzewoPrzepisow& drzewo, int wezel, json& lista, QStringList& bledy,
                bool gwiazdka, const QString& folderPrzepisow) {
    if (drzewo.Rodzaj(wezel) == WezelKategoria) {
        for (int d : drzewo.Dzieci(wezel))
            DodajWezel(drzewo, d, lista, bledy, gwiazdka, folderPrzepisow);
        return;
    }
    json p = JsonLdWezla(drzewo, wezel, bledy, gwiazdka, folderPrzepisow);
    if (!p.is_null())
        lista.push_back(std::move(p));
}

} // namespace

json JsonLdPrzepisu(const QString& nazwa, const RecipeData& dane, const QString& kategoria,
                    const QStringList& obrazy) {
    json p = {{"@context", "https://schema.org"}, {"@type", "Recipe"}, {"name", S(nazwa)}};
    json skladniki = json::array();
    for (const QString& w : Wiersze(dane.Skladniki))
        skladniki.push_back(S(w.startsWith(QLatin1Char('=')) ? Naglowek(w) : w));
    p["recipeIngredient"] = std::move(skladniki);

    json kroki = json::array();
    json* sekcja = nullptr;
    // The lines the import writes for the time and the categories go back to their fields.
    static const QRegularExpression czas(
        QStringLiteral("^Czas: (?:(\\d{1,5}) h)? ?(?:(\\d{1,5}) min)?$"));
    const QString kategorie = QStringLiteral("Kategorie: ");
    for (const QString& w : Wiersze(dane.Tresc)) {
        const QRegularExpressionMatch m = czas.match(w);
        if (m.hasMatch() && (!m.captured(1).isEmpty() || !m.captured(2).isEmpty())) {
            p["totalTime"] =
                S(QStringLiteral("PT%1H%2M").arg(m.captured(1).toInt()).arg(m.captured(2).toInt()));
            continue;
        }
        if (w.startsWith(kategorie) && w.size() > kategorie.size()) {
            p["keywords"] = S(w.mid(kategorie.size()).trimmed());
            continue;
        }
        if (w.startsWith(QStringLiteral("=="))) {
            kroki.push_back(json{{"@type", "HowToSection"},
                                 {"name", S(Naglowek(w))},
                                 {"itemListElement", json::array()}});
            sekcja = &kroki.back()["itemListElement"];
            continue;
        }
        (sekcja ? *sekcja : kroki).push_back(Krok(w));
    }
    p["recipeInstructions"] = std::move(kroki);

    const QString porcje = TekstZPrzepisu(dane.IlePorcji).simplified();
    if (!porcje.isEmpty())
        p["recipeYield"] = S(porcje);
    const QString kalorie = TekstZPrzepisu(dane.IleKalorii).simplified();
    if (!kalorie.isEmpty())
        p["nutrition"] = json{{"@type", "NutritionInformation"}, {"calories", S(kalorie)}};
    if (!kategoria.isEmpty())
        p["recipeCategory"] = S(kategoria);
    if (!obrazy.isEmpty()) {
        json lista = json::array();
        for (const QString& o : obrazy)
            lista.push_back(S(o));
        p["image"] = std::move(lista);
    }
    return p;
}

json JsonLdWezla(const DrzewoPrzepisow& drzewo, int wezel, QStringList& bledy, bool dodawajGwiazdke,
                 const QString& folderPrzepisow) {
    if (drzewo.Rodzaj(wezel) == WezelKategoria) {
        json lista = json::array();
        DodajWezel(drzewo, wezel, lista, bledy, dodawajGwiazdke, folderPrzepisow);
        return lista;
    }
    const QString klucz = drzewo.SciezkaWezla(wezel, QDir::separator());
    const WynikWczytania w = WczytajPrzepis(klucz, dodawajGwiazdke, folderPrzepisow);
    if (w.Stan == WynikWczytania::Blad) {
        bledy << QStringLiteral("%1: %2").arg(QDir::fromNativeSeparators(klucz), w.Tekst);
        return json();
    }
    QString kategoria;
    const int rodzic = drzewo.Rodzic(wezel);
    if (rodzic != DrzewoPrzepisow::Korzen)
        kategoria = drzewo.SciezkaWezla(rodzic, QLatin1Char('/'));
    // The main photo first, as the photo list chooses it.
    QStringList obrazy;
    const QList<ZdjeciePrzepisu> zdjecia = ZdjeciaPrzepisu(folderPrzepisow + klucz);
    for (const ZdjeciePrzepisu& z : zdjecia) {
        const QString adres =
            QUrl::fromLocalFile(QFileInfo(z.Plik).absoluteFilePath()).toString(QUrl::FullyEncoded);
        if (z.Numer == w.Dane.GlownyId && w.Dane.GlownyId >= 0)
            obrazy.prepend(adres);
        else
            obrazy << adres;
    }
    return JsonLdPrzepisu(drzewo.Tekst(wezel), w.Dane, kategoria, obrazy);
}

QByteArray TekstJsonLd(const json& dane, bool wciecia) {
    QByteArray b = QByteArray::fromStdString(
        dane.dump(wciecia ? 2 : -1, ' ', false, json::error_handler_t::replace));
    b.replace("<", "\\u003c");
    return b;
}

QString ElementJsonLd(const json& dane) {
    return QStringLiteral("<script type=\"application/ld+json\">") +
           QString::fromUtf8(TekstJsonLd(dane, false)) + QStringLiteral("</script>");
}

namespace {

// A character the plain-text conversion (TekstZPrzepisu) and Wiersze leave as it is, blanks
// aside: no markup, entity, photo tag, control, unusual space or digit of another script
// (the bullet pattern's \d and \s take those).
bool ZnakProsty(char16_t z) {
    if (z < 0x80)
        return (z >= 0x20 && z != u'<' && z != u'&' && z != u'[' && z != 0x7F) || z == u'\t' ||
               z == u'\n' || z == u'\r';
    // Latin-1 and Latin Extended-A (Polish letters among them) hold no space or digit.
    if (z > 0xA0 && z < 0x180)
        return z != 0xAD;
    if (z <= 0xA0 || QChar::isSurrogate(z))
        return false;
    return !QChar::isSpace(z) && !QChar::isDigit(z);
}

bool TekstProsty(QStringView tekst) {
    static const auto ascii = [] {
        std::array<bool, 0x80> t{};
        for (char16_t z = 0; z < 0x80; ++z)
            t[z] = ZnakProsty(z);
        return t;
    }();
    for (QChar z : tekst) {
        const char16_t k = z.unicode();
        if (k < 0x80 ? !ascii[k] : !ZnakProsty(k))
            return false;
    }
    return true;
}

bool OdstepWiersza(QChar z) {
    return z == QLatin1Char(' ') || z == QLatin1Char('\t');
}

QStringView BezOdstepow(QStringView w) {
    while (!w.isEmpty() && OdstepWiersza(w.front()))
        w = w.mid(1);
    while (!w.isEmpty() && OdstepWiersza(w.back()))
        w.chop(1);
    return w;
}

// The bullet or step number Wiersze takes off ("*", "12." or "3)" and the blanks after).
QStringView BezZnaczka(QStringView w) {
    qsizetype i = 0;
    if (w.startsWith(QLatin1Char('*'))) {
        while (i < w.size() && w[i] == QLatin1Char('*'))
            ++i;
        while (i < w.size() && OdstepWiersza(w[i]))
            ++i;
        return w.mid(i);
    }
    while (i < w.size() && i < 4 && w[i] >= QLatin1Char('0') && w[i] <= QLatin1Char('9'))
        ++i;
    if (i == 0 || i > 3 || i + 1 >= w.size() ||
        (w[i] != QLatin1Char('.') && w[i] != QLatin1Char(')')) || !OdstepWiersza(w[i + 1]))
        return w;
    i += 2;
    while (i < w.size() && OdstepWiersza(w[i]))
        ++i;
    return w.mid(i);
}

// The lines of a text, as Wiersze gives them. A text of plain characters is cut into views
// of it, its inner runs of blanks still to be folded when written (zwin); any other goes
// the long way, through the plain-text conversion.
struct WierszeDoZapisu {
    std::vector<QStringView> Wiersze;
    QStringList Zapas;
    bool Zwin = false;

    void Podziel(const QString& tekst) {
        Wiersze.clear();
        Zapas.clear();
        Zwin = TekstProsty(tekst);
        if (!Zwin) {
            Zapas = ::Wiersze(tekst);
            for (const QString& w : Zapas)
                Wiersze.push_back(w);
            return;
        }
        qsizetype od = 0;
        const qsizetype n = tekst.size();
        for (qsizetype i = 0; i <= n; ++i) {
            if (i < n && tekst[i] != QLatin1Char('\n') && tekst[i] != QLatin1Char('\r'))
                continue;
            QStringView w = BezOdstepow(QStringView(tekst).mid(od, i - od));
            od = i + 1;
            if (!w.startsWith(QLatin1String("==")))
                w = BezZnaczka(w);
            if (!w.isEmpty())
                Wiersze.push_back(w);
        }
    }
    // The line as a text, its blanks folded as the conversion folds them.
    QString Tekst(QStringView w) const { return Zwin ? w.toString().simplified() : w.toString(); }
};

QStringView NaglowekWidoku(QStringView w) {
    while (w.startsWith(QLatin1Char('=')))
        w = w.mid(1);
    return w.trimmed();
}

// What porcje and kalorie become: TekstZPrzepisu(t).simplified(). A plain text is only its
// blanks folded (into zapas only when the conversion is needed).
QStringView PoleProste(const QString& t, QString& zapas, bool& zwin) {
    zwin = TekstProsty(t);
    if (zwin)
        return QStringView(t).trimmed();
    zapas = TekstZPrzepisu(t).simplified();
    return zapas;
}

} // namespace

void DopiszElementJsonLd(QString& cel, const QString& nazwa, const RecipeData& dane,
                         const QString& kategoria, const QStringList& obrazy) {
    // Kept per thread: an export makes this element for every recipe on every core.
    thread_local WierszeDoZapisu skladniki;
    thread_local WierszeDoZapisu tresc;
    struct Krok {
        QStringView Tekst;
        bool Sekcja = false;
    };
    thread_local std::vector<Krok> kroki;
    skladniki.Podziel(dane.Skladniki);
    tresc.Podziel(dane.Tresc);
    kroki.clear();

    // The time and categories lines go to their own members, the last one counting; they
    // stand before the steps in the object's order, so the steps are sorted out first.
    static const QRegularExpression czas(
        QStringLiteral("^Czas: (?:(\\d{1,5}) h)? ?(?:(\\d{1,5}) min)?$"));
    const QLatin1String kategorie("Kategorie: ");
    QString calyCzas;
    QString slowa;
    bool saSlowa = false;
    for (QStringView w : tresc.Wiersze) {
        if (w.startsWith(QLatin1String("Czas:"))) {
            const QRegularExpressionMatch m = czas.match(tresc.Tekst(w));
            if (m.hasMatch() && (!m.captured(1).isEmpty() || !m.captured(2).isEmpty())) {
                calyCzas = QStringLiteral("PT%1H%2M")
                               .arg(m.captured(1).toInt())
                               .arg(m.captured(2).toInt());
                continue;
            }
        }
        if (w.startsWith(QLatin1String("Kategorie:"))) {
            const QString t = tresc.Tekst(w);
            if (t.startsWith(kategorie) && t.size() > kategorie.size()) {
                slowa = t.mid(kategorie.size()).trimmed();
                saSlowa = true;
                continue;
            }
        }
        if (w.startsWith(QLatin1String("=="))) {
            kroki.push_back({NaglowekWidoku(w), true});
            continue;
        }
        kroki.push_back({w, false});
    }

    cel += QLatin1String("<script type=\"application/ld+json\">");
    StrumienJsonLd j(cel);
    j.Obiekt();
    j.Pole(QLatin1String("@context"), u"https://schema.org");
    j.Pole(QLatin1String("@type"), u"Recipe");
    if (!obrazy.isEmpty()) {
        j.Klucz(QLatin1String("image"));
        j.Tablica();
        for (const QString& o : obrazy)
            j.Tekst(o);
        j.KoniecTablicy();
    }
    if (saSlowa)
        j.Pole(QLatin1String("keywords"), slowa);
    j.Pole(QLatin1String("name"), nazwa);
    QString zapasKalorii;
    bool zwinKalorie = false;
    const QStringView kalorie = PoleProste(dane.IleKalorii, zapasKalorii, zwinKalorie);
    if (!kalorie.isEmpty()) {
        j.Klucz(QLatin1String("nutrition"));
        j.Obiekt();
        j.Pole(QLatin1String("@type"), u"NutritionInformation");
        j.Pole(QLatin1String("calories"), kalorie, zwinKalorie);
        j.KoniecObiektu();
    }
    if (!kategoria.isEmpty())
        j.Pole(QLatin1String("recipeCategory"), kategoria);

    j.Klucz(QLatin1String("recipeIngredient"));
    j.Tablica();
    for (QStringView w : skladniki.Wiersze)
        j.Tekst(w.startsWith(QLatin1Char('=')) ? NaglowekWidoku(w) : w, skladniki.Zwin);
    j.KoniecTablicy();

    // Steps before the first heading stand alone; every later one belongs to the section
    // of the heading above it. A section's name follows its steps in the object's order.
    j.Klucz(QLatin1String("recipeInstructions"));
    j.Tablica();
    const Krok* sekcja = nullptr;
    const auto zamknijSekcje = [&] {
        if (!sekcja)
            return;
        j.KoniecTablicy();
        j.Pole(QLatin1String("name"), sekcja->Tekst, tresc.Zwin);
        j.KoniecObiektu();
    };
    for (const Krok& k : kroki) {
        if (k.Sekcja) {
            zamknijSekcje();
            sekcja = &k;
            j.Obiekt();
            j.Pole(QLatin1String("@type"), u"HowToSection");
            j.Klucz(QLatin1String("itemListElement"));
            j.Tablica();
            continue;
        }
        j.Obiekt();
        j.Pole(QLatin1String("@type"), u"HowToStep");
        j.Pole(QLatin1String("text"), k.Tekst, tresc.Zwin);
        j.KoniecObiektu();
    }
    zamknijSekcje();
    j.KoniecTablicy();

    QString zapasPorcji;
    bool zwinPorcje = false;
    const QStringView porcje = PoleProste(dane.IlePorcji, zapasPorcji, zwinPorcje);
    if (!porcje.isEmpty())
        j.Pole(QLatin1String("recipeYield"), porcje, zwinPorcje);
    if (!calyCzas.isEmpty())
        j.Pole(QLatin1String("totalTime"), calyCzas);
    j.KoniecObiektu();
    cel += QLatin1String("</script>");
}
