/*
 * Holds one program-wide phrase list and fills it from a language file. WybierzJezyk finds the
 * folder, WybierzJezykZFolderu creates the list on first use, and WczytajPlik drops a leading
 * signature, decodes UTF-8, splits the lines and stores each pair through Dodaj. The free function
 * Fraza answers with an empty text before a language is chosen and after ZwolnijFrazy.
 */
#include "teksty/TPhraseList.h"

#include "teksty/Zasoby.h"

#include <QDir>
#include <QFile>

#include <array>

namespace {
TPhraseList* Frazy = nullptr;
} // namespace

const TPhraseList* BiezaceFrazy() {
    return Frazy;
}

namespace {

struct Sygnatura {
    std::array<unsigned char, 4> bajty;
    int dlugosc;
};

// Byte-order marks and the ways an XML declaration can start, checked in this order.
constexpr std::array<Sygnatura, 15> Sygnatury{{
    {{0x3C, 0x3F, 0x78, 0x6D}, 4},
    {{0xEF, 0xBB, 0xBF, 0x00}, 3},
    {{0x00, 0x00, 0xFE, 0xFF}, 4},
    {{0xFF, 0xFE, 0x00, 0x00}, 4},
    {{0x00, 0x00, 0xFF, 0xFE}, 4},
    {{0xFE, 0xFF, 0x00, 0x00}, 4},
    {{0xFE, 0xFF, 0x00, 0x00}, 2},
    {{0xFF, 0xFE, 0x00, 0x00}, 2},
    {{0x00, 0x00, 0x00, 0x3C}, 4},
    {{0x3C, 0x00, 0x00, 0x00}, 4},
    {{0x00, 0x00, 0x3C, 0x00}, 4},
    {{0x00, 0x3C, 0x00, 0x00}, 4},
    {{0x00, 0x3C, 0x00, 0x3F}, 4},
    {{0x3C, 0x00, 0x3F, 0x00}, 4},
    {{0x4C, 0x6F, 0xA7, 0x94}, 4},
}};

} // namespace

// Input shorter than four bytes is padded with zeros, and the first matching entry wins, so a
// longer mark must stand before its own prefix: FF FE 00 00 gives 4, while FF FE 41 00 fails that
// entry and gives 2.
int TPhraseList::DlugoscSygnatury(const QByteArray& poczatek) {
    std::array<unsigned char, 4> cztery{0, 0, 0, 0};
    for (qsizetype i = 0; i < 4 && i < poczatek.size(); ++i)
        cztery[static_cast<size_t>(i)] = static_cast<unsigned char>(poczatek[i]);
    for (const Sygnatura& s : Sygnatury) {
        bool zgodna = true;
        for (int i = 0; i < s.dlugosc; ++i)
            zgodna = zgodna && cztery[static_cast<size_t>(i)] == s.bajty[static_cast<size_t>(i)];
        if (zgodna)
            return s.dlugosc;
    }
    return 0;
}

bool TPhraseList::RozbierzWiersz(const QString& wiersz, QString& klucz, QString& wartosc) {
    // Only the first = separates, so a value may hold more of them: a="b=c" gives the key a and
    // the value b=c.
    const qsizetype rowna = wiersz.indexOf(QLatin1Char('='));
    if (rowna < 0)
        return false;
    klucz = wiersz.left(rowna);
    wartosc = wiersz.mid(rowna + 1);
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (wartosc.size() >= 2 && wartosc.startsWith(QLatin1Char('"')) &&
        wartosc.endsWith(QLatin1Char('"')))
        wartosc = wartosc.mid(1, wartosc.size() - 2);
    return true;
}

bool TPhraseList::WczytajPlik(const QString& plik) {
    Wyczysc();
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray zawartosc = f.readAll();
    zawartosc.remove(0, DlugoscSygnatury(zawartosc));
    const QString tekst = QString::fromUtf8(zawartosc);
    // Lines end with CR LF or LF; a lone CR stays part of the line.
    const QList<QStringView> wiersze = QStringView(tekst).split(QLatin1Char('\n'));
    for (QStringView w : wiersze) {
        if (w.endsWith(QLatin1Char('\r')))
            w.chop(1);
        QString klucz;
        QString wartosc;
        if (RozbierzWiersz(w.toString(), klucz, wartosc))
            Dodaj(klucz, wartosc);
    }
    return true;
}

void TPhraseList::Dodaj(const QString& klucz, const QString& wartosc) {
    QString w = wartosc;
    // A backslash followed by n in the file stands for a line break.
    w.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    Slownik.append({klucz, w});
}

QString TPhraseList::Fraza(const QString& klucz) const {
    for (const auto& para : Slownik)
        if (para.first == klucz)
            return para.second;
    return {};
}

void TPhraseList::Wyczysc() {
    Slownik.clear();
}

bool WybierzJezykZFolderu(const QString& folder, const QString& jezyk) {
    if (!Frazy)
        Frazy = new TPhraseList;
    // Refills the same object, so pointers from BiezaceFrazy stay valid across a language change;
    // a failed load leaves no phrases of the former language.
    return Frazy->WczytajPlik(folder + QStringLiteral("Lng") + QDir::separator() + jezyk +
                              QStringLiteral(".lng"));
}

bool WybierzJezyk(const QString& jezyk) {
    // Looked up with the shipped files, not the working folder: a program started from a
    // launcher runs in the home folder.
    return WybierzJezykZFolderu(FolderZasobow(), jezyk);
}

QString Fraza(const QString& klucz) {
    return Frazy ? Frazy->Fraza(klucz) : QString();
}

void ZwolnijFrazy() {
    // Pointers taken from BiezaceFrazy dangle after this; the null lets a later WybierzJezyk start
    // afresh.
    delete Frazy;
    Frazy = nullptr;
}
