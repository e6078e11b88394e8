#pragma once

#include <QObject>
#include <QString>

#include <memory>

class AkcjeGlowne;
class DrzewoPrzepisow;
class DrukIEksport;
class ModelUstawien;
class PanelGorny;
class PanelLewyGlowny;
class PanelPrawy;
class PomocTagow;
class Przegladarka;
class QWidget;
class StraznikZmian;
class TZaladowane;
class ZrodloWezlow;

// Reading mode of the main window and the owner of the mode: the view switch, the embedded
// browser that shows the selected recipe or category, and the program's help; it owns the
// print, export and tag help parts. Others learn of the mode by ZmienionoTryb.
class ObslugaCzytania : public QObject {
    Q_OBJECT
public:
    // okno: the window the dialogs belong to; straznik: asked before reading mode leaves
    // unsaved edits; ustawienia: the styles and the import option.
    ObslugaCzytania(QWidget& okno, PanelGorny& gora, PanelLewyGlowny& lewy, PanelPrawy& prawy,
                    AkcjeGlowne& akcje, StraznikZmian& straznik, const ModelUstawien& ustawienia);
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
    // already shown.
    void Podglad(const QString& klucz);
    void BtnPomocClick();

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

private:
    const ModelUstawien& ustawienia_;
    StraznikZmian& straznik_;
    PanelGorny& gora_;
    PanelPrawy& prawy_;
    ZrodloWezlow* zrodlo_ = nullptr;
    bool czytanie_ = false;
    std::unique_ptr<TZaladowane> zaladowane_;
    Przegladarka* przegladarka_ = nullptr;
    std::unique_ptr<DrukIEksport> drukowanie_;
    std::unique_ptr<PomocTagow> pomoc_;
};
