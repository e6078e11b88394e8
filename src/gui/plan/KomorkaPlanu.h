#pragma once

#include <QDate>
#include <QListWidget>
#include <QString>

#include <functional>

class QMimeData;

// One cell of the week: the recipes planned for a day's meal, one a line. Recipes come in by
// drag from the tree, entries leave by drag to another cell (moved; copied with Ctrl); Delete
// removes the chosen entry, Enter changes its portions, a double-click opens its recipe.
class KomorkaPlanu : public QListWidget {
    Q_OBJECT
public:
    // The format of a dragged entry of the plan: its id.
    static const QString TypWpisu;
    // The entry's id is kept in each line under this role, its recipe's key under the next.
    static constexpr int RolaId = Qt::UserRole;
    static constexpr int RolaKlucza = Qt::UserRole + 1;

    KomorkaPlanu(const QDate& dzien, const QString& posilek, QWidget* rodzic);
    const QDate& Dzien() const { return dzien_; }
    const QString& Posilek() const { return posilek_; }
    void UstawMiejsce(const QDate& dzien, const QString& posilek, const QString& opis);
    // The id of the chosen entry; empty when none.
    QString WybranyWpis() const;

    // The recipe's key of dragged data from elsewhere (the tree); empty when it is none.
    std::function<QString(const QMimeData*)> KluczPrzeciaganego;

Q_SIGNALS:
    void UpuszczonoPrzepis(const QString& klucz, const QDate& dzien, const QString& posilek);
    void UpuszczonoWpis(const QString& id, const QDate& dzien, const QString& posilek,
                        bool kopia);
    void UsunWpis(const QString& id);
    void ZmienPorcje(const QString& id);
    void OtworzPrzepis(const QString& klucz);

protected:
    void startDrag(Qt::DropActions akcje) override;
    void dragEnterEvent(QDragEnterEvent* zdarzenie) override;
    void dragMoveEvent(QDragMoveEvent* zdarzenie) override;
    void dropEvent(QDropEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    QStringList mimeTypes() const override;

private:
    bool Przyjmie(const QMimeData* dane) const;

    QDate dzien_;
    QString posilek_;
};
