#include "wymiana/ZapisJsonLd.h"

#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/PrzenoszeniePlikow.h"
#include "wymiana/TekstImportu.h"
#include "zdjecia/NazwyZdjec.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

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
