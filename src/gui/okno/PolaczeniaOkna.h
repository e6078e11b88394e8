#pragma once

#include <functional>

class AkcjeGlowne;
class EdytorPrzepisu;
class ImportDoDrzewa;
class KontrolerDrzewa;
class MagazynPlanu;
class ModelUstawien;
class ObslugaCzytania;
class OknoListyZakupow;
class OknoPlanu;
class OknoSerwera;
class OtwartaKsiazka;
class PanelGorny;
class PanelPrawy;
class QAction;
class QWidget;
class TrybGotowania;

// What the window is made of, for the one place that connects it.
struct ElementyOkna {
    QWidget& okno;
    const ModelUstawien& ustawienia;
    AkcjeGlowne& akcje;
    QAction& zamknij;
    PanelGorny& gora;
    PanelPrawy& prawy;
    KontrolerDrzewa& drzewo;
    EdytorPrzepisu& edytor;
    ObslugaCzytania& czytanie;
    ImportDoDrzewa& import;
    OknoListyZakupow& zakupy;
    TrybGotowania& gotowanie;
    OknoPlanu& plan;
    MagazynPlanu& planPosilkow;
    OknoSerwera& serwer;
    const OtwartaKsiazka& ksiazki;
    // Asks for a cookbook's folder and opens it.
    std::function<void()> otworzKsiazke;
};

// Connects every action to the part that runs it, and the parts' requests to one another:
// read top to bottom, it tells what each action and each request does.
void PolaczOkno(const ElementyOkna& e);
