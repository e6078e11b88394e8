/*
 * Serves the cookbook over the network so that phones can read it. The options set the address and
 * port, the access key comes from the settings, and SerwerKsiazki is started with that key, a
 * style sheet and a source made for the cookbook. After printing the pairing address the command
 * stays in Qt's event loop until it is asked to stop.
 */
#include "Polecenia.h"

#include "ProsbaOZakonczenie.h"
#include "html/TDruk.h"
#include "serwer/DostepSerwera.h"
#include "serwer/SerwerKsiazki.h"
#include "serwer/ZrodloKsiazki.h"
#include "teksty/Zasoby.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/Ksiazka.h"
#include "ustawienia/MagazynJson.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>

#include <cstdio>

namespace {

const QString PlikUstawien = QStringLiteral("TarvelPrzepisy.kfg");
const QString SciezkaKlucza = QStringLiteral("server/key");
constexpr quint16 DomyslnyPort = 8765;

int Blad(const QString& tekst) {
    WypiszBlad(QStringLiteral("przepisy serwuj: ") + tekst + QLatin1Char('\n'));
    return KodBledu;
}

// The key the settings keep, so phones paired earlier (here or in the window) still work;
// a new one written there when there is none.
QByteArray KluczZUstawien(const Ksiazka& k) {
    const QString plik = k.dane + PlikUstawien;
    TMagazynJson magazyn;
    // A settings file that cannot be read is left as it is: the new key is returned without
    // saving, since a write could destroy what the file still holds.
    try {
        magazyn.Otworz(plik);
    } catch (const std::exception&) {
        WypiszBlad(QStringLiteral("przepisy serwuj: ustawienia są uszkodzone, klucz działa "
                                  "tylko do końca tego uruchomienia\n"));
        return DostepSerwera::NowyKlucz();
    }
    const QByteArray zapisany = magazyn.Tekst(SciezkaKlucza, QString()).toLatin1();
    // A missing or malformed key falls through to a new one, which is saved so that the next run
    // finds it.
    if (DostepSerwera::KluczPoprawny(zapisany))
        return zapisany;
    const QByteArray nowy = DostepSerwera::NowyKlucz();
    magazyn.UstawTekst(SciezkaKlucza, QString::fromLatin1(nowy));
    try {
        magazyn.Zapisz(plik);
    } catch (const std::exception&) {
        WypiszBlad(QStringLiteral("przepisy serwuj: nie udało się zapisać klucza w ustawieniach; "
                                  "działa tylko do końca tego uruchomienia\n"));
    }
    return nowy;
}

// The user's preview style, or the one the program ships when the data folder has none.
QString PlikStylu(const Ksiazka& k) {
    const QString nazwa = TDruk(k).StylPodgladu + QStringLiteral(".css");
    // The name is joined straight to the folder, so k.style must end with a separator.
    if (QFileInfo::exists(k.style + nazwa))
        return k.style + nazwa;
    return FolderZasobow() + QStringLiteral("Style") + QDir::separator() + nazwa;
}

} // namespace

int PolecenieSerwuj(const ArgumentyPolecenia& a) {
    QHostAddress adres(QHostAddress::LocalHost);
    quint16 port = DomyslnyPort;
    const QStringList& arg = a.Argumenty;
    for (qsizetype i = 0; i < arg.size(); ++i) {
        // Makes sure a value follows before either branch below reads arg[++i].
        if ((arg[i] == QStringLiteral("--adres") || arg[i] == QStringLiteral("--port")) &&
            i + 1 >= arg.size())
            return Blad(QStringLiteral("brak wartości po ") + arg[i]);
        if (arg[i] == QStringLiteral("--adres")) {
            if (!adres.setAddress(arg[++i]))
                return Blad(QStringLiteral("to nie jest adres IP: ") + arg[i]);
        } else if (arg[i] == QStringLiteral("--port")) {
            bool ok = false;
            const uint p = arg[++i].toUInt(&ok);
            // The range is tested before the cast, which would turn 65536 into 0.
            if (!ok || p > 65535)
                return Blad(QStringLiteral("port to liczba od 0 do 65535: ") + arg[i]);
            port = static_cast<quint16>(p);
        } else {
            return Blad(QStringLiteral("nieznany argument: ") + arg[i]);
        }
    }
    const Ksiazka& ksiazka = a.Ksiazka;
    if (!QFileInfo(ksiazka.przepisy).isDir())
        return Blad(QStringLiteral("brak folderu przepisów: ") + ksiazka.przepisy);

    // Declared before the server that is given it, so it is destroyed after the server.
    ZrodloKsiazki zrodlo(ksiazka);
    SerwerKsiazki serwer(zrodlo, KluczZUstawien(ksiazka));
    serwer.UstawStyl(PlikStylu(ksiazka));
    QString blad;
    if (!serwer.Uruchom(adres, port, &blad))
        return Blad(QStringLiteral("nie można nasłuchiwać na %1:%2: %3")
                        .arg(adres.toString())
                        .arg(port)
                        .arg(blad));
    QObject::connect(&serwer, &SerwerKsiazki::Czyta, &serwer,
                     [](const QString& kto, const QString& przepis) {
                         Wypisz(QStringLiteral("Telefon %1 czyta: %2\n").arg(kto, przepis));
                         // Output to a pipe is usually buffered, so without the flush a program
                         // reading it could get the line much later.
                         std::fflush(stdout);
                     });
    // Set up before the pairing address is printed, so whoever waits for that line can already ask
    // for a stop. The server is captured by reference, which holds because it lives in this
    // function until exec returns.
    PrzyProsbieOZakonczenie(&serwer, [&serwer] {
        serwer.Zatrzymaj();
        QCoreApplication::exit(0);
    });
    Wypisz(serwer.AdresParowania() + QLatin1Char('\n'));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
