/*
 * Reads a raw path and query into a ZadanieStrony, and builds addresses in the form that reading
 * accepts. CzytajZadanie checks length and characters first, splits the path at slashes, decodes
 * each part, reads the query pairs, and only then picks the page by the first part. Splitting
 * comes before decoding, so an encoded slash cannot create an extra part. The first failure ends
 * the reading with an error status.
 */
#include "serwer/ZadanieStrony.h"

#include <QStringDecoder>

namespace {

bool Szesnastkowa(char z) {
    return (z >= '0' && z <= '9') || (z >= 'a' && z <= 'f') || (z >= 'A' && z <= 'F');
}

// Expects a digit Szesnastkowa has accepted. Setting bit 0x20 makes a letter lower case, so 'F'
// becomes 'f' and gives 5 + 10 = 15.
int Wartosc(char z) {
    return z <= '9' ? z - '0' : (z | 0x20) - 'a' + 10;
}

// Decodes one percent-encoded part; nothing for a broken escape, a byte that is not valid
// UTF-8 or a control character (NUL above all).
std::optional<QString> Dekoduj(QByteArrayView czesc, bool plusToSpacja) {
    QByteArray bajty;
    bajty.reserve(czesc.size());
    for (qsizetype i = 0; i < czesc.size(); ++i) {
        const char z = czesc[i];
        if (z == '%') {
            // The length test comes first, so a cut-off escape such as "%4" is refused before its
            // missing digit is read.
            if (i + 2 >= czesc.size() || !Szesnastkowa(czesc[i + 1]) ||
                !Szesnastkowa(czesc[i + 2]))
                return std::nullopt;
            bajty += static_cast<char>(Wartosc(czesc[i + 1]) * 16 + Wartosc(czesc[i + 2]));
            i += 2;
        } else if (z == '+' && plusToSpacja) {
            bajty += ' ';
        } else {
            bajty += z;
        }
    }
    // Bytes are gathered first because one character may span several escapes: %C3%B3 is a single
    // ó. Stateless makes an unfinished sequence at the end an error. The decoding happens on
    // conversion to QString, so tekst must keep that type for hasError to see the result.
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString tekst = dekoder.decode(bajty);
    if (dekoder.hasError())
        return std::nullopt;
    for (QChar c : tekst)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return std::nullopt;
    return tekst;
}

// Only printable ASCII comes in a request line; the rest must be escaped.
bool ZnakiAdresu(QByteArrayView tekst) {
    for (char z : tekst) {
        const auto u = static_cast<unsigned char>(z);
        if (u <= 0x20 || u >= 0x7f)
            return false;
    }
    return true;
}

// Nine digits at most always fit an int, so toInt cannot overflow. Signs, spaces and empty text
// are refused; zero passes, so a caller needing at least 1 must check.
std::optional<int> Liczba(const QString& tekst, int najwiecej) {
    if (tekst.isEmpty() || tekst.size() > 9)
        return std::nullopt;
    for (QChar c : tekst)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int n = tekst.toInt();
    if (n > najwiecej)
        return std::nullopt;
    return n;
}

// Starts from a fresh object, so whatever was read before the error, the key included, is dropped.
ZadanieStrony Blad(int status) {
    ZadanieStrony z;
    z.Strona = ZadanieStrony::Bledne;
    z.Status = status;
    return z;
}

} // namespace

std::optional<QList<QPair<QString, QString>>> CzytajPary(QByteArrayView tekst) {
    QList<QPair<QString, QString>> pary;
    qsizetype od = 0;
    // Empty pieces are skipped and only the first = divides: "a=1&&q=b=c" gives (a, 1) and (q,
    // b=c). A name without = gets an empty value. Repeated names all stay, in order.
    while (od <= tekst.size()) {
        qsizetype koniec = tekst.indexOf('&', od);
        if (koniec < 0)
            koniec = tekst.size();
        const QByteArrayView para = tekst.sliced(od, koniec - od);
        if (!para.isEmpty()) {
            const qsizetype rowna = para.indexOf('=');
            const auto nazwa = Dekoduj(rowna < 0 ? para : para.first(rowna), true);
            const auto wartosc =
                Dekoduj(rowna < 0 ? QByteArrayView() : para.sliced(rowna + 1), true);
            if (!nazwa || !wartosc)
                return std::nullopt;
            pary.append({*nazwa, *wartosc});
        }
        od = koniec + 1;
    }
    return pary;
}

ZadanieStrony CzytajZadanie(QByteArrayView sciezka, QByteArrayView zapytanie) {
    if (sciezka.size() > NajdluzszaSciezka || zapytanie.size() > NajdluzszeZapytanie)
        return Blad(414);
    if (!sciezka.startsWith('/') || !ZnakiAdresu(sciezka) ||
        (!zapytanie.isEmpty() && !ZnakiAdresu(zapytanie)))
        return Blad(400);

    QStringList czesci;
    const QByteArrayView reszta = sciezka.sliced(1);
    if (!reszta.isEmpty()) {
        qsizetype od = 0;
        // The <= lets the loop see the empty part after a final slash, so "/przepis/" is refused
        // with 400.
        while (od <= reszta.size()) {
            qsizetype koniec = reszta.indexOf('/', od);
            if (koniec < 0)
                koniec = reszta.size();
            const auto czesc = Dekoduj(reszta.sliced(od, koniec - od), false);
            // A name never is empty, "." or "..", nor holds a separator of any system.
            if (!czesc || czesc->isEmpty() || *czesc == QLatin1String(".") ||
                *czesc == QLatin1String("..") || czesc->contains(QLatin1Char('/')) ||
                czesc->contains(QLatin1Char('\\')))
                return Blad(400);
            czesci.append(*czesc);
            od = koniec + 1;
        }
    }

    ZadanieStrony z;
    const auto pary = CzytajPary(zapytanie);
    if (!pary)
        return Blad(400);
    bool oryginal = false;
    // The last of repeated names wins and unknown names are ignored. A bad porcje or nr gives 400
    // even on a page that does not use it.
    for (const auto& [nazwa, wartosc] : *pary) {
        if (nazwa == QLatin1String("klucz")) {
            z.Klucz = wartosc.toUtf8();
        } else if (nazwa == QLatin1String("porcje")) {
            const auto n = Liczba(wartosc, NajwiecejPorcji);
            if (!n || *n < 1)
                return Blad(400);
            z.Porcje = *n;
        } else if (nazwa == QLatin1String("q")) {
            z.Fraza = wartosc;
        } else if (nazwa == QLatin1String("nr")) {
            const auto n = Liczba(wartosc, 1000000);
            if (!n)
                return Blad(400);
            z.Numer = *n;
        } else if (nazwa == QLatin1String("oryginal")) {
            oryginal = wartosc == QLatin1String("1");
        }
    }

    if (czesci.isEmpty()) {
        z.Strona = ZadanieStrony::Start;
        z.Status = 200;
        return z;
    }
    // Taking the kind off leaves just the item's names. The tests on czesci send both "/przepis"
    // without a name and "/szukaj/x" to 404.
    const QString rodzaj = czesci.takeFirst();
    if (rodzaj == QLatin1String("szukaj") && czesci.isEmpty()) {
        z.Strona = ZadanieStrony::Szukaj;
    } else if (rodzaj == QLatin1String("zakupy") && czesci.isEmpty()) {
        z.Strona = ZadanieStrony::Zakupy;
    } else if (rodzaj == QLatin1String("zasoby") && czesci.size() == 1) {
        z.Strona = ZadanieStrony::Zasob;
        z.NazwaZasobu = czesci.first();
        czesci.clear();
    } else if (!czesci.isEmpty() && rodzaj == QLatin1String("kategoria")) {
        z.Strona = ZadanieStrony::Kategoria;
    } else if (!czesci.isEmpty() && rodzaj == QLatin1String("przepis")) {
        z.Strona = ZadanieStrony::Przepis;
    } else if (!czesci.isEmpty() && rodzaj == QLatin1String("gotowanie")) {
        z.Strona = ZadanieStrony::Gotowanie;
    } else if (!czesci.isEmpty() && rodzaj == QLatin1String("zdjecie")) {
        // Liczba gives no negative numbers, so -1 can only mean that nr was absent.
        if (z.Numer < 0)
            return Blad(400);
        z.Strona = ZadanieStrony::Zdjecie;
        z.Oryginal = oryginal;
    } else {
        return Blad(404);
    }
    z.Status = 200;
    z.Czesci = czesci;
    return z;
}

QByteArray ZakodujCzesc(const QString& czesc) {
    return czesc.toUtf8().toPercentEncoding();
}

// Encodes each name separately, so the slashes added here are the only separators: "a & b" becomes
// a%20%26%20b.
QString AdresWezla(const QString& przedrostek, const QStringList& czesci) {
    QString adres = przedrostek;
    for (const QString& c : czesci) {
        adres += QLatin1Char('/');
        adres += QString::fromLatin1(ZakodujCzesc(c));
    }
    return adres;
}
