// The program "przepisy-pdf": the pdf verb of "przepisy", which runs it with its own
// arguments. It prints through the web engine, whose hundred or so libraries would otherwise
// slow down the start of every other verb.
#include "Polecenia.h"
#include "WierszPolecenia.h"

#include <QCoreApplication>
#include <QGuiApplication>

int main(int argc, char* argv[]) {
    // The web engine needs the graphical application; without a display it draws offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The web engine reports its drawing set-up on standard error; the command's errors are
    // its own lines there, so only Qt's serious messages go through.
    qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& tekst) {
        if (typ == QtCriticalMsg || typ == QtFatalMsg)
            WypiszBlad(tekst + QLatin1Char('\n'));
    });
    QGuiApplication aplikacja(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tarvel Przepisy"));
    WierszPolecenia wiersz = CzytajWiersz(QCoreApplication::arguments().mid(1));
    if (wiersz.Koniec)
        return *wiersz.Koniec;
    if (wiersz.Pomoc || wiersz.Reszta.value(0) != QStringLiteral("pdf")) {
        WypiszBlad(QString::fromUtf16(u"przepisy-pdf: program pomocniczy polecenia „przepisy pdf”, "
                                      u"uruchamiany przez nie; pomoc: przepisy --help\n"));
        return KodBledu;
    }
    wiersz.Reszta.removeFirst();
    return PoleceniePdf(ArgumentyPolecenia{wiersz.Reszta, UstalFolderyPolecenia(wiersz.Dane)});
}
