#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// One program window owns a data root at a time: two would replay each other's move
// journal, tidy each other's files and overwrite each other's settings. The owner holds a
// lock file (QLockFile: the owner's process id and computer) in the user's state folder,
// named after the data root; a lock whose process is gone is taken over. Windows of one
// process share its lock.
class BlokadaKsiazki {
public:
    explicit BlokadaKsiazki(const QString& folderDanych);
    ~BlokadaKsiazki();
    BlokadaKsiazki(const BlokadaKsiazki&) = delete;
    BlokadaKsiazki& operator=(const BlokadaKsiazki&) = delete;

    // Takes the data root; false when another live program holds it (or the lock cannot be
    // written, which Blad() then names).
    bool Zajmij();
    bool Zajeta() const { return zajeta_; }
    // The holder when Zajmij failed for it: its process id (0 unknown) and computer.
    qint64 PidWlasciciela() const { return pid_; }
    const QString& KomputerWlasciciela() const { return komputer_; }
    // Why the lock could not be taken when no other program holds it; empty otherwise.
    const QString& Blad() const { return blad_; }

    // The lock file of the data root, and the name of the local channel its owner listens on
    // to be brought to the front.
    static QString Plik(const QString& folderDanych);
    static QString NazwaKanalu(const QString& folderDanych);

private:
    QString plik_;
    std::shared_ptr<QLockFile> blokada_;
    bool zajeta_ = false;
    qint64 pid_ = 0;
    QString komputer_;
    QString blad_;
};
