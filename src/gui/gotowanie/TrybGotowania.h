#pragma once

#include "UslugiPulpitu.h"
#include "gotowanie/OknoGotowania.h"
#include "gotowanie/PlanGotowania.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class Minutniki;
class PasekMinutnikow;
class QSoundEffect;
class QTimer;
class QWidget;

// The cooking mode and its owner: the full-screen step view of one recipe, the timers it
// started (they outlive the mode), the sound and the desktop notice at a timer's end, and
// the screen kept on while the mode is open. Others learn of it by ZmienionoWlaczenie and
// of notes for the status line by Stan.
class TrybGotowania : public QObject {
    Q_OBJECT
public:
    // okno: the window whose screen the mode covers; uslugi: the desktop's services (none:
    // the system's).
    TrybGotowania(QWidget& okno, std::unique_ptr<UslugiPulpitu> uslugi = nullptr);
    ~TrybGotowania() override;

    bool Wlaczony() const { return widok_ != nullptr; }
    // Opens the mode on a recipe read from its file (nazwa: its name), its ingredients at
    // the factor the reading page shows. An open mode shows the new recipe.
    void Wlacz(const QString& nazwa, const RecipeData& dane, double czynnik, int powiekszenie);
    void Wylacz();

    Minutniki& Liczniki() const { return *minutniki_; }
    // While the mode is open and the screen could not be kept on, the note saying so.
    const QString& Uwaga() const { return uwaga_; }
    OknoGotowania* Widok() const { return widok_; }
    // A strip of the timers for another window (the main window's, after leaving).
    PasekMinutnikow* UtworzPasek(QWidget* rodzic);
    // Replaces the desktop's services (tests).
    void UstawUslugi(std::unique_ptr<UslugiPulpitu> uslugi);

    // Asks, when timers still count, whether the program may close; true when none do.
    bool MoznaZamknac();

    // How often the timers are looked at, in milliseconds.
    static constexpr int OdstepTiku = 200;

Q_SIGNALS:
    void ZmienionoWlaczenie(bool wlaczony);
    // A note for the status line.
    void Stan(const QString& tekst);

private:
    void Uruchom(const QString& fraza, int sekundy, int krok);
    void Zakonczyl(int id);

    QWidget& okno_;
    std::unique_ptr<UslugiPulpitu> uslugi_;
    Minutniki* minutniki_;
    QTimer* tik_;
    QSoundEffect* dzwiek_ = nullptr;
    QPointer<OknoGotowania> widok_;
    QString przepis_;
    std::optional<quint32> wstrzymanie_;
    QString uwaga_;
};
