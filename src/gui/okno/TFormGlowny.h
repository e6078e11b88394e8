#pragma once

#include "ustawienia/Ksiazka.h"
#include "ustawienia/ModelUstawien.h"

#include <QMainWindow>

#include <memory>

class AkcjeGlowne;
class EdytorPrzepisu;
class ImportDoDrzewa;
class OtwartaKsiazka;
class WyborKsiazki;
class KontrolerDrzewa;
class ObserwatorKsiazki;
class ObslugaCzytania;
class OknoListyZakupow;
class OknoPlanu;
class MagazynPlanu;
class OknoSerwera;
class OdswiezanieDrzewa;
class ZmianyZewnetrzne;
class PanelGorny;
class PanelLewyGlowny;
class PanelPrawy;
class PanelPrzepisu;
class KorektorPisowni;
class PelnyEkran;
class UzupelnianieSkladnikow;
class QSplitter;
class SesjaPrzepisu;
class StraznikZmian;
class TFormInfo;
class TFormNazwa;
class TPercentResizer;
class TrybGotowania;
class TfrmUstawienia;
class WlascicielKsiazki;
class Wyszukiwanie;
struct StanOkna;

// The program's main window: the tree column on the left, the editor, category, empty or
// reading panel on the right, the search bar on top. It creates the owners of the state
// (editing session, tree controller, reading controller), lays out their widgets and connects
// their signals; it keeps no state of its own beyond its layout. The settings model comes
// from the program, which loads and saves it.
class TFormGlowny : public QMainWindow {
    Q_OBJECT
public:
    // dane: the data root of the cookbook to open (--dane); empty: the one the program uses.
    explicit TFormGlowny(ModelUstawien& ustawienia, QWidget* rodzic = nullptr,
                         const QString& dane = QString());
    ~TFormGlowny() override;

    // False when start-up could not find a writable print folder; the program must end.
    bool Uruchomiony() const { return uruchomiony_; }
    // True when the cookbook is open in another program's window and the user chose to bring
    // that one to the front or to end: the program ends without an error.
    bool KoniecBezBledu() const { return koniecBezBledu_; }
    // True when this window owns its cookbook; false when it only reads another's.
    bool Wlasciciel() const;

    // The dialogs the application owns; the window only shows them.
    void UstawDialogi(TFormNazwa* formNazwa, TFormInfo* formInfo);
    // The settings dialog of the application; without one the window makes its own.
    void UstawDialogUstawien(TfrmUstawienia* dialog);
    // The settings as they would be written now: the model's, with the window's bounds,
    // panel sizes, search options and reading mode as they stand.
    UstawieniaProgramu Ustawienia() const;

    // The owners, for the program's entry point and the tests.
    SesjaPrzepisu& Sesja() const;
    EdytorPrzepisu& Edytor() const { return *edytor_; }
    KontrolerDrzewa& Drzewo() const { return *Drzewo_; }
    ObslugaCzytania& Czytanie() const { return *Czytanie_; }
    ModelUstawien& UstawieniaModel() const { return *ustawienia_; }
    // Changes other programs make in the cookbook; ZmienionePliki names the recipe files.
    ObserwatorKsiazki& Obserwator() const { return *obserwator_; }
    StraznikZmian& Straznik() const { return *straznik_; }
    AkcjeGlowne& Akcje() const { return *aclDrzewo_; }
    OknoListyZakupow& Zakupy() const { return *zakupy_; }
    OknoPlanu& Plan() const { return *plan_; }
    MagazynPlanu& PlanPosilkow() const { return *planMagazyn_; }
    TrybGotowania& Gotowanie() const { return *gotowanie_; }

    // The state every action and label follows, read from the owners.
    StanOkna Stan() const;

    // The open cookbook and the ones opened before.
    OtwartaKsiazka& Ksiazki() const { return *ksiazki_; }
    const Ksiazka& BiezacaKsiazka() const;
    // Opens the cookbook in the data root: asks about unsaved edits as closing does, then
    // every part of the window follows it. A folder that is missing or cannot be read is
    // named in an error and the open cookbook stays. True when the folder is open now.
    bool OtworzKsiazke(const QString& folder);
    // Who answers "Otwórz książkę kucharską…"; the folder dialog unless replaced.
    void UstawWyborKsiazki(std::unique_ptr<WyborKsiazki> wybor);
    // The cookbook whose settings file the program reads and writes: the one it started with.
    const Ksiazka& KsiazkaUstawien() const { return ksiazkaUstawien_; }

Q_SIGNALS:
    // The first showing, with the designed state in place and the cookbook not yet read: the
    // settings are due in the model now.
    void Pokazano();
    // The window closed (the user agreed to leave unsaved edits): the settings are due in
    // the file.
    void Zamknieto();

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void FormCreate(const QString& dane);
    // The cookbook's owner tidies what a crash left in it.
    // Hands the open cookbook to every part that reads it.
    void RozdajKsiazke(const Ksiazka& ksiazka);
    void acOtworzKsiazkeExecute();
    void WypelnijOstatnie(const QStringList& ostatnie);
    void PierwszePokazanie();
    void UtworzUklad();
    void Polacz();
    void BtnAboutClick();
    void BtnUstawieniaClick();
    void PodzialPrzesuniety(QWidget* panel);
    void RozmiescEdytor();
    void OgraniczZdjecie();
    // The one writer of every action's state and of the labels that follow the state.
    void OdswiezAkcje();
    void PokazInfoDrzewa(int rodzaj, const QString& tekst);
    // The right side: reading view, recipe editor, category or nothing, as the state says.
    void PokazPrawyPanel();
    void ZastosujTylkoOdczyt();
    // Each part of the window takes the settings the model names.
    void ZastosujUstawienia(ModelUstawien::Pola co);
    void UstawRozmiarPanelu(int panel, int rozmiar);
    TfrmUstawienia& DialogUstawien();

    bool uruchomiony_ = false;
    bool koniecBezBledu_ = false;
    WlascicielKsiazki* wlasciciel_ = nullptr;
    OtwartaKsiazka* ksiazki_ = nullptr;
    // The cookbook the program started with keeps its settings.
    Ksiazka ksiazkaUstawien_;
    std::unique_ptr<WyborKsiazki> wyborKsiazki_;
    ImportDoDrzewa* import_ = nullptr;
    bool zainicjowany_ = false;
    bool edytorRozmieszczony_ = false;
    AkcjeGlowne* aclDrzewo_;
    ModelUstawien* ustawienia_;
    PanelGorny* pnlGora_ = nullptr;
    PanelLewyGlowny* PanelLewy_ = nullptr;
    PanelPrawy* PanelPrawy_ = nullptr;
    PanelPrzepisu* PanelPrzepisu_ = nullptr;
    EdytorPrzepisu* edytor_ = nullptr;
    std::unique_ptr<StraznikZmian> straznik_;
    KontrolerDrzewa* Drzewo_ = nullptr;
    ObslugaCzytania* Czytanie_ = nullptr;
    Wyszukiwanie* Wyszukiwanie_ = nullptr;
    OknoListyZakupow* zakupy_ = nullptr;
    MagazynPlanu* planMagazyn_ = nullptr;
    OknoPlanu* plan_ = nullptr;
    OknoSerwera* serwer_ = nullptr;
    ObserwatorKsiazki* obserwator_ = nullptr;
    OdswiezanieDrzewa* odswiezanie_ = nullptr;
    ZmianyZewnetrzne* zmianyZewnetrzne_ = nullptr;
    PelnyEkran* PelnyEkran_ = nullptr;
    TrybGotowania* gotowanie_ = nullptr;
    KorektorPisowni* korektor_ = nullptr;
    UzupelnianieSkladnikow* uzupelnianie_ = nullptr;
    QSplitter* splVDrzewo_ = nullptr;
    std::unique_ptr<TPercentResizer> Proporcje_;
    TFormNazwa* FormNazwa_ = nullptr;
    TFormInfo* FormInfo_ = nullptr;
    TfrmUstawienia* dialogUstawien_ = nullptr;
    std::unique_ptr<TfrmUstawienia> wlasnyDialogUstawien_;
    // The editor's first layout: ingredients width and photo height (settings may change them).
    int SzerokoscSkladu_ = 254;
    int WysokoscObrazka_ = 230;
    // The window size the two above were kept at.
    QSize rozmiarPaneli_{949, 597};
};
