#pragma once

#include "przepisy/StraznikZmian.h"

class SesjaPrzepisu;

// The guard of the editing session: before unsaved edits are left it asks "Przepis został
// zmieniony. Czy chcesz zapisać zmiany?" and saves on "Tak"; a failed save is shown and
// keeps the user where they are, as "Anuluj" (or Escape) does. Only "Nie" gives the edits up.
class StraznikSesji : public StraznikZmian {
public:
    explicit StraznikSesji(SesjaPrzepisu& sesja) : sesja_(sesja) {}
    bool MoznaOpuscic(bool anulowanie = true) override;

private:
    SesjaPrzepisu& sesja_;
};
