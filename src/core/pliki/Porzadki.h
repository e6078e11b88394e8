#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Tidying after a crash: the program's own temporary files and write probes that a killed
// process left behind (a sync tool would copy them to every computer), and a move of a
// recipe with its photos cut short half way.

// Removes the stale temporary files of atomic saves in one folder (not below it): only
// names ZapisAtomowy gives, and only files no live writer holds. Returns how many went.
int UsunPorzuconeTymczasowe(const QString& folder);
// Removes the write probes "chk<n>.tmp" (n 0..999) left in the folder.
int UsunPorzuconeProbki(const QString& folder);

// A move of several files (a recipe and its photos), journalled: the plan is written to the
// disk before the first file moves and removed after the last, so that an interrupted move
// can be finished or undone at the next start. Every file is always in exactly one place.
class DziennikPrzeniesien {
public:
    using Plan = std::vector<std::pair<QString, QString>>; // full paths: from, to

    // Writes the journal of the plan into the folder above the recipe folder; throws
    // BladOperacji when it cannot be written (nothing has moved then).
    DziennikPrzeniesien(const QString& folderPrzepisow, const Plan& plan);
    // The move ended (done or undone): the journal goes.
    ~DziennikPrzeniesien();
    DziennikPrzeniesien(const DziennikPrzeniesien&) = delete;
    DziennikPrzeniesien& operator=(const DziennikPrzeniesien&) = delete;

    static QString Plik(const QString& folderPrzepisow);

    enum class Wynik { Brak, Dokonczone, Cofniete };
    // At start: a journal left behind is acted on. When the recipe file reached its new
    // place, the photos still in the old place follow it; otherwise the photos already moved
    // go back. Then the journal goes.
    static Wynik Dokoncz(const QString& folderPrzepisow);

private:
    QString plik_;
};
