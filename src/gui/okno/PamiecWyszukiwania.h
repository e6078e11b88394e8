#pragma once

#include "szukanie/SzukaniePrzepisow.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class PamiecSzukania;
class SlowaKsiazki;
class QTimer;

// The window's search cache: built on a thread of low priority after start-up, with its
// progress for the status line once that takes longer than two seconds. Until it is ready
// searches read the files; then they are answered from it, each confirming what it relies
// on: by checking every recipe file's state, or, once a watcher marks every change
// (UzywajOznaczen), by checking only the marked paths.
class PamiecWyszukiwania : public QObject {
    Q_OBJECT
public:
    explicit PamiecWyszukiwania(QObject* rodzic = nullptr);
    ~PamiecWyszukiwania() override;

    // Starts building the cache of the recipe folder, kept in plik.
    void Uruchom(const QString& folderPrzepisow, const QString& plik);
    bool Gotowa() const { return gotowa_; }
    // Ends the build at once (the window is closing); what was built is not kept.
    void Zatrzymaj();
    // Another cookbook was opened: what the cache read of the old one is kept in its file,
    // and the cache of the new one is built as at start-up.
    void Przelacz(const QString& folderPrzepisow, const QString& plik);

    // Files or folders (absolute paths) changed on disk: a watcher's reports, the program's
    // own saves. Safe from any thread.
    void OznaczZmienione(const QStringList& sciezki);
    // The program wrote this recipe file: its entry is renewed at once.
    void Zapisano(const QString& sciezka);
    // True while every change on disk is marked (a watcher sees every folder): a search then
    // lists no folder. Trusted again after a time without, the first search checks every
    // file, as what changed meanwhile may not be marked.
    void UzywajOznaczen(bool tak);
    bool OznaczeniaZaufane() const { return oznaczenia_; }
    // How many searches were answered from the cache checking every file's state, and how
    // many checking only the marked paths.
    int SprawdzajacychWszystko() const { return sprawdzajacych_; }
    int ZOznaczen() const { return zOznaczen_; }

    // The cookbook's words counted from the cache when it was built; nothing before.
    std::shared_ptr<const SlowaKsiazki> Slowa() const;

    // The search as Wyszukiwanie calls it, from any thread.
    WynikSzukania Szukaj(const QString& folderPrzepisow, const ZapytanieSzukania& zapytanie,
                         const OpcjeSzukania& opcje);

Q_SIGNALS:
    // The status line's text while the cache is built (only after two seconds).
    void Postep(const QString& tekst);
    // The cache is ready (or could not be built: searches go on reading the files).
    void Zbudowana();

private:
    void Buduj();
    void PokazPostep();

    std::unique_ptr<PamiecSzukania> pamiec_;
    std::shared_ptr<const SlowaKsiazki> slowa_; // written before gotowa_, read after
    std::mutex mutex_;
    std::thread watek_;
    QTimer* zegar_ = nullptr;
    qint64 start_ = 0;
    std::atomic<bool> gotowa_ = false;
    std::atomic<bool> oznaczenia_ = false;
    std::atomic<bool> sprawdzWszystko_ = false;
    std::atomic<bool> uruchomiona_ = false;
    std::atomic<int> sprawdzajacych_ = 0;
    std::atomic<int> zOznaczen_ = 0;
    std::atomic<bool> przerwij_ = false;
    std::atomic<int> przejrzanych_ = 0;
    // Marks that came before the cache was made.
    std::mutex mutexOznaczen_;
    QStringList wczesneOznaczenia_;
};
