#pragma once

#include <QFile>
#include <QString>

// Writes a file in one step, as QSaveFile does, but under a temporary name of the program's
// own ("~tp-" + 8 letters or digits + ".tmp", beside the target), flushed to the disk before
// it replaces the target, and the folder flushed after, so a crash or a power cut leaves
// either the old file or the new one. The temporary file is locked while it is written: one
// left behind by a killed process is known as stale (UsunPorzuconeTymczasowe) and removed.
class ZapisAtomowy : public QFile {
    Q_OBJECT
public:
    // What a link in the target's place means: a recipe the user linked in is written
    // through (the file it leads to is replaced, the link stays); the program's own files
    // replace the link itself, so that no link can aim their bytes at another file.
    enum class Dowiazanie { Przez, Zastap };
    explicit ZapisAtomowy(const QString& cel, Dowiazanie dowiazanie = Dowiazanie::Przez);
    ~ZapisAtomowy() override;

    // Only writing is allowed; creates the temporary file.
    bool open(OpenMode tryb) override;
    // Puts the written bytes in place of the target; false (and the target untouched) on any
    // failure.
    bool commit();
    // Gives up: the temporary file goes, the target stays.
    void cancelWriting();
    const QString& Cel() const { return cel_; }

    // True for a name this class gives its temporary files.
    static bool CzyNazwaTymczasowa(const QString& nazwa);
    // Flushes a folder's entries (a rename in it) to the disk where the system needs it.
    static bool SynchronizujFolder(const QString& folder);
    // Test hook: no flushing to the disk, to measure what it costs.
    static void UstawSynchronizacje(bool wlaczona);

private:
    void Zwolnij();

    QString cel_;
    QString tymczasowy_;
    bool otwarty_ = false;
};

// True for a folder that is no link and belongs to the user the program runs as: a folder
// of someone else's may hold links or files set to catch what the program writes there.
bool FolderWlasnyUzytkownika(const QString& folder);

// Writes all bytes to the file in one step; false with the reason in blad on failure.
bool ZapiszAtomowo(const QString& plik, const QByteArray& bajty, QString* blad = nullptr);
