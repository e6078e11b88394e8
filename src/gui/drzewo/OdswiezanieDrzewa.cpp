/*
 * Merges what a fresh scan of the disk finds into the tree already shown, instead of reloading it.
 * A watcher signal, a saved copy or a failed node check leads to Odswiez, which scans the topmost
 * reported folders into temporary trees and lets Porownaj remove, add and descend through the
 * model. Node numbers of the scan and of the model are unrelated, so nodes are paired by content.
 * The recipe folder's path has to end with a separator, because paths are built by plain
 * concatenation.
 */
#include "drzewo/OdswiezanieDrzewa.h"

#include "drzewo/KomendyDrzewa.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "obserwacja/ObserwatorKsiazki.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SesjaPrzepisu.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "teksty/Komunikaty.h"
#include "ustawienia/FolderyDanych.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <tuple>
#include <set>

namespace {

QString ZSeparatorem(const QString& folder) {
    return folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

} // namespace

OdswiezanieDrzewa::OdswiezanieDrzewa(KontrolerDrzewa& drzewo, ObserwatorKsiazki& obserwator,
                                     QObject* rodzic)
    : QObject(rodzic), drzewo_(drzewo), obserwator_(obserwator) {
    setObjectName(QStringLiteral("OdswiezanieDrzewa"));
    connect(&obserwator_, &ObserwatorKsiazki::ZmienioneFoldery, this, &OdswiezanieDrzewa::Odswiez);
    connect(&drzewo_, &KontrolerDrzewa::ZmienionoStan, this, &OdswiezanieDrzewa::ObserwujFoldery);
    drzewo_.Komendy().SprawdzWezel = [this](int wezel) { return SprawdzWezel(wezel); };
    // A copy saved by the editor shows at once, selected.
    connect(&drzewo_.Sesja(), &SesjaPrzepisu::ZapisanoKopie, this, [this](const QString& klucz) {
        // The refresh has to come first, since it is what puts the new file's node into the model
        // for ZnajdzSciezke to find. During a search Odswiez does nothing, so the lookup may miss
        // and the selection then stays.
        const QString plik = SciezkaPlikuPrzepisu(klucz, drzewo_.FolderPrzepisow());
        Odswiez({QFileInfo(plik).absolutePath()});
        const int wezel = drzewo_.Model().Drzewo().ZnajdzSciezke(klucz, WezelPrzepis);
        if (wezel >= 0 && drzewo_.Wybrany() != wezel)
            drzewo_.Wybierz(wezel);
    });
}

// Walks the categories with a stack of its own, each entry pairing a node with its finished path:
// "/k/" and the text "Zupy" give "/k/Zupy/", to which the next level is appended. A marked
// category is left out with everything below it.
QStringList OdswiezanieDrzewa::Foldery() const {
    QStringList wynik{drzewo_.FolderPrzepisow()};
    const DrzewoPrzepisow& d = drzewo_.Model().Drzewo();
    std::vector<std::pair<int, QString>> doObejscia{{DrzewoPrzepisow::Korzen, drzewo_.FolderPrzepisow()}};
    while (!doObejscia.empty()) {
        const auto [wezel, folder] = doObejscia.back();
        doObejscia.pop_back();
        for (int dziecko : d.Dzieci(wezel)) {
            if (d.Rodzaj(dziecko) != WezelKategoria || d.Znaki(dziecko))
                continue;
            const QString f = ZSeparatorem(folder + d.Tekst(dziecko));
            wynik.append(f);
            doObejscia.emplace_back(dziecko, f);
        }
    }
    return wynik;
}

void OdswiezanieDrzewa::ObserwujFoldery() {
    // A search result shows part of the cookbook; the whole one is watched again after it.
    if (!drzewo_.Fraza().isEmpty())
        return;
    obserwator_.UstawFoldery(Foldery());
}

// Protects the recipe open in the session while it has unsaved edits, and the categories above it.
// The added separator keeps "Zupy" from claiming a recipe in "Zupy2".
bool OdswiezanieDrzewa::Chroniony(int wezel) const {
    const SesjaPrzepisu& sesja = drzewo_.Sesja();
    if (!sesja.ZmianyDoZapisu())
        return false;
    const DrzewoPrzepisow& d = drzewo_.Model().Drzewo();
    const QString sciezka = d.SciezkaWezla(wezel, QDir::separator());
    return sesja.SciezkaPrzepisu() == sciezka ||
           (d.Rodzaj(wezel) == WezelKategoria &&
            sesja.SciezkaPrzepisu().startsWith(sciezka + QDir::separator()));
}

// Looks forward from wezel, then backward, and falls back to the parent. With siblings 4, 7, 9 and
// both 7 and 9 going, the successor of 7 is 4. wezel itself has to be in usuwane, or it would be
// returned as its own successor.
int OdswiezanieDrzewa::Nastepca(int wezel, const std::vector<int>& usuwane) const {
    const DrzewoPrzepisow& d = drzewo_.Model().Drzewo();
    const int rodzic = d.Rodzic(wezel);
    const std::vector<int>& rodzenstwo = d.Dzieci(rodzic);
    const auto zostaje = [&](int w) {
        return std::find(usuwane.begin(), usuwane.end(), w) == usuwane.end();
    };
    const auto it = std::find(rodzenstwo.begin(), rodzenstwo.end(), wezel);
    for (auto n = it; n != rodzenstwo.end(); ++n)
        if (zostaje(*n))
            return *n;
    for (auto p = it; p != rodzenstwo.begin();)
        if (zostaje(*--p))
            return *p;
    return rodzic;
}

int OdswiezanieDrzewa::DodajGalaz(int rodzic, const DrzewoPrzepisow& skan, int wzor) {
    ModelDrzewa& model = drzewo_.Model();
    const int nowy = model.Dodaj(rodzic, skan.Tekst(wzor), skan.Rodzaj(wzor));
    if (skan.Znaki(wzor))
        model.UstawZnaki(nowy, skan.Znaki(wzor));
    for (int dziecko : skan.Dzieci(wzor))
        DodajGalaz(nowy, skan, dziecko);
    return nowy;
}

// Works on one level: pairs the children, removes those without a partner, then adds the missing
// ones and recurses into paired categories. Given an empty skan it can only remove, which is how a
// vanished category is cleared around the edited recipe.
void OdswiezanieDrzewa::Porownaj(int wezel, const DrzewoPrzepisow& skan, int wzor) {
    ModelDrzewa& model = drzewo_.Model();
    // Nodes are matched by text, kind and marks; a node that changed its mark (a link that
    // now leads out) is a different node.
    auto Klucz = [](const DrzewoPrzepisow& d, int w) {
        return std::make_tuple(d.Tekst(w), d.Rodzaj(w), d.Znaki(w));
    };
    std::map<std::tuple<QString, int, int>, int> naDysku;
    for (int w : skan.Dzieci(wzor))
        naDysku.emplace(Klucz(skan, w), w);

    const std::vector<int> obecne = model.Drzewo().Dzieci(wezel);
    std::set<std::tuple<QString, int, int>> zostaja;
    std::vector<int> doUsuniecia;
    std::vector<int> chronione;
    for (int w : obecne) {
        const auto k = Klucz(model.Drzewo(), w);
        // The first node with a key pairs with the disk entry; a second one with the same key
        // fails the insert and is removed as surplus unless it is protected.
        if (naDysku.count(k) && zostaja.insert(k).second)
            continue;
        if (!Chroniony(w))
            doUsuniecia.push_back(w);
        else if (model.Drzewo().Rodzaj(w) == WezelKategoria)
            chronione.push_back(w);
    }
    // A folder gone with the edited recipe in it: only the way down to that recipe stays.
    for (int w : chronione)
        Porownaj(w, DrzewoPrzepisow(), DrzewoPrzepisow::Korzen);
    for (int w : doUsuniecia) {
        // Read again on each round, because Wybierz in an earlier one may have changed it.
        const int wybrany = drzewo_.Wybrany();
        // The selection moves to a neighbour before its node goes, so that the editor
        // shows that one rather than nothing.
        if (wybrany >= 0 && model.Drzewo().JestWewnatrz(wybrany, w))
            drzewo_.Wybierz(Nastepca(w, doUsuniecia));
        drzewo_.UstawOdswiezanie(true);
        model.Usun(w);
        drzewo_.UstawOdswiezanie(false);
    }
    bool dodane = false;
    for (const auto& para : naDysku) {
        // Named copies: a lambda may not capture a structured binding on every compiler.
        const auto& k = para.first;
        const int w = para.second;
        const int istniejacy = [&] {
            for (int m : model.Drzewo().Dzieci(wezel))
                if (Klucz(model.Drzewo(), m) == k)
                    return m;
            return -1;
        }();
        // An equal key means there is nothing to update in the node itself, so only unmarked
        // categories are followed further. A new category needs no descent, as DodajGalaz brings
        // its whole branch.
        if (istniejacy < 0) {
            DodajGalaz(wezel, skan, w);
            dodane = true;
        } else if (std::get<1>(k) == WezelKategoria && !std::get<2>(k)) {
            Porownaj(istniejacy, skan, w);
        }
    }
    if (dodane)
        model.SortujDzieci(wezel);
}

void OdswiezanieDrzewa::Odswiez(const QStringList& foldery) {
    if (!drzewo_.Fraza().isEmpty())
        return;
    // Only the topmost of nested folders: the scan below it covers the rest.
    QStringList lista;
    for (const QString& f : foldery)
        lista.append(ZSeparatorem(QDir::cleanPath(f)));
    // Sorting puts a folder directly before everything that starts with its path, so comparing
    // with the last kept entry is enough. With "/" as the separator, "/k/Zupy/" swallows
    // "/k/Zupy/Zimne/" and a duplicate of itself, but not "/k/Zupy2/".
    std::sort(lista.begin(), lista.end());
    QStringList najwyzsze;
    for (const QString& f : lista)
        if (najwyzsze.isEmpty() || !f.startsWith(najwyzsze.back()))
            najwyzsze.append(f);
    const QString korzen = ZSeparatorem(QDir::cleanPath(drzewo_.FolderPrzepisow()));
    const DrzewoPrzepisow& d = drzewo_.Model().Drzewo();
    for (const QString& f : najwyzsze) {
        if (!f.startsWith(korzen))
            continue;
        // A folder gone is handled by its parent's refresh.
        if (!QFileInfo(f).isDir())
            continue;
        // Cuts off the root and the closing separator: with the root "/k/", "/k/Zupy/Zimne/"
        // becomes "Zupy/Zimne". The root itself leaves an empty string, from which nothing may be
        // chopped.
        const QString wzgledna = f.mid(korzen.size()).chopped(f.size() > korzen.size() ? 1 : 0);
        const int wezel = wzgledna.isEmpty() ? DrzewoPrzepisow::Korzen
                                             : d.ZnajdzSciezke(wzgledna, WezelKategoria);
        if (!wzgledna.isEmpty() && wezel < 0)
            continue;
        DrzewoPrzepisow skan;
        SkanujKatalog(skan, f, DrzewoPrzepisow::Korzen, {}, drzewo_.FolderPrzepisow());
        Porownaj(wezel, skan, DrzewoPrzepisow::Korzen);
    }
    // Once for all folders, after the last comparison, as categories may have come or gone.
    ObserwujFoldery();
}

bool OdswiezanieDrzewa::SprawdzWezel(int wezel) {
    if (wezel < 0)
        return true;
    const DrzewoPrzepisow& d = drzewo_.Model().Drzewo();
    if (d.Znaki(wezel) & (ZnakNazwaNieznana | ZnakDowiazanieNaZewnatrz))
        return true;
    const QString sciezka = drzewo_.FolderPrzepisow() + d.SciezkaWezla(wezel, QDir::separator());
    const bool przepis = d.Rodzaj(wezel) == WezelPrzepis;
    // A recipe's node text has no extension, so "Zupa" is looked for as the file "Zupa.txt".
    const QFileInfo info(przepis ? sciezka + QStringLiteral(".txt") : sciezka);
    if (przepis ? info.isFile() : info.isDir())
        return true;
    // A recipe with unsaved edits is saved by its own rules, never refused here.
    if (Chroniony(wezel))
        return true;
    const QString nazwa = d.Tekst(wezel);
    Komunikat(rkBlad,
              przepis ? QString::fromUtf16(u"Przepis „%1” nie istnieje już na dysku").arg(nazwa)
                      : QString::fromUtf16(u"Kategoria „%1” nie istnieje już na dysku").arg(nazwa),
              QStringLiteral("Błąd!"));
    const int rodzic = d.Rodzic(wezel);
    // The parent is refreshed, not the node: Odswiez skips a folder that no longer exists, so a
    // vanished category could not remove itself.
    Odswiez({rodzic < 0 ? drzewo_.FolderPrzepisow()
                        : drzewo_.FolderPrzepisow() + d.SciezkaWezla(rodzic, QDir::separator())});
    return false;
}
