#include "UslugiPulpitu.h"

#include <windows.h>

namespace {

// The screen stays on while the thread says the display is required; the notice is the
// window's own (the timers strip blinks and sounds), so none goes to the system.
class UslugiWindows : public UslugiPulpitu {
public:
    std::optional<quint32> WstrzymajWygaszanie(const QString&) override {
        if (SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED) == 0)
            return std::nullopt;
        return 1;
    }
    void PrzywrocWygaszanie(quint32) override { SetThreadExecutionState(ES_CONTINUOUS); }
    bool Powiadom(const QString&, const QString&) override { return false; }
};

} // namespace

std::unique_ptr<UslugiPulpitu> UslugiPulpituSystemowe() {
    return std::make_unique<UslugiWindows>();
}
