/*
 * Resolves a recipe's photo numbers to file paths from a per-folder index. The first request for a
 * folder lists it once and groups its files by recipe; later requests for the same folder are
 * answered from that index. Files added meanwhile stay unseen until another folder is asked for or
 * the index is cleared.
 */
#include "html/ZdjeciaDokumentu.h"

#include "ListaKatalogu.h"
#include "zdjecia/NazwyZdjec.h"

#include <algorithm>

QString ZdjeciaDokumentu::PlikId(int numer) const {
    for (const Zdjecie& z : Lista)
        if (z.Id == numer)
            return z.Plik;
    return {};
}

QString ZdjeciaDokumentu::PlikGlowny(int glownyId) const {
    if (Lista.empty() || glownyId == -1)
        return {};
    // With photos 0 and 2, an id of 2 gives photo 2, while 7 or -5 falls through to photo 0.
    if (glownyId >= 0)
        for (const Zdjecie& z : Lista)
            if (z.Id == glownyId)
                return z.Plik;
    return Lista.front().Plik;
}

ZdjeciaDokumentu KatalogZdjec::Zdjecia(const QString& folder, const QString& nazwa) {
    if (!wczytany_ || folder != folder_)
        Wczytaj(folder);
    // A recipe without photos gets an empty list, and no entry is added for it.
    return przepisy_.value(nazwa);
}

void KatalogZdjec::Wyczysc() {
    wczytany_ = false;
    folder_.clear();
    przepisy_.clear();
}

void KatalogZdjec::Wczytaj(const QString& folder) {
    Wyczysc();
    folder_ = folder;
    // Set even if nothing is found, so a folder without photos is not listed again for each
    // recipe.
    wczytany_ = true;
    // Numbered photos are told apart from the photo named like the recipe, which sorts
    // first among the photos numbered 0.
    struct Wpis {
        int Id;
        bool Numerowany;
        QString Nazwa;
    };
    QHash<QString, std::vector<Wpis>> znalezione;
    // The photo list's own rule decides which recipe a file belongs to.
    ListujKatalog(folder, [&](const WpisKatalogu& w) {
        if (!w.PlikZwykly)
            return true;
        // One file may count for several recipes; negative numbers are skipped.
        for (const WlascicielZdjecia& z : WlascicieleZdjecia(w.Nazwa))
            if (z.Numer >= 0)
                znalezione[z.Przepis].push_back({z.Numer, z.Numerowany, w.Nazwa});
        return true;
    });
    for (auto it = znalezione.begin(); it != znalezione.end(); ++it) {
        std::vector<Wpis>& wpisy = it.value();
        // The name breaks ties, so which duplicate number PlikId finds first does not depend on
        // listing order.
        std::sort(wpisy.begin(), wpisy.end(), [](const Wpis& a, const Wpis& b) {
            if (a.Id != b.Id)
                return a.Id < b.Id;
            if (a.Numerowany != b.Numerowany)
                return !a.Numerowany;
            return a.Nazwa < b.Nazwa;
        });
        ZdjeciaDokumentu& zdjecia = przepisy_[it.key()];
        zdjecia.Lista.reserve(wpisy.size());
        for (const Wpis& w : wpisy)
            zdjecia.Lista.push_back({w.Id, folder + w.Nazwa});
    }
}
