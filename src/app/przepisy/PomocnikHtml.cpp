/*
 * Holds the steps several verbs share before their real work: choosing the style folder, checking
 * keys and folders, loading the recipe tree and finding nodes in it. WybierzKsiazke joins most of
 * them: it reads the arguments, checks the folder, loads the tree through WczytajDrzewoPolecenia
 * and looks up each key with WezelKlucza. Keys must pass through KluczZArgumentu first, since the
 * path check works with the system's own separator. Functions that can fail print their message
 * themselves, so a caller only has to pass on the status.
 */
#include "PomocnikHtml.h"

#include "Polecenia.h"

#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/KluczeSortowania.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "teksty/Zasoby.h"
#include "ustawienia/Ksiazka.h"

#include <QDir>
#include <QFileInfo>

// Swaps the whole style folder, not one file. The name is joined on directly, so ksiazka.style has
// to end with a separator, as the replacement does. If neither folder has the file, the setting
// stays as it was.
void UstalStylPolecenia(Ksiazka& ksiazka, const QString& nazwa) {
    if (QFileInfo::exists(ksiazka.style + nazwa + QStringLiteral(".css")))
        return;
    const QString dostarczone = FolderZasobow() + QStringLiteral("Style") + QDir::separator();
    if (QFileInfo::exists(dostarczone + nazwa + QStringLiteral(".css")))
        ksiazka.style = dostarczone;
}

QString KluczZArgumentu(const QString& argument) {
    return QDir::toNativeSeparators(argument);
}

bool SciezkaKluczaPoprawna(const QString& sciezka) {
    // A leading, trailing or doubled separator shows up as an empty part: "Zupy//Rosół" splits
    // into "Zupy", "" and "Rosół" and is refused. Parts are compared whole, so a name such as
    // "..a" is accepted.
    const QStringList czesci = sciezka.split(QDir::separator());
    return !sciezka.isEmpty() && !czesci.contains(QString()) &&
           !czesci.contains(QStringLiteral(".")) && !czesci.contains(QStringLiteral(".."));
}

bool FolderPrzepisowIstnieje(const Ksiazka& ksiazka, const char* werb) {
    if (QFileInfo(ksiazka.przepisy).isDir())
        return true;
    WypiszBlad(
        QStringLiteral("przepisy %1: brak folderu przepisów: ").arg(QString::fromLatin1(werb)) +
        ksiazka.przepisy + QLatin1Char('\n'));
    return false;
}

int WezelKlucza(const DrzewoPrzepisow& drzewo, const QString& klucz) {
    // The prefix decides which kind of node is looked for, so a category and a recipe with the
    // same path stay distinct. It is cut off before the search.
    if (klucz.startsWith(PrefiksKategorii))
        return drzewo.ZnajdzSciezke(klucz.mid(PrefiksKategorii.size()), WezelKategoria);
    return drzewo.ZnajdzSciezke(klucz, WezelPrzepis);
}

std::optional<int> WybierzKsiazke(const ArgumentyPolecenia& a, const char* werb,
                                  const char* przyklad, int kodBrakuKlucza,
                                  DrzewoPrzepisow& drzewo, WyborKsiazki& wybor) {
    const QString przedrostek = QStringLiteral("przepisy ") + QLatin1String(werb) +
                                QStringLiteral(": ");
    QString plik;
    QStringList klucze;
    for (qsizetype i = 0; i < a.Argumenty.size(); ++i) {
        const QString& arg = a.Argumenty[i];
        if (arg == QStringLiteral("-o")) {
            if (i + 1 >= a.Argumenty.size()) {
                WypiszBlad(przedrostek + QStringLiteral("-o wymaga nazwy pliku\n"));
                return KodBledu;
            }
            // The next argument is taken as the file whatever it looks like, even with a leading
            // dash. If -o is repeated, the last one counts.
            plik = a.Argumenty[++i];
        } else if (arg.startsWith(QStringLiteral("-o="))) {
            // Skips the three characters of "-o=".
            plik = arg.mid(3);
        } else if (arg.startsWith(QLatin1Char('-'))) {
            WypiszBlad(przedrostek + QStringLiteral("nieznana opcja: ") + arg + QLatin1Char('\n'));
            return KodBledu;
        } else {
            klucze << KluczZArgumentu(arg);
        }
    }
    // Covers a missing -o as well as an empty name, as in "-o=".
    if (plik.isEmpty()) {
        WypiszBlad(przedrostek + QStringLiteral("podaj plik wynikowy: -o ") +
                   QLatin1String(przyklad) + QLatin1Char('\n'));
        return KodBledu;
    }
    if (!FolderPrzepisowIstnieje(a.Ksiazka, werb))
        return KodBledu;
    const WynikSkanu skan = WczytajDrzewoPolecenia(drzewo, a.Ksiazka);
    // A skipped folder is only a warning; a key inside it will then fail below as not found.
    for (const QString& folder : skan.Pominiete)
        WypiszBlad(przedrostek +
                   QString::fromUtf16(u"nie można odczytać folderu, jego zawartość pominięto: ") +
                   folder + QLatin1Char('\n'));
    wybor.Wezly.clear();
    // Nodes keep the order of the arguments, and a key given twice is entered twice. The first
    // unknown key ends the loop, leaving wybor partly filled, so it is usable only when nullopt is
    // returned.
    for (const QString& k : klucze) {
        const int w = WezelKlucza(drzewo, k);
        if (w < 0) {
            WypiszBlad(przedrostek + QStringLiteral("nie ma takiego przepisu ani kategorii: ") + k +
                       QLatin1Char('\n'));
            return kodBrakuKlucza;
        }
        wybor.Wezly.push_back(w);
    }
    // The top-level nodes stand for the whole book.
    if (klucze.isEmpty())
        wybor.Wezly = drzewo.Dzieci(DrzewoPrzepisow::Korzen);
    wybor.Plik = QDir::toNativeSeparators(QFileInfo(plik).absoluteFilePath());
    return std::nullopt;
}

WynikSkanu WczytajDrzewoPolecenia(DrzewoPrzepisow& drzewo, const Ksiazka& ksiazka) {
    KluczeSortowania klucze(KluczeSortowania::PlikUzytkownika());
    klucze.Wczytaj();
    OpcjeSkanu opcje;
    // The options hold a pointer to the local object, which therefore has to live until the scan
    // is over.
    opcje.Klucze = &klucze;
    WynikSkanu skan = WczytajDrzewo(drzewo, ksiazka.przepisy, opcje);
    // The scan may have changed the sort keys; they are saved only in that case, after the tree is
    // complete.
    if (klucze.Zmienione())
        klucze.Zapisz();
    return skan;
}
