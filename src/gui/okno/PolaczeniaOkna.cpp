/*
 * Wires the finished window together: PolaczOkno connects the actions, panels and tool windows it
 * is given in ElementyOkna to the objects that do the work. It has to run once, after all these
 * parts exist, since a second call would connect everything again and run each command twice. Many
 * routes lead straight from an action to a slot; rename and delete requests from the panels go
 * through Uruchom, so they obey the action's enabled state. Between tree, plan and shopping list a
 * recipe travels as its key, looked up when the command runs.
 */
#include "okno/PolaczeniaOkna.h"

#include "czytanie/DrukIEksport.h"
#include "czytanie/ObslugaCzytania.h"
#include "czytanie/PomocTagow.h"
#include "drzewo/ImportDoDrzewa.h"
#include "drzewo/KomendyDrzewa.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "edytor/EdytorPrzepisu.h"
#include "gotowanie/TrybGotowania.h"
#include "okno/AkcjeGlowne.h"
#include "okno/PanelGorny.h"
#include "okno/PanelPrawy.h"
#include "plan/MagazynPlanu.h"
#include "plan/OknoPlanu.h"
#include "serwer/OknoSerwera.h"
#include "ustawienia/OtwartaKsiazka.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "teksty/BladOperacji.h"
#include "teksty/Komunikaty.h"
#include "ustawienia/ModelUstawien.h"
#include "zakupy/OknoListyZakupow.h"
#include "drzewo/WidokDrzewa.h"
#include "przepisy/SesjaPrzepisu.h"

#include <QAction>
#include <QMimeData>

namespace {

// A request from a panel runs the action, so a disabled action does nothing.
void Uruchom(QAction* akcja) {
    if (akcja->isEnabled())
        akcja->trigger();
}

// The cooking mode on the selected recipe, in reading mode, at the page's scale.
void WlaczGotowanie(KontrolerDrzewa& drzewo, ObslugaCzytania& czytanie,
                    const ModelUstawien& ustawienia, TrybGotowania& gotowanie) {
    if (drzewo.RodzajWybranego() != WezelPrzepis)
        return;
    // The page's scale carries over; entering reading mode asks about unsaved edits first.
    if (!czytanie.Czytanie()) {
        // The switch can be turned down at that question, so the mode is asked for again; without
        // the second test cooking would start although reading mode was refused.
        czytanie.UstawCzytanie(true);
        if (!czytanie.Czytanie())
            return;
    }
    // The recipe is read from its file after the switch: read earlier, it could miss edits saved
    // on the way.
    QString klucz;
    QString nazwa;
    drzewo.KluczWybranego(klucz, nazwa);
    const WynikWczytania wczytany =
        WczytajPrzepis(klucz, ustawienia.Wartosc().DodawajGwiazdke, drzewo.FolderPrzepisow());
    if (!wczytany.Udany()) {
        PokazBlad(OpisBledu::ZTekstu(wczytany.Tekst));
        return;
    }
    // The factor comes from the same call that acDodajDoListyZakupow uses, so cooking and shopping
    // count with one scale for a node.
    gotowanie.Wlacz(nazwa, wczytany.Dane, czytanie.CzynnikWezla(drzewo.Wybrany()),
                    czytanie.Powiekszenie());
}

} // namespace

void PolaczOkno(const ElementyOkna& e) {
    // The lambdas below copy pointers taken from e and none captures e itself, so ElementyOkna may
    // end with this call. The parts behind the pointers have to live on: a connection ends by
    // itself when its sender or context object is deleted, not when another captured object is.
    const AkcjeGlowne& a = e.akcje;

    // The tree's commands.
    KontrolerDrzewa* drzewo = &e.drzewo;
    QObject::connect(a.acOtworzKsiazke, &QAction::triggered, &e.okno, e.otworzKsiazke);
    KomendyDrzewa* komendy = &e.drzewo.Komendy();
    QObject::connect(a.acNowaKategoriaGlowna, &QAction::triggered, komendy,
                     &KomendyDrzewa::acNowaKategoriaGlownaExecute);
    QObject::connect(a.acNowaKategoria, &QAction::triggered, komendy,
                     &KomendyDrzewa::acNowaKategoriaExecute);
    QObject::connect(a.acNowyPrzepis, &QAction::triggered, komendy,
                     &KomendyDrzewa::acNowyPrzepisExecute);
    QObject::connect(a.acZmienNazwe, &QAction::triggered, komendy,
                     &KomendyDrzewa::acZmienNazweExecute);
    QObject::connect(a.acUsunWybranyPrzepis, &QAction::triggered, komendy,
                     &KomendyDrzewa::acUsunWybranyPrzepisExecute);
    QObject::connect(a.acUsunWybranaKategorie, &QAction::triggered, komendy,
                     &KomendyDrzewa::acUsunWybranaKategorieExecute);
    QObject::connect(a.acPrzeniesPoziomWyzej, &QAction::triggered, komendy,
                     &KomendyDrzewa::acPrzeniesPoziomWyzejExecute);
    QObject::connect(a.acDrzewoRozwin, &QAction::triggered, drzewo,
                     &KontrolerDrzewa::acDrzewoRozwinExecute);
    QObject::connect(a.acDrzewoZwin, &QAction::triggered, drzewo,
                     &KontrolerDrzewa::acDrzewoZwinExecute);
    QObject::connect(a.acImportujPrzepisy, &QAction::triggered, &e.import,
                     &ImportDoDrzewa::acImportujPrzepisyExecute);
    QObject::connect(a.acImportujZAdresu, &QAction::triggered, &e.import,
                     &ImportDoDrzewa::acImportujZAdresuExecute);

    // Printing and export.
    DrukIEksport* druk = &e.czytanie.Drukowanie();
    // This one DrukIEksport serves the nine actions here and, further down, the shopping list's
    // DrukujStrone.
    QObject::connect(a.acDrukujWybrane, &QAction::triggered, druk,
                     &DrukIEksport::acDrukujWybraneExecute);
    QObject::connect(a.acDrukujWszystkie, &QAction::triggered, druk,
                     &DrukIEksport::acDrukujWszystkieExecute);
    QObject::connect(a.acDrukujBiezacy, &QAction::triggered, druk,
                     &DrukIEksport::acDrukujBiezacyExecute);
    QObject::connect(a.acEksportujWybrane, &QAction::triggered, druk,
                     &DrukIEksport::acEksportujWybraneExecute);
    QObject::connect(a.acEksportujWszystkie, &QAction::triggered, druk,
                     &DrukIEksport::acEksportujWszystkieExecute);
    QObject::connect(a.acEksportujBiezacy, &QAction::triggered, druk,
                     &DrukIEksport::acEksportujBiezacyExecute);
    QObject::connect(a.acEksportujPdfWybrane, &QAction::triggered, druk,
                     &DrukIEksport::acEksportujPdfWybraneExecute);
    QObject::connect(a.acEksportujPdfWszystkie, &QAction::triggered, druk,
                     &DrukIEksport::acEksportujPdfWszystkieExecute);
    QObject::connect(a.acEksportujPdfBiezacy, &QAction::triggered, druk,
                     &DrukIEksport::acEksportujPdfBiezacyExecute);

    // The editor.
    EdytorPrzepisu* edytor = &e.edytor;
    QObject::connect(a.acAkceptujZmiany, &QAction::triggered, edytor,
                     &EdytorPrzepisu::acAkceptujZmianyExecute);
    QObject::connect(a.acAnulujZmiany, &QAction::triggered, edytor,
                     &EdytorPrzepisu::acAnulujZmianyExecute);
    QObject::connect(a.acDodajObrazek, &QAction::triggered, edytor,
                     &EdytorPrzepisu::acDodajObrazekExecute);
    QObject::connect(a.acUsunObrazek, &QAction::triggered, edytor,
                     &EdytorPrzepisu::acUsunObrazekExecute);
    QObject::connect(a.acUstawObrazekJakoGlowny, &QAction::triggered, edytor,
                     &EdytorPrzepisu::acUstawObrazekJakoGlownyExecute);
    QObject::connect(a.acWylaczObrazekGlowny, &QAction::triggered, edytor,
                     &EdytorPrzepisu::acWylaczObrazekGlownyExecute);

    // Reading, the tag help, the shopping list, cooking and closing.
    ObslugaCzytania* czytanie = &e.czytanie;
    QObject::connect(a.acPokazPomoc, &QAction::triggered, &czytanie->Pomoc(),
                     &PomocTagow::PrzelaczPomoc);
    OknoListyZakupow* zakupy = &e.zakupy;
    QObject::connect(a.acListaZakupow, &QAction::triggered, zakupy, &OknoListyZakupow::Pokaz);
    // The selected recipe goes onto the list at the scale the reading page shows it.
    QObject::connect(a.acDodajDoListyZakupow, &QAction::triggered, zakupy,
                     [drzewo, czytanie, zakupy] {
                         // The selection is read when the action runs, not when it is wired. A
                         // category or an empty selection ends here, as there is no recipe key to
                         // hand on.
                         if (drzewo->RodzajWybranego() != WezelPrzepis)
                             return;
                         QString klucz;
                         QString nazwa;
                         drzewo->KluczWybranego(klucz, nazwa);
                         zakupy->DodajPrzepis(klucz, czytanie->CzynnikWezla(drzewo->Wybrany()));
                     });
    QObject::connect(zakupy, &OknoListyZakupow::DrukujStrone, druk, &DrukIEksport::DrukujStrone);

    // The meal plan: recipes from the tree in, the chosen days onto the shopping list, an
    // entry's recipe opened as a selection in the tree (which asks about unsaved edits).
    OknoPlanu* plan = &e.plan;
    // show does nothing for a window already open behind others, so raise and activateWindow bring
    // it forward and give it the keyboard.
    QObject::connect(a.acPlanPosilkow, &QAction::triggered, plan, [plan] {
        plan->show();
        plan->raise();
        plan->activateWindow();
    });
    QObject::connect(a.acDodajDoPlanu, &QAction::triggered, plan, [drzewo, plan] {
        if (drzewo->RodzajWybranego() != WezelPrzepis)
            return;
        QString klucz;
        QString nazwa;
        drzewo->KluczWybranego(klucz, nazwa);
        plan->DodajDoPlanu(klucz);
    });
    // Turns what is dragged over the plan into a recipe's key; the result is empty for anything
    // but an existing recipe node.
    plan->KluczPrzeciaganego = [drzewo](const QMimeData* dane) {
        if (!dane->hasFormat(WidokDrzewa::TypPrzeciagania))
            return QString();
        bool ok = false;
        // The data holds the node's number as text: 17 is read as node 17. Text that is no number
        // gives 0, which could pass the range test as a real node, so ok has to be tested too.
        const int wezel = dane->data(WidokDrzewa::TypPrzeciagania).toInt(&ok);
        const DrzewoPrzepisow& d = drzewo->Model().Drzewo();
        // Each test guards the next: the range comes before Wezel is asked for the number, and a
        // deleted node, whose number can still be in range, is refused before its kind and key are
        // read.
        return ok && wezel >= 0 && wezel < d.Pojemnosc() && !d.Wezel(wezel).Usuniety &&
                       d.Rodzaj(wezel) == WezelPrzepis
                   ? d.Klucz(wezel)
                   : QString();
    };
    QObject::connect(plan, &OknoPlanu::DoListyZakupow, zakupy,
                     [zakupy](const std::vector<PozycjaZakupow>& pozycje) {
                         for (const PozycjaZakupow& p : pozycje)
                             zakupy->Dodaj(p);
                     });
    QWidget* okno = &e.okno;
    QObject::connect(plan, &OknoPlanu::OtworzPrzepis, okno, [okno, drzewo](const QString& klucz) {
        // The signal brings a key, not a node number, so the node is looked up now. A negative
        // result means that the tree has no such recipe, and the window then stays where it is.
        const int wezel = drzewo->Drzewo().ZnajdzSciezke(klucz, WezelPrzepis);
        if (wezel < 0)
            return;
        okno->raise();
        okno->activateWindow();
        // Selected last, so that a question about unsaved edits comes up over a window already
        // asked to the front.
        drzewo->Wybierz(wezel);
    });
    // The cookbook served to the phones is the open one.
    OknoSerwera* serwer = &e.serwer;
    const OtwartaKsiazka* ksiazki = &e.ksiazki;
    // Wartosc() is asked at each click, so a cookbook opened since the wiring is the one handed to
    // Udostepnij.
    QObject::connect(a.acSerwer, &QAction::triggered, serwer,
                     [serwer, ksiazki] { serwer->Udostepnij(ksiazki->Wartosc()); });

    // Plan entries name recipes by path, so a moved path has to be replaced there too; otherwise
    // OtworzPrzepis would look for the old one, find nothing and do nothing.
    MagazynPlanu* planPosilkow = &e.planPosilkow;
    QObject::connect(&e.edytor.Sesja(), &SesjaPrzepisu::SciezkaPrzeniesiona, planPosilkow,
                     [planPosilkow](const QString& stara, const QString& nowa) {
                         PokazBlad(planPosilkow->ZmienSciezke(stara, nowa));
                     });
    const ModelUstawien* ustawienia = &e.ustawienia;
    TrybGotowania* gotowanie = &e.gotowanie;
    QObject::connect(a.acTrybGotowania, &QAction::triggered, gotowanie,
                     [drzewo, czytanie, ustawienia, gotowanie] {
                         WlaczGotowanie(*drzewo, *czytanie, *ustawienia, *gotowanie);
                     });
    // close sends a close event, so the window can still refuse, as it can when closed by its
    // frame.
    QObject::connect(&e.zamknij, &QAction::triggered, &e.okno, &QWidget::close);

    // The top bar.
    QObject::connect(&e.gora, &PanelGorny::ZadanoZmianyWidoku, czytanie,
                     &ObslugaCzytania::BtnPodlgadClick);
    QObject::connect(&e.gora, &PanelGorny::ZadanoPomocy, czytanie, &ObslugaCzytania::BtnPomocClick);

    // The selected node named above the editor and on the category panel.
    PanelPrawy* prawy = &e.prawy;
    QObject::connect(drzewo, &KontrolerDrzewa::PokazanoWezel, prawy, &PanelPrawy::PokazWezel);

    // Keys and clicks that ask for a command run its action.
    QAction* zmienNazwe = a.acZmienNazwe;
    // Three places ask for a new name, the tree, the editor and the category panel, and all go
    // through the one action, so disabling it silences them together.
    QObject::connect(drzewo, &KontrolerDrzewa::ZadanoZmianyNazwy, zmienNazwe,
                     [zmienNazwe] { Uruchom(zmienNazwe); });
    QObject::connect(edytor, &EdytorPrzepisu::ZadanoZmianyNazwy, zmienNazwe,
                     [zmienNazwe] { Uruchom(zmienNazwe); });
    QObject::connect(prawy, &PanelPrawy::KliknietoKategorie, zmienNazwe,
                     [zmienNazwe] { Uruchom(zmienNazwe); });
    QAction* usunKategorie = a.acUsunWybranaKategorie;
    QAction* usunPrzepis = a.acUsunWybranyPrzepis;
    // true chooses usunKategorie, false usunPrzepis. usunPrzepis is also the context object, so
    // the connection ends with it, even for categories.
    QObject::connect(drzewo, &KontrolerDrzewa::ZadanoUsuniecia, usunPrzepis,
                     [usunKategorie, usunPrzepis](bool kategoria) {
                         Uruchom(kategoria ? usunKategorie : usunPrzepis);
                     });
}
