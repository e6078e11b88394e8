#pragma once

#include "teksty/RodzajKomunikatu.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

struct OpisBledu;
class Wynik;


// Result codes of the message box's buttons.
enum WynikKomunikatu : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
};

struct PrzyciskKomunikatu {
    int Kod = mrNone;
    QString Podpis; // empty: the dialog uses its own caption for the code
    bool Domyslny = false;
};

// Everything a message dialog shows, worked out before any window is involved.
struct OpisKomunikatu {
    RodzajKomunikatu Rodzaj = rkInfo; // normalised: 0..3
    QString Tekst;
    QString Tytul;
    QList<PrzyciskKomunikatu> Przyciski;
    int KodEscape = mrNone; // what Escape or closing the window answers (Cancel before No)
    int KodDomyslny() const;
};

QString PodpisPrzycisku(int kod);
OpisKomunikatu OpiszKomunikat(std::uint8_t rodzaj, const QString& tekst, const QString& tytul,
                              const QList<int>& przyciski);

// A non-modal notice that stays up while a long synchronous job runs; destroying it takes
// the notice down, on every path out of the job.
class PowiadomienieTrwania {
public:
    virtual ~PowiadomienieTrwania() = default;
};

// Shows a described message and returns the pressed button's code. The program installs a
// dialog-based one at start-up; tests install a recording double.
class WyswietlaczKomunikatow {
public:
    virtual ~WyswietlaczKomunikatow() = default;
    virtual int Pokaz(const OpisKomunikatu& opis) = 0;
    // Puts up the notice window, painted at once.
    virtual std::unique_ptr<PowiadomienieTrwania> PokazPowiadomienie(const QString& tytul,
                                                                     const QString& tekst) = 0;
};

// Installs the displayer; returns the previous one. Without any, messages are written to
// the error output and answered with the default button.
WyswietlaczKomunikatow* UstawWyswietlaczKomunikatow(WyswietlaczKomunikatow* wyswietlacz);

// The notice window for a long job (see PowiadomienieTrwania); keep the result alive for the
// job's duration. Never null.
std::unique_ptr<PowiadomienieTrwania> PokazPowiadomienie(const QString& tytul,
                                                         const QString& tekst);

int Komunikat(std::uint8_t rodzaj, const QString& tekst, const QString& tytul);
// A message with buttons of its own captions; returns the pressed button's code.
int PokazKomunikat(const OpisKomunikatu& opis);
int KomunikatPrzyciski(std::uint8_t rodzaj, const QString& tekst, const QString& tytul,
                       const QList<int>& przyciski);

// Shows a failure reported by core with its kind and title (see teksty/BladOperacji.h);
// nothing for a successful outcome.
int PokazBlad(const OpisBledu& blad);
void PokazBlad(const Wynik& wynik);
