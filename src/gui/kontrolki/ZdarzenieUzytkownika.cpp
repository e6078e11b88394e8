/*
 * Answers true for the input events listed and false for every other type, so painting, timers and
 * window closing are not counted as the user's input.
 */
#include "kontrolki/ZdarzenieUzytkownika.h"

bool ZdarzenieUzytkownika(QEvent::Type t) {
    switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut: // an action's key: held back like the key itself
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}
