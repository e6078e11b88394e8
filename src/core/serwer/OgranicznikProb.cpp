#include "serwer/OgranicznikProb.h"

bool OgranicznikProb::Zablokowany(const QString& adres, qint64 teraz) {
    const auto it = adresy_.constFind(adres);
    return it != adresy_.constEnd() && it->BlokadaDo > teraz;
}

void OgranicznikProb::Blad(const QString& adres, qint64 teraz) {
    if (!adresy_.contains(adres) && adresy_.size() >= NajwiecejAdresow) {
        // Forget the addresses that are no longer turned away; if all are, the table is
        // what a flood made, and starts again.
        for (auto it = adresy_.begin(); it != adresy_.end();)
            it = it->BlokadaDo <= teraz ? adresy_.erase(it) : std::next(it);
        if (adresy_.size() >= NajwiecejAdresow)
            adresy_.clear();
    }
    Stan& s = adresy_[adres];
    while (!s.Bledy.empty() && s.Bledy.front() <= teraz - OknoMs)
        s.Bledy.pop_front();
    s.Bledy.push_back(teraz);
    if (static_cast<int>(s.Bledy.size()) >= Limit) {
        s.BlokadaDo = teraz + OknoMs;
        s.Bledy.clear();
    }
}
