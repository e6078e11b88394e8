#pragma once

#include "teksty/Komunikaty.h"

class QWidget;

// Shows messages as modal message boxes over the active window.
class WyswietlaczKomunikatowQt : public WyswietlaczKomunikatow {
public:
    int Pokaz(const OpisKomunikatu& opis) override;
    std::unique_ptr<PowiadomienieTrwania> PokazPowiadomienie(const QString& tytul,
                                                             const QString& tekst) override;
};
