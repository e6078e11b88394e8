/*
 * Turns the tree's menu and key commands into changes on disk and then in ModelDrzewa. A command
 * first passes Stan and Wolno, reads the selected node from the controller, and asks for a name or
 * a confirmation where it needs one. The Blad overloads then act as the gate: they report a
 * failure and tell the command to stop. What follows a success is the model change and a call to
 * Wybierz, which selects and loads the resulting node. Moving a node up is handed whole to
 * TTreeHelper.
 */
#include "drzewo/KomendyDrzewa.h"

#include "dialogi/TFormNazwa.h"
#include "drzewo/KontekstDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "drzewo/TTreeHelper.h"
#include "przepisy/PoleceniaDrzewa.h"
#include "przepisy/RegulyDrzewa.h"
#include "przepisy/SesjaPrzepisu.h"
#include "przepisy/UsuwanieDoKosza.h"
#include "teksty/Komunikaty.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

// Owned by the tree controller, which ends it before anything it reaches goes.
KomendyDrzewa::KomendyDrzewa(KontekstDrzewa& kontroler) : kontroler_(kontroler) {}

StanAkcjiDrzewa KomendyDrzewa::Stan() const {
    // The same rules the actions' states come from, read now: a command run from anywhere
    // is refused exactly when its action is off.
    return OdswiezAkcje(kontroler_.Model().Drzewo(), kontroler_.Wybrany(),
                        kontroler_.TylkoOdczyt());
}

// SprawdzWezel comes last because it may show its own message: a command that is switched off or
// read-only is refused silently. It is also called with -1 when nothing is selected, so the
// function set there must accept that.
bool KomendyDrzewa::Wolno(bool dozwolone) const {
    if (!dozwolone || kontroler_.TylkoOdczyt())
        return false;
    return !SprawdzWezel || SprawdzWezel(kontroler_.Wybrany());
}

// Returns true when there was something to report, so callers can write "if (Blad(...)) return;".
// An empty text means the check passed.
bool KomendyDrzewa::Blad(const QString& tekst) {
    if (tekst.isEmpty())
        return false;
    Komunikat(rkBlad, tekst, QStringLiteral("Błąd"));
    return true;
}

// The result goes to PokazBlad on success too, but only a failed one returns true. A notice
// attached to a success therefore does not stop the command.
bool KomendyDrzewa::Blad(const Wynik& wynik) {
    PokazBlad(wynik);
    return !wynik;
}

// False covers both a cancelled dialog and a controller that has no dialog set yet. In both cases
// nazwa keeps its old value.
bool KomendyDrzewa::ZapytajONazwe(const QString& pytanie, const QString& tekst,
                                  const QString& kategoria, int rodzaj, const QString& stara,
                                  QString& nazwa) {
    TFormNazwa* dialog = kontroler_.FormNazwa();
    if (!dialog)
        return false;
    const QString folder = kontroler_.FolderPrzepisow();
    // Everything is captured by value, so the check does not depend on the caller's references
    // however long the dialog keeps it.
    dialog->Zapytaj(pytanie, tekst, [kategoria, rodzaj, stara, folder](const QString& n) {
        return SprawdzNazweWKategorii(kategoria, n, rodzaj, stara, folder);
    });
    if (dialog->exec() != QDialog::Accepted)
        return false;
    nazwa = dialog->Tekst();
    return true;
}

void KomendyDrzewa::acNowaKategoriaGlownaExecute() {
    // Acts on no node: a selected node gone from disk does not matter here.
    if (!Stan().NowaKategoriaGlowna || kontroler_.TylkoOdczyt())
        return;
    // acNowaKategoriaExecute takes the parent from the selection, and a selection of -1 stands for
    // the top level.
    kontroler_.Wybierz(-1);
    acNowaKategoriaExecute();
}

void KomendyDrzewa::acNowaKategoriaExecute() {
    if (!Wolno(Stan().NowaKategoria))
        return;
    const int rodzic = kontroler_.Wybrany();
    const QString kategoria = kontroler_.PomocnikDrzewa().SciezkaWezla(rodzic);
    QString nazwa;
    // The order in the condition matters: nazwa is filled only after OK, so SprawdzNazwe must come
    // second.
    if (!ZapytajONazwe(QString::fromUtf16(u"Nazwa nowej kategorii"), QString(), kategoria,
                       WezelKategoria, QString(), nazwa) ||
        Blad(SprawdzNazwe(nazwa)))
        return;
    const QString sciezka = SciezkaDziecka(kategoria, nazwa);
    if (Blad(UtworzKategorie(sciezka, kontroler_.FolderPrzepisow())))
        return;
    ModelDrzewa& model = kontroler_.Model();
    // The model appends the node as the last child and the sort then moves it to its place.
    // Sorting changes rows, not node numbers, so nowy is still right for Wybierz.
    const int nowy = model.Dodaj(rodzic, nazwa, 0);
    model.SortujDzieci(rodzic);
    kontroler_.Wybierz(nowy);
}

void KomendyDrzewa::acNowyPrzepisExecute() {
    if (!Wolno(Stan().NowyPrzepis))
        return;
    int kategoria = kontroler_.Wybrany();
    // A selected recipe stands for its category.
    if (kategoria >= 0 && kontroler_.PomocnikDrzewa().RodzajWezla(kategoria) == WezelPrzepis)
        kategoria = kontroler_.Model().Drzewo().Rodzic(kategoria);
    // Unlike a category, a recipe needs a category above it. With nothing selected kategoria is
    // still -1 here and the command ends without a message.
    if (kategoria < 0 || kontroler_.PomocnikDrzewa().RodzajWezla(kategoria) != WezelKategoria)
        return;
    const QString sciezka = kontroler_.PomocnikDrzewa().SciezkaWezla(kategoria);
    QString nazwa;
    if (!ZapytajONazwe(QString::fromUtf16(u"Nazwa nowego przepisu"), QString(), sciezka,
                       WezelPrzepis, QString(), nazwa) ||
        Blad(SprawdzNazwe(nazwa)))
        return;
    // The file is written before the node appears, so a failure leaves no node behind.
    if (Blad(UtworzPrzepis(sciezka, nazwa, kontroler_.FolderPrzepisow())))
        return;
    ModelDrzewa& model = kontroler_.Model();
    const int nowy = model.Dodaj(kategoria, nazwa, 1);
    model.SortujDzieci(kategoria);
    kontroler_.Wybierz(nowy);
}

void KomendyDrzewa::acZmienNazweExecute() {
    if (!Wolno(Stan().ZmienNazwe))
        return;
    const int wezel = kontroler_.Wybrany();
    if (wezel < 0)
        return;
    ModelDrzewa& model = kontroler_.Model();
    const QString stara = model.Drzewo().Tekst(wezel);
    const int rodzic = model.Drzewo().Rodzic(wezel);
    const QString kategoria = kontroler_.PomocnikDrzewa().SciezkaWezla(rodzic);
    const bool przepis = model.Drzewo().Rodzaj(wezel) != 0;
    QString nowa;
    // The old name is passed twice: as the text to edit and as the name the duplicate check has to
    // tolerate. An unchanged name ends the command before the disk is touched.
    if (!ZapytajONazwe(QStringLiteral("Nowa nazwa"), stara, kategoria,
                       przepis ? WezelPrzepis : WezelKategoria, stara, nowa) ||
        nowa == stara || Blad(SprawdzNazwe(nowa)))
        return;
    if (Blad(przepis ? ZmienNazwePrzepisu(kategoria, stara, nowa, kontroler_.FolderPrzepisow())
                     : ZmienNazweKategorii(kategoria, stara, nowa, kontroler_.FolderPrzepisow())))
        return;
    // Pending edits follow the recipe to its new name, so a later save writes there.
    kontroler_.Sesja().SciezkaZmieniona(SciezkaDziecka(kategoria, stara),
                                        SciezkaDziecka(kategoria, nowa));
    // The session path and the node's text must both carry the new name before Wybierz runs,
    // because the controller finds the open recipe in the tree by its session path.
    model.ZmienTekst(wezel, nowa);
    model.SortujDzieci(rodzic);
    kontroler_.Wybierz(wezel);
}

void KomendyDrzewa::acUsunWybranyPrzepisExecute() {
    if (!Wolno(Stan().UsunWybranyPrzepis))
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
    // A copy of the key, which serves as the recipe's path: it is compared with the session's path
    // and then names what is deleted.
    const QString klucz = model.Drzewo().Klucz(wezel);
    // Edits of the recipe being deleted must not bring its file back.
    if (sesja.SciezkaPrzepisu() == klucz)
        sesja.ZamknijPrzepis();
    // Photos left behind are a notice: the recipe itself is gone.
    if (Blad(UsunPrzepis(klucz, kontroler_.FolderPrzepisow()))) {
        // The session may already have been closed above, so selecting the node again loads the
        // recipe that is still there.
        kontroler_.Wybierz(wezel);
        return;
    }
    // The parent is read while the node still exists, since it is the next selection. For a
    // top-level node it is negative and the selection is cleared.
    const int rodzic = model.Drzewo().Rodzic(wezel);
    model.Usun(wezel);
    kontroler_.Wybierz(rodzic);
}

void KomendyDrzewa::acUsunWybranaKategorieExecute() {
    if (!Wolno(Stan().UsunWybranaKategorie))
        return;
    const int wezel = kontroler_.Wybrany();
    if (wezel < 0 || kontroler_.PomocnikDrzewa().RodzajWezla(wezel) != 0)
        return;
    ModelDrzewa& model = kontroler_.Model();
    const QString sciezka = kontroler_.PomocnikDrzewa().SciezkaWezla(wezel);
    // A link goes alone, so nothing else is named for it.
    const bool dowiazanie = QFileInfo(kontroler_.FolderPrzepisow() + sciezka).isSymLink();
    const ZawartoscKategorii zawartosc =
        dowiazanie ? ZawartoscKategorii{} : PoliczZawartosc(kontroler_.FolderPrzepisow() + sciezka);
    if (KomunikatPrzyciski(rkOstrzezenie,
                           PytanieOUsuniecieKategorii(model.Drzewo().Tekst(wezel), zawartosc),
                           QStringLiteral("Pytanie"), {mrYes, mrNo}) != mrYes)
        return;
    // Here the session is closed only after the deletion succeeded, so a refusal leaves an open
    // recipe and its edits alone.
    if (Blad(UsunKategorie(sciezka, kontroler_.FolderPrzepisow())))
        return;
    // Edits of a recipe that went with the category must not bring its file back.
    SesjaPrzepisu& sesja = kontroler_.Sesja();
    // The separator keeps the match to whole folder names: deleting "Zupy" closes "Zupy/Rosol" but
    // not "Zupy letnie/Chlodnik".
    if (!dowiazanie && sesja.SciezkaPrzepisu().startsWith(sciezka + QDir::separator()))
        sesja.ZamknijPrzepis();
    const int rodzic = model.Drzewo().Rodzic(wezel);
    model.Usun(wezel);
    kontroler_.Wybierz(rodzic);
}

void KomendyDrzewa::acPrzeniesPoziomWyzejExecute() {
    if (!Wolno(Stan().PrzeniesPoziomWyzej))
        return;
    const int wezel = kontroler_.Wybrany();
    if (wezel < 0)
        return;
    const DrzewoPrzepisow& d = kontroler_.Model().Drzewo();
    const int rodzic = d.Rodzic(wezel);
    if (rodzic < 0)
        return;
    // The target is the grandparent. When the parent is itself at the top level this is negative,
    // which means the top level; a node without a parent has already returned above.
    kontroler_.PomocnikDrzewa().PrzeniesWezel(wezel, d.Rodzic(rodzic));
}
