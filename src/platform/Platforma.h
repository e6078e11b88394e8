#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class StareUstawienia;

// The few services that differ per operating system. Every #ifdef and system call of the
// program lives behind this interface; the rest of the code asks Platforma::Biezaca().
class Platforma {
public:
    virtual ~Platforma() = default;

    // Per-user application-data folder, ending with a separator; empty when unknown.
    virtual QString FolderDanychUzytkownika() const = 0;
    // The user's temporary folder (TEMP, then TMP, then the system's), ending with a separator.
    virtual QString FolderTymczasowy() const = 0;
    // Folder of the running executable, ending with a separator.
    virtual QString FolderProgramu() const = 0;
    // Writable folder that keeps the program's own small configuration files (the record
    // of a moved data root), ending with a separator.
    virtual QString FolderKonfiguracjiProgramu() const = 0;
    // The user's folder for the program's state on this computer (the journal of a move, the
    // lock of an open cookbook), ending with a separator: never the data root, which may be
    // kept in step between computers. XDG_STATE_HOME (~/.local/state) where there is one.
    virtual QString FolderStanu() const;
    // Decodes text written in the legacy single-byte code page of older recipe files.
    virtual QString DekodujAnsi(const QByteArray& bajty) const = 0;
    // The user's documents and pictures folders; empty when unknown.
    virtual QString FolderDokumentow() const;
    virtual QString FolderObrazow() const;
    // Opens a file, folder or web address with the user's default application.
    virtual bool OtworzWPowloce(const QString& sciezkaLubAdres) const = 0;
    // The older version's settings key, or nullptr when there is none (always so where that
    // version never ran).
    virtual std::unique_ptr<StareUstawienia> OtworzStareUstawienia() const;

    static const Platforma& Biezaca();
    // Replaces the implementation (tests); nullptr restores the system's one.
    static void Ustaw(const Platforma* platforma);
};

// Default implementation for the system the program was built for.
const Platforma& PlatformaSystemowa();
