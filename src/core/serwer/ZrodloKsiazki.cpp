/*
 * Serves the cookbook's tree, search and node lookups from one scanned copy that is refreshed
 * lazily. Watcher signals only set nieaktualne_; the next Drzewo() call scans and hands back
 * drzewo_. Wezel goes through Drzewo(), so a lookup may rescan first, while FolderWezla reads
 * drzewo_ as it stands. Each scan also resets the list of watched folders.
 */
#include "serwer/ZrodloKsiazki.h"

#include "obserwacja/ObserwatorKsiazki.h"
#include "pamiec/PamiecSzukania.h"
#include "pamiec/SzukanieZPamiecia.h"
#include "przepisy/SkanowanieDrzewa.h"

#include <QDir>
#include <QFileInfo>

ZrodloKsiazki::ZrodloKsiazki(const Ksiazka& ksiazka, QObject* rodzic)
    : QObject(rodzic), ksiazka_(ksiazka), obserwator_(new ObserwatorKsiazki(this)),
      pamiec_(std::make_unique<PamiecSzukania>(ksiazka.przepisy,
                                               PamiecSzukania::PlikDlaFolderu(ksiazka.dane))) {
    obserwator_->UstawZwloke(0);
    // All three signals share this handler, which only sets the flag, so a burst of changes costs
    // one scan at the next request.
    const auto zmiana = [this] { nieaktualne_ = true; };
    connect(obserwator_, &ObserwatorKsiazki::Poruszenie, this, zmiana);
    connect(obserwator_, &ObserwatorKsiazki::ZmienioneFoldery, this, zmiana);
    connect(obserwator_, &ObserwatorKsiazki::ZmienionePliki, this, zmiana);
}

// Defaulted here because the header only declares PamiecSzukania, and unique_ptr needs the full
// type to delete it.
ZrodloKsiazki::~ZrodloKsiazki() = default;

void ZrodloKsiazki::Skanuj() {
    WczytajDrzewo(drzewo_, ksiazka_.przepisy);
    // The closing slash keeps a sibling such as "przepisy2" from passing as a path inside
    // "przepisy".
    const QString korzen = QFileInfo(ksiazka_.przepisy).canonicalFilePath() + QLatin1Char('/');
    QStringList foldery{ksiazka_.przepisy};
    for (int w = 0; w < drzewo_.Pojemnosc(); ++w) {
        const WezelDrzewa& wezel = drzewo_.Wezel(w);
        if (!wezel.Usuniety && wezel.Rodzaj == WezelPrzepis) {
            // The tree shows a recipe file that links out of the cookbook; phones never
            // see it.
            const QFileInfo plik(FolderWezla(w) + wezel.Tekst + QStringLiteral(".txt"));
            // A dangling link has an empty canonical path, so it gets the mark too.
            if (plik.isSymLink() && !plik.canonicalFilePath().startsWith(korzen))
                drzewo_.UstawZnaki(w, wezel.Znaki | ZnakDowiazanieNaZewnatrz);
            continue;
        }
        // Categories with any mark are left out of the watched folders.
        if (!wezel.Usuniety && wezel.Rodzaj == WezelKategoria && wezel.Znaki == 0)
            foldery.append(ksiazka_.przepisy + drzewo_.SciezkaWezla(w, QDir::separator()) +
                           QDir::separator());
    }
    obserwator_->UstawFoldery(foldery);
    // Without a watch on every folder a change could go unseen: scan on every request then.
    nieaktualne_ = !obserwator_->ObserwujeWszystko();
}

const DrzewoPrzepisow& ZrodloKsiazki::Drzewo() {
    if (nieaktualne_)
        Skanuj();
    return drzewo_;
}

WynikSzukania ZrodloKsiazki::Szukaj(const QString& fraza) {
    ZapytanieSzukania z;
    z.Fraza = fraza;
    return SzukajSprawdzajac(*pamiec_, z);
}

int ZrodloKsiazki::Wezel(const QStringList& czesci, int rodzaj) {
    const DrzewoPrzepisow& d = Drzewo();
    int wezel = DrzewoPrzepisow::Korzen;
    for (qsizetype i = 0; i < czesci.size(); ++i) {
        // The last name is looked up as rodzaj, those before it as categories; one marked step
        // rejects the whole path.
        wezel = d.ZnajdzDziecko(wezel, czesci[i],
                                i + 1 == czesci.size() ? rodzaj : WezelKategoria);
        if (wezel < 0 || d.Znaki(wezel) & (ZnakDowiazanieNaZewnatrz | ZnakNazwaNieznana))
            return -1;
    }
    if (wezel < 0)
        return -1;
    // Links inside the cookbook are followed as the tree follows them, never out of it.
    const QString wlasny = FolderWezla(wezel) + d.Tekst(wezel) +
                           (rodzaj == WezelPrzepis ? QStringLiteral(".txt") : QString());
    const QString korzen = QFileInfo(ksiazka_.przepisy).canonicalFilePath();
    const QString prawdziwy = QFileInfo(wlasny).canonicalFilePath();
    // An empty korzen must fail here: the prefix would shrink to "/" and match every absolute Unix
    // path.
    if (korzen.isEmpty() || !prawdziwy.startsWith(korzen + QLatin1Char('/')))
        return -1;
    return wezel;
}

// Reads drzewo_ without Drzewo(), so no rescan comes between getting a node number and using it.
QString ZrodloKsiazki::FolderWezla(int wezel) {
    const int rodzic = drzewo_.Rodzic(wezel);
    return rodzic == DrzewoPrzepisow::Korzen
               ? ksiazka_.przepisy
               : ksiazka_.przepisy + drzewo_.SciezkaWezla(rodzic, QDir::separator()) +
                     QDir::separator();
}
