// The command "przepisy": the program's core without a window, for scripts and measuring.
#include "Polecenia.h"

#include "ustawienia/FolderyDanych.h"

#include <QCoreApplication>
#include <QDir>

#include <iterator>

namespace {

// New verbs join this table.
const Polecenie Polecenia[] = {
    {"drzewo", "drzewo kategorii i przepisów w kolejności programu",
     "przepisy drzewo [--dane FOLDER]", &PolecenieDrzewo},
    {"html", "strona podglądu przepisu lub kategorii (\"*kat*\" + ścieżka) na standardowe wyjście",
     "przepisy html KLUCZ [--dane FOLDER]", &PolecenieHtml},
    {"eksport",
     "zapis gałęzi (bez kluczy: całej książki) do pliku HTML ze zdjęciami w \"pic_files\" obok",
     "przepisy eksport [KLUCZ...] -o PLIK.html [--dane FOLDER]", &PolecenieEksport},
    {"szukaj",
     "klucze przepisów pasujących do frazy (+słowo: wymagane, \"dwa słowa\": razem); "
     "bez opcji szuka w nazwach, przepisach i składnikach",
     "przepisy szukaj FRAZA [--nazwy] [--przepisy] [--skladniki] [--zrodla] [--dane FOLDER]",
     &PolecenieSzukaj},
    {"import",
     "import przepisów z plików (strony ze schema.org Recipe, JSON-LD, MealMaster) lub adresów "
     "http(s):// do kategorii (bez --do: na najwyższy poziom); wypisuje klucze nowych przepisów",
     "przepisy import PLIK|ADRES... [--do KATEGORIA] [--dane FOLDER]", &PolecenieImport},
    {"jsonld",
     "przepis (lub kategoria \"*kat*\" + ścieżka: tablica wszystkich jej przepisów) jako "
     "schema.org Recipe w JSON-LD",
     "przepisy jsonld KLUCZ [--dane FOLDER]", &PolecenieJsonLd},
};

QString Pomoc() {
    QString t = QStringLiteral("Użycie: przepisy POLECENIE [ARGUMENTY] [--dane FOLDER]\n"
                               "Książka kucharska Tarvel Przepisy bez okna.\n\nPolecenia:\n");
    for (const Polecenie& p : Polecenia)
        t += QStringLiteral("  %1\n      %2\n")
                 .arg(QString::fromUtf8(p.Uzycie), QString::fromUtf8(p.Opis));
    t += QStringLiteral(
        "\nOpcje wspólne:\n"
        "  --dane FOLDER  folder danych programu (z podfolderem Przepisy); domyślnie ten,\n"
        "                 którego używa program\n"
        "  --help, -h     ta pomoc\n\n"
        "Kod wyjścia: 0 – wynik jest, 1 – nic nie znaleziono, 2 – błąd.\n");
    return t;
}

} // namespace

void Wypisz(const QString& tekst) {
    const QByteArray b = tekst.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), stdout);
}

void WypiszBlad(const QString& tekst) {
    const QByteArray b = tekst.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), stderr);
}

int main(int argc, char* argv[]) {
    QCoreApplication aplikacja(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tarvel Przepisy"));
    QStringList argumenty = QCoreApplication::arguments().mid(1);

    QString dane;
    bool pomoc = false;
    QStringList reszta;
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        if (a == QStringLiteral("--help") || a == QStringLiteral("-h")) {
            pomoc = true;
        } else if (a == QStringLiteral("--dane")) {
            if (i + 1 >= argumenty.size()) {
                WypiszBlad(QStringLiteral("przepisy: --dane wymaga nazwy folderu\n"));
                return KodBledu;
            }
            dane = argumenty[++i];
        } else if (a.startsWith(QStringLiteral("--dane="))) {
            dane = a.mid(7);
        } else {
            reszta << a;
        }
    }
    if (pomoc || reszta.isEmpty()) {
        (pomoc ? Wypisz : WypiszBlad)(Pomoc());
        return pomoc ? KodZnaleziono : KodBledu;
    }
    const QString werb = reszta.takeFirst();
    const Polecenie* polecenie = nullptr;
    for (const Polecenie& p : Polecenia)
        if (werb == QString::fromUtf8(p.Nazwa))
            polecenie = &p;
    if (!polecenie) {
        WypiszBlad(QStringLiteral("przepisy: nieznane polecenie \"%1\"\n\n").arg(werb) + Pomoc());
        return KodBledu;
    }

    if (dane.isEmpty())
        WczytajKonfiguracjeFolderow();
    else
        FolderDanych = ZakonczUkosnikiem(QDir::toNativeSeparators(QDir(dane).absolutePath()));
    const QChar s = QDir::separator();
    FolderPrzepisow = FolderDanych + QStringLiteral("Przepisy") + s;
    FolderStylow = FolderDanych + QStringLiteral("Style") + s;
    FolderWydruku = FolderDanych + QStringLiteral("Print") + s;
    return polecenie->Uruchom(ArgumentyPolecenia{reszta});
}
