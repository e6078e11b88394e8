#include "ProsbaOZakonczenie.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <windows.h>

namespace {

QPointer<QObject> cel;
std::function<void()> zadanie;

BOOL WINAPI Obsluga(DWORD) {
    // Called on a thread of the system's own: the work is queued to the event loop.
    if (cel)
        QMetaObject::invokeMethod(cel, [] { zadanie(); }, Qt::QueuedConnection);
    return TRUE;
}

} // namespace

void PrzyProsbieOZakonczenie(QObject* kontekst, std::function<void()> co) {
    if (cel)
        return;
    cel = kontekst;
    zadanie = std::move(co);
    SetConsoleCtrlHandler(Obsluga, TRUE);
}
