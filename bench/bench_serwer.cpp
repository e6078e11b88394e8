// The home-network server under load, against python3 -m http.server serving the exported
// static page of the same recipe, in the same run, both on 127.0.0.1:
//   bench_serwer [--przepisow N] [--klientow K] [--sekund S] [--dane FOLDER]
// K keep-alive clients ask for the recipe page for S seconds each way; every answer that is
// not a whole 200 counts as an error. Without --dane a cookbook of N recipes is generated
// in a temporary folder (GeneratorKsiazki; /work/shared/tools/gen-cookbook.py output can be
// given with --dane).

#include "GeneratorKsiazki.h"
#include "html/GenerowanieHtml.h"
#include "html/TDruk.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "serwer/DostepSerwera.h"
#include "serwer/SerwerKsiazki.h"
#include "serwer/ZadanieStrony.h"
#include "serwer/ZrodloKsiazki.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/Ksiazka.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Zegar = std::chrono::steady_clock;

// Result of one load run. Each client thread fills local values and merges them under a lock at
// its end, so Ms holds the latencies grouped by thread, not in time order; Wypisz sorts its own
// copy.
struct Pomiar {
    std::vector<double> Ms; // latency of every answered request
    // A failed connect, write or read adds one here and nothing to Ms, so the rate counts answered
    // requests only.
    long Bledy = 0;
    double Sekund = 0;
};

// Reads one response: the head, then Content-Length bytes, or to the end without one.
bool CzytajOdpowiedz(QTcpSocket& s, bool& zamknieta) {
    QByteArray bufor;
    qsizetype koniec = -1;
    // The blank line may arrive split between two reads, so the whole buffer is searched again
    // after each one.
    while ((koniec = bufor.indexOf("\r\n\r\n")) < 0) {
        if (!s.waitForReadyRead(5000))
            return false;
        bufor += s.readAll();
    }
    // Header names may come in any case, hence the lowering; the texts compared below must be
    // lower case too.
    const QByteArray glowa = bufor.left(koniec).toLower();
    if (!glowa.startsWith("http/1.1 200") && !glowa.startsWith("http/1.0 200"))
        return false;
    // HTTP/1.0, which python's http.server speaks by default, closes after the answer. The caller
    // must then drop the socket instead of sending on it again.
    zamknieta = glowa.startsWith("http/1.0") || glowa.contains("connection: close");
    const qsizetype cl = glowa.indexOf("content-length:");
    if (cl < 0) {
        // With no length given, the body ends when the other side disconnects, which makes the
        // wait return false.
        while (s.waitForReadyRead(5000))
            bufor += s.readAll();
        zamknieta = true;
        return true;
    }
    // 15 is the length of "content-length:". With the header at 40 the number starts at 55 and
    // runs to the next '\r'. As the last header it has none after it: the length turns negative
    // and mid takes the rest of the head.
    const qint64 dlugosc = glowa.mid(cl + 15, glowa.indexOf('\r', cl) - cl - 15).trimmed().toLongLong();
    // Body bytes that came along with the head are already in the buffer. A head of 200 bytes with
    // a length of 1000 is complete at 1204 bytes, the 4 being the blank line's "\r\n\r\n".
    while (bufor.size() < koniec + 4 + dlugosc) {
        if (!s.waitForReadyRead(5000))
            return false;
        bufor += s.readAll();
    }
    return true;
}

Pomiar Obciazenie(quint16 port, const QByteArray& zadanie, int klientow, int sekund) {
    Pomiar wynik;
    std::mutex m;
    const auto koniec = Zegar::now() + std::chrono::seconds(sekund);
    std::vector<std::thread> watki;
    const auto start = Zegar::now();
    // The lambdas use this function's locals by reference, so the threads have to be joined before
    // it returns.
    for (int k = 0; k < klientow; ++k)
        watki.emplace_back([&] {
            std::vector<double> ms;
            long bledy = 0;
            // A socket belongs to the thread that creates it, so each client makes its own; the
            // waitFor calls need no event loop here.
            QTcpSocket s;
            while (Zegar::now() < koniec) {
                // Taken before a possible connect, so the latency of a request that needs a new
                // connection includes opening it.
                const auto t0 = Zegar::now();
                if (s.state() != QAbstractSocket::ConnectedState) {
                    s.abort();
                    s.connectToHost(QHostAddress::LocalHost, port);
                    if (!s.waitForConnected(5000)) {
                        ++bledy;
                        continue;
                    }
                }
                s.write(zadanie);
                bool zamknieta = false;
                if (!s.waitForBytesWritten(5000) || !CzytajOdpowiedz(s, zamknieta)) {
                    ++bledy;
                    // The unread rest of a broken answer would otherwise be taken for the start of
                    // the next one.
                    s.abort();
                    continue;
                }
                ms.push_back(std::chrono::duration<double, std::milli>(Zegar::now() - t0).count());
                if (zamknieta)
                    s.abort();
            }
            std::lock_guard<std::mutex> l(m);
            wynik.Ms.insert(wynik.Ms.end(), ms.begin(), ms.end());
            wynik.Bledy += bledy;
        });
    for (auto& w : watki)
        w.join();
    wynik.Sekund = std::chrono::duration<double>(Zegar::now() - start).count();
    return wynik;
}

void Wypisz(const char* nazwa, Pomiar w) {
    std::sort(w.Ms.begin(), w.Ms.end());
    const auto centyl = [&w](double p) {
        // Index p * size, rounded down: of 5 samples the median is 2.5, so index 2, the third. The
        // min keeps p = 1 on the last sample.
        return w.Ms.empty() ? 0.0 : w.Ms[std::min(w.Ms.size() - 1, std::size_t(p * double(w.Ms.size())))];
    };
    std::printf("%-22s %9zu żądań  %9.0f/s  mediana %7.2f ms  99. centyl %7.2f ms  błędów %ld\n",
                nazwa, w.Ms.size(), double(w.Ms.size()) / w.Sekund, centyl(0.5), centyl(0.99),
                w.Bledy);
    std::fflush(stdout);
}

quint16 WolnyPort() {
    // Port 0 makes the system choose a free one. The socket closes on return, which leaves the
    // port for python to bind.
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    int przepisow = 2000, klientow = 40, sekund = 15;
    QString dane;
    const QStringList a = QCoreApplication::arguments();
    // Options are read as name and value pairs: an unknown name is skipped with its value, and a
    // last name without a value is ignored.
    for (qsizetype i = 1; i + 1 < a.size(); i += 2) {
        if (a[i] == QStringLiteral("--przepisow"))
            przepisow = a[i + 1].toInt();
        else if (a[i] == QStringLiteral("--klientow"))
            klientow = a[i + 1].toInt();
        else if (a[i] == QStringLiteral("--sekund"))
            sekund = a[i + 1].toInt();
        else if (a[i] == QStringLiteral("--dane"))
            dane = a[i + 1];
    }
    // Needed with --dane as well, since the exported page goes there.
    QTemporaryDir tymczasowy;
    if (dane.isEmpty()) {
        dane = tymczasowy.path() + QStringLiteral("/dane");
        QElapsedTimer t;
        t.start();
        // 2000 recipes give 100 as the second value; fewer than 20 would give 0, which max raises
        // to 1.
        GenerujKsiazke(dane, OpisKsiazki{przepisow, std::max(1, przepisow / 20), 200, 3, 2026});
        std::printf("Wygenerowano %d przepisów w %.1f s\n", przepisow, double(t.elapsed()) / 1000);
    }
    const Ksiazka ksiazka = Ksiazka::ZFolderu(dane);

    // The recipe: the first one in the tree's order, down the first branches.
    DrzewoPrzepisow drzewo;
    WczytajDrzewo(drzewo, ksiazka.przepisy);
    int wezel = DrzewoPrzepisow::Korzen;
    // At each level a recipe among the children ends the descent; without one it goes into the
    // first child. A node with no children stops the program with code 2.
    while (wezel == DrzewoPrzepisow::Korzen || drzewo.Rodzaj(wezel) != WezelPrzepis) {
        const auto& dzieci = drzewo.Dzieci(wezel);
        if (dzieci.empty()) {
            std::fputs("Książka nie ma przepisu\n", stderr);
            return 2;
        }
        const auto przepis = std::find_if(dzieci.begin(), dzieci.end(), [&](int d) {
            return drzewo.Rodzaj(d) == WezelPrzepis;
        });
        wezel = przepis != dzieci.end() ? *przepis : dzieci.front();
    }
    QStringList czesci;
    for (int w = wezel; w != DrzewoPrzepisow::Korzen; w = drzewo.Rodzic(w))
        czesci.prepend(drzewo.Tekst(w));
    std::printf("Przepis: %s; %d klientów, %d s każdy serwer, 127.0.0.1\n",
                czesci.join(QLatin1Char('/')).toUtf8().constData(), klientow, sekund);

    // The static page python serves: the recipe exported as the program exports it.
    const QString www = tymczasowy.path() + QStringLiteral("/www");
    QDir().mkpath(www);
    TDruk druk(ksiazka);
    if (!GenerujHTML(druk, drzewo, {wezel}, false, www + QStringLiteral("/przepis.html"))) {
        std::fputs("Eksport strony nie powiódł się\n", stderr);
        return 2;
    }

    const QByteArray klucz = DostepSerwera::NowyKlucz();
    const QByteArray adres = AdresWezla(QStringLiteral("/przepis"), czesci).toLatin1();

    // The server on a thread of its own, as it runs beside the window's work in the program.
    QThread watekSerwera;
    auto* zrodlo = new ZrodloKsiazki(ksiazka);
    auto* serwer = new SerwerKsiazki(*zrodlo, klucz);
    quint16 port = 0;
    watekSerwera.start();
    zrodlo->moveToThread(&watekSerwera);
    serwer->moveToThread(&watekSerwera);
    // Run in the server's thread, so that its listening starts there. The blocking call makes port
    // ready to read on the next line.
    QMetaObject::invokeMethod(
        serwer, [&] { serwer->Uruchom(QHostAddress::LocalHost, 0); port = serwer->Port(); },
        Qt::BlockingQueuedConnection);
    if (port == 0) {
        std::fputs("Serwer nie wystartował\n", stderr);
        return 2;
    }
    // The first request scans the tree: made before the clock starts, as the window has it.
    {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, port);
        s.waitForConnected(5000);
        s.write("GET / HTTP/1.1\r\nHost: x\r\nCookie: tp_klucz=" + klucz + "\r\n\r\n");
        bool z = false;
        CzytajOdpowiedz(s, z);
    }
    const Pomiar nasz = Obciazenie(
        port, "GET " + adres + " HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: tp_klucz=" + klucz + "\r\n\r\n",
        klientow, sekund);
    Wypisz("przepisy serwuj", nasz);
    // Deleted in the thread they live in, the server first because it was built on the source; the
    // thread's loop must still be running for this.
    QMetaObject::invokeMethod(serwer, [&] { delete serwer; delete zrodlo; },
                              Qt::BlockingQueuedConnection);
    watekSerwera.quit();
    watekSerwera.wait();

    QProcess python;
    const quint16 portPythona = WolnyPort();
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-m"), QStringLiteral("http.server"), QString::number(portPythona),
                  QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--directory"),
                  www});
    if (!python.waitForStarted(10000)) {
        std::fputs("Nie można uruchomić python3\n", stderr);
        return 2;
    }
    // A started process may not be listening yet, so connecting is tried up to 100 times, with a
    // pause after each failure.
    for (int i = 0; i < 100; ++i) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, portPythona);
        if (s.waitForConnected(100))
            break;
        QThread::msleep(100);
    }
    const Pomiar pythona = Obciazenie(
        portPythona, "GET /przepis.html HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n",
        klientow, sekund);
    Wypisz("python3 -m http.server", pythona);
    python.terminate();
    python.waitForFinished(5000);
    // Only errors of the program's own server decide the exit code; python's are just printed.
    return nasz.Bledy == 0 ? 0 : 1;
}
