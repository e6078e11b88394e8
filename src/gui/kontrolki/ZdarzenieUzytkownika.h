#pragma once

#include <QEvent>

// Keys, clicks, wheel and drags: what a long-running task (a search, an import) keeps away
// from the window while it runs, so that only its own cancel key gets through.
bool ZdarzenieUzytkownika(QEvent::Type t);
