/*
 * Imports recipes from files or addresses into one category of the cookbook and prints the keys of
 * those stored. The arguments are split into sources and a target category, then the category is
 * normalised and checked against the disk. The import itself comes last, so a bad category stops
 * the command before anything is read or stored.
 */
#include "Polecenia.h"
#include "PomocnikHtml.h"

#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PoleceniaDrzewa.h"
#include "ustawienia/FolderyDanych.h"
#include "wymiana/ImportPrzepisow.h"

#include <QDir>
#include <QFileInfo>

int PolecenieImport(const ArgumentyPolecenia& a) {
    QString kategoria;
    QStringList zrodla;
    for (qsizetype i = 0; i < a.Argumenty.size(); ++i) {
        const QString& arg = a.Argumenty[i];
        if (arg == QStringLiteral("--do")) {
            if (i + 1 >= a.Argumenty.size()) {
                WypiszBlad(QStringLiteral("przepisy import: --do wymaga nazwy kategorii\n"));
                return KodBledu;
            }
            kategoria = a.Argumenty[++i];
        } else if (arg.startsWith(QStringLiteral("--do="))) {
            // The text "--do=" is 5 characters long, so "--do=Zupy" gives "Zupy". When the option
            // is repeated, the last value wins.
            kategoria = arg.mid(5);
        } else if (arg.startsWith(QLatin1Char('-'))) {
            WypiszBlad(QStringLiteral("przepisy import: nieznana opcja: ") + arg +
                       QLatin1Char('\n'));
            return KodBledu;
        } else {
            zrodla << arg;
        }
    }
    if (zrodla.isEmpty()) {
        WypiszBlad(QStringLiteral("przepisy import: podaj plik lub adres przepisu\n"));
        return KodBledu;
    }
    if (!FolderPrzepisowIstnieje(a.Ksiazka, "import"))
        return KodBledu;
    if (kategoria.startsWith(PrefiksKategorii))
        kategoria = kategoria.mid(PrefiksKategorii.size());
    // cleanPath drops a trailing slash and resolves inner dots: "Zupy/" becomes "Zupy", and
    // "Zupy/.." becomes ".", which the next test turns into an empty string, meaning the recipe
    // folder itself.
    kategoria = QDir::toNativeSeparators(QDir::cleanPath(KluczZArgumentu(kategoria)));
    if (kategoria == QStringLiteral("."))
        kategoria.clear();
    if (!QFileInfo(a.Ksiazka.przepisy + kategoria).isDir() ||
        kategoria.startsWith(QStringLiteral(".."))) {
        WypiszBlad(QStringLiteral("przepisy import: nie ma takiej kategorii: ") + kategoria +
                   QLatin1Char('\n'));
        return KodBledu;
    }
    // isDir follows symbolic links, so a linked folder can pass the test above and needs this one
    // too.
    if (!KategoriaWKsiazce(kategoria, a.Ksiazka.przepisy)) {
        WypiszBlad(QString::fromUtf16(u"przepisy import: kategoria „") + kategoria +
                   QString::fromUtf16(u"” jest dowiązaniem do folderu poza książką albo do "
                                      u"folderu nad nią; nic do niej nie zapisano\n"));
        return KodBledu;
    }
    const WynikImportu wynik = ImportujZrodla(zrodla, kategoria, {}, a.Ksiazka.przepisy);
    for (const QString& k : wynik.Klucze)
        Wypisz(QDir::fromNativeSeparators(k) + QLatin1Char('\n'));
    for (const BladImportu& b : wynik.Bledy)
        WypiszBlad(QStringLiteral("przepisy import: ") + b.Tekst() + QLatin1Char('\n'));
    // One stored recipe is enough for KodZnaleziono, even when other sources failed and their
    // errors were printed.
    return wynik.Klucze.isEmpty() ? KodNicNieZnaleziono : KodZnaleziono;
}
