/*
 * Tests the import of recipes by web address against a small HTTP server inside the test process.
 * The server has no thread of its own: it answers from Qt signals while the import waits in an
 * event loop, and it records paths, user agents and connections for the tests to check. The
 * fixture fills the server's table with pages, redirects and broken answers, and the import writes
 * into a temporary recipe folder. The tests cover redirects, errors, character sets, time limits,
 * progress, stopping and the refusal of local addresses. The last one sorts addresses into public
 * and local without any network use.
 */
#include "przepisy/PlikPrzepisu.h"
#include "wymiana/ImportPrzepisow.h"
#include "wymiana/PobieranieStrony.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

// An empty status: the server takes the request and never answers.
struct Odpowiedz {
    QByteArray Status = "200 OK";
    // Whole header lines, each with its own "\r\n", because Obsluz pastes them into the reply as
    // they are.
    QByteArray Naglowki;
    QByteArray Tresc;
};

// A small HTTP server on 127.0.0.1 answering from a table of paths; it runs in the test's
// thread, served while the fetch waits in its event loop.
class SerwerTestowy {
public:
    // No port is given, so the system picks a free one and parallel runs do not collide. EXPECT is
    // used because gtest's ASSERT returns from the function, which a constructor does not allow.
    SerwerTestowy() {
        EXPECT_TRUE(serwer_.listen(QHostAddress::LocalHost));
        QObject::connect(&serwer_, &QTcpServer::newConnection, &serwer_, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* s = serwer_.nextPendingConnection()) {
                // Counted on connecting, before any request is read, so that a test can prove that
                // nobody even connected.
                ++Polaczenia;
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Obsluz(s); });
                // The sockets are children of the server and would otherwise pile up until it is
                // destroyed. deleteLater waits until the socket's own signal has finished.
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString Adres(const char* sciezka) const {
        return QStringLiteral("http://127.0.0.1:%1%2")
            .arg(serwer_.serverPort())
            .arg(QLatin1String(sciezka));
    }
    // Keyed by the path exactly as the request line carries it; a path that is not here gets a
    // 404. Tests may add pages at any time before they fetch.
    QHash<QByteArray, Odpowiedz> Strony;
    QByteArrayList Agenci;
    QByteArrayList Sciezki; // asked for, in order
    int Polaczenia = 0;

private:
    // Collects a request, notes its path and user agent, and sends the answer listed in Strony.
    void Obsluz(QTcpSocket* s) {
        QByteArray& bufor = bufory_[s];
        bufor += s->readAll();
        // TCP may deliver a request in pieces; nothing is answered until the blank line that ends
        // the headers has arrived.
        if (!bufor.contains("\r\n\r\n"))
            return;
        const QByteArrayList wiersze = bufor.split('\n');
        // The request line reads "GET /przepis HTTP/1.1", so the second word is the path. value
        // gives an empty array where a malformed line has no second word.
        const QByteArray sciezka = wiersze.first().split(' ').value(1);
        // Header names may come in any letter case, hence toLower. "user-agent:" has 11
        // characters, and trimmed also removes the "\r" that splitting at "\n" leaves behind.
        for (const QByteArray& w : wiersze)
            if (w.toLower().startsWith("user-agent:"))
                Agenci << w.mid(11).trimmed();
        Sciezki << sciezka;
        const Odpowiedz o = Strony.value(sciezka, Odpowiedz{"404 Not Found", {}, "brak"});
        // From here on the reference bufor is invalid; wiersze and sciezka hold their own data.
        bufory_.remove(s);
        // The socket stays open without a reply, so the client goes on waiting until it gives up
        // or is stopped.
        if (o.Status.isEmpty())
            return;
        QByteArray odp = "HTTP/1.1 " + o.Status + "\r\nConnection: close\r\n" + o.Naglowki;
        // A page may state a length of its own: /duza announces more than it sends.
        if (!o.Naglowki.contains("Content-Length"))
            odp += "Content-Length: " + QByteArray::number(o.Tresc.size()) + "\r\n";
        odp += "\r\n" + o.Tresc;
        s->write(odp);
        // Qt sends the bytes still waiting to be written before it closes the connection.
        s->disconnectFromHost();
    }
    QTcpServer serwer_;
    QHash<QTcpSocket*, QByteArray> bufory_;
};

// Larger than the 1024 by 1024 picture that the import is expected to store, so the first test can
// see it being scaled down.
QByteArray Png() {
    QImage obraz(1600, 1600, QImage::Format_RGB32);
    obraz.fill(Qt::blue);
    QByteArray b;
    QBuffer bufor(&b);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "PNG");
    return b;
}

// Joins the messages into one text, so a test can look for a fragment without knowing which
// message holds it.
QString Bledy(const BledyImportu& b) {
    QStringList t;
    for (const BladImportu& x : b)
        t << x.Tekst();
    return t.join(QLatin1Char('\n'));
}

class ImportZAdresu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Przepisy/Kat")));
        // The trailing separator matters, since the tests append names such as "Kat" straight to
        // this path.
        przepisy = QDir::toNativeSeparators(tmp.path() + QStringLiteral("/Przepisy/"));
        // The picture's address has no host, so it has to be resolved against the address of the
        // page.
        const QByteArray strona =
            "<html><head><script type=\"application/ld+json\">{\"@context\":\"https://schema.org\","
            "\"@type\":\"Recipe\",\"name\":\"Pierogi\",\"image\":\"/img/pierogi.png\","
            "\"author\":{\"name\":\"Ola\"},\"recipeIngredient\":[\"mąka\",\"ser\"],"
            "\"recipeInstructions\":\"Ulep.\"}</script></head><body></body></html>";
        serwer.Strony["/przepis"] = {"200 OK", "Content-Type: text/html; charset=utf-8\r\n",
                                     strona};
        serwer.Strony["/img/pierogi.png"] = {"200 OK", "Content-Type: image/png\r\n", Png()};
        serwer.Strony["/stary"] = {"301 Moved Permanently", "Location: /przepis\r\n", {}};
        serwer.Strony["/pusta"] = {"200 OK", "Content-Type: text/html\r\n",
                                   "<html><body>Tylko tekst</body></html>"};
        serwer.Strony["/petla"] = {"302 Found", "Location: /petla\r\n", {}};
        // Announces 11 MiB (11 * 1048576 = 11534336) but carries 1000 bytes, so the refusal has to
        // rest on the stated length and the test stays quick.
        serwer.Strony["/duza"] = {"200 OK", "Content-Length: 11534336\r\n", QByteArray(1000, 'x')};
        serwer.Strony["/bez-obrazka"] = {
            "200 OK",
            {},
            "<script type=\"application/ld+json\">{\"@type\":\"Recipe\",\"name\":\"Placki\","
            "\"image\":\"/img/zly.png\"}</script>"};
        // Answers with success although the body is HTML, so that the failure comes from decoding
        // the picture and not from the transfer.
        serwer.Strony["/img/zly.png"] = {"200 OK", {}, "<html>to nie obrazek</html>"};
    }
    QTemporaryDir tmp;
    QString przepisy;
    SerwerTestowy serwer;
};

TEST_F(ImportZAdresu, StronaZPrzekierowaniemIObrazkiem) {
    PobieranieStrony pobieranie;
    const WynikImportu w =
        ImportujAdres(serwer.Adres("/stary"), QStringLiteral("Kat"), pobieranie, przepisy);
    EXPECT_TRUE(w.Bledy.isEmpty()) << Bledy(w.Bledy).toStdString();
    ASSERT_EQ(w.Klucze, QStringList{QStringLiteral("Kat/Pierogi")});
    const WynikWczytania p = WczytajPrzepis(QStringLiteral("Kat/Pierogi"), false, przepisy);
    ASSERT_TRUE(p.Udany());
    EXPECT_EQ(p.Dane.Skladniki, QStringLiteral("mąka\r\nser"));
    // The page's own address (after the redirect) is the source.
    EXPECT_EQ(p.Dane.Zrodlo, QStringLiteral("Ola, ") + serwer.Adres("/przepis"));
    // The main photo's number is the one in the file name below, _!picId!0.jpg.
    EXPECT_EQ(p.Dane.GlownyId, 0);
    QImageReader zdjecie(przepisy + QStringLiteral("Kat/Pierogi_!picId!0.jpg"));
    EXPECT_EQ(zdjecie.size(), QSize(1024, 1024));
    // Without this check the loop below would pass even if no user agent had been recorded.
    ASSERT_FALSE(serwer.Agenci.isEmpty());
    for (const QByteArray& a : serwer.Agenci)
        EXPECT_EQ(a, PobieranieStrony::AgentUzytkownika);
    EXPECT_TRUE(PobieranieStrony::AgentUzytkownika.startsWith("TarvelPrzepisy/"));
}

TEST_F(ImportZAdresu, BledyNazywajaAdres) {
    // A port nobody listens on: the server's port, closed again.
    QString zamkniety;
    {
        // Listening finds a free port, and the end of the block closes it, so the later connection
        // is refused.
        QTcpServer chwilowy;
        ASSERT_TRUE(chwilowy.listen(QHostAddress::LocalHost));
        zamkniety = QStringLiteral("http://127.0.0.1:%1/x").arg(chwilowy.serverPort());
    }
    // Each address fails in its own way; the fragment is the part of the message that tells the
    // reasons apart.
    const struct {
        QString adres;
        const char* fragment;
    } przypadki[] = {
        {serwer.Adres("/brak"), "404"},
        {serwer.Adres("/pusta"), "nie znaleziono przepisu"},
        {serwer.Adres("/petla"), "przekierowań"},
        {serwer.Adres("/duza"), "za duża"},
        {zamkniety, "brak połączenia"},
        {QStringLiteral("ftp://127.0.0.1/x"), "http://"},
    };
    PobieranieStrony pobieranie;
    for (const auto& c : przypadki) {
        const WynikImportu w = ImportujAdres(c.adres, QStringLiteral("Kat"), pobieranie, przepisy);
        EXPECT_TRUE(w.Klucze.isEmpty()) << c.adres.toStdString();
        const QString b = Bledy(w.Bledy);
        EXPECT_TRUE(b.contains(QString::fromUtf8(c.fragment)))
            << c.adres.toStdString() << ": " << b.toStdString();
        // Besides the reason, the message has to name the address as the user gave it, so /petla
        // and not some later hop.
        EXPECT_TRUE(b.contains(QUrl(c.adres).toDisplayString())) << b.toStdString();
    }
    // None of the failed imports may leave a file behind. This has to be checked before the next
    // import, which does save a recipe.
    EXPECT_TRUE(QDir(przepisy + QStringLiteral("Kat")).isEmpty());

    // A picture that is none: the recipe comes in without it, and the user hears why.
    const WynikImportu w =
        ImportujAdres(serwer.Adres("/bez-obrazka"), QStringLiteral("Kat"), pobieranie, przepisy);
    EXPECT_EQ(w.Klucze, QStringList{QStringLiteral("Kat/Placki")});
    EXPECT_TRUE(Bledy(w.Bledy).contains(QStringLiteral("nie jest obrazem")))
        << Bledy(w.Bledy).toStdString();
}

TEST_F(ImportZAdresu, KodowanieNazwanePrzezSerwer) {
    // "Żurek" in Windows-1250, which read as Windows-1252 would give "¯urek".
    serwer.Strony["/cp1250"] = {
        "200 OK", "Content-Type: text/html; charset=windows-1250\r\n",
        "<script "
        "type=\"application/ld+json\">{\"@type\":\"Recipe\",\"name\":\"\xafurek\"}</script>"};
    // The charset in the Content-Type header is the only hint the import gets, as the page itself
    // names none.
    PobieranieStrony pobieranie;
    const WynikImportu w =
        ImportujAdres(serwer.Adres("/cp1250"), QStringLiteral("Kat"), pobieranie, przepisy);
    EXPECT_EQ(w.Klucze, QStringList{QStringLiteral("Kat/Żurek")}) << Bledy(w.Bledy).toStdString();
}

TEST_F(ImportZAdresu, ZbytWolnaStrona) {
    // A server that accepts and never answers.
    QTcpServer cichy;
    // The system completes the connection for a listening socket, so the client connects and then
    // waits for a reply that does not come.
    ASSERT_TRUE(cichy.listen(QHostAddress::LocalHost));
    PobieranieStrony pobieranie;
    // Shortened to 300 ms so that the test does not sit through the usual wait.
    pobieranie.CzasMs = 300;
    const PobieranieStrony::Wynik w =
        pobieranie.Pobierz(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(cichy.serverPort())));
    EXPECT_FALSE(w.Udany());
    EXPECT_TRUE(w.Blad.Tekst().contains(QStringLiteral("nie odpowiedziała")))
        << w.Blad.Tekst().toStdString();
}

TEST_F(ImportZAdresu, PostepIPrzerwanie) {
    QList<int> kroki;
    const QStringList zrodla{serwer.Adres("/przepis"), serwer.Adres("/przepis"),
                             serwer.Adres("/przepis")};
    // The callback is asked before each source with the number already finished, and false stops
    // the import. It is called with 0, 1 and 2, and the last call refuses, so two of three are
    // fetched. The same page imported twice gets "(2)" on its second name.
    const WynikImportu w = ImportujZrodla(
        zrodla, QStringLiteral("Kat"),
        [&](int gotowe, int wszystkie) {
            EXPECT_EQ(wszystkie, 3);
            kroki << gotowe;
            return gotowe < 2; // cancelled before the third
        },
        przepisy);
    EXPECT_EQ(kroki, (QList<int>{0, 1, 2}));
    EXPECT_EQ(w.Klucze,
              (QStringList{QStringLiteral("Kat/Pierogi"), QStringLiteral("Kat/Pierogi (2)")}));
}

// Stopping reaches a transfer that is waiting: the import ends at once, not when the server
// gives up or the time runs out, and the recipes that came in before stay.
TEST_F(ImportZAdresu, PrzerwanieSiegaPobierania) {
    serwer.Strony["/cisza"] = {{}, {}, {}};
    const QStringList zrodla{serwer.Adres("/przepis"), serwer.Adres("/cisza"),
                             serwer.Adres("/przepis")};
    QElapsedTimer czas;
    czas.start();
    // No progress callback is passed; the last argument is asked while a transfer is waiting, and
    // true ends it. Looking at Sciezki makes sure that the stop falls into the silent request and
    // not before it.
    const WynikImportu w = ImportujZrodla(zrodla, QStringLiteral("Kat"), {}, przepisy, [&] {
        // Once the silent page has been asked for.
        return serwer.Sciezki.contains("/cisza");
    });
    EXPECT_LT(czas.elapsed(), 5000); // the transfer alone would wait 15 s
    EXPECT_TRUE(w.Przerwany);
    EXPECT_EQ(w.Klucze, QStringList{QStringLiteral("Kat/Pierogi")});
    // One request is the first source; the third, with the same address, was not asked for after
    // the stop.
    EXPECT_EQ(serwer.Sciezki.count("/przepis"), 1);
}

// One address gets one overall time, however many pictures it names: the recipes saved
// before the time ran out stay, and the message says how many came in.
TEST_F(ImportZAdresu, CzasNaAdresICalyImport) {
    // The three recipes share a name, and the list's current size gives them the ingredients 0, 1
    // and 2. The second one's picture is the silent one, so the first is saved before the wait
    // begins.
    QStringList przepisyStrony;
    for (const char* obrazek : {"/img/pierogi.png", "/img/cisza.png", "/img/pierogi.png"})
        przepisyStrony << QStringLiteral("{\"@type\":\"Recipe\",\"name\":\"Danie\","
                                         "\"image\":\"%1\",\"recipeIngredient\":[\"%2\"]}")
                              .arg(QLatin1String(obrazek))
                              .arg(przepisyStrony.size());
    serwer.Strony["/trzy"] = {"200 OK", "Content-Type: text/html\r\n",
                              "<script type=\"application/ld+json\">[" +
                                  przepisyStrony.join(QLatin1Char(',')).toUtf8() + "]</script>"};
    serwer.Strony["/img/cisza.png"] = {{}, {}, {}};
    serwer.Strony["/cisza"] = {{}, {}, {}};
    // czasy holds the limit for one address and then the limit for the whole import, in
    // milliseconds. The first case lets the 1500 ms of one address run out, shown as 2 s; the
    // second lets the total run out, so the source not yet reached is reported as well.
    const struct {
        const char* opis;
        QStringList zrodla;
        CzasyImportu czasy;
        QStringList klucze;
        QStringList fragmenty;
    } przypadki[] = {
        {"czas jednego adresu",
         {serwer.Adres("/trzy")},
         {1500, 60000},
         {QStringLiteral("Kat/Danie")},
         {QStringLiteral("trwał za długo (najwyżej 2 s)"),
          QStringLiteral("zaimportowano 1 z 3 przepisów")}},
        {"czas całego importu",
         {serwer.Adres("/cisza"), serwer.Adres("/przepis")},
         {60000, 1500},
         {},
         {QStringLiteral("Import z adresu ") + QUrl(serwer.Adres("/cisza")).toDisplayString() +
              QStringLiteral(" przerwano: minął czas"),
          QStringLiteral("Nie pobrano ") + QUrl(serwer.Adres("/przepis")).toDisplayString()}},
    };
    for (const auto& c : przypadki) {
        QElapsedTimer czas;
        czas.start();
        const WynikImportu w =
            ImportujZrodla(c.zrodla, QStringLiteral("Kat"), {}, przepisy, {}, c.czasy);
        EXPECT_LT(czas.elapsed(), 10000) << c.opis; // each transfer alone would wait 15 s
        // Running out of time is told apart from a stop by the user, which is what Przerwany
        // reports.
        EXPECT_FALSE(w.Przerwany) << c.opis;
        EXPECT_EQ(w.Klucze, c.klucze) << c.opis << ": " << Bledy(w.Bledy).toStdString();
        for (const QString& f : c.fragmenty)
            EXPECT_TRUE(Bledy(w.Bledy).contains(f)) << c.opis << ": " << Bledy(w.Bledy).toStdString();
    }
}

// What a page from the internet names may not reach the user's machine or network: the server
// is never connected to.
TEST_F(ImportZAdresu, StronaZInternetuNieSiegaSieciLokalnej) {
    PobieranieStrony pobieranie;
    pobieranie.TylkoPubliczne = true;
    // One path is a plain picture and the other a redirect; both are refused before the server
    // could answer at all.
    for (const char* sciezka : {"/img/pierogi.png", "/stary"}) {
        const PobieranieStrony::Wynik w = pobieranie.Pobierz(QUrl(serwer.Adres(sciezka)));
        EXPECT_FALSE(w.Udany()) << sciezka;
        EXPECT_TRUE(w.Dane.isEmpty());
        EXPECT_TRUE(w.Blad.Tekst().contains(QStringLiteral("sieci lokalnej (127.0.0.1)")))
            << w.Blad.Tekst().toStdString();
    }
    // An error alone would not show this: the address must be turned down before connecting, not
    // after the reply.
    EXPECT_EQ(serwer.Polaczenia, 0);
    // The user's own address in the local network is the user's choice: its pictures come too.
    EXPECT_TRUE(pobieranie.HostLokalny(QStringLiteral("127.0.0.1")));
    EXPECT_TRUE(pobieranie.HostLokalny(QStringLiteral("localhost")));
}

TEST(AdresyPubliczne, ZakresyLokalne) {
    const struct {
        const char* adres;
        bool publiczny;
    } przypadki[] = {
        {"8.8.8.8", true},         {"93.184.216.34", true},       {"172.32.0.1", true},
        {"127.0.0.1", false},      {"127.1.2.3", false},          {"10.0.0.1", false},
        {"172.16.0.1", false},     {"172.31.255.255", false},     {"192.168.1.1", false},
        {"169.254.169.254", false}, {"100.64.0.1", false},        {"0.0.0.0", false},
        {"224.0.0.1", false},      {"255.255.255.255", false},    {"::1", false},
        {"::", false},             {"fe80::1", false},            {"fd12:3456::1", false},
        {"ff02::1", false},        {"::ffff:127.0.0.1", false},   {"::ffff:192.168.0.1", false},
        {"::ffff:8.8.8.8", true},  {"2002:7f00:1::", false},      {"2002:808:808::", true},
        {"64:ff9b::a00:1", false}, {"2001:4860:4860::8888", true},
    };
    for (const auto& c : przypadki) {
        const QHostAddress a(QString::fromLatin1(c.adres));
        // A mistyped address gives a null QHostAddress; this stops the test before such a value
        // could pass as not public.
        ASSERT_FALSE(a.isNull()) << c.adres;
        EXPECT_EQ(PobieranieStrony::AdresPubliczny(a), c.publiczny) << c.adres;
    }
}

} // namespace
