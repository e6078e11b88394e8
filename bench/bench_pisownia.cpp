#include "PomocnikBench.h"

#include "pisownia/KorektorPisowni.h"
#include "pisownia/PodkreslaniePisowni.h"
#include "pisownia/SlownikHunspell.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>

#include <algorithm>
#include <ctime>
#include <functional>

namespace {

// The window thread's processor time in ms: what a key costs it, however busy the machine.
double CzasWatku() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Handles the window's events until gotowe holds or the time is up.
bool Czekaj(const std::function<bool()>& gotowe, int ms) {
    QElapsedTimer t;
    t.start();
    while (!gotowe()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A method of 2,000 lines, words right and wrong, many different ones.
QString DlugiPrzepis() {
    const QStringList slowa = {QStringLiteral("Ugotowac"),    QString::fromUtf16(u"ziemniaki"),
                               QStringLiteral("w"),           QString::fromUtf16(u"osolonej"),
                               QString::fromUtf16(u"wodzie"), QStringLiteral("odcedzic"),
                               QString::fromUtf16(u"dodać"),  QString::fromUtf16(u"masło"),
                               QStringLiteral("maka"),        QString::fromUtf16(u"śmietanę"),
                               QStringLiteral("piec"),        QStringLiteral("minut"),
                               QString::fromUtf16(u"kugiel"), QString::fromUtf16(u"cebulę"),
                               QStringLiteral("podac")};
    QString t;
    for (int i = 0; i < 2000; ++i) {
        for (int j = 0; j < 9; ++j)
            t += slowa[(i * 7 + j * 3) % slowa.size()] + QLatin1Char(' ');
        // Words seen once only, as typing makes them.
        t += QStringLiteral("krok%1 skladnikow%2\n").arg(i).arg(QChar(u'a' + i % 26));
    }
    return t;
}

// Typing into the method with spelling on: each key's whole handling in the window's
// thread (the edit, the underline of its line, what the session does with the text, the
// answers of the checking thread, the repaint), the slowest key against 16 ms.
void BM_PisanieZPisownia(benchmark::State& stan) {
    Aplikacja();
    QTemporaryDir dane;
    KorektorPisowni korektor;
    korektor.Uruchom(SlownikHunspell::FolderySystemowe(QCoreApplication::applicationDirPath()),
                     dane.filePath(QStringLiteral("slownik.txt")));
    if (!Czekaj([&] { return korektor.MaSlownik(); }, 30000)) {
        stan.SkipWithError("brak słownika pl_PL");
        return;
    }
    korektor.UstawWlaczone(stan.range(0) != 0);
    QPlainTextEdit pole;
    pole.resize(900, 700);
    new PodkreslaniePisowni(korektor, pole.document());
    // As the editor's session does on every key.
    qsizetype dlugosc = 0;
    QObject::connect(&pole, &QPlainTextEdit::textChanged, &pole,
                     [&] { dlugosc = pole.toPlainText().size(); });
    pole.setPlainText(DlugiPrzepis());
    pole.show();
    int odpowiedzi = 0;
    QObject::connect(&korektor, &KorektorPisowni::Sprawdzono, &pole, [&] { ++odpowiedzi; });
    // Every word of the text judged: answers stop coming.
    int poprzednio = -1;
    Czekaj(
        [&] {
            if (odpowiedzi == poprzednio)
                return true;
            poprzednio = odpowiedzi;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 300);
            return false;
        },
        60000);
    QTextCursor kursor(pole.document()->findBlockByNumber(1000));
    kursor.movePosition(QTextCursor::EndOfBlock);
    pole.setTextCursor(kursor);
    pole.setFocus();

    // A line as people write it, then Enter.
    const QString litery = QStringLiteral("Dodac zupe grzybowa z makaronem i smietana.\n");
    int i = 0;
    double najdluzej = 0;
    double razem = 0;
    double najdluzejWatek = 0;
    int klawiszy = 0;
    QElapsedTimer t;
    for (auto _ : stan) {
        const QChar c = litery[i++ % litery.size()];
        const Qt::Key klawisz = c == QLatin1Char('\n')  ? Qt::Key_Return
                                : c == QLatin1Char(' ') ? Qt::Key_Space
                                                        : Qt::Key(c.toUpper().unicode());
        t.start();
        const double watekOd = CzasWatku();
        const QString tekst = c == QLatin1Char('\n') ? QStringLiteral("\r") : QString(c);
        QKeyEvent wcisniety(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
        QCoreApplication::sendEvent(&pole, &wcisniety);
        QKeyEvent puszczony(QEvent::KeyRelease, klawisz, Qt::NoModifier, tekst);
        QCoreApplication::sendEvent(&pole, &puszczony);
        QCoreApplication::processEvents();
        const double ms = t.nsecsElapsed() / 1e6;
        najdluzejWatek = std::max(najdluzejWatek, CzasWatku() - watekOd);
        najdluzej = std::max(najdluzej, ms);
        razem += ms;
        ++klawiszy;
    }
    benchmark::DoNotOptimize(dlugosc);
    stan.counters["klawisz_ms_max"] = najdluzej;
    stan.counters["klawisz_watek_ms_max"] = najdluzejWatek;
    stan.counters["klawisz_ms_sredni"] = klawiszy ? razem / klawiszy : 0;
    stan.counters["wierszy"] = pole.document()->blockCount();
}
// Arg 1: spelling on; 0: off, for comparison.
BENCHMARK(BM_PisanieZPisownia)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(1000);

} // namespace
