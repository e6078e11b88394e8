#pragma once

// A window's or panel's control found by its object name, as a person's tool (or a screen
// reader) finds it: the tests never reach into a panel's members. A missing control is said
// in the test's output and gives a null.

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <memory>

template <typename T = QObject> T* Kontrolka(const QObject* w, const char* nazwa) {
    T* k = w ? w->findChild<T*>(QString::fromLatin1(nazwa)) : nullptr;
    if (!k)
        qWarning("brak kontrolki %s", nazwa);
    return k;
}

template <typename T = QObject> T* Kontrolka(const QObject& w, const char* nazwa) {
    return Kontrolka<T>(&w, nazwa);
}

template <typename T = QObject, typename O>
T* Kontrolka(const std::unique_ptr<O>& w, const char* nazwa) {
    return Kontrolka<T>(static_cast<const QObject*>(w.get()), nazwa);
}
