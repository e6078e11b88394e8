#pragma once

#include <functional>

class QObject;

// Runs co on the thread of kontekst when the process is asked to end: SIGINT or SIGTERM
// here, Ctrl+C or the console closing on Windows. The handler itself only wakes the event
// loop, so co may do anything. Once per process.
void PrzyProsbieOZakonczenie(QObject* kontekst, std::function<void()> co);
