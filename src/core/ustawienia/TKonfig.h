#pragma once

#include "teksty/BladOperacji.h"
#include "ustawienia/Ksiazka.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class TMagazynJson;
struct OpisCzcionki;
struct UstawieniaProgramu;

// The screens the main window may stand on: the main screen's full area, and the visible
// areas of every attached screen.
struct EkranyOkna {
    QRect Glowny;
    QList<QRect> Widoczne;
};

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
    static void ZapiszCzcionke(TMagazynJson& magazyn, const QString& nazwa,
                               const OpisCzcionki& czcionka);
    static void WczytajCzcionke(const TMagazynJson& magazyn, const QString& nazwa,
                                OpisCzcionki& czcionka);

    // True when the data root and the recipe folder both accept new files.
    static bool CzyDaneZapisywalne(const Ksiazka& ksiazka);
    // Bounds that no attached screen shows are moved onto the first screen.
    static QRect NaWidocznymEkranie(const QRect& granice, const QList<QRect>& ekrany);
    // Renames a damaged file to "<name>.uszkodzony" (numbered when taken); returns the new
    // name, or an empty text when the rename failed.
    static QString OdlozUszkodzony(const QString& plik);

private:
    static void ZastosujPolozenie(UstawieniaProgramu& u, const EkranyOkna& ekrany, int prawa,
                                  int dol, int lewa, int gora, int stan);
};
