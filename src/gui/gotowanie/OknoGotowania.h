#pragma once

#include "gotowanie/PlanGotowania.h"

#include <QWidget>

#include <vector>

class Minutniki;
class PasekMinutnikow;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

// The cooking mode's screen: one step at a time in large type, the next step's first line,
// "Krok 3 z 9", the step's ingredients beside it (or the whole list with check boxes, a key
// away), the step's timers and the strip of running ones. It shows; starting timers and
// leaving are asked of its owner.
class OknoGotowania : public QWidget {
    Q_OBJECT
public:
    // powiekszenie: the reading page's zoom in per cent; the type follows it.
    OknoGotowania(const QString& przepis, PlanGotowania plan, int powiekszenie,
                  Minutniki& minutniki, QWidget* rodzic = nullptr);

    int Krok() const { return krok_; }
    int LiczbaKrokow() const { return static_cast<int>(plan_.Kroki.size()); }
    void PokazKrok(int indeks);
    void Nastepny() { PokazKrok(krok_ + 1); }
    void Poprzedni() { PokazKrok(krok_ - 1); }
    void Pierwszy() { PokazKrok(0); }
    void Ostatni() { PokazKrok(LiczbaKrokow() - 1); }
    // The whole ingredient list in place of the step's ingredients, or back.
    void PrzelaczSkladniki();
    // A note at the bottom (the screen could not be kept on).
    void UstawUwage(const QString& tekst);

Q_SIGNALS:
    // The person asked to leave the mode.
    void Zakoncz();
    // The person started a timer of the step.
    void UruchomMinutnik(const QString& fraza, int sekundy, int krok);

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;

private:
    void Akcja(const char* nazwa, const QString& tekst, const QList<QKeySequence>& klawisze,
               void (OknoGotowania::*co)());
    void PierwszyMinutnik();
    void SpacjaLubDalej();
    void UstawCzcionki();
    void Oglos();

    PlanGotowania plan_;
    int powiekszenie_;
    int krok_ = -1;
    QLabel* lbPrzepis_;
    QLabel* lbSekcja_;
    QLabel* lbPostep_;
    QLabel* lbKrok_;
    QScrollArea* przewijanieKroku_;
    QLabel* lbNastepny_;
    QWidget* minutnikiKroku_;
    std::vector<QPushButton*> przyciskiMinutnikow_;
    QStackedWidget* prawa_;
    QLabel* lbTytulSkladnikow_;
    QLabel* lbSkladnikiKroku_;
    QWidget* listaSkladnikow_;
    std::vector<QCheckBox*> pola_;
    QPushButton* btnWstecz_;
    QPushButton* btnDalej_;
    QPushButton* btnSkladniki_;
    QPushButton* btnZakoncz_;
    QLabel* lbUwaga_;
    PasekMinutnikow* pasek_;
};
