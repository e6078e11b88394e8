/*
 * Turns drags in the tree into moves on disk and in the model, and opens a collapsed category when
 * the drag rests on it. The view asks MoznaUpuscic about points of the drag, which runs Przeciagaj
 * and with it the hover timer; a drop arrives at Upusc, which checks the target again before
 * PrzeniesWezel. The dragged node is taken to be the selected one.
 */
#include "drzewo/TTreeHelper.h"

#include "drzewo/KontekstDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "drzewo/WidokDrzewa.h"
#include "przepisy/PoleceniaDrzewa.h"
#include "przepisy/RegulyDrzewa.h"
#include "przepisy/SesjaPrzepisu.h"
#include "teksty/BladOperacji.h"
#include "teksty/Komunikaty.h"

#include <QDir>
#include <QTimer>

TTreeHelper::TTreeHelper(KontekstDrzewa& kontroler)
    : kontroler_(kontroler), Widok(&kontroler.Widok()) {
    Zegar = new QTimer(this);
    Zegar->setInterval(1000);
    connect(Zegar, &QTimer::timeout, this, &TTreeHelper::RozwinWezelNad);
    Widok->UstawZgodeNaWezly(this);
    connect(Widok, &WidokDrzewa::UpuszczonoWezel, this, &TTreeHelper::Upusc);
    connect(Widok, &WidokDrzewa::KoniecPrzeciagania, this, &TTreeHelper::KoniecPrzeciagania);
}

bool TTreeHelper::MoznaUpuscic(const QPoint& punkt) {
    bool akceptuj = false;
    Przeciagaj(punkt, akceptuj);
    return akceptuj;
}

TTreeHelper::~TTreeHelper() {
    if (!Widok)
        return;
    // The view keeps a plain pointer to this object, so it has to be withdrawn while the view
    // still exists.
    Widok->UstawZgodeNaWezly(nullptr);
}

QString TTreeHelper::SciezkaWezla(int wezel) const {
    return wezel < 0 ? QString()
                     : kontroler_.Model().Drzewo().SciezkaWezla(wezel, QDir::separator());
}

int TTreeHelper::RodzajWezla(int wezel) const {
    return ::RodzajWezla(kontroler_.Model().Drzewo(), wezel);
}

bool TTreeHelper::JestWewnatrz(int wezel, int przodek) const {
    return ::JestWewnatrz(kontroler_.Model().Drzewo(), wezel, przodek);
}

bool TTreeHelper::MoznaUpuscic(int zrodlo, int& cel) const {
    return ::MoznaUpuscic(kontroler_.Model().Drzewo(), zrodlo, cel);
}

void TTreeHelper::Przeciagaj(const QPoint& punkt, bool& akceptuj) {
    // A drop from elsewhere, or in read-only mode, is never taken.
    int cel = Widok->WezelPod(punkt);
    // MoznaUpuscic takes cel by reference, so the hover test below uses the target it settled on,
    // which may differ from the node under the mouse.
    akceptuj = !kontroler_.TylkoOdczyt() && MoznaUpuscic(kontroler_.Wybrany(), cel);
    const bool zwinietaKategoria =
        cel >= 0 && RodzajWezla(cel) == 0 && !Widok->isExpanded(kontroler_.Model().Indeks(cel));
    if (zwinietaKategoria) {
        // Still the same category: the timer must run on, since restarting it at every mouse move
        // would keep the second from ever passing.
        if (cel == wezelNad_)
            return;
        Zegar->stop();
        wezelNad_ = cel;
        Zegar->start();
        return;
    }
    Zegar->stop();
    wezelNad_ = -1;
}

void TTreeHelper::RozwinWezelNad() {
    Zegar->stop();
    if (wezelNad_ >= 0)
        Widok->expand(kontroler_.Model().Indeks(wezelNad_));
    wezelNad_ = -1;
}

void TTreeHelper::KoniecPrzeciagania() {
    Zegar->stop();
    wezelNad_ = -1;
}

void TTreeHelper::Upusc(const QPoint& punkt) {
    KoniecPrzeciagania();
    if (kontroler_.TylkoOdczyt())
        return;
    const int zrodlo = kontroler_.Wybrany();
    int cel = Widok->WezelPod(punkt);
    if (MoznaUpuscic(zrodlo, cel))
        PrzeniesWezel(zrodlo, cel);
}

void TTreeHelper::PrzeniesWezel(int zrodlo, int cel) {
    ModelDrzewa& model = kontroler_.Model();
    // Both paths are worked out before anything moves, since the tree gives the old path only
    // until Przenies.
    const QString stara = SciezkaWezla(zrodlo);
    const QString nowa = SciezkaPoPrzeniesieniu(model.Drzewo(), zrodlo, cel);
    const Wynik wynik = PrzeniesNaDysku(model.Drzewo(), zrodlo, cel, kontroler_.FolderPrzepisow());
    PokazBlad(wynik);
    if (!wynik)
        return;
    // Pending edits of a recipe that moved (or lies in a moved category) follow it.
    kontroler_.Sesja().SciezkaZmieniona(stara, nowa);
    // Reached only once the files have moved, so a failed move leaves the model as it was.
    model.Przenies(zrodlo, cel);
    model.SortujDzieci(cel);
    if (cel >= 0)
        Widok->expand(model.Indeks(cel));
    kontroler_.Wybierz(zrodlo);
    Widok->viewport()->update();
}
