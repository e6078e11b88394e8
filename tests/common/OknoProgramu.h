#pragma once

#include "Aplikacja.h"
#include "okno/TFormGlowny.h"

#include <QString>

#include <memory>

// The main window as the program starts it (settings loaded at its first showing, the cookbook
// tidied, settings saved at its close), held where a test would hold the window itself.
class OknoProgramu {
public:
    // dane: the data root to open, as --dane names it; empty: the one the program uses.
    void Utworz(const QString& dane = QString()) { program_ = std::make_unique<Aplikacja>(dane); }
    void reset() { program_.reset(); }
    TFormGlowny* get() const { return program_ ? &program_->Okno() : nullptr; }
    TFormGlowny* operator->() const { return get(); }
    TFormGlowny& operator*() const { return *get(); }
    explicit operator bool() const { return program_ != nullptr; }

private:
    std::unique_ptr<Aplikacja> program_;
};
