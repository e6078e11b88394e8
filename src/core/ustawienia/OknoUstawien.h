#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

// What the settings need of the main window: the controls that hold the user's settings while
// the program runs. The configuration store reads and fills them, the settings dialog applies
// fonts, the tree item height and the style names to them.
class OknoUstawien {
public:
    virtual ~OknoUstawien() = default;

    enum Panel { PanelLewy, PanelSklad, PanelObrazek };
    // Window states as stored: 0 normal, 1 minimised, 2 maximised.
    enum Stan { Normalny = 0, Zminimalizowany = 1, Zmaksymalizowany = 2 };

    // Bounds in the normal (restored) state, whatever the window shows now.
    virtual QRect GraniceNormalne() const = 0;
    virtual void UstawGraniceNormalne(const QRect& granice) = 0;
    // The bounds the window has now.
    virtual QRect Granice() const = 0;
    virtual int StanOkna() const = 0;
    virtual void UstawStanOkna(int stan) = 0;
    // Shows the window and minimises the program.
    virtual void PokazZminimalizowane() = 0;
    // The main screen's full area, and the visible areas of every attached screen.
    virtual QRect Ekran() const = 0;
    virtual QList<QRect> Ekrany() const = 0;

    // Width of the tree column and of the ingredients, height of the photo panel.
    virtual int RozmiarPanelu(Panel panel) const = 0;
    virtual void UstawRozmiarPanelu(Panel panel, int rozmiar) = 0;

    // Search options 1 to 4: in names, methods, ingredients, sources.
    virtual bool OpcjaSzukania(int numer) const = 0;
    virtual void UstawOpcjeSzukania(int numer, bool wlaczona) = 0;
    virtual QString TekstSzukania() const = 0;
    virtual void UstawTekstSzukania(const QString& tekst) = 0;

    virtual bool CzyCzytanie() const = 0;
    virtual void UstawCzytanie(bool wlaczone) = 0;
    // Brings the right-hand side into line with the reading-mode flag.
    virtual void ZastosujWidok() = 0;

    virtual int WysokoscElementuDrzewa() const = 0;
    virtual void UstawWysokoscElementuDrzewa(int wysokosc) = 0;
    virtual QFont CzcionkaDrzewa() const = 0;
    virtual void UstawCzcionkeDrzewa(const QFont& czcionka) = 0;
    // The font of the ingredients, method, portions, calories and source fields.
    virtual QFont CzcionkaPrzepisu() const = 0;
    virtual void UstawCzcionkePrzepisu(const QFont& czcionka) = 0;

    // Names of the chosen CSS styles (file names without ".css").
    virtual QString StylDruku() const = 0;
    virtual void UstawStylDruku(const QString& nazwa) = 0;
    virtual QString StylPodgladu() const = 0;
    virtual void UstawStylPodgladu(const QString& nazwa) = 0;

    // The import option for old-format recipe files, kept by the configuration store.
    virtual bool DodawajGwiazdke() const = 0;
    virtual void UstawDodawajGwiazdke(bool wlaczona) = 0;

    // Asks about unsaved changes of the recipe in the editor and saves them on Yes; false
    // when they could not be saved (they stay in the editor).
    virtual bool ZapytajOZapisPrzepisu() = 0;
    // Drops the unsaved changes of the recipe in the editor.
    virtual void AnulujZmianyPrzepisu() = 0;
};
