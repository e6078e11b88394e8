#include "html/ZdjeciaDokumentu.h"

#include "ListaKatalogu.h"
#include "zdjecia/Obrazki.h"

#include <algorithm>

namespace {

const QString Znacznik = QString::fromUtf16(ZnacznikNumeruZdjecia);
const QString Jpg = QStringLiteral(".jpg");

} // namespace

QString ZdjeciaDokumentu::PlikId(int numer) const {
    for (const Zdjecie& z : Lista)
        if (z.Id == numer)
            return z.Plik;
    return {};
}

QString ZdjeciaDokumentu::PlikGlowny(int glownyId) const {
    if (Lista.empty() || glownyId == -1)
        return {};
    if (glownyId >= 0)
        for (const Zdjecie& z : Lista)
            if (z.Id == glownyId)
                return z.Plik;
    return Lista.front().Plik;
}

ZdjeciaDokumentu KatalogZdjec::Zdjecia(const QString& folder, const QString& nazwa) {
    if (!wczytany_ || folder != folder_)
        Wczytaj(folder);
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
    wczytany_ = true;
    // Numbered photos are told apart from the photo named like the recipe, which sorts
    // first among the photos numbered 0.
    struct Wpis {
        int Id;
        bool Numerowany;
        QString Nazwa;
    };
    QHash<QString, std::vector<Wpis>> znalezione;
    ListujKatalog(folder, [&](const WpisKatalogu& w) {
        if (!w.PlikZwykly || !w.Nazwa.endsWith(Jpg))
            return true;
        const QString bezRozszerzenia = w.Nazwa.left(w.Nazwa.size() - Jpg.size());
        const qsizetype z = bezRozszerzenia.indexOf(Znacznik);
        if (z < 0) {
            znalezione[bezRozszerzenia].push_back({0, false, w.Nazwa});
        } else {
            const int id = IdZNazwy(w.Nazwa);
            if (id >= 0)
                znalezione[bezRozszerzenia.left(z)].push_back({id, true, w.Nazwa});
        }
        return true;
    });
    for (auto it = znalezione.begin(); it != znalezione.end(); ++it) {
        std::vector<Wpis>& wpisy = it.value();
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
