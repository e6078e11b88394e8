#pragma once

#include "przepisy/SkanowanieDrzewa.h"
#include "szukanie/WarunekSzukania.h"

// The search as the tree scan's filter: the scan asks it about every recipe file in turn.
// For an empty phrase build the tree without a filter, so that empty categories stay.
class FiltrSzukania : public FiltrPrzepisow {
public:
    explicit FiltrSzukania(const ZapytanieSzukania& zapytanie) : warunek_(zapytanie) {}
    bool Pasuje(const QString& folder, const QString& nazwa) override {
        return warunek_.Pasuje(folder + nazwa, nazwa);
    }

private:
    WarunekSzukania warunek_;
};
