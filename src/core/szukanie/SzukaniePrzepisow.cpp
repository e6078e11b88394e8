/*
 * Searches a recipe folder by listing it and reading its files at the same time. The scan's filter
 * accepts every recipe and queues the names folder by folder; worker threads take them from the
 * queue, and the calling thread joins in once the scan is over. Matching paths gather in one
 * shared set, against which the full tree is then pruned. Worker threads do not call the progress
 * callback, whose false answer cancels the search. An empty phrase needs no file contents, so it
 * returns the plain scan.
 */
#include "szukanie/SzukaniePrzepisow.h"

#include "OdczytPliku.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "szukanie/WarunekSzukania.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The recipe files of one folder, in the order the scan met them.
struct PlikiFolderu {
    QString Folder;
    QStringList Nazwy;
};

// The scan's filter that keeps every recipe for now and hands the files, a folder at a
// time, to the threads that examine them while the scan goes on.
class KolejkaBadania : public FiltrPrzepisow {
public:
    // Starts one thread fewer than watkow, as the caller is the last one; with watkow 1 the files
    // wait in the queue until Dokoncz.
    KolejkaBadania(const WarunekSzukania& warunek, std::size_t watkow) : warunek_(warunek) {
        for (std::size_t i = 1; i < watkow; ++i)
            watki_.emplace_back([this] { Badaj(false); });
    }
    // The threads use the members, so they are joined before those go away; destroying a
    // std::thread that is still joinable would end the program.
    ~KolejkaBadania() override {
        Przerwij();
        Zakoncz();
    }

    bool Pasuje(const QString& folder, const QString& nazwa) override {
        // A change of folder closes the batch. If a folder comes back later, its files simply form
        // another batch.
        if (biezacy_.Folder != folder) {
            Oddaj();
            biezacy_.Folder = folder;
        }
        biezacy_.Nazwy.append(nazwa);
        return true;
    }

    // The scan is over: the calling thread examines files too, until none is left.
    // False when cancelled.
    bool Dokoncz(const std::function<bool()>& dalej) {
        // No further folder comes to push out the last batch, so it is handed over before
        // koniecSkanu_ lets idle threads leave.
        Oddaj();
        {
            std::lock_guard blokada(mutex_);
            koniecSkanu_ = true;
        }
        zmiana_.notify_all();
        dalej_ = &dalej;
        Badaj(true);
        // Other threads may still be on their last batch; only after joining them is zachowane_
        // complete and readable without the lock.
        Zakoncz();
        return !przerwany_;
    }

    void Przerwij() {
        {
            // The flags change under the mutex so that a thread that has just tested the wait
            // condition cannot miss the wake-up.
            std::lock_guard blokada(mutex_);
            przerwany_ = true;
            koniecSkanu_ = true;
            kolejka_.clear();
        }
        zmiana_.notify_all();
    }

    int Zbadanych() const { return zbadanych_; }
    // Full paths of the kept files.
    const QSet<QString>& Zachowane() const { return zachowane_; }

private:
    void Oddaj() {
        if (biezacy_.Nazwy.isEmpty())
            return;
        {
            std::lock_guard blokada(mutex_);
            kolejka_.push_back(std::move(biezacy_));
        }
        biezacy_ = {};
        zmiana_.notify_one();
    }

    void Badaj(bool wywolujacy) {
        for (;;) {
            PlikiFolderu pliki;
            {
                std::unique_lock blokada(mutex_);
                // The end of the scan wakes the threads too, but batches still queued are taken
                // first: a thread leaves when the queue is empty or the search is cancelled.
                zmiana_.wait(blokada, [this] { return !kolejka_.empty() || koniecSkanu_; });
                if (przerwany_ || kolejka_.empty())
                    return;
                pliki = std::move(kolejka_.front());
                kolejka_.pop_front();
            }
            const FolderOtwarty folder(pliki.Folder);
            for (const QString& nazwa : pliki.Nazwy) {
                if (przerwany_)
                    return;
                // The file is examined outside the lock, which is held just for the insertion, so
                // threads do not wait for each other's reading.
                if (warunek_.Pasuje(folder, nazwa)) {
                    std::lock_guard blokada(mutex_);
                    zachowane_.insert(pliki.Folder + nazwa);
                }
                ++zbadanych_;
                if (wywolujacy && !(*dalej_)()) {
                    Przerwij();
                    return;
                }
            }
        }
    }

    void Zakoncz() {
        for (std::thread& t : watki_)
            if (t.joinable())
                t.join();
    }

    // Held by reference and used by several threads at once, so it must outlive this object.
    const WarunekSzukania& warunek_;
    PlikiFolderu biezacy_;
    std::mutex mutex_;
    std::condition_variable zmiana_;
    std::deque<PlikiFolderu> kolejka_;
    bool koniecSkanu_ = false;
    std::atomic<bool> przerwany_ = false;
    std::atomic<int> zbadanych_ = 0;
    QSet<QString> zachowane_;
    const std::function<bool()>* dalej_ = nullptr;
    std::vector<std::thread> watki_;
};

// Drops the recipes not kept and the categories left without one; counts what stays.
bool Przytnij(DrzewoPrzepisow& d, int rodzic, const QString& folder, const QSet<QString>& zachowane,
              WynikSzukania& wynik) {
    // A copy of the list, since Usun changes the tree during the loop.
    const std::vector<int> dzieci = d.Dzieci(rodzic);
    bool cos = false;
    for (int w : dzieci) {
        // The path must come out exactly as the queue stored it, so folder ends with a separator
        // and ".txt" is put back: "/r/", "Zupy" and "Barszcz" give "/r/Zupy/Barszcz.txt". A
        // category is pruned before it is judged, so one that ends up empty is removed and not
        // counted.
        const bool zostaje =
            d.Rodzaj(w) == WezelPrzepis
                ? zachowane.contains(folder + d.Tekst(w) + QStringLiteral(".txt"))
                : Przytnij(d, w, folder + d.Tekst(w) + QDir::separator(), zachowane, wynik);
        if (!zostaje) {
            d.Usun(w);
            continue;
        }
        ++(d.Rodzaj(w) == WezelPrzepis ? wynik.LiczbaPrzepisow : wynik.LiczbaKategorii);
        cos = true;
    }
    return cos;
}

} // namespace

WynikSzukania SzukajPrzepisow(const QString& folderPrzepisow, const ZapytanieSzukania& zapytanie,
                              const OpcjeSzukania& opcje) {
    WynikSzukania wynik;
    const WarunekSzukania warunek(zapytanie);
    // hardware_concurrency may return 0 when the number is unknown; one thread is assumed then.
    const unsigned rdzenie = std::max(1u, std::thread::hardware_concurrency());
    const auto watkow = static_cast<std::size_t>(
        std::clamp(opcje.Watki > 0 ? opcje.Watki : static_cast<int>(rdzenie), 1, 64));

    if (warunek.Pusty()) {
        OpcjeSkanu skan;
        if (opcje.Postep)
            skan.Postep = opcje.Postep;
        const WynikSkanu w = WczytajDrzewo(wynik.Drzewo, folderPrzepisow, skan);
        if (w.Przerwany)
            return {{}, 0, 0, true, {}};
        wynik.LiczbaPrzepisow = w.LiczbaPrzepisow;
        wynik.LiczbaKategorii = w.LiczbaKategorii;
        wynik.Pominiete = w.Pominiete;
        return wynik;
    }

    // The scan lists the folders and hands the files over; threads examine them meanwhile.
    KolejkaBadania kolejka(warunek, watkow);
    std::function<bool()> dalej = [&] {
        return !opcje.Postep || opcje.Postep(kolejka.Zbadanych());
    };
    OpcjeSkanu skan;
    skan.Filtr = &kolejka;
    // The scan's own count is ignored, as progress tells the files examined, not those listed.
    skan.Postep = [&](int) { return dalej(); };
    DrzewoPrzepisow pelne;
    const WynikSkanu spis = WczytajDrzewo(pelne, folderPrzepisow, skan);
    if (spis.Przerwany) {
        kolejka.Przerwij();
        return {{}, 0, 0, true, {}};
    }
    // The extra call to dalej reports the final count, as other threads may have finished files
    // after the caller's last report; it can still cancel.
    if (!kolejka.Dokoncz(dalej) || !dalej())
        return {{}, 0, 0, true, {}};

    const QChar s = QDir::separator();
    const QString folder = folderPrzepisow.endsWith(s) ? folderPrzepisow : folderPrzepisow + s;
    Przytnij(pelne, DrzewoPrzepisow::Korzen, folder, kolejka.Zachowane(), wynik);
    wynik.Drzewo = std::move(pelne);
    wynik.Pominiete = spis.Pominiete;
    return wynik;
}
