/*
 * Starts the `serwuj` command as a separate process and talks to it over plain HTTP. The first
 * line it prints is the pairing address; the tests take the port and the key from it, make
 * requests with and without the cookie, and end the process with a signal. Both runs in the first
 * test use the fixture's one data folder, which is how the key can be seen to last. Wrong options
 * must end the command with code 2.
 */
#include "przepisy/PlikPrzepisu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>

namespace {

// A data folder with a single recipe. The name has a space in it, so its address needs
// percent-encoding.
class SerwujCli : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(dane_.path() + QStringLiteral("/Przepisy/Zupy"));
        RecipeData d;
        d.Skladniki = QStringLiteral("*buraki");
        QFile f(dane_.path() + QStringLiteral("/Przepisy/Zupy/Barszcz czerwony.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TrescPlikuPrzepisu(d));
    }

    // Starts the command and reads its first line.
    QString Uruchom(QProcess& p, const QStringList& opcje) {
        p.start(QStringLiteral(TP_POLECENIE_PRZEPISY),
                QStringList{QStringLiteral("serwuj")} + opcje +
                    QStringList{QStringLiteral("--dane"), dane_.path()});
        // An empty result makes the caller's match against the address fail, so a failed start
        // shows up there.
        if (!p.waitForStarted(10000))
            return {};
        while (!p.canReadLine() && p.state() == QProcess::Running)
            p.waitForReadyRead(200);
        return QString::fromUtf8(p.readLine()).trimmed();
    }

    // Sends one GET and returns the raw answer, headers included. It follows no redirect and keeps
    // no cookies, so a test sees the 303 and the 401 themselves. Each header in `naglowki` must
    // end with CR LF, because the blank line that closes the request is added right after them.
    static QByteArray Pobierz(const QUrl& adres, const QByteArray& naglowki = {}) {
        QTcpSocket s;
        s.connectToHost(adres.host(), static_cast<quint16>(adres.port()));
        if (!s.waitForConnected(5000))
            return {};
        // Without scheme and authority just the path and query are left, as a request line needs
        // them.
        s.write("GET " + adres.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) +
                " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" + naglowki + "\r\n");
        QByteArray odpowiedz;
        // Ends when the server closes the connection, as the request asks, or after three seconds
        // of silence.
        while (s.waitForReadyRead(3000))
            odpowiedz += s.readAll();
        return odpowiedz;
    }

    QTemporaryDir dane_;
};

} // namespace

TEST_F(SerwujCli, AdresParowaniaKluczZUstawienIKoniecNaSigterm) {
    QProcess p;
    const QString adres = Uruchom(p, {QStringLiteral("--port"), QStringLiteral("0")});
    // The first group is the port the system gave, the second the key of 32 hexadecimal digits.
    const QRegularExpression wzor(QStringLiteral("^http://127\\.0\\.0\\.1:(\\d+)/\\?klucz=([0-9a-f]{32})$"));
    const auto dopasowanie = wzor.match(adres);
    ASSERT_TRUE(dopasowanie.hasMatch()) << adres.toStdString();
    const QString klucz = dopasowanie.captured(2);

    const QByteArray parowanie = Pobierz(QUrl(adres));
    EXPECT_TRUE(parowanie.startsWith("HTTP/1.1 303")) << parowanie.constData();
    // `arg` fills the lowest-numbered marker, so the port replaces `%1` and `%20` stays as the
    // encoded space. A second `arg` call would replace that as well.
    const QUrl przepis(QStringLiteral("http://127.0.0.1:%1/przepis/Zupy/Barszcz%20czerwony")
                           .arg(dopasowanie.captured(1)));
    // Pairing just before changes nothing here: this request carries no cookie, so it is refused.
    EXPECT_TRUE(Pobierz(przepis).startsWith("HTTP/1.1 401"));
    const QByteArray strona = Pobierz(przepis, "Cookie: tp_klucz=" + klucz.toLatin1() + "\r\n");
    EXPECT_TRUE(strona.startsWith("HTTP/1.1 200")) << strona.left(200).constData();
    EXPECT_TRUE(strona.contains("<h2>Barszcz czerwony</h2>"));

    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    // The pairing line has been read already; this is found in what the server printed after it.
    EXPECT_TRUE(p.readAllStandardOutput().contains("Telefon 127.0.0.1 czyta: Barszcz czerwony"));

    // The key is kept: the next run pairs with the same one, and SIGINT ends it as well.
    QProcess drugi;
    const QString znow = Uruchom(drugi, {QStringLiteral("--port"), QStringLiteral("0")});
    // The port may differ between runs, so just the end of the address is compared.
    EXPECT_TRUE(znow.endsWith(QStringLiteral("?klucz=") + klucz)) << znow.toStdString();
    ::kill(static_cast<pid_t>(drugi.processId()), SIGINT);
    ASSERT_TRUE(drugi.waitForFinished(10000));
    EXPECT_EQ(drugi.exitCode(), 0);
}

TEST_F(SerwujCli, BledneOpcje) {
    // In turn: an address that is not one, a port above 65535, a port without its number, with
    // `--dane` next in line, and an unknown option.
    for (const QStringList& opcje :
         {QStringList{QStringLiteral("--adres"), QStringLiteral("nie-adres")},
          QStringList{QStringLiteral("--port"), QStringLiteral("70000")},
          QStringList{QStringLiteral("--port")}, QStringList{QStringLiteral("--cos")}}) {
        QProcess p;
        p.start(QStringLiteral(TP_POLECENIE_PRZEPISY),
                QStringList{QStringLiteral("serwuj")} + opcje +
                    QStringList{QStringLiteral("--dane"), dane_.path()});
        // The command has to end by itself; a server that started anyway would run into this
        // limit.
        ASSERT_TRUE(p.waitForFinished(10000)) << opcje.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(p.exitCode(), 2) << opcje.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    }
}
