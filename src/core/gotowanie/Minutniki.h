#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

// The running timers of the cooking mode: several at once, each paused, resumed, cancelled
// or given another minute; they outlive the mode. Time comes from a clock of milliseconds
// (the system's steady one; tests give their own) and is looked at on each Tik.
class Minutniki : public QObject {
    Q_OBJECT
public:
    struct Minutnik {
        int Id = 0;
        // What it is for: the words of the step ("20 minut").
        QString Fraza;
        int Sekundy = 0;
        // The recipe and the step it came from, for the notice.
        QString Przepis;
        int Krok = 0;
        qint64 Koniec = 0;      // on the clock, while running
        qint64 Zostalo = 0;     // milliseconds, while paused
        bool Wstrzymany = false;
        bool Zakonczony = false;
    };

    explicit Minutniki(QObject* rodzic = nullptr);

    // Milliseconds of a steady clock.
    std::function<qint64()> Zegar;

    int Dodaj(const QString& fraza, int sekundy, const QString& przepis, int krok);
    void Wstrzymaj(int id);
    void Wznow(int id);
    // Removes the timer, running or finished.
    void Anuluj(int id);
    // Another minute; a finished timer runs again for it.
    void DodajMinute(int id);

    // Milliseconds left (0 once finished).
    qint64 Zostalo(int id) const;
    const std::vector<Minutnik>& Lista() const { return lista_; }
    const Minutnik* Znajdz(int id) const;
    // Timers still counting down (paused ones included).
    int Odliczajace() const;

    // Looks at the clock: timers that reached zero finish (Zakonczyl for each).
    void Tik();

Q_SIGNALS:
    // A timer was added, removed or changed its state.
    void Zmieniono();
    void Zakonczyl(int id);

private:
    Minutnik* Szukaj(int id);
    std::vector<Minutnik> lista_;
    int nastepny_ = 1;
};
