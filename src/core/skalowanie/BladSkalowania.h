#pragma once

#include <QString>
#include <QStringList>

// Why a recipe could not be scaled as asked: the phrase key of the language file and the
// values for its "%s". The window or the command shows it; the core never does.
struct BladSkalowania {
    QString Klucz;
    QStringList Argumenty;

    // The message filled in: the language file's phrase, or the program's own text when
    // no phrases are loaded (the command).
    QString Tekst() const;
    // The program's own text for the key, with "%s" where the values go.
    static QString SzablonWbudowany(const QString& klucz);
    // Every key scaling uses.
    static QStringList Klucze();

    bool operator==(const BladSkalowania&) const = default;
};
