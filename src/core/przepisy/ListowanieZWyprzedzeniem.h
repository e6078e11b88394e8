#pragma once

#include "ListaKatalogu.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

// Lists the folders of a tree on worker threads while a scan walks it: a check of 100,000
// recipe files spends most of its time in the system's look at each file, which the other
// cores can take while the scan thread matches what is already listed. The workers go down
// in the order a scan goes (each folder's subfolders next, in listing order), entering real
// folders only; a folder they do not reach (one behind a link) is listed when asked for.
class ListowanieZWyprzedzeniem {
public:
    // korzen as the scan is given it; stanPlikow as for ListujKatalog.
    ListowanieZWyprzedzeniem(const QString& korzen, bool stanPlikow, int watkow);
    ~ListowanieZWyprzedzeniem();
    ListowanieZWyprzedzeniem(const ListowanieZWyprzedzeniem&) = delete;
    ListowanieZWyprzedzeniem& operator=(const ListowanieZWyprzedzeniem&) = delete;

    // What ListujKatalog(folder, wpis, stanPlikow) gives: the workers' listing when they
    // made or are making one of this folder (each is handed out once), else a listing now.
    bool Listuj(const QString& folder, const std::function<bool(const WpisKatalogu&)>& wpis);

    // The number of computer threads worth using for a scan.
    static int Watkow();

private:
    struct Lista {
        bool Ok = false;
        std::vector<WpisKatalogu> Wpisy;
    };
    void Pracuj();
    // Lists the folder taken from the queue and hands out its listing (locked on entry and
    // on return, open while listing).
    void Wylistuj(std::unique_lock<std::mutex>& blokada, QString folder);

    const bool stanPlikow_;
    std::mutex mutex_;
    // Workers wait for folders to list; the scan waits for a listing. Each side is woken
    // only when someone waits there: a wake costs a system call.
    std::condition_variable praca_;
    std::condition_variable gotowa_;
    int bezczynnych_ = 0;
    bool skanCzeka_ = false;
    // Folders to list, the next one first; folders listed or being listed are "zapowiedziane"
    // until they are handed out.
    std::deque<QString> kolejka_;
    QSet<QString> zapowiedziane_;
    QHash<QString, Lista> gotowe_;
    std::set<std::pair<quint64, quint64>> odwiedzone_;
    bool stop_ = false;
    std::vector<std::thread> watki_;
};
