#pragma once

#include "teksty/PoprawnaNazwa.h"

#include "przepisy/DrzewoPrzepisow.h"
#include "teksty/BladOperacji.h"
#include "ustawienia/FolderyDanych.h"

#include <QString>

// The disk side of the tree's commands. Paths are relative to the recipe folder with
// native separators, without a trailing one; an empty category path is the recipe folder
// itself. Each operation returns its Wynik; after a failure nothing has changed on disk.

namespace TekstyDrzewa {
inline const QString NazwaPusta = QString::fromUtf16(u"Nazwa nie może być pusta!");
// The name check's own words, so the dialog and the commands say the same.
inline const QString NazwaZKropek = TekstBlednejNazwy(QStringLiteral(".."));
inline const QString KategoriaIstnieje =
    QString::fromUtf16(u"Istnieje już taka kategoria! Wybierz inną nazwę.");
inline const QString PrzepisIstnieje =
    QString::fromUtf16(u"W tej kategorii istnieje już taki przepis! Wybierz inną nazwę.");
inline const QString BladZmianyPrzepisu = QString::fromUtf16(
    u"Błąd podczas zmiany nazwy! Sprawdź poprawność nazwy lub zabezpieczenia pliku.");
inline const QString BladZmianyKategorii = QString::fromUtf16(
    u"Błąd podczas zmiany nazwy! Sprawdź poprawność nazwy lub zabezpieczenia pliku/katalogu.");
inline const QString BladUsunieciaKategorii =
    QString::fromUtf16(u"Nie udało się usunąć kategorii! Sprawdź, czy w katalogu nie znajdują się "
                       u"jakieś pliki (musi być pusty).");
inline const QString BladKoszaKategorii = QString::fromUtf16(
    u"Nie udało się przenieść kategorii do kosza. Nic nie zostało usunięte.");
inline const QString BladUtworzeniaKategorii = QString::fromUtf16(
    u"Nie udało się utworzyć kategorii! Sprawdź poprawność nazwy lub zabezpieczenia katalogu.");
inline const QString BladUtworzeniaPrzepisu = QString::fromUtf16(
    u"Nie udało się utworzyć przepisu! Sprawdź poprawność nazwy lub zabezpieczenia katalogu.");
inline const QString BladUsunieciaPrzepisu =
    QString::fromUtf16(u"Nie udało się usunąć przepisu! Sprawdź zabezpieczenia pliku.");
inline const QString BladUsunieciaZdjec =
    QString::fromUtf16(u"Przepis usunięto, ale nie udało się usunąć wszystkich jego zdjęć.");
inline const QString BladPrzeniesienia = QString::fromUtf16(u"Błąd! Nie można przenieść elementu.");
inline const QString NazwaNieznana = QString::fromUtf16(
    u"Tego elementu nie można zmienić, przenieść ani usunąć: jego nazwa jest zapisana w "
    u"nieznanym kodowaniu (nazwa w nieznanym kodowaniu). Zmień ją w menedżerze plików.");
inline const QString PozaKsiazka = QString::fromUtf16(
    u"Ta kategoria jest dowiązaniem do folderu poza książką albo do folderu nad nią. "
    u"Polecenia nie działają w jej wnętrzu: można ją tylko usunąć (usuwa się samo dowiązanie), "
    u"przenieść albo zmienić jej nazwę.");
} // namespace TekstyDrzewa

// The name typed in the dialog, trimmed; the error text when it cannot name a category or
// recipe (empty, a forbidden character, or only dots and blanks, which would address a
// folder above).
QString SprawdzNazwe(const QString& nazwa);

// Why the name cannot be given to a child of the category (rodzaj: WezelKategoria or
// WezelPrzepis): the name check's reason, or the name taken by another entry; empty when
// it can. stara: the child's present name for a rename (empty for a new child); keeping it,
// or changing only its letter case where the file system does not tell cases apart, is no
// clash.
QString SprawdzNazweWKategorii(const QString& kategoria, const QString& nazwa, int rodzaj,
                               const QString& stara, const QString& folderPrzepisow);

// True when the category's folder, links resolved, is the recipe folder or lies in it, and no
// link on the way there is one the tree leaves unfollowed (out of the recipe folder, to the
// folder holding it or above). Commands refuse to create, delete, rename, move or import
// anything in a category that is not.
bool KategoriaWKsiazce(const QString& kategoria, const QString& folderPrzepisow);

// True for a path whose name was not valid UTF-8 on the disk: its text stands for nothing
// there, so no command may report success on it.
bool NazwaWNieznanymKodowaniu(const QString& sciezka);

// Relative path of a child of the category (empty category: the top level).
QString SciezkaDziecka(const QString& kategoria, const QString& nazwa);

// A new category folder (one level).
Wynik UtworzKategorie(const QString& sciezka, const QString& folderPrzepisow);
// A new, empty recipe file in the category.
Wynik UtworzPrzepis(const QString& kategoria, const QString& nazwa,
                    const QString& folderPrzepisow);

// Renames the recipe's file and its photos (all or nothing). A name differing only in
// letter case is allowed where the file system tells cases apart.
Wynik ZmienNazwePrzepisu(const QString& kategoria, const QString& stara, const QString& nowa,
                         const QString& folderPrzepisow);
Wynik ZmienNazweKategorii(const QString& kategoria, const QString& stara, const QString& nowa,
                          const QString& folderPrzepisow);

// Deletes exactly this recipe's file and its own photos, to the system's trash where it has
// one, else for good. Photos that stay behind are a notice on a success.
Wynik UsunPrzepis(const QString& klucz, const QString& folderPrzepisow);
// Moves the category folder with everything in it to the system's trash, all or nothing;
// without a trash only an empty folder is deleted. A category that is a link loses the link
// only, never what it points to. A folder already gone is no failure.
Wynik UsunKategorie(const QString& sciezka, const QString& folderPrzepisow);

// Moves the node's file or folder below the target category (-1: the top level); a failure
// carries the system's text.
Wynik PrzeniesNaDysku(const DrzewoPrzepisow& drzewo, int zrodlo, int cel,
                      const QString& folderPrzepisow);
// The node's relative path once moved below the target category (-1: the top level).
QString SciezkaPoPrzeniesieniu(const DrzewoPrzepisow& drzewo, int zrodlo, int cel);
