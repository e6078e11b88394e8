/*
 * Talks to the desktop's screen saver and notification services over the session bus. Only the
 * request to keep the screen on waits for an answer, because its cookie is needed later; releasing
 * and notifying just send. The object path that answered is kept between the request and the
 * release, so both reach the same object.
 */
#include "UslugiPulpitu.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

namespace {

const QString NazwaProgramu = QStringLiteral("Tarvel Przepisy");
// A desktop that does not answer in this time is taken as having no such service; the
// person is waiting at the stove.
constexpr int CzasOdpowiedzi = 2000;

class UslugiDBus : public UslugiPulpitu {
public:
    std::optional<quint32> WstrzymajWygaszanie(const QString& powod) override {
        QDBusConnection magistrala = QDBusConnection::sessionBus();
        if (!magistrala.isConnected())
            return std::nullopt;
        // KDE and GNOME answer at the first path, some older desktops only at the second.
        for (const QString& sciezka :
             {QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver")}) {
            QDBusMessage m = QDBusMessage::createMethodCall(Usluga(), sciezka, Usluga(),
                                                            QStringLiteral("Inhibit"));
            m << NazwaProgramu << powod;
            const QDBusMessage odp = magistrala.call(m, QDBus::Block, CzasOdpowiedzi);
            if (odp.type() == QDBusMessage::ReplyMessage && !odp.arguments().isEmpty()) {
                // Remembered for PrzywrocWygaszanie, since the cookie must go back to the object
                // that issued it.
                sciezka_ = sciezka;
                return odp.arguments().first().toUInt();
            }
            // Both paths belong to one service, so when it is absent or silent the second try is
            // skipped: the wait stays at 2 seconds instead of 4. Other errors, such as an unknown
            // object, move on to the second path.
            if (odp.errorName() == QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown") ||
                odp.errorName() == QStringLiteral("org.freedesktop.DBus.Error.NoReply"))
                break;
        }
        return std::nullopt;
    }

    void PrzywrocWygaszanie(quint32 ciasteczko) override {
        QDBusMessage m = QDBusMessage::createMethodCall(Usluga(), sciezka_, Usluga(),
                                                        QStringLiteral("UnInhibit"));
        m << ciasteczko;
        // Sent and not waited for: leaving the mode must not hang on the desktop.
        QDBusConnection::sessionBus().send(m);
    }

    bool Powiadom(const QString& tytul, const QString& tresc) override {
        QDBusConnection magistrala = QDBusConnection::sessionBus();
        if (!magistrala.isConnected())
            return false;
        QDBusMessage m = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"),
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
        QVariantMap wskazowki;
        // The specification wants urgency as a byte, hence uchar; a plain int would travel as
        // another D-Bus type. 2 means critical.
        wskazowki.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(2)));
        wskazowki.insert(QStringLiteral("category"), QStringLiteral("alarm"));
        wskazowki.insert(QStringLiteral("desktop-entry"), QStringLiteral("pl.tarvel.Przepisy"));
        // Notify takes its arguments in this order and with these exact types. The 0 asks for a
        // new notice instead of replacing one, the empty list offers no buttons, and -1 leaves the
        // display time to the desktop.
        m << NazwaProgramu << quint32(0) << QStringLiteral("pl.tarvel.Przepisy") << tytul << tresc
          << QStringList() << wskazowki << qint32(-1);
        // True means only that the message was queued for sending, not that a notice appeared.
        return magistrala.send(m);
    }

private:
    static QString Usluga() { return QStringLiteral("org.freedesktop.ScreenSaver"); }
    QString sciezka_ = QStringLiteral("/org/freedesktop/ScreenSaver");
};

} // namespace

std::unique_ptr<UslugiPulpitu> UslugiPulpituSystemowe() {
    return std::make_unique<UslugiDBus>();
}
