#pragma once

#include <QString>

#include <memory>
#include <optional>

// What the desktop does for a program beside its windows: keeping the screen on while the
// person cooks, and notices outside the window. Tests give a double.
class UslugiPulpitu {
public:
    virtual ~UslugiPulpitu() = default;

    // Asks the desktop to keep the screen on; the cookie to release it with, or nothing when
    // no service answers. A crash releases it too, with the program's connection.
    virtual std::optional<quint32> WstrzymajWygaszanie(const QString& powod) = 0;
    virtual void PrzywrocWygaszanie(quint32 ciasteczko) = 0;
    // A notice on the desktop; false when none could be sent. It never waits for the person.
    virtual bool Powiadom(const QString& tytul, const QString& tresc) = 0;
};

// The system's own: the freedesktop services over the session bus on Linux, the
// execution state on Windows.
std::unique_ptr<UslugiPulpitu> UslugiPulpituSystemowe();
