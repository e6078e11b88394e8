#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Interface texts read from a language file of key=value lines.
class TPhraseList {
public:
    // Pairs in file order; duplicates stay, the first one answers a lookup.
    QList<QPair<QString, QString>> Slownik;

    // False, and the list left empty, when the file cannot be opened.
    bool WczytajPlik(const QString& plik);
    void Dodaj(const QString& klucz, const QString& wartosc);
    QString Fraza(const QString& klucz) const;
    void Wyczysc();

    // Splits one line into a phrase; false for a line without "=".
    static bool RozbierzWiersz(const QString& wiersz, QString& klucz, QString& wartosc);
    // Length of a leading signature (byte-order mark or XML declaration start) to drop.
    static int DlugoscSygnatury(const QByteArray& poczatek);
};

// The program-wide phrases, created by the first WybierzJezyk; null before it.
const TPhraseList* BiezaceFrazy();

// Loads Lng/<jezyk>.lng from the folder of shipped files; false when it could not be read.
bool WybierzJezyk(const QString& jezyk);
// Same, from an explicit folder (ending with a separator).
bool WybierzJezykZFolderu(const QString& folder, const QString& jezyk);
// The phrase for the key, or an empty text.
QString Fraza(const QString& klucz);
// Releases the program-wide phrases.
void ZwolnijFrazy();
