/*
 * Plays a phone against the server window: the window shares a book over HTTP on this machine and
 * a network manager asks for its pages. The address with the key pairs the phone and leaves a
 * cookie in the shared manager; later requests for a recipe rely on that cookie, so their order
 * matters. The book on disk is made once, before the tests. Two smaller tests check the QR picture
 * and the main window's state, both without a server.
 */
#include "okno/StanOkna.h"
#include "przepisy/PlikPrzepisu.h"
#include "serwer/KodQr.h"
#include "serwer/OknoSerwera.h"
#include "ustawienia/Ksiazka.h"
#include "ustawienia/ModelUstawien.h"
#include "ustawienia/UstawieniaProgramu.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestOknoSerwera : public QObject {
    Q_OBJECT

    QTemporaryDir dane_;
    // Its paths lie inside dane_, whose folder is deleted together with this object.
    Ksiazka ksiazka_;

    // One phone: its cookies kept between requests.
    QNetworkAccessManager siec_;

    // What the phone gets for the address (redirects not followed).
    int Status(const QString& adres, QByteArray* tresc = nullptr) {
        QNetworkAccessManager& siec = siec_;
        QNetworkRequest zadanie{QUrl(adres)};
        // Pairing is recognised by its 303; were the redirect followed, the status of the page
        // behind it would come back instead.
        zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* odpowiedz = siec.get(zadanie);
        // The finished signal comes from the event loop, which first runs in wait, so a spy made
        // after the request still catches it.
        QSignalSpy koniec(odpowiedz, &QNetworkReply::finished);
        koniec.wait(10000);
        if (tresc)
            *tresc = odpowiedz->readAll();
        // With no HTTP answer, as on a refused connection, the attribute is unset and the status
        // is 0.
        const int status = odpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        odpowiedz->deleteLater();
        return status;
    }

private Q_SLOTS:
    void initTestCase() {
        // Qt Test runs this once before the other slots, so the book is there for each of them.
        ksiazka_ = Ksiazka::ZFolderu(dane_.path());
        QDir().mkpath(ksiazka_.przepisy + QStringLiteral("Zupy"));
        RecipeData d;
        d.Skladniki = QStringLiteral("*buraki");
        QFile f(ksiazka_.przepisy + QStringLiteral("Zupy/Barszcz czerwony.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file is flushed and closed when f goes out of scope at the end of this slot, before
        // a server reads it.
        f.write(TrescPlikuPrzepisu(d));
    }

    void kodQrCzytelnyRozmiar() {
        const QImage kod = KodQr(QStringLiteral("http://192.168.1.23:8765/?klucz=0123456789abcdef0123456789abcdef"), 4);
        QVERIFY(!kod.isNull());
        QCOMPARE(kod.width(), kod.height());
        // The quiet zone is white, the finder pattern's corner black.
        QCOMPARE(qGray(kod.pixel(1, 1)), 255);
        // At 4 pixels a module the quiet zone of 4 modules takes pixels 0 to 15, so pixel 17 lies
        // inside the first module of the finder pattern.
        QCOMPARE(qGray(kod.pixel(4 * 4 + 1, 4 * 4 + 1)), 0);
    }

    void udostepniaPokazujeAdresINowyKluczOdwolujeStary() {
        // Declared before the window that works on it, so it is destroyed after it.
        ModelUstawien ustawienia;
        OknoSerwera okno(ustawienia);
        auto* cb = okno.findChild<QComboBox*>(QStringLiteral("CbAdres"));
        auto* ed = okno.findChild<QLineEdit*>(QStringLiteral("EdAdres"));
        auto* kod = okno.findChild<QLabel*>(QStringLiteral("LbKod"));
        auto* nowy = okno.findChild<QPushButton*>(QStringLiteral("BtnNowyKlucz"));
        auto* stop = okno.findChild<QPushButton*>(QStringLiteral("BtnZatrzymaj"));
        QVERIFY(cb && ed && kod && nowy && stop);
        QCOMPARE(nowy->accessibleName(), QStringLiteral("Nowy klucz"));
        QCOMPARE(stop->accessibleName(), QStringLiteral("Zatrzymaj"));
        QCOMPARE(ed->accessibleName(), QStringLiteral("Adres do sparowania"));
        QVERIFY(!kod->accessibleName().isEmpty());
        // Only private addresses and this machine are offered.
        for (int i = 0; i + 1 < cb->count(); ++i) {
            const QHostAddress a(cb->itemData(i).toString());
            QVERIFY2(!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol, qPrintable(a.toString()));
        }
        // This machine comes last, which is why the loop above stops one short of the end.
        QCOMPARE(cb->itemData(cb->count() - 1).toString(), QStringLiteral("127.0.0.1"));
        // Chosen before sharing starts, so that the test can reach the server whatever network the
        // computer is on.
        cb->setCurrentIndex(cb->count() - 1);

        QSignalSpy odczyt(&okno, &OknoSerwera::Odczyt);
        okno.Udostepnij(ksiazka_);
        QVERIFY(okno.Dziala());
        const QString adres = ed->text();
        QVERIFY2(adres.startsWith(QStringLiteral("http://127.0.0.1:")), qPrintable(adres));
        const QString klucz = ustawienia.Wartosc().KluczSerwera;
        QCOMPARE(klucz.size(), 32);
        QVERIFY(adres.endsWith(QStringLiteral("/?klucz=") + klucz));
        QVERIFY(!kod->pixmap().isNull());
        // The answer to the address with the key also sets the cookie, kept in siec_ for the
        // requests that follow.
        QCOMPARE(Status(adres), 303);

        // Paired: the cookie opens the recipe, and the window hears who reads it.
        const QString przepis = adres.left(adres.indexOf(QStringLiteral("/?"))) +
                                QStringLiteral("/przepis/Zupy/Barszcz%20czerwony");
        QByteArray strona;
        QCOMPARE(Status(przepis, &strona), 200);
        QVERIFY(strona.contains("<h2>Barszcz czerwony</h2>"));
        // The spy has listened since before the pairing, so a count of one also shows that pairing
        // is not taken for reading.
        QCOMPARE(odczyt.size(), 1);
        QCOMPARE(odczyt[0][0].toString(), QStringLiteral("Telefon 127.0.0.1 czyta: Barszcz czerwony"));
        QCOMPARE(okno.OstatniOdczyt(), odczyt[0][0].toString());

        QTest::mouseClick(nowy, Qt::LeftButton);
        QVERIFY(ustawienia.Wartosc().KluczSerwera != klucz);
        // Both ways in must be closed now: the old cookie here and the old address next. This has
        // to come before pairing again, which would bring a new cookie.
        QCOMPARE(Status(przepis), 401);
        QCOMPARE(Status(adres), 401);
        QVERIFY(ed->text() != adres);
        QCOMPARE(Status(ed->text()), 303);
        QCOMPARE(Status(przepis), 200);

        // Kept for a person to look at.
        okno.grab().save(QDir::tempPath() + QStringLiteral("/tarvel-okno-serwera.png"));

        QTest::mouseClick(stop, Qt::LeftButton);
        QVERIFY(!okno.Dziala());
        QVERIFY(ed->text().isEmpty());
        QVERIFY(kod->pixmap().isNull());
        // Nothing listens on the port any more, so there is no HTTP status at all, not an error
        // page.
        QCOMPARE(Status(adres), 0);
    }

    void stanOknaMowiKtoCzyta() {
        // ObliczWidokOkna works out the view from the state alone, so no window is needed here.
        StanOkna s;
        s.Przepisow = 3;
        s.SerwerDziala = true;
        QVERIFY(ObliczWidokOkna(s).SerwerDziala);
        QVERIFY(ObliczWidokOkna(s).Status.startsWith(QString::fromUtf16(u"Przepisów: 3")));
        s.OdczytSerwera = QStringLiteral("Telefon 192.168.1.23 czyta: Barszcz czerwony");
        // A reading phone takes the place of the recipe count in the status text.
        QCOMPARE(ObliczWidokOkna(s).Status, s.OdczytSerwera);
        s.SerwerDziala = false;
        QVERIFY(!ObliczWidokOkna(s).SerwerDziala);
    }
};

QTEST_MAIN(TestOknoSerwera)
#include "tst_okno_serwera.moc"
