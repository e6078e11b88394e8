#pragma once

#include "teksty/BladOperacji.h"

#include <QSet>
#include <QString>
#include <QStringList>

// The user's own words ("slownik.txt" in the data root, one word a line, UTF-8), never
// marked as misspelt. Words compare in lower case.
class SlownikUzytkownika {
public:
    static QString PlikWFolderze(const QString& folderDanych);

    SlownikUzytkownika() = default;
    explicit SlownikUzytkownika(QString plik) : plik_(std::move(plik)) {}

    const QString& Plik() const { return plik_; }
    // Reads the file; a missing one is an empty dictionary.
    void Wczytaj();
    bool Zawiera(const QString& slowo) const { return slowa_.contains(slowo.toLower()); }
    // Adds the word and writes the file at once (the words in the order added).
    Wynik Dodaj(const QString& slowo);
    const QStringList& Slowa() const { return kolejne_; }

private:
    QString plik_;
    QSet<QString> slowa_;
    QStringList kolejne_;
};
