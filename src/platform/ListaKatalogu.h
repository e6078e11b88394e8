#pragma once

#include <QString>

#include <functional>

// What tells a changed file: its size and two times in nanoseconds since 1970. The
// status-change time moves with every write and rename and cannot be set back by any tool.
struct StanPliku {
    qint64 Rozmiar = -1;
    qint64 Zmiana = 0;
    qint64 Status = 0;
    bool operator==(const StanPliku&) const = default;
};

// The state of a regular file (a link counts as what it points to); false for anything else.
bool StanPlikuNaDysku(const QString& sciezka, StanPliku& stan);

// One entry of a folder listing. A link counts as what it points to; a broken link is
// neither a folder nor a regular file.
struct WpisKatalogu {
    QString Nazwa;
    bool Folder = false;
    bool PlikZwykly = false;
    // The entry itself is a symbolic link (Folder and PlikZwykly tell what it points to).
    bool Dowiazanie = false;
    // The name's bytes are not valid UTF-8: Nazwa cannot name the entry again.
    bool NazwaNieznana = false;
    // Identity of a folder (device and inode, or the system's file index), to enter each
    // folder once even when links lead back up.
    quint64 Urzadzenie = 0;
    quint64 Wezel = 0;
    // Filled for regular files only when the listing was asked for it.
    StanPliku Stan;
};

// Identity of a folder itself; false when it cannot be read.
bool TozsamoscKatalogu(const QString& folder, quint64& urzadzenie, quint64& wezel);

// Lists a folder without "." and "..", hidden entries included, in the order the file system
// gives them. Returns false when the folder cannot be opened. Each entry is passed to the
// callback; a false answer stops the listing. With stanPlikow every regular file's Stan is
// filled too (one more look at each file).
bool ListujKatalog(const QString& folder, const std::function<bool(const WpisKatalogu&)>& wpis,
                   bool stanPlikow = false);
