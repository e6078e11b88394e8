#pragma once

#include <QString>

#include <optional>

// The settings key of the program's older version (on Windows the current user's registry
// key "Software\TarvelPrzepisy"). Read once, then deleted.
class StareUstawienia {
public:
    virtual ~StareUstawienia() = default;

    // True when the value exists, whatever its type.
    virtual bool JestWartosc(const QString& nazwa) const = 0;
    // The value when it is a 32-bit number; nothing when it is missing or of another type.
    virtual std::optional<qint32> Liczba(const QString& nazwa) const = 0;
    // The value when it is a (plain or expandable) string; nothing otherwise.
    virtual std::optional<QString> Tekst(const QString& nazwa) const = 0;
    // Deletes the whole key; false when the system refused.
    virtual bool Usun() = 0;
};
