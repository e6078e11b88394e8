// The command "przepisy": the program's core without a window, for scripts and measuring.
#include "Polecenia.h"

#include "WersjaProgramu.h"
#include "ustawienia/FolderyDanych.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include <memory>

#include <iterator>
#include <string_view>

namespace {

// New verbs join this table.
const Polecenie Polecenia[] = {
    {"drzewo", "drzewo kategorii i przepisów w kolejności programu",
     "przepisy drzewo [--dane FOLDER]", &PolecenieDrzewo},
    {"html",
     "strona podglądu przepisu lub kategorii (\"*kat*\" + ścieżka) na standardowe wyjście; "
     "z opcją skalowania (jak w \"skaluj\") składniki przepisu są przeliczone",
     "przepisy html KLUCZ [--porcje N | --razy X | --skladnik \"FRAGMENT=ILOŚĆ JEDNOSTKA\"] "
     "[--dane FOLDER]",
     &PolecenieHtml},
    {"eksport",
     "zapis gałęzi (bez kluczy: całej książki) do pliku HTML ze zdjęciami w \"pic_files\" obok",
     "przepisy eksport [KLUCZ...] -o PLIK.html [--dane FOLDER]", &PolecenieEksport},
    {"szukaj",
     "klucze przepisów pasujących do frazy (+słowo: wymagane, \"dwa słowa\": razem); "
     "bez opcji szuka w nazwach, przepisach i składnikach",
     "przepisy szukaj FRAZA [--nazwy] [--przepisy] [--skladniki] [--zrodla] [--dane FOLDER]",
     &PolecenieSzukaj},
    {"skaluj",
     "składniki przepisu przeliczone, wiersz po wierszu (plik przepisu się nie zmienia): "
     "--porcje N na N porcji, --razy X razy X (od 0,1 do 100), --skladnik \"mąka=300 g\" "
     "według ilości jednego składnika (fragment jego nazwy, ilość i jednostka: g, dag, dkg, "
     "kg, ml, l, szklanki, łyżki...)",
     "przepisy skaluj KLUCZ (--porcje N | --razy X | --skladnik \"FRAGMENT=ILOŚĆ JEDNOSTKA\") "
     "[--dane FOLDER]",
     &PolecenieSkaluj},
    {"import",
     "import przepisów z plików (strony ze schema.org Recipe, JSON-LD, MealMaster) lub adresów "
     "http(s):// do kategorii (bez --do: na najwyższy poziom); wypisuje klucze nowych przepisów",
     "przepisy import PLIK|ADRES... [--do KATEGORIA] [--dane FOLDER]", &PolecenieImport},
    {"jsonld",
     "przepis (lub kategoria \"*kat*\" + ścieżka: tablica wszystkich jej przepisów) jako "
     "schema.org Recipe w JSON-LD",
     "przepisy jsonld KLUCZ [--dane FOLDER]", &PolecenieJsonLd},
    {"zakupy",
     "lista zakupów z przepisów: składniki przeliczone na podaną liczbę porcji (bez niej: jak "
     "w przepisie), te same składniki zsumowane, w blokach według kategorii przepisów lub, "
     "z --dzialy, według działów sklepu z ustawień programu; wiersze bez ilości z nazwą "
     "przepisu w nawiasie",
     "przepisy zakupy KLUCZ[=PORCJE]... [--dzialy] [--dane FOLDER]", &PolecenieZakupy},
    {"pdf",
     "książka w PDF (A4, styl wydruku): gałęzie lub, bez kluczy, cała książka; przy więcej niż "
     "jednym przepisie ze stroną tytułową, spisem treści z numerami stron i zakładkami; działa "
     "bez ekranu",
     "przepisy pdf [KLUCZ...] -o PLIK.pdf [--dane FOLDER]", &PoleceniePdf},
};

// Also the source of the manual page: the build turns this text into przepisy(1), so a line
// "Nagłówek:" starts a section and "  hasło  opis" an entry (see cmake/pomoc-na-man.sh).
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
        "  --help, -h     ta pomoc\n"
        "  --version      nazwa i wersja programu\n\n"
        "Kod wyjścia:\n"
        "  0  wynik jest\n"
        "  1  nic nie znaleziono\n"
        "  2  błąd\n\n"
        "Pliki:\n"
        "  ~/.local/share/Tarvel Przepisy  domyślny folder danych: Przepisy (kategorie\n"
        "                 i przepisy), Style, Print i ustawienia programu\n"
        "  ~/.config/Tarvel Przepisy/TarvelPrzepisyFolderCfg.kfg  miejsce folderu danych\n"
        "                 przeniesionego w ustawieniach programu\n");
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

// The pdf verb prints through the web engine, which needs the graphical application; without
// a display it draws offscreen.
std::unique_ptr<QCoreApplication> Aplikacja(int& argc, char* argv[]) {
    bool pdf = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a(argv[i]);
        if (a == "--dane") {
            ++i;
        } else if (!a.starts_with('-')) {
            pdf = a == "pdf";
            break;
        }
    }
    if (!pdf)
        return std::make_unique<QCoreApplication>(argc, argv);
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
    return std::make_unique<QGuiApplication>(argc, argv);
}

int main(int argc, char* argv[]) {
    const std::unique_ptr<QCoreApplication> aplikacja = Aplikacja(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tarvel Przepisy"));
    QStringList argumenty = QCoreApplication::arguments().mid(1);

    QString dane;
    bool pomoc = false;
    QStringList reszta;
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        if (a == QStringLiteral("--help") || a == QStringLiteral("-h")) {
            pomoc = true;
        } else if (a == QStringLiteral("--version")) {
            Wypisz(QStringLiteral("przepisy (Tarvel Przepisy) " TP_WERSJA "\n"));
            return KodZnaleziono;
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

    if (dane.isEmpty()) {
        // An unreadable record of a moved data root: the default place, as in the program.
        const Wynik konfiguracja = WczytajKonfiguracjeFolderow();
        for (const OpisBledu& blad : konfiguracja.Bledy())
            WypiszBlad(QStringLiteral("przepisy: ") + blad.Tekst() + QLatin1Char('\n'));
    } else
        FolderDanych = ZakonczUkosnikiem(QDir::toNativeSeparators(QDir(dane).absolutePath()));
    const QChar s = QDir::separator();
    FolderPrzepisow = FolderDanych + QStringLiteral("Przepisy") + s;
    FolderStylow = FolderDanych + QStringLiteral("Style") + s;
    FolderWydruku = FolderDanych + QStringLiteral("Print") + s;
    return polecenie->Uruchom(ArgumentyPolecenia{reszta});
}
