#pragma once

#include "ObserwacjaFolderow.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

// Watches the cookbook's folders and the open recipe's file for changes made by other
// programs (a sync tool, a text editor), files written in place included. Changes arriving
// in a burst are gathered and told once, after a short quiet moment; what they touched is
// told at once as well (Poruszenie). A folder made inside a watched one is watched at once.
// When the system refuses more watches (the inotify limit), the folders left out are compared
// only when Sprawdz is called (the window calls it when it regains focus), and Ograniczony
// says so.
class ObserwatorKsiazki : public QObject {
    Q_OBJECT
public:
    explicit ObserwatorKsiazki(QObject* rodzic = nullptr);
    ~ObserwatorKsiazki() override;

    // The folders to watch (full paths, each ending with a separator); a folder no longer
    // listed is dropped. What each holds now is remembered, so later changes can be named.
    void UstawFoldery(const QStringList& foldery);
    // The open recipe's file, watched for changes written in place; empty: none.
    void UstawPlik(const QString& plik);
    // Compares every folder and the file with what was remembered and tells the changes.
    void Sprawdz();
    // Some folders could not be watched; they are compared only by Sprawdz.
    bool Ograniczony() const { return !nieobserwowane_.isEmpty(); }
    // Folders are watched and none is left out: every change on disk below them is told.
    bool ObserwujeWszystko() const { return !foldery_.isEmpty() && nieobserwowane_.isEmpty(); }
    // How long a burst must stay quiet before it is told.
    void UstawZwloke(int ms) { zegar_.setInterval(ms); }
    // Test hook: at most this many watches are taken, as the system's limit would allow.
    void UstawLimit(int limit) { limit_ = limit; }

Q_SIGNALS:
    // Folders whose entries changed (something added, removed, renamed or replaced), each
    // ending with a separator.
    void ZmienioneFoldery(const QStringList& foldery);
    // Recipe files (full paths ending in ".txt") added, removed, replaced or written to.
    void ZmienionePliki(const QStringList& pliki);
    // Paths touched on disk (recipe files, folders: a folder stands for all it holds), told
    // as soon as the system reports them, without comparing anything: for a cache that must
    // know what to check before it is used next. A folder starting to be watched is one too.
    void Poruszenie(const QStringList& sciezki);
    // ObserwujeWszystko changed.
    void ZmienionyZasieg(bool wszystko);

private:
    struct Wpis {
        qint64 Rozmiar = -1;
        qint64 Czas = 0;
        // The status-change time: a write that keeps the size and sets the modification
        // time back still moves it.
        qint64 Status = 0;
        quint64 Wezel = 0;
        bool operator==(const Wpis&) const = default;
    };
    using Zawartosc = QHash<QString, Wpis>; // name → what it was

    static Zawartosc Odczytaj(const QString& folder);
    static Wpis Stan(const QString& plik);
    int Zajete() const;
    bool LimitPozwala() const { return limit_ < 0 || Zajete() < limit_; }
    void ObserwujFolder(const QString& folder);
    void ObserwujPlik();
    // Watches a folder that appeared in a watched one, with the folders it holds already.
    void DodajNowy(const QString& folder);
    void DodajPodfoldery(const QString& folder);
    static QStringList Podfoldery(const QString& folder);
    void Zmiana(const QString& folder, const QString& nazwa, int rodzaj);
    void Przepelnienie();
    void SprawdzZasieg();
    void PlikZmieniony(const QString& plik);
    void Powiadom();
    // Compares the folder with what was remembered; appends the changed recipe files.
    bool Porownaj(const QString& folder, QStringList& pliki);

    ObserwacjaFolderow obserwacja_;
    QFileSystemWatcher watcherPliku_;
    QTimer zegar_;
    QHash<QString, Zawartosc> foldery_;
    QSet<QString> nieobserwowane_;
    QSet<QString> oczekujace_;
    QString plik_;
    Wpis stanPliku_;
    bool plikOczekuje_ = false;
    int limit_ = -1;
    bool wszystko_ = false;
};
