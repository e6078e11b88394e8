#include "Aplikacja.h"
#include "OpcjeProgramu.h"
#include "WersjaProgramu.h"
#include "czytanie/Przegladarka.h"
#include "dialogi/TFormInfo.h"
#include "dialogi/TFormNazwa.h"
#include "dialogi/TfrmUstawienia.h"
#include "dialogi/WyswietlaczKomunikatowQt.h"
#include "okno/TFormGlowny.h"
#include "wyglad/KoloryFunkcje.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    const OpcjeProgramu opcje = CzytajOpcjeProgramu(argc, argv);
    if (opcje.Koniec)
        return *opcje.Koniec;
    // Before any web view: the reading page reaches screen readers.
    WlaczDostepnoscPodgladu();
    // The reading view's embedded browser shares drawing contexts with the window.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // File dialogs date the files by the system's time locale; the program speaks Polish
    // throughout, so dates do too, unless the user fixed every locale category (LC_ALL).
    if (qEnvironmentVariableIsEmpty("LC_ALL") &&
        !qEnvironmentVariable("LC_TIME", qEnvironmentVariable("LANG")).startsWith(QLatin1String("pl")))
        qputenv("LC_TIME", "pl_PL.UTF-8");
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvel Przepisy"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tarvel Przepisy"));
    QApplication::setOrganizationName(QStringLiteral("Tarvel"));
    QApplication::setApplicationVersion(QStringLiteral(TP_WERSJA));
    // The menu entry's icon, and its name so that the desktop pairs the window with the entry.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/program/pl.tarvel.Przepisy.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("pl.tarvel.Przepisy"));

    // Qt's own dialogs (files, fonts, colours, buttons it draws) speak Polish too.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QTranslator tlumaczenieQt;
    if (tlumaczenieQt.load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&tlumaczenieQt);

    WyswietlaczKomunikatowQt komunikaty;
    UstawWyswietlaczKomunikatow(&komunikaty);

    // Panels work out their gradients from system colours when they are made.
    WczytajKolorySystemowe(QApplication::palette());

    Aplikacja program(opcje.Dane);
    TFormGlowny& okno = program.Okno();
    if (!okno.Uruchomiony())
        return okno.KoniecBezBledu() ? 0 : 1;
    TFormNazwa formNazwa(&okno);
    TFormInfo formInfo(&okno);
    okno.UstawDialogi(&formNazwa, &formInfo);
    TfrmUstawienia frmUstawienia(program.Ustawienia(), okno.Straznik(), {&okno, &formNazwa, &formInfo},
                                 &okno);
    okno.UstawDialogUstawien(&frmUstawienia);
    okno.show();
    const int wynik = QApplication::exec();
    UstawWyswietlaczKomunikatow(nullptr);
    return wynik;
}
