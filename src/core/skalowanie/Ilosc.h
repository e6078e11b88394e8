#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A quantity as written in a recipe: one number, or a range of two ("2-3", "2 – 3").
struct Ilosc {
    double Od = 0;
    double Do = 0; // equals Od for a single number
    bool Zakres = false;
    // For a range, the dash between its ends as written, blanks included.
    QString Laczenie;

    // Reads a quantity starting exactly at pozycja: a whole number, a decimal with a comma
    // or a point, a fraction "1/2", a mixed number "1 1/2" or "1½", the characters ½ ⅓ ⅔ ¼ ¾
    // ⅛, the words "pół", "półtora", "półtorej", "ćwierć" (any case), or a range of two of
    // these joined by "-" or "–". Koniec is the position after the last character read.
    struct Odczyt;
    static std::optional<Odczyt> Czytaj(QStringView tekst, qsizetype pozycja);

    // The quantity times the factor, as the cook reads it; with doCalych the ends of 10 or
    // more are whole numbers (grams, millilitres).
    QString Zapis(double czynnik, bool doCalych) const;
    // The number the next word's grammar follows after scaling: a range's upper end.
    double LiczbaDlaOdmiany(double czynnik, bool doCalych) const;
};

struct Ilosc::Odczyt {
    Ilosc Wartosc;
    qsizetype Koniec = 0;
};
