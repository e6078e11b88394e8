/*
 * Turns cookbook data into the HTML strings a phone receives. Each page function builds a body and
 * passes it to Dokument for the head and menu; only StronaBledu writes its own document. Names are
 * escaped at the point where they enter the markup, so a string here is either plain text or
 * finished HTML, and the two must not be mixed up. The style sheet and script at the end rely on
 * the ids, classes and data attributes the pages write, so they change together.
 */
#include "serwer/StronySerwera.h"

#include "gotowanie/CzasWTekscie.h"
#include "gotowanie/KrokiPrzepisu.h"
#include "html/BezpieczneHtml.h"
#include "html/TDruk.h"
#include "html/ZnacznikiTekstu.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "serwer/ZadanieStrony.h"
#include "skalowanie/SkalowaniePrzepisu.h"
#include "skalowanie/ZapisLiczby.h"

#include <QFileInfo>

#include <cmath>

namespace {

// tytul is plain text and is escaped here; tresc goes in as it is, so the caller must have escaped
// the names in it. telefon.css is linked last, so its rules win over equally specific ones in
// styl.css. The deferred script runs after the body is parsed and so finds its elements.
QString Dokument(const QString& tytul, const QString& tresc) {
    QString d = QStringLiteral(
        "<!DOCTYPE html><html lang=\"pl\"><head><meta charset=\"utf-8\"/>"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>"
        "<meta name=\"referrer\" content=\"no-referrer\"/><title>");
    d += TekstHtml(tytul);
    d += QStringLiteral(
        "</title><link rel=\"stylesheet\" href=\"/zasoby/styl.css\"/>"
        "<link rel=\"stylesheet\" href=\"/zasoby/telefon.css\"/>"
        "<script src=\"/zasoby/strona.js\" defer=\"defer\"></script></head><body>"
        "<nav class=\"menu\"><a href=\"/\">Przepisy</a><a href=\"/szukaj\">Szukaj</a>"
        "<a href=\"/zakupy\">Zakupy</a></nav><main>");
    d += tresc;
    d += QStringLiteral("</main></body></html>");
    return d;
}

// Either flag alone hides a node. The search skips a hidden node before opening it, so a hidden
// category hides its whole subtree there.
bool Widoczny(const DrzewoPrzepisow& d, int wezel) {
    return (d.Znaki(wezel) & (ZnakDowiazanieNaZewnatrz | ZnakNazwaNieznana)) == 0;
}

// Climbs to the root, putting each name in front, so the recipe Rosół in the category Zupy gives
// {Zupy, Rosół}. The root's own name is left out, and the root itself gives an empty list.
QStringList CzesciWezla(const DrzewoPrzepisow& d, int wezel) {
    QStringList czesci;
    for (int w = wezel; w != DrzewoPrzepisow::Korzen; w = d.Rodzic(w))
        czesci.prepend(d.Tekst(w));
    return czesci;
}

// Takes the address and the text raw and escapes each for its place; text escaped beforehand would
// show its entities. klasa is written as it is, so pass only fixed class names.
QString Odnosnik(const QString& adres, const QString& tekst, const QString& klasa) {
    return QStringLiteral("<a class=\"") + klasa + QStringLiteral("\" href=\"") +
           WartoscAtrybutuHtml(adres) + QStringLiteral("\">") + TekstHtml(tekst) +
           QStringLiteral("</a>");
}

// The result still has to pass WartoscAtrybutuHtml, because of the & before oryginal. Picture 2 of
// {Zupy, Rosół} becomes /zdjecie/Zupy/Ros%C3%B3%C5%82?nr=2.
QString AdresZdjecia(const QStringList& czesci, int numer, bool oryginal) {
    return AdresWezla(QStringLiteral("/zdjecie"), czesci) + QStringLiteral("?nr=") +
           QString::number(numer) + (oryginal ? QStringLiteral("&oryginal=1") : QString());
}

// Where the recipe's category is, as links up the tree.
QString Okruszki(const QStringList& czesci) {
    QString w = QStringLiteral("<p class=\"okruszki\">");
    // Stops before the last part, which is the page itself, and links each step to the prefix
    // ending there: {Obiady, Zupy, Rosół} gives /kategoria/Obiady and /kategoria/Obiady/Zupy.
    for (qsizetype i = 0; i + 1 < czesci.size(); ++i) {
        if (i > 0)
            w += QStringLiteral(" › ");
        w += Odnosnik(AdresWezla(QStringLiteral("/kategoria"), czesci.first(i + 1)), czesci[i],
                      QStringLiteral("okruszek"));
    }
    return w + QStringLiteral("</p>");
}

// The portions the reading bar offers: whole numbers from a tenth to a hundred times the
// recipe's own.
int NajmniejPorcji(double wlasne) {
    // Rounds up to stay within the permitted multiplier: a tenth of 25 portions is 2.5, so 3.
    // Taking off 1e-9 keeps a product that floating point left a hair above a whole number from
    // rising to the next. The result is at least 1, so zero is not offered.
    return std::max(1, int(std::ceil(wlasne * NajmniejszyMnoznik - 1e-9)));
}

int NajwiecejPorcjiPrzepisu(double wlasne) {
    // Rounds down, with the tolerance added instead. A recipe for 4 gives 400; one for 0.004 would
    // give 0 and is raised to 1.
    return std::max(1, int(std::floor(wlasne * NajwiekszyMnoznik + 1e-9)));
}

// The minus and plus are ordinary links to the neighbouring numbers, so stepping needs no script.
// Each is left out at its limit: at 1 of 1 to 400 there is no minus. The field's min and max only
// guide the browser; StronaPrzepisu checks the number itself.
QString PasekPorcji(const QStringList& czesci, double wlasne, int biezace) {
    const int od = NajmniejPorcji(wlasne);
    const int doN = NajwiecejPorcjiPrzepisu(wlasne);
    const QString adres = AdresWezla(QStringLiteral("/przepis"), czesci);
    QString w = QStringLiteral("<form class=\"porcje\" method=\"get\" action=\"") +
                WartoscAtrybutuHtml(adres) + QStringLiteral("\">");
    if (biezace > od)
        w += Odnosnik(adres + QStringLiteral("?porcje=") + QString::number(biezace - 1),
                      QStringLiteral("−"), QStringLiteral("przycisk"));
    w += QStringLiteral("<label>Porcje: <input type=\"number\" name=\"porcje\" min=\"") +
         QString::number(od) + QStringLiteral("\" max=\"") + QString::number(doN) +
         QStringLiteral("\" value=\"") + QString::number(biezace) +
         QStringLiteral("\" inputmode=\"numeric\"/></label>");
    if (biezace < doN)
        w += Odnosnik(adres + QStringLiteral("?porcje=") + QString::number(biezace + 1),
                      QStringLiteral("+"), QStringLiteral("przycisk"));
    w += QStringLiteral("<button type=\"submit\">Przelicz</button></form>");
    return w;
}

} // namespace

QString StronaKategorii(const DrzewoPrzepisow& drzewo, int wezel) {
    const bool start = wezel == DrzewoPrzepisow::Korzen;
    const QStringList czesci = start ? QStringList() : CzesciWezla(drzewo, wezel);
    QString t;
    if (!start)
        t += Okruszki(czesci);
    t += QStringLiteral("<h1>") + TekstHtml(start ? QStringLiteral("Przepisy") : czesci.last()) +
         QStringLiteral("</h1><ul class=\"lista\">");
    // Records whether something was written, not whether the node has children: a category with
    // only hidden nodes also gets the note that it is empty.
    bool cos = false;
    for (int dziecko : drzewo.Dzieci(wezel)) {
        if (!Widoczny(drzewo, dziecko))
            continue;
        cos = true;
        const bool kategoria = drzewo.Rodzaj(dziecko) == WezelKategoria;
        t += QStringLiteral("<li>") +
             Odnosnik(AdresWezla(kategoria ? QStringLiteral("/kategoria")
                                           : QStringLiteral("/przepis"),
                                 czesci + QStringList{drzewo.Tekst(dziecko)}),
                      drzewo.Tekst(dziecko),
                      kategoria ? QStringLiteral("kategoria") : QStringLiteral("przepis")) +
             QStringLiteral("</li>");
    }
    t += QStringLiteral("</ul>");
    if (!cos)
        t += QStringLiteral("<p>") +
             (start ? QStringLiteral("Brak przepisów w bazie.")
                    : QString::fromUtf16(u"Ta kategoria jest pusta.")) +
             QStringLiteral("</p>");
    return Dokument(start ? QStringLiteral("Przepisy") : czesci.last(), t);
}

// Czesci must hold at least the recipe's name. The recipe is shown as written unless a number
// within the limits was asked for and scaling succeeds; then dane, przeliczenie and biezace change
// together, so the bar agrees with the amounts. Other requests leave the original with a note
// above it. A recipe for 4 asked for 8 has limits 1 to 400, shows the scaled copy, and its bar
// links to 7 and 9.
QString StronaPrzepisu(const PrzepisNaStronie& p) {
    const QString nazwa = p.Czesci.last();
    TDruk druk{Ksiazka{}};
    druk.RodzajStylu = 1;
    // The callback gets a file name while the address needs a number, so the list is searched for
    // it. The address comes back already escaped for an attribute, and is empty for an unlisted
    // file. It holds p by reference.
    druk.AdresZdjecia = [&p](const QString& plik) {
        for (const auto& z : p.Zdjecia.Lista)
            if (z.Plik == plik)
                return WartoscAtrybutuHtml(AdresZdjecia(p.Czesci, z.Id, false));
        return QString();
    };
    QString t = Okruszki(p.Czesci);
    RecipeData dane = p.Dane;
    QString przeliczenie;
    const std::optional<double> wlasne = LiczbaPorcji(p.Dane.IlePorcji);
    if (wlasne) {
        int biezace = int(std::lround(*wlasne));
        if (p.Porcje && (*p.Porcje < NajmniejPorcji(*wlasne) ||
                         *p.Porcje > NajwiecejPorcjiPrzepisu(*wlasne))) {
            t += QStringLiteral("<p class=\"uwaga\">") +
                 TekstHtml(QStringLiteral("Liczba porcji od %1 do %2.")
                               .arg(NajmniejPorcji(*wlasne))
                               .arg(NajwiecejPorcjiPrzepisu(*wlasne))) +
                 QStringLiteral("</p>");
        } else if (p.Porcje) {
            // Scaling reads the untouched p.Dane. On failure only a note is added, and dane and
            // biezace keep the recipe's own values.
            const WynikSkalowania w = SkalujPrzepis(p.Dane, ZadanieSkalowania::Porcje(*p.Porcje));
            if (w.Udany()) {
                dane = w.Dane;
                przeliczenie = w.Opis;
                biezace = *p.Porcje;
            } else {
                t += QStringLiteral("<p class=\"uwaga\">") + TekstHtml(w.Blad->Tekst()) +
                     QStringLiteral("</p>");
            }
        }
        t += PasekPorcji(p.Czesci, *wlasne, biezace);
    } else if (p.Porcje) {
        t += QString::fromUtf16(
            u"<p class=\"uwaga\">Przepis nie podaje liczby porcji: pokazany jest tak, jak "
            u"go zapisano.</p>");
    }
    t += druk.WierszPrzepisu(nazwa, dane, p.Zdjecia, QString(), przeliczenie);
    if (!p.Dane.Tresc.trimmed().isEmpty())
        t += QStringLiteral("<p>") +
             Odnosnik(AdresWezla(QStringLiteral("/gotowanie"), p.Czesci),
                      QString::fromUtf16(u"Gotuj krok po kroku"), QStringLiteral("przycisk")) +
             QStringLiteral("</p>");
    if (!p.Zdjecia.Lista.empty()) {
        t += QString::fromUtf16(u"<h3>Zdjęcia</h3><div class=\"zdjecia\">");
        for (const auto& z : p.Zdjecia.Lista)
            t += QStringLiteral("<a href=\"") +
                 WartoscAtrybutuHtml(AdresZdjecia(p.Czesci, z.Id, true)) +
                 QStringLiteral("\"><img src=\"") +
                 WartoscAtrybutuHtml(AdresZdjecia(p.Czesci, z.Id, false)) +
                 QString::fromUtf16(u"\" alt=\"Zdjęcie ") + QString::number(z.Id) +
                 QString::fromUtf16(u" w pełnym rozmiarze\"/></a>");
        t += QStringLiteral("</div>");
    }
    return Dokument(nazwa, t);
}

// Gives each step a button for every time found in its text. k.Html goes in as finished markup,
// while k.Tekst is only searched for times. SkryptStrony finds the buttons by the class minutnik
// and reads their length from data-sekundy. Czesci must not be empty.
QString StronaGotowania(const PrzepisNaStronie& p) {
    const QString nazwa = p.Czesci.last();
    QString t = Okruszki(p.Czesci);
    t += QStringLiteral("<h1>") + TekstHtml(nazwa) + QStringLiteral("</h1>");
    // This is the starting text, which stays when the script or the wake lock is unavailable.
    // SkryptStrony finds it by the id ekran and replaces it once the lock is granted.
    t += QString::fromUtf16(
        u"<p id=\"ekran\" class=\"uwaga\">Ekran może się wygasić: ta przeglądarka nie pozwala "
        u"stronie w sieci domowej go podtrzymać. Dotknij ekranu co jakiś czas.</p>");
    const auto zdjecie = [&p](int numer) {
        for (const auto& z : p.Zdjecia.Lista)
            if (z.Id == numer)
                return ElementFotoTresc(WartoscAtrybutuHtml(AdresZdjecia(p.Czesci, z.Id, false)));
        return QString();
    };
    QString sekcja;
    t += QStringLiteral("<ol class=\"kroki\">");
    for (const KrokPrzepisu& k : PodzielNaKroki(p.Dane.Tresc, zdjecie)) {
        // sekcja holds the last heading written, so neighbouring steps of one section share a
        // heading, and steps before the first section get none.
        if (k.Sekcja != sekcja) {
            sekcja = k.Sekcja;
            t += QStringLiteral("<li class=\"sekcja\"><h3>") + TekstHtml(sekcja) +
                 QStringLiteral("</h3></li>");
        }
        t += QStringLiteral("<li class=\"krok\"><div>") + k.Html + QStringLiteral("</div>");
        for (const CzasWTekscie& c : ZnajdzCzasy(k.Tekst)) {
            t += QStringLiteral("<button type=\"button\" class=\"minutnik\" data-sekundy=\"") +
                 QString::number(c.DoSekund) + QStringLiteral("\">") +
                 TekstHtml(QStringLiteral("Minutnik ") + ZapisCzasu(c.DoSekund)) +
                 QStringLiteral("</button>");
        }
        t += QStringLiteral("</li>");
    }
    t += QStringLiteral("</ol><p>") +
         Odnosnik(AdresWezla(QStringLiteral("/przepis"), p.Czesci),
                  QString::fromUtf16(u"Wróć do przepisu"), QStringLiteral("przycisk")) +
         QStringLiteral("</p>");
    return Dokument(nazwa, t);
}

// A null znalezione means no search was made; a tree without visible recipes gives the note that
// nothing was found. The phrase returns to the field, so it can be changed and sent again.
QString StronaSzukania(const QString& fraza, const DrzewoPrzepisow* znalezione) {
    QString t = QStringLiteral(
        "<h1>Szukaj</h1><form class=\"szukaj\" method=\"get\" action=\"/szukaj\">"
        "<input type=\"search\" name=\"q\" aria-label=\"Szukaj\" value=\"");
    t += WartoscAtrybutuHtml(fraza);
    t += QStringLiteral("\"/><button type=\"submit\">Szukaj</button></form>");
    if (znalezione) {
        // Only so many links: a phrase matching the whole cookbook must not make a huge page.
        constexpr int Najwiecej = 300;
        int ile = 0;
        QString lista;
        // A stack takes the place of recursion. Children go in backwards because the last one in
        // comes out first, which keeps the tree's order: with a category A followed by a recipe b,
        // A's recipes are listed before b.
        std::vector<int> stos(znalezione->Dzieci(DrzewoPrzepisow::Korzen).rbegin(),
                              znalezione->Dzieci(DrzewoPrzepisow::Korzen).rend());
        while (!stos.empty()) {
            const int w = stos.back();
            stos.pop_back();
            if (!Widoczny(*znalezione, w))
                continue;
            if (znalezione->Rodzaj(w) == WezelKategoria) {
                const auto& dzieci = znalezione->Dzieci(w);
                stos.insert(stos.end(), dzieci.rbegin(), dzieci.rend());
                continue;
            }
            // Counting goes on after the links stop, so the total stays true: 450 hits give the
            // number 450, 300 links and the note about the first 300.
            if (++ile > Najwiecej)
                continue;
            const QStringList czesci = CzesciWezla(*znalezione, w);
            lista += QStringLiteral("<li>") +
                     Odnosnik(AdresWezla(QStringLiteral("/przepis"), czesci), czesci.last(),
                              QStringLiteral("przepis"));
            if (czesci.size() > 1)
                lista += QStringLiteral("<span class=\"gdzie\">") +
                         TekstHtml(czesci.mid(0, czesci.size() - 1).join(QStringLiteral(" › "))) +
                         QStringLiteral("</span>");
            lista += QStringLiteral("</li>");
        }
        if (ile == 0)
            t += QString::fromUtf16(u"<p>Nie znaleziono przepisów.</p>");
        else
            t += QStringLiteral("<p>Znaleziono: ") + QString::number(ile) +
                 QStringLiteral("</p><ul class=\"lista\">") + lista + QStringLiteral("</ul>");
        if (ile > Najwiecej)
            t += QStringLiteral("<p>Pokazano pierwsze ") + QString::number(Najwiecej) +
                 QString::fromUtf16(u"; zawęź wyszukiwanie.</p>");
    }
    return Dokument(QStringLiteral("Szukaj"), t);
}

// Without groups the page ends early with no form, but uwaga is still shown. The form carries the
// key as a hidden field, and SkryptStrony finds the form by the id zakupy.
QString StronaZakupow(const std::vector<GrupaListy>& grupy, const QStringList& odhaczone,
                      const QByteArray& klucz, const QString& uwaga) {
    QString t = QStringLiteral("<h1>Lista zakupów</h1>");
    if (!uwaga.isEmpty())
        t += QStringLiteral("<p class=\"uwaga\">") + TekstHtml(uwaga) + QStringLiteral("</p>");
    if (grupy.empty())
        return Dokument(QString::fromUtf16(u"Lista zakupów"),
                        t + QString::fromUtf16(u"<p>Lista zakupów jest pusta.</p>"));
    t += QStringLiteral("<form id=\"zakupy\" method=\"post\" action=\"/zakupy\">"
                        "<input type=\"hidden\" name=\"klucz\" value=\"") +
         WartoscAtrybutuHtml(QString::fromLatin1(klucz)) + QStringLiteral("\"/>");
    for (const GrupaListy& g : grupy) {
        t += QStringLiteral("<h2>") + TekstHtml(g.Nazwa) + QStringLiteral("</h2><ul class=\"zakupy\">");
        for (const WierszListy& w : g.Wiersze) {
            const QString wartosc = WartoscAtrybutuHtml(w.Klucz);
            // A browser sends nothing for an unticked box, so each row also has a hidden field.
            // With rows A and B and only B ticked, the form sends pokazany=A, pokazany=B and
            // odhaczony=B, which tells an unticked row from one not on the page. The span must
            // directly follow the box, because the style sheet strikes it out by that position.
            t += QStringLiteral("<li><input type=\"hidden\" name=\"pokazany\" value=\"") + wartosc +
                 QStringLiteral("\"/><label><input type=\"checkbox\" name=\"odhaczony\" value=\"") +
                 wartosc + QStringLiteral("\"") +
                 (odhaczone.contains(w.Klucz) ? QStringLiteral(" checked=\"checked\"") : QString()) +
                 QStringLiteral("/> <span>") + TekstHtml(w.Tekst) + QStringLiteral("</span></label></li>");
        }
        t += QStringLiteral("</ul>");
    }
    t += QString::fromUtf16(u"<button type=\"submit\" class=\"zapisz\">Zapisz zaznaczenia</button></form>");
    return Dokument(QString::fromUtf16(u"Lista zakupów"), t);
}

// Does without Dokument, so the page has no menu and asks for no style sheet or script. Statuses
// without their own text, such as 400 and 414, share the default one.
QString StronaBledu(int status) {
    QString opis;
    switch (status) {
    case 401:
        opis = QString::fromUtf16(
            u"Brak dostępu. Zeskanuj kod QR w programie Tarvel Przepisy (\"Udostępnij w sieci "
            u"domowej…\") albo otwórz adres z kluczem.");
        break;
    case 429:
        opis = QString::fromUtf16(u"Zbyt wiele błędnych kluczy. Spróbuj ponownie za minutę.");
        break;
    case 404:
        opis = QString::fromUtf16(u"Nie ma takiej strony ani przepisu.");
        break;
    default:
        opis = QString::fromUtf16(u"Nieprawidłowe żądanie.");
        break;
    }
    return QStringLiteral("<!DOCTYPE html><html lang=\"pl\"><head><meta charset=\"utf-8\"/>"
                          "<meta name=\"viewport\" content=\"width=device-width, "
                          "initial-scale=1\"/><title>") +
           QString::number(status) + QStringLiteral("</title></head><body><p>") +
           TekstHtml(opis) + QStringLiteral("</p></body></html>");
}

// default-src 'none' shuts out what is not named, so a new kind of content needs its own entry;
// the fetch in SkryptStrony needs connect-src. form-action, base-uri and frame-ancestors do not
// fall back to default-src. Scripts and styles written inside a page are refused, so handlers
// belong in SkryptStrony.
QByteArray PolitykaTresci() {
    return "default-src 'none'; style-src 'self'; img-src 'self'; script-src 'self'; "
           "connect-src 'self'; form-action 'self'; base-uri 'none'; frame-ancestors 'none'";
}

// trwa and koniec are classes SkryptStrony sets while a timer runs and when it ends. Tables are
// made blocks so that wide ones scroll inside themselves instead of widening the page. In the
// escape for a.kategoria the first space ends the code and the second is the one displayed.
QByteArray ArkuszTelefonu() {
    // After the user's style: it keeps the colours and fonts, this makes the page fit.
    return R"(html{-webkit-text-size-adjust:100%}
*,*::before,*::after{box-sizing:border-box}
body{margin:0;padding:0 12px 24px;font-size:18px;line-height:1.5;overflow-wrap:anywhere;max-width:100%}
main{max-width:48em;margin:0 auto}
img{max-width:100%;height:auto}
table,pre{max-width:100%;overflow-x:auto;display:block}
.menu{display:flex;gap:8px;position:sticky;top:0;padding:8px 0;background:inherit;z-index:1}
.menu a,a.przycisk,button,.porcje input{min-height:48px;min-width:48px;padding:10px 14px;font-size:18px;border-radius:8px;border:1px solid #888;text-decoration:none;display:inline-flex;align-items:center;justify-content:center;background:#f4f4f4;color:#111}
.lista{list-style:none;padding:0;margin:0}
.lista li{border-bottom:1px solid #ccc}
.lista a{display:block;padding:14px 4px;min-height:48px;text-decoration:none}
.lista a.kategoria::before{content:"\1F4C1  "}
.gdzie{display:block;font-size:14px;color:#666;padding:0 4px 8px}
.porcje{display:flex;flex-wrap:wrap;gap:8px;align-items:center;margin:8px 0}
.porcje input{width:5em}
.szukaj{display:flex;gap:8px}
.szukaj input{flex:1;min-width:0;min-height:48px;font-size:18px}
.zakupy{list-style:none;padding:0}
.zakupy label{display:flex;gap:12px;align-items:center;min-height:48px;padding:6px 0}
.zakupy input[type=checkbox]{width:28px;height:28px;flex:none}
.zakupy input:checked+span{text-decoration:line-through;color:#777}
.zdjecia{display:flex;flex-wrap:wrap;gap:8px}
.zdjecia img{width:160px}
.kroki li.krok{margin:12px 0;font-size:20px}
.kroki li.sekcja{list-style:none}
.minutnik{margin:6px 6px 0 0}
.minutnik.trwa{background:#ffe9a8}
.minutnik.koniec{background:#f88}
.uwaga{background:#fff4d0;padding:8px;border-radius:6px;color:#111}
.okruszki{font-size:15px}
.inne ul{list-style:none;padding:0}
.inne li{margin:6px 0}
.inne h4{display:inline;margin:0 6px 0 0}
@media (max-width:40em){main .przepis .skladniki,main .przepis .tresc{float:none;width:auto;max-width:none;margin:0 0 16px}}
)";
}

// Has three independent parts, each acting only when its elements are present, so one file serves
// every page made by Dokument. A closing bracket followed by a double quote would end the raw
// literal, so keep to single quotes inside.
QByteArray SkryptStrony() {
    // The wake lock is lost when the page is hidden, so it is requested again on return; it needs
    // a secure context, which plain http from a home address is not. A timer fixes its end time
    // and works out the rest from the clock, so late ticks do not add up; 90 seconds show as 1:30,
    // and a tap while it runs cancels it. Each change in the shopping form posts the whole form,
    // not just the changed row.
    return R"((function(){
'use strict';
var ekran=document.getElementById('ekran');
if(ekran){
  if(window.isSecureContext&&navigator.wakeLock){
    var blokada=null;
    var trzymaj=function(){navigator.wakeLock.request('screen').then(function(b){blokada=b;ekran.textContent='Ekran pozostanie włączony.';}).catch(function(){});};
    trzymaj();
    document.addEventListener('visibilitychange',function(){if(document.visibilityState==='visible')trzymaj();});
  }
}
var zapis=function(s){var m=Math.floor(s/60),r=s%60;return m+':'+(r<10?'0':'')+r;};
document.querySelectorAll('button.minutnik').forEach(function(b){
  var opis=b.textContent,zegar=null;
  b.addEventListener('click',function(){
    if(zegar){clearInterval(zegar);zegar=null;b.textContent=opis;b.className='minutnik';return;}
    var koniec=Date.now()+1000*parseInt(b.getAttribute('data-sekundy'),10);
    b.className='minutnik trwa';
    var krok=function(){var s=Math.max(0,Math.round((koniec-Date.now())/1000));b.textContent=zapis(s);
      if(s===0){clearInterval(zegar);zegar=null;b.className='minutnik koniec';b.textContent='Koniec: '+opis;if(navigator.vibrate)navigator.vibrate([400,200,400]);}};
    krok();zegar=setInterval(krok,1000);
  });
});
var lista=document.getElementById('zakupy');
if(lista&&window.fetch){
  var zapisz=lista.querySelector('button.zapisz');if(zapisz)zapisz.hidden=true;
  lista.addEventListener('change',function(){
    fetch('/zakupy',{method:'POST',body:new URLSearchParams(new FormData(lista)),credentials:'same-origin',redirect:'manual'})
      .catch(function(){if(zapisz)zapisz.hidden=false;});
  });
}
})();
)";
}
