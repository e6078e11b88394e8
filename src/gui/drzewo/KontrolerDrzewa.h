#pragma once

#include "czytanie/ZrodloWezlow.h"

#include <QObject>
#include <QString>

#include <memory>

class AkcjeGlowne;
class WidokDrzewa;
class FiltrPrzepisow;
class KomendyDrzewa;
class ModelDrzewa;
class PanelLewyGlowny;
class PanelPrawy;
class TFormGlowny;
class TFormNazwa;
class TTreeHelper;

// The main window's tree: building it, showing the selected node on the right, which
// commands the selection allows, and the wiring of the commands to the actions, keys,
// labels and the context menu.
class KontrolerDrzewa : public QObject, public ZrodloWezlow {
    Q_OBJECT
public:
    KontrolerDrzewa(TFormGlowny& okno, AkcjeGlowne& akcje, PanelLewyGlowny& lewy,
                    PanelPrawy& prawy);
    ~KontrolerDrzewa() override;

    WidokDrzewa& Widok() const { return *widok_; }
    ModelDrzewa& Model() const;
    TTreeHelper& PomocnikDrzewa() const { return *pomocnik_; }
    KomendyDrzewa& Komendy() const { return *komendy_; }
    TFormGlowny& Okno() const { return okno_; }
    AkcjeGlowne& Akcje() const { return akcje_; }
    void UstawFormNazwa(TFormNazwa* formNazwa);
    TFormNazwa* FormNazwa() const { return formNazwa_; }

    // Rebuilds the whole tree from the recipe folder; with a filter only the recipes it
    // accepts (and the categories above them) are kept. Selects and shows the first node.
    void WczytajDrzewo(const QString& fraza, FiltrPrzepisow* filtr = nullptr);
    // Shows a tree built elsewhere (the search's result, or the whole cookbook), fully
    // expanded when asked; selects and shows the first node.
    void PokazDrzewo(DrzewoPrzepisow drzewo, const QString& fraza, bool rozwin);
    // Shows the selected node in the right-hand panels (asking about unsaved edits first).
    void WczytajWybrany();
    // Item key and text of the selected node; both empty when none.
    void KluczWybranego(QString& klucz, QString& nazwa) const;
    // The selected node's parent path with " >> " between levels.
    QString SciezkaRodzica() const;
    void OdswiezAkcje();
    int Wybrany() const;
    // What reading mode, printing and export read of the tree.
    const DrzewoPrzepisow& Drzewo() const override;
    int WybranyWezel() const override { return Wybrany(); }
    bool TylkoOdczyt() const;
    // Selects the node (-1: none), opening the categories above it, and shows it.
    void Wybierz(int wezel);

    void acDrzewoRozwinExecute();
    void acDrzewoZwinExecute();

Q_SIGNALS:
    // Reading mode shows the selected recipe or category (item key) as a page.
    void PodgladWybranego(const QString& klucz);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void DrzewoSelectionChanged();
    void DrzewoPrawyKlik(int wezel);
    void KlawiszUsun();
    void UruchomJesliWolno(class QAction* akcja);
    // The edits could not be saved: the selection goes back to the recipe that holds them.
    void PrzywrocWybor();
    void UstawZaznaczenie(int wezel);

    TFormGlowny& okno_;
    AkcjeGlowne& akcje_;
    PanelLewyGlowny& lewy_;
    PanelPrawy& prawy_;
    WidokDrzewa* widok_;
    TFormNazwa* formNazwa_ = nullptr;
    std::unique_ptr<TTreeHelper> pomocnik_;
    std::unique_ptr<KomendyDrzewa> komendy_;
    bool wstrzymaj_ = false;
};
