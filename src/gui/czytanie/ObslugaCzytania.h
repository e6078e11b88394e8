#pragma once

#include "skalowanie/SkalowaniePrzepisu.h"
#include "skalowanie/ZadanieSkalowania.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DrzewoPrzepisow;
class DrukIEksport;
class ModelUstawien;
class PasekSkali;
class QAction;
class PomocTagow;
class Przegladarka;
class QWidget;
class StraznikZmian;
class TZaladowane;
class ZrodloWezlow;

// Reading mode of the main window and the owner of the mode: the view switch, the embedded
// browser that shows the selected recipe or category, and the program's help; it owns the
// print, export and tag help parts, and of the scale the shown recipe is read at (the bar
// above the page). Others learn of the mode by ZmienionoTryb, of the scale by ZmienionoSkale.
class ObslugaCzytania : public QObject {
    Q_OBJECT
public:
    // okno: the window the dialogs belong to; podglad: the panel the page and its scale bar
    // fill; drukuj and akcjePaska: the actions on the scale bar; straznik: asked before
    // reading mode leaves unsaved edits; ustawienia: the styles and the import option.
    ObslugaCzytania(QWidget& okno, QWidget& podglad, QAction& drukuj,
                    const QList<QAction*>& akcjePaska, StraznikZmian& straznik,
                    const ModelUstawien& ustawienia);
    ~ObslugaCzytania() override;

    // The tree window that tells the selected node; without one nothing is selected.
    void UstawZrodloWezlow(ZrodloWezlow* zrodlo);
    ZrodloWezlow* Zrodlo() const { return zrodlo_; }

    bool Czytanie() const { return czytanie_; }
    // Enters (asking about unsaved edits first) or leaves reading mode.
    void UstawCzytanie(bool czytanie);
    void BtnPodlgadClick();
    // Enters or leaves reading mode as Czytanie says.
    void ZastosujWidok();
    // Which item key the page and the editor show.
    TZaladowane& Zaladowane() const { return *zaladowane_; }
    // Shows the item (item key) in the browser; nothing in editing mode or when it is
    // already shown. Another recipe starts as written.
    void Podglad(const QString& klucz);

    // How the shown recipe is scaled; nothing: as written.
    const std::optional<ZadanieSkalowania>& Skala() const { return skala_; }
    // Scales the shown recipe as asked (nothing: back to as written) and redraws the page at
    // once. A request the recipe cannot meet is shown as a message and changes nothing;
    // false then, and when no recipe is shown.
    bool UstawSkale(std::optional<ZadanieSkalowania> skala);
    // "Według składnika…": asks for a line and an amount, then scales by them.
    void SkalujWedlugSkladnika();
    // Asks which ingredient line and how much of it; nothing when cancelled. The program
    // asks with DialogSkladnika; tests answer themselves.
    std::function<std::optional<ZadanieSkalowania>(const std::vector<WierszZIloscia>& wiersze)>
        ZapytajOSkladnik;
    PasekSkali& Pasek() const { return *pasek_; }
    // The factor the node's recipe is shown at on the reading page; 1 when not shown scaled.
    double CzynnikWezla(int wezel) const { return SkalaWezla(wezel) ? czynnik_ : 1.0; }
    void BtnPomocClick();

    // The page's zoom in per cent, kept between runs; Ctrl+plus, Ctrl+minus and Ctrl+0 in
    // reading mode step it.
    int Powiekszenie() const { return powiekszenie_; }
    void UstawPowiekszenie(int procent);
    void Powieksz(int kroki);

    // The browser while reading mode is on, else none.
    Przegladarka* PrzegladarkaPodgladu() const { return przegladarka_; }
    DrukIEksport& Drukowanie() const { return *drukowanie_; }
    PomocTagow& Pomoc() const { return *pomoc_; }

    // The tree of the tree window; an empty one without it.
    const DrzewoPrzepisow& Drzewo() const;
    // The item key and node of the selection; empty and -1 when none.
    QString KluczWybranego() const;
    int WybranyWezel() const;
    // The node an item key names in the tree, or -1.
    int WezelKlucza(const QString& klucz) const;

Q_SIGNALS:
    // Reading mode was entered or left (or entering it was refused).
    void ZmienionoTryb(bool czytanie);
    // A note for the status line: a link pointed at, opened or refused.
    void Stan(const QString& tekst);
    // The shown recipe's scale changed (Skala).
    void ZmienionoSkale();
    // A link of a category's page asks the tree to select this node.
    void WybierzWezel(int wezel);

private:
    // Shows the bar over a recipe with its portions and factor; hides it otherwise.
    void PokazPasek(const QString& klucz);
    void ZapomnijSkale();
    std::optional<ZadanieSkalowania> SkalaWezla(int wezel) const;

    QWidget& okno_;
    const ModelUstawien& ustawienia_;
    StraznikZmian& straznik_;
    QWidget& podglad_;
    ZrodloWezlow* zrodlo_ = nullptr;
    bool czytanie_ = false;
    std::unique_ptr<TZaladowane> zaladowane_;
    Przegladarka* przegladarka_ = nullptr;
    PasekSkali* pasek_ = nullptr;
    std::optional<ZadanieSkalowania> skala_;
    double czynnik_ = 1;
    // The recipe the scale belongs to.
    QString kluczSkali_;
    int powiekszenie_ = 100;
    QAction* acPowieksz_;
    QAction* acPomniejsz_;
    QAction* acPowiekszenieDomyslne_;
    std::unique_ptr<DrukIEksport> drukowanie_;
    std::unique_ptr<PomocTagow> pomoc_;
};
