#pragma once

#include <QString>

// What the user asked for: the phrase exactly as typed and where to look. The defaults are
// the search bar's starting state.
struct ZapytanieSzukania {
    QString Fraza;
    bool WNazwach = true;
    bool WPrzepisach = true;
    bool WSkladnikach = true;
    bool WZrodlach = false;
};
