#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The progress line of a job that runs in the background (printing, a PDF): what it does,
// a busy bar and "Przerwij". Hidden while nothing runs.
class PasekPostepu : public QWidget {
    Q_OBJECT
public:
    explicit PasekPostepu(QWidget* rodzic = nullptr);

    // Shows the line with the text; -1 for a bar without a known end.
    void Pokaz(const QString& tekst, int wartosc = -1, int koniec = -1);
    void Ukryj();

Q_SIGNALS:
    void Przerwano();
    // Shown or hidden, so the status bar holding it can follow.
    void ZmienionoWidocznosc(bool widoczny);

private:
    QLabel* lbPostep_;
    QProgressBar* pbPostep_;
    QPushButton* btnPrzerwij_;
};
