/*
 * Answers a browser's requests for the recipes, their photos and the shopping list. Uruchom opens
 * the socket; handleRequest passes each request to Obsluz, which checks the lockout, the key, the
 * address and the method in that order, then leaves a GET to Strona and a shopping POST to Zakupy.
 * They return an Odpowiedz, which handleRequest writes out with a shared set of headers. The key
 * comes first in the address, a redirect turns it into a cookie, and later requests are checked by
 * that cookie. Wrong keys are counted in ogranicznik_ and scaled photos are kept in zdjecia_.
 */
#include "serwer/SerwerKsiazki.h"

#include "html/BezpieczneHtml.h"
#include "html/ZdjeciaDokumentu.h"
#include "przepisy/PlikPrzepisu.h"
#include "serwer/GniazdoSerwera.h"
#include "serwer/StronySerwera.h"
#include "serwer/ZadanieStrony.h"
#include "serwer/ZrodloKsiazki.h"
#include "zakupy/BudowaListyZakupow.h"
#include "zakupy/ListaZakupow.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QImage>
#include <QImageReader>
#include <QTcpSocket>
#include <QUrl>

namespace {

// Wide enough for a phone's screen at its pixel density.
constexpr int SzerokoscNaTelefon = 1080;
const QString PlikListyZakupow = QStringLiteral("ListaZakupow.json");

QByteArray Html(const QString& tekst) {
    return tekst.toUtf8();
}

QByteArray ZdjecieNaTelefon(const QByteArray& jpeg) {
    QBuffer wejscie;
    wejscie.setData(jpeg);
    wejscie.open(QIODevice::ReadOnly);
    QImageReader czytnik(&wejscie, "jpeg");
    // The new JPEG is saved without the camera's orientation mark, so the turn has to be made in
    // the pixels here.
    czytnik.setAutoTransform(true);
    const QSize rozmiar = czytnik.size();
    // The limit is on the width as stored, before any turn: 4000x3000 becomes 1080x810, while a
    // photo 1080 wide or narrower keeps its size.
    if (rozmiar.isValid() && rozmiar.width() > SzerokoscNaTelefon)
        czytnik.setScaledSize(rozmiar.scaled(SzerokoscNaTelefon, rozmiar.height(), Qt::KeepAspectRatio));
    const QImage obraz = czytnik.read();
    if (obraz.isNull())
        return {};
    QByteArray wynik;
    QBuffer wyjscie(&wynik);
    wyjscie.open(QIODevice::WriteOnly);
    obraz.save(&wyjscie, "JPEG", 82);
    return wynik;
}

// The address without "klucz" in its query, to go to once the cookie is set.
QByteArray BezKlucza(const QByteArray& sciezka, const QByteArray& zapytanie) {
    // "/a" with "klucz=12&x=1" gives "/a?x=1", and with "klucz=12" alone just "/a". A key left in
    // would lead to another redirect instead of the page.
    QList<QByteArray> zostaja;
    for (const QByteArray& p : zapytanie.split('&'))
        if (!p.isEmpty() && p != "klucz" && !p.startsWith("klucz="))
            zostaja.append(p);
    return zostaja.isEmpty() ? sciezka : sciezka + '?' + zostaja.join('&');
}

} // namespace

// A whole answer held as a value, so a handler can return an error at any step before a byte has
// gone out. The defaults suit an HTML page; other kinds change Typ.
struct SerwerKsiazki::Odpowiedz {
    int Status = 200;
    QByteArray Typ = "text/html; charset=utf-8";
    QByteArray Tresc;
    QList<QPair<QByteArray, QByteArray>> Naglowki;
    bool Buforowana = false; // may be kept by the browser (style, script, photos)

    static Odpowiedz Blad(int status) {
        Odpowiedz o;
        o.Status = status;
        o.Tresc = Html(StronaBledu(status));
        return o;
    }
    static Odpowiedz Przekierowanie(const QByteArray& dokad) {
        Odpowiedz o;
        // 303 makes the browser fetch the new address with GET, even after a POST, so reloading
        // the page does not send the form again.
        o.Status = 303;
        o.Naglowki.append({"Location", dokad});
        return o;
    }
};

SerwerKsiazki::SerwerKsiazki(ZrodloKsiazki& zrodlo, const QByteArray& klucz, QObject* rodzic)
    : QAbstractHttpServer(rodzic), zrodlo_(zrodlo), dostep_(klucz) {
    // The times given to ogranicznik_ are counted from here, so the clock has to run before the
    // first request.
    zegar_.start();
}

SerwerKsiazki::~SerwerKsiazki() = default;

bool SerwerKsiazki::Uruchom(const QHostAddress& adres, quint16 port, QString* blad) {
    // Any earlier socket goes first, so when listening fails below the server is left stopped,
    // even if it was running before.
    Zatrzymaj();
    auto* gniazdo = new GniazdoSerwera(this);
    // Set before listening, because a connection copies the value into its timer when it arrives.
    gniazdo->CzasBezczynnosciMs = bezczynnosc_;
    if (!gniazdo->listen(adres, port)) {
        if (blad)
            *blad = gniazdo->errorString();
        delete gniazdo;
        return false;
    }
    gniazdo_ = gniazdo;
    adres_ = adres;
    bind(gniazdo);
    return true;
}

void SerwerKsiazki::Zatrzymaj() {
    if (!gniazdo_)
        return;
    // Closing ends only the listening; connections already accepted live on until they are
    // aborted. Clearing the pointer at the end makes a second call return at once.
    gniazdo_->close();
    gniazdo_->ZamknijPolaczenia();
    gniazdo_->deleteLater();
    gniazdo_.clear();
}

bool SerwerKsiazki::Dziala() const {
    return gniazdo_ && gniazdo_->isListening();
}

quint16 SerwerKsiazki::Port() const {
    // The port really in use, which matters when Uruchom was given 0 and the system chose one.
    return gniazdo_ ? gniazdo_->serverPort() : 0;
}

void SerwerKsiazki::UstawCzasBezczynnosci(int ms) {
    bezczynnosc_ = ms;
    // Connections already open keep the interval they started with; only later ones take the new
    // value.
    if (gniazdo_)
        gniazdo_->CzasBezczynnosciMs = ms;
}

// Useful only after Uruchom has succeeded: it needs the address stored there and the port of the
// open socket, which is 0 without one.
QString SerwerKsiazki::AdresParowania() const {
    QUrl adres;
    adres.setScheme(QStringLiteral("http"));
    adres.setHost(adres_.toString());
    adres.setPort(Port());
    adres.setPath(QStringLiteral("/"));
    adres.setQuery(QStringLiteral("klucz=") + QString::fromLatin1(Klucz()));
    return adres.toString(QUrl::FullyEncoded);
}

bool SerwerKsiazki::handleRequest(const QHttpServerRequest& zadanie, QTcpSocket* gniazdo) {
    const Odpowiedz o = Obsluz(zadanie);
    QHttpServerResponder r = makeResponder(zadanie, gniazdo);
    r.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(o.Status));
    r.writeHeader("Content-Length", QByteArray::number(o.Tresc.size()));
    // An empty body, as in a redirect, goes out with length 0 and no type.
    if (!o.Tresc.isEmpty())
        r.writeHeader("Content-Type", o.Typ);
    r.writeHeader("Content-Security-Policy", PolitykaTresci());
    r.writeHeader("X-Content-Type-Options", "nosniff");
    r.writeHeader("Referrer-Policy", "no-referrer");
    r.writeHeader("X-Frame-Options", "DENY");
    // Five minutes for what may be kept. Pages are not stored at all, so the browser asks for them
    // again and the key is checked each time.
    r.writeHeader("Cache-Control", o.Buforowana ? "private, max-age=300" : "no-store");
    for (const auto& [nazwa, wartosc] : o.Naglowki)
        r.writeHeader(nazwa, wartosc);
    r.writeBody(o.Tresc);
    // True tells the base class that the request is answered; false would send it on to
    // missingHandler.
    return true;
}

// The base class requires this fallback, but handleRequest above answers every request itself.
void SerwerKsiazki::missingHandler(const QHttpServerRequest& zadanie, QTcpSocket* gniazdo) {
    makeResponder(zadanie, gniazdo).write(QHttpServerResponder::StatusCode::NotFound);
}

SerwerKsiazki::Odpowiedz SerwerKsiazki::Obsluz(const QHttpServerRequest& zadanie) {
    const QString adres = zadanie.remoteAddress().toString();
    const qint64 teraz = zegar_.elapsed();
    // Asked before the key is looked at, so during a lockout the right key gets 429 too. A
    // twentieth wrong key within a minute, at 100000 ms, locks the address until 160000.
    if (ogranicznik_.Zablokowany(adres, teraz))
        return Odpowiedz::Blad(429);
    const QUrl url = zadanie.url();
    // The encoded form is plain ASCII, so toLatin1 loses nothing, and an encoded slash inside a
    // name stays distinct from a separator.
    const QByteArray sciezka = url.path(QUrl::FullyEncoded).toLatin1();
    const QByteArray zapytanie = url.query(QUrl::FullyEncoded).toLatin1();
    const ZadanieStrony z = CzytajZadanie(sciezka, zapytanie);

    // Nothing is told before the key is checked, not even whether a page exists.
    if (z.Klucz) {
        if (!dostep_.Pasuje(*z.Klucz)) {
            ogranicznik_.Blad(adres, teraz);
            return Odpowiedz::Blad(401);
        }
        Odpowiedz o = Odpowiedz::Przekierowanie(BezKlucza(sciezka, zapytanie));
        o.Naglowki.append({"Set-Cookie", DostepSerwera::UstawCiasteczko(dostep_.Klucz())});
        return o;
    }
    const auto ciasteczko = DostepSerwera::KluczZCiasteczek(zadanie.value("Cookie"));
    // A request without the cookie is no guess and is not counted; a wrong cookie counts on each
    // request that carries it.
    if (!ciasteczko)
        return Odpowiedz::Blad(401);
    if (!dostep_.Pasuje(*ciasteczko)) {
        ogranicznik_.Blad(adres, teraz);
        return Odpowiedz::Blad(401);
    }
    if (z.Strona == ZadanieStrony::Bledne)
        return Odpowiedz::Blad(z.Status);
    const auto metoda = zadanie.method();
    if (metoda == QHttpServerRequest::Method::Post) {
        if (z.Strona != ZadanieStrony::Zakupy)
            return Odpowiedz::Blad(405);
        return Zakupy(zadanie);
    }
    if (metoda != QHttpServerRequest::Method::Get)
        return Odpowiedz::Blad(405);
    return Strona(z, zadanie, adres);
}

SerwerKsiazki::Odpowiedz SerwerKsiazki::Strona(const ZadanieStrony& z,
                                               const QHttpServerRequest& zadanie,
                                               const QString& adres) {
    Q_UNUSED(zadanie);
    Odpowiedz o;
    switch (z.Strona) {
    case ZadanieStrony::Start:
        o.Tresc = Html(StronaKategorii(zrodlo_.Drzewo(), DrzewoPrzepisow::Korzen));
        return o;
    case ZadanieStrony::Kategoria: {
        const int w = zrodlo_.Wezel(z.Czesci, WezelKategoria);
        if (w < 0)
            return Odpowiedz::Blad(404);
        o.Tresc = Html(StronaKategorii(zrodlo_.Drzewo(), w));
        return o;
    }
    case ZadanieStrony::Przepis:
    case ZadanieStrony::Gotowanie: {
        // The lookup comes before the file path is built from the requested name, so a name it
        // does not find ends in 404 here. The folder is joined to the name directly and must end
        // with a separator.
        const int w = zrodlo_.Wezel(z.Czesci, WezelPrzepis);
        if (w < 0)
            return Odpowiedz::Blad(404);
        const QString folder = zrodlo_.FolderWezla(w);
        const WynikWczytania wczytany = WczytajPlikPrzepisu(
            folder + z.Czesci.last() + QStringLiteral(".txt"), zrodlo_.DodawajGwiazdke);
        if (!wczytany.Udany())
            return Odpowiedz::Blad(404);
        PrzepisNaStronie p;
        p.Czesci = z.Czesci;
        p.Dane = wczytany.Dane;
        p.Porcje = z.Porcje;
        KatalogZdjec katalog;
        p.Zdjecia = katalog.Zdjecia(folder, z.Czesci.last());
        o.Tresc = Html(z.Strona == ZadanieStrony::Przepis ? StronaPrzepisu(p) : StronaGotowania(p));
        // Sent only once the recipe has loaded, for the cooking view as well as the recipe page.
        Q_EMIT Czyta(adres, z.Czesci.last());
        return o;
    }
    case ZadanieStrony::Zdjecie:
        return Zdjecie(z);
    case ZadanieStrony::Szukaj: {
        // A blank phrase runs no search; the null tree tells the page so, unlike a search that
        // found nothing.
        if (z.Fraza.trimmed().isEmpty()) {
            o.Tresc = Html(StronaSzukania(z.Fraza, nullptr));
            return o;
        }
        const WynikSzukania wynik = zrodlo_.Szukaj(z.Fraza);
        o.Tresc = Html(StronaSzukania(z.Fraza, &wynik.Drzewo));
        return o;
    }
    case ZadanieStrony::Zakupy: {
        ListaZakupow lista;
        const Wynik w = ListaZakupow::Wczytaj(zrodlo_.Ksiazki().dane + PlikListyZakupow, lista);
        // A failed read does not stop the page: the first error is shown as a note, and one from
        // the list itself goes before those from the recipes.
        QString uwaga = w.Bledy().isEmpty() ? QString() : w.Blad().Tekst();
        const PrzepisyZakupow przepisy =
            WczytajPrzepisyZakupow(lista, zrodlo_.DodawajGwiazdke, zrodlo_.Ksiazki().przepisy);
        if (uwaga.isEmpty() && !przepisy.Bledy.Bledy().isEmpty())
            uwaga = przepisy.Bledy.Blad().Tekst();
        // The page is given the key because Zakupy demands it among the form's fields.
        o.Tresc = Html(StronaZakupow(ZbudujListeZakupow(przepisy.Przepisy), lista.Odhaczone(),
                                     dostep_.Klucz(), uwaga));
        return o;
    }
    case ZadanieStrony::Zasob:
        o.Buforowana = true;
        if (z.NazwaZasobu == QLatin1String("telefon.css")) {
            o.Typ = "text/css; charset=utf-8";
            o.Tresc = ArkuszTelefonu();
        } else if (z.NazwaZasobu == QLatin1String("styl.css")) {
            o.Typ = "text/css; charset=utf-8";
            QFile plik(plikStylu_);
            // Without a style file the answer is an empty sheet, not an error; at most 1 MiB of
            // the file is read.
            if (!plikStylu_.isEmpty() && plik.open(QIODevice::ReadOnly))
                o.Tresc = plik.read(1024 * 1024);
        } else if (z.NazwaZasobu == QLatin1String("strona.js")) {
            o.Typ = "text/javascript; charset=utf-8";
            o.Tresc = SkryptStrony();
        } else {
            return Odpowiedz::Blad(404);
        }
        return o;
    // Obsluz has already turned these away; the case falls through to the same 404.
    case ZadanieStrony::Bledne:
        break;
    }
    return Odpowiedz::Blad(404);
}

SerwerKsiazki::Odpowiedz SerwerKsiazki::Zdjecie(const ZadanieStrony& z) {
    const int w = zrodlo_.Wezel(z.Czesci, WezelPrzepis);
    if (w < 0)
        return Odpowiedz::Blad(404);
    KatalogZdjec katalog;
    const QString plik = katalog.Zdjecia(zrodlo_.FolderWezla(w), z.Czesci.last()).PlikId(z.Numer);
    if (plik.isEmpty())
        return Odpowiedz::Blad(404);
    const QFileInfo info(plik);
    // Size and modification time are part of the cache key, so a photo replaced under the same
    // name is scaled afresh.
    const QString klucz = plik + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|') +
                          QString::number(info.lastModified().toMSecsSinceEpoch());
    Odpowiedz o;
    o.Typ = "image/jpeg";
    o.Buforowana = true;
    if (!z.Oryginal) {
        if (const QByteArray* gotowe = zdjecia_.object(klucz)) {
            o.Tresc = *gotowe;
            return o;
        }
    }
    // Only a regular JPEG file inside the recipe folder, links resolved first.
    QByteArray tresc;
    // The returned text is the reason for a refusal; empty means that tresc holds the photo.
    if (!CzytajZdjecieDoKopii(plik, zrodlo_.Ksiazki().przepisy, tresc).isEmpty())
        return Odpowiedz::Blad(404);
    if (z.Oryginal) {
        o.Tresc = tresc;
        return o;
    }
    o.Tresc = ZdjecieNaTelefon(tresc);
    if (o.Tresc.isEmpty())
        return Odpowiedz::Blad(404);
    // The cache owns the new array and may drop it at once if it is too large, so the answer keeps
    // its own. The cost is the size in bytes.
    zdjecia_.insert(klucz, new QByteArray(o.Tresc), static_cast<int>(o.Tresc.size()));
    return o;
}

SerwerKsiazki::Odpowiedz SerwerKsiazki::Zakupy(const QHttpServerRequest& zadanie) {
    const auto pary = CzytajPary(zadanie.body());
    if (!pary)
        return Odpowiedz::Blad(400);
    // The write asks for the key itself, not only the cookie a browser sends by itself.
    bool klucz = false;
    QStringList pokazane, odhaczone;
    for (const auto& [nazwa, wartosc] : *pary) {
        if (nazwa == QLatin1String("klucz"))
            klucz = dostep_.Pasuje(wartosc.toUtf8());
        else if (nazwa == QLatin1String("pokazany"))
            pokazane.append(wartosc);
        else if (nazwa == QLatin1String("odhaczony"))
            odhaczone.append(wartosc);
    }
    if (!klucz)
        return Odpowiedz::Blad(403);
    // Read again just before writing: what the window or another phone changed meanwhile
    // stays, only the lines this page showed take its ticks.
    const QString plik = zrodlo_.Ksiazki().dane + PlikListyZakupow;
    ListaZakupow lista;
    ListaZakupow::Wczytaj(plik, lista);
    // Browsers do not send unticked boxes, so the shown lines are listed separately. With A, B and
    // C shown and only B ticked, B is ticked and A and C are cleared; a line not shown is left
    // alone.
    for (const QString& k : pokazane)
        lista.Odhacz(k, odhaczone.contains(k));
    if (!lista.Zapisz(plik))
        return Odpowiedz::Blad(500);
    return Odpowiedz::Przekierowanie("/zakupy");
}
