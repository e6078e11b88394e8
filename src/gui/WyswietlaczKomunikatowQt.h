#pragma once

#include "Komunikaty.h"

class QWidget;

// Shows messages as modal message boxes over the active window.
class WyswietlaczKomunikatowQt : public WyswietlaczKomunikatow {
public:
    int Pokaz(const OpisKomunikatu& opis) override;
};
