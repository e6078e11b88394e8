#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <unordered_map>
#include <vector>

struct PoleSlownikaPdf;

// One value of a PDF file: what the book's finishing touches need to read (the trailer,
// the catalog, the page tree and the named destinations). Dictionaries keep their keys in
// the file's order and each value's bytes, so a dictionary can be written again unchanged.
struct WartoscPdf {
    enum Rodzaj { Brak, Liczba, Nazwa, Napis, Tablica, Slownik, Odwolanie, Inne };
    Rodzaj Typ = Brak;
    double Wartosc = 0;     // Liczba
    QByteArray Tekst;       // Nazwa (without "/"), Napis (decoded bytes), Inne (the keyword)
    int Numer = 0;          // Odwolanie: object number
    int Generacja = 0;      // Odwolanie: generation
    std::vector<WartoscPdf> Elementy;                       // Tablica
    std::vector<PoleSlownikaPdf> Klucze;                    // Slownik
    QByteArray Surowe;      // the value's bytes as they stand in the file

    const WartoscPdf* Pole(const QByteArray& klucz) const;
};

// A dictionary's key and value. Its own type rather than a std::pair: a pair of a type still
// being defined does not compile with every standard library.
struct PoleSlownikaPdf {
    QByteArray Klucz;
    WartoscPdf Wartosc;
};

// Reads the cross-reference table, the trailer, the catalog, the pages in order and the
// named destinations of a PDF written by a browser's print. Files it does not understand
// (cross-reference streams, damage) give an error instead of a guess; it never reads outside
// the bytes and stops on loops and deep nesting.
class CzytnikPdf {
public:
    explicit CzytnikPdf(QByteArray dane);

    // False with Blad() saying why when the file cannot be read.
    bool Wczytaj();
    const QString& Blad() const { return blad_; }

    const QByteArray& Dane() const { return dane_; }
    qint64 PoczatekXref() const { return startxref_; }
    // The first object number not in use.
    int Rozmiar() const { return rozmiar_; }
    const WartoscPdf& Trailer() const { return trailer_; }
    int NumerKatalogu() const { return katalog_; }
    const WartoscPdf& Katalog() const { return slownikKatalogu_; }
    // Object numbers of the pages, in order.
    const std::vector<int>& Strony() const { return strony_; }
    // Named destination -> the page's index (0-based) and the destination's array as written.
    struct Cel {
        int Strona = -1;
        QByteArray Tablica;
    };
    const QHash<QByteArray, Cel>& Cele() const { return cele_; }

    // The object's value, or nullptr (not in the table, damaged).
    const WartoscPdf* Obiekt(int numer);

private:
    bool CzytajXref(qint64 od);
    bool CzytajStrony();
    void CzytajCele();
    const WartoscPdf* Rozwiaz(const WartoscPdf* w);

    QByteArray dane_;
    QString blad_;
    qint64 startxref_ = -1;
    int rozmiar_ = 0;
    WartoscPdf trailer_;
    int katalog_ = 0;
    WartoscPdf slownikKatalogu_;
    QHash<int, qint64> polozenia_;
    // Node-based, so a value handed out stays where it is while others are read.
    std::unordered_map<int, WartoscPdf> obiekty_;
    std::vector<int> strony_;
    QHash<QByteArray, Cel> cele_;
};
