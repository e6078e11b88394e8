#pragma once

#include "ustawienia/FolderyDanych.h"
#include "wymiana/PrzepisDoImportu.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <memory>

// Imported recipes written into the cookbook: each under a new, valid file name in the
// chosen category, saved as a whole or not at all, never over an existing recipe.

inline const QString NazwaPrzepisuBezNazwy = QStringLiteral("Przepis bez nazwy");
// Room is left in a file name for " (999)", the photo marker with its number and ".jpg".
inline constexpr int NajdluzszaNazwaImportu = 120;
inline constexpr int NajwiecejBajtowNazwyImportu = 180;

// A name that passes the program's name check: control characters and the forbidden
// characters (and those Windows forbids) replaced, the photo marker taken out, the length
// bounded; "Przepis bez nazwy" when nothing is left.
QString NazwaImportowana(const QString& nazwa);

// The names taken in one category folder (ending with a separator), read from one listing and
// kept up to date as recipes come in: naming the recipes of a large source must not list the
// folder for every candidate name. A name is taken when a recipe file or a photo has it in any
// letter case.
class NazwyWKategorii {
public:
    explicit NazwyWKategorii(const QString& folderKategorii);
    const QString& Folder() const { return folder_; }
    bool Zajeta(const QString& nazwa) const;
    // The name itself when free, else "Nazwa (2)", "Nazwa (3)" and on, and past "(999)" the
    // random suffix of free file names.
    QString Wolna(const QString& nazwa);
    void Zajmij(const QString& nazwa);

private:
    QString folder_;
    QSet<QString> zajete_;          // letter case folded
    QHash<QString, int> nastepny_;  // the first number worth trying after a name
};

// The same for one name, with the folder listed afresh.
QString WolnaNazwaPrzepisu(const QString& folderKategorii, const QString& nazwa);

struct WynikZapisuImportu {
    QString Klucz;      // the new recipe's key; empty when nothing was written
    BledyImportu Bledy; // the failure, or what was left out (the photo)
    bool Udany() const { return !Klucz.isEmpty(); }
};

// Writes the recipe into the category (its path below the recipe folder, empty for the top
// level). With obrazek (a picture's bytes; nazwaObrazka names it in messages) the picture
// becomes the recipe's main photo by the photo rules; a picture that cannot be read leaves
// the recipe without a photo and says so. nazwy, when given, carries the category's taken
// names from one recipe of a source to the next.
WynikZapisuImportu ZapiszImportowany(const PrzepisDoImportu& przepis, const QString& kategoria,
                                     const QByteArray& obrazek,
                                     const QString& nazwaObrazka,
                                     const QString& folderPrzepisow,
                                     std::unique_ptr<NazwyWKategorii>* nazwy = nullptr);
