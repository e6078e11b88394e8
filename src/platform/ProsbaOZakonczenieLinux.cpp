/*
 * Turns SIGINT and SIGTERM into event-loop work through a pipe: the signal handler writes a byte,
 * the socket notifier wakes, drains the pipe and runs the callback. The pipe must exist before the
 * handlers are installed, and its descriptors also mark that registration was done.
 */
#include "ProsbaOZakonczenie.h"

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int rura[2] = {-1, -1};

void Obsluga(int) {
    const char bajt = 1;
    // Only what is safe in a signal handler: one write to the pipe.
    [[maybe_unused]] const ssize_t zapisane = ::write(rura[1], &bajt, 1);
}

} // namespace

void PrzyProsbieOZakonczenie(QObject* kontekst, std::function<void()> co) {
    if (rura[0] >= 0 || ::pipe2(rura, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* powiadomienie = new QSocketNotifier(rura[0], QSocketNotifier::Read, kontekst);
    QObject::connect(powiadomienie, &QSocketNotifier::activated, kontekst, [co] {
        char bufor[16];
        // The pipe is non-blocking, so reading ends once it is empty; signals that pile up lead to
        // one call.
        while (::read(rura[0], bufor, sizeof bufor) > 0) {
        }
        co();
    });
    struct sigaction dzialanie = {};
    dzialanie.sa_handler = Obsluga;
    sigemptyset(&dzialanie.sa_mask);
    dzialanie.sa_flags = SA_RESTART;
    sigaction(SIGINT, &dzialanie, nullptr);
    sigaction(SIGTERM, &dzialanie, nullptr);
}
