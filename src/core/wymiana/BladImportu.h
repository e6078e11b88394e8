#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What went wrong with one file, page or recipe of an import: a Polish pattern with %1, %2…
// and its arguments, so a window or the command can show it as it sees fit.
struct BladImportu {
    QString Wzor;
    QStringList Argumenty;

    QString Tekst() const {
        QString t = Wzor;
        for (const QString& a : Argumenty)
            t = t.arg(a);
        return t;
    }
    bool operator==(const BladImportu&) const = default;
};

using BledyImportu = QList<BladImportu>;
