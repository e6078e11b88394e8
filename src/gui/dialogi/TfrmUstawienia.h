#pragma once

#include "ustawienia/DialogUstawien.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class OknoUstawien;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TGradientPanel;

// The settings dialog: colours and fonts, the CSS styles, the data folder and the import
// option. Its controls hold these settings while the program runs; nothing takes effect
// until OK, and moving the data folder ends the program.
class TfrmUstawienia : public QDialog, public DialogUstawien {
    Q_OBJECT
public:
    // okna: the windows the colour scheme paints, the main window first; the dialog paints
    // itself right after it.
    TfrmUstawienia(OknoUstawien& okno, const QList<QWidget*>& okna, QWidget* rodzic = nullptr);

    QTabWidget* PageControl1;
    QWidget* tbCzcionki;
    QWidget* tbStyle;
    QWidget* tbFoldery;
    QWidget* tbImport;
    QCheckBox* cbKolorTla;
    QToolButton* colbTlo1;
    QCheckBox* cbKolorWyroznienia;
    QToolButton* colbEl;
    QLabel* lbCzcionka1;
    QToolButton* BtnCzcionka1;
    QLabel* lbCzcionka2;
    QToolButton* BtnCzcionka2;
    QLabel* Label3;
    QSpinBox* seDrzewoItemHeight;
    QLabel* Label2;
    QComboBox* cbStylPodglad;
    QLabel* Label1;
    QComboBox* cbStylDruk;
    QLabel* Label5;
    QLineEdit* edFolderGlowny;
    QLabel* Label8;
    QPushButton* btnFolderGlownyOtworz;
    QPushButton* btnFolderGlownyPrzenies;
    QPushButton* btnFolderGlownyPrzeniesDomyslne;
    QLabel* Label7;
    QCheckBox* chImportDodawajGwiazdke;
    QLabel* lbImportDodawajGwiazdke;
    TGradientPanel* pnlDol;
    QPushButton* BtnOK;
    QPushButton* BtnAnuluj;

    // The system's choosers; tests put their own answers here.
    std::function<std::optional<QFont>(const QFont& poczatkowa)> WyborCzcionki;
    std::function<std::optional<TKolor>(TKolor poczatkowy)> WyborKoloru;
    std::function<QString(const QString& poczatkowy)> WyborFolderu;
    // Ends the program after a successful data-folder move, without the close handler.
    std::function<void()> ZakonczProgram;

    // Moves the data root to the folder (empty: the default place) and ends the program.
    void PrzeniesFolderDanych(const QString& NowyFolder);
    void WczytajStyle();

    OpisCzcionki Czcionka(int numer) const override;
    void UstawCzcionke(int numer, const OpisCzcionki& czcionka) override;
    int IndeksStyluDruku() const override;
    void UstawIndeksStyluDruku(int indeks) override;
    int IndeksStyluPodgladu() const override;
    void UstawIndeksStyluPodgladu(int indeks) override;
    int IndeksStylu(const QString& Nazwa) const override;
    bool WlasnyKolor(int indeks) const override;
    void UstawWlasnyKolor(int indeks, bool wlasny) override;
    TKolor KolorPrzycisku(int indeks) const override;
    void UstawKolorPrzycisku(int indeks, TKolor kolor) override;
    int PoleWysokosciElementu() const override;
    void UstawPoleWysokosciElementu(int wysokosc) override;
    bool PoleDodawajGwiazdke() const override;
    void UstawPoleDodawajGwiazdke(bool wlaczone) override;
    void UstawStanPoczatkowy() override;
    void Zastosuj(bool PrzyStarcie) override;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void UtworzStrony();
    void FormCreate();
    void FormShow();
    void ZastosujWyglad();
    void PrzywrocCzcionki();
    void PobierzUstawienia();
    void BtnCzcionka1Click(int tag);
    void KolorClick(int indeks);
    void BtnOKClick();
    void BtnAnulujClick();
    void btnFolderGlownyOtworzClick();
    void btnFolderGlownyPrzeniesClick();
    QLabel* Probka(int numer) const;

    OknoUstawien& okno_;
    QList<QWidget*> okna_;
    std::array<TKolor, 2> kolory_{};
    std::array<TKolor, 2> kolorCzcionki_{};
    std::array<int, 2> zestawZnakow_{1, 1};
};
