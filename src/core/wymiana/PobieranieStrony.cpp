#include "wymiana/PobieranieStrony.h"

#include "WersjaProgramu.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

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

} // namespace

const QByteArray PobieranieStrony::AgentUzytkownika =
    QByteArrayLiteral("TarvelPrzepisy/") + QByteArray::number(TP_WERSJA_1) + '.' +
    QByteArray::number(TP_WERSJA_2) + QByteArrayLiteral(" (import przepisu z adresu)");

PobieranieStrony::PobieranieStrony() = default;
PobieranieStrony::~PobieranieStrony() = default;

bool PobieranieStrony::AdresSieciowy(const QString& tekst) {
    const QString t = tekst.trimmed();
    return t.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
           t.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
}

PobieranieStrony::Wynik PobieranieStrony::Pobierz(const QUrl& adres) {
    Wynik w;
    w.Adres = adres;
    const QString nazwa = adres.toDisplayString();
    const QString schemat = adres.scheme().toLower();
    if (!adres.isValid() || adres.host().isEmpty() ||
        (schemat != QStringLiteral("http") && schemat != QStringLiteral("https"))) {
        w.Blad = {NieobslugiwanyAdres, {nazwa}};
        return w;
    }
    if (!siec_)
        siec_ = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest zadanie(adres);
    zadanie.setHeader(QNetworkRequest::UserAgentHeader, AgentUzytkownika);
    // Never from https down to http.
    zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    zadanie.setMaximumRedirectsAllowed(NajwiecejPrzekierowan);
    std::unique_ptr<QNetworkReply> odpowiedz(siec_->get(zadanie));

    QEventLoop petla;
    QTimer zegar;
    zegar.setSingleShot(true);
    bool zaDlugo = false;
    bool zaDuza = false;
    QObject::connect(&zegar, &QTimer::timeout, &petla, [&] {
        zaDlugo = true;
        odpowiedz->abort();
    });
    const auto sprawdzRozmiar = [&] {
        const QVariant dlugosc = odpowiedz->header(QNetworkRequest::ContentLengthHeader);
        if ((dlugosc.isValid() && dlugosc.toLongLong() > NajwiecejBajtow) ||
            w.Dane.size() + odpowiedz->bytesAvailable() > NajwiecejBajtow) {
            zaDuza = true;
            odpowiedz->abort();
            return;
        }
        w.Dane += odpowiedz->readAll();
    };
    QObject::connect(odpowiedz.get(), &QNetworkReply::readyRead, &petla, sprawdzRozmiar);
    QObject::connect(odpowiedz.get(), &QNetworkReply::finished, &petla, &QEventLoop::quit);
    zegar.start(CzasMs);
    if (!odpowiedz->isFinished())
        petla.exec(QEventLoop::ExcludeUserInputEvents);
    zegar.stop();
    if (!zaDuza && !zaDlugo && odpowiedz->error() == QNetworkReply::NoError)
        sprawdzRozmiar();

    w.Adres = odpowiedz->url();
    w.Rodzaj = odpowiedz->header(QNetworkRequest::ContentTypeHeader).toString();
    const int kod = odpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (zaDuza)
        w.Blad = {ZaDuza, {nazwa, QString::number(NajwiecejBajtow / (1024 * 1024))}};
    else if (zaDlugo)
        w.Blad = {ZaDlugo, {nazwa, QString::number(CzasMs / 1000)}};
    else if (odpowiedz->error() == QNetworkReply::TooManyRedirectsError)
        w.Blad = {ZaDuzoPrzekierowan, {nazwa, QString::number(NajwiecejPrzekierowan)}};
    else if (kod == 404)
        w.Blad = {BrakStrony, {nazwa}};
    else if (kod >= 400)
        w.Blad = {BladHttp, {nazwa, QString::number(kod)}};
    else if (odpowiedz->error() != QNetworkReply::NoError)
        w.Blad = {BrakPolaczenia, {nazwa, odpowiedz->errorString()}};
    else if (kod >= 300)
        w.Blad = {BladHttp, {nazwa, QString::number(kod)}};
    if (!w.Udany())
        w.Dane.clear();
    return w;
}
