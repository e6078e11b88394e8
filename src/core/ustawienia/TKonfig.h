#pragma once

#include "teksty/BladOperacji.h"

#include <QList>
#include <QRect>
#include <QString>

class DialogUstawien;
class OknoUstawien;
class TMagazynJson;
struct OpisCzcionki;

// The user's settings between runs: read from the JSON file in the data root at the main
// window's first showing (or taken over once from the older version), written when the
// main window closes. The settings themselves live in the windows' controls; the store only
// copies them, and keeps the two flags other parts of the program read.
class TKonfig {
public:
    // Import option for recipe files of the old format.
    bool DodawajGwiazdke = true;
    // Read-only mode: the data root or the recipe folder cannot be written.
    bool TylkoOdczyt = false;

    // The configuration file in the data root.
    static QString PlikKonfiguracji();

    void UstawDomyslne();
    // Start-up load: defaults, the read-only decision, then the file or the older version's
    // settings, pushed to the windows. The notices for the user come back (read-only mode,
    // a damaged or unreadable file): the start goes on with the defaults.
    Wynik Wczytaj(OknoUstawien& okno, DialogUstawien& dialog);
    // Writes every setting; a failure when nothing was written (data root not writable, a
    // damaged file that could not be put aside, or an error, which it then carries).
    Wynik Zapisz(const OknoUstawien& okno, const DialogUstawien& dialog) const;

    void WczytajZPliku(const TMagazynJson& magazyn, OknoUstawien& okno, DialogUstawien& dialog);
    // Takes over the older version's settings and deletes them; false when there are none.
    bool PrzejmijZRejestru(OknoUstawien& okno, DialogUstawien& dialog);
    static void ZapiszCzcionke(TMagazynJson& magazyn, const QString& nazwa,
                               const OpisCzcionki& czcionka);
    static void WczytajCzcionke(const TMagazynJson& magazyn, const QString& nazwa,
                                OpisCzcionki& czcionka);

    // True when the data root and the recipe folder both accept new files.
    static bool CzyDaneZapisywalne();
    // Bounds that no attached screen shows are moved onto the first screen.
    static QRect NaWidocznymEkranie(const QRect& granice, const QList<QRect>& ekrany);
    // Renames a damaged file to "<name>.uszkodzony" (numbered when taken); returns the new
    // name, or an empty text when the rename failed.
    static QString OdlozUszkodzony(const QString& plik);

private:
    static void ZastosujPolozenie(OknoUstawien& okno, int prawa, int dol, int lewa, int gora,
                                  int stan);
};
