/*
 * Keeps large buffers in pages taken straight from the system; a zero size or a refused request
 * leaves the object empty.
 */
#include "BuforDuzy.h"

#include <windows.h>

BuforDuzy::BuforDuzy(std::size_t rozmiar) {
    if (rozmiar == 0)
        return;
    void* p = VirtualAlloc(nullptr, rozmiar, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!p)
        return;
    dane_ = static_cast<char*>(p);
    rozmiar_ = rozmiar;
}

void BuforDuzy::Zwolnij() {
    // MEM_RELEASE takes a size of 0 and gives back the whole reservation.
    if (dane_)
        VirtualFree(dane_, 0, MEM_RELEASE);
    dane_ = nullptr;
    rozmiar_ = 0;
}
