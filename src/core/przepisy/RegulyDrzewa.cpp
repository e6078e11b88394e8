/*
 * Decides, without touching the disk, where a tree node may be dropped, how its parents are shown
 * and which commands are enabled for the selection. Negative indexes mean no node and are sorted
 * out before the tree is asked.
 */
#include "przepisy/RegulyDrzewa.h"

int RodzajWezla(const DrzewoPrzepisow& drzewo, int wezel) {
    return wezel < 0 ? -1 : drzewo.Rodzaj(wezel);
}

bool JestWewnatrz(const DrzewoPrzepisow& drzewo, int wezel, int przodek) {
    if (wezel < 0 || przodek < 0 || wezel == przodek)
        return false;
    return drzewo.JestWewnatrz(wezel, przodek);
}

// A drop on a recipe means a drop into its category, so cel is rewritten to the recipe's parent
// and the tests are repeated for it. cel may therefore have changed even when the answer is false.
bool MoznaUpuscic(const DrzewoPrzepisow& drzewo, int zrodlo, int& cel) {
    if (zrodlo < 0 || cel < 0 || zrodlo == cel || drzewo.Rodzic(zrodlo) == cel)
        return false;
    if (drzewo.Rodzaj(cel) == WezelKategoria)
        return !JestWewnatrz(drzewo, cel, zrodlo);
    if (drzewo.Rodzaj(cel) == WezelPrzepis) {
        cel = drzewo.Rodzic(cel);
        return zrodlo != cel && drzewo.Rodzic(zrodlo) != cel && !JestWewnatrz(drzewo, cel, zrodlo);
    }
    return false;
}

QString SciezkaRodzica(const DrzewoPrzepisow& drzewo, int wezel) {
    if (wezel < 0 || drzewo.Rodzic(wezel) == DrzewoPrzepisow::Korzen)
        return {};
    QString s;
    // Climbs from the parent to the root, putting each name in front: B, then "A >> B".
    for (int r = drzewo.Rodzic(wezel); r != DrzewoPrzepisow::Korzen; r = drzewo.Rodzic(r))
        s = s.isEmpty() ? drzewo.Tekst(r) : drzewo.Tekst(r) + QStringLiteral(" >> ") + s;
    return s;
}

StanAkcjiDrzewa OdswiezAkcje(const DrzewoPrzepisow& drzewo, int wybrany, bool tylkoOdczyt) {
    const bool wezly = !drzewo.Pusty();
    // An index left over from before the tree was emptied must not reach drzewo.
    if (!wezly)
        wybrany = -1;
    const bool kategoria = wybrany >= 0 && drzewo.Rodzaj(wybrany) == WezelKategoria;
    const bool przepis = wybrany >= 0 && drzewo.Rodzaj(wybrany) == WezelPrzepis;
    const bool edycja = !tylkoOdczyt;
    StanAkcjiDrzewa s;
    s.ZmienNazwe = edycja && wezly && wybrany >= 0;
    // A selected recipe stands for its category; a recipe at the top level has none.
    s.NowyPrzepis =
        edycja && (kategoria || (przepis && drzewo.Rodzic(wybrany) != DrzewoPrzepisow::Korzen));
    s.UsunWybranyPrzepis = edycja && przepis;
    s.NowaKategoria = (edycja && !wezly) || (wezly && (wybrany < 0 || kategoria));
    s.UsunWybranaKategorie = edycja && kategoria;
    if (edycja && wybrany >= 0) {
        const int rodzic = drzewo.Rodzic(wybrany);
        // A category may rise to the top level, a recipe may not: from "A" it stays put, from "A
        // >> B" it can go to "A".
        s.PrzeniesPoziomWyzej = rodzic != DrzewoPrzepisow::Korzen &&
                                (kategoria || drzewo.Rodzic(rodzic) != DrzewoPrzepisow::Korzen);
    }
    // Read-only mode takes back every editing command afterwards.
    if (tylkoOdczyt)
        s.NowaKategoria = false;
    s.NowaKategoriaGlowna = edycja;
    return s;
}
