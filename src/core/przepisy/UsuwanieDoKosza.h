#pragma once

#include <QString>

// What deleting a category takes along: its recipes, photos and anything else below it
// (files and folders), all levels counted. Links are not followed.
struct ZawartoscKategorii {
    int Przepisow = 0;
    int Zdjec = 0;
    int Innych = 0;
    bool Pusta() const { return Przepisow == 0 && Zdjec == 0 && Innych == 0; }
};
ZawartoscKategorii PoliczZawartosc(const QString& folder);

// The one question before a category is deleted: the old words for an empty one, and for
// one that holds something, what goes with it and that it goes to the trash.
QString PytanieOUsuniecieKategorii(const QString& nazwa, const ZawartoscKategorii& zawartosc);

// Moves the file or folder to the system's trash; false when there is none or it failed,
// and then nothing has moved.
bool PrzeniesDoKosza(const QString& sciezka);
