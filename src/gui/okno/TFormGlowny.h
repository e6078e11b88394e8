#pragma once

#include <QMainWindow>

#include <memory>

class AkcjeGlowne;
class DrzewoPrzepisow;
class PanelGorny;
class PanelLewyGlowny;
class PanelPrawy;
class QSplitter;
class TFontTextOut;
class TFormInfo;
class TFormNazwa;
class TKonfig;
class TPercentResizer;
class TZaladowane;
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

    void UstawZmieniony(bool v);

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
    // A rebuilt tree (whole for an empty phrase, else the search's result) replaces the shown
    // one: counts, the first node selected and shown, expanded fully when asked.
    void PokazDrzewo(DrzewoPrzepisow drzewo, const QString& fraza, bool rozwin);
    void PokazInfoDrzewa(const QString& tekst, bool pomoc);
    void OdswiezInfo();
    void PokazPrawyPanel();
    void ZastosujTylkoOdczyt();
    bool CzyCzytanie() const { return TrybCzytania; }
    void UstawCzytanie(bool v) { TrybCzytania = v; }

    // The dialogs the application owns; the window only shows them.
    void UstawDialogi(TFormNazwa* formNazwa, TFormInfo* formInfo);
    void BtnAboutClick();

    AkcjeGlowne& Akcje() const { return *aclDrzewo_; }
    TPercentResizer& Proporcje() const { return *Proporcje_; }
    TKonfig* Konfig() const { return Konfig_.get(); }

    bool Zmieniony = false;
    bool Zainicjowany = false;
    bool TrybCzytania = false;
    bool PomocWidoczna = false;
    int LiczbaPrzepisow = 0;
    int LiczbaKategorii = 0;
    QString SciezkaPrzepisu;
    QString KatalogPrzepisu;
    QString SzukanaFraza;
    int LiczbaWszystkich = 0;
    int LicznikPostepu = 0;
    int PoziomCeny = 0;
    int PoziomCzasu = 0;
    // Where the HTML save dialog starts.
    QString FolderZapisuHtml;
    std::unique_ptr<TZaladowane> Zaladowane;
    std::unique_ptr<TFontTextOut> PomocTekst;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void FormCreate();
    void PierwszePokazanie();
    void UtworzUklad();
    void LbDrzewoInfoMouseUp(QWidget* etykieta, const QPoint& pozycja);
    void PodzialPrzesuniety(QWidget* panel);
    void RozmiescEdytor();

    bool uruchomiony_ = false;
    bool edytorRozmieszczony_ = false;
    AkcjeGlowne* aclDrzewo_;
    PanelGorny* pnlGora_ = nullptr;
    PanelLewyGlowny* PanelLewy_ = nullptr;
    PanelPrawy* PanelPrawy_ = nullptr;
    Wyszukiwanie* Wyszukiwanie_ = nullptr;
    QSplitter* splVDrzewo_ = nullptr;
    std::unique_ptr<TKonfig> Konfig_;
    std::unique_ptr<TPercentResizer> Proporcje_;
    TFormNazwa* FormNazwa_ = nullptr;
    TFormInfo* FormInfo_ = nullptr;
};
