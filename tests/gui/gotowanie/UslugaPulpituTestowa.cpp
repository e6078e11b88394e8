// A stand-in for the desktop's screen saver and notification services on a test session bus:
// it answers as they do and writes every call it gets to standard output, a line each.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>

namespace {

// Standard output to a pipe is buffered in blocks, so without the flush a waiting reader would not
// see the line in time.
void Zapisz(const QString& wiersz) {
    std::fputs((wiersz + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

class Wygaszacz : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public Q_SLOTS:
    uint Inhibit(const QString& program, const QString& powod) {
        Zapisz(QStringLiteral("Inhibit %1|%2").arg(program, powod));
        // Raised before it is returned, so the first caller gets 41 and the next 42.
        return ++ostatni_;
    }
    // The cookie is written as received, so a reader can match it with the one Inhibit returned.
    void UnInhibit(uint ciasteczko) { Zapisz(QStringLiteral("UnInhibit %1").arg(ciasteczko)); }

private:
    uint ostatni_ = 40;
};

class Powiadomienia : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public Q_SLOTS:
    // The unnamed parameters stay because D-Bus finds the method by its argument types. A call
    // without a "category" hint leaves the last field empty.
    uint Notify(const QString& program, uint, const QString&, const QString& tytul,
                const QString& tresc, const QStringList&, const QVariantMap& wskazowki, int) {
        Zapisz(QStringLiteral("Notify %1|%2|%3|%4")
                   .arg(program, tytul, tresc, wskazowki.value(QStringLiteral("category")).toString()));
        return 1;
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QDBusConnection magistrala = QDBusConnection::sessionBus();
    Wygaszacz wygaszacz;
    Powiadomienia powiadomienia;
    // Objects go up before the names, so whoever sees a name appear finds its object in place. The
    // chain stops at the first failure.
    if (!magistrala.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &wygaszacz,
                                   QDBusConnection::ExportAllSlots) ||
        !magistrala.registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                   &powiadomienia, QDBusConnection::ExportAllSlots) ||
        !magistrala.registerService(QStringLiteral("org.freedesktop.ScreenSaver")) ||
        !magistrala.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        Zapisz(QStringLiteral("blad ") + magistrala.lastError().message());
        return 1;
    }
    // Written only after all four registrations, so a reader that waits for it can call at once.
    Zapisz(QStringLiteral("gotowa"));
    return app.exec();
}

#include "UslugaPulpituTestowa.moc"
