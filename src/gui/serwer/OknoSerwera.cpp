/*
 * Shares a recipe book with phones over the home network and shows the address to pair with, as
 * text and as a QR code. Uruchom replaces the source and the server together, and Pokaz then
 * redraws the dialog from what the server reports. An empty serwer_ means that nothing is shared.
 * The key is kept in the settings, so phones already paired stay so across restarts until
 * NowyKlucz replaces it.
 */
#include "serwer/OknoSerwera.h"

#include "serwer/DostepSerwera.h"
#include "serwer/KodQr.h"
#include "serwer/SerwerKsiazki.h"
#include "serwer/ZrodloKsiazki.h"
#include "ustawienia/ModelUstawien.h"
#include "ustawienia/UstawieniaProgramu.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// One port the phones can keep in their bookmarks; another only when it is taken.
constexpr quint16 PortSerwera = 8765;

bool Prywatny(const QHostAddress& a) {
    if (a.protocol() != QAbstractSocket::IPv4Protocol || a.isLoopback())
        return false;
    return a.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8) ||
           a.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12) ||
           a.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16);
}

} // namespace

// Builds the dialog but starts no server; that waits for Udostepnij. The settings are held by
// reference and must outlive the dialog.
OknoSerwera::OknoSerwera(ModelUstawien& ustawienia, QWidget* rodzic)
    : QDialog(rodzic), ustawienia_(ustawienia) {
    setObjectName(QStringLiteral("OknoSerwera"));
    setWindowTitle(QString::fromUtf16(u"Udostępnij w sieci domowej"));

    auto* lbAdres = new QLabel(QString::fromUtf16(u"Sieć:"), this);
    CbAdres = new QComboBox(this);
    CbAdres->setObjectName(QStringLiteral("CbAdres"));
    CbAdres->setAccessibleName(QString::fromUtf16(u"Sieć"));
    lbAdres->setBuddy(CbAdres);
    // The address is stored as item data too, because Uruchom reads the data and not the label.
    // The loopback entry below has words in its label that could not be parsed as an address.
    for (const QHostAddress& a : AdresyPrywatne())
        CbAdres->addItem(a.toString(), a.toString());
    CbAdres->addItem(QString::fromUtf16(u"127.0.0.1 (tylko ten komputer)"),
                     QStringLiteral("127.0.0.1"));

    LbKod = new QLabel(this);
    LbKod->setObjectName(QStringLiteral("LbKod"));
    LbKod->setAccessibleName(QString::fromUtf16(u"Kod QR adresu do sparowania"));
    LbKod->setAlignment(Qt::AlignCenter);
    LbKod->setMinimumSize(240, 240);

    auto* lbOpis = new QLabel(
        QString::fromUtf16(u"Zeskanuj kod aparatem telefonu albo wpisz adres w przeglądarce "
                           u"telefonu w tej samej sieci. Książka jest dostępna, dopóki program "
                           u"jest otwarty."),
        this);
    lbOpis->setWordWrap(true);
    auto* lbParowanie = new QLabel(QString::fromUtf16(u"Adres do sparowania:"), this);
    EdAdres = new QLineEdit(this);
    EdAdres->setObjectName(QStringLiteral("EdAdres"));
    EdAdres->setAccessibleName(QString::fromUtf16(u"Adres do sparowania"));
    EdAdres->setReadOnly(true);
    lbParowanie->setBuddy(EdAdres);
    // Makes room for a long address: a five-digit port, 32 characters of key and 16 pixels to
    // spare, so the whole of it can be seen without scrolling.
    EdAdres->setMinimumWidth(EdAdres->fontMetrics().horizontalAdvance(
                                 QStringLiteral("http://192.168.100.100:65535/?klucz=") +
                                 QString(32, QLatin1Char('0'))) +
                             16);
    LbStan = new QLabel(this);
    LbStan->setObjectName(QStringLiteral("LbStan"));
    LbStan->setWordWrap(true);

    BtnNowyKlucz = new QPushButton(QStringLiteral("Nowy klucz"), this);
    BtnNowyKlucz->setObjectName(QStringLiteral("BtnNowyKlucz"));
    BtnNowyKlucz->setAccessibleName(QStringLiteral("Nowy klucz"));
    BtnNowyKlucz->setToolTip(QString::fromUtf16(
        u"Nowy klucz: telefony sparowane wcześniej tracą dostęp od razu"));
    BtnZatrzymaj = new QPushButton(QStringLiteral("Zatrzymaj"), this);
    BtnZatrzymaj->setObjectName(QStringLiteral("BtnZatrzymaj"));
    BtnZatrzymaj->setAccessibleName(QStringLiteral("Zatrzymaj"));
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    BtnZamknij->setObjectName(QStringLiteral("BtnZamknij"));
    BtnZamknij->setAccessibleName(QStringLiteral("Zamknij"));
    BtnZamknij->setDefault(true);

    auto* siec = new QHBoxLayout;
    siec->addWidget(lbAdres);
    siec->addWidget(CbAdres, 1);
    auto* prawa = new QVBoxLayout;
    prawa->addWidget(lbOpis);
    prawa->addWidget(lbParowanie);
    prawa->addWidget(EdAdres);
    prawa->addWidget(LbStan);
    prawa->addStretch();
    auto* srodek = new QHBoxLayout;
    srodek->addWidget(LbKod);
    srodek->addLayout(prawa, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(BtnNowyKlucz);
    przyciski->addWidget(BtnZatrzymaj);
    przyciski->addStretch();
    przyciski->addWidget(BtnZamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siec);
    uklad->addLayout(srodek);
    uklad->addLayout(przyciski);

    // Each read restarts the 15 seconds, so the message goes away that long after the last one:
    // reads at 0 and 10 seconds clear it at 25. The empty text sent by Odczyt tells listeners to
    // remove it.
    wygas_ = new QTimer(this);
    wygas_->setSingleShot(true);
    wygas_->setInterval(15000);
    connect(wygas_, &QTimer::timeout, this, [this] {
        odczyt_.clear();
        Q_EMIT Odczyt(odczyt_);
    });

    // Another network means listening on another address, hence a full restart. While nothing is
    // shared, the choice just waits for the next start.
    connect(CbAdres, &QComboBox::currentIndexChanged, this, [this] {
        if (serwer_)
            Uruchom();
    });
    connect(BtnNowyKlucz, &QPushButton::clicked, this, &OknoSerwera::NowyKlucz);
    connect(BtnZatrzymaj, &QPushButton::clicked, this, [this] {
        Zatrzymaj();
        hide();
    });
    // Closing only hides the dialog and the server goes on running, unlike Zatrzymaj above, which
    // ends the sharing first.
    connect(BtnZamknij, &QPushButton::clicked, this, &QDialog::hide);
}

// Defined here because deleting the held server and source needs their full types, which the
// includes above bring in.
OknoSerwera::~OknoSerwera() = default;

// Skips interfaces that are down or not running, and lists an address once even if several
// interfaces report it. The result may be empty.
QList<QHostAddress> OknoSerwera::AdresyPrywatne() {
    QList<QHostAddress> adresy;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!(i.flags() & QNetworkInterface::IsUp) || !(i.flags() & QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (Prywatny(e.ip()) && !adresy.contains(e.ip()))
                adresy.append(e.ip());
    }
    return adresy;
}

// Asking again for the book already shared only brings the dialog forward and does not disturb the
// phones. A different book, or no server after a stop or a failed start, leads to a new start.
void OknoSerwera::Udostepnij(const Ksiazka& ksiazka) {
    if (!serwer_ || ksiazka != ksiazka_) {
        ksiazka_ = ksiazka;
        Uruchom();
    }
    show();
    raise();
    activateWindow();
}

bool OknoSerwera::Dziala() const {
    return serwer_ && serwer_->Dziala();
}

QString OknoSerwera::AdresParowania() const {
    return Dziala() ? serwer_->AdresParowania() : QString();
}

// Returns the stored key if it is well formed; otherwise makes one and stores it, so the next
// start finds the same key.
QByteArray OknoSerwera::Klucz() {
    const QByteArray zapisany = ustawienia_.Wartosc().KluczSerwera.toLatin1();
    if (DostepSerwera::KluczPoprawny(zapisany))
        return zapisany;
    const QByteArray nowy = DostepSerwera::NowyKlucz();
    UstawieniaProgramu u = ustawienia_.Wartosc();
    u.KluczSerwera = QString::fromLatin1(nowy);
    ustawienia_.Ustaw(u);
    return nowy;
}

void OknoSerwera::Uruchom() {
    // The old server goes first: it was built on the source replaced below, and it may still hold
    // the port wanted again.
    serwer_.reset();
    zrodlo_ = std::make_unique<ZrodloKsiazki>(ksiazka_);
    zrodlo_->DodawajGwiazdke = ustawienia_.Wartosc().DodawajGwiazdke;
    serwer_ = std::make_unique<SerwerKsiazki>(*zrodlo_, Klucz());
    const QString styl = ksiazka_.style + ustawienia_.Wartosc().StylPodgladu + QStringLiteral(".css");
    serwer_->UstawStyl(styl);
    // The connection ends with the server object, so a restart leaves no old one behind.
    connect(serwer_.get(), &SerwerKsiazki::Czyta, this,
            [this](const QString& kto, const QString& przepis) {
                // Both values go in with one arg call, so a "%2" inside the first is not taken for
                // a place to fill.
                odczyt_ = QStringLiteral("Telefon %1 czyta: %2").arg(kto, przepis);
                wygas_->start();
                Q_EMIT Odczyt(odczyt_);
            });
    const QHostAddress adres(CbAdres->currentData().toString());
    QString blad;
    // Port 0 lets the system pick a free one when PortSerwera cannot be used. The address shown
    // comes from the server, so it carries the port really in use.
    if (!serwer_->Uruchom(adres, PortSerwera, &blad) && !serwer_->Uruchom(adres, 0, &blad)) {
        // Without a server Dziala is false, so Pokaz empties the address and code, and the next
        // Udostepnij tries again.
        serwer_.reset();
        LbStan->setText(QString::fromUtf16(u"Nie udało się udostępnić książki: ") + blad);
    }
    Pokaz();
    Q_EMIT ZmienionoStan(Dziala());
}

// Writes the status text only while the server runs, so the messages that Uruchom and Zatrzymaj
// set just before calling it stay visible. A null code image clears the picture.
void OknoSerwera::Pokaz() {
    const bool dziala = Dziala();
    const QString adres = AdresParowania();
    EdAdres->setText(adres);
    const QImage kod = dziala ? KodQr(adres) : QImage();
    LbKod->setPixmap(kod.isNull() ? QPixmap() : QPixmap::fromImage(kod));
    if (dziala)
        LbStan->setText(CbAdres->currentData().toString() == QLatin1String("127.0.0.1")
                            ? QString::fromUtf16(u"Udostępniono tylko na tym komputerze.")
                            : QString::fromUtf16(u"Książka jest udostępniona w sieci domowej."));
    BtnNowyKlucz->setEnabled(dziala);
    BtnZatrzymaj->setEnabled(dziala);
}

// Stores the key before handing it to the running server, so a later start uses the same one.
// Pokaz must follow, since the pairing address and its QR code contain the key.
void OknoSerwera::NowyKlucz() {
    const QByteArray nowy = DostepSerwera::NowyKlucz();
    UstawieniaProgramu u = ustawienia_.Wartosc();
    u.KluczSerwera = QString::fromLatin1(nowy);
    ustawienia_.Ustaw(u);
    if (serwer_)
        serwer_->UstawKlucz(nowy);
    Pokaz();
}

void OknoSerwera::Zatrzymaj() {
    // The server is dropped before the source it was built on, in the same order as in Uruchom.
    serwer_.reset();
    zrodlo_.reset();
    LbStan->setText(QString::fromUtf16(u"Udostępnianie zatrzymane."));
    Pokaz();
    Q_EMIT ZmienionoStan(false);
}
