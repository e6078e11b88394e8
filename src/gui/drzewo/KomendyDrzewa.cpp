#include "drzewo/KomendyDrzewa.h"

#include "dialogi/TFormNazwa.h"
#include "drzewo/KontekstDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "drzewo/TTreeHelper.h"
#include "okno/AkcjeGlowne.h"
#include "przepisy/PoleceniaDrzewa.h"
#include "przepisy/SesjaPrzepisu.h"
#include "teksty/Komunikaty.h"

#include <QAction>
#include <QLineEdit>

// Owned by the tree controller, which ends it before anything it reaches goes.
KomendyDrzewa::KomendyDrzewa(KontekstDrzewa& kontroler) : kontroler_(kontroler) {
    AkcjeGlowne& a = kontroler.Akcje();
    connect(a.acNowaKategoriaGlowna, &QAction::triggered, this,
            &KomendyDrzewa::acNowaKategoriaGlownaExecute);
    connect(a.acNowaKategoria, &QAction::triggered, this, &KomendyDrzewa::acNowaKategoriaExecute);
    connect(a.acNowyPrzepis, &QAction::triggered, this, &KomendyDrzewa::acNowyPrzepisExecute);
    connect(a.acZmienNazwe, &QAction::triggered, this, &KomendyDrzewa::acZmienNazweExecute);
    connect(a.acUsunWybranyPrzepis, &QAction::triggered, this,
            &KomendyDrzewa::acUsunWybranyPrzepisExecute);
    connect(a.acUsunWybranaKategorie, &QAction::triggered, this,
            &KomendyDrzewa::acUsunWybranaKategorieExecute);
    connect(a.acPrzeniesPoziomWyzej, &QAction::triggered, this,
            &KomendyDrzewa::acPrzeniesPoziomWyzejExecute);
}

bool KomendyDrzewa::Wolno(const QAction* akcja) const {
    return akcja->isEnabled() && !kontroler_.TylkoOdczyt();
}

bool KomendyDrzewa::Blad(const QString& tekst) {
    if (tekst.isEmpty())
        return false;
    Komunikat(rkBlad, tekst, QStringLiteral("Błąd"));
    return true;
}

bool KomendyDrzewa::ZapytajONazwe(const QString& tekst, QString& nazwa) {
    TFormNazwa* dialog = kontroler_.FormNazwa();
    if (!dialog)
        return false;
    dialog->Nazwa->setText(tekst);
    if (dialog->exec() != QDialog::Accepted)
        return false;
    nazwa = dialog->Nazwa->text().trimmed();
    return true;
}

void KomendyDrzewa::acNowaKategoriaGlownaExecute() {
    if (!Wolno(kontroler_.Akcje().acNowaKategoriaGlowna))
        return;
    kontroler_.Wybierz(-1);
    acNowaKategoriaExecute();
}

void KomendyDrzewa::acNowaKategoriaExecute() {
    if (!Wolno(kontroler_.Akcje().acNowaKategoria))
        return;
    const int rodzic = kontroler_.Wybrany();
    QString nazwa;
    if (!ZapytajONazwe(QString(), nazwa) || Blad(SprawdzNazwe(nazwa)))
        return;
    const QString sciezka = SciezkaDziecka(kontroler_.PomocnikDrzewa().SciezkaWezla(rodzic), nazwa);
    if (Blad(UtworzKategorie(sciezka)))
        return;
    ModelDrzewa& model = kontroler_.Model();
    const int nowy = model.Dodaj(rodzic, nazwa, 0);
    model.SortujDzieci(rodzic);
    kontroler_.Wybierz(nowy);
}

void KomendyDrzewa::acNowyPrzepisExecute() {
    if (!Wolno(kontroler_.Akcje().acNowyPrzepis))
        return;
    const int kategoria = kontroler_.Wybrany();
    if (kategoria < 0 || kontroler_.PomocnikDrzewa().RodzajWezla(kategoria) != 0)
        return;
    QString nazwa;
    if (!ZapytajONazwe(QString(), nazwa) || Blad(SprawdzNazwe(nazwa)))
        return;
    // The file is written before the node appears, so a failure leaves no node behind.
    if (Blad(UtworzPrzepis(kontroler_.PomocnikDrzewa().SciezkaWezla(kategoria), nazwa)))
        return;
    ModelDrzewa& model = kontroler_.Model();
    const int nowy = model.Dodaj(kategoria, nazwa, 1);
    model.SortujDzieci(kategoria);
    kontroler_.Wybierz(nowy);
}

void KomendyDrzewa::acZmienNazweExecute() {
    if (!Wolno(kontroler_.Akcje().acZmienNazwe))
        return;
    const int wezel = kontroler_.Wybrany();
    if (wezel < 0)
        return;
    ModelDrzewa& model = kontroler_.Model();
    const QString stara = model.Drzewo().Tekst(wezel);
    QString nowa;
    if (!ZapytajONazwe(stara, nowa) || nowa == stara || Blad(SprawdzNazwe(nowa)))
        return;
    const int rodzic = model.Drzewo().Rodzic(wezel);
    const QString kategoria = kontroler_.PomocnikDrzewa().SciezkaWezla(rodzic);
    const bool przepis = model.Drzewo().Rodzaj(wezel) != 0;
    if (Blad(przepis ? ZmienNazwePrzepisu(kategoria, stara, nowa)
                     : ZmienNazweKategorii(kategoria, stara, nowa)))
        return;
    // Pending edits follow the recipe to its new name, so a later save writes there.
    kontroler_.Sesja().SciezkaZmieniona(SciezkaDziecka(kategoria, stara),
                                        SciezkaDziecka(kategoria, nowa));
    model.ZmienTekst(wezel, nowa);
    model.SortujDzieci(rodzic);
    kontroler_.Wybierz(wezel);
}

void KomendyDrzewa::acUsunWybranyPrzepisExecute() {
    if (!Wolno(kontroler_.Akcje().acUsunWybranyPrzepis))
        return;
    const int wezel = kontroler_.Wybrany();
    if (wezel < 0 || kontroler_.PomocnikDrzewa().RodzajWezla(wezel) != 1)
        return;
    if (KomunikatPrzyciski(
            rkOstrzezenie,
            QString::fromUtf16(u"Czy usunąć wybrany przepis? Usunięcie jest nieodwracalne!"),
            QStringLiteral("Pytanie"), {mrYes, mrNo}) != mrYes)
        return;
    ModelDrzewa& model = kontroler_.Model();
    SesjaPrzepisu& sesja = kontroler_.Sesja();
    const QString klucz = model.Drzewo().Klucz(wezel);
    // Edits of the recipe being deleted must not bring its file back.
    if (sesja.SciezkaPrzepisu() == klucz)
        sesja.ZamknijPrzepis();
    const QString blad = UsunPrzepis(klucz);
    if (blad == TekstyDrzewa::BladUsunieciaPrzepisu) {
        Blad(blad);
        kontroler_.Wybierz(wezel);
        return;
    }
    if (!blad.isEmpty())
        Komunikat(rkOstrzezenie, blad, QStringLiteral("Uwaga"));
    const int rodzic = model.Drzewo().Rodzic(wezel);
    model.Usun(wezel);
    kontroler_.Wybierz(rodzic);
}

void KomendyDrzewa::acUsunWybranaKategorieExecute() {
    if (!Wolno(kontroler_.Akcje().acUsunWybranaKategorie))
        return;
    const int wezel = kontroler_.Wybrany();
    if (wezel < 0 || kontroler_.PomocnikDrzewa().RodzajWezla(wezel) != 0)
        return;
    if (KomunikatPrzyciski(
            rkOstrzezenie,
            QString::fromUtf16(u"Czy usunąć wybraną kategorię? Usunięcie jest nieodwracalne!"),
            QStringLiteral("Pytanie"), {mrYes, mrNo}) != mrYes)
        return;
    if (Blad(UsunKategorie(kontroler_.PomocnikDrzewa().SciezkaWezla(wezel))))
        return;
    ModelDrzewa& model = kontroler_.Model();
    const int rodzic = model.Drzewo().Rodzic(wezel);
    model.Usun(wezel);
    kontroler_.Wybierz(rodzic);
}

void KomendyDrzewa::acPrzeniesPoziomWyzejExecute() {
    if (!Wolno(kontroler_.Akcje().acPrzeniesPoziomWyzej))
        return;
    const int wezel = kontroler_.Wybrany();
    if (wezel < 0)
        return;
    const DrzewoPrzepisow& d = kontroler_.Model().Drzewo();
    const int rodzic = d.Rodzic(wezel);
    if (rodzic < 0)
        return;
    kontroler_.PomocnikDrzewa().PrzeniesWezel(wezel, d.Rodzic(rodzic));
}
