#pragma once

// The user's settings between runs, and the two flags other parts of the program read.
class TKonfig {
public:
    // Import option for recipe files of the old format.
    bool DodawajGwiazdke = true;
    // Read-only mode: the data root or the recipe folder cannot be written.
    bool TylkoOdczyt = false;

    void UstawDomyslne();
    // Start-up load: defaults, then the read-only decision (with its notice).
    void Wczytaj();
    // True when the data root and the recipe folder both accept new files.
    static bool CzyDaneZapisywalne();
};
