#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// One word of a text to check: where it starts and how long it is (UTF-16 units).
struct SlowoTekstu {
    qsizetype Od = 0;
    qsizetype Dlugosc = 0;
    bool operator==(const SlowoTekstu&) const = default;
};

// The words of a recipe's text that spelling concerns, in order: runs of letters, split at
// hyphens and apostrophes. Left out: the markup (HTML tags and entities, photo tags; bullets
// and headings are no letters), words touching a digit ("2kg", "img3"), the quantity units
// ("dkg", "łyżk.") unless zJednostkami, web and mail addresses, and words of one letter.
std::vector<SlowoTekstu> SlowaDoSprawdzenia(QStringView tekst, bool zJednostkami = false);

// The same words as texts.
QStringList TekstySlow(QStringView tekst, bool zJednostkami = false);
