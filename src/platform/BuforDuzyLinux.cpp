#include "BuforDuzy.h"

#include <sys/mman.h>

BuforDuzy::BuforDuzy(std::size_t rozmiar) {
    if (rozmiar == 0)
        return;
    void* p = mmap(nullptr, rozmiar, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return;
    // A hint only: without large pages the buffer works the same, a little slower to fill.
    madvise(p, rozmiar, MADV_HUGEPAGE);
    dane_ = static_cast<char*>(p);
    rozmiar_ = rozmiar;
}

void BuforDuzy::Zwolnij() {
    if (dane_)
        munmap(dane_, rozmiar_);
    dane_ = nullptr;
    rozmiar_ = 0;
}
