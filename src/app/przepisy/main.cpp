// The command "przepisy": the program's core without a window, for scripts and measuring.
#include "Polecenia.h"
#include "ProgramPomocniczy.h"
#include "WierszPolecenia.h"

#include <QCoreApplication>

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
    {"kroki",
     "przepis do gotowania krok po kroku jako JSON: kroki metody (sekcje z nagłówków), "
     "składniki wspomniane w każdym kroku, przeliczone jak w \"skaluj\", i czasy do "
     "minutników (\"fraza\", \"sekundy\", przy zakresie \"do_sekund\" górny koniec)",
     "przepisy kroki KLUCZ [--porcje N | --razy X] [--dane FOLDER]", &PolecenieKroki},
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
    {"plan",
     "plan posiłków (PlanPosilkow.json w folderze danych): dodaj przepis na dzień i posiłek "
     "(bez PORCJE: tyle porcji, ile podaje przepis), usun go, pokaz tydzień (bez dat: "
     "bieżący), zakupy z dni od OD do DO (to samo, co \"zakupy\" dla tych przepisów i porcji) "
     "albo ics: plik kalendarza (RFC 5545, czas lokalny bez strefy) z posiłkami tych dni; "
     "posiłki dnia i ich godziny z ustawień programu, daty jako RRRR-MM-DD",
     "przepisy plan (dodaj RRRR-MM-DD POSIŁEK KLUCZ[=PORCJE] | usun RRRR-MM-DD POSIŁEK KLUCZ | "
     "pokaz [OD [DO]] | zakupy OD DO [--dzialy] | ics OD DO -o PLIK.ics) [--dane FOLDER]",
     &PoleceniePlan},
    {"pisownia",
     "błędy pisowni w nazwie, składnikach, przepisie i źródle przepisu (słownik polski "
     "hunspell-pl): każde słowo raz, w kolejności wystąpienia, jako \"słowo<TAB>propozycje\"; "
     "nie oznacza słów z co najmniej trzech przepisów książki ani słów ze slownik.txt w folderze "
     "danych; kod 1, gdy błędów nie ma",
     "przepisy pisownia KLUCZ [--dane FOLDER]", &PoleceniePisownia},
    {"serwuj",
     "książka dla telefonów w sieci domowej: strony przepisów, zdjęcia, szukanie i lista "
     "zakupów do odhaczania, tylko dla znających klucz; pierwszy wiersz wyjścia to adres do "
     "sparowania (http://ADRES:PORT/?klucz=KLUCZ), klucz z ustawień programu; domyślnie "
     "127.0.0.1:8765, inny adres tylko podany; działa do Ctrl+C (SIGINT) lub SIGTERM",
     "przepisy serwuj [--adres ADRES] [--port PORT] [--dane FOLDER]", &PolecenieSerwuj},
    {"pdf",
     "książka w PDF (A4, styl wydruku): gałęzie lub, bez kluczy, cała książka; przy więcej niż "
     "jednym przepisie ze stroną tytułową, spisem treści z numerami stron i zakładkami; działa "
     "bez ekranu",
     "przepisy pdf [KLUCZ...] -o PLIK.pdf [--dane FOLDER]", nullptr},
};

// Also the source of the manual page: the build turns this text into przepisy(1), so a line
// "Nagłówek:" starts a section and "  hasło  opis" an entry (see cmake/pomoc-na-man.sh).
QString Pomoc() {
    // The text is put together on each call from a fixed opening, the table of verbs and a fixed
    // ending.
    QString t = QStringLiteral("Użycie: przepisy POLECENIE [ARGUMENTY] [--dane FOLDER]\n"
                               "Książka kucharska Tarvel Przepisy bez okna.\n\nPolecenia:\n");
    // Each verb gives its usage line, indented by two spaces, and its description on the next,
    // indented by six. A verb added to the table so appears in the help without a change here.
    // Usage and description hold Polish letters, hence the reading as UTF-8.
    for (const Polecenie& p : Polecenia)
        t += QStringLiteral("  %1\n      %2\n")
                 .arg(QString::fromUtf8(p.Uzycie), QString::fromUtf8(p.Opis));
    // Scripts rely on these exit statuses, so the list has to agree with the constants the verbs
    // return. The layout of the section titles and entries matters too, because the manual page is
    // made from it.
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

// Reads the common options, then settles the line in a fixed order: an answer already given, help
// or a missing verb, an unknown verb, a helper program, and last a verb run in this process. The
// value returned becomes the exit status.
int main(int argc, char* argv[]) {
    // Has to exist before arguments() and applicationDirPath() are used, since both depend on the
    // application object.
    QCoreApplication aplikacja(argc, argv);
    // Qt derives the standard per-application folders from this name, so it is set before any
    // folder is worked out. The pdf helper sets the same name and so gets the same folders.
    QCoreApplication::setApplicationName(QStringLiteral("Tarvel Przepisy"));
    // mid(1) drops the program's own name, which CzytajWiersz does not expect.
    WierszPolecenia wiersz = CzytajWiersz(QCoreApplication::arguments().mid(1));
    // Tests whether a status is present, not whether it is nonzero: --version stores
    // KodZnaleziono, a success, and must still end the command here.
    if (wiersz.Koniec)
        return *wiersz.Koniec;
    // A reference, so taking the verb off below shortens the list in wiersz itself.
    QStringList& reszta = wiersz.Reszta;
    // Help was accepted anywhere on the line, so "przepisy szukaj --help" prints this general text
    // and runs no search. An empty line gets the same text, but as an error message and with the
    // error status.
    if (wiersz.Pomoc || reszta.isEmpty()) {
        (wiersz.Pomoc ? Wypisz : WypiszBlad)(Pomoc());
        return wiersz.Pomoc ? KodZnaleziono : KodBledu;
    }
    // After this only the verb's own arguments remain in reszta; the check above guarantees that
    // there is a first element.
    const QString werb = reszta.takeFirst();
    const Polecenie* polecenie = nullptr;
    // Names are compared exactly, including case. The loop runs to the end of the table, so if two
    // entries had the same name the later one would be used; names therefore have to be unique.
    for (const Polecenie& p : Polecenia)
        if (werb == QString::fromUtf8(p.Nazwa))
            polecenie = &p;
    if (!polecenie) {
        // The help follows the message through WypiszBlad, so a script that reads the normal
        // output does not take it for a result.
        WypiszBlad(QStringLiteral("przepisy: nieznane polecenie \"%1\"\n\n").arg(werb) + Pomoc());
        return KodBledu;
    }

    // A null function marks a verb that lives in a helper program, as pdf does. The helper
    // receives the untouched argc and argv rather than reszta, because it reads the whole line
    // again itself: it needs --dane and checks that the first remaining argument is the verb.
    if (!polecenie->Uruchom)
        return UruchomProgramPomocniczy(werb, argc, argv);
    // The data folder is worked out only now, so help, a wrong verb and a helper's verb do not
    // read its configuration here. For a helper's verb the helper does it, and a configuration
    // error is not reported twice.
    return polecenie->Uruchom(ArgumentyPolecenia{reszta, UstalFolderyPolecenia(wiersz.Dane)});
}
