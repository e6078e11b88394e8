#pragma once

#include "czytanie/ZrodloWezlow.h"
#include "drzewo/KontekstDrzewa.h"
#include "ustawienia/Ksiazka.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class WidokDrzewa;
class FiltrPrzepisow;
class KomendyDrzewa;
class ModelDrzewa;
class QProgressBar;
class SesjaPrzepisu;
class StraznikZmian;
class TFormNazwa;
class TTreeHelper;

// The main window's tree and the owner of its selection: building it, the keys on it, and
// its commands. Others learn of a new selection by PokazanoWezel and WybranoWezel.
class KontrolerDrzewa : public QObject, public ZrodloWezlow, public KontekstDrzewa {
    Q_OBJECT
public:
    // widok: the tree view; postep: the bar a scan's progress shows on; sesja: the editor's
    // recipe, which follows renames and moves; straznik: asked before the selection leaves
    // unsaved edits.
    KontrolerDrzewa(WidokDrzewa& widok, QProgressBar& postep, SesjaPrzepisu& sesja,
                    StraznikZmian& straznik, QObject* rodzic);
    ~KontrolerDrzewa() override;

    WidokDrzewa& Widok() const override { return *widok_; }
    ModelDrzewa& Model() const override;
    TTreeHelper& PomocnikDrzewa() const override { return *pomocnik_; }
    KomendyDrzewa& Komendy() const { return *komendy_; }
    SesjaPrzepisu& Sesja() const override { return sesja_; }
    void UstawFormNazwa(TFormNazwa* formNazwa);
    TFormNazwa* FormNazwa() const override { return formNazwa_; }

    // Rebuilds the whole tree from the recipe folder; with a filter only the recipes it
    // accepts (and the categories above them) are kept. Selects and shows the first node.
    // Nothing changes when the user stays with unsaved edits (this and PokazDrzewo).
    void WczytajDrzewo(const QString& fraza, FiltrPrzepisow* filtr = nullptr);
    // Shows a tree built elsewhere (the search's result, or the whole cookbook), fully
    // expanded when asked, with the folders its scan could not read; selects and shows the
    // first node.
    void PokazDrzewo(DrzewoPrzepisow drzewo, const QString& fraza, bool rozwin,
                     QStringList pominiete = {});
    // Shows the whole cookbook (built elsewhere) in place of the shown tree without losing
    // the place: categories open stay open, the selected node stays selected and in view.
    void PokazCaleDrzewo(DrzewoPrzepisow drzewo, QStringList pominiete = {});
    // Shows the selected node in the right-hand panels (asking about unsaved edits first).
    void WczytajWybrany();
    // Item key and text of the selected node; both empty when none.
    void KluczWybranego(QString& klucz, QString& nazwa) const;
    // The selected node's parent path with " >> " between levels.
    QString SciezkaRodzica() const;
    int Wybrany() const override;
    // The selected node's kind (WezelKategoria, WezelPrzepis), -1 when none.
    int RodzajWybranego() const;
    // The phrase the shown tree was searched for; empty for the whole cookbook.
    const QString& Fraza() const { return fraza_; }
    // Recipes of the whole cookbook, as last seen unfiltered: the search's progress range.
    int LiczbaWszystkich() const { return wszystkich_; }
    void UstawLiczbeWszystkich(int liczba) { wszystkich_ = liczba; }
    // Folders the scan of the shown tree could not read or reach.
    const QStringList& Pominiete() const { return pominiete_; }
    // Files the last scan went through.
    int LicznikPostepu() const { return licznikPostepu_; }
    // What reading mode, printing and export read of the tree.
    const DrzewoPrzepisow& Drzewo() const override;
    int WybranyWezel() const override { return Wybrany(); }
    bool TylkoOdczyt() const override { return tylkoOdczyt_; }
    void UstawTylkoOdczyt(bool tylkoOdczyt) { tylkoOdczyt_ = tylkoOdczyt; }
    // The cookbook the tree is built from; WczytajDrzewo shows it.
    void UstawKsiazke(const Ksiazka& ksiazka) { ksiazka_ = ksiazka; }
    const QString& FolderPrzepisow() const override { return ksiazka_.przepisy; }
    // Selects the node (-1: none), opening the categories above it, and shows it.
    void Wybierz(int wezel) override;

    // While the tree is brought in line with the disk, the selection model's notices about
    // rows coming and going are no selection by the user.
    void UstawOdswiezanie(bool trwa) { odswiezanie_ = trwa; }

    void acDrzewoRozwinExecute();
    void acDrzewoZwinExecute();

Q_SIGNALS:
    // A node was selected: its name, its parent path (SciezkaRodzica) and kind, for the
    // labels that name it; sent just before WybranoWezel.
    void PokazanoWezel(const QString& nazwa, const QString& sciezka, int rodzaj);
    // A node was selected: item key and kind; empty and -1 for none.
    void WybranoWezel(const QString& klucz, int rodzaj);
    // A key on the tree asks to rename the selected node (F2).
    void ZadanoZmianyNazwy();
    // A key on the tree asks to delete the selected node (Delete), a category or a recipe.
    void ZadanoUsuniecia(bool kategoria);
    // The selection went back to the recipe holding unsaved edits, or the shown tree changed
    // (a new one, its search phrase): what the commands allow may differ.
    void ZmienionoStan();

private:
    Ksiazka ksiazka_;
    void DrzewoSelectionChanged();
    void DrzewoPrawyKlik(int wezel);
    void KlawiszUsun();
    // The edits could not be saved: the selection goes back to the recipe that holds them.
    void PrzywrocWybor();
    void UstawZaznaczenie(int wezel);
    void LiczbyZmienione(int przepisow);
    // Selects and shows the node (-1: the first one, or for a search the first recipe found).
    void PoWczytaniu(const QString& fraza, int wybrany = -1);
    // A recipe file too large to open: the selection goes back to the recipe shown before.
    void WrocDoPoprzedniego(const QString& klucz, const QString& poprzedni);

    QProgressBar& postep_;
    SesjaPrzepisu& sesja_;
    StraznikZmian& straznik_;
    WidokDrzewa* widok_;
    TFormNazwa* formNazwa_ = nullptr;
    std::unique_ptr<TTreeHelper> pomocnik_;
    std::unique_ptr<KomendyDrzewa> komendy_;
    bool wstrzymaj_ = false;
    // The user stayed with unsaved edits: until the view has finished its move, its
    // selections are not taken.
    bool wracam_ = false;
    bool tylkoOdczyt_ = false;
    QString fraza_;
    QStringList pominiete_;
    int wszystkich_ = 0;
    int przepisow_ = 0;
    int licznikPostepu_ = 0;
    bool wczytywanie_ = false;
    bool odswiezanie_ = false;
};
