#pragma once

#include "ListaKatalogu.h"
#include "pamiec/PlikPamieci.h"
#include "szukanie/SekcjePliku.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A recipe read since the cache file was: its state and its texts, folded.
struct WpisNowy {
    StanPliku Stan;
    QString Nazwa; // the file name, ".txt" included
    std::string NazwaPorownania;
    SekcjeDoSzukania Sekcje;
    bool Widziany = false;
    // Entries are written in the order they were read, which is the listing's order.
    quint64 Numer = 0;
};

class PamiecSzukania;

// A recipe file's key in UTF-8, its folder's part made once per folder of a listing.
class PrzedrostekKlucza {
public:
    std::string Klucz(const PamiecSzukania& pamiec, const QString& folder, const QString& nazwa);

private:
    QString folder_;
    std::string przedrostek_;
};

// The searched texts of every recipe of one recipe folder, kept between runs in a cache
// file (PlikPamieci) and confirmed against the files before they are relied on. Entries
// read since the file was written live in memory beside it until the next Zapisz.
// Not thread-safe except for OznaczZmienione: one user at a time.
class PamiecSzukania {
public:
    // folderPrzepisow as the tree scan is given it; plik: where the cache is kept.
    PamiecSzukania(const QString& folderPrzepisow, const QString& plik);
    ~PamiecSzukania();
    PamiecSzukania(const PamiecSzukania&) = delete;
    PamiecSzukania& operator=(const PamiecSzukania&) = delete;

    // The cache file of a data root, in the user's cache folder (never in the data root,
    // which may be a synchronised folder), named after the root's path.
    static QString PlikDlaFolderu(const QString& folderDanych);

    const QString& FolderPrzepisow() const { return folder_; }
    const QString& Plik() const { return sciezkaPliku_; }
    // Maps the stored file. A missing, other or damaged one leaves the cache empty (false):
    // every recipe is then read at its first check and the file written anew.
    bool Wczytaj();
    bool Wczytana() const { return wczytana_; }
    // Writes every entry and maps the written file; false when it could not be written (the
    // cache then goes on from memory).
    bool Zapisz();
    bool Zmieniona() const { return zmieniona_; }
    int Wpisow() const;

    // An entry after its check: a mapped one (Mapowany >= 0) or one read anew (Nowy).
    struct Uchwyt {
        int Mapowany = -1;
        const WpisNowy* Nowy = nullptr;
        bool Jest() const { return Mapowany >= 0 || Nowy; }
    };
    // The entry of a recipe file (klucz: its path below the recipe folder, ".txt" included)
    // whose state is stan now: used as it is when the stored state is the same, otherwise
    // the file is read again; a file that cannot be read loses its entry. Marks it seen.
    Uchwyt Sprawdz(const QString& klucz, const StanPliku& stan);
    // The same with the key in UTF-8 and the file name apart.
    Uchwyt Sprawdz(const std::string& klucz, const QString& nazwa, const StanPliku& stan);
    // Forgets the entries whose key is klucz or lies in the folder klucz.
    void Usun(const QString& klucz);

    // Lists the folder (absolute, the recipe folder or one below it) with everything below,
    // checks every recipe file and drops the entries of recipes no longer there. postep as
    // the scan's; false when it cancelled.
    bool Przejrzyj(const QString& folder, const std::function<bool(int plikow)>& postep);

    // A check of the folder przedrostek (a key's beginning ending with a separator; empty:
    // everything) starts: nothing counts as seen.
    void ZacznijPrzeglad();
    // The check is over: entries below przedrostek that were not seen are dropped.
    void UsunNiewidziane(const QString& przedrostek);

    // Paths (absolute, of files or folders) that changed on disk, e.g. from a watcher; the
    // next SprawdzOznaczone looks at them and at nothing else. Safe from any thread.
    void OznaczZmienione(const QStringList& sciezki);
    // Brings the marked paths up to date: a recipe file is checked, a folder is listed again
    // with what lies below, a path gone drops its entries.
    void SprawdzOznaczone();

    // Folders a listing could not read (absolute, ending with a separator), as the latest
    // listing of each place found them: a search that lists nothing still names them.
    QStringList Pominiete() const { return {pominiete_.begin(), pominiete_.end()}; }
    // A listing of folder (with all below it) skipped these; a folder gone: none.
    void ZapamietajPominiete(const QString& folder, const QStringList& pominiete);

    // For the search: the mapped file, which of its entries stand (not replaced or gone)
    // and the entries read anew.
    const PlikPamieci& Mapa() const { return plik_; }
    bool MapowanyAktualny(std::size_t i) const { return !zastapiony_[i]; }
    const std::unordered_map<std::string, WpisNowy>& Nowe() const { return nowe_; }

private:
    bool Wczytany(std::string_view klucz, int& mapowany);
    struct Odlozony {
        std::string Klucz;
        QString Nazwa;
        StanPliku Stan;
    };
    const WpisNowy* Czytaj(const std::string& klucz, const QString& nazwa, const StanPliku& stan);
    std::optional<WpisNowy> CzytajWpis(const Odlozony& o) const;
    const WpisNowy* Wstaw(const std::string& klucz, std::optional<WpisNowy> wpis);
    // The files a whole check found changed, read on several threads; false when cancelled.
    bool CzytajOdlozone(std::vector<Odlozony>& odlozone, const std::function<bool(int)>& postep,
                        int plikow);

    QString folder_;
    QString sciezkaPliku_;
    PlikPamieci plik_;
    // Checks come in the order the entries were written, mostly: the next one is tried
    // first, and the index is made only when that fails.
    std::size_t nastepny_ = 0;
    std::unordered_map<std::string_view, int> indeks_;
    quint64 numer_ = 0;
    // During a whole check: the files to read once the listing is over.
    std::vector<Odlozony>* odlozone_ = nullptr;
    std::vector<char> zastapiony_;
    std::vector<char> widziany_;
    std::unordered_map<std::string, WpisNowy> nowe_;
    bool zmieniona_ = false;
    bool wczytana_ = false;
    std::mutex mutexOznaczen_;
    std::set<QString> oznaczone_;
    std::set<QString> pominiete_;
};
