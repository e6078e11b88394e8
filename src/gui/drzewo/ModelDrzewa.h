#pragma once

#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/SkanowanieDrzewa.h"

#include <QAbstractItemModel>

#include <vector>

// The tree view's model over the core tree. An index's internal id is the node number, so
// an index stays valid in meaning while the node lives. Every change to the tree goes
// through here, so that the view hears of it.
class ModelDrzewa : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit ModelDrzewa(QObject* rodzic = nullptr);

    const DrzewoPrzepisow& Drzewo() const { return d_; }
    // The node's index; an invalid index for -1.
    QModelIndex Indeks(int wezel) const;
    // The index's node; -1 for an invalid index.
    int Wezel(const QModelIndex& indeks) const;
    // True when the node has a sibling after it.
    bool MaNastepnego(int wezel) const;
    // Recipes and categories in the tree, kept as nodes come and go.
    int LiczbaPrzepisow() const { return przepisow_; }
    int LiczbaKategorii() const { return kategorii_; }

    // Replaces everything with a new scan of the recipe folder (sorted).
    WynikSkanu Wczytaj(const QString& folderPrzepisow, const OpcjeSkanu& opcje);
    // Replaces everything with a tree scanned elsewhere.
    void Ustaw(DrzewoPrzepisow&& drzewo);
    int Dodaj(int rodzic, const QString& tekst, int rodzaj);
    void Usun(int wezel);
    // Moves the node to another parent (-1: the top level).
    void Przenies(int wezel, int nowyRodzic);
    void ZmienTekst(int wezel, const QString& tekst);
    void UstawZnaki(int wezel, int znaki);
    // The parent's children in the tree's order (-1: the top level).
    void SortujDzieci(int rodzic);

    QModelIndex index(int wiersz, int kolumna, const QModelIndex& rodzic = {}) const override;
    QModelIndex parent(const QModelIndex& indeks) const override;
    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    bool hasChildren(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    Qt::ItemFlags flags(const QModelIndex& indeks) const override;

Q_SIGNALS:
    void LiczbyZmienione(int przepisow, int kategorii);

private:
    void PrzeliczLiczby();
    void UstawLiczby(int przepisow, int kategorii);
    void PrzeliczPozycje(int rodzic);
    void PrzeliczWszystkiePozycje();

    DrzewoPrzepisow d_;
    // Each node's row among its siblings, so that parent() costs no search.
    std::vector<int> pozycja_;
    int przepisow_ = 0;
    int kategorii_ = 0;
};
