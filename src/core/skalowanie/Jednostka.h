#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// What a unit measures: a weight (grams), a volume (millilitres), or things counted in that
// unit (glasses, spoons, cloves), comparable only with the same unit.
enum class RodzajJednostki {
    Brak, // a bare number: "3 banany"
    Masa,
    Objetosc,
    Liczona,
};

// A unit of an ingredient's quantity: one of the known unit words (in any of its forms) or
// abbreviations, or none. Knows its kind, its size in grams or millilitres and how it is
// written after another number.
class Jednostka {
public:
    // No unit.
    Jednostka() = default;

    // The unit the word names, any letter case; abbreviations carry their dot ("łyżk.",
    // "szt."), "g" and "ml" have none. Nothing for any other word.
    static std::optional<Jednostka> Rozpoznaj(QStringView slowo);

    bool Jest() const { return wiersz_ >= 0; }
    RodzajJednostki Rodzaj() const;
    bool Skrot() const;
    // Grams or millilitres in one of this unit; 1 for the others.
    double WPodstawowej() const;
    // Grams and millilitres are written as whole numbers from 10 on.
    bool DoCalych() const;
    // The form of the unit's word that reads "1 szklanka" (abbreviations as they are).
    QString Nazwa() const;

    // The amount in this unit converted into the other one: kilograms to grams, litres to
    // millilitres, a unit to itself (an abbreviation to its word). Nothing across kinds.
    std::optional<double> Przelicz(double ilosc, const Jednostka& na) const;

    // The unit to write after the number: the word in the form Polish grammar asks for, a
    // capital first letter (or all capitals) of the written word kept; abbreviations as
    // written.
    QString Zapis(const QString& napisana, double liczba) const;

    bool operator==(const Jednostka&) const = default;

private:
    explicit Jednostka(int wiersz) : wiersz_(wiersz) {}
    int wiersz_ = -1;
};
