/*
 * Keeps the text of recipe files ready for searching, so that only files whose state on disk
 * differs are read again. Entries live in two places: the mapped file of the last save, where an
 * outdated entry is only marked in zastapiony_, and nowe_, which holds what was read since.
 * Wczytaj comes first, as it sizes the marks for the mapped entries. Przejrzyj then scans a
 * folder, passes its files through Sprawdz, reads the changed ones on several threads and drops
 * entries not seen. Zapisz merges both places into one file and loads that. The mutex guards only
 * oznaczone_; the rest expects one caller at a time.
 */
#include "pamiec/PamiecSzukania.h"

#include "OdczytPliku.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "szukanie/WarunekSzukania.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

std::string Utf8(const QString& tekst) {
    const QByteArray b = tekst.toUtf8();
    return {b.constData(), static_cast<std::size_t>(b.size())};
}

bool ZaczynaSie(std::string_view tekst, std::string_view przedrostek) {
    return tekst.substr(0, przedrostek.size()) == przedrostek;
}

} // namespace

// The key is the path below the recipe folder in UTF-8: with the root "/k/", the folder "/k/zupy/"
// and "a.txt" give "zupy/a.txt". Nothing is put between the two parts, so the folder has to end
// with a separator. The prefix is converted again only when the folder changes; comparing the data
// pointers first spares comparing the text.
std::string PrzedrostekKlucza::Klucz(const PamiecSzukania& pamiec, const QString& folder,
                                     const QString& nazwa) {
    // The scan hands the same folder text for all of a folder's files.
    if (folder.constData() != folder_.constData() && folder != folder_) {
        folder_ = folder;
        przedrostek_ = Utf8(folder.mid(pamiec.FolderPrzepisow().size()));
    }
    return przedrostek_ + Utf8(nazwa);
}

namespace {

// Hands every recipe file the scan lists to the cache's check and keeps none in the tree.
class FiltrSprawdzajacy : public FiltrPrzepisow {
public:
    FiltrSprawdzajacy(PamiecSzukania& pamiec) : pamiec_(pamiec) {}
    bool Pasuje(const QString&, const QString&) override { return false; }
    bool PasujeWpis(const QString& folder, const WpisKatalogu& wpis) override {
        // During Przejrzyj this only compares states and queues what has to be read, so the scan
        // does not wait for file contents.
        pamiec_.Sprawdz(przedrostek_.Klucz(pamiec_, folder, wpis.Nazwa), wpis.Nazwa, wpis.Stan);
        return false;
    }

private:
    PamiecSzukania& pamiec_;
    PrzedrostekKlucza przedrostek_;
};

} // namespace

// folder_ ends with a separator whichever way it was given: cutting its length off a full path
// then leaves a key without a leading slash, and folder_ plus a key is a full path again.
PamiecSzukania::PamiecSzukania(const QString& folderPrzepisow, const QString& plik)
    : folder_(folderPrzepisow.endsWith(QDir::separator()) ? folderPrzepisow
                                                          : folderPrzepisow + QDir::separator()),
      sciezkaPliku_(plik) {}

PamiecSzukania::~PamiecSzukania() = default;

QString PamiecSzukania::PlikDlaFolderu(const QString& folderDanych) {
    // One folder for the window and the command alike, whatever organisation they name.
    const QString katalog = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                            QStringLiteral("/Tarvel Przepisy/szukanie/");
    // A relative and an absolute spelling of the folder lead to the same cache file. Links are not
    // resolved, so a folder reached through a link has a cache of its own.
    const QString sciezka = QFileInfo(folderDanych).absoluteFilePath();
    return katalog +
           QString::fromLatin1(
               QCryptographicHash::hash(sciezka.toUtf8(), QCryptographicHash::Sha256).toHex().left(24)) +
           QStringLiteral(".pamiec");
}

bool PamiecSzukania::Wczytaj() {
    // The index and the cursor refer to positions in the previous mapping and must not outlive it.
    // Clearing nowe_ also ends the entries that handles from Sprawdz point to, so none may be kept
    // across this call.
    indeks_.clear();
    nastepny_ = 0;
    nowe_.clear();
    const bool ok = plik_.Otworz(sciezkaPliku_, folder_);
    const std::size_t n = plik_.Wpisow();
    zastapiony_.assign(n, 0);
    widziany_.assign(n, 0);
    zmieniona_ = false;
    wczytana_ = true;
    return ok;
}

bool PamiecSzukania::Zapisz() {
    std::vector<WidokWpisu> wpisy;
    wpisy.reserve(plik_.Wpisow() + nowe_.size());
    for (std::size_t i = 0; i < plik_.Wpisow(); ++i) {
        if (zastapiony_[i])
            continue;
        WidokWpisu w{plik_.Klucz(i), plik_.Stan(i), {}};
        for (int s = 0; s < LiczbaSekcjiPamieci; ++s)
            w.Teksty[static_cast<std::size_t>(s)] = plik_.Tekst(s, i);
        wpisy.push_back(w);
    }
    std::vector<std::pair<const std::string*, const WpisNowy*>> nowe;
    nowe.reserve(nowe_.size());
    for (const auto& [klucz, n] : nowe_)
        nowe.emplace_back(&klucz, &n);
    // Numer grows with each insertion, so new entries are written in the order they were read. A
    // later scan that meets the files in the same order then finds them through nastepny_, without
    // the index.
    std::sort(nowe.begin(), nowe.end(),
              [](const auto& a, const auto& b) { return a.second->Numer < b.second->Numer; });
    for (const auto& [klucz, n] : nowe)
        wpisy.push_back({*klucz, n->Stan, {n->NazwaPorownania, n->Sekcje.Skladniki,
                                           n->Sekcje.Tresc, n->Sekcje.Zrodlo}});
    if (!PlikPamieci::Zapisz(sciezkaPliku_, folder_, wpisy))
        return false;
    // The list was built from the mapped file and from nowe_, and Wczytaj replaces both, so it is
    // emptied first.
    wpisy.clear();
    // The written file holds it all; if it cannot be mapped again, the files are read again.
    Wczytaj();
    return true;
}

// A key is not live in both places: Sprawdz marks the mapped entry before a newer one is read. The
// sum therefore counts no recipe twice.
int PamiecSzukania::Wpisow() const {
    std::size_t n = nowe_.size();
    for (const char z : zastapiony_)
        n += z ? 0 : 1;
    return static_cast<int>(n);
}

// Files tend to come in the order they were saved, so the entry after the last one found is tried
// first; the index is built only at the first miss. With a, b and c saved and a just found, a new
// file "ab" misses and leaves the cursor on b, so b matches directly again. A replaced entry moves
// the cursor too, but counts as not found.
bool PamiecSzukania::Wczytany(std::string_view klucz, int& mapowany) {
    const std::size_t n = plik_.Wpisow();
    std::size_t i = nastepny_;
    if (i >= n || plik_.Klucz(i) != klucz) {
        if (indeks_.empty() && n > 0) {
            indeks_.reserve(n);
            for (std::size_t j = 0; j < n; ++j)
                indeks_.emplace(plik_.Klucz(j), static_cast<int>(j));
        }
        const auto it = indeks_.find(klucz);
        if (it == indeks_.end())
            return false;
        i = static_cast<std::size_t>(it->second);
    }
    nastepny_ = i + 1;
    if (zastapiony_[i])
        return false;
    mapowany = static_cast<int>(i);
    return true;
}

PamiecSzukania::Uchwyt PamiecSzukania::Sprawdz(const QString& klucz, const StanPliku& stan) {
    const qsizetype ukosnik = klucz.lastIndexOf(QDir::separator());
    return Sprawdz(Utf8(klucz), ukosnik < 0 ? klucz : klucz.mid(ukosnik + 1), stan);
}

// The handle holds a mapped position, or -1 and a pointer to a new entry. It is -1 with a null
// pointer when the file could not be read or its reading was put off. nowe_ is asked first, since
// an entry there is newer than a mapped one under the same key.
PamiecSzukania::Uchwyt PamiecSzukania::Sprawdz(const std::string& k, const QString& nazwa,
                                               const StanPliku& stan) {
    // Mostly empty: the key's hash is not worth making then.
    const auto it = nowe_.empty() ? nowe_.end() : nowe_.find(k);
    if (it != nowe_.end()) {
        it->second.Widziany = true;
        if (it->second.Stan == stan)
            return {-1, &it->second};
    } else if (int m = -1; Wczytany(k, m)) {
        widziany_[static_cast<std::size_t>(m)] = 1;
        if (plik_.Stan(static_cast<std::size_t>(m)) == stan)
            return {m, nullptr};
        // Marked before the reading: if that fails, the file has no entry rather than its old
        // text.
        zastapiony_[static_cast<std::size_t>(m)] = 1;
        zmieniona_ = true;
    }
    return {-1, Czytaj(k, nazwa, stan)};
}

// Runs on several threads at once, so it reads only folder_ and its argument and leaves the
// containers alone; Wstaw stores the result afterwards.
std::optional<WpisNowy> PamiecSzukania::CzytajWpis(const Odlozony& o) const {
    PlikZwyklyDoOdczytu plik(folder_ + QString::fromUtf8(o.Klucz.data(),
                                                         static_cast<qsizetype>(o.Klucz.size())));
    WpisNowy w;
    // The state is the one seen before reading: a write meanwhile shows as a change next time.
    w.Stan = o.Stan;
    w.Nazwa = o.Nazwa;
    w.NazwaPorownania = Utf8(WarunekSzukania::NazwaDoPorownania(o.Nazwa));
    // UsunNiewidziane runs after the queued files are stored and would otherwise drop this entry
    // at once.
    w.Widziany = true;
    if (!CzytajSekcje(plik, WybraneSekcje{}, w.Sekcje))
        return std::nullopt;
    return w;
}

// Without an entry, the reading having failed, whatever nowe_ held under the key goes. An entry
// read again gets a new number and so moves behind the others in the next save.
const WpisNowy* PamiecSzukania::Wstaw(const std::string& klucz, std::optional<WpisNowy> wpis) {
    zmieniona_ = true;
    if (!wpis) {
        nowe_.erase(klucz);
        return nullptr;
    }
    wpis->Numer = ++numer_;
    WpisNowy& miejsce = nowe_[klucz];
    miejsce = std::move(*wpis);
    return &miejsce;
}

const WpisNowy* PamiecSzukania::Czytaj(const std::string& klucz, const QString& nazwa,
                                        const StanPliku& stan) {
    Odlozony o{klucz, nazwa, stan};
    if (odlozone_) {
        // Read later, with the others, on several threads.
        zmieniona_ = true;
        odlozone_->push_back(std::move(o));
        return nullptr;
    }
    return Wstaw(klucz, CzytajWpis(o));
}

// The threads take indexes from one atomic counter and each writes only the slot of its index, so
// the results need no lock. Only the calling thread reports progress, and only for a multiple of
// 64 that it took itself: after 500 scanned files, index 64 reports 564, but if another thread
// took 64 there is no report. Once stop is set, each thread finishes the file in hand.
bool PamiecSzukania::CzytajOdlozone(std::vector<Odlozony>& odlozone,
                                    const std::function<bool(int)>& postep, int plikow) {
    std::vector<std::optional<WpisNowy>> wpisy(odlozone.size());
    std::atomic<std::size_t> nastepny = 0;
    std::atomic<bool> stop = false;
    const auto pracuj = [&](bool wywolujacy) {
        for (std::size_t i; !stop && (i = nastepny++) < odlozone.size();) {
            wpisy[i] = CzytajWpis(odlozone[i]);
            if (wywolujacy && postep && i % 64 == 0 && !postep(plikow + static_cast<int>(i)))
                stop = true;
        }
    };
    // hardware_concurrency may return 0, hence the lower bound. Up to 64 files are read by the
    // caller alone.
    const unsigned watkow = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> watki;
    for (unsigned t = 1; t < watkow && odlozone.size() > 64; ++t)
        watki.emplace_back(pracuj, false);
    pracuj(true);
    for (std::thread& w : watki)
        w.join();
    if (stop)
        return false;
    // Stored by one thread after the joins, in queue order, so the numbers follow the scan and not
    // the order in which the threads finished.
    for (std::size_t i = 0; i < odlozone.size(); ++i)
        Wstaw(odlozone[i].Klucz, std::move(wpisy[i]));
    return true;
}

void PamiecSzukania::Usun(const QString& klucz) {
    const std::string k = Utf8(klucz);
    // The separator keeps neighbours apart: "zupy" takes "zupy/a.txt" with it but not
    // "zupy2/a.txt".
    const std::string folder = k + Utf8(QDir::separator());
    const auto usuwany = [&](std::string_view klucz) {
        return klucz == k || ZaczynaSie(klucz, folder);
    };
    for (std::size_t i = 0; i < plik_.Wpisow(); ++i)
        if (!zastapiony_[i] && usuwany(plik_.Klucz(i))) {
            zastapiony_[i] = 1;
            zmieniona_ = true;
        }
    std::erase_if(nowe_, [&](const auto& para) {
        const bool tak = usuwany(para.first);
        zmieniona_ = zmieniona_ || tak;
        return tak;
    });
}

// Clears the marks of the whole cache even when a subfolder is to be scanned; the prefix given to
// UsunNiewidziane keeps the other folders' entries.
void PamiecSzukania::ZacznijPrzeglad() {
    std::fill(widziany_.begin(), widziany_.end(), 0);
    for (auto& [klucz, w] : nowe_)
        w.Widziany = false;
}

// Valid only after a finished scan of the folder behind the prefix. An empty prefix covers the
// whole cache.
void PamiecSzukania::UsunNiewidziane(const QString& przedrostek) {
    const std::string p = Utf8(przedrostek);
    for (std::size_t i = 0; i < plik_.Wpisow(); ++i)
        if (!zastapiony_[i] && !widziany_[i] && ZaczynaSie(plik_.Klucz(i), p)) {
            zastapiony_[i] = 1;
            zmieniona_ = true;
        }
    std::erase_if(nowe_, [&](const auto& para) {
        const bool tak = !para.second.Widziany && ZaczynaSie(para.first, p);
        zmieniona_ = zmieniona_ || tak;
        return tak;
    });
}

void PamiecSzukania::OznaczZmienione(const QStringList& sciezki) {
    std::lock_guard blokada(mutexOznaczen_);
    // Cleaned, so a folder told with and without its closing slash is marked once.
    for (const QString& s : sciezki)
        oznaczone_.insert(QDir::cleanPath(s));
}

void PamiecSzukania::SprawdzOznaczone() {
    std::set<QString> sciezki;
    {
        std::lock_guard blokada(mutexOznaczen_);
        // Taken in one swap, so the lock is not held while the disk is read. Paths marked
        // meanwhile wait for the next call.
        sciezki.swap(oznaczone_);
    }
    const QString korzen = QDir::cleanPath(folder_);
    for (const QString& sciezka : sciezki) {
        // The cleaned root has lost its closing separator, so the startsWith test below would pass
        // over it.
        if (sciezka == korzen) {
            Przejrzyj(folder_, {});
            continue;
        }
        if (!sciezka.startsWith(folder_))
            continue;
        const QString klucz = QDir::toNativeSeparators(sciezka.mid(folder_.size()));
        const QFileInfo info(sciezka);
        StanPliku stan;
        if (info.isDir() && !info.isSymLink())
            Przejrzyj(sciezka, {});
        else if (klucz.endsWith(QStringLiteral(".txt")) && !info.isDir() &&
                 StanPlikuNaDysku(sciezka, stan))
            Sprawdz(klucz, stan);
        else {
            // A path that is gone does not tell whether it was a file or a folder; Usun covers
            // both.
            Usun(klucz);
            ZapamietajPominiete(sciezka, {});
        }
    }
}

bool PamiecSzukania::Przejrzyj(const QString& folder, const std::function<bool(int)>& postep) {
    QString przedrostek = folder.mid(folder_.size());
    if (!przedrostek.isEmpty() && !przedrostek.endsWith(QDir::separator()))
        przedrostek += QDir::separator();
    ZacznijPrzeglad();
    FiltrSprawdzajacy filtr(*this);
    OpcjeSkanu opcje;
    opcje.Filtr = &filtr;
    opcje.StanPlikow = true;
    if (postep)
        opcje.Postep = postep;
    DrzewoPrzepisow drzewo;
    std::vector<Odlozony> odlozone;
    // While this is set, Czytaj queues files instead of reading them. It points to a local list,
    // so it is reset as soon as the scan returns.
    odlozone_ = &odlozone;
    const WynikSkanu w = SkanujKatalog(drzewo, folder, DrzewoPrzepisow::Korzen, opcje, folder_);
    odlozone_ = nullptr;
    // An interrupted pass must not reach UsunNiewidziane: files it had not come to would look
    // deleted.
    if (w.Przerwany || !CzytajOdlozone(odlozone, postep, w.LiczbaPlikow))
        return false;
    UsunNiewidziane(przedrostek);
    ZapamietajPominiete(folder, w.Pominiete);
    return true;
}

// Replaces what was remembered at or below the folder with the new list; an empty list only
// forgets. Paths are compared cleaned, and the added slash spares a neighbour such as "zupy2" when
// "zupy" is scanned.
void PamiecSzukania::ZapamietajPominiete(const QString& folder, const QStringList& pominiete) {
    const QString f = QDir::cleanPath(folder);
    std::erase_if(pominiete_, [&](const QString& p) {
        const QString c = QDir::cleanPath(p);
        return c == f || c.startsWith(f + QLatin1Char('/'));
    });
    pominiete_.insert(pominiete.begin(), pominiete.end());
}
