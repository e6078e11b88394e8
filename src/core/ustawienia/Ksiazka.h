#pragma once

#include <QDir>
#include <QString>

// One cookbook: its data root and the folders under it. A value handed to whoever needs it,
// so a program can switch cookbooks (or a test hold two) without touching anything global.
// Every path ends with the native separator.
struct Ksiazka {
    QString dane;     // the data root
    QString przepisy; // dane + "Przepisy"
    QString style;    // dane + "Style"
    QString wydruk;   // dane + "Print", or the temporary print folder when that is not writable

    // The cookbook rooted at the folder, with its usual subfolders.
    static Ksiazka ZFolderu(const QString& folder) {
        const QChar s = QDir::separator();
        Ksiazka k;
        k.dane = QDir::toNativeSeparators(QDir(folder).absolutePath());
        if (!k.dane.endsWith(s))
            k.dane += s;
        k.przepisy = k.dane + QStringLiteral("Przepisy") + s;
        k.style = k.dane + QStringLiteral("Style") + s;
        k.wydruk = k.dane + QStringLiteral("Print") + s;
        return k;
    }
    bool Pusta() const { return dane.isEmpty(); }
    bool operator==(const Ksiazka&) const = default;
};
