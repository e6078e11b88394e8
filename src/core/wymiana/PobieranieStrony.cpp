/*
 * Fetches one http or https address into memory while keeping the calling thread's event loop
 * turning. Pobierz sends a request, collects the body under a size limit and follows redirects
 * itself, repeating its checks for each hop. Name lookups and transfers both wait in Czekaj, which
 * ends early on the stop request, the caller's Termin or the time limit of the single fetch. With
 * TylkoPubliczne set, Adresy and AdresPubliczny vet the host before each request. The caller must
 * set Przerwanie, Termin and TylkoPubliczne before the call, and reads the outcome from Wynik.
 */
#include "wymiana/PobieranieStrony.h"

#include "WersjaProgramu.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QtEndian>

namespace {

const QString NieobslugiwanyAdres =
    QStringLiteral("Nieobsługiwany adres: %1 (można pobierać tylko adresy http:// i https://).");
const QString BrakPolaczenia =
    QStringLiteral("Nie udało się pobrać %1 (brak połączenia lub błąd sieci: %2).");
const QString BrakStrony = QStringLiteral("Nie ma strony %1 (błąd HTTP 404).");
const QString BladHttp = QStringLiteral("Serwer zwrócił błąd HTTP %2 dla %1.");
const QString ZaDuza = QStringLiteral("Strona %1 jest za duża do pobrania (ponad %2 MB).");
const QString ZaDlugo = QStringLiteral("Strona %1 nie odpowiedziała w ciągu %2 s.");
const QString ZaDuzoPrzekierowan = QStringLiteral("Za dużo przekierowań dla %1 (najwięcej %2).");
const QString MniejBezpieczne = QStringLiteral(
    "Adres %1 przekierowuje z połączenia szyfrowanego (https) na nieszyfrowane (%2).");
const QString Przerwano = QStringLiteral("Pobieranie %1 przerwano.");
const QString PoTerminie = QStringLiteral("Pobieranie %1 przerwano: minął czas na import.");
const QString NieZnalezionoSerwera =
    QStringLiteral("Nie udało się pobrać %1 (nie znaleziono serwera %2).");
const QString SiecLokalna =
    QStringLiteral("Nie pobrano %1: adres prowadzi do tego komputera lub sieci lokalnej (%2), a "
                   "strona pochodzi z internetu.");

// How often a waiting transfer looks at the stop request and the deadlines.
constexpr int OdstepSprawdzaniaMs = 40;

// Applied to the first address and to each redirect target, so a page cannot redirect to a file:
// address.
bool Obslugiwany(const QUrl& adres) {
    const QString schemat = adres.scheme().toLower();
    return adres.isValid() && !adres.host().isEmpty() &&
           (schemat == QStringLiteral("http") || schemat == QStringLiteral("https"));
}

// Codes such as 300 and 304 are left out; Pobierz reports them as HTTP errors.
bool Przekierowanie(int kod) {
    return kod == 301 || kod == 302 || kod == 303 || kod == 307 || kod == 308;
}

} // namespace

const QByteArray PobieranieStrony::AgentUzytkownika =
    QByteArrayLiteral("TarvelPrzepisy/") + QByteArray::number(TP_WERSJA_1) + '.' +
    QByteArray::number(TP_WERSJA_2) + QByteArrayLiteral(" (import przepisu z adresu)");

PobieranieStrony::PobieranieStrony() = default;
PobieranieStrony::~PobieranieStrony() = default;

// ImportujZrodla tells addresses from files by this test, so an address typed without its scheme
// is treated as a file path.
bool PobieranieStrony::AdresSieciowy(const QString& tekst) {
    const QString t = tekst.trimmed();
    return t.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
           t.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
}

bool PobieranieStrony::AdresPubliczny(const QHostAddress& adres) {
    bool czyV4 = false;
    const quint32 v4 = adres.toIPv4Address(&czyV4); // IPv4-mapped IPv6 too
    if (czyV4) {
        const auto w = [v4](quint32 siec, int bity) {
            return (v4 >> (32 - bity)) == (siec >> (32 - bity));
        };
        return !(w(0x00000000, 8) ||  // "this network"
                 w(0x0A000000, 8) ||  // private
                 w(0x64400000, 10) || // shared (carrier-grade NAT)
                 w(0x7F000000, 8) ||  // loopback
                 w(0xA9FE0000, 16) || // link-local
                 w(0xAC100000, 12) || // private
                 w(0xC0000000, 24) || // protocol assignments
                 w(0xC0A80000, 16) || // private
                 w(0xC6120000, 15) || // benchmarking
                 w(0xE0000000, 4) ||  // multicast
                 w(0xF0000000, 4));   // reserved, broadcast
    }
    // A null address ends here and counts as not public.
    if (adres.protocol() != QAbstractSocket::IPv6Protocol)
        return false;
    const Q_IPV6ADDR a = adres.toIPv6Address();
    bool zera = true;
    // Byte 15 is left out on purpose: it is 0 in the unspecified address and 1 in loopback, and
    // both must match.
    for (int i = 0; i < 15; ++i)
        zera = zera && a[i] == 0;
    if (zera) // unspecified and loopback
        return false;
    // The mask drops the lowest bit, so both FC and FD match.
    if ((a[0] & 0xFE) == 0xFC)                   // unique local
        return false;
    // Only the top two bits of the second byte count, which covers FE80 to FEBF; the next test
    // takes FEC0 to FEFF.
    if (a[0] == 0xFE && (a[1] & 0xC0) == 0x80)   // link-local
        return false;
    if (a[0] == 0xFE && (a[1] & 0xC0) == 0xC0)   // site-local (deprecated)
        return false;
    if (a[0] == 0xFF)                            // multicast
        return false;
    // NAT64 and 6to4 carry an IPv4 address inside, which must be public too.
    if (a[0] == 0x00 && a[1] == 0x64 && a[2] == 0xFF && a[3] == 0x9B)
        return AdresPubliczny(QHostAddress(qFromBigEndian<quint32>(a.c + 12)));
    if (a[0] == 0x20 && a[1] == 0x02)
        return AdresPubliczny(QHostAddress(qFromBigEndian<quint32>(a.c + 2)));
    return true;
}

// Waits until gotowe, which a handler running inside petla sets, or until a limit is hit. The stop
// request is asked first, then Termin, then czas, so when several apply the earliest in that order
// is reported.
PobieranieStrony::Koniec PobieranieStrony::Czekaj(QEventLoop& petla, const QDeadlineTimer& czas,
                                                  const bool& gotowe) {
    Koniec koniec = Koniec::Gotowe;
    const auto sprawdz = [&] {
        if (Przerwanie && Przerwanie())
            koniec = Koniec::Przerwano;
        else if (Termin.hasExpired())
            koniec = Koniec::Termin;
        else if (czas.hasExpired())
            koniec = Koniec::Czas;
        return koniec == Koniec::Gotowe;
    };
    // Work already finished is reported as Gotowe even if a deadline has passed meanwhile.
    if (gotowe || !sprawdz())
        return koniec;
    QTimer zegar;
    // Without this timer a silent server would wake nothing, and a stop request or deadline would
    // go unseen.
    zegar.setInterval(OdstepSprawdzaniaMs);
    QObject::connect(&zegar, &QTimer::timeout, &petla, [&] {
        if (!sprawdz())
            petla.quit();
    });
    zegar.start();
    // The loop is entered again if it quits with neither condition met. User input is held back,
    // so clicks cannot start other work in the middle of a transfer.
    while (!gotowe && koniec == Koniec::Gotowe)
        petla.exec(QEventLoop::ExcludeUserInputEvents);
    return koniec;
}

// An empty list with koniec at Gotowe means the lookup failed; any other koniec means the wait was
// cut short. Callers that care must look at koniec first.
QList<QHostAddress> PobieranieStrony::Adresy(const QString& host, const QDeadlineTimer& czas,
                                             Koniec& koniec) {
    koniec = Koniec::Gotowe;
    // A host written as an IP address needs no lookup and is returned as it is.
    const QHostAddress literal(host);
    if (!literal.isNull())
        return {literal};
    QEventLoop petla;
    bool gotowe = false;
    QList<QHostAddress> wynik;
    // Qt keeps what it looked up for a while, and the connection asks the same cache.
    const int id = QHostInfo::lookupHost(host, &petla, [&](const QHostInfo& info) {
        gotowe = true;
        if (info.error() == QHostInfo::NoError)
            wynik = info.addresses();
        petla.quit();
    });
    koniec = Czekaj(petla, czas, gotowe);
    // The lookup is dropped when the wait ended first, since its handler writes to locals of this
    // call.
    if (!gotowe)
        QHostInfo::abortHostLookup(id);
    return wynik;
}

// One address that is not public is enough for true. A failed or interrupted lookup gives false;
// ImportujAdres then turns TylkoPubliczne on, and Pobierz looks the host up again and refuses it
// if nothing is found.
bool PobieranieStrony::HostLokalny(const QString& host) {
    Koniec koniec;
    const QList<QHostAddress> adresy = Adresy(host, QDeadlineTimer(CzasMs), koniec);
    for (const QHostAddress& a : adresy)
        if (!AdresPubliczny(a))
            return true;
    return false;
}

PobieranieStrony::Wynik PobieranieStrony::Pobierz(const QUrl& adres) {
    Wynik w;
    w.Adres = adres;
    const QString nazwa = adres.toDisplayString();
    if (!Obslugiwany(adres)) {
        w.Blad = {NieobslugiwanyAdres, {nazwa}};
        return w;
    }
    // Created at the first fetch, in the thread that calls, and kept for later fetches of this
    // object.
    if (!siec_)
        siec_ = std::make_unique<QNetworkAccessManager>();
    // One time limit covers the lookups and all hops together; a redirect does not start it anew.
    const QDeadlineTimer czas(CzasMs);
    // Writes an early end into w and returns true when Pobierz must give up; Gotowe leaves w
    // untouched.
    const auto zakonczony = [&](Koniec k) {
        if (k == Koniec::Przerwano) {
            w.Przerwany = true;
            w.Blad = {Przerwano, {nazwa}};
        } else if (k == Koniec::Termin) {
            w.PoTerminie = true;
            w.Blad = {PoTerminie, {nazwa}};
        } else if (k == Koniec::Czas) {
            w.Blad = {ZaDlugo, {nazwa, QString::number(CzasMs / 1000)}};
        }
        return k != Koniec::Gotowe;
    };

    QUrl biezacy = adres;
    // Here skok is the number of redirects already followed. Were the limit 5, six requests could
    // go out and the sixth redirect would be refused.
    for (int skok = 0;; ++skok) {
        if (TylkoPubliczne) {
            Koniec k;
            const QList<QHostAddress> adresy = Adresy(biezacy.host(), czas, k);
            if (zakonczony(k))
                return w;
            if (adresy.isEmpty()) {
                w.Blad = {NieZnalezionoSerwera, {nazwa, biezacy.host()}};
                return w;
            }
            // All addresses must pass, not just the first, because the connection may choose any
            // of them.
            for (const QHostAddress& a : adresy)
                if (!AdresPubliczny(a)) {
                    w.Blad = {SiecLokalna, {nazwa, a.toString()}};
                    return w;
                }
        }

        QNetworkRequest zadanie(biezacy);
        zadanie.setHeader(QNetworkRequest::UserAgentHeader, AgentUzytkownika);
        // Redirects are followed below, each hop checked like the first.
        zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        std::unique_ptr<QNetworkReply> odpowiedz(siec_->get(zadanie));
        // Declared after the reply, so it is destroyed first; as the context of both connections
        // it takes the handlers away before the reply goes.
        QEventLoop petla;
        bool gotowe = odpowiedz->isFinished();
        bool zaDuza = false;
        // Drops the body of the previous hop, which would otherwise stand before the real page.
        w.Dane.clear();
        const auto sprawdzRozmiar = [&] {
            // The declared length allows an early refusal, but a server may leave it out, so the
            // bytes held plus those waiting are counted too, before they are read. With a limit of
            // 100, 80 held and 30 waiting end the transfer.
            const QVariant dlugosc = odpowiedz->header(QNetworkRequest::ContentLengthHeader);
            if ((dlugosc.isValid() && dlugosc.toLongLong() > NajwiecejBajtow) ||
                w.Dane.size() + odpowiedz->bytesAvailable() > NajwiecejBajtow) {
                // Tells this abort from a network error later on, as both leave an error in the
                // reply. The abort also emits finished, which ends the wait.
                zaDuza = true;
                odpowiedz->abort();
                return;
            }
            w.Dane += odpowiedz->readAll();
        };
        QObject::connect(odpowiedz.get(), &QNetworkReply::readyRead, &petla, sprawdzRozmiar);
        QObject::connect(odpowiedz.get(), &QNetworkReply::finished, &petla, [&] {
            gotowe = true;
            petla.quit();
        });
        const Koniec k = Czekaj(petla, czas, gotowe);
        if (k != Koniec::Gotowe) {
            odpowiedz->abort();
            zakonczony(k);
            w.Dane.clear();
            return w;
        }
        // Collects what is still unread, for instance when the reply was finished before the
        // handlers were connected.
        if (!zaDuza && odpowiedz->error() == QNetworkReply::NoError)
            sprawdzRozmiar();

        // Overwritten at each hop, so the caller ends up with the address that really answered.
        w.Adres = odpowiedz->url();
        w.Rodzaj = odpowiedz->header(QNetworkRequest::ContentTypeHeader).toString();
        // Stays 0 when no HTTP answer came; such a reply falls through to the BrakPolaczenia
        // branch.
        const int kod = odpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QUrl cel = odpowiedz->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (!zaDuza && Przekierowanie(kod) && cel.isValid() && !cel.isEmpty()) {
            // The target may be relative, so it is resolved against the current hop, not the first
            // address.
            const QUrl nastepny = biezacy.resolved(cel);
            if (skok >= NajwiecejPrzekierowan) {
                w.Blad = {ZaDuzoPrzekierowan, {nazwa, QString::number(NajwiecejPrzekierowan)}};
            } else if (!Obslugiwany(nastepny)) {
                w.Blad = {NieobslugiwanyAdres, {nastepny.toDisplayString()}};
            } else if (biezacy.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) ==
                           0 &&
                       nastepny.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) !=
                           0) {
                // Only the step from https down to http is refused; http to https is followed.
                w.Blad = {MniejBezpieczne, {nazwa, nastepny.toDisplayString()}};
            } else {
                biezacy = nastepny;
                continue;
            }
        } else if (zaDuza) {
            w.Blad = {ZaDuza, {nazwa, QString::number(NajwiecejBajtow / (1024 * 1024))}};
        } else if (kod == 404) {
            w.Blad = {BrakStrony, {nazwa}};
        } else if (kod >= 400) {
            w.Blad = {BladHttp, {nazwa, QString::number(kod)}};
        } else if (odpowiedz->error() != QNetworkReply::NoError) {
            // Comes after the status tests because Qt sets an error for answers like 404 and 500
            // too, and those deserve the message with their code.
            w.Blad = {BrakPolaczenia, {nazwa, odpowiedz->errorString()}};
        } else if (kod >= 300) {
            // Reached by 3xx answers that cannot be followed, such as a redirect without a usable
            // target.
            w.Blad = {BladHttp, {nazwa, QString::number(kod)}};
        }
        // The body of an error page was collected like any other, so it is removed before the
        // caller sees the result.
        if (!w.Udany())
            w.Dane.clear();
        return w;
    }
}
