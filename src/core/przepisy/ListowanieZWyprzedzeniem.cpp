/*
 * Worker threads take folders from the front of a shared queue, list them without holding the
 * lock, queue their subfolders and keep each listing until the scan thread collects it through
 * Listuj. The scan thread lists queued folders too, and sleeps only when the queue is empty and
 * another thread is still listing the folder it wants. One mutex guards the queue, the sets, the
 * finished listings and the waiting flags.
 */
#include "przepisy/ListowanieZWyprzedzeniem.h"

#include <QDir>

#include <algorithm>

namespace {

QString ZSeparatorem(const QString& folder) {
    return folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

} // namespace

ListowanieZWyprzedzeniem::ListowanieZWyprzedzeniem(const QString& korzen, bool stanPlikow,
                                                   int watkow)
    : stanPlikow_(stanPlikow) {
    const QString k = ZSeparatorem(korzen);
    quint64 urz = 0, wezel = 0;
    // With no identity for the root nothing is queued and no worker starts, so Listuj lists every
    // folder directly.
    if (!TozsamoscKatalogu(k, urz, wezel))
        return;
    odwiedzone_.insert({urz, wezel});
    kolejka_.push_back(k);
    zapowiedziane_.insert(k);
    for (int i = 0; i < watkow; ++i)
        watki_.emplace_back([this] { Pracuj(); });
}

ListowanieZWyprzedzeniem::~ListowanieZWyprzedzeniem() {
    {
        // Set under the lock, so that a worker about to sleep cannot miss it; one in the middle of
        // a listing finishes that first.
        std::lock_guard blokada(mutex_);
        stop_ = true;
    }
    praca_.notify_all();
    for (std::thread& w : watki_)
        w.join();
}

int ListowanieZWyprzedzeniem::Watkow() {
    // hardware_concurrency may give 0 when the count is unknown, which becomes 1; 16 becomes 4.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

void ListowanieZWyprzedzeniem::Wylistuj(std::unique_lock<std::mutex>& blokada, QString folder) {
    blokada.unlock();
    Lista lista;
    lista.Wpisy.reserve(32);
    std::vector<std::pair<QString, std::pair<quint64, quint64>>> podfoldery;
    lista.Ok = ListujKatalog(folder, [&](const WpisKatalogu& w) {
        lista.Wpisy.push_back(w);
        // The path built here is the key Listuj looks up; a folder asked for under another
        // spelling is listed directly.
        if (w.Folder && !w.Dowiazanie)
            podfoldery.push_back({folder + w.Nazwa + QDir::separator(), {w.Urzadzenie, w.Wezel}});
        return true;
    }, stanPlikow_);
    blokada.lock();
    // The subfolders come next, the first one first, as the scan goes down. A folder
    // reached twice (a bind mount of one above) is left to the scan, which stops it.
    for (auto it = podfoldery.rbegin(); it != podfoldery.rend(); ++it)
        if (odwiedzone_.insert(it->second).second && !zapowiedziane_.contains(it->first)) {
            // Going backwards keeps listing order at the front: a, b found with x queued gives a,
            // b, x.
            kolejka_.push_front(it->first);
            zapowiedziane_.insert(it->first);
        }
    gotowe_.insert(folder, std::move(lista));
    if (skanCzeka_)
        gotowa_.notify_one();
    if (bezczynnych_ > 0 && !kolejka_.empty())
        praca_.notify_all();
}

void ListowanieZWyprzedzeniem::Pracuj() {
    std::unique_lock blokada(mutex_);
    for (;;) {
        ++bezczynnych_;
        praca_.wait(blokada, [this] { return stop_ || !kolejka_.empty(); });
        --bezczynnych_;
        if (stop_)
            return;
        QString folder = kolejka_.front();
        kolejka_.pop_front();
        Wylistuj(blokada, std::move(folder));
    }
}

bool ListowanieZWyprzedzeniem::Listuj(const QString& folder,
                                     const std::function<bool(const WpisKatalogu&)>& wpis) {
    Lista lista;
    {
        std::unique_lock blokada(mutex_);
        if (!zapowiedziane_.contains(folder)) {
            blokada.unlock();
            return ListujKatalog(folder, wpis, stanPlikow_);
        }
        while (!gotowe_.contains(folder)) {
            // Rather than sleep, this thread lists too: the folder asked for when it still
            // waits in the queue, else the next one.
            if (!kolejka_.empty()) {
                auto it = std::find(kolejka_.begin(), kolejka_.end(), folder);
                if (it == kolejka_.end())
                    it = kolejka_.begin();
                QString nastepny = std::move(*it);
                kolejka_.erase(it);
                Wylistuj(blokada, std::move(nastepny));
                continue;
            }
            skanCzeka_ = true;
            // The wake may be for another folder's listing, so the loop looks again.
            gotowa_.wait(blokada);
            skanCzeka_ = false;
        }
        lista = gotowe_.take(folder);
        zapowiedziane_.remove(folder);
    }
    // The callback runs without the lock, so workers go on meanwhile.
    for (const WpisKatalogu& w : lista.Wpisy)
        if (!wpis(w))
            break;
    return lista.Ok;
}
