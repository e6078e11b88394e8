#pragma once

#include "przepisy/SesjaPrzepisu.h"
#include "przepisy/StraznikZmian.h"

// The question before leaving unsaved edits, asked by the editing session. The one place
// that decides who asks; the panels see only StraznikZmian.
class StraznikSesji : public StraznikZmian {
public:
    explicit StraznikSesji(SesjaPrzepisu& sesja) : sesja_(sesja) {}
    bool MoznaOpuscic(bool anulowanie = false) override { return sesja_.ZapytajOZapis(anulowanie); }

private:
    SesjaPrzepisu& sesja_;
};
