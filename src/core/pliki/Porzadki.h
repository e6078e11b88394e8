#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Tidying after a crash: the program's own temporary files and write probes that a killed
// process left behind (a sync tool would copy them to every computer), and a move of a
// recipe with its photos cut short half way.

// Removes the stale temporary files of atomic saves in one folder (not below it): only
// names ZapisAtomowy gives, and only files no live writer holds that were last written a
// minute ago or longer. Returns how many went.
int UsunPorzuconeTymczasowe(const QString& folder);
// How old (seconds since the last write) a temporary file must be to count as stale; the kill
// test, which knows its writer dead, sets 0.
void UstawWiekPorzuconych(int sekund);
// Removes the write probes "chk<n>.tmp" (n 0..999) left in the folder.
int UsunPorzuconeProbki(const QString& folder);

// Everything a crash may have left in one cookbook: a journalled move finished or undone,
// stale temporary files and write probes removed (the recipe folders are tidied by the scan).
// Only for the program that owns the data root: another may be in the middle of a move.
void PosprzatajPoAwarii(const QString& folderDanych, const QString& folderPrzepisow);

// A move of several files (a recipe and its photos), journalled: the plan is written to the
// disk before the first file moves and removed after the last, so that an interrupted move
// can be finished or undone at the next start. Every file is always in exactly one place.
// The journal lies in the user's state folder (Platforma::FolderStanu), one per data root,
// never in the data root: a sync tool would carry it to another computer or bring a foreign
// one. It holds the paths below the recipe folder, escaped, and is checked before it is
// acted on: nothing outside the recipe folder is ever moved by it.
class DziennikPrzeniesien {
public:
    using Plan = std::vector<std::pair<QString, QString>>; // full paths: from, to

    // Writes the journal of the plan; throws BladOperacji when it cannot be written or a path
    // lies outside the recipe folder (nothing has moved then).
    DziennikPrzeniesien(const QString& folderPrzepisow, const Plan& plan);
    // The move ended (done or undone): the journal goes.
    ~DziennikPrzeniesien();
    DziennikPrzeniesien(const DziennikPrzeniesien&) = delete;
    DziennikPrzeniesien& operator=(const DziennikPrzeniesien&) = delete;

    // The journal of the data root above the recipe folder, in the user's state folder.
    static QString Plik(const QString& folderPrzepisow);
    // Where older versions kept it: in the data root, beside the recipe folder.
    static QString StaryPlik(const QString& folderPrzepisow);

    enum class Wynik { Brak, Dokonczone, Cofniete, Odrzucone };
    // At start, by the one program that owns the data root: a journal left behind is acted
    // on. When the recipe file reached its new place, the photos still in the old place
    // follow it; otherwise the photos already moved go back. A journal of the older form in
    // the data root is acted on the same way, once. One that is not the program's, or names
    // any path outside the recipe folder, moves nothing (Odrzucone). Then the journal goes.
    static Wynik Dokoncz(const QString& folderPrzepisow);

private:
    QString plik_;
};
