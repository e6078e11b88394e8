#pragma once

#include "teksty/BladOperacji.h"
#include "ustawienia/EkranyOkna.h"
#include "ustawienia/Ksiazka.h"

#include <QString>
#include <QStringList>

class TMagazynJson;
struct UstawieniaProgramu;

// The user's settings between runs: read from the JSON file in the data root at the main
// window's first showing (or taken over once from the older version), written when the
// main window closes. The settings travel as one value; the style lists are the names the
// settings dialog offers, in its order, since the file keeps a style as its place there.
class TKonfig {
public:
    // The configuration file in the data root.
    static QString PlikKonfiguracji(const Ksiazka& ksiazka);

    // Start-up load into the value, which comes with the window's designed state: the
    // read-only decision, then the file or the older version's settings, a setting missing
    // from both keeping what the value had. The notices for the user come back (read-only
    // mode, a damaged or unreadable file): the start goes on with the defaults.
    static Wynik Wczytaj(const Ksiazka& ksiazka, UstawieniaProgramu& u,
                         const QStringList& style, const EkranyOkna& ekrany);
    // Writes every setting; a failure when nothing was written (data root not writable, a
    // damaged file that could not be put aside, or an error, which it then carries).
    static Wynik Zapisz(const Ksiazka& ksiazka, const UstawieniaProgramu& u,
                        const QStringList& style);

    static void WczytajZPliku(const TMagazynJson& magazyn, UstawieniaProgramu& u,
                              const QStringList& style, const EkranyOkna& ekrany);
    // Takes over the older version's settings and deletes them; false when there are none.
    static bool PrzejmijZRejestru(UstawieniaProgramu& u, const QStringList& style,
                                  const EkranyOkna& ekrany);

    // True when the data root and the recipe folder both accept new files.
    static bool CzyDaneZapisywalne(const Ksiazka& ksiazka);
    // Renames a damaged file to "<name>.uszkodzony" (numbered when taken); returns the new
    // name, or an empty text when the rename failed.
    static QString OdlozUszkodzony(const QString& plik);
};
