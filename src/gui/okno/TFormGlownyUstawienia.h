#pragma once

#include "okno/TFormGlowny.h"
#include "ustawienia/OknoUstawien.h"

#include <memory>

class TfrmUstawienia;

// The main window as the settings see it: which control holds which setting; the settings
// the panels read go to the settings model. Also runs the store's load at the first showing
// and its save at the close, and opens the dialog.
class TFormGlowny::UstawieniaOkna : public OknoUstawien {
public:
    explicit UstawieniaOkna(TFormGlowny& okno);
    ~UstawieniaOkna() override;

    // The settings dialog of the application; without one the window makes its own.
    void UstawDialog(TfrmUstawienia* dialog) { dialog_ = dialog; }
    TfrmUstawienia& Dialog();

    void Wczytaj();
    void Zapisz();
    void PokazDialog();

    QRect GraniceNormalne() const override;
    void UstawGraniceNormalne(const QRect& granice) override;
    QRect Granice() const override;
    int StanOkna() const override;
    void UstawStanOkna(int stan) override;
    void PokazZminimalizowane() override;
    QRect Ekran() const override;
    QList<QRect> Ekrany() const override;
    int RozmiarPanelu(Panel panel) const override;
    void UstawRozmiarPanelu(Panel panel, int rozmiar) override;
    bool OpcjaSzukania(int numer) const override;
    void UstawOpcjeSzukania(int numer, bool wlaczona) override;
    QString TekstSzukania() const override;
    void UstawTekstSzukania(const QString& tekst) override;
    bool CzyCzytanie() const override;
    void UstawCzytanie(bool wlaczone) override;
    void ZastosujWidok() override;
    int WysokoscElementuDrzewa() const override;
    void UstawWysokoscElementuDrzewa(int wysokosc) override;
    QFont CzcionkaDrzewa() const override;
    void UstawCzcionkeDrzewa(const QFont& czcionka) override;
    QFont CzcionkaPrzepisu() const override;
    void UstawCzcionkePrzepisu(const QFont& czcionka) override;
    QString StylDruku() const override;
    void UstawStylDruku(const QString& nazwa) override;
    QString StylPodgladu() const override;
    void UstawStylPodgladu(const QString& nazwa) override;
    bool DodawajGwiazdke() const override;
    void UstawDodawajGwiazdke(bool wlaczona) override;
    bool ZapytajOZapisPrzepisu() override;
    void AnulujZmianyPrzepisu() override;

private:
    TFormGlowny& okno_;
    TfrmUstawienia* dialog_ = nullptr;
    // Reading mode as the store restores it, entered by ZastosujWidok.
    bool czytanie_ = false;
    std::unique_ptr<TfrmUstawienia> wlasnyDialog_;
};
