#pragma once

#include <QObject>
#include <QString>

#include <memory>

class AkcjeGlowne;
class DrzewoPrzepisow;
class DrukIEksport;
class PanelGorny;
class PanelLewyGlowny;
class PanelPrawy;
class PomocTagow;
class Przegladarka;
class TDruk;
class TFormGlowny;
class ZrodloWezlow;

// Reading mode of the main window: the view switch, the embedded browser that shows the
// selected recipe or category, and the program's help; it owns the HTML builder and the
// print, export and tag help parts.
class ObslugaCzytania : public QObject {
    Q_OBJECT
public:
    ObslugaCzytania(TFormGlowny& okno, PanelGorny& gora, PanelLewyGlowny& lewy, PanelPrawy& prawy,
                    AkcjeGlowne& akcje);
    ~ObslugaCzytania() override;

    // The tree window that tells the selected node; without one nothing is selected.
    void UstawZrodloWezlow(ZrodloWezlow* zrodlo);
    ZrodloWezlow* Zrodlo() const { return zrodlo_; }

    void BtnPodlgadClick();
    // Enters or leaves reading mode as the window's flag says.
    void ZastosujWidok();
    void OdswiezPrzyciskWidoku();
    // Shows the item (item key) in the browser; nothing in editing mode or when it is
    // already shown.
    void Podglad(const QString& klucz);
    void BtnPomocClick();

    // The browser while reading mode is on, else none.
    Przegladarka* PrzegladarkaPodgladu() const { return przegladarka_; }
    TDruk& Druk() const { return *druk_; }
    // The builder set for one run: the style (0 print, 1 preview) and, for an export, the
    // folder that receives the photo copies (empty: photos linked where they lie).
    TDruk& UstawDruk(int rodzajStylu, const QString& folderObrazkow);
    DrukIEksport& Drukowanie() const { return *drukowanie_; }
    PomocTagow& Pomoc() const { return *pomoc_; }

    // The tree of the tree window; an empty one without it.
    const DrzewoPrzepisow& Drzewo() const;
    // The item key and node of the selection; empty and -1 when none.
    QString KluczWybranego() const;
    int WybranyWezel() const;
    // The node an item key names in the tree, or -1.
    int WezelKlucza(const QString& klucz) const;

private:
    TFormGlowny& okno_;
    PanelGorny& gora_;
    PanelPrawy& prawy_;
    ZrodloWezlow* zrodlo_ = nullptr;
    Przegladarka* przegladarka_ = nullptr;
    std::unique_ptr<TDruk> druk_;
    std::unique_ptr<DrukIEksport> drukowanie_;
    std::unique_ptr<PomocTagow> pomoc_;
};
