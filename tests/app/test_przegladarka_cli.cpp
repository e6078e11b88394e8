/*
 * Runs the `serwuj` command as a child process and opens one recipe in a real browser. The
 * server's first output line gives the pairing address, which is rewritten to lead to the recipe.
 * Chromium then loads it twice, once to print the page's DOM and once to take a screenshot, and at
 * the end the server is stopped by a signal and must exit with 0.
 */
#include "przepisy/PlikPrzepisu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

// A phone's browser at 390 x 844 (Debian's Chromium, headless) pairs with the served cookbook
// and shows the recipe: the redirect, the cookie and the page's policy as a browser takes them.
TEST(PrzegladarkaCli, ChromiumParujeIPokazujePrzepis) {
    // The result is empty when the program is not on the PATH, and then the test is skipped.
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty())
        GTEST_SKIP() << "Brak przeglądarki chromium (pakiet Debiana chromium): test pominięty.";
    // Declared before the server's process, so it is destroyed after it and the folder outlives
    // the server even when an assertion ends the test early.
    QTemporaryDir dane;
    QDir().mkpath(dane.path() + QStringLiteral("/Przepisy/Zupy"));
    RecipeData d;
    d.Skladniki = QString::fromUtf16(u"*500 g buraków\r\n*2 l wody");
    d.Tresc = QString::fromUtf16(u"Buraki obrać i gotować 40 minut.");
    d.IlePorcji = QStringLiteral("4");
    {
        // The inner block closes the file, so its contents are on disk before the server starts.
        QFile f(dane.path() + QStringLiteral("/Przepisy/Zupy/Barszcz czerwony.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TrescPlikuPrzepisu(d));
    }
    QProcess serwer;
    // Port 0 lets the system choose a free port, so the test can run beside other servers. The
    // real number is read from the printed address.
    serwer.start(QStringLiteral(TP_POLECENIE_PRZEPISY),
                 {QStringLiteral("serwuj"), QStringLiteral("--port"), QStringLiteral("0"),
                  QStringLiteral("--dane"), dane.path()});
    ASSERT_TRUE(serwer.waitForStarted(10000));
    // Waits for a whole line or for the process to end; a server that quits early fails the check
    // below instead of hanging the test.
    while (!serwer.canReadLine() && serwer.state() == QProcess::Running)
        serwer.waitForReadyRead(200);
    const QString parowanie = QString::fromUtf8(serwer.readLine()).trimmed();
    ASSERT_TRUE(parowanie.contains(QStringLiteral("/?klucz="))) << parowanie.toStdString();
    // The pairing address, on the recipe's page.
    QString adres = parowanie;
    // The key stays at the end of the query: "/?klucz=K" becomes
    // "/przepis/Zupy/Barszcz%20czerwony?porcje=8&klucz=K".
    adres.replace(QStringLiteral("/?klucz="),
                  QStringLiteral("/przepis/Zupy/Barszcz%20czerwony?porcje=8&klucz="));

    QTemporaryDir profil;
    const QString zrzut = profil.path() + QStringLiteral("/przepis.png");
    // A profile folder of its own keeps the user's browser data and older cookies out of the test.
    const QStringList wspolne = {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                                 QStringLiteral("--disable-gpu"),
                                 QStringLiteral("--user-data-dir=") + profil.path() + QStringLiteral("/p"),
                                 QStringLiteral("--window-size=390,844")};
    QProcess dom;
    dom.start(chromium, wspolne + QStringList{QStringLiteral("--dump-dom"), adres});
    ASSERT_TRUE(dom.waitForFinished(90000));
    const QString html = QString::fromUtf8(dom.readAllStandardOutput());
    EXPECT_TRUE(html.contains(QStringLiteral("<h2>Barszcz czerwony</h2>"))) << html.left(500).toStdString();
    // 500 g for 4 portions is 1000 g for 8; either way of writing it will do.
    EXPECT_TRUE(html.contains(QString::fromUtf16(u"1 kg buraków")) ||
                html.contains(QString::fromUtf16(u"1000 g buraków")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Porcje")));

    QProcess zdjecie;
    zdjecie.start(chromium, wspolne + QStringList{QStringLiteral("--screenshot=") + zrzut, adres});
    ASSERT_TRUE(zdjecie.waitForFinished(90000));
    const QImage obraz(zrzut);
    ASSERT_FALSE(obraz.isNull());
    EXPECT_EQ(obraz.width(), 390);
    // Kept for a person to look at.
    QFile::remove(QDir::tempPath() + QStringLiteral("/tarvel-serwer-przepis-390.png"));
    // `QFile::copy` does not overwrite, so the previous picture has to be removed first.
    QFile::copy(zrzut, QDir::tempPath() + QStringLiteral("/tarvel-serwer-przepis-390.png"));

    ::kill(static_cast<pid_t>(serwer.processId()), SIGTERM);
    ASSERT_TRUE(serwer.waitForFinished(10000));
    EXPECT_EQ(serwer.exitCode(), 0);
}
