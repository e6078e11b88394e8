#pragma once

#include <QFont>
#include <QString>

// The settings the program's parts read while it runs, as one value. The settings dialog
// edits them and hands them to ModelUstawien; the configuration store keeps them between
// runs.
struct UstawieniaProgramu {
    // Names of the chosen CSS styles (file names without ".css").
    QString StylDruku;
    QString StylPodgladu;
    // Old-format recipe files get the bullet "*" on their lines.
    bool DodawajGwiazdke = true;
    // The data root or the recipe folder cannot be written: nothing may change them.
    bool TylkoOdczyt = false;
    int WysokoscElementuDrzewa = 25;
    // The tree's font, and that of the ingredients, method, portions, calories and source.
    QFont CzcionkaDrzewa;
    QFont CzcionkaPrzepisu;

    bool operator==(const UstawieniaProgramu&) const = default;
};
