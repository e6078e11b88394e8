// Makes the measuring cookbook in a data root: generuj_ksiazke FOLDER [PRZEPISOW [KATEGORII]]
#include "GeneratorKsiazki.h"

#include <QGuiApplication>

#include <cstdio>

// Generates a cookbook from the command line and prints only the returned key to stdout; messages
// go to stderr and exit with 2.
int main(int argc, char* argv[]) {
    // Must precede QGuiApplication, which loads its platform plugin on construction; offscreen
    // needs no display, and a non-empty value already set wins.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() < 2) {
        std::fputs("Użycie: generuj_ksiazke FOLDER_DANYCH [PRZEPISÓW [KATEGORII]]\n", stderr);
        return 2;
    }
    // Counts left off the command line keep the defaults of OpisKsiazki.
    OpisKsiazki opis;
    if (a.size() > 2)
        opis.Przepisow = a[2].toInt();
    if (a.size() > 3)
        opis.Kategorii = a[3].toInt();
    const QString klucz = GenerujKsiazke(a[1], opis);
    if (klucz.isEmpty()) {
        std::fputs("Nie udało się utworzyć książki (czy folder Przepisy już istnieje?)\n", stderr);
        return 2;
    }
    std::printf("%s\n", klucz.toUtf8().constData());
    return 0;
}
