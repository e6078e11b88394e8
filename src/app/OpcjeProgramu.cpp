/*
 * Answers the program's own command-line options before any window exists. One pass over the
 * arguments gathers the folder and the flags, and only then is it decided whether the program
 * ends. An empty Koniec lets main go on with the folder in Dane. A set one makes main return that
 * status at once, after the help or version has gone to standard output or the complaint to
 * standard error.
 */
#include "OpcjeProgramu.h"

#include "WersjaProgramu.h"
#include "teksty/Zasoby.h"
#include "ustawienia/FolderyDanych.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

// The byte count is passed explicitly, so the output is UTF-8 whatever the locale.
void Wypisz(std::FILE* strumien, const QString& tekst) {
    const QByteArray b = tekst.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), strumien);
}

// The folders are worked out as the running program would: its shipped files relative to
// this executable, the data folder from --dane, else from the user's folders and a recorded
// move.
QString Pomoc(const QString& dane) {
    QString folderDanych;
    if (dane.isEmpty())
        WczytajKonfiguracjeFolderow(folderDanych);
    else
        folderDanych = Ksiazka::ZFolderu(dane).dane;
    const QString zasoby = FolderZasobow();
    // The three folders go into one arg call, which replaces %1 to %3 in a single pass; a path
    // that itself contains "%2" is printed as it is.
    return QStringLiteral(
               "Użycie: tarvel-przepisy [OPCJA]\n"
               "Domowa książka kucharska: przepisy w drzewie kategorii, ze zdjęciami,\n"
               "wyszukiwaniem, podglądem do czytania, wydrukiem i eksportem do HTML.\n\n"
               "Opcje:\n"
               "  --help, -h     ta pomoc\n"
               "  --version      nazwa i wersja programu\n"
               "  --dane FOLDER  otwiera książkę kucharską z tego folderu danych\n"
               "                 (zamiast zwykłego folderu danych użytkownika)\n"
               "Program przyjmuje też standardowe opcje Qt, np. -platform NAZWA.\n\n"
               "Foldery:\n"
               "  dane użytkownika:  %1\n"
               "  pliki programu:    %2\n"
               "  podręcznik:        %3\n\n"
               "Z książką bez okna pracuje polecenie przepisy (man przepisy).\n")
        .arg(folderDanych, zasoby,
             zasoby + QStringLiteral("help") + QDir::separator() + QStringLiteral("index.html"));
}

} // namespace

OpcjeProgramu CzytajOpcjeProgramu(int argc, char* argv[]) {
    OpcjeProgramu opcje;
    bool pomoc = false;
    bool wersja = false;
    bool bezFolderu = false;
    for (int i = 1; i < argc; ++i) {
        // Flags are only noted here, so --help or --version still wins when a --dane without a
        // folder stands beside it.
        pomoc = pomoc || !std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h");
        wersja = wersja || !std::strcmp(argv[i], "--version");
        if (!std::strcmp(argv[i], "--dane")) {
            // The next argument is consumed as the folder whatever it looks like: "--dane --help"
            // opens a folder named "--help" and shows no help.
            if (i + 1 < argc)
                opcje.Dane = QFile::decodeName(argv[++i]);
            else
                bezFolderu = true;
        } else if (!std::strncmp(argv[i], "--dane=", 7)) {
            // The 7 characters of "--dane=" are skipped; with nothing after them the folder counts
            // as missing.
            opcje.Dane = QFile::decodeName(argv[i] + 7);
            bezFolderu = opcje.Dane.isEmpty();
        }
    }
    if (bezFolderu && !pomoc && !wersja) {
        Wypisz(stderr, QStringLiteral("tarvel-przepisy: --dane wymaga nazwy folderu\n"));
        opcje.Koniec = 2;
        return opcje;
    }
    if (!pomoc && !wersja)
        return opcje;
    // No window: a core application is enough to know where the executable lies.
    QCoreApplication aplikacja(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tarvel Przepisy"));
    // With both flags given the version is printed. Pomoc runs while the application object above
    // is still alive.
    Wypisz(stdout, wersja ? QStringLiteral("tarvel-przepisy (Tarvel Przepisy) " TP_WERSJA "\n")
                          : Pomoc(opcje.Dane));
    opcje.Koniec = 0;
    return opcje;
}
