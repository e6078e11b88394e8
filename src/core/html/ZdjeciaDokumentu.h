#pragma once

#include <QHash>
#include <QString>

#include <vector>

// The photos of one recipe as the documents need them: files named like the recipe,
// F + ".jpg" (number 0) and F + "_!picId!" + number + ".jpg", in the photo list's order.
struct ZdjeciaDokumentu {
    struct Zdjecie {
        int Id = 0;
        QString Plik; // full path
    };
    std::vector<Zdjecie> Lista; // by number; F + ".jpg" before a numbered photo 0

    // The file of the first photo with the number, or an empty text.
    QString PlikId(int numer) const;
    // The main photo's file as the photo list chooses it from the number the recipe file
    // stores (-1: none; no such photo or never set: the first one); empty when none.
    QString PlikGlowny(int glownyId) const;
};

// Photos of the recipes of one folder, found with one listing of that folder (documents
// take a folder's recipes one after another, so the last folder is kept).
class KatalogZdjec {
public:
    // folder ends with a separator; nazwa is the recipe's name (its file without ".txt").
    ZdjeciaDokumentu Zdjecia(const QString& folder, const QString& nazwa);
    void Wyczysc();

private:
    void Wczytaj(const QString& folder);

    QString folder_;
    bool wczytany_ = false;
    QHash<QString, ZdjeciaDokumentu> przepisy_;
};
