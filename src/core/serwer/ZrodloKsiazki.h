#pragma once

#include "przepisy/DrzewoPrzepisow.h"
#include "szukanie/SzukaniePrzepisow.h"
#include "ustawienia/Ksiazka.h"

#include <QObject>

#include <memory>

class ObserwatorKsiazki;
class PamiecSzukania;

// The cookbook as the server reads it: the scanned tree (scanned again on the first request
// after the watcher saw a change) and the search with its cache, read as the window reads
// them. The cache file is only read here: the window keeps it.
class ZrodloKsiazki : public QObject {
    Q_OBJECT
public:
    explicit ZrodloKsiazki(const Ksiazka& ksiazka, QObject* rodzic = nullptr);
    ~ZrodloKsiazki() override;

    const Ksiazka& Ksiazki() const { return ksiazka_; }
    // The tree as it is on disk now.
    const DrzewoPrzepisow& Drzewo();
    WynikSzukania Szukaj(const QString& fraza);
    // The node of a recipe or category by its names from the top; -1 for none, for an entry
    // the tree shows marked (a link out of the cookbook, a name it cannot read) and for one
    // whose file lies outside the recipe folder.
    int Wezel(const QStringList& czesci, int rodzaj);
    // The folder holding the node's file, ending with a separator.
    QString FolderWezla(int wezel);

    // Old-format recipe files get a bullet on every line (the import option).
    bool DodawajGwiazdke = true;

private:
    void Skanuj();

    Ksiazka ksiazka_;
    DrzewoPrzepisow drzewo_;
    bool nieaktualne_ = true;
    ObserwatorKsiazki* obserwator_ = nullptr;
    std::unique_ptr<PamiecSzukania> pamiec_;
};
