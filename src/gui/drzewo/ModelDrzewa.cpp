/*
 * Presents a DrzewoPrzepisow to Qt views as a model with one column. An index carries the node
 * number as its internal id, while pozycja_ holds the node's row among its siblings, so finding an
 * index or a parent needs no search. Changes of structure go through the methods here, which
 * announce them to Qt, alter the tree, refresh pozycja_ and only then close the announcement,
 * since views ask for indexes at that moment. The recipe and category counts follow, with
 * LiczbyZmienione sent when they differ.
 */
#include "drzewo/ModelDrzewa.h"

#include "przepisy/OznaczeniaWezlow.h"

#include <utility>

namespace {
quintptr Id(int wezel) {
    return static_cast<quintptr>(wezel);
}
} // namespace

ModelDrzewa::ModelDrzewa(QObject* rodzic) : QAbstractItemModel(rodzic) {}

// A negative node gives the invalid index, which is Qt's way of naming the root; Wezel does the
// reverse.
QModelIndex ModelDrzewa::Indeks(int wezel) const {
    if (wezel < 0)
        return {};
    return createIndex(pozycja_[static_cast<std::size_t>(wezel)], 0, Id(wezel));
}

int ModelDrzewa::Wezel(const QModelIndex& indeks) const {
    return indeks.isValid() ? static_cast<int>(indeks.internalId()) : DrzewoPrzepisow::Korzen;
}

bool ModelDrzewa::MaNastepnego(int wezel) const {
    const std::size_t ile = d_.Dzieci(d_.Rodzic(wezel)).size();
    // With three siblings, position 1 gives 2 < 3 and has a next one; position 2 gives 3 < 3 and
    // is the last.
    return static_cast<std::size_t>(pozycja_[static_cast<std::size_t>(wezel)]) + 1 < ile;
}

void ModelDrzewa::UstawLiczby(int przepisow, int kategorii) {
    if (przepisow == przepisow_ && kategorii == kategorii_)
        return;
    // Stored before the signal, so a listener that reads the counts gets the new ones.
    przepisow_ = przepisow;
    kategorii_ = kategorii;
    Q_EMIT LiczbyZmienione(przepisow_, kategorii_);
}

void ModelDrzewa::PrzeliczLiczby() {
    UstawLiczby(d_.LiczbaPrzepisow(), d_.LiczbaKategorii());
}

void ModelDrzewa::PrzeliczPozycje(int rodzic) {
    // Makes room for nodes just added and leaves the other entries as they are; only the children
    // of this one parent are renumbered.
    pozycja_.resize(static_cast<std::size_t>(d_.Pojemnosc()), 0);
    const std::vector<int>& dzieci = d_.Dzieci(rodzic);
    for (std::size_t i = 0; i < dzieci.size(); ++i)
        pozycja_[static_cast<std::size_t>(dzieci[i])] = static_cast<int>(i);
}

void ModelDrzewa::PrzeliczWszystkiePozycje() {
    pozycja_.assign(static_cast<std::size_t>(d_.Pojemnosc()), 0);
    // The root is not among the slots the loop visits, so the top level is numbered separately.
    PrzeliczPozycje(DrzewoPrzepisow::Korzen);
    for (int w = 0; w < d_.Pojemnosc(); ++w)
        if (!d_.Wezel(w).Usuniety)
            PrzeliczPozycje(w);
}

WynikSkanu ModelDrzewa::Wczytaj(const QString& folderPrzepisow, const OpcjeSkanu& opcje) {
    beginResetModel();
    const WynikSkanu wynik = WczytajDrzewo(d_, folderPrzepisow, opcje);
    PrzeliczWszystkiePozycje();
    endResetModel();
    // Counts are sent after the reset is closed, when listeners can use the model again.
    PrzeliczLiczby();
    return wynik;
}

void ModelDrzewa::Ustaw(DrzewoPrzepisow&& drzewo) {
    beginResetModel();
    d_ = std::move(drzewo);
    PrzeliczWszystkiePozycje();
    endResetModel();
    PrzeliczLiczby();
}

int ModelDrzewa::Dodaj(int rodzic, const QString& tekst, int rodzaj) {
    // The new node becomes the last child: with three children it gets row 3. Putting it in sorted
    // order is left to the caller.
    const int wiersz = static_cast<int>(d_.Dzieci(rodzic).size());
    beginInsertRows(Indeks(rodzic), wiersz, wiersz);
    const int nowy = d_.Dodaj(rodzic, tekst, rodzaj);
    PrzeliczPozycje(rodzic);
    endInsertRows();
    if (rodzaj == WezelPrzepis)
        UstawLiczby(przepisow_ + 1, kategorii_);
    else
        UstawLiczby(przepisow_, kategorii_ + 1);
    return nowy;
}

void ModelDrzewa::Usun(int wezel) {
    const int rodzic = d_.Rodzic(wezel);
    const int wiersz = pozycja_[static_cast<std::size_t>(wezel)];
    // The node goes with everything below it.
    int przepisow = 0;
    int kategorii = 0;
    // Counted with an explicit stack before the tree drops the nodes. A category holding two
    // recipes and one empty subcategory gives 2 recipes and 2 categories, itself included.
    std::vector<int> doPoliczenia{wezel};
    while (!doPoliczenia.empty()) {
        const int w = doPoliczenia.back();
        doPoliczenia.pop_back();
        ++(d_.Rodzaj(w) == WezelPrzepis ? przepisow : kategorii);
        const std::vector<int>& dzieci = d_.Dzieci(w);
        doPoliczenia.insert(doPoliczenia.end(), dzieci.begin(), dzieci.end());
    }
    beginRemoveRows(Indeks(rodzic), wiersz, wiersz);
    d_.Usun(wezel);
    PrzeliczPozycje(rodzic);
    endRemoveRows();
    UstawLiczby(przepisow_ - przepisow, kategorii_ - kategorii);
}

// nowyRodzic must not be the node itself or lie below it, which Qt's beginMoveRows does not allow.
// The counts stay the same, so none are sent.
void ModelDrzewa::Przenies(int wezel, int nowyRodzic) {
    const int stary = d_.Rodzic(wezel);
    if (stary == nowyRodzic)
        return;
    const int wiersz = pozycja_[static_cast<std::size_t>(wezel)];
    // The node goes after the new parent's present children; the caller sorts if order matters.
    const int cel = static_cast<int>(d_.Dzieci(nowyRodzic).size());
    beginMoveRows(Indeks(stary), wiersz, wiersz, Indeks(nowyRodzic), cel);
    d_.Przenies(wezel, nowyRodzic);
    PrzeliczPozycje(stary);
    PrzeliczPozycje(nowyRodzic);
    endMoveRows();
}

// Only the text changes here, not the node's place among its siblings; SortujDzieci does that.
void ModelDrzewa::ZmienTekst(int wezel, const QString& tekst) {
    d_.ZmienTekst(wezel, tekst);
    const QModelIndex i = Indeks(wezel);
    Q_EMIT dataChanged(i, i);
}

void ModelDrzewa::UstawZnaki(int wezel, int znaki) {
    d_.UstawZnaki(wezel, znaki);
    const QModelIndex i = Indeks(wezel);
    Q_EMIT dataChanged(i, i);
}

void ModelDrzewa::SortujDzieci(int rodzic) {
    // No parent listed means the top level.
    const QList<QPersistentModelIndex> rodzice =
        rodzic < 0 ? QList<QPersistentModelIndex>{} : QList<QPersistentModelIndex>{Indeks(rodzic)};
    Q_EMIT layoutAboutToBeChanged(rodzice, QAbstractItemModel::VerticalSortHint);
    // Read after the signal above, because views may create persistent indexes in response to it.
    const QModelIndexList stare = persistentIndexList();
    d_.SortujDzieci(rodzic);
    PrzeliczPozycje(rodzic);
    QModelIndexList nowe;
    nowe.reserve(stare.size());
    // The internal id survives the sort, so the old index still names its node and Indeks supplies
    // the new row. If node 7 moved from row 3 to row 0, selection and expansion stay with node 7.
    for (const QModelIndex& i : stare)
        nowe.append(Indeks(Wezel(i)));
    changePersistentIndexList(stare, nowe);
    Q_EMIT layoutChanged(rodzice, QAbstractItemModel::VerticalSortHint);
}

QModelIndex ModelDrzewa::index(int wiersz, int kolumna, const QModelIndex& rodzic) const {
    if (kolumna != 0 || wiersz < 0)
        return {};
    const std::vector<int>& dzieci = d_.Dzieci(Wezel(rodzic));
    if (static_cast<std::size_t>(wiersz) >= dzieci.size())
        return {};
    return createIndex(wiersz, 0, Id(dzieci[static_cast<std::size_t>(wiersz)]));
}

QModelIndex ModelDrzewa::parent(const QModelIndex& indeks) const {
    if (!indeks.isValid())
        return {};
    // A top-level node has a negative parent, which Indeks turns into the invalid index.
    return Indeks(d_.Rodzic(Wezel(indeks)));
}

int ModelDrzewa::rowCount(const QModelIndex& rodzic) const {
    // By Qt's convention only column 0 has children.
    if (rodzic.column() > 0)
        return 0;
    return static_cast<int>(d_.Dzieci(Wezel(rodzic)).size());
}

int ModelDrzewa::columnCount(const QModelIndex&) const {
    return 1;
}

bool ModelDrzewa::hasChildren(const QModelIndex& rodzic) const {
    return rowCount(rodzic) > 0;
}

QVariant ModelDrzewa::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid())
        return {};
    switch (rola) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return TekstWezlaDoPokazania(d_, Wezel(indeks));
    default:
        return {};
    }
}

Qt::ItemFlags ModelDrzewa::flags(const QModelIndex& indeks) const {
    // The invalid index stands for the empty area of the view, so a drop there is accepted too.
    if (!indeks.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}
