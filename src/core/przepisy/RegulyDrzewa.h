#pragma once

#include "przepisy/DrzewoPrzepisow.h"

#include <QString>

// The rules of the tree's commands that depend only on the tree: where a node may be
// dropped and which commands the selection allows. Node -1 stands for "none" or, as a
// target, for the top level.

// The node's kind (0 category, 1 recipe); -1 for no node.
int RodzajWezla(const DrzewoPrzepisow& drzewo, int wezel);

// True when przodek is a proper ancestor of wezel; false for none or the same node.
bool JestWewnatrz(const DrzewoPrzepisow& drzewo, int wezel, int przodek);

// Whether the source may be dropped on the target. A recipe as target stands for its
// category, so cel may change (to -1, the top level, for a recipe lying at the top).
bool MoznaUpuscic(const DrzewoPrzepisow& drzewo, int zrodlo, int& cel);

// The parent's relative path with " >> " between levels; empty for none or a top node.
QString SciezkaRodzica(const DrzewoPrzepisow& drzewo, int wezel);

// Which tree commands the selection allows (wybrany -1 for none).
struct StanAkcjiDrzewa {
    bool ZmienNazwe = false;
    bool NowyPrzepis = false;
    bool UsunWybranyPrzepis = false;
    bool NowaKategoria = false;
    bool UsunWybranaKategorie = false;
    bool PrzeniesPoziomWyzej = false;
    bool NowaKategoriaGlowna = false;
    bool operator==(const StanAkcjiDrzewa&) const = default;
};
StanAkcjiDrzewa OdswiezAkcje(const DrzewoPrzepisow& drzewo, int wybrany, bool tylkoOdczyt);
