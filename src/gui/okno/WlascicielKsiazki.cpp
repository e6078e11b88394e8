/*
 * Decides whether this program owns a cookbook folder, opens it for reading only, or gives way to
 * the window that has it. Ustal tries the lock first: success starts a local server on a channel
 * named after the folder, a lock error leads to read-only, and a lock held elsewhere leads to a
 * question. Przywolaj is the sending side of that channel, and the owner's server answers its
 * request by emitting Przywolano.
 */
#include "okno/WlascicielKsiazki.h"

#include "teksty/Komunikaty.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

namespace {

// Both ends use this text: Przywolaj sends it and the listener compares the start of what it
// receives with it.
const QByteArray Prosba = "pokaz\n";

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

} // namespace

WlascicielKsiazki::WlascicielKsiazki(QObject* rodzic) : QObject(rodzic) {}

WlascicielKsiazki::~WlascicielKsiazki() = default;

// The lock object is kept whatever the outcome, because Wlasciciel() asks it later; another call
// replaces it.
WlascicielKsiazki::Decyzja WlascicielKsiazki::Ustal(const QString& folderDanych) {
    blokada_ = std::make_unique<BlokadaKsiazki>(folderDanych);
    if (blokada_->Zajmij()) {
        Nasluchuj(folderDanych);
        return Decyzja::Wlasciciel;
    }
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(folderDanych));
    if (!blokada_->Blad().isEmpty()) {
        // Nobody else is known to hold it, but it cannot be held: safe only to read.
        Komunikat(rkOstrzezenie,
                  T(u"Nie można utworzyć blokady książki kucharskiej (%1). Książka zostanie "
                    u"otwarta tylko do odczytu.")
                      .arg(blokada_->Blad()),
                  QStringLiteral("Tarvel Przepisy"));
        return Decyzja::TylkoOdczyt;
    }
    QString kto = T(u"w innym oknie programu");
    // Process 1234 on computer KUCHNIA gives "w innym oknie programu (proces 1234 na komputerze
    // KUCHNIA)"; without a known process the whole bracket is left out.
    if (blokada_->PidWlasciciela() > 0)
        kto += T(u" (proces %1").arg(blokada_->PidWlasciciela()) +
               (blokada_->KomputerWlasciciela().isEmpty()
                    ? QString()
                    : T(u" na komputerze %1").arg(blokada_->KomputerWlasciciela())) +
               QLatin1Char(')');
    OpisKomunikatu opis;
    opis.Rodzaj = rkPytanie;
    opis.Tytul = QStringLiteral("Tarvel Przepisy");
    // Both markers are filled by one arg call, so a "%2" inside the folder's name is not taken for
    // a marker.
    opis.Tekst =
        T(u"Książka kucharska w folderze „%1” jest już otwarta %2.\n\nDwa okna na jednej "
          u"książce mogłyby nadpisać sobie nawzajem zmiany. Pokazać tamto okno, czy otworzyć "
          u"tu książkę tylko do odczytu?")
            .arg(folder, kto);
    opis.Przyciski = {{OdpPokaz, T(u"Pokaż otwarte okno"), true},
                      {OdpTylkoOdczyt, T(u"Otwórz tylko do odczytu"), false},
                      {OdpZakoncz, T(u"Zakończ"), false}};
    opis.KodEscape = OdpZakoncz;
    const int odpowiedz = PokazKomunikat(opis);
    if (odpowiedz == OdpTylkoOdczyt)
        return Decyzja::TylkoOdczyt;
    // Any code other than the two handled answers ends the program's attempt, not just OdpZakoncz.
    if (odpowiedz != OdpPokaz)
        return Decyzja::Koniec;
    // The decision is Przekazano even when the owner cannot be reached; the user is then told to
    // switch by hand.
    if (!Przywolaj(folderDanych))
        Komunikat(rkInfo,
                  T(u"Nie udało się przywołać tamtego okna; przełącz się do niego z paska zadań."),
                  QStringLiteral("Tarvel Przepisy"));
    return Decyzja::Przekazano;
}

// Blocks for up to two seconds to connect and two more to write. True means the request was sent,
// not that the window has come forward.
bool WlascicielKsiazki::Przywolaj(const QString& folderDanych) {
    QLocalSocket gniazdo;
    gniazdo.connectToServer(BlokadaKsiazki::NazwaKanalu(folderDanych));
    if (!gniazdo.waitForConnected(2000))
        return false;
    gniazdo.write(Prosba);
    const bool wyslano = gniazdo.waitForBytesWritten(2000);
    gniazdo.disconnectFromServer();
    return wyslano;
}

void WlascicielKsiazki::Nasluchuj(const QString& folderDanych) {
    // Windows of one process share its lock; the first of them listens on the data root's
    // channel (a window that opened another cookbook listens on that one's).
    static QPointer<QLocalServer> sluchajacy;
    // The QPointer becomes null when the server is deleted with its parent, so a later window can
    // start listening again.
    const QString nazwa = BlokadaKsiazki::NazwaKanalu(folderDanych);
    if (sluchajacy && sluchajacy->isListening() && sluchajacy->serverName() == nazwa)
        return;
    serwer_ = new QLocalServer(this);
    sluchajacy = serwer_;
    // Only this user reaches it.
    serwer_->setSocketOptions(QLocalServer::UserAccessOption);
    // A channel left by a crashed owner: this program owns the data root now.
    QLocalServer::removeServer(nazwa);
    // A failed listen is not reported: the lock is still held, but other programs cannot call this
    // window.
    if (!serwer_->listen(nazwa))
        return;
    connect(serwer_, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so all of them are taken.
        while (QLocalSocket* g = serwer_->nextPendingConnection()) {
            connect(g, &QLocalSocket::readyRead, this, [this, g] {
                if (g->readAll().startsWith(Prosba))
                    Q_EMIT Przywolano();
                g->disconnectFromServer();
            });
            connect(g, &QLocalSocket::disconnected, g, &QObject::deleteLater);
        }
    });
}
