#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

// Watches the cookbook's folders and the open recipe's file for changes made by other
// programs (a sync tool, a text editor). Changes arriving in a burst are gathered and told
// once, after a short quiet moment. When the system refuses more watches (the inotify limit),
// the folders left out are compared only when Sprawdz is called (the window calls it when it
// regains focus), and Ograniczony says so.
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

private:
    struct Wpis {
        qint64 Rozmiar = -1;
        qint64 Czas = 0;
        quint64 Wezel = 0;
        bool operator==(const Wpis&) const = default;
    };
    using Zawartosc = QHash<QString, Wpis>; // name → what it was

    static Zawartosc Odczytaj(const QString& folder);
    static Wpis Stan(const QString& plik);
    void Obserwuj(const QStringList& sciezki);
    void FolderZmieniony(const QString& folder);
    void PlikZmieniony(const QString& plik);
    void Powiadom();
    // Compares the folder with what was remembered; appends the changed recipe files.
    bool Porownaj(const QString& folder, QStringList& pliki);

    QFileSystemWatcher watcher_;
    QTimer zegar_;
    QHash<QString, Zawartosc> foldery_;
    QSet<QString> nieobserwowane_;
    QSet<QString> oczekujace_;
    QString plik_;
    Wpis stanPliku_;
    bool plikOczekuje_ = false;
    int limit_ = -1;
};
