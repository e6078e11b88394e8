#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The one rule for which files are a recipe's photos. The recipe whose file is F + ".txt"
// owns F + ".jpg" (number 0) and F + "_!picId!" + digits + ".jpg"; ".jpg" in any letter
// case, anything but digits after the marker is not a photo.

// Between the recipe's name and the photo number in a photo's file name.
inline constexpr char16_t ZnacznikNumeruZdjecia[] = u"_!picId!";

// The photo number written by the digits after the marker: -1 for digits beyond the range
// of numbers, -2 when the text is not digits only (or empty).
int NumerZCyfr(QStringView cyfry);

// The photo number of a file name: the integer after "_!picId!" in the name without folder
// and extension; -1 when there is none.
int IdZNazwy(const QString& plik);

// Full names of the files (not folders) named prefix + anything + ".jpg". The prefix's
// name part matches as the file system compares names (exactly where it tells letter cases
// apart); ".jpg" in any letter case.
QStringList PlikiJpg(const QString& prefiks);
// The file that exists under this full name, compared as the file system compares names,
// with the extension in any letter case; empty when there is none.
QString ZnajdzPlik(const QString& pelnaNazwa);

struct ZdjeciePrzepisu {
    QString Plik;
    int Numer = 0; // -1 for digits beyond the range of numbers
};
// The photo files of the recipe whose file is baza + ".txt": baza + ".jpg" (number 0) first
// when there is one, then baza + "_!picId!" + digits + ".jpg" in name order. Names match
// as in PlikiJpg.
QList<ZdjeciePrzepisu> ZdjeciaPrzepisu(const QString& baza);

// The same rule read from a photo's file name alone, for whole-folder listings: every recipe
// the name can belong to, with its number there (-1 beyond the range of numbers). A name
// holding the marker may belong to more than one recipe ("A_!picId!5.jpg" is photo 5 of "A"
// and the unnumbered photo of "A_!picId!5").
struct WlascicielZdjecia {
    QString Przepis;
    int Numer = 0;
    bool Numerowany = false;
};
QList<WlascicielZdjecia> WlascicieleZdjecia(const QString& nazwaPliku);

// The file name of the recipe's photo with this number: baza + "_!picId!" + numer + ".jpg".
QString NazwaZdjecia(const QString& baza, qint64 numer);
