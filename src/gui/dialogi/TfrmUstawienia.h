#pragma once

#include "ustawienia/Ksiazka.h"
#include "ustawienia/ModelUstawien.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class StraznikZmian;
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
// option. It edits a copy of the settings and hands it to the model at every change, so the
// windows show it at once; Cancel hands back the settings it was opened with. Moving the data folder ends the program. It also paints
// the windows whenever the model's colours change.
class TfrmUstawienia : public QDialog {
    Q_OBJECT
public:
    // okna: the windows the colour scheme paints, the main window first; the dialog paints
    // itself right after it. The guard is asked before a data-folder move ends the program.
    TfrmUstawienia(ModelUstawien& model, StraznikZmian& straznik, const QList<QWidget*>& okna,
                   QWidget* rodzic = nullptr);
    // The open cookbook: its data root is shown and moved, its styles listed.
    void UstawKsiazke(const Ksiazka& ksiazka);

    // The system's choosers; tests put their own answers here.
    std::function<std::optional<QFont>(const QFont& poczatkowa)> WyborCzcionki;
    std::function<std::optional<TKolor>(TKolor poczatkowy)> WyborKoloru;
    std::function<QString(const QString& poczatkowy)> WyborFolderu;
    // Ends the program after a successful data-folder move, without the close handler.
    std::function<void()> ZakonczProgram;

    // Moves the data root to the folder (empty: the default place) and ends the program.
    void PrzeniesFolderDanych(const QString& NowyFolder);
    // Lists the styles of the styles folder again, the chosen ones kept.
    void WczytajStyle();

    // The settings as the dialog's controls hold them now.
    const UstawieniaProgramu& Kopia() const { return kopia_; }
    TKolor KolorPrzycisku(int indeks) const;

    void reject() override;

Q_SIGNALS:
    // The data moved away from under the editor: its unsaved edits are to be dropped.
    void PrzeniesionoDane();

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    Ksiazka ksiazka_;
    void UtworzStrony();
    void FormCreate();
    void FormShow();
    // Paints the windows in the model's colours.
    void ZastosujWyglad();
    // The controls show the copy.
    void Wypelnij();
    void WypelnijStyle();
    void UstawKolorPrzycisku(int indeks, TKolor kolor);
    // Hands the copy to the model while the dialog is open.
    void PokazNaZywo();
    void UstawieniaZmienione(ModelUstawien::Pola co);
    void BtnCzcionka1Click(int tag);
    void KolorClick(int indeks);
    void BtnOKClick();
    void BtnAnulujClick();
    void btnFolderGlownyOtworzClick();
    void btnFolderGlownyPrzeniesClick();
    QLabel* Probka(int numer) const;
    OpisCzcionki& CzcionkaKopii(int numer);

    ModelUstawien& model_;
    StraznikZmian& straznik_;
    QList<QWidget*> okna_;
    UstawieniaProgramu kopia_;
    // The settings in use when the dialog opened; empty while it is closed.
    std::optional<UstawieniaProgramu> przedOtwarciem_;
    QStringList style_;
    // Filling the controls from the copy does not count as the user's edit.
    bool wypelnianie_ = false;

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
    QCheckBox* chSprawdzajPisownie;
    QLabel* lbImportDodawajGwiazdke;
    TGradientPanel* pnlDol;
    QPushButton* BtnOK;
    QPushButton* BtnAnuluj;
};
