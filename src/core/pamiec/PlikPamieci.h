#pragma once

#include "BuforDuzy.h"
#include "ListaKatalogu.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

// The four searched texts of a recipe, each in a block of its own in the file.
enum SekcjaPamieci : int { PamNazwa, PamSkladniki, PamTresc, PamZrodlo };
inline constexpr int LiczbaSekcjiPamieci = 4;

// Texts in a block end with this byte, which none of them can hold: section lines never
// keep a line break, and a file name never holds a slash. A word with it is never found.
inline constexpr char KoniecTekstu[LiczbaSekcjiPamieci] = {'/', '\n', '\n', '\n'};

// One recipe as it is written: its key (path below the recipe folder, ".txt" included,
// UTF-8), its file's state when it was read and its four folded texts.
struct WidokWpisu {
    std::string_view Klucz;
    StanPliku Stan;
    std::array<std::string_view, LiczbaSekcjiPamieci> Teksty;
};

// The search cache file of one recipe folder, read whole into memory: another process may
// truncate or rewrite the file in place while it is in use, and a mapping would then fault
// or read past its end. What was read is checked once, bounds and checksum, and never
// changes after. Layout (native byte order,
// every array on an eight-byte boundary): a header with the format and fold versions, the
// checksum of all that follows it, the counts and lengths; the recipe folder's path; the
// files' states; the key offsets and the keys; then per section its text offsets and its
// block of texts, one after another.
class PlikPamieci {
public:
    PlikPamieci();
    ~PlikPamieci();
    PlikPamieci(const PlikPamieci&) = delete;
    PlikPamieci& operator=(const PlikPamieci&) = delete;

    // Reads the file; false, leaving nothing open, when it is missing, a link or no regular
    // file, in a folder that is a link or not the user's own, of another version, damaged or
    // written for another recipe folder.
    bool Otworz(const QString& sciezka, const QString& folderPrzepisow);
    void Zamknij();
    // Writes the entries by the atomic save into the file's own folder: the old file stays
    // whole until the new one is, and a link in the file's place is replaced, never written
    // through. A folder that is a link or is not the user's own is refused (false).
    static bool Zapisz(const QString& sciezka, const QString& folderPrzepisow,
                       const std::vector<WidokWpisu>& wpisy);

    std::size_t Wpisow() const { return wpisow_; }
    std::string_view Klucz(std::size_t i) const {
        return {klucze_ + kluczeOd_[i], static_cast<std::size_t>(kluczeOd_[i + 1] - kluczeOd_[i])};
    }
    StanPliku Stan(std::size_t i) const;
    // A text without its end byte.
    std::string_view Tekst(int sekcja, std::size_t i) const {
        const quint64* od = od_[sekcja];
        return {bloki_[sekcja] + od[i], static_cast<std::size_t>(od[i + 1] - od[i] - 1)};
    }
    // A whole block, and where each of its texts starts (Wpisow() + 1 numbers).
    std::string_view Blok(int sekcja) const {
        return {bloki_[sekcja], static_cast<std::size_t>(od_[sekcja][wpisow_])};
    }
    const quint64* Poczatki(int sekcja) const { return od_[sekcja]; }
    qint64 Rozmiar() const;

private:
    bool Sprawdz(const uchar* dane, qint64 rozmiar, const QString& folderPrzepisow);

    // The file's bytes, eight-byte aligned for the offset arrays.
    BuforDuzy dane_;
    qint64 rozmiar_ = 0;
    std::size_t wpisow_ = 0;
    const qint64* stany_ = nullptr;
    const quint64* kluczeOd_ = nullptr;
    const char* klucze_ = nullptr;
    std::array<const quint64*, LiczbaSekcjiPamieci> od_{};
    std::array<const char*, LiczbaSekcjiPamieci> bloki_{};
};
