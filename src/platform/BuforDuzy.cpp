/*
 * Releases the buffer on destruction and before a move assignment; a moved-from object is left
 * with a null pointer and size zero.
 */
#include "BuforDuzy.h"

#include <utility>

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
