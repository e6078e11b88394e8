/*
 * Drives the cookbook server over real loopback sockets and checks statuses, headers, bodies and
 * the files behind them. Server and client share one thread, so the helpers run the Qt event loop
 * while they wait; a blocking wait would keep the server from answering. The fixture builds a
 * temporary cookbook with a recipe, its photos and links leading outside, then starts the server
 * on a free port. Requests made with Pobierz carry the right key as a cookie unless the test
 * passes another cookie or none.
 */
#include "PlikiTestowe.h"
#include "przepisy/PlikPrzepisu.h"
#include "serwer/GniazdoSerwera.h"
#include "serwer/SerwerKsiazki.h"
#include "serwer/ZrodloKsiazki.h"
#include "ustawienia/Ksiazka.h"
#include "zakupy/ListaZakupow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <memory>

namespace {

// Given to the server at start and sent back by Pobierz as the default cookie.
const QByteArray Klucz = "0123456789abcdef0123456789abcdef";
// Written only to files outside the cookbook, so finding it in a response proves that the server
// followed a path or link out.
const QByteArray Sekret = "TAJNE-HASLO-SPOZA-KSIAZKI";

// A Status of 0 means that no response headers arrived, because the connection failed or the time
// ran out; it fails the status checks by itself. Zamknieta is set only when the connection ended
// before a body of known length was complete.
struct OdpowiedzHttp {
    int Status = 0;
    QByteArray Naglowki;
    QByteArray Tresc;
    bool Zamknieta = false;
    // Compares names without regard to case, as HTTP requires, and returns the first match or an
    // empty array. Splitting at the line feed leaves a carriage return at the end of each line,
    // which trimmed() removes.
    QByteArray Naglowek(const QByteArray& nazwa) const {
        for (const QByteArray& l : Naglowki.split('\n'))
            if (l.toLower().startsWith(nazwa.toLower() + ':'))
                return l.mid(nazwa.size() + 1).trimmed();
        return {};
    }
};

// Reads one response from the socket, letting the server (on this thread) run meanwhile.
OdpowiedzHttp Czytaj(QTcpSocket& s) {
    OdpowiedzHttp o;
    QByteArray bufor;
    // An upper bound, so a silent server fails the test instead of hanging it. When it expires,
    // whatever was parsed so far is returned.
    QDeadlineTimer termin(10000);
    qsizetype koniecNaglowkow = -1;
    qint64 dlugosc = -1;
    while (!termin.hasExpired()) {
        // The server's slots run inside this call; without it no answer would ever be produced.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        bufor += s.readAll();
        // The end of the headers is looked for only until found, so they are parsed once however
        // many pieces the body comes in.
        if (koniecNaglowkow < 0 && (koniecNaglowkow = bufor.indexOf("\r\n\r\n")) >= 0) {
            o.Naglowki = bufor.left(koniecNaglowkow);
            // In "HTTP/1.1 200 OK" the code starts at offset 9 and has three digits.
            o.Status = o.Naglowki.mid(9, 3).toInt();
            const QByteArray d = o.Naglowek("Content-Length");
            // Minus one stands for an unknown length; the body then lasts until the connection
            // closes.
            dlugosc = d.isEmpty() ? -1 : d.toLongLong();
        }
        // The 4 is the blank line that ends the headers. With headers ending at 100 and a length
        // of 20, the response is complete at 124 bytes.
        if (koniecNaglowkow >= 0 && dlugosc >= 0 && bufor.size() >= koniecNaglowkow + 4 + dlugosc) {
            o.Tresc = bufor.mid(koniecNaglowkow + 4, dlugosc);
            // Leaves the socket open, so a caller can send the next request on it. Bytes past this
            // response would be lost with the buffer, so requests must be sent one at a time.
            return o;
        }
        // Checked after readAll, so data that arrived together with the closing is already in the
        // buffer.
        if (s.state() == QAbstractSocket::UnconnectedState) {
            o.Zamknieta = true;
            if (koniecNaglowkow >= 0)
                o.Tresc = bufor.mid(koniecNaglowkow + 4);
            return o;
        }
    }
    return o;
}

class SerwerKsiazkiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        k = Ksiazka::ZFolderu(dir.path() + QStringLiteral("/dane"));
        QDir().mkpath(k.przepisy + QStringLiteral("Zupy"));
        RecipeData barszcz;
        barszcz.Skladniki = QStringLiteral("*500 g buraków\r\n*2 l wody");
        barszcz.Tresc = QStringLiteral("Gotować 20 minut.\r\n[img1]");
        barszcz.IlePorcji = QStringLiteral("4");
        Zapisz(k.przepisy + QStringLiteral("Zupy/Barszcz czerwony.txt"), TrescPlikuPrzepisu(barszcz));
        // Wide enough that the reduced photo differs clearly from the original. This file is photo
        // 0 in the requests, and the one with the suffix is photo 1.
        ASSERT_TRUE(ZapiszJpeg(k.przepisy + QStringLiteral("Zupy/Barszcz czerwony.jpg"), 2000, 1000));
        ASSERT_TRUE(ZapiszJpeg(k.przepisy + QStringLiteral("Zupy/Barszcz czerwony_!picId!1.jpg"), 300, 200));
        // Outside the cookbook, and links to it from inside.
        const QString obce = dir.path() + QStringLiteral("/obce");
        QDir().mkpath(obce);
        Zapisz(obce + QStringLiteral("/sekret.txt"), Sekret);
        Zapisz(obce + QStringLiteral("/sekret.jpg"), Sekret);
        // Three kinds of way out: a linked folder, a linked recipe and a linked photo, the last
        // one named as photo 2 of the ordinary recipe.
        QFile::link(obce, k.przepisy + QStringLiteral("Obce"));
        QFile::link(obce + QStringLiteral("/sekret.txt"), k.przepisy + QStringLiteral("Zupy/Sekret.txt"));
        QFile::link(obce + QStringLiteral("/sekret.jpg"),
                    k.przepisy + QStringLiteral("Zupy/Barszcz czerwony_!picId!2.jpg"));

        zrodlo = std::make_unique<ZrodloKsiazki>(k);
        serwer = std::make_unique<SerwerKsiazki>(*zrodlo, Klucz);
        QString blad;
        // Port 0 lets the system choose a free one, so parallel runs don't collide; Port() then
        // tells the real number.
        ASSERT_TRUE(serwer->Uruchom(QHostAddress::LocalHost, 0, &blad)) << blad.toStdString();
        ASSERT_NE(serwer->Port(), 0);
    }

    // Has to return void, because ASSERT_TRUE leaves the function with a plain return.
    static void Zapisz(const QString& plik, const QByteArray& tresc) {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }

    // Waits by running events rather than blocking. Connected means only that the client side is
    // ready; the server may not have taken the connection in yet.
    bool Polacz(QTcpSocket& s) {
        s.connectToHost(QHostAddress::LocalHost, serwer->Port());
        QDeadlineTimer termin(5000);
        while (s.state() != QAbstractSocket::ConnectedState && !termin.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return s.state() == QAbstractSocket::ConnectedState;
    }

    // Sends the bytes exactly as given, so a test can write malformed requests. The socket is
    // local, so each call uses a new connection and closes it on return.
    OdpowiedzHttp Surowe(const QByteArray& zadanie) {
        QTcpSocket s;
        if (!Polacz(s))
            return {};
        s.write(zadanie);
        return Czytaj(s);
    }

    // An empty cookie leaves the whole Cookie header out, which is how the tests ask without a
    // key.
    OdpowiedzHttp Pobierz(const QByteArray& adres, const QByteArray& ciasteczko = "tp_klucz=" + Klucz) {
        return Surowe("GET " + adres + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                      (ciasteczko.isEmpty() ? QByteArray() : "Cookie: " + ciasteczko + "\r\n") + "\r\n");
    }

    QTemporaryDir dir;
    Ksiazka k;
    // The server is built on this source, so it is declared after it and destroyed first.
    std::unique_ptr<ZrodloKsiazki> zrodlo;
    std::unique_ptr<SerwerKsiazki> serwer;
};

} // namespace

// An address that does not exist also gets 401, not 404, so without the key nobody can learn which
// recipes there are.
TEST_F(SerwerKsiazkiTest, BezKluczaNic) {
    for (const QByteArray& adres : {QByteArray("/"), QByteArray("/przepis/Zupy/Barszcz%20czerwony"),
                                    QByteArray("/zdjecie/Zupy/Barszcz%20czerwony?nr=0"),
                                    QByteArray("/nie/ma")}) {
        const OdpowiedzHttp o = Pobierz(adres, {});
        EXPECT_EQ(o.Status, 401) << adres.constData();
        EXPECT_FALSE(o.Tresc.contains("Barszcz")) << adres.constData();
        EXPECT_FALSE(o.Tresc.contains("Zupy")) << adres.constData();
    }
    EXPECT_EQ(Pobierz("/", "tp_klucz=ffffffffffffffffffffffffffffffff").Status, 401);
}

TEST_F(SerwerKsiazkiTest, ParowanieUstawiaCiasteczkoIPrzekierowuje) {
    const OdpowiedzHttp o = Pobierz("/przepis/Zupy/Barszcz%20czerwony?porcje=6&klucz=" + Klucz, {});
    EXPECT_EQ(o.Status, 303);
    // The key is taken out of the address while the other parameters stay, so it does not remain
    // in the browser's address bar once the cookie holds it.
    EXPECT_EQ(o.Naglowek("Location"), QByteArray("/przepis/Zupy/Barszcz%20czerwony?porcje=6"));
    const QByteArray c = o.Naglowek("Set-Cookie");
    EXPECT_TRUE(c.startsWith("tp_klucz=" + Klucz + ";")) << c.constData();
    EXPECT_TRUE(c.contains("HttpOnly"));
    EXPECT_TRUE(c.contains("SameSite=Strict"));
    EXPECT_FALSE(o.Tresc.contains("Barszcz"));
    EXPECT_TRUE(serwer->AdresParowania().startsWith(QStringLiteral("http://127.0.0.1:")));
    EXPECT_TRUE(serwer->AdresParowania().endsWith(QStringLiteral("/?klucz=") + QString::fromLatin1(Klucz)));
}

TEST_F(SerwerKsiazkiTest, KazdyRodzajStrony) {
    // Records each report of a recipe being read, with the reader's address and the recipe's
    // title.
    QSignalSpy czyta(serwer.get(), &SerwerKsiazki::Czyta);
    const OdpowiedzHttp start = Pobierz("/");
    EXPECT_EQ(start.Status, 200);
    EXPECT_TRUE(start.Tresc.contains("href=\"/kategoria/Zupy\""));
    EXPECT_FALSE(start.Tresc.contains("Obce"));
    EXPECT_TRUE(start.Naglowek("Content-Security-Policy").contains("default-src 'none'"));
    EXPECT_TRUE(start.Naglowek("Content-Type").startsWith("text/html"));

    const OdpowiedzHttp kat = Pobierz("/kategoria/Zupy");
    EXPECT_EQ(kat.Status, 200);
    EXPECT_TRUE(kat.Tresc.contains("href=\"/przepis/Zupy/Barszcz%20czerwony\""));
    EXPECT_FALSE(kat.Tresc.contains("Sekret"));

    const OdpowiedzHttp przepis = Pobierz("/przepis/Zupy/Barszcz%20czerwony");
    EXPECT_EQ(przepis.Status, 200);
    EXPECT_TRUE(przepis.Tresc.contains("<h2>Barszcz czerwony</h2>"));
    EXPECT_TRUE(przepis.Tresc.contains(QString::fromUtf16(u"500 g buraków").toUtf8()));
    // Three pages have been fetched by now, but only the recipe page reports reading; the start
    // page and the category do not.
    ASSERT_EQ(czyta.size(), 1);
    EXPECT_EQ(czyta[0][0].toString(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(czyta[0][1].toString(), QStringLiteral("Barszcz czerwony"));

    // The recipe is for 4, so 8 portions double it: 500 g becomes 1000 g and 2 l becomes 4 l.
    // Either way of writing the weight is accepted.
    const OdpowiedzHttp porcje = Pobierz("/przepis/Zupy/Barszcz%20czerwony?porcje=8");
    EXPECT_TRUE(porcje.Tresc.contains(QString::fromUtf16(u"1000 g buraków").toUtf8()) ||
                porcje.Tresc.contains(QString::fromUtf16(u"1 kg buraków").toUtf8()))
        << porcje.Tresc.constData();
    EXPECT_TRUE(porcje.Tresc.contains("4 l wody"));

    const OdpowiedzHttp gotowanie = Pobierz("/gotowanie/Zupy/Barszcz%20czerwony");
    EXPECT_EQ(gotowanie.Status, 200);
    // The 20 minutes in the recipe's text become a timer of 20 * 60 = 1200 seconds.
    EXPECT_TRUE(gotowanie.Tresc.contains("data-sekundy=\"1200\""));

    const OdpowiedzHttp szukaj = Pobierz("/szukaj?q=barszcz");
    EXPECT_EQ(szukaj.Status, 200);
    EXPECT_TRUE(szukaj.Tresc.contains("href=\"/przepis/Zupy/Barszcz%20czerwony\""));
    EXPECT_TRUE(Pobierz("/szukaj?q=pomidorowa").Tresc.contains(QString::fromUtf16(u"Nie znaleziono").toUtf8()));

    for (const char* zasob : {"/zasoby/telefon.css", "/zasoby/strona.js", "/zasoby/styl.css"})
        EXPECT_EQ(Pobierz(zasob).Status, 200) << zasob;
    EXPECT_TRUE(Pobierz("/zasoby/strona.js").Naglowek("Content-Type").startsWith("text/javascript"));
}

TEST_F(SerwerKsiazkiTest, ZdjeciaPomniejszoneIOryginaly) {
    const OdpowiedzHttp male = Pobierz("/zdjecie/Zupy/Barszcz%20czerwony?nr=0");
    EXPECT_EQ(male.Status, 200);
    EXPECT_EQ(male.Naglowek("Content-Type"), QByteArray("image/jpeg"));
    // Decoding the body, rather than trusting the header, proves that a real JPEG came back,
    // reduced from 2000 pixels to 1080.
    const QImage pomniejszone = QImage::fromData(male.Tresc, "JPEG");
    EXPECT_EQ(pomniejszone.width(), 1080);
    const OdpowiedzHttp oryginal = Pobierz("/zdjecie/Zupy/Barszcz%20czerwony?nr=0&oryginal=1");
    EXPECT_EQ(QImage::fromData(oryginal.Tresc, "JPEG").width(), 2000);
    // A photo that is a link out of the cookbook is not served.
    const OdpowiedzHttp obce = Pobierz("/zdjecie/Zupy/Barszcz%20czerwony?nr=2&oryginal=1");
    // The same answer as for photo 7, which does not exist, so the response does not reveal that
    // the link is there.
    EXPECT_EQ(obce.Status, 404);
    EXPECT_FALSE(obce.Tresc.contains(Sekret));
    EXPECT_EQ(Pobierz("/zdjecie/Zupy/Barszcz%20czerwony?nr=7").Status, 404);
}

TEST_F(SerwerKsiazkiTest, DziwneSciezkiNicNieWydaja) {
    const QList<QByteArray> adresy = {
        "/przepis/Zupy/../../obce/sekret",
        "/przepis/Zupy/%2e%2e/%2e%2e/obce/sekret",
        "/przepis/..%2F..%2Fobce%2Fsekret",
        "/przepis/Obce/sekret",
        "/kategoria/Obce",
        "/przepis/Zupy/Sekret",
        "/przepis/Zupy/Barszcz%20czerwony%00",
        "/przepis/Zupy/Barszcz czerwony%00.txt",
        "/../../../../etc/passwd",
        "/zasoby/../../obce/sekret.txt",
        "/przepis/" + QByteArray(9000, 'a'),
    };
    // Dot segments in plain and encoded form, encoded slashes, links, NUL characters, a system
    // path and an overlong name must all end as client errors. A status of 500 or more would mean
    // that the server stumbled over the request instead of refusing it.
    for (const QByteArray& adres : adresy) {
        const OdpowiedzHttp o = Pobierz(adres);
        EXPECT_GE(o.Status, 400) << adres.left(80).constData();
        EXPECT_LT(o.Status, 500) << adres.left(80).constData();
        EXPECT_FALSE(o.Tresc.contains(Sekret)) << adres.left(80).constData();
        // The first entry of /etc/passwd on Unix systems normally begins with this.
        EXPECT_FALSE(o.Tresc.contains("root:")) << adres.left(80).constData();
    }
    // A NUL byte in the request line itself, and headers past their bound.
    const OdpowiedzHttp nul = Surowe(QByteArray("GET /przepis/Zupy/A\0b HTTP/1.1\r\nHost: x\r\nCookie: tp_klucz=", 44) + Klucz + "\r\n\r\n");
    EXPECT_GE(nul.Status, 400);
    EXPECT_LT(nul.Status, 500);
    // Neither this request nor the next carries a key, yet they get 431 and 413 rather than 401:
    // size limits apply before access is checked.
    const OdpowiedzHttp naglowki = Surowe("GET / HTTP/1.1\r\nX-Duzy: " + QByteArray(20000, 'x') + "\r\n\r\n");
    EXPECT_EQ(naglowki.Status, 431);
    // No body follows. The refusal has to come from the declared length alone, before anything is
    // received or stored.
    const OdpowiedzHttp cialo = Surowe("POST /zakupy HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n");
    EXPECT_EQ(cialo.Status, 413);
}

TEST_F(SerwerKsiazkiTest, BledneKluczeDaja429) {
    // Counting from 10 gives two digits each time, so the twenty keys differ but have equal
    // length. The twentieth is still answered with 401; the block begins with the request after
    // it.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(Pobierz("/?klucz=ffffffffffffffffffffffffffffff" + QByteArray::number(10 + i), {}).Status, 401);
    // Now even the right key is turned away from this address.
    EXPECT_EQ(Pobierz("/").Status, 429);
    EXPECT_EQ(Pobierz("/?klucz=" + Klucz, {}).Status, 429);
}

TEST_F(SerwerKsiazkiTest, NowyKluczOdwolujeStary) {
    EXPECT_EQ(Pobierz("/").Status, 200);
    const QByteArray nowy = DostepSerwera::NowyKlucz();
    // Changes the key of a running server, so the old one must stop working at once, both in a
    // cookie and in a pairing address.
    serwer->UstawKlucz(nowy);
    EXPECT_EQ(Pobierz("/").Status, 401);
    EXPECT_EQ(Pobierz("/?klucz=" + Klucz, {}).Status, 401);
    EXPECT_EQ(Pobierz("/", "tp_klucz=" + nowy).Status, 200);
}

TEST_F(SerwerKsiazkiTest, ZaznaczenieZakupowZapisaneIScalone) {
    const QString plik = k.dane + QStringLiteral("ListaZakupow.json");
    ListaZakupow lista;
    ASSERT_TRUE(lista.Dodaj({QStringLiteral("Zupy/Barszcz czerwony"), true, 4}).Udany());
    ASSERT_TRUE(lista.Zapisz(plik).Udany());
    const OdpowiedzHttp strona = Pobierz("/zakupy");
    ASSERT_EQ(strona.Status, 200);
    // The keys of the lines as the page shows them.
    QStringList klucze;
    // Collects the value of each such field. The step of 23 is the length of the searched text, so
    // i lands on the first character of the value and the next search starts beyond this match.
    for (qsizetype i = 0; (i = strona.Tresc.indexOf("name=\"pokazany\" value=\"", i)) >= 0;) {
        i += 23;
        klucze.append(QString::fromUtf8(strona.Tresc.mid(i, strona.Tresc.indexOf('"', i) - i)));
    }
    ASSERT_EQ(klucze.size(), 2) << strona.Tresc.constData();

    // Meanwhile the window ticks the other line and adds a recipe.
    ListaZakupow wOknie;
    ASSERT_TRUE(ListaZakupow::Wczytaj(plik, wOknie).Udany());
    // Saved straight to the file while the page is already out, so the page's picture of the list
    // is now stale.
    wOknie.Odhacz(klucze[1], true);
    wOknie.Odhacz(QStringLiteral("inna|linia"), true);
    ASSERT_TRUE(wOknie.Zapisz(plik).Udany());

    // The phone ticks the first line only.
    const QByteArray cialo = "klucz=" + Klucz + "&pokazany=" + QUrl::toPercentEncoding(klucze[0]) +
                             "&pokazany=" + QUrl::toPercentEncoding(klucze[1]) +
                             "&odhaczony=" + QUrl::toPercentEncoding(klucze[0]) +
                             "&odhaczony=" + QUrl::toPercentEncoding(klucze[1]);
    // The form names the lines it showed in pokazany and those ticked in odhaczony. A line that
    // was shown but not ticked gets unticked, so the server needs both lists to tell that from a
    // line the page never had.
    const OdpowiedzHttp zapis = Surowe("POST /zakupy HTTP/1.1\r\nHost: x\r\nCookie: tp_klucz=" + Klucz +
                                       "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                       QByteArray::number(cialo.size()) + "\r\n\r\n" + cialo);
    EXPECT_EQ(zapis.Status, 303);
    ListaZakupow po;
    ASSERT_TRUE(ListaZakupow::Wczytaj(plik, po).Udany());
    EXPECT_TRUE(po.CzyOdhaczony(klucze[0]));
    EXPECT_TRUE(po.CzyOdhaczony(klucze[1]));
    // This line was not among those shown, so the post must not touch its tick. Writing the page's
    // state over the whole file would lose it.
    EXPECT_TRUE(po.CzyOdhaczony(QStringLiteral("inna|linia")));
    EXPECT_EQ(po.Pozycje().size(), 1u);

    // Unticking one line leaves the rest; a post without the key in the form writes nothing.
    const QByteArray odznacz = "klucz=" + Klucz + "&pokazany=" + QUrl::toPercentEncoding(klucze[0]);
    // The first line is listed as shown and not as ticked, which unticks it. The second is not
    // mentioned at all and keeps its tick.
    Surowe("POST /zakupy HTTP/1.1\r\nHost: x\r\nCookie: tp_klucz=" + Klucz + "\r\nContent-Length: " +
           QByteArray::number(odznacz.size()) + "\r\n\r\n" + odznacz);
    ASSERT_TRUE(ListaZakupow::Wczytaj(plik, po).Udany());
    EXPECT_FALSE(po.CzyOdhaczony(klucze[0]));
    EXPECT_TRUE(po.CzyOdhaczony(klucze[1]));
    const QByteArray bezKlucza = "pokazany=" + QUrl::toPercentEncoding(klucze[1]);
    // The cookie is right, but a browser attaches it by itself; a write therefore also needs the
    // key inside the form, and gets 403 without it.
    EXPECT_EQ(Surowe("POST /zakupy HTTP/1.1\r\nHost: x\r\nCookie: tp_klucz=" + Klucz + "\r\nContent-Length: " +
                     QByteArray::number(bezKlucza.size()) + "\r\n\r\n" + bezKlucza).Status, 403);
    ASSERT_TRUE(ListaZakupow::Wczytaj(plik, po).Udany());
    EXPECT_TRUE(po.CzyOdhaczony(klucze[1]));
}

TEST_F(SerwerKsiazkiTest, ZmianyNaDyskuWidacPrzyNastepnymOdczycie) {
    // Makes the server read the category before the file exists, so a listing kept from this
    // request would show up as a failure below.
    EXPECT_FALSE(Pobierz("/kategoria/Zupy").Tresc.contains("Krupnik"));
    RecipeData krupnik;
    krupnik.Skladniki = QStringLiteral("*kasza");
    Zapisz(k.przepisy + QStringLiteral("Zupy/Krupnik.txt"), TrescPlikuPrzepisu(krupnik));
    QDeadlineTimer termin(5000);
    bool widac = false;
    // Asks repeatedly because news of the change may take some turns of the event loop to arrive;
    // only the five second bound makes it a failure.
    while (!widac && !termin.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        widac = Pobierz("/kategoria/Zupy").Tresc.contains("Krupnik");
    }
    EXPECT_TRUE(widac);
}

TEST_F(SerwerKsiazkiTest, PolaczeniaUtrzymywaneIZamykanePoBezczynnosci) {
    QTcpSocket s;
    ASSERT_TRUE(Polacz(s));
    const QByteArray zadanie = "GET / HTTP/1.1\r\nHost: x\r\nCookie: tp_klucz=" + Klucz + "\r\n\r\n";
    // Three requests on one socket show that the connection is kept open after a response. Each
    // answer is read to its end before the next request goes out.
    for (int i = 0; i < 3; ++i) {
        s.write(zadanie);
        EXPECT_EQ(Czytaj(s).Status, 200) << i;
    }
    // Stopping must close connections that are still open, not just refuse new ones.
    serwer->Zatrzymaj();
    QDeadlineTimer termin(3000);
    while (s.state() != QAbstractSocket::UnconnectedState && !termin.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(s.state(), QAbstractSocket::UnconnectedState);
    EXPECT_FALSE(serwer->Dziala());

    // Set before the restart. The wait below allows 3000 ms, far above the 200 ms limit, so a slow
    // machine does not fail the test.
    serwer->UstawCzasBezczynnosci(200);
    ASSERT_TRUE(serwer->Uruchom(QHostAddress::LocalHost, 0));
    QTcpSocket bezczynny;
    // Sends nothing at all, so only the idle limit can close this connection. Polacz asks for the
    // port again, as the restart may have picked another.
    ASSERT_TRUE(Polacz(bezczynny));
    QDeadlineTimer dluzej(3000);
    while (bezczynny.state() != QAbstractSocket::UnconnectedState && !dluzej.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(bezczynny.state(), QAbstractSocket::UnconnectedState);
}

TEST_F(SerwerKsiazkiTest, NajwyzejTylePolaczen) {
    std::vector<std::unique_ptr<QTcpSocket>> otwarte;
    for (int i = 0; i < GniazdoSerwera::NajwiecejPolaczen; ++i) {
        otwarte.push_back(std::make_unique<QTcpSocket>());
        ASSERT_TRUE(Polacz(*otwarte.back())) << i;
    }
    // Let the server take them all in.
    QDeadlineTimer termin(500);
    // Runs for the full time instead of waiting for a state: the clients are already connected
    // from their own side, which does not show that the server has counted them.
    while (!termin.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const OdpowiedzHttp ponad = Pobierz("/");
    EXPECT_EQ(ponad.Status, 503);
    EXPECT_TRUE(ponad.Tresc.isEmpty());
    // One closed makes room again.
    otwarte.pop_back();
    QDeadlineTimer znow(3000);
    int status = 0;
    // The server learns of the closed socket only through the event loop, so some requests may
    // still get 503 before the place is free.
    while (status != 200 && !znow.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        status = Pobierz("/").Status;
    }
    EXPECT_EQ(status, 200);
}
