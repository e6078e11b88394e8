#include "BuforDuzy.h"

#include <windows.h>

#include <utility>

BuforDuzy::BuforDuzy(std::size_t rozmiar) {
    if (rozmiar == 0)
        return;
    void* p = VirtualAlloc(nullptr, rozmiar, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!p)
        return;
    dane_ = static_cast<char*>(p);
    rozmiar_ = rozmiar;
}

BuforDuzy::~BuforDuzy() {
    Zwolnij();
}

BuforDuzy::BuforDuzy(BuforDuzy&& inny) noexcept
    : dane_(std::exchange(inny.dane_, nullptr)), rozmiar_(std::exchange(inny.rozmiar_, 0)) {}

BuforDuzy& BuforDuzy::operator=(BuforDuzy&& inny) noexcept {
    if (this != &inny) {
        Zwolnij();
        dane_ = std::exchange(inny.dane_, nullptr);
        rozmiar_ = std::exchange(inny.rozmiar_, 0);
    }
    return *this;
}

void BuforDuzy::Zwolnij() {
    if (dane_)
        VirtualFree(dane_, 0, MEM_RELEASE);
    dane_ = nullptr;
    rozmiar_ = 0;
}
