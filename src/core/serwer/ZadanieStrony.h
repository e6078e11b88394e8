#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// What a phone asked for, read from the request's path and query as they came (still
// percent-encoded). Only names travel: the key's parts are looked up in the scanned tree,
// never joined into a path on disk.
struct ZadanieStrony {
    enum Rodzaj {
        Bledne,    // Status says why: 400, 404 or 414
        Start,     // "/": the top categories and recipes
        Kategoria, // "/kategoria/<parts>"
        Przepis,   // "/przepis/<parts>"
        Gotowanie, // "/gotowanie/<parts>": the method as steps with timers
        Zdjecie,   // "/zdjecie/<parts>?nr=N" (scaled for a phone; "&oryginal=1" the file)
        Szukaj,    // "/szukaj?q=..."
        Zakupy,    // "/zakupy"
        Zasob,     // "/zasoby/<name>": the page's style and script
    };
    Rodzaj Strona = Bledne;
    int Status = 404;
    // The item's names from the top level down (Kategoria, Przepis, Gotowanie, Zdjecie).
    QStringList Czesci;
    QString NazwaZasobu;
    std::optional<int> Porcje;
    QString Fraza;
    int Numer = -1;
    bool Oryginal = false;
    // "klucz" of the pairing address, as given.
    std::optional<QByteArray> Klucz;
};

// Longest request line parts taken; anything longer is 414.
inline constexpr qsizetype NajdluzszaSciezka = 4096;
inline constexpr qsizetype NajdluzszeZapytanie = 2048;
// Most portions asked for on a page.
inline constexpr int NajwiecejPorcji = 100000;

// The request's path and query (without "?"), as sent.
ZadanieStrony CzytajZadanie(QByteArrayView sciezka, QByteArrayView zapytanie);

// "a=1&b=x+y" as name and value pairs, decoded; nothing when a part is not valid UTF-8 or
// holds a control character. Also reads a posted form.
std::optional<QList<QPair<QString, QString>>> CzytajPary(QByteArrayView tekst);

// One name of a key as a path part, every character but the unreserved ones encoded.
QByteArray ZakodujCzesc(const QString& czesc);
// The address of a page about an item: "/przepis/" + its encoded parts.
QString AdresWezla(const QString& przedrostek, const QStringList& czesci);
