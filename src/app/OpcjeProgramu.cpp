#include "OpcjeProgramu.h"

#include "WersjaProgramu.h"
#include "teksty/Zasoby.h"
#include "ustawienia/FolderyDanych.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

void Wypisz(std::FILE* strumien, const QString& tekst) {
    const QByteArray b = tekst.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), strumien);
}

// The folders are worked out as the running program would: its shipped files relative to
// this executable, the data folder from the user's folders and a recorded move.
QString Pomoc() {
    WczytajKonfiguracjeFolderow();
    const QString zasoby = FolderZasobow();
    return QStringLiteral(
               "Użycie: tarvel-przepisy [OPCJA]\n"
               "Domowa książka kucharska: przepisy w drzewie kategorii, ze zdjęciami,\n"
               "wyszukiwaniem, podglądem do czytania, wydrukiem i eksportem do HTML.\n\n"
               "Opcje:\n"
               "  --help, -h     ta pomoc\n"
               "  --version      nazwa i wersja programu\n"
               "Program przyjmuje też standardowe opcje Qt, np. -platform NAZWA.\n\n"
               "Foldery:\n"
               "  dane użytkownika:  %1\n"
               "  pliki programu:    %2\n"
               "  podręcznik:        %3\n\n"
               "Z książką bez okna pracuje polecenie przepisy (man przepisy).\n")
        .arg(FolderDanych, zasoby,
             zasoby + QStringLiteral("help") + QDir::separator() + QStringLiteral("index.html"));
}

} // namespace

std::optional<int> ObsluzOpcjeInformacyjne(int argc, char* argv[]) {
    bool pomoc = false;
    bool wersja = false;
    for (int i = 1; i < argc; ++i) {
        pomoc = pomoc || !std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h");
        wersja = wersja || !std::strcmp(argv[i], "--version");
    }
    if (!pomoc && !wersja)
        return std::nullopt;
    // No window: a core application is enough to know where the executable lies.
    QCoreApplication aplikacja(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tarvel Przepisy"));
    Wypisz(stdout, wersja ? QStringLiteral("tarvel-przepisy (Tarvel Przepisy) " TP_WERSJA "\n")
                          : Pomoc());
    return 0;
}
