#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>

#include <deque>
#include <utility>

// Sort keys of names in the tree's order (the Polish collation of PorownajTeksty: letter case
// aside, numbers by value), each made once and kept in a file, so that a tree read again
// makes none for the names it has seen: making a key is most of the cost of sorting. Keys
// compare as bytes (memcmp, then the shorter first) in the order PorownajTeksty gives.
// The file holds names and keys only, of every cookbook alike; one made by another
// collation version is not used. Not thread-safe: one user at a time.
class KluczeSortowania {
public:
    // plik: where the keys are kept; empty: in memory only.
    explicit KluczeSortowania(QString plik = {});
    KluczeSortowania(const KluczeSortowania&) = delete;
    KluczeSortowania& operator=(const KluczeSortowania&) = delete;

    // The user's file, beside the search cache.
    static QString PlikUzytkownika();

    // Reads the file; a missing, other or damaged one leaves no keys (false).
    bool Wczytaj();
    // Writes every key known (the file's and the new ones); false when it could not.
    bool Zapisz();
    // Keys were made since the file was read.
    bool Zmienione() const { return !nowe_.empty(); }
    qsizetype Liczba() const { return znane_.size(); }

    // The key of a name, from the file or made now; valid while this object lives.
    QByteArrayView Klucz(const QString& nazwa);
    // A key made now, without the store.
    static QByteArray Utworz(QStringView nazwa);

private:
    QString plik_;
    QByteArray dane_;
    QHash<QStringView, QByteArrayView> znane_;
    // Names and keys made since, at addresses that stay while more are added.
    std::deque<std::pair<QString, QByteArray>> nowe_;
};
