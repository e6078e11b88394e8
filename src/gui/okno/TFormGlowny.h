#pragma once

#include <QMainWindow>

#include <memory>

class AkcjeGlowne;
class EdytorPrzepisu;
class FiltrPrzepisow;
class KontrolerDrzewa;
class ObslugaCzytania;
class DrzewoPrzepisow;
class PanelGorny;
class PanelLewyGlowny;
class PanelPrawy;
class QSplitter;
class SesjaPrzepisu;
class TFontTextOut;
class TFormInfo;
class TFormNazwa;
class TFotosy;
class TKonfig;
class TPercentResizer;
class TZaladowane;
class TfrmUstawienia;
class UstawieniaOkna;
class OknoUstawien;
class ZrodloWezlow;
class Wyszukiwanie;

// The program's main window: the tree column on the left, the editor, category, empty or
// reading panel on the right, the search bar on top.
class TFormGlowny : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormGlowny(QWidget* rodzic = nullptr);
    ~TFormGlowny() override;

    // False when start-up could not find a writable print folder; the program must end.
    bool Uruchomiony() const { return uruchomiony_; }

    // The editor's state, kept by its editing session.
    void UstawZmieniony(bool v);
    bool Zmieniony() const;
    const QString& SciezkaPrzepisu() const;
    const QString& KatalogPrzepisu() const;
    int PoziomCeny() const;
    int PoziomCzasu() const;
    TFotosy& Fotosy() const;
    SesjaPrzepisu& Sesja() const;
    EdytorPrzepisu& Edytor() const { return *edytor_; }

    // The editor as the tree and its commands use it.
    // Asks about unsaved edits of the recipe named by SciezkaPrzepisu and saves them on Yes.
    // False when that save failed: the edits stay and the selection has to go back to it.
    bool ZapytajOZapis();
    // Opens a recipe (item key) into the editor with its photos and marks it loaded.
    void OtworzPrzepis(const QString& klucz);
    // No recipe in the editor: fields cleared and read-only, nothing to save.
    void ZamknijPrzepis();
    // Writes the editor's recipe; false when it failed (the failure has been shown).
    bool ZapiszPrzepis();
    // A recipe or a category (relative paths, native separators, no "*kat*") was renamed or
    // moved: the editor's key follows it so pending edits are saved at the new place.
    void SciezkaZmieniona(const QString& staraSciezka, const QString& nowaSciezka);
    // Rebuilds the tree; an empty phrase means unfiltered, a filter keeps what it accepts.
    void WczytajDrzewo(const QString& fraza, bool wNazwach, bool wPrzepisach, bool wSkladnikach,
                       bool wZrodlach, FiltrPrzepisow* filtr = nullptr);
    KontrolerDrzewa& Drzewo() const { return *Drzewo_; }
    // A rebuilt tree (whole for an empty phrase, else the search's result) replaces the shown
    // one: counts, the first node selected and shown, expanded fully when asked.
    void PokazDrzewo(DrzewoPrzepisow drzewo, const QString& fraza, bool rozwin);
    void PokazInfoDrzewa(const QString& tekst, bool pomoc);
    void OdswiezInfo();
    void PokazPrawyPanel();
    void ZastosujTylkoOdczyt();
    bool CzyCzytanie() const { return TrybCzytania; }
    void UstawCzytanie(bool v) { TrybCzytania = v; }

    // Reading mode, printing, export and the tag help.
    // Enters or leaves reading mode as TrybCzytania says (the settings call it after loading).
    void ZastosujWidok();
    // Shows the item (item key) in the reading view; nothing in editing mode.
    void Podglad(const QString& klucz);
    void PokazPomoc(bool v);
    // The tree window tells reading mode, printing and export the tree and its selection.
    void UstawZrodloWezlow(ZrodloWezlow* zrodlo);
    ObslugaCzytania& Czytanie() const { return *Czytanie_; }

    // The dialogs the application owns; the window only shows them.
    void UstawDialogi(TFormNazwa* formNazwa, TFormInfo* formInfo);
    void BtnAboutClick();
    // The settings dialog of the application, and the window's settings as it sees them.
    void UstawDialogUstawien(TfrmUstawienia* dialog);
    OknoUstawien& Ustawienia() const;
    void BtnUstawieniaClick();

    AkcjeGlowne& Akcje() const { return *aclDrzewo_; }
    TPercentResizer& Proporcje() const { return *Proporcje_; }
    TKonfig* Konfig() const { return Konfig_.get(); }

    bool Zainicjowany = false;
    bool TrybCzytania = false;
    bool PomocWidoczna = false;
    int LiczbaPrzepisow = 0;
    int LiczbaKategorii = 0;
    QString SzukanaFraza;
    int LiczbaWszystkich = 0;
    int LicznikPostepu = 0;
    // Where the HTML save dialog starts.
    QString FolderZapisuHtml;
    std::unique_ptr<TZaladowane> Zaladowane;
    std::unique_ptr<TFontTextOut> PomocTekst;
    // Names of the chosen CSS styles, which printing and the preview inline.
    QString StylDruku;
    QString StylPodgladu;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    friend class UstawieniaOkna;
    void FormCreate();
    void PierwszePokazanie();
    void UtworzUklad();
    void LbDrzewoInfoMouseUp(QWidget* etykieta, const QPoint& pozycja);
    void PodzialPrzesuniety(QWidget* panel);
    void RozmiescEdytor();
    void PodlaczEdytor();

    bool uruchomiony_ = false;
    bool edytorRozmieszczony_ = false;
    AkcjeGlowne* aclDrzewo_;
    PanelGorny* pnlGora_ = nullptr;
    PanelLewyGlowny* PanelLewy_ = nullptr;
    PanelPrawy* PanelPrawy_ = nullptr;
    EdytorPrzepisu* edytor_ = nullptr;
    KontrolerDrzewa* Drzewo_ = nullptr;
    ObslugaCzytania* Czytanie_ = nullptr;
    Wyszukiwanie* Wyszukiwanie_ = nullptr;
    QSplitter* splVDrzewo_ = nullptr;
    std::unique_ptr<TKonfig> Konfig_;
    std::unique_ptr<TPercentResizer> Proporcje_;
    TFormNazwa* FormNazwa_ = nullptr;
    TFormInfo* FormInfo_ = nullptr;
    std::unique_ptr<UstawieniaOkna> Ustawienia_;
    // The editor's first layout: ingredients width and photo height (settings may change them).
    int SzerokoscSkladu_ = 254;
    int WysokoscObrazka_ = 230;
};
