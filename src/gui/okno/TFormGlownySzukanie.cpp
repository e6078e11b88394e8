// The main window receives a rebuilt tree. Until the tree view of its own arrives, the
// tree is shown in the plain tree widget.
#include "okno/TFormGlowny.h"

#include "okno/PanelLewyGlowny.h"
#include "przepisy/DrzewoPrzepisow.h"

#include <QTreeWidget>

namespace {

void DodajGalaz(const DrzewoPrzepisow& d, int rodzic, QTreeWidget* widok,
                QTreeWidgetItem* element) {
    for (int w : d.Dzieci(rodzic)) {
        auto* e = element ? new QTreeWidgetItem(element) : new QTreeWidgetItem(widok);
        e->setText(0, d.Tekst(w));
        e->setData(0, Qt::UserRole, d.Rodzaj(w));
        DodajGalaz(d, w, widok, e);
    }
}

} // namespace

void TFormGlowny::PokazDrzewo(DrzewoPrzepisow drzewo, const QString& fraza, bool rozwin) {
    LiczbaPrzepisow = drzewo.LiczbaPrzepisow();
    LiczbaKategorii = drzewo.LiczbaKategorii();
    SzukanaFraza = fraza;
    if (fraza.isEmpty())
        LiczbaWszystkich = LiczbaPrzepisow;
    QTreeWidget* widok = PanelLewy_->Drzewo;
    widok->setUpdatesEnabled(false);
    widok->clear();
    DodajGalaz(drzewo, DrzewoPrzepisow::Korzen, widok, nullptr);
    if (rozwin)
        widok->expandAll();
    widok->setUpdatesEnabled(true);
    // The first node is selected and shown.
    if (drzewo.Pusty()) {
        ZamknijPrzepis();
    } else {
        const int pierwszy = drzewo.Dzieci(DrzewoPrzepisow::Korzen).front();
        widok->setCurrentItem(widok->topLevelItem(0));
        if (drzewo.Rodzaj(pierwszy) == WezelPrzepis)
            OtworzPrzepis(drzewo.Klucz(pierwszy));
        else
            ZamknijPrzepis();
    }
    PokazPrawyPanel();
    OdswiezInfo();
}
